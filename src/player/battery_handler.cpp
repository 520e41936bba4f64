/*
 * Runs the trolley's charge from full to spent and paints it on two sets of cells, the trolley's
 * own and those on the fitted battery. Changes made here go through SetBatteryRefill, which stores
 * the share used and repaints both. Update drains while StartBattery has isConsuming set.
 * DetachBattery empties the slot at once and leaves the battery to the routine Eject.
 */
#include "player/battery_handler.h"

#include "core/layers.h"
#include "core/sound_manager.h"
#include "engine/async/wait.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "player/battery_consumer.h"
#include "player/battery_ui_handler.h"
#include "player/trolley.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kEjectDelay = 0.3f;
constexpr float kEjectUpImpulse = 1.5f;
constexpr float kEjectBackImpulse = 1.875f;
constexpr float kLyingSeconds = 5;
constexpr float kVanishSeconds = 0.8f;

float PingPong(float value) { return 1 - std::abs(Repeat(value, 2) - 1); }

}  // namespace

int BatteryHandler::AvailableCells() const {
  // The thresholds must fall from first to last. With {1, 0.75, 0.5, 0.25} and four cells, a share
  // of 0.3 first reaches 0.25 at index 3 and lights three; 0.1 reaches none and lights all four.
  const auto reached =
      std::ranges::find_if(eachCellDrainRange, [this](float limit) { return batteryAvailableTimer >= limit; });
  return static_cast<int>(reached == eachCellDrainRange.end() ? std::ssize(batteryCells)
                                                              : reached - eachCellDrainRange.begin());
}

void BatteryHandler::Update() {
  if (!isConsuming) return;
  SetBatteryRefill(std::min(batteryAvailableTimer + Time::Delta() / batteryTotalTimer, 1.0f));
  // Must follow the refill, which has just painted this cell in the drained colour.
  if (AvailableCells() == 0)
    batteryCells[0]->SetColor(unUsedCells[0].Mixed(drainedCellColor, PingPong(Time::Now() * colorSpeed)));
}

void BatteryHandler::SetBatteryRefill(float used) {
  batteryAvailableTimer = used;
  PaintCells(batteryCells);
  if (_batteryUIHandler) PaintCells(_batteryUIHandler->batteryFiller);
}

void BatteryHandler::PaintCells(const std::vector<Ref<Image>>& cells) const {
  const int lit = AvailableCells();
  // With lit at 0 the condition fails for each cell, so index -1 is never read.
  for (int i = 0; i < std::ssize(cells); ++i) cells[i]->SetColor(i < lit ? unUsedCells[lit - 1] : drainedCellColor);
}

void BatteryHandler::RestoreCharge(float used) {
  if (used < 1) Owner()->Get<Trolley>()->batterySlot->AutoAddItem();
  // Comes after AutoAddItem, since connecting a battery sets the share back to 0.
  SetBatteryRefill(used < 1 ? Clamp01(used) : 1);
  StartBattery(false, true);
}

void BatteryHandler::StartBattery(bool status, bool onStandPlaced) {
  isConsuming = status;
  trolleyUI->SetActive(status || onStandPlaced);
  if (_batteryUIHandler && !onStandPlaced) _batteryUIHandler->uiMain->SetActive(!status);
}

void BatteryHandler::DetachBattery() {
  Trolley& trolley = *Owner()->Get<Trolley>();
  Object* battery = trolley.batterySlot->RemoveItem(0);
  if (!battery) return;
  // Cleared so that later repaints leave the gauge of the ejected battery alone.
  _batteryUIHandler = nullptr;
  trolley.ActivateHologramBattery(true);
  StartAsync(Eject(battery));
}

Routine BatteryHandler::Eject(Ref<Object> battery) {
  co_await Seconds(kEjectDelay);
  battery->SetParent(nullptr);
  battery->SetLayerRecursively(Layers::kEjectedBattery);
  const Bounds shape = battery->Get<BatteryUIHandler>()->shape;
  battery->Add<BoxCollider>(shape.Size(), shape.Center());
  battery->Add<RigidBody>()->AddImpulse(kUp * kEjectUpImpulse - battery->Forward() * kEjectBackImpulse);
  SoundManager::Instance()->PlaySound(SoundType::BatteryInOut, hapticForce::Light);
  // From DetachBattery to Destroy it takes about 0.3 + 5 + 0.8 = 6.1 seconds.
  Tween::Scale(battery, 0.0f, kVanishSeconds).WithDelay(kLyingSeconds).OnComplete(battery, [battery] {
    battery->Destroy();
  });
}

}  // namespace Tillory::Quornfield
