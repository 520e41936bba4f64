// Whatever has happened to the files, the game reaches play.
#include <sys/resource.h>

#include <csignal>
#include <regex>

#include "core/cashier_data.h"
#include "core/prefs.h"
#include "customers/cash_counter.h"
#include "customers/cash_counter_manager.h"
#include "customers/cashier_manager.h"
#include "engine/base/random.h"
#include "engine/io/files.h"
#include "hub/hud_panel_manager.h"
#include "hub/ui_manager.h"
#include "playtest/state.h"
#include "support/game_test.h"

namespace Tillory::Quornfield {
namespace {

namespace fs = std::filesystem;
using Folder = std::map<fs::path, std::string>;

// SetUp plays a shop once, closes it and keeps the bytes of its files in `saved`. StartFrom then
// swaps the data folder for such a set of files and starts again, and ExpectTheShop checks that
// the same shop has come back.
class SavedShopTest : public GameTest {
 protected:
  static constexpr char kOrders[] =
      R"({"orderedItems":[{"index":2,"quantity":3,"timer":900},{"index":1,"quantity":1,"type":1,"timer":900}]})";

  // A shop with stock, loose boxes, customers inside, a cashier at work and two orders on their way.
  void SetUp() override {
    // The orders go in as a preference ahead of the other stages, so the game reads them as if an
    // earlier run had left them.
    Play(std::string("stage pref ORDERED_DATA_KEY ") + kOrders + R"(
            stage level 2
            stage stock
            stage delivery Apple
            goto ShopDoor
            tap ShopDoor
            wait 31
            until customers >= 2)");
    // The cashier arrives as a saved record. Its last number is the type of a counter that has no
    // cashier yet, which ties the two together.
    const CashCounter& counter = *CashCounterManager::Instance()->CountersWithoutCashier().at(0);
    CashierManager::Instance()->FetchSavedCashier({{"Ada", 700, 0, 1, static_cast<uint8_t>(counter.cashCounterType)}});
    // The files are read only after the game has closed, so that they hold what it writes on its
    // way out.
    driver.Close();
    for (const auto& entry : fs::recursive_directory_iterator(driver.DataPath())) {
      if (entry.is_regular_file()) saved[entry.path()] = *Files::Read(entry.path());
    }
  }

  // Keys of `files` are full paths, so they fit only while the data folder keeps its place. The
  // game is closed before the folder is emptied; otherwise it could still write among the files
  // laid down here.
  void StartFrom(const Folder& files) {
    driver.Close(false);
    fs::remove_all(driver.DataPath());
    for (const auto& [path, bytes] : files) Files::Write(path, bytes);
    driver.Start();
  }
  void ExpectTheShop() {
    Play(
        "bot start\nexpect level == 2\nexpect racks == 3\nexpect shelfItems > 50\nexpect boxes.count == 2\n"
        "until orders.count == 2\nexpect cashiers == 1");
  }

