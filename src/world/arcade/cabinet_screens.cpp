/*
 * Builds what a cabinet's screen shows and ties it to its ArcadeMachine: widgets go into the
 * machine's fields, and buttons call its methods. The playfield comes first, and the play, tap,
 * start, game over and pause screens are laid over it, gathered by Panel, which registers elements
 * for the pop-up. The locked screen stands beside that whole group, not inside it. The build order
 * matters, because later parts lie over earlier ones and the pause button needs the play screen's
 * animator.
 */
#include "world/arcade/cabinet_screens.h"

#include "world/arcade/playfield.h"
#include "world/hub/loop_animation.h"

namespace Tillory::Quornfield {

namespace {
constexpr TextStyle kLogo{84, Theme::kAmber, true, true};
constexpr TextStyle kBig{60, kWhite, true, true};
constexpr TextStyle kSmall{34, kWhite, true, true};
constexpr float kButtonHeight = 88;
constexpr float kButtonWidth = 380;
// How far past the screen's edge things slide before they are used again.
constexpr float kOffScreen = 70;

// Builds one screen, whose elements pop up in the order they are added.
class Panel {
 public:
  // Needs _canvasUnlocked to be set. The panel starts hidden, and the animator added to it
  // outlives this helper, which goes when the build function returns.
  Panel(ArcadeMachine& owner, std::string name, Color veil = kClear) : cabinet(owner) {
    animator =
        Kit::Plate(owner._canvasUnlocked, veil, 0).Fill().Named(std::move(name)).Hidden().Owner()->Add<PanelManger>();
  }
  Object* Root() const { return animator->Owner(); }

  template <class T>
  Node<T> Add(Node<T> element, float y) {
    // Registers the element for the pop-up, so the order of calls is the order of appearance. What
    // is created under Root() without this call is left out of it. Heights count upwards from the
    // centre.
    animator->_elements.emplace_back(element.At(Anchor::kCenter, {0, y}).Owner());
    return element;
  }
  // The box is half as high again as the letters: size 34 gives 51.
  Node<Text> Label(std::string_view term, TextStyle style, float y) {
    return Add(Kit::Label(Root(), term, style).Size(820, style.size * 1.5f), y);
  }
  // The "0" stands until the machine writes a value, which is why callers keep the returned text.
  Node<Text> Number(TextStyle style, float y) {
    return Add(Kit::PlainLabel(Root(), "0", style).Size(400, style.size * 1.4f), y);
  }

  // Returns its button and its price.
  std::pair<ButtonWorld*, Text*> PlayButton(std::string name, std::string_view term, float y,
                                            void (ArcadeMachine::*action)());
  void QuitButton(float y);

