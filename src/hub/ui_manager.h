// The hub of the game's screens: the currency ledger, toasts, the day clock and its summary, the sale-price panel,
// the restore at start-up and the small panels that the world drives. One .cpp for each of those.
#pragma once

#include <string>
#include <string_view>

#include "core/abstract_singleton.h"
#include "hub/build_panel_type.h"
#include "hub/currency_reasons.h"
#include "hub/hub_widgets.h"
#include "hub/localization_type.h"

namespace Tillory {
class Canvas;
class Light;
class Sky;
}  // namespace Tillory

namespace Tillory::Quornfield {

class ActionPanelManager;
class ControlsPanelManager;
class HUDPanelManager;
class ShopPanelManager;
struct Battery;
struct Item;
struct PlayerPrefsData;
enum class ItemType;
enum class LanguageType;

class UIManager : public AbstractSingleton<UIManager> {
 public:
  Event<> OnXPStatusChanged;
  Event<> OnLicensePurchased;

  // The other screens.
  Ref<Canvas> mainCanvas;
  Ref<ShopPanelManager> shopPanelManager;
  Ref<ControlsPanelManager> controlsPanelManager;
  Ref<ActionPanelManager> actionPanelManager;
  Ref<HUDPanelManager> hudPanelManager;
  // The settings panel listens: true opens it, false closes it.
  Event<bool> OnToggleSettings;
  bool hasSettingsOpened = false;

  // The ledger. A debit never refuses: ask ShopManager::HasEnoughCash or HasEnoughEnergy first.
  void AddCash(float value, CashSourceType source, bool logSourceEvent = true, bool playAnimation = true);
  void DeductCash(float value, CashSinkType sink, std::string_view itemName, bool playDeductionAnimation = true);
  void AddEnergy(int value, EnergySourceType source);
  void DeductEnergy(int value, EnergySinkType sink, std::string_view itemName);
  void LogCashSourceEvent(float value, CashSourceType source);
  void AddUpdate_UserXp(int count);
  void AddUpdate_CustomerProcessCount(int count);
  void AddUpdate_DayCount(int count);

  // Toasts.
  ToastWidgets toast;
  void SetToastText(LocalizationType type);
  void SetToastParameter(std::string_view name, std::string_view value);
  void PopInToastMsg(bool isPositive);
  void PopOutToastMsg();
  // SetToastText, then PopInToastMsg.
  void ShowToast(LocalizationType type, bool isPositive);
  void OnActionButtonUp(float timer);
  void PlayTapSound();

  // The working day, in game minutes.
  ClockWidgets clock;
  SummaryWidgets summary;
  Ref<Sky> sky;
  Ref<Light> sunlight;
  float skyRotationSpeed = 0.4f;
  int _remainingDayTime = 0;
  float spendTimeOfTheDay = 0;
  int clockHours = 0;
  int clockMinutes = 0;
  bool _dayEnded = false;
  bool hasShopOpened = false;
  void StartDayTimer();
  void UpdateCurrentTimeText();
  void EndTheDay();
  void DayCompleted();
  void DoubleIncome();
  void StartNewDay();
  void AddHour();
  int RemainingWorkingHours() const;

  // The sale-price panel.
  PriceWidgets price;
  void ShowPriceChangePanel(ItemType itemType);
  void PriceChangeValueChange(float value);
  void ChangeValueChanged();
  void PriceChangePlusClicked();
  void PriceChangeMinusClicked();
  void OnPriceChangeUp();
  void ConfirmSalePriceClicked();
  // Leaves the panel, if it is open, with the price unchanged.
  void DismissPricePanel();
  static int CalculateEnegy(float salePriceTemp, float salePricePrevious, float marketPrice);
  static int EnergyCalculations(float salePriceTemp, float marketPrice);
  static float getRoundTo2Decimal(float number);

  // The restore at start-up.
  void OnFirebaseConnectionStatusUpdated();
  Task<> LoadPrefsDataAsync();
  void PopulatePlayerPrefsFromData(const PlayerPrefsData& data);
  bool IsRestored() const { return dayRestored; }
  void SavePrefs();

  // Language.
  LanguageWidgets languagePanel;
  LanguageType language{};
  bool _setSystemLanguageInStart = false;
  void ApplyLanguage(LanguageType type);
  void NextLanguage(bool save);
  void PrevLanguage(bool save);
  void CloseLanguagePanel(bool save);
  static LanguageType ConvertStringToEnum(std::string_view text);

