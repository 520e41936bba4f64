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
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
  return number;
}

DataType TypeOf(const std::string& text) {
  if (ParseBool(text).has_value()) return DataType::bool_true_false;
  if (Parse<int>(text)) return DataType::int_123;
  return Parse<float>(text) ? DataType::float_ : DataType::string_abc;
}

void Refuse(std::string_view why) {
  QF_Extensions::ShowAndroidToast(why);
  Log::Error("{}", why);
}

// The number under which that text is stored; none when it means nothing to the test.
std::optional<int> StoredForm(ABTestType test, const std::string& text) {
  if (test == ABTestType::DeliveryTimeCalculation) return RemoteConfig_ABManager::GetMappedValue(text);
  if (test == ABTestType::ImmersiveAdsWaterfall) {
    const auto group = ParseEnum<ImmersiveAdsGroup>(text);
    return group ? std::optional(static_cast<int>(*group)) : std::nullopt;
  }
  if (const auto on = ParseBool(text)) return *on ? 1 : 0;
  return Parse<int>(text);
}

// False when nothing was stored.
bool ApplyToABIntegration(const ABTestCardDatum& card, const std::string& text) {
  const ABTestType test = card.abTestType;
  const std::optional<int> value = StoredForm(test, text);
  if (TypeOf(text) != card.dataType || !value) {
    Refuse("wrong DataType for " + card.tittle);
    return false;
  }
  if (test == ABTestType::AdsIntroduction) {
    Refuse(fmt::format("AB Test Integration not added for {}", EnumName(test)));
    return false;
  }
  ABTestData::SetValue(test, *value);
  if (test == ABTestType::TimedDoubleProfit) DoubleTimedProfitHandler::StartOffer(*value == 1);
  return true;
}

std::string Line(std::string_view caption, std::string_view color, std::string_view value) {
  return fmt::format("{}: <color=#{}>{}</color>", caption, color, value);
}

std::string DefaultText(const ABTestCardDatum& card) {
  const int value = ABTestData::GetIntDefaultValue(card.abTestType);
  return card.dataType == DataType::bool_true_false ? fmt::format("{}", value != 0) : std::to_string(value);
}

}  // namespace

void ABTestingPanel::SetTestCarsAttributes() {
  for (Object* old : scrollViewContent->Children()) old->Destroy();
  for (ABTestCardDatum& card : aBTestCardsData) FillCard(Instantiate(testCard, scrollViewContent), card);
}

void ABTestingPanel::FillCard(Object* object, ABTestCardDatum& card) {
  const ABTestType test = card.abTestType;
  const auto text = [object](std::string_view name) { return object->FindChild(name)->Get<Text>(); };
  object->name = fmt::format("ABTestCard_{}", EnumName(test));
  text("TestNameText")->SetText(Line("Tittle", "006F09", card.tittle));
  text("ConfigKeyText")->SetText(Line("Config. Key", "3374CC", ABTestData::GetRemoteConfigKey(test)));
  text("DefValueText")->SetText(Line("Def. Value", "EDFF00", DefaultText(card)));
  text("DataTypeText")->SetText(Line("Data Type", "D9900B", EnumName(card.dataType)));
  card.appliedValueText = text("AppliedValueText");
  card.newValueInputFiled = object->GetInChildren<TextField>();
  UpdateAppliedValueOnUI(test, "TestValue");

  Button* apply = object->GetInChildren<Button>();
  apply->Owner()->name = EnumName(test);
  apply->onClick.Add(this, [this, test] { ApplyNewValue(test); });
}

const ABTestCardDatum* ABTestingPanel::FindCard(ABTestType test) const {
  const auto found = std::ranges::find(aBTestCardsData, test, &ABTestCardDatum::abTestType);
  return found == aBTestCardsData.end() ? nullptr : &*found;
}

void ABTestingPanel::ApplyNewValue(ABTestType test) {
  const ABTestCardDatum* card = FindCard(test);
  if (!card) return Log::Error("AB Test Data Wasn't found");
  const std::string text = Trimmed(card->newValueInputFiled->GetText());
  card->newValueInputFiled->SetText({});
  if (!text.empty() && ApplyToABIntegration(*card, text)) UpdateAppliedValueOnUI(test, text);
}

void ABTestingPanel::UpdateAllNewValues() {
  for (const ABTestCardDatum& card : aBTestCardsData) ApplyNewValue(card.abTestType);
}

void ABTestingPanel::UpdateAppliedValueOnUI(ABTestType test, std::string_view value) {
  if (const ABTestCardDatum* card = FindCard(test))
    card->appliedValueText->SetText(Line("Applied Value", "5F07D7", value));
}

void ABTestingPanel::UpdateFirebaseStatus(std::string_view message) {
  firebaseStatusText->SetText(fmt::format("Firebase Status: {}", message));
}

}  // namespace Tillory::Quornfield