  ArcadeMachine& cabinet;
  PanelManger* animator;
};

// The action refers to the cabinet, which therefore has to live as long as the button can be
// clicked.
ButtonWorld* Wire(Object* button, ArcadeMachine& cabinet, std::function<void()> action) {
  ButtonWorld* const wired = button->Add<ButtonWorld>();
  wired->onClick.Add(&cabinet, std::move(action));
  return wired;
}

Node<Button> BigButton(Object* parent, std::string name, std::string_view term, std::string_view icon,
                       ButtonStyle style, Key key) {
  const auto button =
      Kit::TextButton(parent, std::move(name), {term, icon, style, key, kButtonHeight, true}).Width(kButtonWidth);
  button->label->SetFontSize(32);
  return button;
}

// Kept outside Panel because the locked screen, which is not a Panel, uses it too.
Node<Button> Quit(Object* parent, ArcadeMachine& cabinet) {
  const auto button = BigButton(parent, "ArcadeQuit", "ArcadeQuit", "icon/sign-out", Theme::kRefuseButton, Key::Escape);
  Wire(button, cabinet, [&cabinet] { cabinet.LeaveArcade(); });
  return button;
}

std::pair<ButtonWorld*, Text*> Panel::PlayButton(std::string name, std::string_view term, float y,
                                                 void (ArcadeMachine::*action)()) {
  const auto button = Add(BigButton(Root(), std::move(name), term, "icon/play", Theme::kConfirmButton, Key::Enter), y);
  // The price starts empty. Its label is returned so that the machine can fill it in later.
  const auto price = Kit::Pill(button, Theme::kCashIcon, "", Theme::kCream, 52);
  // From the top right corner, positive offsets go outwards, so the pill overhangs the button by
  // 44 and 24.
  price.root.At(Anchor::kTopRight, {44, 24});
  return {Wire(button, cabinet, std::bind_front(action, &cabinet)), price.label};
}

void Panel::QuitButton(float y) { Add(Quit(Root(), cabinet), y); }

// All of the screen, unseen.
ButtonWorld* TapArea(Object* parent, std::string name, ArcadeMachine& cabinet, void (ArcadeMachine::*action)()) {
  Object* const area = Kit::Group(parent, std::move(name)).Fill();
  area->Add<Button>()->SetShortcutKey(Key::Space);
  ButtonWorld* const button = Wire(area, cabinet, std::bind_front(action, &cabinet));
  // Acts as soon as the finger comes down; waiting for the release would delay a jump.
  button->firesOnPress = true;
  return button;
}

void BuildPlayScreen(ArcadeMachine& cabinet) {
  Panel panel(cabinet, "PlayScreen");
  // Added before the score, and not through Add, so it lies underneath and takes no part in the
  // pop-up.
  cabinet._tapBtn = TapArea(panel.Root(), "ArcadeJump", cabinet, &ArcadeMachine::Jump);
  cabinet._scoreTxt = panel.Number(kBig, 238);
  cabinet._gameplayScorebar = cabinet._scoreTxt->Owner();
  cabinet._gameplayPanelPM = panel.animator;
}

// It belongs to the play screen, but lies over the screen that waits for the first tap.
void AddPauseButton(ArcadeMachine& cabinet) {
  // Its parent is the canvas and not the play panel. Called after BuildTapToStartScreen, this puts
  // the button above that screen's tap area, which would otherwise cover it.
  cabinet._pauseBtn =
      Kit::IconButton(cabinet._canvasUnlocked, "ArcadePause", "icon/pause", Theme::kLightButton, Key::Escape, 80)
          .At(Anchor::kTopRight, {-20, -20});
  Wire(cabinet._pauseBtn, cabinet, [&cabinet] { cabinet.PauseGame(true); });
  // Registered by hand, as the button is not a child of the panel. BuildPlayScreen must have set
  // the animator by now.
  cabinet._gameplayPanelPM->_elements.push_back(cabinet._pauseBtn);
}

void BuildTapToStartScreen(ArcadeMachine& cabinet) {
  Panel panel(cabinet, "TapToStartScreen");
  // The group is what pops up, and the icon inside it is what pulses, so the two animations do not
  // write to the same object.
  Object* const hand = Kit::Icon(panel.Add(Kit::Group(panel.Root()).Size(130, 130), 10), "emoji/1f446", 130);
  cabinet._handAnimator = AddLoop(hand, {hand}, 0.7f, [](float phase, std::span<JointPose> pose) {
    // Shrinks the hand by up to a fifth as Pulse goes to 1; a pulse of 0.5 gives a scale of 0.9.
    pose[0].scale = Vec3(1 - 0.2f * Pulse(phase));
  });
  panel.Label("ArcadeTapToStart", kSmall.Sized(44), 130);
  cabinet.firstTapArea = TapArea(panel.Root(), "ArcadeTapToStart", cabinet, &ArcadeMachine::TapToStartGame)->Owner();
  cabinet._tapToStartPanelPM = panel.animator;
}

void BuildStartScreen(ArcadeMachine& cabinet) {
  // A thin veil, so the playfield behind still shows through, unlike the denser one used for game
  // over and pause.
  Panel panel(cabinet, "StartScreen", Theme::kBackdrop.WithAlpha(0.25f));
  panel.Add(Kit::PlainLabel(panel.Root(), EnumName(cabinet._gameName), kLogo).Size(820, 130), 196);
  panel.Label("ArcadeHighScore", kSmall, 100);
  cabinet._startHighestScoreTxt = panel.Number(kBig, 42);
  // Stores both halves of the returned pair: the button, and the label for its price.
  std::tie(cabinet._startBtn, cabinet._startPlayCostTxt) =
      panel.PlayButton("ArcadePlay", "ArcadePlay", -76, &ArcadeMachine::StartGame);
  panel.QuitButton(-186);
  cabinet._startPanelPM = panel.animator;
}

void BuildGameOverScreen(ArcadeMachine& cabinet) {
  Panel panel(cabinet, "GameOverScreen", Theme::kBackdrop);
  panel.Label("ArcadeGameOver", kLogo, 196);
  panel.Label("ArcadeYourScore", kSmall, 100);
  cabinet._gameoverYourScoreTxt = panel.Number(kBig, 42);
  std::tie(cabinet._failPlayBtn, cabinet._failPlayCostTxt) =
      panel.PlayButton("ArcadePlayAgain", "ArcadePlayAgain", -76, &ArcadeMachine::RestartGame);
  panel.QuitButton(-186);
  cabinet._gameoverPanelPM = panel.animator;
}

void BuildPauseScreen(ArcadeMachine& cabinet) {
  Panel panel(cabinet, "PauseScreen", Theme::kBackdrop);
  // Stops presses beside the buttons from falling through to the play screen's tap area, where
  // they would count as jumps.
  RectTransform::Of(panel.Root())->SetBlocksPointer(true);
  panel.Label("ArcadePaused", kLogo, 130);
  const auto resume = panel.Add(
      BigButton(panel.Root(), "ArcadeResume", "ArcadeResume", "icon/play", Theme::kConfirmButton, Key::Enter), -20);
  Wire(resume, cabinet, [&cabinet] { cabinet.PauseGame(false); });
  panel.QuitButton(-130);
  cabinet._pausePanelPM = panel.animator;
}

void BuildLockedScreen(ArcadeMachine& cabinet, Color accent) {
  // A child of the picture and not of the unlocked canvas, so either can be shown without the
  // other. It is a plain plate, so its parts do not pop up one by one.
  const auto screen = Kit::Plate(cabinet._gameRT, accent.Darker(0.25f), 0).Fill().Named("LockedScreen");
  screen->SetGradient(Theme::kInk);
  Kit::PlainLabel(screen, EnumName(cabinet._gameName), kLogo).Size(820, 130).At(Anchor::kCenter, {0, 196});
  Kit::Icon(screen, "emoji/1f512", 130).At(Anchor::kCenter, {0, 64});
  const auto unlock =
      BigButton(screen, "ArcadeUnlock", "ArcadeUnlock", "icon/lock-open", Theme::kEnergyButton, Key::Enter)
          .At(Anchor::kCenter, {0, -76});
  // The price is turned into text once, here, so a later change of the tuning would not show.
  Kit::Pill(unlock, Theme::kEnergyIcon, std::to_string(cabinet.tuning.energyRequired), Theme::kCream, 52)
      .root.At(Anchor::kTopRight, {44, 24});
  Wire(unlock, cabinet, [&cabinet] { cabinet.UnlockMachine(); });
  cabinet.unlockQuitBtn = Quit(screen, cabinet).At(Anchor::kCenter, {0, -186});
  // Set last and left visible here, unlike the panels, which start hidden.
  cabinet._canvasLocked = screen;
}
}  // namespace

Object* BuildCabinetScreens(ArcadeMachine& cabinet, Object* mount, float widthInMetres, Color accent) {
  const auto picture =
      Kit::Group(Kit::WorldScreen(mount, "CabinetScreen", kArcadeScreenSize, widthInMetres), "Picture").Fill();
  cabinet._gameRT = picture;
  cabinet.screenInput = picture;
  // Measured from the centre: half the screen and another 70. A screen 1000 wide would give 570.
  cabinet._screenWidthHalf = kArcadeScreenSize.x / 2 + kOffScreen;
  cabinet._canvasUnlocked = Kit::Group(picture, "Game").Fill();
  // Made before the screens, so that they are drawn over the game.
  const auto playfield = Kit::Group(cabinet._canvasUnlocked, "Playfield").Fill();
  // Things in the game slide past the edge before they are used again; clipping keeps them from
  // showing outside the screen.
  playfield->SetClipsChildren(true);

  // The play screen goes first: its tap area fills the screen and must lie below the buttons of
  // the others.
  BuildPlayScreen(cabinet);
  BuildTapToStartScreen(cabinet);
  AddPauseButton(cabinet);
  BuildStartScreen(cabinet);
  BuildGameOverScreen(cabinet);
  BuildPauseScreen(cabinet);
  BuildLockedScreen(cabinet, accent);
  // The caller puts the game's own objects in here, beneath the screens.
  return playfield;
}

}  // namespace Tillory::Quornfield
