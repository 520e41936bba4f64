/*
 * Opens the folder, the saves and the preferences before the optional sound and the engine, then
 * feeds frames to that engine.
 */
#include "app/app.h"

#include "platform/local/local_services.h"
#include "platform/settings.h"
#include "world/build_world.h"

namespace Tillory {

App::App(const AppOptions& options)
    : folder(options.dataFolder),
      saveSet(DataFolder::Path(SaveSet::kManifestName), {DataFolder::Path("BackUpFiles")}),
      preferences(DataFolder::Path("preferences.json")) {
  if (options.sound) audio.emplace();
  engine.emplace(options.engine);
  Settings::Load(options.settingsFile);
  ProvideLocalServices();
}

void App::Frame(float realSeconds) {
  // The flag is set before loading, so a load that throws is not tried again.
  if (!std::exchange(worldBuilt, true)) engine->LoadWorld(Quornfield::BuildWorld);
  engine->Frame(realSeconds);
}

}  // namespace Tillory
