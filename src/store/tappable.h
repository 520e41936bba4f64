// A fixture that answers a short tap, but not a finger that rests on it while looking around.
#pragma once

#include "player/interactable.h"

namespace Tillory::Quornfield {

class Tappable : public Interactable {
 protected:
  virtual void OnTapped() = 0;

 private:
  void OnWorldPress() final;
  void OnWorldRelease() final;

  // When the last press began.
  float time = 0;
};

}  // namespace Tillory::Quornfield
