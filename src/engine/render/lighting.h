// The sun, the sky and the rooms that are lit from within. A world has at most one Light and one Sky.
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Tillory {

enum class ShadowMode { None, Soft };

// The sun. It shines along its object's forward.
class Light : public Component {
 public:
  float intensity = 1;
  ShadowMode shadows = ShadowMode::Soft;
  // Where shadows are cast.
  Bounds shadowArea{Vec3(-30, -1, -30), Vec3(30, 15, 30)};
  // What is inside these is lit by lamps, the same by day and by night.
  std::vector<Bounds> rooms;

  static Light* Sun();

 protected:
  void OnEnable() override;
};

struct SkyColors {
  Color zenith;
  Color horizon;
  Color cloud;
  // The light that falls on things outdoors, from all around and from the sun.
  Color ambient;
  Color sunlight;
};

class Sky : public Component {
 public:
  // Degrees by which the clouds have turned about the world.
  float rotation = 0;
  // From 0, day, to 1, evening.
  float blendFactor = 0;
  SkyColors day;
  SkyColors evening;

  SkyColors Colors() const;
  static Sky* Current();

 protected:
  void OnEnable() override;
};

}  // namespace Tillory
