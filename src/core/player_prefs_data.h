// prefs.json: the preferences that travel with the cloud copy. Each field is the preference of the same name.
#pragma once

#include <string>
#include <string_view>

namespace Tillory::Quornfield {

struct PlayerPrefsData {
  // The tutorial's steps.
  bool Welcome3 = false;
  bool Instruction = false;
  bool LookAround = false;
  bool MoveAround = false;
  bool BoxPick = false;
  bool ProductPlace = false;
  bool DumpEmptyBox = false;
  bool PriceAdjust = false;
  bool SliderPriceChange = false;
  bool StoreOpen = false;
  bool StartCheckOut = false;
  bool Complete2Checkouts = false;
  bool LaptopInteractToOpenShop = false;
  bool AddProductToCart = false;
  bool BuyProduct = false;
  bool DeliveryWaiting = false;
  bool PickUpDelivery = false;
  bool Complete5Checkouts = false;
  bool NewLicencePurchase = false;
  bool NewFurniturePurchase = false;
  bool NewShopSectionPurchase = false;

  float UserCash = 40;
  int UserEnergy = 100;
  int UserXP = 0;
  int UserLevel = 1;
  std::string SHOP_NAME = "SUPERMARKET";
  int NameEditCount = 0;
  int SelectedLanguage = 0;
  int CustomerProcessed = 0;
  int DayCount = 1;

  // The tutorial's hints.
  bool NewLicencePurchaseShown = false;
  bool NewShopSectionPurchaseShown = false;
  bool NewFurniturePurchaseShown = false;
  bool FirstOrangeBox = false;

  // The order queue.
  std::string ORDERED_DATA;
  std::string ORDERED_DATA_KEY;
  std::string ORDER_TIME;

  static PlayerPrefsData FromPreferences();
  // Writes every field to its key as it is, without the events of Prefs; cash and energy keep its limits.
  void ToPreferences() const;
  // A higher level, or more experience at the same level, than the preferences hold now.
  bool HoldsMoreProgressThanDevice() const;

  std::string Encode() const;
  // Throws FormatError.
  static PlayerPrefsData Decode(std::string_view json);
};

}  // namespace Tillory::Quornfield
