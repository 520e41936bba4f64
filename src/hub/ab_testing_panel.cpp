/*
 * Fills one card for each test and turns the text typed into a card into a stored test value. A
 * card's button carries the test's enum name as its object's name, and a click passes that name to
 * ApplyNewValue, which finds the card, checks the type of the text, stores the value and then
 * shows it. FillCard puts the label and the input field into the card data, so
 * SetTestCarsAttributes has to run before a value is applied or shown.
 */
#include "hub/ab_testing_panel.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/qf_extensions.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "hub/double_timed_profit_handler.h"
#include "monetization/remote_config_ab_manager.h"

namespace Tillory::Quornfield {

using QuornfieldMonetization::QF_Extensions;
namespace {

// Takes off spaces only, not tabs. In a text of nothing but spaces the search gives npos, and npos
// + 1 wraps to 0, so all of it is erased.
std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text.erase(0, text.find_first_not_of(' '));
}

std::optional<bool> ParseBool(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (text != "true" && text != "false") return std::nullopt;
  return text == "true";
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  // std::from_chars accepts a minus but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number has to use up the whole text: "12a" stops at the a and gives none.
  if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
  return number;
}

// Goes from the narrowest type to the widest, because "5" would parse as a float too. "TRUE" is a
// bool, "5" an int, "5.5" a float and "abc" a string.
DataType TypeOf(const std::string& text) {
  if (ParseBool(text).has_value()) return DataType::bool_true_false;
  if (Parse<int>(text)) return DataType::int_123;
  return Parse<float>(text) ? DataType::float_ : DataType::string_abc;
}

void Refuse(std::string_view why) {
  QF_Extensions::ShowAndroidToast(why);
  Log::Error("{}", why);
}

// Defaults are kept as ints, so a bool card shows 0 as false and any other value as true.
std::string DefaultText(const ABTestCardDatum& card) {
  const int value = ABTestData::GetIntDefaultValue(card.abTestType);
  return card.dataType == DataType::bool_true_false ? fmt::format("{}", value != 0) : std::to_string(value);
}

// The check point's name, by name or number; a number that names none stands as it is.
std::string CheckPointText(const std::string& text) {
  std::optional<AdIntroCheckPoint> point = ParseEnum<AdIntroCheckPoint>(text);
  if (const auto number = Parse<int>(text); !point && number) point = EnumFromInt<AdIntroCheckPoint>(*number);
  return point ? std::string(EnumName(*point)) : text;
}

}  // namespace

void ABTestingPanel::SetTestCarsAttributes() {
  if (aBTestCardsData.empty()) return;
  std::vector<Object*> children = scrollViewContentRt->Children();
  // Keeps the first child as the first card and destroys the rest from the back: with three
  // children i takes the values 2 and 1. With none or one the loop does not run.
  for (size_t i = children.size(); i-- > 1;) children[i]->Destroy();
  // The list still points to the destroyed children, so it is cut to the kept one before new cards
  // are added.
  children.resize(std::min<size_t>(children.size(), 1));
  for (size_t i = 1; i < aBTestCardsData.size(); ++i) children.push_back(Instantiate(testCard, scrollViewContentRt));
  // Happens when the content had no child to keep, as the loop above makes one card fewer than
  // there are tests.
  if (children.size() != aBTestCardsData.size()) Log::Error("Cards Count is not enough");
  for (size_t i = 0; i < std::min(children.size(), aBTestCardsData.size()); ++i)
    FillCard(children[i], aBTestCardsData[i]);
}

void ABTestingPanel::FillCard(Object* object, ABTestCardDatum& card) {
  const ABTestType test = card.abTestType;
  const auto text = [object](std::string_view name) { return object->FindChild(name)->Get<Text>(); };
  object->name = fmt::format("ABTestCard_{}", EnumName(test));
  text("TestNameText")->SetText(fmt::format("Tittle: <color=#006F09>{}</color>", card.tittle));
  text("ConfigKeyText")
      ->SetText(fmt::format("Config. Key: <color=#3374CC>{}</color>", ABTestData::GetRemoteConfigKey(test)));
  text("DefValueText")->SetText(fmt::format("Def. Value: <color=#EDFF00>{}</color>", DefaultText(card)));
  text("DataTypeText")->SetText(fmt::format("Data Type: <color=#D9900B>{}</color>", EnumName(card.dataType)));
  card.appliedValueText = text("AppliedValueText");
  card.appliedValueText->SetText("Applied Value: <color=#5F07D7>TestValue</color>");
  card.newValueInputFiled = object->GetInChildren<TextField>();

  Button* apply = object->GetInChildren<Button>();
  apply->Owner()->name = EnumName(test);
  // The kept first card still has the handler from an earlier fill; removing it first keeps a
  // click from being handled twice.
  apply->onClick.Remove(this);
  apply->onClick.Add(this, [this, apply] { ApplyNewValueClicked(apply); });
}

