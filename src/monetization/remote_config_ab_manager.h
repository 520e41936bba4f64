// Fetches the remote values once a launch, and assigns each A/B test that this install has not been given yet.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/abstract_singleton.h"
#include "monetization/ab_test_data.h"

namespace Tillory::Quornfield {

class RemoteConfig_ABManager : public AbstractSingleton<RemoteConfig_ABManager> {
 public:
  // For the developer's A/B panel: how far the start-up has come, and each test's value after a fetch.
  Event<const std::string&> onStatusChanged;
  Event<ABTestType, const std::string&> onValueApplied;

  void FetchDataAsync() { StartAsync(Fetch()); }

  // The delivery variant that a remote text stands for; 1 for an unknown one.
  static int GetMappedValue(std::string_view input);
  // By name or by number.
  static std::optional<ImmersiveAdsGroup> ParseImmersiveAdsGroup(std::string_view text);

 private:
  Routine Fetch();
  void FetchAbTestsValues();
  bool CanConductAbTest(ABTestType test) const;

  void AssignNumber(ABTestType test);
  void AssignSwitch(ABTestType test);
  void AssignDeliveryVariant();
  void AssignImmersiveAdsGroup();

  std::vector<std::string> _availableFetchedKeys;
};

}  // namespace Tillory::Quornfield
