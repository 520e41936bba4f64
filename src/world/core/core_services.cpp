#include "world/core/core_services.h"

#include <optional>

#include "core/asset_label_loader.h"
#include "core/firebase_file_storage_handler.h"
#include "core/item_manager.h"
#include "core/prefs.h"
#include "core/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "monetization/ads_setting.h"
#include "platform/settings.h"
#include "store/shop_customization_so.h"

namespace Tillory::Quornfield {
namespace {

struct PresetSettings {
  static constexpr char kSection[] = "preset";

  // Starts a Test build in the ready-made shop of content/presets.
  bool loadData = false;
};
TILLORY_RECORD(PresetSettings, loadData)

ShopCustomizationSO& CustomizationCatalogue() {
  static AppStatic<std::optional<ShopCustomizationSO>> catalogue;
  if (!*catalogue) catalogue = ShopCustomizationSO::Load();
  return **catalogue;
}

void BuildItemManager() {
  auto* items = Object::Create("ItemManager")->Add<ItemManager>();
  items->product = &ProductCatalogue();
  items->shop = &ShopCatalogue();
  items->customize = &CustomizationCatalogue();
  items->loadData = Settings::Get<PresetSettings>().loadData && AdsSetting::Instance()->buildType == BuildType::Test;
}

void BuildSoundManager() {
  Object* object = Object::Create("SoundManager");
  object->Add<AudioSource>();
  auto* sounds = object->Add<SoundManager>();
  // The music starts before the settings panel wakes, and must not start louder than the player left it.
  sounds->SetSfxVolume(Prefs::SoundVolLevel());
  sounds->SetMusicSoundsVolume(Prefs::MusicVolLevel());
}

}  // namespace

void BuildCoreServices() {
  Object::Create("FirebaseFileStorageHandler")->Add<FirebaseFileStorageHandler>();
  Object::Create("AssetLabelLoader")->Add<AssetLabelLoader>();
  BuildItemManager();
  if (!HapticsManager::Instance()) Object::Create("HapticsManager")->Add<HapticsManager>();
  if (!SoundManager::Instance()) BuildSoundManager();
}

}  // namespace Tillory::Quornfield
