/*
 * Checks the wording of every language twice, first as data and then on the screen. The data check
 * compares each language's terms with those of the first one for presence, parameters and glyphs.
 * The screen check walks a fixed tour of pages in each language and measures the texts.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "core/language_type.h"
#include "engine/io/folders.h"
#include "engine/io/record.h"
#include "engine/text/localization.h"
#include "engine/text/shaped_text.h"
#include "engine/ui/ui.h"
#include "monetization/ads_manager.h"
#include "support/game_test.h"

namespace Tillory::Quornfield {
namespace {

using testing::IsEmpty;
using Terms = std::map<std::string, std::string>;

Terms TermsOf(const Language& language) {
  Terms terms;
  for (const auto& entry : std::filesystem::directory_iterator(ContentPath("locales/" + language.code))) {
    // A merge leaves a key that is already there, so of two files with the same term the one read
    // first counts, and the order of reading is not fixed.
    terms.merge(LoadContent<Terms>("locales/" + language.code + "/" + entry.path().filename().string()));
  }
  return terms;
}

std::set<std::string> Parameters(const std::string& wording) {
  static const std::regex parameter(R"(\{[A-Za-z0-9_]+\})");
  // A set ignores order and repetition, so a translation may move {count} before {name} or use it
  // twice.
  return {std::sregex_token_iterator(wording.begin(), wording.end(), parameter), std::sregex_token_iterator()};
}

using WordingTest = EngineTest;

// A term that a language lacks would quietly show in English, and a lost parameter would lose a number.
TEST_F(WordingTest, EveryLanguageHasEveryTermWithItsParametersAndItsGlyphs) {
  const Terms english = TermsOf(Localization::Languages().at(0));
  for (const Language& language : Localization::Languages()) {
    const Terms terms = TermsOf(language);
    // Gathered so that one failure lists the faults of a whole language, with at most one for each
    // English term.
    std::vector<std::string> faults;
    for (const auto& [term, wording] : english) {
      const auto found = terms.find(term);
      if (found == terms.end()) {
        faults.push_back(term + " is missing");
      } else if (Parameters(found->second) != Parameters(wording)) {
        faults.push_back(term + " has other parameters");
      } else if (ShapedText::Of(found->second, false, true)->LacksGlyph()) {
        faults.push_back(term + " lacks a glyph");
      }
    }
    // Terms that the first language lacks are found only by this second pass.
    for (const auto& [term, wording] : terms) {
      if (!english.contains(term)) faults.push_back(term + " is unknown");
    }
    EXPECT_THAT(faults, IsEmpty()) << language.name;
  }
}

class EveryScreen : public GameTest {
 protected:
  // Each step opens a screen, or a page of one, and every text then shown must fit its box.
  void VisitEveryScreen() {
    // The order matters, as a step starts from the screen the last one left, and the final quit
    // leaves the arcade so that the next language can begin again.
    for (const char* step : {
             "text-fits",
             "tap SettingsButton",
             "tap ConnectButton",
             "tap AccountClose",
             "tap ShopButton",
             "tap GoodsButton",
             "tap FurnitureTab",
             "tap GrowthButton",
             "tap LicenseTab",
             "tap ExpansionTab",
             "tap StorageExpansionTab",
             "tap CounterUpgradeTab",
             "tap ServicesButton",
             "tap CustomizeButton",
             "tap OffersButton",
             "tap StoreClose",
             "goto VavazoVizov\n tap VavazoVizov",
             "tap ArcadeQuit\n wait 1.5\n goto RovevEdo\n tap RovevEdo",
             "tap ArcadePlay",
             "tap ArcadePause",
             "tap ArcadeQuit",
         }) {
      Play(std::string(step) + "\n wait 1.5\n text-fits");
    }
  }
};

TEST_F(EveryScreen, FitsItsTextsInEveryLanguage) {
  Play("stage level 30\n stage pref RovevEdo 1\n bot clear-ads");
  // Their own screens have tests of their own, and here they would only cover the next page.
  AdsManager::BlockInterstitials = true;
  Play("tap ShopButton\n tap GrowthButton");
  Play("tap ExpansionTab\n tap Expansion1/Buy\n tap ServicesButton");
  Play(
      "tap StorageService/Buy\n tap CashCounterService/Buy\n tap CustomizationService/Buy\n tap StoreClose\n wait 1.5");
  // One explanation waits for each of the three services just bought, and they would cover the
  // tour.
  for (int i = 0; i < 3; ++i) Play("tap GotIt\n wait 1");
  for (int i = 0; i < EnumCount<LanguageType>(); ++i) {
    const std::string_view language = EnumName(static_cast<LanguageType>(i));
    try {
      Play(fmt::format("stage language {}", language));
      VisitEveryScreen();
    } catch (const std::exception& error) {
      // FAIL returns from the test, so the languages after this one are not visited.
      FAIL() << language << ": " << error.what();
    }
  }
}

}  // namespace
}  // namespace Tillory::Quornfield
