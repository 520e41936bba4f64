// The shop door. Its first opening of a day starts the clock, and customers come only while it is open.
#pragma once

#include "engine/render/fwd.h"
#include "store/tappable.h"

namespace Tillory::Quornfield {

class Gate : public Tappable {
 public:
  bool isOpen = false;
  Ref<Object> OpenMesh;
  Ref<Object> CloseMesh;
  Ref<Outline> OpenOutline;
  Ref<Outline> CloseOutline;

  // Between the end of one day and the start of the next, the door will not open.
  void ShopOpenClose(bool open, bool disableOutline);
  void ShopOpenCloseClicked();

  using Interactable::BaseInteract;
  void BaseInteract(bool status) override;
  void Interact(bool isRightInteraction) override;

 protected:
  void Start() override;

 private:
  void OnTapped() override;
};

}  // namespace Tillory::Quornfield
