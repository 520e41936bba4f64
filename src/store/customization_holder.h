// The parts of a customization card, as the card's layout holds them. Nothing reads them back: the page keeps its
// own list of the parts that change.
#pragma once

#include "engine/scene/component.h"

namespace Tillory::Quornfield {

class CustomizationHolder : public Component {
 public:
  Ref<Image> icon;
  Ref<Text> textCash;
  Ref<Text> textEnergy;
  Ref<Object> lockObject;
  Ref<Object> selection;
  Ref<Object> card;
  Ref<Button> cashButton;
  Ref<Button> energyButton;
  Ref<Button> vipButton;
  Ref<Button> selectButton;
};

}  // namespace Tillory::Quornfield