// The pointer leads into aBTestCardsData and holds only until that list changes its size.
const ABTestCardDatum* ABTestingPanel::FindCard(ABTestType test) const {
  const auto found = std::ranges::find(aBTestCardsData, test, &ABTestCardDatum::abTestType);
  return found == aBTestCardsData.end() ? nullptr : &*found;
}

void ABTestingPanel::ApplyNewValueClicked(Button* button) { ApplyNewValue(button->Owner()->name); }

void ABTestingPanel::ApplyNewValue(std::string_view enumName) {
  if (aBTestCardsData.empty()) return;
  const std::optional<ABTestType> test = ParseEnum<ABTestType>(enumName);
  const ABTestCardDatum* card = test ? FindCard(*test) : nullptr;
  if (!card) {
    Log::Error("AB Test Data Wasn't found");
    card = &aBTestCardsData.front();
  }
  const std::string text = Trimmed(card->newValueInputFiled->GetText());
  // Emptied before the checks, so a refused text does not stay in the field either.
  card->newValueInputFiled->SetText({});
  if (text.empty()) return;
  // The type has to match exactly: "5" on a float card is refused because it reads as an int,
  // while "5.0" passes.
  if (TypeOf(text) != card->dataType) return Refuse("wrong DataType for " + card->tittle);
  // The label changes only after this succeeds, so a refused text leaves the last applied value
  // showing.
  if (!ApplyToABIntegration(*card, text)) return;
  const bool checkPoint = card->abTestType == ABTestType::AdsIntroduction;
  card->appliedValueText->SetText(
      fmt::format("Applied Value: <color=#5F07D7>{}</color>", checkPoint ? CheckPointText(text) : text));
}

// False when the text means nothing to the test, and nothing was stored.
bool ABTestingPanel::ApplyToABIntegration(const ABTestCardDatum& card, const std::string& text) {
  using enum ABTestType;
  const ABTestType test = card.abTestType;
  const bool on = ParseBool(text).value_or(false);
  switch (test) {
    case CashRewardScaled:
    case EnergyRewardScaled:
    case EnergyPerMinute:
    case AdsAfterCustomerProcess:
    case IdleAdsInterval:
    case InterstitialAppOpen: {
      // A number card's type is checked already; on a card of another type the text may be no number.
      const auto number = Parse<int>(text);
      if (!number) Refuse("wrong DataType for " + card.tittle);
      if (number) ABTestData::SetValue(test, *number);
      return number.has_value();
    }
    case SimplifiedInters:
    case NoInterstitials:
    case OutOfResourcePanel:
    case RewardsForInterstitials:
    case DoubleReward:
      ABTestData::SetValue(test, on ? 1 : 0);
      return true;
    case TimedDoubleProfit:
      ABTestData::SetValue(test, on ? 1 : 0);
      // The handler is told at once, besides the value being stored.
      DoubleTimedProfitHandler::StartOffer(on);
      return true;
    case DeliveryTimeCalculation:
      // This test stores a number that the config manager maps from the text, not the text itself.
      ABTestData::SetValue(test, RemoteConfig_ABManager::Instance()->GetMappedValue(text));
      return true;
    case ImmersiveAdsWaterfall: {
      // A name that is no group would store a waterfall that no placement can follow.
      const auto group = ParseEnum<ImmersiveAdsGroup>(text);
      if (!group) Refuse("wrong DataType for " + card.tittle);
      if (group) ABTestData::SetValue(test, static_cast<int>(*group));
      return group.has_value();
    }
    default: {
      const std::string notAdded = fmt::format("AB Test Integration not added for {}", EnumName(test));
      Log::Info("{}", notAdded);
      QF_Extensions::ShowAndroidToast(notAdded);
      return true;
    }
  }
}

void ABTestingPanel::UpdateAllNewValues() {
  // Cards with an empty field are left as they are, since ApplyNewValue returns before storing
  // anything for them.
  for (const ABTestCardDatum& card : aBTestCardsData) ApplyNewValue(EnumName(card.abTestType));
}

void ABTestingPanel::UpdateAppliedValueOnUI(ABTestType test, std::string_view value) {
  // Changes the label only and stores nothing; a test without a card is passed over.
  if (const ABTestCardDatum* card = FindCard(test)) {
    card->appliedValueText->SetText(fmt::format("Applied Value: <color=#5F07D7>{}</color>", value));
  }
}

void ABTestingPanel::UpdateFirebaseStatus(std::string_view message) {
  firebaseStatusText->SetText(fmt::format("Firebase Status: {}", message));
}

}  // namespace Tillory::Quornfield
