/*
 * Loads the tutorial's steps and checks each one's place and wording, so that a mistake in the
 * content shows at loading and not in the middle of play.
 */
#include "world/hub/tutorial_steps.h"

#include "engine/io/record.h"
#include "engine/text/localization.h"

namespace Tillory::Quornfield {

ShopAlertsDataSO ShopAlertsDataSO::Load() {
  constexpr char kFile[] = "tutorial.json";
  auto data = LoadContent<ShopAlertsDataSO>(kFile);
  for (size_t i = 0; i < data.ShopAlerts.size(); ++i) {
    const TutorialStepData& step = data.ShopAlerts[i];
    // The gates compare steps by their place in the enumeration.
    if (static_cast<size_t>(step.alertName) != i) {
      FailContent(kFile, fmt::format("ShopAlerts[{}].alertName: out of order", i));
    }
    // The term is spelled exactly like the enumerator, so renaming a LocalizationType value means
    // renaming its term as well.
    if (!Localization::HasTerm(EnumName(step.localization))) {
      FailContent(kFile, fmt::format("ShopAlerts[{}].localization: no such term", i));
    }
  }
  return data;
}

}  // namespace Tillory::Quornfield
