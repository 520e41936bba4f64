/*
 * Remembers the Light and the Sky that were enabled last, each replacing the one before, and mixes
 * the sky's day and evening colours.
 */
#include "engine/render/lighting.h"

#include "engine/base/app_static.h"

namespace Tillory {
namespace {
AppStatic<Ref<Light>> sun;
AppStatic<Ref<Sky>> sky;
}  // namespace

Light* Light::Sun() { return *sun; }
void Light::OnEnable() { sun = this; }

Sky* Sky::Current() { return *sky; }
void Sky::OnEnable() { sky = this; }

SkyColors Sky::Colors() const {
  // A blendFactor outside 0 to 1 counts as the nearer end.
  const auto blend = [this](Color SkyColors::* color) {
    return (day.*color).Mixed(evening.*color, Clamp01(blendFactor));
  };
  return {blend(&SkyColors::zenith), blend(&SkyColors::horizon), blend(&SkyColors::cloud), blend(&SkyColors::ambient),
          blend(&SkyColors::sunlight)};
}

}  // namespace Tillory
