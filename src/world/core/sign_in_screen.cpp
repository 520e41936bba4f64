/*
 * Builds the account pop-up from kit widgets and hands the parts to a SignInPanel, whose methods
 * answer the buttons. The modal's body gets two pages, one for signing in and one for saving and
 * loading; the second starts hidden, as do the waiting rows and the notices. The page builders
 * store pointers in the panel and hook its methods to clicks, so the panel has to be there before
 * either of them runs.
 */
#include "world/core/sign_in_screen.h"

#include "core/sign_in_panel.h"
#include "engine/base/time.h"
#include "player/interaction_system.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kCardWidth = 680;
constexpr float kChoiceHeight = 250;
constexpr float kNoticeHeight = 76;

// By real time, as the game stands still during an upload.
class Spinner : public Component {
  // One whole turn a second: a frame of 0.05 s turns the icon by -18 degrees.
  static constexpr float kDegreesPerSecond = -360;

  void Update() override { Owner()->Rotate({0, 0, kDegreesPerSecond * Time::RealDelta()}); }
};

// Takes the place of a button.
Object* WaitingIndicator(Object* parent, std::string name, std::string_view term) {
  auto plate = Kit::Plate(parent, Theme::kSand).Named(std::move(name)).Height(Theme::kTouchSize).AsRow().Hidden();
  Kit::Icon(plate, "icon-bold/circle-notch", 32, Theme::kTeal).Owner()->Add<Spinner>();
  Kit::Label(plate, term);
  return plate;
}

void BuildSignInPage(Object* body, SignInPanel* panel) {
  auto page = Kit::Column(body, Theme::kPadding).Named("SignInPage");
  auto journey = Kit::Plate(page, Theme::kBlue.Lighter(0.72f)).Height(170).AsRow(Theme::kPadding);
  Kit::Icon(journey, "emoji/1f3ea", 120);
  Kit::Icon(journey, "icon-bold/arrows-left-right", 48, Theme::kBlue);
  Kit::Icon(journey, "emoji/2601-fe0f", 120);
  Kit::Label(page, "AccountSignInHint");
  auto button =
      Kit::TextButton(page, "SignInButton", {.term = "AccountSignIn", .icon = "icon/user-circle", .key = Key::Enter});
  button->onClick.Add(panel, &SignInPanel::SignInWithGoogleButton);

  // The button and its waiting row are handed over apart from the page, so that one can take the
  // other's place while the rest stays in view.
  panel->signInContent = page;
  panel->signInButtonHolder = button;
  panel->signInLoadingHolder = WaitingIndicator(page, "SigningIn", "AccountSigningIn");
}

// A tile that says what its button will replace.
Object* Choice(Object* row, std::string_view icon, Color tint, std::string_view hintTerm) {
  // Tiles start from a width of 1 and grow, so two in a row share it evenly however long their
  // hints are.
  auto tile = Kit::Tile(row).Size(1, kChoiceHeight).Grow().AsColumn(Theme::kGap, Theme::kGap + 4);
  Kit::Icon(Kit::Row(tile), icon, 64, tint);
  // The hint takes up the spare height, which pushes the button that the caller adds next to the
  // foot of the tile.
  Kit::Label(tile, hintTerm, Theme::kCaption).Height(1).Grow();
  return tile;
}

// A line that says why a game did not move.
Object* Notice(Object* page, std::string name, std::string_view icon, Color tint, std::string_view term) {
  auto plate = Kit::Plate(page, tint.Lighter(0.78f)).Named(std::move(name)).Height(kNoticeHeight);
  plate.AsRow(Theme::kGap, {Theme::kPadding, 0}).Hidden();
  Kit::Icon(plate, icon, 36, tint);
  Kit::Label(plate, term, Theme::kCaption).Height(kNoticeHeight).Grow();
  return plate;
}

void BuildSaveAndLoadPage(Object* body, SignInPanel* panel) {
  auto page = Kit::Column(body).Named("SaveAndLoadPage").Hidden();
  auto user = Kit::Plate(page, Theme::kSand).Height(Theme::kTouchSize).AsRow(Theme::kGap, {Theme::kPadding, 0});
  Kit::Icon(user, "icon/user-circle-check", 36, Theme::kTeal);
  Kit::Label(user, "AccountSignedInAs", Theme::kCaption);
  panel->userIdTxt = Kit::PlainLabel(user, "", Theme::kHeading).MaxSize(kCardWidth / 2, Theme::kTouchSize);

  panel->accountAheadNotice =
      Notice(page, "AccountAhead", "icon/cloud-arrow-down", Theme::kBlue, "AccountHoldsFurtherGame");
  panel->loadRefusedNotice = Notice(page, "LoadRefused", "icon/cloud-warning", Theme::kRed, "AccountLoadRefused");

  auto choices = Kit::Row(page);
  Object* save = Choice(choices, "icon/cloud-arrow-up", Theme::kGreen, "AccountSaveHint");
  // Kept in a variable because the panel also needs it as the partner of the waiting row below.
  // The load button has no such row, so only its click is wired.
  auto saveButton = Kit::PrimaryButton(save, "CloudSave", "AccountSave");
  saveButton->onClick.Add(panel, &SignInPanel::SaveButton);
  Object* load = Choice(choices, "icon/cloud-arrow-down", Theme::kBlue, "AccountLoadHint");
  Kit::TextButton(load, "CloudLoad", {.term = "AccountLoad", .style = Theme::kInfoButton})
      ->onClick.Add(panel, &SignInPanel::LoadButton);

  panel->saveAndLoadContent = page;
  panel->saveButtonHolder = saveButton;
  // Goes into the save tile and not the page, so that it shows up where the button was.
  panel->saveLoadingHolder = WaitingIndicator(save, "CloudSaving", "AccountSaving");
}

}  // namespace

void BuildSignInScreen() {
  auto screen = Kit::Screen("AccountScreen", ScreenOrder::kPopUp);
  auto* panel = screen.Owner()->Add<SignInPanel>();
  const Kit::ModalParts modal = Kit::Modal(screen, "Account", "AccountTitle", kCardWidth);
  modal.close->onClick.Add(panel, &SignInPanel::ClosePanel);
  panel->panel = modal.root;
  BuildSignInPage(modal.body, panel);
  BuildSaveAndLoadPage(modal.body, panel);
  // The interaction system has to exist by now, which is why BuildWorld makes the player before
  // this screen.
  InteractionSystem::Instance()->ExtraPanels.push_back(panel->panel);
}

}  // namespace Tillory::Quornfield
