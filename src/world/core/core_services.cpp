#include "world/core/core_services.h"

#include "core/addressables_manager.h"
#include "core/firebase_file_storage_handler.h"
#include "core/item_manager.h"
#include "core/layers.h"
#include "core/prefs.h"
#include "core/scene_helpers.h"
#include "core/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "monetization/ads_setting.h"
#include "platform/settings.h"
#include "store/shop_customization_so.h"
#include "world/core/sound_bank.h"
#include "world/models/product_models.h"

namespace Tillory::Quornfield {
namespace {

constexpr int kSoundsAtOnce = 12;

struct PresetSettings {
  static constexpr char kSection[] = "preset";

  // Starts a Test build in the ready-made shop of content/presets.
  bool loadData = false;
};
TILLORY_RECORD(PresetSettings, loadData)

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
  sounds->_maxParallelAudioSourceCount = kSoundsAtOnce;
  SoundBank::Load().FillIn(*sounds);
  // The music starts before the settings panel wakes, and must not start louder than the player left it.
  sounds->SetSfxVolume(Prefs::SoundVolLevel());
  sounds->SetMusicSoundsVolume(Prefs::MusicVolLevel());
}

// Deep, so that nothing falls through it between two steps, and wider than anything can be thrown.
void BuildFallenBoxCatcher() {
  constexpr Vec3 kSize{400, 20, 400};
  constexpr float kTop = -4;
  Object* catcher = Object::Create("FallenBoxCatcher");
  catcher->SetLayer(Layers::kIgnoreRaycast);
  catcher->SetPosition({0, kTop - kSize.y / 2, 0});
  catcher->Add<BoxCollider>(kSize)->SetTrigger(true);
  catcher->Add<RespawnItems>();
}

}  // namespace

void BuildCoreServices() {
  Object::Create("FirebaseFileStorageHandler")->Add<FirebaseFileStorageHandler>();
  Object::Create("AddressablesManager")->Add<AddressablesManager>();
  RegisterProductPictures();
  BuildItemManager();
  BuildFallenBoxCatcher();
  if (!HapticsManager::Instance()) Object::Create("HapticsManager")->Add<HapticsManager>();
  if (!SoundManager::Instance()) BuildSoundManager();
}

}  // namespace Tillory::Quornfield
