// The real game, with an ear on its analytics.
#pragma once

#include <gmock/gmock.h>

#include "core/prefs.h"
#include "hub/alert_system.h"
#include "hub/hud_panel_manager.h"
#include "hub/ui_manager.h"
#include "platform/analytics.h"
#include "platform/service.h"
#include "support/game_test.h"

namespace Tillory::Quornfield {

// Puts a recorder in place of the analytics service in its constructor, before a test starts the
// game, so that events sent during play land in a list the test can read. The accessors look the
// live instance up on each call, which keeps them valid after a reload, but they may be used only
// once the game is up.
class HubTest : public GameTest {
 protected:
  using SentEvents = std::multimap<std::string, TextParameters, std::less<>>;

  HubTest() { Provide<ByteBrewService>(std::make_unique<Recorder>(sent)); }

  static UIManager& Hub() { return *UIManager::Instance(); }
  static HUDPanelManager& Hud() { return *Hub().hudPanelManager; }
  static AlertSystem& Tutorial() { return *AlertSystem::Instance(); }

  // That parameter of each event of that name, oldest first.
  std::vector<std::string> Sent(std::string_view event, std::string_view parameter) const {
    std::vector<std::string> values;
    // A multimap keeps equal keys in the order they were added, which gives oldest first. An event
    // without the parameter adds nothing, so the result can be shorter than the number of events.
    for (auto [each, end] = sent->equal_range(event); each != end; ++each) {
      for (const auto& [name, value] : each->second) {
        if (name == parameter) values.push_back(value);
      }
    }
    return values;
  }

  // Shared with the recorder, so the events stay readable whichever of the two is destroyed first.
  std::shared_ptr<SentEvents> sent = std::make_shared<SentEvents>();

 private:
  struct Recorder : ByteBrewService {
    explicit Recorder(std::shared_ptr<SentEvents> into) : events(std::move(into)) {}
    void Initialize() override {}
    bool IsInitialized() const override { return true; }
    void SendEvent(std::string_view name, const TextParameters& parameters) override {
      events->emplace(name, parameters);
    }
    // Progressions and user properties are dropped. Only what goes through SendEvent can be
    // checked.
    void SendProgression(std::string_view, std::string_view, std::string_view, std::string_view) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}

    std::shared_ptr<SentEvents> events;
  };
};

}  // namespace Tillory::Quornfield
