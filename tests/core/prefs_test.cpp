/*
 * Checks the typed preferences, the progress snapshot built from them, and assorted helpers for
 * numbers, text, install time and settings. Many tests write raw keys through Preferences and read
 * them back through Prefs, or the other way round, which shows whether a limit applies on writing
 * or on reading. The snapshot goes from the store to JSON and back into an emptied store. Expected
 * defaults, such as 40 cash, hold only when a test starts without stored values.
 */
#include "core/prefs.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "core/debugger.h"
#include "core/extensions.h"
#include "core/player_prefs_data.h"
#include "core/qf_extensions.h"
#include "core/storage_type.h"
#include "engine/io/files.h"
#include "platform/local/local_device.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace Tillory::Quornfield {

using QuornfieldMonetization::QF_Extensions;
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class TypedPrefs : public EngineTest {};

TEST_F(TypedPrefs, ValuesAreKeptInTheirLimits) {
  std::vector<std::string> reports;
  *Debugger::sink = [&](std::string_view message, std::string_view) { reports.emplace_back(message); };
  Prefs::SetUserCash(0);
  Prefs::SetUserCash(-0.01f);
  Prefs::SetUserXp(-1);
  Prefs::SetSoundVolLevel(1.4f);
  // Three setters got values out of range but two report: the volume is cut from 1.4 to 1
  // silently, and a cash balance of exactly 0 is no offence.
  EXPECT_THAT(reports, testing::ElementsAre("UserCash unexpectedly negative", "UserXp unexpectedly negative"));
  EXPECT_EQ(Prefs::UserCash(), 0);
  // The fallback of -1 proves that a 0 was really stored; a missing key would return -1.
  EXPECT_EQ(Preferences::GetInt("UserXP", -1), 0);
  EXPECT_EQ(Prefs::SoundVolLevel(), 1);

  // Raw writes go round the setters, so these limits have to be applied on reading. A 2 doesn't
  // count as on, and a language number out of range falls back to English.
  Preferences::SetInt("HapticsEnabled", 2);
  Preferences::SetInt("SelectedLanguage", 99);
  // Converting a float beyond the range of int is undefined in C++, so the value has to be capped
  // before the cast.
  Prefs::SetUserCash(1e20f);
  EXPECT_FALSE(Prefs::HapticsEnabled());
  EXPECT_EQ(Prefs::SelectedLanguage(), LanguageType::English);
  EXPECT_EQ(Prefs::UserCash_int(), INT_MAX);
}

TEST_F(TypedPrefs, ADefaultGivesWayToWhateverIsStored) {
  // While nothing is stored the answer follows the level, turning true between 2 and 3. A stored
  // false then wins over the level.
  Prefs::SetUserLevel(2);
  EXPECT_FALSE(Prefs::IntroduceAds());
  Prefs::SetUserLevel(3);
  EXPECT_TRUE(Prefs::IntroduceAds());
  Prefs::SetIntroduceAds(false);
  EXPECT_FALSE(Prefs::IntroduceAds());

  Prefs::SetDefaultRemainingTime(720);
  EXPECT_EQ(Prefs::RemainingDayTime(), 720);
  // A stored 0 is a value, not a gap: the second default of 720 must not refill a day that has run
  // out.
  Prefs::SetRemainingDayTime(0);
  Prefs::SetDefaultRemainingTime(720);
  EXPECT_EQ(Prefs::RemainingDayTime(), 0);
}

TEST_F(TypedPrefs, AShortCashierRecordIsCompleted) {
  // The record has three fields where four are expected. Setting the skin replaces the second,
  // keeps its neighbours and adds the missing name.
  Preferences::SetString(Prefs::CashierDataKey, "7_2_1");
  EXPECT_EQ(Prefs::SavedCashierGender(), GenderType::Male);
  Prefs::SetSavedCashierSkinIndex(4);
  EXPECT_EQ(Preferences::GetString(Prefs::CashierDataKey), "7_4_1_Cashier");
}

