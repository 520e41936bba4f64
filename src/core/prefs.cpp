/*
 * Reads and writes the game's shared values straight through Preferences, with no copy held here,
 * so a change made under the same key elsewhere shows at the next read. The getters supply the
 * default for a key that is not stored, and some setters limit the value before it is written.
 * Several keys are also field names of PlayerPrefsData, so renaming one here alone would part the
 * two. The cashier functions differ: they unpack one delimited string, change a field and write
 * the whole string back.
 */
#include "core/prefs.h"

#include <fmt/format.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <stdexcept>

#include "core/debugger.h"
#include "core/item_manager.h"
#include "hub/ui_manager.h"
#include "platform/link_settings.h"

namespace Tillory::Prefs {
namespace {

using namespace Quornfield;

using namespace Preferences;

// The starting balances that a getter answers while its key is not stored. They are not written by
// being read.
struct Balances {
  float cash;
  int energy;
  int xp;
};
constexpr Balances kNewPlayer{40, 100, 0};
constexpr Balances kDeveloperPreset{1'000'000, 10'000, 116'151};
constexpr int kLastLevelWithoutAds = 2;

// Looked up at each call, so the answer can change while the game runs: without an ItemManager, or
// with its loadData off, a player with no stored cash has 40, otherwise 1,000,000. A stored
// balance is not affected.
const Balances& Defaults() {
  const ItemManager* items = ItemManager::Instance();
  return items && items->loadData ? kDeveloperPreset : kNewPlayer;
}

template <class T>
T NotNegative(T value, std::string_view name) {
  // Zero passes without a log line. A float that is not a number fails this comparison too, so it
  // is also stored as 0.
  if (value >= 0) return value;
  Debugger::LogError(fmt::format("{} unexpectedly negative", name));
  return 0;
}

// The enumerator's name is part of the key, for example FollowingOn_Discord, so renaming an
// enumerator would lose the saved answer.
std::string FollowKey(SocialMediaType network) { return fmt::format("FollowingOn_{}", EnumName(network)); }

// The order is that of the parts in the stored record, and the values index the array, so a
// reordering would misread saved records. The count must stay last.
enum CashierField { kShiftTime, kSkinIndex, kGender, kName, kCashierFieldCount };

// Splits the record at the delimiter. "300_2_1_Anna" gives "300", "2", "1" and "Anna". A shorter
// record such as "300_2" ends the loop early, and the remaining fields keep the defaults set here.
std::array<std::string, kCashierFieldCount> CashierRecord() {
  std::array<std::string, kCashierFieldCount> fields{"0", "0", "0", "Cashier"};
  const std::string record = GetString(CashierDataKey, CashierDataKeyDef);
  size_t start = 0;
  for (std::string& field : fields) {
    const size_t end = record.find(Delimiter, start);
    // For the last part `end` is npos, and the huge length that results is cut by substr to the
    // rest of the text. The break must follow this line, or that last part would be lost.
    field = record.substr(start, end - start);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return fields;
}

int CashierNumber(CashierField field) {
  // Text that does not begin with a number, an empty field included, reads as 0.
  return static_cast<int>(std::strtol(CashierRecord()[field].c_str(), nullptr, 10));
}

template <class T>
void SetCashierField(CashierField field, T value) {
  // The current record is read first so that the other three fields survive. With nothing stored,
  // setting the skin index to 3 writes "0_3_0_Cashier".
  auto fields = CashierRecord();
  fields[field] = fmt::to_string(value);
  // Delimiter is a single character with no terminator, so its length has to be given along with
  // its address.
  SetString(CashierDataKey, fmt::to_string(fmt::join(fields, {&Delimiter, 1})));
}

}  // namespace

int Plus(int saved, int change) {
  int sum = 0;
  if (!__builtin_add_overflow(saved, change, &sum)) return sum;
  // The sum can leave the range only in the direction of the change, so the sign of the change
  // tells which end was passed. INT_MAX plus 5 stays INT_MAX, and INT_MIN plus -5 stays INT_MIN.
  return change > 0 ? INT_MAX : INT_MIN;
}

float UserCash() { return GetFloat("UserCash", Defaults().cash); }
void SetUserCash(float value) { SetFloat("UserCash", NotNegative(value, "UserCash")); }
// A float past the int range has no truncation; such a balance answers the nearest end of the range.
int UserCash_int() { return static_cast<int>(std::clamp<double>(UserCash(), INT_MIN, INT_MAX)); }
int UserEnergy() { return GetInt("UserEnergy", Defaults().energy); }
void SetUserEnergy(int value) { SetInt("UserEnergy", NotNegative(value, "UserEnergy")); }
int CustomerProcessed() { return GetInt("CustomerProcessed"); }
void SetCustomerProcessed(int value) { SetInt("CustomerProcessed", NotNegative(value, "CustomerProcessed")); }
// Shares its key with the tutorial step NewFurniturePurchase, so completing that step is what
// opens the checkpoint.
bool IsConnectCheckpointReached() { return GetBool("NewFurniturePurchase"); }

int UserXp() { return GetInt("UserXP", Defaults().xp); }
void SetUserXp(int value) {
  SetInt("UserXP", NotNegative(value, "UserXp"));
  // Raised after the value is stored, so a listener that calls UserXp reads the new number. It is
  // raised even if the number did not change, and skipped while there is no hub.
  if (const UIManager* hub = UIManager::Instance()) hub->OnXPStatusChanged.Raise();
}

int UserLevel() { return GetInt("UserLevel", 1); }
void SetUserLevel(int value) { SetInt("UserLevel", value); }
int DayCount() { return GetInt("DayCount", 1); }
void SetDayCount(int value) { SetInt("DayCount", value); }
int RemainingDayTime() { return GetInt("RemainingDayTime"); }
void SetRemainingDayTime(int value) { SetInt("RemainingDayTime", value); }
int InDayServedCustomerCount() { return GetInt("InDayServedCustomerCount"); }
void SetInDayServedCustomerCount(int value) { SetInt("InDayServedCustomerCount", value); }
float InDayCustomerIncome() { return GetFloat("InDayCustomerIncome"); }
void SetInDayCustomerIncome(float value) { SetFloat("InDayCustomerIncome", value); }
float ProductPurchased() { return GetFloat("ProductPurchased"); }
void SetProductPurchased(float value) { SetFloat("ProductPurchased", value); }
float NonProductPurchased() { return GetFloat("NonProductPurchased"); }
void SetNonProductPurchased(float value) { SetFloat("NonProductPurchased", value); }
bool ShopIsOpened() { return GetBool("ShopIsOpened"); }
void SetShopIsOpened(bool value) { SetBool("ShopIsOpened", value); }
float UserUnSavedCash() { return GetFloat("UserUnSavedCash"); }
void SetUserUnSavedCash(float value) { SetFloat("UserUnSavedCash", value); }
int UserUnSavedEnergy() { return GetInt("UserUnSavedEnergy"); }
void SetUserUnSavedEnergy(int value) { SetInt("UserUnSavedEnergy", value); }
bool PreferServerData() { return GetBool("PreferServerData"); }
void SetPreferServerData(bool value) { SetBool("PreferServerData", value); }

float SoundVolLevel() { return GetFloat("SoundVolLevel", 0.75f); }
// The limit is applied on writing. The getter returns the stored number as it is, as do those of
// the two levels below.
void SetSoundVolLevel(float value) { SetFloat("SoundVolLevel", Clamp01(value)); }
float MusicVolLevel() { return GetFloat("MusicVolLevel", 0.5f); }
void SetMusicVolLevel(float value) { SetFloat("MusicVolLevel", Clamp01(value)); }
float CamSensitivityLevel() { return GetFloat("CamSensitivityLevel", 0.25f); }
void SetCamSensitivityLevel(float value) { SetFloat("CamSensitivityLevel", Clamp01(value)); }
bool HapticsEnabled() { return GetBool("HapticsEnabled", true); }
void SetHapticsEnabled(bool value) { SetBool("HapticsEnabled", value); }
bool ShadowsEnabled() { return GetBool("ShadowsEnabled"); }
void SetShadowsEnabled(bool value) { SetBool("ShadowsEnabled", value); }
int ResolutionLevel() { return GetInt("ResolutionLevel", 2); }
void SetResolutionLevel(int value) { SetInt("ResolutionLevel", value); }
int FPS_LimitLevel() { return GetInt("FPS_LimitLevel", 1); }
void SetFPS_LimitLevel(int value) { SetInt("FPS_LimitLevel", value); }

bool NameTextIsWhite() { return GetBool("NameTextIsWhite", true); }
void SetNameTextIsWhite(bool value) { SetBool("NameTextIsWhite", value); }
// The key is NameEditCount, without the function's prefix, and matches the field in
// PlayerPrefsData.
int ShopNameEditCount() { return GetInt("NameEditCount"); }
void SetShopNameEditCount(int value) { SetInt("NameEditCount", value); }

float UserSplashScreenProgress() { return GetFloat("UserSplashScreenProgress"); }
void SetUserSplashScreenProgress(float value) { SetFloat("UserSplashScreenProgress", value); }
std::string UserInstallSourceNetwork() { return GetString("UserInstallSourceNetwork", "undefined"); }
void SetUserInstallSourceNetwork(std::string_view value) { SetString("UserInstallSourceNetwork", value); }
bool AppFirstOpen() { return GetBool("AppFirstOpen", true); }
void SetAppFirstOpen(bool value) { SetBool("AppFirstOpen", value); }
// Until a choice is stored the answer follows the level: false at level 2, true from level 3. Once
// stored, the choice wins whatever the level.
bool IntroduceAds() { return GetBool("IntroduceAds", UserLevel() > kLastLevelWithoutAds); }
void SetIntroduceAds(bool value) { SetBool("IntroduceAds", value); }
bool UserRatedUs() { return GetBool("UserRatedUs"); }
void SetUserRatedUs(bool value) { SetBool("UserRatedUs", value); }
bool PlayGapIsActive() { return GetBool("playgap_is_active"); }
void SetPlayGapIsActive(bool value) { SetBool("playgap_is_active", value); }

void SetDefaultRemainingTime(int value) {
  // HasKey tells a stored 0 from nothing stored, so a day that has run down to 0 is not given
  // fresh time.
  if (!HasKey("RemainingDayTime")) SetRemainingDayTime(value);
}

// A stored number that names no language reads as English, since the language indexes the text tables.
LanguageType SelectedLanguage() {
  return EnumFromInt<LanguageType>(GetInt("SelectedLanguage")).value_or(LanguageType::English);
}
// Saved as the enumerator's number, so new languages belong at the end of LanguageType; inserting
// one earlier would change the language of existing players.
void SetSelectedLanguage(LanguageType value) { SetInt("SelectedLanguage", static_cast<int>(value)); }

bool IsFollowingOnSocialMedia(SocialMediaType network) { return GetBool(FollowKey(network)); }
void FollowOnSocialMedia(SocialMediaType network, bool follow) { SetBool(FollowKey(network), follow); }

std::string SocialMediaLink(SocialMediaType network) {
  const LinkSettings& links = Settings::Get<LinkSettings>();
  switch (network) {
    case SocialMediaType::Facebook:
      return links.facebook;
    case SocialMediaType::Instagram:
      return links.instagram;
    case SocialMediaType::Discord:
      return links.discord;
  }
  // Reached by a number cast to the enum that matches none of the three networks.
  throw std::invalid_argument(fmt::format("There is no social network {}", static_cast<int>(network)));
}

int RemainingCashierShiftTime() { return CashierNumber(kShiftTime); }
void SetRemainingCashierShiftTime(int value) { SetCashierField(kShiftTime, value); }
int SavedCashierSkinIndex() { return CashierNumber(kSkinIndex); }
void SetSavedCashierSkinIndex(int value) { SetCashierField(kSkinIndex, value); }
GenderType SavedCashierGender() { return static_cast<GenderType>(CashierNumber(kGender)); }
void SetSavedCashierGender(GenderType value) { SetCashierField(kGender, static_cast<int>(value)); }
std::string SavedCashierName() { return CashierRecord()[kName]; }
void SetSavedCashierName(std::string_view value) { SetCashierField(kName, value); }

}  // namespace Tillory::Prefs
