// Fetches the remote values once a launch, and assigns each A/B test that this install has not been given yet.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/abstract_singleton.h"
#include "monetization/ab_test_data.h"

namespace Tillory {
class RemoteConfigService;
}  // namespace Tillory

namespace Tillory::Quornfield {

class RemoteConfig_ABManager : public AbstractSingleton<RemoteConfig_ABManager> {
 public:
  // The remote texts of the delivery variants 1 to 4.
  const std::map<std::string, int, std::less<>> fasterDeliveryValueMap{
      {"base55,queue0.35", 1}, {"base40,queue0.25", 2}, {"base30,queue0.15", 3}, {"base15,queue0.05", 4}};

  void FetchDataAsync(RemoteConfigService& firebaseRemoteConfigInst);

  bool CanConductAbTest(ABTestType abTestType) const;
  bool RemoteHasKey(ABTestType abTestType) const;
  static bool AbTestConducted(ABTestType abTestType);
  int Fetch_ABTest_int(ABTestType abTestType) const;
  bool Fetch_ABTest_bool(ABTestType abTestType) const;
  std::string Fetch_ABTest_string(ABTestType abTestType) const;
  // The delivery variant that a remote text stands for; 1 for an unknown one.
  int GetMappedValue(std::string_view input) const;
  void FetchAbTestsValues();

  // By name or by number.
  static std::optional<ImmersiveAdsGroup> ParseImmersiveAdsGroup(std::string_view text);

 private:
  void OnAwake() override;

  Routine FetchComplete();
  void Conducted(ABTestType abTestType, const std::string& value) const;

  RemoteConfigService* _firebaseRemoteConfigInst = nullptr;
  std::vector<std::string> _availableFetchedKeys;
};

}  // namespace Tillory::Quornfield
