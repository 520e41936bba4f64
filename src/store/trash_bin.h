// Swallows the boxes that the player puts or throws into it.
#pragma once

#include "player/interactable.h"

namespace Tillory::Quornfield {

class Box;

class TrashBin : public Interactable {
 public:
  // Where dumped things end, inside the bin.
  Ref<Object> dumpTarget;
  bool isInTransition = false;

  // Ignored while another dump is in flight. The caller has taken the box off the list of loose boxes.
  void DumpItem(Object* obj);

  using Interactable::BaseInteract;
  void BaseInteract(bool status) override;
  void BaseInteract(Interactable* InteractionPicked) override;

 protected:
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void OfferDump();
  Routine Dump(Ref<Object> obj);
  void Swallow(Box* box);
};

}  // namespace Tillory::Quornfield
