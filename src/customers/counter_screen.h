// The texts on a counter's till and card terminal.
#pragma once

#include <array>
#include <string_view>

#include "core/item_type.h"
#include "customers/checkout_types.h"
#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/fwd.h"

namespace Tillory {
class Text;
}

namespace Tillory::Quornfield {

// The methods are const though they change what is on screen: they write through the refs and
// alter no field here. No ref is checked, so they must be set before use.
struct CounterScreen {
  // By PanelType.
  std::array<Ref<Object>, 3> panelsWrtTypes;
  Ref<Text> scannedTotalText;
  Ref<Text> itemNameText;
  Ref<Text> itemPriceText;
  Ref<Text> cardPaymentTotalText;
  // Takes the entry as it was typed, so it can read "$ 12." halfway through.
  Ref<Text> counterPOSDisplayText;
  Ref<Text> cashReceivedText;
  Ref<Text> cashTotalText;
  Ref<Text> cashChangeToGiveText;
  Ref<Text> givenCashChangeText;
  // The three colours mark given change that is below, equal to or above what is due.
  Color lessChangeTextColor;
  Color exactChangeTextColor;
  Color extraChangeTextColor;

  void ShowOnly(PanelType type) const;
  void ShowTotal(float bill) const;
  // None and 0 clear the line.
  void ShowScannedItem(ItemType type, float price) const;
  void ShowCardPayment(float bill) const;
  void ShowCashPayment(float received, float bill, float changeDue) const;
  void ShowGivenChange(float given, float changeDue) const;
  void SetCounterPOSDisplayText(std::string_view typed) const;
  bool CompareToTotalBillString(std::string_view text) const;
};

}  // namespace Tillory::Quornfield
