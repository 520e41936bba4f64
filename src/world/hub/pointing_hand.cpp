#include "world/hub/pointing_hand.h"

#include <limits>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "world/hub/loop_animation.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kHandSize = 76;
constexpr Vec2 kFingertip{0.42f, 0.93f};
constexpr float kTiltDegrees = 28;

// How far the fingertip may stand off its button to keep the ripple off the button's words.
constexpr float kRippleRadius = 28;
constexpr float kFurthestOff = kRippleRadius;
constexpr float kOffStep = 4;
// What of the hand's picture is drawn, about its middle.
constexpr float kHandHalf = 0.36f * kHandSize;
// Pixels kept clear about the words.
constexpr float kWordsMargin = 2;

// Where the fingertip rests on the button, which way from there the hand stands off it, and how it is turned. In order
// of liking: hanging below a corner, which keeps the thumbs' other buttons clear, then from above, then from either
// side, for a button whose caption lies below it.
struct Way {
  Vec2 anchor;
  Vec2 out;
  float turn;
  bool mirrored;
};
constexpr std::array kWays{Way{{0.86f, 0.14f}, {0, -1}, 0, false}, Way{{0.14f, 0.14f}, {0, -1}, 0, true},
                           Way{{0.5f, 0.88f}, {0, 1}, 180, false}, Way{{0.12f, 0.5f}, {-1, 0}, -90, false},
                           Way{{0.88f, 0.5f}, {1, 0}, 90, true}};

