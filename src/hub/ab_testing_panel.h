// The developer's view of the remote tests: a card for each, on which its stored value can be overridden.
// Test builds only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/abstract_singleton.h"
#include "engine/scene/template.h"
#include "monetization/ab_test_data.h"

namespace Tillory {
class Button;
class Text;
class TextField;
}  // namespace Tillory

namespace Tillory::Quornfield {

TILLORY_ENUM(DataType, bool_true_false, int_123, string_abc, float_)

struct ABTestCardDatum {
  ABTestType abTestType{};
  DataType dataType{};
  std::string tittle;
  Ref<Text> appliedValueText{};
  Ref<TextField> newValueInputFiled{};
};

class ABTestingPanel : public AbstractSingleton<ABTestingPanel> {
 public:
  std::vector<ABTestCardDatum> aBTestCardsData;
  // Holds a field, a button, and the texts TestNameText, ConfigKeyText, DefValueText, DataTypeText and
  // AppliedValueText. The first card of the list is made from it, and the others are made as it is.
  Template testCard;
  Ref<Object> testCardRefRT;
  Ref<Object> panel;
  Ref<Object> scrollViewContentRt;
  Ref<Text> firebaseStatusText;

  void SetTestCarsAttributes();
  // The button is named after its card's test.
  void ApplyNewValueClicked(Button* button);
  void ApplyNewValue(std::string_view enumName);
  void UpdateAllNewValues();
  void UpdateAppliedValueOnUI(ABTestType test, std::string_view value);
  void UpdateFirebaseStatus(std::string_view message);
  void ClosePanel() { panel->SetActive(false); }

 private:
  void FillCard(Object* object, ABTestCardDatum& card);
  const ABTestCardDatum* FindCard(ABTestType test) const;
  bool ApplyToABIntegration(const ABTestCardDatum& card, const std::string& text);
};

}  // namespace Tillory::Quornfield
