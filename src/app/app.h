// One run of the game, from opening its data folder to closing it. The window, playtest and the tests all make one
// and feed it frames.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/io/folders.h"
#include "engine/io/preferences.h"
#include "engine/io/save_set.h"

namespace Tillory {

struct AppOptions {
  std::filesystem::path dataFolder;
  // Laid over content/settings.json; may be empty.
  std::filesystem::path settingsFile;
  bool sound = false;
  EngineOptions engine;
};

class App {
 public:
  // Throws std::runtime_error, with one line for the player, when the settings or the data folder cannot be used.
  explicit App(const AppOptions& options);

  // The first frame builds the world.
  void Frame(float realSeconds);
  // Everything is saved on pause, so leaving is a pause without a resume.
  void Pause() { engine->Pause(); }
  Engine& GetEngine() { return *engine; }

 private:
  DataFolder folder;
  SaveSet::SetFile saveSet;
  PreferencesFile preferences;
  std::optional<AudioDevice> audio;
  std::optional<Engine> engine;
  bool worldBuilt = false;
};

}  // namespace Tillory