  // Left unchanged after SetUp: tests alter a copy, and TheGameReachesPlay holds a reference into
  // it.
  Folder saved;
};

// The parameter is a file name within the data folder. SetUp runs anew for each of them.
class DamagedSaveTest : public SavedShopTest, public testing::WithParamInterface<const char*> {};

// The seed makes the damage the same on every run. XOR with a single set bit turns just that bit
// over: 'A' is 65, and with bit 5 (32) flipped it becomes 97, 'a'. `bytes` must not be empty.
std::string WithBitsFlipped(std::string bytes, uint64_t seed) {
  Rng rng(seed);
  for (int i = 0; i < 3; ++i)
    bytes[rng.Range(0, static_cast<int>(bytes.size()))] ^= static_cast<char>(1 << rng.Range(0, 8));
  return bytes;
}

// In a text, a share of the numbers; in a binary file, the numbers at its end, behind the names of its types.
std::string WithAbsurdValues(std::string bytes, const std::string& number, std::string_view binary, uint64_t seed) {
  Rng rng(seed);
  // A leading brace tells the text files from the binary ones.
  if (!bytes.starts_with('{')) {
    // As many bytes go in as come out, so the length stays. The nearest start is 5 bytes from the
    // end, so a four-byte pattern leaves the last byte alone. A file shorter than the offset drawn
    // would make replace() throw.
    for (int i = 0; i < 4; ++i) bytes.replace(bytes.size() - rng.Range(5, 60), binary.size(), binary);
    return bytes;
  }
  // Matches a number directly behind a colon, as in "timer":900. Numbers in a plain array or in
  // quotes are passed over.
  static const std::regex kNumber(R"(:-?\d[\d.eE+-]*)");
  std::string damaged;
  auto rest = bytes.cbegin();
  for (std::smatch match; std::regex_search(rest, bytes.cend(), match, kNumber); rest = match[0].second) {
    // About one number in three is replaced. The match includes the colon, so it is put back by
    // hand. With 250 for the first number only, {"a":5,"b":7} becomes {"a":250,"b":7}; the closing
    // brace is the tail appended after the loop.
    damaged += match.prefix().str() + (rng.Range(0, 3) == 0 ? ":" + number : match.str());
  }
  return damaged.append(rest, bytes.cend());
}

TEST_P(DamagedSaveTest, TheGameReachesPlay) {
  using namespace std::string_view_literals;
  const fs::path file = driver.DataPath() / GetParam();
  // at() throws if the shop never wrote this file, so a wrong name fails instead of testing
  // nothing.
  const std::string& good = saved.at(file);
  // nullopt stands for no file at all, "" for an empty one. Patterns that contain a zero byte need
  // the sv suffix, because a view made from a plain char pointer ends at the first zero.
  const std::vector<std::optional<std::string>> damages = {std::nullopt,
                                                           "",
                                                           good.substr(0, good.size() / 2),
                                                           WithBitsFlipped(good, 1),
                                                           WithBitsFlipped(good, 2),
                                                           WithAbsurdValues(good, "2147483647", "\xff\xff\xff\x7f", 3),
                                                           WithAbsurdValues(good, "-2147483648", "\0\0\0\x80"sv, 4),
                                                           WithAbsurdValues(good, "3e38", "\xff\xff\x7f\x7f", 5),
                                                           WithAbsurdValues(good, "NaN", "\0\0\xc0\x7f"sv, 6),
                                                           WithAbsurdValues(good, "250", "\xfa\0\0\0"sv, 7)};

  for (size_t i = 0; i < damages.size(); ++i) {
    SCOPED_TRACE(fmt::format("damage {}", i));
    Folder files = saved;
    files.erase(file);
    if (damages[i]) files[file] = *damages[i];
    StartFrom(files);
    ASSERT_NO_THROW(Play("bot start\nwait 10\npause\nresume"));
    // Saying that a file is damaged is fine; tripping over what was in it is not.
    for (const std::string& error : log.TakeErrors()) EXPECT_EQ(error.find(" failed in "), std::string::npos) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSaveTest,
                         testing::Values("preferences.json", "shop.dat", "rack.json", "box.dat", "customer.json"));

// Each round makes one later file operation of the closing save fail, then starts again and
// expects the whole shop. The loop ends once a save needs fewer operations than `step`.
TEST_F(SavedShopTest, WhicheverStepOfASaveFailsItIsLoggedAndTheShopSurvives) {
  StartFrom(saved);
  ExpectTheShop();
  int failuresLogged = 0;
  for (int step = 1;; ++step) {
    SCOPED_TRACE(fmt::format("file operation {}", step));
    // The positive number is on disk before the failure is armed, the negative one is written by
    // the save under test. In round 3 the restart must therefore find 3 or -3: the old state or
    // the new one.
    Preferences::SetInt("Step", step);
    Preferences::Flush();
    Preferences::SetInt("Step", -step);
    Files::FailNthOperation(step);
    driver.Close();
    // Still pending means that the save ended before reaching operation `step`. It has to be asked
    // before the next line disarms the failure.
    const bool wentThrough = Files::FailurePending();
    Files::FailNthOperation(0);
    failuresLogged += log.TakeErrors().empty() ? 0 : 1;

    driver.Start();
    ExpectTheShop();
    ASSERT_EQ(std::abs(Preferences::GetInt("Step")), step);
    ASSERT_EQ(log.TakeErrors(), std::vector<std::string>());
    // Of a write's six steps, only the last two, which flush its folder, may fail without a word.
    if (wentThrough) {
      // By now step - 1 rounds have failed. If the save went through at step 13, twelve failed and
      // at least six must have been logged.
      EXPECT_GE(failuresLogged, (step - 1) / 2);
      break;
    }
  }
}

TEST_F(SavedShopTest, OnAFullDiskTheLastGoodSaveStaysAndTheGamePlaysOn) {
  StartFrom(saved);
  ExpectTheShop();
  Preferences::Flush();
  // As on a full disk, a write gets a few bytes in and then fails.
  rlimit sizeLimit{};
  getrlimit(RLIMIT_FSIZE, &sizeLimit);
  // Only the soft limit drops to 8 bytes. The hard limit stays, since without privileges it could
  // not be raised again.
  const rlimit full{8, sizeLimit.rlim_max};
  // By default this signal ends the process; ignored, it leaves the write to return an error.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  Play("wait 35\npause\nresume\nwait 1");
  driver.Close();
  // The limit holds for the whole process, so it is lifted before the restart has to write.
  setrlimit(RLIMIT_FSIZE, &sizeLimit);
  EXPECT_FALSE(log.TakeErrors().empty());

  driver.Start();
  ExpectTheShop();
}

class AbsurdCountTest : public GameTest {};

// Counts that a damaged file left at an end of their range stay there as the game adds to them.
TEST_F(AbsurdCountTest, ACountAtTheEndOfItsRangeStaysThere) {
  Play(R"(stage pref UserXP 2147483647
          stage pref DayCount 2147483647
          stage pref CustomerProcessed 2147483647
          stage pref UserEnergy 2147483647
          stage pref SessionCount 2147483647
          stage pref TotalPlayTime 2147483647
          bot start
          wait 2)");
  UIManager& hub = *UIManager::Instance();
  // Adding to INT_MAX would overflow, which is undefined for a signed int, so these calls must
  // stop at the end of the range.
  hub.AddUpdate_UserXp(10);
  hub.AddUpdate_DayCount(1);
  hub.AddUpdate_CustomerProcessCount(1);
  hub.hudPanelManager->AddUpdate_UserEnergy(5);
  EXPECT_EQ(Prefs::UserXp(), INT_MAX);
  EXPECT_EQ(Prefs::DayCount(), INT_MAX);
  EXPECT_EQ(Prefs::CustomerProcessed(), INT_MAX);
  EXPECT_EQ(Prefs::UserEnergy(), INT_MAX);
  // The same at the lower end, where taking 10 away must leave INT_MIN as it is.
  Prefs::SetUserUnSavedEnergy(INT_MIN);
  hub.hudPanelManager->AddUpdate_UserEnergy(-10);
  EXPECT_EQ(Prefs::UserUnSavedEnergy(), INT_MIN);
  EXPECT_EQ(log.TakeErrors(), std::vector<std::string>());
}

}  // namespace
}  // namespace Tillory::Quornfield
