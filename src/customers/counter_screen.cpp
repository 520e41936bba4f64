/*
 * Writes the amounts of a sale into a counter's texts and switches between its pages. Each method
 * takes the values it needs and overwrites what was there. ShowOnly picks a page without filling
 * it, so the caller has to do both.
 */
#include "customers/counter_screen.h"

#include "core/extensions.h"
#include "core/item_manager.h"
#include "customers/checkout_maths.h"
#include "engine/ui/text.h"

namespace Tillory::Quornfield {

void CounterScreen::ShowOnly(PanelType type) const {
  // None is 3, past the last of the three panels, so it turns them all off.
  for (size_t i = 0; i < panelsWrtTypes.size(); ++i) panelsWrtTypes[i]->SetActive(i == static_cast<size_t>(type));
}

void CounterScreen::ShowTotal(float bill) const { scannedTotalText->SetText(DollarText(bill)); }

void CounterScreen::ShowScannedItem(ItemType type, float price) const {
  itemNameText->SetTerm(type == ItemType::None ? std::string() : ItemManager::Instance()->FindMeItemName(type));
  itemPriceText->SetText(price == 0 ? "" : "$ " + Extensions::ToString_F2_InvariantCulture(price));
}

void CounterScreen::ShowCardPayment(float bill) const { cardPaymentTotalText->SetText(DollarText(bill)); }

void CounterScreen::ShowCashPayment(float received, float bill, float changeDue) const {
  cashReceivedText->SetText(DollarText(received));
  cashTotalText->SetText(DollarText(bill));
  cashChangeToGiveText->SetText(DollarText(changeDue));
}

void CounterScreen::ShowGivenChange(float given, float changeDue) const {
  givenCashChangeText->SetText(DollarText(given));
  // Counted in cents, so a float error cannot spoil exact change; 12.75 given for 12.80 makes -5
  // and takes the colour for too little.
  const int surplus = ToCents(given) - ToCents(changeDue);
  const Color wrong = surplus > 0 ? extraChangeTextColor : lessChangeTextColor;
  givenCashChangeText->SetColor(surplus == 0 ? exactChangeTextColor : wrong);
}

void CounterScreen::SetCounterPOSDisplayText(std::string_view typed) const {
  counterPOSDisplayText->SetText("$ " + std::string(typed));
}

// The text must match what ShowCardPayment wrote, sign and decimals included: "$12.50", not
// "12.5".
bool CounterScreen::CompareToTotalBillString(std::string_view text) const {
  return cardPaymentTotalText->GetText() == text;
}

}  // namespace Tillory::Quornfield
