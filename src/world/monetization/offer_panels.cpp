/*
 * Builds four pop-ups: two scheduled offers, for Discord and for a rating, and two for running out
 * of cash or energy. All of them go through OfferModal, which makes the modal and registers it
 * with the InteractionSystem, so that system has to exist first. The scheduled pair then share
 * AddOffer, which puts the panel component on a root around the modal; the other pair share
 * BuildOutOfResourcePanel and differ by one flag. Each builder wires the buttons to its component
 * and returns it for the caller to hand on.
 */
#include "world/monetization/offer_panels.h"

#include "core/google_play_review_manager.h"
#include "hub/discord_panel.h"
#include "hub/out_off_resource_handler.h"
#include "hub/rate_us_panel.h"
#include "player/interaction_system.h"
#include "world/hub/vurir_pictures.h"
#include "world/monetization/rewarded_button.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kPanelWidth = 560;
constexpr float kStageHeight = 150;
constexpr Vec2 kAboveTheScreen{0, 900};
constexpr float kVurirSize = 148;
constexpr int kStars = 5;

Kit::ModalParts OfferModal(Object* parent, const std::string& name, std::string_view titleTerm) {
  const Kit::ModalParts modal = Kit::Modal(parent, name, titleTerm, kPanelWidth);
  InteractionSystem::Instance()->ExtraPanels.emplace_back(modal.root.Owner());
  return modal;
}

// A band of colour with the offer's picture on it.
Node<Image> AddStage(Object* body, Color color, std::string_view picture) {
  const Node stage = Kit::Plate(body, color.Lighter(0.85f)).Height(kStageHeight);
  stage->SetGradient(color.Lighter(0.55f));
  stage.Transform()->SetClipsChildren(true);
  // At 126 units in a band of 150 the picture leaves 12 above and below when centred.
  return Kit::Icon(stage, picture, kStageHeight - 24);
}

// Panel has to derive from OfferPanel, whose click handler and fields are used here. The enum's
// name labels the modal and, with "Offer" added, the root that fills the screen.
template <class Panel>
std::pair<Panel*, Node<ColumnLayout>> AddOffer(Object* screen, OfferTypeForEvents type, std::string_view titleTerm) {
  const std::string name(EnumName(type));
  Object* root = Kit::Group(screen, name + "Offer").Fill();
  const Kit::ModalParts modal = OfferModal(root, name, titleTerm);

  Panel* panel = root->Add<Panel>();
  panel->offerTypeForEvents = type;
  panel->_bgImage = modal.root;
  panel->moveableContentRt = modal.card;
  panel->closePanelPos = kAboveTheScreen;
  modal.close->onClick.Add(panel, &OfferPanel::CloseButtonClicked);
  return {panel, modal.body};
}

void AddStars(Object* body, RateUsPanel* panel) {
  const Node row = Kit::Row(body, 8);
  for (int count = 1; count <= kStars; ++count) {
    const Node star = Kit::Icon(row, {}, 72, Theme::kAmber);
    // The count is captured by value, so the first star sends 1 and the fifth sends 5; a reference
    // would outlive the loop variable.
    Kit::MakeButton(star, "RateStar" + std::to_string(count))->onClick.Add(panel, [panel, count] {
      panel->RateUs(count);
    });
    // Filled in the same order, so index 0 is the star that sends 1.
    panel->starImages.emplace_back(star.As<Image>());
  }
}

