// A card for each remote test.
#include "hub/ab_testing_panel.h"
#include "monetization/remote_config_ab_manager.h"
#include "world/developer/developer_windows.h"

namespace Tillory::Quornfield {
namespace {

// Pairs each test with the type its value is written in and a wording for developers. Both enums
// are opened at once, so an enumerator name found in both would not compile.
std::vector<ABTestCardDatum> Cards() {
  using enum ABTestType;
  using enum DataType;
  return {{CashRewardScaled, int_123, "Free cash per level"},
          {EnergyRewardScaled, int_123, "Free energy"},
          {EnergyPerMinute, int_123, "Energy per delivery minute"},
          {DeliveryTimeCalculation, string_abc, "Delivery time"},
          {AdsAfterCustomerProcess, int_123, "Customers per interstitial"},
          {IdleAdsInterval, int_123, "Seconds between idle ads"},
          {InterstitialAppOpen, int_123, "Energy on coming back"},
          {SimplifiedInters, bool_true_false, "Simple ad breaks"},
          {NoInterstitials, bool_true_false, "No interstitials"},
          {RewardsForInterstitials, bool_true_false, "Rewards for interstitials"},
          {OutOfResourcePanel, bool_true_false, "Out-of-resource offers"},
          {DoubleReward, bool_true_false, "Day-end bonus"},
          {TimedDoubleProfit, bool_true_false, "Timed double profit"},
          {ImmersiveAdsWaterfall, string_abc, "Ad board networks"},
          {AdsIntroduction, int_123, "Ads introduction"}};
}

// Runs on the root of a new card made from testCard. The texts start empty and no pointer to them
// is kept, so only their names are left to find them by; look for uses of a name before changing
// it.
void BuildCard(Object* root) {
  constexpr TextStyle kSmall = Theme::kBody.Sized(18);
  auto tile = Kit::Tile(root).AsColumn(4, 14);
  const auto line = [](Object* parent, std::string name, TextStyle style) {
    return Kit::PlainLabel(parent, "", style).Named(std::move(name)).Align(Anchor::kLeft);
  };
  line(tile, "TestNameText", Theme::kHeading.Sized(20));
  line(tile, "ConfigKeyText", kSmall);
  auto facts = Kit::Row(tile);
  // Grows, which pushes the default's plate to the right end of the row.
  line(facts, "DataTypeText", kSmall).Grow();
  // The default is written in yellow.
  line(Kit::Plate(facts, Theme::kInk, 10).AsRow(0, {10, 2}), "DefValueText", kSmall.Colored(kWhite));
  line(tile, "AppliedValueText", kSmall);

  auto entry = Kit::Row(tile);
  Kit::Field(entry, "NewValue").Grow()->placeholder->SetText("New value");
  DeveloperButton(entry, "Apply", "Apply", Theme::kConfirmButton);
}

}  // namespace

Object* BuildABTestWindow(Object* parent) {
  const Kit::ModalParts window = DeveloperWindow(parent, "ABTests", "A/B tests", 1012);
  // The panel sits on the parent, not on the window, so closing the window does not switch it off
  // too.
  auto* panel = parent->Add<ABTestingPanel>();
  panel->panel = window.root;
  panel->aBTestCardsData = Cards();
  panel->testCard = {"ABTestCard", BuildCard};

  // Two cards of 466 fit across the window's 1012, while a third would need 1398. The 15 tests
  // make 8 rows, at least 8 x 212 = 1696 high, so the view of 460 has to scroll.
  const Kit::ListParts list = Kit::GridList(window.body, "ABTestList", {466, 212});
  list.view.Height(460);
  panel->scrollViewContentRt = list.content;
  // The remote tests' manager fills the cards as it comes up.
  panel->testCardRefRT = Instantiate(panel->testCard, list.content);

  auto footer = Kit::Row(window.body);
  panel->firebaseStatusText = Kit::PlainLabel(footer, "", Theme::kCaption).Align(Anchor::kLeft).Grow();
  DeveloperButton(footer, "ABTestsApplyAll", "Apply all")->onClick.Add(panel, &ABTestingPanel::UpdateAllNewValues);

  return window.root;
}

}  // namespace Tillory::Quornfield
