// The parts of the store screen's rows and tabs that change while it is open.
#pragma once

#include "engine/base/ref.h"
#include "engine/fwd.h"

namespace Tillory::Quornfield {

struct ShopCustomizationTab {
  Ref<Object> tabPanel;
  Ref<Image> tabBtnImg;
};

// A licence, an expansion or an upgrade. It is built with its locked look.
struct LicenseData {
  Ref<Image> itemImage;
  Ref<Image> buttonImage;
  Ref<Text> buttonType;
};

struct ServiceData {
  Ref<Object> buyButton;
  Ref<Object> lockPanel;
  Ref<Text> lockTxt;
  Ref<Object> purchasedButton;
  int index = 0;
};

}  // namespace Tillory::Quornfield
