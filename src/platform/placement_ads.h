// Ads on boards that stand in the world, and ads that can be watched without a connection.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Tillory {

struct PlacementFormat {
  int id = 0;
  std::string name;
};

struct PlacementContent {
  PlacementFormat format;
  int channelNumber = 0;
  std::string lineItemType;
};

// One board. Its ad faces the object's back (-Z), like everything else that the player looks at.
class AdPlacement : public Component {
 public:
  PlacementFormat format;
  int channelNumber = 0;
  // Shown once an ad has loaded.
  Ref<Object> content;

  Event<> contentLoaded;
  Event<> contentFailed;
};

class PlacementService {
 public:
  Event<const PlacementContent&> contentLoaded;
  Event<const PlacementContent&> noAd;
  Event<const PlacementContent&> contentFailed;
  Event<const PlacementFormat&, double /*netRevenue*/> impression;

  virtual ~PlacementService() = default;

  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Register(AdPlacement* placement) = 0;
  // The eye for which a board counts as seen.
  virtual void SetCamera(Object* camera) = 0;
  virtual void SetInteractions(bool on) = 0;
  virtual void SetMaxActiveContents(int count) = 0;
  // While they are off, no board counts an impression.
  virtual void SetPlacementsOn(bool on) = 0;
};

class OfflineAdService {
 public:
  virtual ~OfflineAdService() = default;

  virtual void ShowRewarded() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ClaimRewards() = 0;
};

}  // namespace Tillory