// The name prefix also makes the text terms: with isCash true the modal looks up OutOfCashTitle
// and OutOfCashMissing, so renaming a panel breaks its texts.
OutOffResourceHandler* BuildOutOfResourcePanel(Object* screen, bool isCash, int freeAmount) {
  const std::string name = isCash ? "OutOfCash" : "OutOfEnergy";
  const char* icon = isCash ? Theme::kCashIcon : Theme::kEnergyIcon;
  const Kit::ModalParts modal = OfferModal(screen, name, name + "Title");

  auto* panel = modal.root.Owner()->Add<OutOffResourceHandler>();
  panel->isCash = isCash;
  panel->freeAmount = freeAmount;
  panel->panelMain = modal.card;
  // At scale zero the card takes up no visible space until its scale is raised.
  panel->panelMain->SetLocalScale(0.0f);
  modal.close->onClick.Add(panel, &OutOffResourceHandler::ClosePanel);

  AddStage(modal.body, isCash ? Theme::kGreen : Theme::kAmber, icon);
  panel->resourceRequiredInfo = Kit::Label(modal.body, name + "Missing", Theme::kHeading).Height(48);
  const Node free = RewardedButton(modal.body, name + "Free", "WatchAd", Key::Enter);
  // An amount of 50 reads +$50 for cash and +50 for energy.
  Kit::Pill(free, icon, fmt::format("+{}{}", isCash ? "$" : "", freeAmount), Theme::kCream, 40);
  free->onClick.Add(panel, &OutOffResourceHandler::FreeResource);
  Kit::SecondaryButton(modal.body, name + "More", "MoreOffers")
      ->onClick.Add(panel, &OutOffResourceHandler::ShowMoreOffer);
  return panel;
}

}  // namespace

OfferPanel* BuildDiscordPanel(Object* screen, const OfferTuning::Discord& tuning) {
  const auto [panel, body] = AddOffer<DiscordPanel>(screen, OfferTypeForEvents::DiscordPanel, "DiscordOfferTitle");
  panel->schedule = tuning.schedule;
  panel->rewardEnergyCount = tuning.rewardEnergyCount;
  panel->validApplicationPauseDuration = tuning.validApplicationPauseDuration;

  AddStage(body, Theme::kBlue, "icon/discord-logo")->SetColor(Theme::kBlue);
  Kit::Label(body, "DiscordOfferText");
  panel->rewardEnergyText = Kit::Pill(Kit::Row(body), Theme::kEnergyIcon, {}, Theme::kPaper, 56).label;
  Kit::TextButton(
      body, "DiscordJoin",
      {.term = "DiscordOfferJoin", .icon = "icon/discord-logo", .style = Theme::kInfoButton, .key = Key::Enter})
      ->onClick.Add(panel, &DiscordPanel::JoinDiscordButtonClicked);
  return panel;
}

OfferPanel* BuildRateUsPanel(Object* screen, const OfferSchedule& schedule) {
  const auto [panel, body] = AddOffer<RateUsPanel>(screen, OfferTypeForEvents::RateUsPanel, "RateUsTitle");
  panel->Owner()->Add<GooglePlayReviewManager>();
  panel->schedule = schedule;
  panel->ratedStarSprite = "icon/star";
  panel->normalStarSprite = "icon-bold/star";

  const Node vurir = AddStage(body, Theme::kTeal, VurirPictures::kPaw).Size(kVurirSize, kVurirSize).At(Anchor::kBottom);
  // The body and eyes are children of the paw picture at the same size, so moving vurirImageRt
  // moves all three, and the stage clips whatever leaves the band.
  for (const char* layer : {VurirPictures::kBody, VurirPictures::kEyes}) Kit::Icon(vurir, layer, kVurirSize);
  panel->vurirImageRt = vurir;
  Kit::Label(body, "RateUsText");
  AddStars(body, panel);
  const Node slot = Kit::Group(body).Height(Theme::kTouchSize + 20);
  // The slot clips its content, so the submit button can be slid out of it and vanish without the
  // layout around it changing.
  slot.Transform()->SetClipsChildren(true);
  const Node submit = Kit::PrimaryButton(slot, "RateSubmit", "RateUsSubmit", Key::Enter).Width(320);
  submit->onClick.Add(panel, &RateUsPanel::SubmitRating);
  panel->buttonsContainer = submit;
  return panel;
}

OutOffResourceHandler* BuildOutOfCashPanel(Object* screen, int freeAmount) {
  return BuildOutOfResourcePanel(screen, true, freeAmount);
}

OutOffResourceHandler* BuildOutOfEnergyPanel(Object* screen, int freeAmount) {
  return BuildOutOfResourcePanel(screen, false, freeAmount);
}

}  // namespace Tillory::Quornfield
