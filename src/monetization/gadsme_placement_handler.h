// Sits on an ad board: hands it to the service, and logs what becomes of its content.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Tillory {
class AdPlacement;
}

namespace Tillory::Quornfield {

class GadsmePlacementHandler : public Component {
 public:
  // Empty: the one on this object.
  Ref<AdPlacement> placementBanner;
  std::string bannerName;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void LogStep(std::string_view step) const;
  void LogContent(std::string_view eventName) const;
};

}  // namespace Tillory::Quornfield