Vec2 Turned(Vec2 v, float degrees) {
  const float a = Radians(degrees);
  return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// From the fingertip to the middle of the hand's picture, in canvas units: tilted, mirrored, then turned.
Vec2 HandMiddle(const Way& way) {
  Vec2 middle = Turned((Vec2(0.5f) - kFingertip) * kHandSize, kTiltDegrees);
  if (way.mirrored) middle.x = -middle.x;
  return Turned(middle, way.turn);
}

Rect Around(Vec2 centre, float half) { return {centre - half, centre + half}; }

struct Hand {
  Object* root;
  Object* ripple;
  Object* finger;
};

Hand AddHand(Object* target) {
  auto root = Kit::Group(target, kPointingHandName).Size(1, 1).At(Anchor::kCenter).Hidden();
  root->SetPaintsOnTop(true);
  auto ripple = Kit::Circle(root, Theme::kAmber.WithAlpha(0.3f), 2 * kRippleRadius);
  ripple->SetBorder(kWhite, 4);
  auto finger = Kit::Icon(root, "emoji/1f446", kHandSize);
  finger.Transform()->SetPivot(kFingertip);
  finger.Owner()->SetLocalEuler({0, 0, kTiltDegrees});
  return {root, ripple, finger};
}

// The hand stands beside its button so that neither it nor its ripple covers the button's words, the other buttons
// beside it, or runs off the screen.
class HandBeside : public Component {
 public:
  Ref<RectTransform> target;

 private:
  struct Choice {
    size_t way = 0;
    float off = 0;
    bool operator==(const Choice&) const = default;
  };

  void LateUpdate() override {
    const Choice choice = Choose();
    if (placed && choice == shown) return;
    placed = true;
    shown = choice;
    const Way& way = kWays.at(choice.way);
    RectTransform::Of(Owner())->Place(way.anchor, way.out * choice.off);
    Owner()->SetLocalEuler({0, 0, way.turn});
    Owner()->SetLocalScale({way.mirrored ? -1 : 1, 1, 1});
  }

  // The least covered of the ways, the earlier of two that cover as much.
  Choice Choose() const {
    const std::vector<Rect> words = Words();
    const std::vector<Rect> others = Others();
    Choice best;
    float least = std::numeric_limits<float>::infinity();
    for (size_t index = 0; index < kWays.size(); index++) {
      for (float off = 0; off <= kFurthestOff; off += kOffStep) {
        const float covered = Covered(kWays.at(index), off, words, others);
        if (covered >= least) continue;
        least = covered;
        best = {index, off};
      }
    }
    return best;
  }

  // How much of the words and the other buttons the hand and its ripple would cover, the ripple's share counting
  // more, as it is what draws the eye; off the screen counts as covering all. Screen rectangles count up from the
  // bottom.
  float Covered(const Way& way, float off, const std::vector<Rect>& words, const std::vector<Rect>& others) const {
    const float scale = Canvas::ScreenScale();
    const Rect rect = target->ScreenRect();
    const Vec2 tip = rect.min + way.anchor * rect.Size() + way.out * off * scale;
    const Rect ripple = Around(tip, kRippleRadius * scale);
    const Rect hand = Around(tip + HandMiddle(way) * scale, kHandHalf * scale);
    const Rect screen{{}, Input::ScreenSize()};
    const auto inside = [&screen](const Rect& r) { return screen.Contains(r.min) && screen.Contains(r.max - 1.0f); };
    if (!inside(ripple) || !inside(hand)) return std::numeric_limits<float>::max();
    const auto area = [](const Rect& r, const std::vector<Rect>& all) {
      float sum = 0;
      for (const Rect& other : all) {
        const Vec2 size = glm::max(glm::min(r.max, other.max) - glm::max(r.min, other.min), Vec2(0));
        sum += size.x * size.y;
      }
      return sum;
    };
    constexpr float kRippleWeight = 3;
    return kRippleWeight * area(ripple, words) + area(hand, words) + area(hand, others);
  }

  // The button's own words and key caps.
  std::vector<Rect> Words() const {
    std::vector<Rect> found;
    for (Text* text : target->Owner()->GetAllInChildren<Text>()) {
      if (!text->Owner()->ActiveInHierarchy() || text->GetText().empty()) continue;
      // Its lines, not its box, which may be much wider.
      RectTransform* box = RectTransform::Of(text->Owner());
      const Rect lines = text->TextBounds();
      const Vec2 a = box->LocalToScreen(lines.min);
      const Vec2 b = box->LocalToScreen(lines.max);
      found.push_back({glm::min(a, b) - kWordsMargin, glm::max(a, b) + kWordsMargin});
    }
    return found;
  }

  // The buttons that stand beside it.
  std::vector<Rect> Others() const {
    std::vector<Rect> found;
    const Object* parent = target->Owner()->Parent();
    if (!parent) return found;
    for (Object* sibling : parent->Children()) {
      if (sibling == target->Owner() || !sibling->ActiveInHierarchy() || !sibling->Get<Button>()) continue;
      const Rect rect = RectTransform::Of(sibling)->ScreenRect();
      if (rect.Size().x > 1 && rect.Size().y > 1) found.push_back(rect);
    }
    return found;
  }

  bool placed = false;
  Choice shown;
};

void AddTap(const Hand& hand) {
  AddLoop(hand.root, {hand.ripple, hand.finger}, 0.9f, [](float phase, std::span<JointPose> pose) {
    const float lift = Pulse(phase);
    pose[0].scale = Vec3(1 - 0.65f * lift);
    pose[1].position += Vec3(8, -14, 0) * lift;
  });
}
}  // namespace

Object* AddPointingHand(Object* target) {
  const Hand hand = AddHand(target);
  AddTap(hand);
  auto* beside = hand.root->Add<HandBeside>();
  beside->target = RectTransform::Of(target);
  return hand.root;
}

Object* AddTappingHand(Object* parent) {
  const Hand hand = AddHand(parent);
  AddTap(hand);
  return hand.root;
}

Object* AddSwipingHand(Object* target, Vec2 reach) {
  const Hand hand = AddHand(target);
  AddLoop(hand.root, {hand.root}, 2, [reach](float phase, std::span<JointPose> pose) {
    pose[0].position += Vec3(reach * std::sin(2 * kPi * phase), 0);
  });
  return hand.root;
}

}  // namespace Tillory::Quornfield
