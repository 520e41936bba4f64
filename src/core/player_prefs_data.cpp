/*
 * Copies the described fields between a PlayerPrefsData, the device's preferences and JSON text.
 * FromPreferences and ToPreferences walk the same field list and use the field's name as its key,
 * while the overloads of Read and Write pick the typed call from the field's type. Encode and
 * Decode carry the snapshot as text, and HoldsMoreProgressThanDevice compares it with what the
 * device holds before one replaces the other.
 */
#include "core/player_prefs_data.h"

#include <boost/mp11/algorithm.hpp>

#include "core/prefs.h"
#include "engine/io/preferences.h"
#include "engine/io/record.h"

namespace Tillory::Quornfield {

TILLORY_RECORD(PlayerPrefsData, Welcome3, Instruction, LookAround, MoveAround, BoxPick, ProductPlace, DumpEmptyBox,
               PriceAdjust, SliderPriceChange, StoreOpen, StartCheckOut, Complete2Checkouts, LaptopInteractToOpenShop,
               AddProductToCart, BuyProduct, DeliveryWaiting, PickUpDelivery, Complete5Checkouts, NewLicencePurchase,
               NewFurniturePurchase, NewShopSectionPurchase, UserCash, UserEnergy, UserXP, UserLevel, SHOP_NAME,
               NameEditCount, SelectedLanguage, CustomerProcessed, DayCount, NewLicencePurchaseShown,
               NewShopSectionPurchaseShown, NewFurniturePurchaseShown, FirstOrangeBox, ORDERED_DATA, ORDERED_DATA_KEY,
               ORDER_TIME)

namespace {

// The value passed in doubles as the default, so a key that is not stored leaves the member's
// initializer standing: without a stored UserLevel the snapshot says 1.
void Read(const char* key, bool& value) { value = Preferences::GetBool(key, value); }
void Read(const char* key, int& value) { value = Preferences::GetInt(key, value); }
void Read(const char* key, float& value) { value = Preferences::GetFloat(key, value); }
void Read(const char* key, std::string& value) { value = Preferences::GetString(key, value); }

void Write(const char* key, bool value) { Preferences::SetBool(key, value); }
void Write(const char* key, int value) { Preferences::SetInt(key, value); }
void Write(const char* key, float value) { Preferences::SetFloat(key, value); }
void Write(const char* key, const std::string& value) { Preferences::SetString(key, value); }

using Fields = boost::describe::describe_members<PlayerPrefsData, boost::describe::mod_public>;

}  // namespace

PlayerPrefsData PlayerPrefsData::FromPreferences() {
  PlayerPrefsData data;
  boost::mp11::mp_for_each<Fields>([&data](auto field) { Read(field.name, data.*field.pointer); });
  return data;
}

void PlayerPrefsData::ToPreferences() const {
  // The loop stores cash and energy unchecked, so the setters after it must come last. A UserCash
  // of -5 is first written as -5 and then replaced by 0.
  boost::mp11::mp_for_each<Fields>([this](auto field) { Write(field.name, this->*field.pointer); });
  // Through their typed setters, which turn a negative balance into 0 and log it.
  Prefs::SetUserCash(UserCash);
  Prefs::SetUserEnergy(UserEnergy);
}

bool PlayerPrefsData::HoldsMoreProgressThanDevice() const {
  const int level = Prefs::UserLevel();
  // Level outranks experience: level 5 with 10 XP beats level 4 with 900. Equal level and equal XP
  // give false, so a tie does not count as more progress.
  return UserLevel > level || (UserLevel == level && UserXP > Prefs::UserXp());
}

std::string PlayerPrefsData::Encode() const { return ToJsonText(*this); }

PlayerPrefsData PlayerPrefsData::Decode(std::string_view json) {
  const Json document = Json::Parse(json);
  // Any object would otherwise pass for a new player's snapshot, and wipe the progress that it is restored over.
  if (!document.Find("UserCash") && !document.Find("UserXP")) throw FormatError("not a snapshot of the preferences");
  // A negative balance is clamped as it is written, and voids nothing else of the snapshot.
  return FromJson<PlayerPrefsData>(document);
}

}  // namespace Tillory::Quornfield
