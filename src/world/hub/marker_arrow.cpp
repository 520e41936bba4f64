#include "world/hub/marker_arrow.h"

#include "core/layers.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "hub/arrow_animate_object.h"
#include "world/models/mesh_kit.h"
#include "world/models/palette.h"

namespace Tillory::Quornfield {
namespace {

// How far below its middle the arrow's tip lies, at full size.
constexpr float kTipDrop = 0.5f;

// Up close, the arrow would hide what it points at, which by then shows its own outline and hint; so it shrinks
// away as the player comes near. It shrinks towards its tip, which stays over the target: shrunk about its middle it
// would hang high above it, and from close by it looked like pointing at whatever lay behind.
class ShrinkNearCamera : public Component {
  static constexpr float kNear = 1.5f;
  static constexpr float kFar = 3.2f;

  void Start() override { fullScale = Owner()->LocalScale().x; }
  // After the bobbing, which sets the height afresh each frame.
  void LateUpdate() override {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const float distance = glm::distance(camera->Owner()->Position(), Owner()->Position());
    const float share = SmoothStep(InverseLerp(kNear, kFar, distance));
    Owner()->SetLocalScale(fullScale * share);
    Owner()->SetPosition(Owner()->Position() - kUp * (kTipDrop * fullScale * (1 - share)));
  }

  float fullScale = 1;
};

}  // namespace

Object* AddMarkerArrow(Object* parent, Vec3 localPosition) {
  const MeshPtr mesh = CachedMesh("MarkerArrow", [](MeshKit& kit) {
    kit.Paint(Palette::kOrange.Mixed(Palette::kYellow, 0.35f), Finish::Glow)
        .Taper({0, -kTipDrop, 0}, {0.02f, 0.02f}, {0.36f, 0.36f}, 0.28f);
    kit.Box({0, -0.09f, 0}, {0.16f, 0.28f, 0.16f}, 0.02f);
    // It gives its own light, so its sides need painted shade to be told apart.
    kit.Shade([](Vec3, Vec3 normal) { return 1 - 0.2f * std::abs(normal.x); });
  });
  Object* arrow = AddModel(parent, "MarkerArrow", mesh, localPosition)->Owner();
  // What the player carries is drawn over everything, so on that layer no wall hides the way.
  arrow->SetLayer(Layers::kHeld);
  auto* outline = arrow->Add<Outline>();
  outline->width = 3;
  outline->SetEnabled(true);
  arrow->Add<ArrowAnimateObject>()->yoyoAmplitude = 0.1f;
  arrow->Add<ShrinkNearCamera>();
  return arrow;
}

}  // namespace Tillory::Quornfield
