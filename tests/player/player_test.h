// The real game past its tutorial, with short ways to put something into the player's hands.
#pragma once

#include "player/first_person_controller.h"
#include "player/interaction_system.h"
#include "player/player_interaction_controller.h"
#include "playtest/walking.h"
#include "support/game_test.h"

namespace Tillory::Quornfield {

class PlayerTest : public GameTest {
 protected:
  void SetUp() override { Play("stage level 2"); }

  static InteractionSystem& System() { return *InteractionSystem::Instance(); }
  static Brackwen::FirstPersonController& Legs() { return *Playtest::Player()->Get<Brackwen::FirstPersonController>(); }
  static PlayerInteractionController& Hands() { return *Playtest::Player()->Get<PlayerInteractionController>(); }

  void StandAt(Vec3 feet, float yaw, float pitch = 0) {
    Playtest::Player()->SetPose(feet, Euler(0, yaw, 0));
    Legs().SetLookPitch(pitch);
    driver.Step(3);
  }
  // From wherever it is.
  void Take(std::string_view name) {
    System().InteractionInView = Playtest::Find(name)->Get<Interactable>();
    System().PickUpClicked();
    driver.Wait(0.6f);
  }
};

}  // namespace Tillory::Quornfield