  // What the level opens.
  Ref<Object> basketBallDoors;
  Ref<Object> arcadeDoors;
  void CheckAndEnableBasketBall();
  void StartArcade();
  Routine CheckAndEnableArcade(bool isLvlUp, float waitTime);
  void CheckAndShowBanner();

  // The energy offered on coming back to the game.
  Ref<Object> interRewardedPanel;
  Ref<Text> interRewardedAmountText;
  void ShowPauseInterstitialPanel();
  void CallRewardedInterstitial();
  void ResetRewardedInterstitialPanelTimer();

  // The hidden way to the developer panel.
  DeveloperWidgets developer;
  void EnableCheatPanel();
  void CloseCheatPanel();
  void CheckCheatPassword();

  // What is in the box in view.
  BoxInfoWidgets boxInfo;
  void ShowItemInBoxText(const Item& item, int itemsCount);
  void ShowMiscellaneousInBoxText(const Battery& battery, int itemsCount);
  void ShowItemInBoxText(std::string_view name, std::string_view icon);
  void ShowItemInBoxText(std::string_view name);
  void HideIteminBoxText();

  // Building and selling.
  Ref<Object> StoreBuildPanel;
  Ref<Object> sBPBox;
  Ref<Object> sBPRack;
  Ref<Object> sBPFurniture;
  Ref<Object> sBPCashCounter;
  Ref<Object> SellRackPanel;
  Ref<Text> selPrice;
  Ref<Image> holdFill;
  void ShowStoreBuildPanel(BuildPanelType type);
  void CloseStoreBuildPanel(bool showThrow);
  void ShowSellRackPanel(float unitPrice);
  void HideSellPanel();

  // Pointing hands. The two of the checkout are anchored to the middle of the main canvas.
  Ref<Object> BoxOpenTutorialHand;
  Ref<Object> itemPickHand;
  Ref<Object> cashPickHand;
  Ref<CanvasGroup> _tutorialCanvasGroup;
  void ShowCheckOutTutorial(bool forItems);
  void CompleteTutorialItem(std::string_view tag);

  void SetArcadePanel(bool value);

 private:
  // The price being chosen, and the product as it was when the panel opened.
  struct PriceChoice {
    ItemType itemType{};
    float unitPrice = 0;
    float salePrice = 0;
    float marketPrice = 0;
    float salePriceTemp = 0;
    // What the slider glides to while plus or minus is held.
    float salePriceTobe = 0;
    // A button step is these two together; the first grows by a cent with each click until the release.
    float priceChangeAccel = 0.1f;
    float tagItemPriceChangeBtnVal = 0.01f;
    int tagItemEnergy = 0;
  };

  void OnAwake() override;
  void OnEnable() override;
  void Start() override;
  bool ButtonsAtRest() const;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  Routine Restore();
  void RestoreLanguage();
  void StepLanguage(int steps, bool save);
  void StartTutorialInLanguage();

  void RestoreDay();
  void UpdateDay();
  void PassMinute();
  void OfferToEndDay();
  void ShowDayEndButton();
  void UpdateSunset();
  void ResetDay();
  Routine RevealSummary();
  void FillSummary();
  Routine FadeToNewDay();

  void StepPrice(float direction);
  void GlidePriceSlider();

  void ShowBoxInfo(std::string_view name, std::string_view icon, int count);
  void FollowCheckoutHands();
  void OfferEnergyOnResume();
  void HideResumeOffer();

  bool _lastPromptWasPositive = true;
  bool toastShown = false;

  // Until then _remainingDayTime means nothing: it is neither counted down nor saved.
  bool dayRestored = false;
  // When the next game minute passes.
  float _secondCounter = 0;
  bool OpenShopAlert = false;
  float dayDoubleReward = 0;
  RoutineHandle newDay;

  PriceChoice priceChoice;
  int _valueChangeFrameCount = 0;

  bool _canShowItemHand = false;
  bool _canShowCashCardHand = false;

  float _pauseInterstitialPanelShownTimer = 0;
  // Seconds after the last offer or full-screen ad before the next offer.
  float pauseInterPanelShownDelay = 30;
  int clickCount = 0;
  float lastClickTime = 0;
  // The longest gap between two quick taps.
  float clickDelayDur = 1;
};

}  // namespace Tillory::Quornfield
