#include "world/player/physics_layers.h"

#include "core/layers.h"
#include "engine/physics/physics.h"
#include "engine/scene/layer_mask.h"
#include "engine/ui/ui.h"

namespace Tillory::Quornfield {
namespace {

using namespace Layers;

struct Meeting {
  int layer;
  LayerMask others;
};

constexpr LayerMask kScenery = LayerMask::Of({kDefault, kGround, kObstacle, kWall, kFixture});

// Each pair is named once. Trigger zones lie on kIgnoreRaycast. People steer round things and block nobody.
constexpr Meeting kMeetings[] = {
    {kPlayer, kScenery | LayerMask::Of({kResting, kTrolley, kIgnoreRaycast})},
    {kResting, kScenery | LayerMask::Of({kResting, kTrolley, kJustThrown, kIgnoreRaycast})},
    {kTrolley, kScenery},
    {kJustThrown, kScenery | LayerMask::Of({kIgnoreRaycast})},
    {kCourtEdge, LayerMask::Of({kResting, kHeld, kJustThrown})},
    {kEjectedBattery, kScenery},
    {kPeople, LayerMask::Of({kIgnoreRaycast})},
    // What is carried feels the walls, but does not plough through the stock on the floor.
    {kHeld, LayerMask::Of({kWall})},
    {kBoxInPlacement, LayerMask::Of({kShelf, kResting, kObstacle, kWall, kFixture})},
    {kTrolleyProbe, LayerMask::Of({kResting, kWall})},
};

}  // namespace

void SetUpPhysicsLayers() {
  UI::SetPressableLayers(~LayerMask::Of({kIgnoreRaycast, kFootprint, kTrolleyProbe}));
  for (int a = 0; a < kLayerCount; ++a) {
    for (int b = a; b < kLayerCount; ++b) Physics::SetLayersCollide(a, b, false);
  }
  for (const auto& [layer, others] : kMeetings) {
    for (int other = 0; other < kLayerCount; ++other) {
      if (others.Has(other)) Physics::SetLayersCollide(layer, other, true);
    }
  }
}

}  // namespace Tillory::Quornfield
