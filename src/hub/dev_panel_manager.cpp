#include "hub/dev_panel_manager.h"

#include <fmt/core.h>

#include "core/static_data_manager.h"
#include "engine/io/preferences.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "player/first_person_controller.h"
#include "player/interaction_system.h"
#include "player/player_interaction_controller.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {
namespace {

Brackwen::FirstPersonController& Legs() { return *ShopManager::Instance()->playerFPS; }
PlayerInteractionController& Hands() { return *Legs().Owner()->Get<PlayerInteractionController>(); }

// The feet stay on the ground.
void SetBodyHeight(float height) {
  CharacterController& body = *Legs().Owner()->Get<CharacterController>();
  body.SetHeight(height);
  body.SetCenter({body.Center().x, height / 2, body.Center().z});
}

void SetFieldOfView(float degrees) {
  ShopManager::Instance()->virtualCam->fieldOfView = degrees;
  ShopManager::Instance()->HoldingCam->fieldOfView = degrees;
}

constexpr TuningValue kTunings[] = {
    {"MoveSpeed", "Move speed", 4.55f, 1, 12, [](float value) { Legs().MoveSpeed = value; }},
    {"LookSpeed", "Look speed", 0.5f, 0.05f, 1.5f, [](float value) { Legs().RotationSpeed = value; }},
    {"JumpForce", "Jump height", 1.2f, 0, 3, [](float value) { Legs().JumpHeight = value; }},
    {"GravityPull", "Gravity", -20, -40, -2, [](float value) { Legs().Gravity = value; }},
    {"ThrowForce", "Throw force", 7.5f, 0, 20, [](float value) { Hands().ThrowForce = value; }},
    {"PickupSpeed", "Pick-up time", 0.36f, 0.05f, 1.5f, [](float value) { Hands().PickupSpeedTime = value; }},
    {"FPSHeight", "Body height", 2, 1, 2.2f, SetBodyHeight},
    {"PlaceItemSpeedTime", "Shelving time", 0.4f, 0.05f, 1.5f,
     [](float value) { InteractionSystem::Instance()->PlaceItemSpeedTime = value; }},
    {"FOV", "Field of view", 50, 30, 100, SetFieldOfView},
    {"InteractioRayDistance", "Reach", 4.5f, 1, 12, [](float value) { Hands().rayDistance = value; }},
};

}  // namespace

std::span<const TuningValue> DevPanelManager::Tunings() { return kTunings; }

void DevPanelManager::Start() {
  PopulateSliders();
  for (const Row& row : rows) row.slider->onValueChanged.Add(this, [row](float) { OnValueChange(row); });
}

void DevPanelManager::PopulateSliders() {
  for (const Row& row : rows) {
    row.slider->SetRange(row.tuning->min, row.tuning->max);
    row.slider->SetValueWithoutNotify(Preferences::GetFloat(row.tuning->key, row.tuning->defaultValue));
    OnValueChange(row);
  }
}

void DevPanelManager::OnValueChange(const Row& row) {
  const float value = row.slider->Value();
  row.tuning->apply(value);
  row.text->SetText(fmt::format("{:.2f}", value));
  Preferences::SetFloat(row.tuning->key, value);
}

void DevPanelManager::Restart() { StaticDataManager::ReloadWorld(); }

void DevPanelManager::ClearAllPrefs() {
  clearing = true;
  Restart();
}

// The clock and the settings store their values as the world goes. This panel is built last, so it has the last word.
void DevPanelManager::OnDestroy() {
  if (clearing) Preferences::DeleteAll();
}

}  // namespace Tillory::Quornfield
