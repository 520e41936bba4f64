/*
 * Ties the developer's sliders to the values they tune. The table gives each tuning its preference
 * key, range, handler and a way to read the present value. At the start each slider is set to its
 * stored value; a change runs the handler, which writes to the player, camera or interaction
 * system and then calls ShowAndSave() for the label and the preference. Clearing the preferences
 * is put off until this panel is destroyed by the reload.
 */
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

// Nothing is checked for null on the way, so the shop manager and its player must exist before a
// slider is set or a current value read.
Brackwen::FirstPersonController& Legs() { return *ShopManager::Instance()->playerFPS; }
// Found on the same object as the legs.
PlayerInteractionController& Hands() { return *Legs().Owner()->Get<PlayerInteractionController>(); }

// The key has to be the one that the row's handler passes to ShowAndSave(). Otherwise the label
// would not follow the slider, and the value would be stored where PopulateSliders() does not look
// for it. The numbers are the default, the minimum and the maximum, in that order.
constexpr TuningValue kTunings[] = {
    {"MoveSpeed", "Move speed", 4.55f, 1, 12, &DevPanelManager::OnMoveSpeedValueChange,
     [] { return Legs().MoveSpeed; }},
    {"LookSpeed", "Look speed", 0.5f, 0.05f, 1.5f, &DevPanelManager::OnLookpeedValueChange,
     [] { return Legs().RotationSpeed; }},
    {"JumpForce", "Jump height", 1.2f, 0, 3, &DevPanelManager::OnJumpForceValueChange,
     [] { return Legs().JumpHeight; }},
    {"GravityPull", "Gravity", -20, -40, -2, &DevPanelManager::OnGravityPullValueChange, [] { return Legs().Gravity; }},
    {"ThrowForce", "Throw force", 7.5f, 0, 20, &DevPanelManager::OnThrowForceValueChange,
     [] { return Hands().ThrowForce; }},
    {"PickupSpeed", "Pick-up time", 0.36f, 0.05f, 1.5f, &DevPanelManager::OnPickupSpeedValueChange,
     [] { return Hands().PickupSpeedTime; }},
    {"FPSHeight", "Body height", 2, 1, 2.2f, &DevPanelManager::OnFPSHeightValueChange,
     [] { return Legs().Owner()->Get<CharacterController>()->Height(); }},
    {"PlaceItemSpeedTime", "Shelving time", 0.4f, 0.05f, 1.5f, &DevPanelManager::OnPlaceItemSpeedTimeValueChange,
     [] { return InteractionSystem::Instance()->PlaceItemSpeedTime; }},
    {"FOV", "Field of view", 50, 30, 100, &DevPanelManager::OnFOVValueChange,
     [] { return ShopManager::Instance()->virtualCam->fieldOfView; }},
    {"InteractioRayDistance", "Reach", 4.5f, 1, 12, &DevPanelManager::OnInteractioRayDistanceValueChange,
     [] { return Hands().rayDistance; }},
};

}  // namespace

std::span<const TuningValue> DevPanelManager::Tunings() { return kTunings; }

void DevPanelManager::Start() { PopulateSliders(); }

// A slider whose stored value differs from the one it shows calls its handler, and so applies it.
void DevPanelManager::PopulateSliders() {
  for (const Row& row : rows) {
    // A key that was never stored gives the table's default, such as 50 for the field of view.
    row.slider->SetValue(Preferences::GetFloat(row.tuning->key, row.tuning->defaultValue));
    // Set here as well, since a slider that already shows the stored value calls no handler to
    // fill the label. It reads the slider back, so that the label agrees with what the slider
    // holds.
    row.text->SetText(fmt::format("{:.2f}", row.slider->Value()));
  }
}

void DevPanelManager::ShowAndSave(std::string_view key, float value) {
  for (const Row& row : rows) {
    // The row is found by its key, so a handler need not know its place in the list.
    if (row.tuning->key == key) row.text->SetText(fmt::format("{:.2f}", value));
  }
  // Stored even when no row has the key.
  Preferences::SetFloat(key, value);
}

void DevPanelManager::OnMoveSpeedValueChange(float value) {
  Legs().MoveSpeed = value;
  ShowAndSave("MoveSpeed", value);
}

void DevPanelManager::OnLookpeedValueChange(float value) {
  Legs().RotationSpeed = value;
  ShowAndSave("LookSpeed", value);
}

void DevPanelManager::OnJumpForceValueChange(float value) {
  // The key says force, but the value is the height of the jump.
  Legs().JumpHeight = value;
  ShowAndSave("JumpForce", value);
}

void DevPanelManager::OnGravityPullValueChange(float value) {
  // Negative pulls down: the slider runs from -40, the strongest, to -2.
  Legs().Gravity = value;
  ShowAndSave("GravityPull", value);
}

void DevPanelManager::OnThrowForceValueChange(float value) {
  Hands().ThrowForce = value;
  ShowAndSave("ThrowForce", value);
}

void DevPanelManager::OnPickupSpeedValueChange(float value) {
  Hands().PickupSpeedTime = value;
  ShowAndSave("PickupSpeed", value);
}

// The feet stay on the ground.
void DevPanelManager::OnFPSHeightValueChange(float value) {
  CharacterController& body = *Legs().Owner()->Get<CharacterController>();
  body.SetHeight(value);
  // The centre sits at half the height, so the body reaches from 0 up to the value: a height of 2
  // puts it at 1, and 1.6 at 0.8. Changing the height alone would move the feet as well as the
  // head. The x and z of the centre are kept.
  body.SetCenter({body.Center().x, value / 2, body.Center().z});
  ShowAndSave("FPSHeight", value);
}

void DevPanelManager::OnPlaceItemSpeedTimeValueChange(float value) {
  InteractionSystem::Instance()->PlaceItemSpeedTime = value;
  ShowAndSave("PlaceItemSpeedTime", value);
}

void DevPanelManager::OnFOVValueChange(float value) {
  ShopManager::Instance()->virtualCam->fieldOfView = value;
  // Both cameras get the same angle, while the table reads the present one from virtualCam alone.
  ShopManager::Instance()->HoldingCam->fieldOfView = value;
  ShowAndSave("FOV", value);
}

void DevPanelManager::OnInteractioRayDistanceValueChange(float value) {
  Hands().rayDistance = value;
  ShowAndSave("InteractioRayDistance", value);
}

void DevPanelManager::Restart() { StaticDataManager::ReloadWorld(); }

void DevPanelManager::ClearAllPrefs() {
  // Set before the reload, because OnDestroy() reads it while the world is taken down. A plain
  // Restart() leaves it false and so keeps the stored values.
  clearing = true;
  Restart();
}

// The clock and the settings store their values as the world goes. This panel is built last, so it has the last word.
void DevPanelManager::OnDestroy() {
  if (clearing) Preferences::DeleteAll();
}

}  // namespace Tillory::Quornfield