TEST_F(TypedPrefs, TheSnapshotCarriesProgressAndRefusesWhatIsNone) {
  Preferences::SetInt("Welcome3", 1);
  Preferences::SetString("ORDERED_DATA_KEY", R"({"a":1})");
  const std::string json = PlayerPrefsData::FromPreferences().Encode();
  EXPECT_THAT(json, testing::StartsWith(R"({"Welcome3":true,"Instruction":false,)"));
  EXPECT_THAT(json,
              HasSubstr(R"("UserCash":40.0,"UserEnergy":100,"UserXP":0,"UserLevel":1,"SHOP_NAME":"SUPERMARKET")"));
  // The stored JSON travels as an escaped string and not as a nested object, so it comes back
  // character for character.
  EXPECT_THAT(json, testing::EndsWith(R"("ORDERED_DATA_KEY":"{\"a\":1}","ORDER_TIME":""})"));

  // Emptying the store first means that whatever is read afterwards came from the snapshot.
  Preferences::DeleteAll();
  PlayerPrefsData::Decode(json).ToPreferences();
  EXPECT_EQ(Preferences::GetInt("Welcome3"), 1);
  EXPECT_EQ(PlayerPrefsData::FromPreferences().Encode(), json);
  for (const char* text : {"{}", "null", R"({"UserEnergy":5})"})
    EXPECT_THROW(PlayerPrefsData::Decode(text), FormatError);

  // A negative balance becomes 0, and voids nothing else; experience is written as it stands.
  PlayerPrefsData::Decode(R"({"UserCash":-5,"UserEnergy":-3,"UserXP":-2,"UserLevel":4,"DayCount":9})").ToPreferences();
  EXPECT_EQ(Prefs::UserCash(), 0);
  EXPECT_EQ(Prefs::UserEnergy(), 0);
  EXPECT_EQ(Preferences::GetInt("UserXP"), -2);
  EXPECT_EQ(Prefs::UserLevel(), 4);
  EXPECT_EQ(Prefs::DayCount(), 9);
}

class Helpers : public EngineTest {};

TEST_F(Helpers, RoundingAndMoneyText) {
  using E = Extensions;
  EXPECT_EQ(E::RoundOff(-2.5f, 0), -3);
  // The nearest float to 2.675 is about 2.67499995, so it rounds down. Multiplying by 100 in float
  // would land on 267.5 and give 2.68 instead.
  EXPECT_EQ(E::RoundOff(2.675f, 2), 2.67f);
  // The result is a count of hundredths with the rest cut off: 2.59 becomes 2, where rounding
  // would give 3.
  EXPECT_EQ(E::RoundToDecimalPlaces_test(0.0259f), 2);
  EXPECT_EQ(E::RoundToDecimalPlaces_test(1.2345f), 123);
  // 1234.125 is exact in a float and thus a true tie, which goes away from zero. A tiny negative
  // amount loses its minus sign.
  EXPECT_EQ(E::ToString_F2_InvariantCulture(1234.125f), "1234.13");
  EXPECT_EQ(E::ToString_F2_InvariantCulture(-0.001f), "0.00");
}

TEST_F(Helpers, ArcsPicksAndIndexes) {
  using E = Extensions;
  EXPECT_EQ(E::CalculateCurvedPosition({}, {2, 0, 0}, 0.5f, 1), Vec3(1, 1, 0));
  // Past the end, x stays at the target while the height goes on along a sine: sin(1.5π) is -1.
  EXPECT_EQ(E::CalculateCurvedPosition({}, {2, 0, 0}, 1.5f, 1), Vec3(2, -1, 0));

  std::set<std::vector<int>> orders;
  // Three elements have six orders. A fair shuffle misses one of them in 100 tries about once in
  // 14 million runs.
  for (int i = 0; i < 100; ++i) {
    std::vector list{1, 2, 3};
    orders.insert(E::Shuffle(list));
  }
  EXPECT_EQ(orders.size(), 6u);
  EXPECT_EQ(E::GetRandomIndex(std::vector<int>()), -1);
  // The 3 is a position among the enumerators, not a value: the number 3 cast to the type names
  // none of them and gives -1.
  EXPECT_EQ(QF_Extensions::EnumIndex(StorageType::SH_4x2x1_B2_4x2x1), 3);
  EXPECT_EQ(QF_Extensions::EnumIndex(static_cast<StorageType>(3)), -1);
}

TEST_F(Helpers, DictionariesAndTestUnitsAsTheAdLayerWritesThem) {
  using Q = QF_Extensions;
  EXPECT_EQ(Q::DictionaryToString({}), "{}");
  EXPECT_EQ(Q::DictionaryToString({{"a", 1}, {"b", 2}}), "{a : 1, b : 2}");
  EXPECT_EQ(Extensions::ToStringDictionary({{"on", true}, {"rate", 0.5f}}),
            (TextParameters{{"on", "True"}, {"rate", "0.5"}}));
  EXPECT_EQ(Q::GetAdmobTestID(AdType::Mrec), Q::GetAdmobTestID(AdType::Banner));
  EXPECT_EQ(Q::GetAdmobTestID(AdType::AppOpen), "ca-app-pub-3940256099942544/3419835294");
  EXPECT_EQ(Q::GetAdmobTestID(AdType::TabBanner), "");
}

TEST_F(Helpers, TheInstallDateIsWrittenOnceInOneFormat) {
  using Q = QF_Extensions;
  // Asking changes the answer: the first call says no and leaves a mark that makes the next say
  // yes.
  EXPECT_FALSE(Q::ShowAppOpenAfterwards());
  EXPECT_TRUE(Q::ShowAppOpenAfterwards());
  EXPECT_THAT(Q::InstallDateTimeStr(), testing::MatchesRegex("[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9:]{8}"));
  Play(2.5f);
  EXPECT_EQ(Q::TimeSpanFromInstall(), 2s);
  // As an older version wrote it in the device's format: the plain one has a year of two digits.
  unsetenv("LC_ALL");
  // LC_ALL outranks LC_TIME, so it had to be cleared for this to take effect.
  setenv("LC_TIME", "C", 1);
  const std::string invariant = Q::InstallDateTimeStr();
  // Leaves out characters 6 and 7, the century, so a year 2024 becomes 24.
  Preferences::SetString("InstallDate", invariant.substr(0, 6) + invariant.substr(8));
  EXPECT_EQ(Q::TimeSpanFromInstall(), 2s);
  Preferences::SetString("InstallDate", "yesterday");
  EXPECT_EQ(Q::TimeSpanFromInstall(), 0s);
}

TEST_F(Helpers, MemoryIsRoundedUpToATenth) {
  Provide<Device>(std::make_unique<LocalDevice>());
  // Megabytes are divided by 1024 and rounded up: 3800 gives 3.71 and so 3.8, while an exact 1024
  // stays at 1.0.
  for (const auto& [megabytes, gigabytes] : {std::pair{1024, 1.0f}, {1025, 1.1f}, {2048, 2.0f}, {3800, 3.8f}}) {
    Settings::Get<DeviceSettings>().memoryMegabytes = megabytes;
    EXPECT_EQ(QF_Extensions::RamSize(), gigabytes);
  }
}

TEST_F(Helpers, ASettingsFileReplacesOnlyWhatItNamesAndIsChecked) {
  const TemporaryFolder folder;
  const auto load = [&](const char* text) {
    Files::Write(folder / "mine.json", text);
    Settings::Load(folder / "mine.json");
  };
  // The message has to name the file and the path of the setting. A 1 isn't accepted where a
  // boolean belongs.
  for (const auto& [text, problem] : {std::pair{R"({"device":{"offline":1}})", "mine.json: device.offline: expected"},
                                      {R"({"devise":{}})", "mine.json: devise: unknown section"},
                                      {"{", "mine.json: parse error"}}) {
    EXPECT_THAT([&] { load(text); }, testing::ThrowsMessage<FormatError>(HasSubstr(problem)));
  }
  load(R"({"links":{"discord":"https://chat.example"}})");
  EXPECT_EQ(Prefs::SocialMediaLink(SocialMediaType::Discord), "https://chat.example");
  EXPECT_THAT(Prefs::SocialMediaLink(SocialMediaType::Facebook), HasSubstr("https://"));
}

}  // namespace
}  // namespace Tillory::Quornfield
