// The hub's life: how it comes up, restores the player's progress and saves it.
#include "hub/ui_manager.h"

#include "core/firebase_file_storage_handler.h"
#include "core/player_prefs_data.h"
#include "core/prefs.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "hub/action_panel_manager.h"
#include "hub/hud_panel_manager.h"
#include "hub/shop_panel_manager.h"
#include "monetization/ads_setting.h"
#include "player/interaction_system.h"
#include "store/customization_management.h"
#include "store/order_system.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kUploadDelay = 1.5f;
constexpr float kBannerDelay = 8;
constexpr float kDoorsDelay = 2;
constexpr float kSaveOnPauseAfter = 7;
constexpr float kSecondsBetweenOffers = 30;

// Gives nothing both when the download did not succeed and when its bytes cannot be decoded. The
// caller tells these cases from a copy that does not exist by the download's status. Only a real
// failure is logged as an error.
std::optional<PlayerPrefsData> ReadCloudPrefs(const CloudDownload& download) {
  if (!download.Ok()) {
    Log::Write(download.Failed() ? Log::Level::Error : Log::Level::Info, "Failed to download the file stream.");
    return std::nullopt;
  }
  try {
    return PlayerPrefsData::Decode(download.bytes);
  } catch (const FormatError& error) {
    Log::Error("Failed to convert stream to data class: {}", error.what());
    return std::nullopt;
  }
}
}  // namespace

void UIManager::OnAwake() {
  FirebaseFileStorageHandler::Instance()->OnFirebaseConnectionStatusUpdated.Add(
      this, &UIManager::OnFirebaseConnectionStatusUpdated);
}

void UIManager::OnEnable() {
  InteractionSystem& interaction = *InteractionSystem::Instance();
  Listen(interaction.OnInteractionChange,
         [this](InteractionProperties properties) { actionPanelManager->OnInteractionInView(properties); });
  Listen(interaction.onUITrolleyClickedAction,
         [this](bool status) { actionPanelManager->OnUITrolleyClickedAction(status); });
  Listen(OnXPStatusChanged, [this] { hudPanelManager->UpdateLevel(); });
}

void UIManager::Start() {
  const bool testBuild = AdsSetting::Instance()->buildType == BuildType::Test;
  // Logging stays on in test builds alone, so messages from any later step are not written in
  // other builds.
  if (!testBuild) Log::SetEnabled(false);
  if (developer.devCheats) developer.devCheats->SetActive(testBuild);
  _pauseInterstitialPanelShownTimer = Time::Now();
  pauseInterPanelShownDelay = kSecondsBetweenOffers;
}

void UIManager::Update() {
  GlidePriceSlider();
  UpdateDay();
}

void UIManager::OnApplicationPause(bool paused) {
  if (!paused) {
    OfferEnergyOnResume();
  } else if (Time::Now() > kSaveOnPauseAfter) {
    SavePrefs();
    HideResumeOffer();
  }
}

void UIManager::OnDestroy() { SavePrefs(); }

void UIManager::OnFirebaseConnectionStatusUpdated() {
  // Unsubscribes before anything else, so that later changes of the connection do not restore the
  // game a second time over what has been played since.
  FirebaseFileStorageHandler::Instance()->OnFirebaseConnectionStatusUpdated.Remove(this);
  Log::Info("UI Manager :: OnFirebaseConnectionStatusUpdated");
  StartAsync(Restore());
}

// Nothing below the first line may move above it: the load can replace the stored preferences, and
// the counters, the language, the day and the shop alerts are to be set up from the result. The
// calls with 0 add nothing to the amounts.
Routine UIManager::Restore() {
  co_await LoadPrefsDataAsync();
  CustomizationManagement::Instance()->StartCustomization();
  hudPanelManager->AddUpdate_CashCount(0, true);
  hudPanelManager->AddUpdate_UserEnergy(0);
  AddUpdate_DayCount(0);
  AddUpdate_UserXp(0);
  RestoreLanguage();
  RestoreDay();
  hudPanelManager->UpdateLevel();
  shopPanelManager->CheckForAnyAlert();
  shopPanelManager->tutorialPanels.clear();
  // These three start after a delay and do not hold up the rest; the restore itself is over
  // without them.
  Invoke("CheckAndShowBanner", kBannerDelay, [this] { CheckAndShowBanner(); });
  Invoke("CheckAndEnableBasketBall", kDoorsDelay, [this] { CheckAndEnableBasketBall(); });
  StartRoutine(CheckAndEnableArcade(false, kDoorsDelay));
}

// Settles which progress the game goes on with, then uploads it. Without a connection the local
// preferences stand and nothing is uploaded. With one, the cloud copy replaces them only if it is
// wanted and readable.
Task<> UIManager::LoadPrefsDataAsync() {
  const Ref<FirebaseFileStorageHandler> cloud = FirebaseFileStorageHandler::Instance();
  // Read now: the end of the splash clears the wish. While it stands, the order queue waits to be loaded from here.
  const bool cloudLoadAsked = Prefs::PreferServerData();
  if (!cloud->IsConnected()) {
    // With no cloud copy to wait for, the orders are loaded from what is stored locally.
    if (cloudLoadAsked) OrderSystem::Instance()->LoadOrderData();
    co_return;
  }

  // With the account's other files, or not at all, so that the game is of one moment.
  const bool wanted = cloud->TakesAccountSet();
  // Downloaded even when the copy is not wanted; in that case its contents are not applied.
  const CloudDownload download = co_await cloud->DownloadUserFileAsync(FileType::UserPrefs);
  const std::optional<PlayerPrefsData> data = ReadCloudPrefs(download);
  if (wanted && data) {
    // Loads the orders itself, so the other branch covers just the case where nothing was applied
    // but the queue is still waiting.
    PopulatePlayerPrefsFromData(*data);
  } else if (cloudLoadAsked) {
    OrderSystem::Instance()->LoadOrderData();
  }
  // A copy that could not be read is kept from being overwritten, so that a later start may read it.
  if (wanted && !data && download.status != CloudDownload::Status::Missing) {
    // Returning here also skips the upload below. A copy that is merely missing has nothing to
    // protect, so that case goes on and uploads the local preferences.
    cloud->ProtectCloudCopy(FileType::UserPrefs);
    co_return;
  }
  co_await RealSeconds(kUploadDelay);
  cloud->UploadUserPrefsJsonStringAsync();
}

// The order queue is loaded last, once the downloaded values have been put in place and saved.
void UIManager::PopulatePlayerPrefsFromData(const PlayerPrefsData& data) {
  data.ToPreferences();
  Preferences::Save();
  OrderSystem::Instance()->LoadOrderData();
}

}  // namespace Tillory::Quornfield
