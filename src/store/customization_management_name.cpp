// CustomizationManagement: the shop's name and its colour.
#include "core/prefs.h"
#include "engine/io/preferences.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "hub/ui_manager.h"
#include "store/customization_management.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {
namespace {

constexpr char kNameKey[] = "SHOP_NAME";
constexpr char kDefaultName[] = "SUPERMARKET";
constexpr int kRenameEnergy = 20;

std::string SavedName() { return Preferences::GetString(kNameKey, kDefaultName); }

}  // namespace

// The colour call at the end writes back the same preference it has just read; it is made for the
// highlights, the label colour and the event it raises.
void CustomizationManagement::StartCustomization() {
  SetShopNameEditPriceValue();
  OnShopNameChangedEvent.Raise(SavedName());
  SelectAllCustomization();
  ChangeShopNameTextColor(Prefs::NameTextIsWhite());
}

void CustomizationManagement::ChangeShopNameTextColor(bool isWhite) {
  Prefs::SetNameTextIsWhite(isWhite);
  whiteHighlight->SetActive(isWhite);
  blackHighlight->SetActive(!isWhite);
  shopNameInputFieldTxt->label->SetColor(isWhite ? kWhite : kBlack);
  OnShopLogoTextColorChangedEvent.Raise(isWhite);
}

void CustomizationManagement::SetShopNameEditPriceValue() {
  nameEditEnergyConsumeText->SetText("0");
  shopNameInputFieldTxt->SetText(SavedName());
}

// Case is ignored, so turning "Corner" into "CORNER" is no change: it costs nothing and is not
// saved.
bool CustomizationManagement::NameDiffers() const {
  return !Utf8::EqualIgnoringCase(shopNameInputFieldTxt->GetText(), SavedName());
}

void CustomizationManagement::EndEditNameText() {
  const bool costs = NameDiffers() && !isNameEdited && Prefs::ShopNameEditCount() != 0;
  nameEditEnergyConsumeText->SetText(std::to_string(costs ? kRenameEnergy : 0));
}

void CustomizationManagement::ClickSaveNameButton() {
  const int renames = Prefs::ShopNameEditCount();
  // The count is 0 until the first opening with a rename is closed, and 1 after that. With any
  // other value nothing is saved.
  if (!NameDiffers() || (renames != 0 && renames != 1)) return;
  if (renames == 1 && !isNameEdited) {
    // Too little energy leaves the typed text, the saved name and the flag as they were.
    if (!ShopManager::Instance()->HasEnoughEnergy(kRenameEnergy)) return;
    UIManager::Instance()->DeductEnergy(kRenameEnergy, EnergySinkType::Customization, "Shop_Name");
  }
  isNameEdited = true;
  UpdateShopName();
}

void CustomizationManagement::UpdateShopName() {
  const std::string& typed = shopNameInputFieldTxt->GetText();
  Preferences::SetString(kNameKey, typed.empty() ? kDefaultName : typed);
  // Must come after the save: it refills the field from the preference and would otherwise bring
  // the old name back.
  SetShopNameEditPriceValue();
  OnShopNameChangedEvent.Raise(SavedName());
}

void CustomizationManagement::ShopNameInputFieldInteractionFalse() { shopNameInputFieldTxt->EndEdit(); }

void CustomizationManagement::ShopCloseClicked() {
  // The count moves from 0 to 1 only here, so every rename during that first opening is free.
  // Clearing the flag makes the next opening's first rename cost energy.
  if (std::exchange(isNameEdited, false) && Prefs::ShopNameEditCount() == 0) Prefs::SetShopNameEditCount(1);
}

}  // namespace Tillory::Quornfield
