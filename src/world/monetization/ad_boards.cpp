/*
 * Sets up the ad boards in the yard. Each board is a model from one shared mesh, placed by the
 * floor plan, with an ad placement, a hidden poster as that placement's content, and a handler
 * that carries the board's name. A single GAdsMe sits on their common parent.
 */
#include "world/monetization/ad_boards.h"

#include "monetization/g_ads_me.h"
#include "monetization/gadsme_placement_handler.h"
#include "platform/placement_ads.h"
#include "world/floor_plan.h"
#include "world/models/mesh_kit.h"
#include "world/models/palette.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

// 16:9, like the 640 by 360 screen laid over it, so the poster covers the board exactly.
constexpr Vec2 kPosterSize{2.72f, 1.53f};
constexpr float kPosterDepth = 0.05f;

struct Poster {
  const char* picture;
  Color color;
};
// Sized by the floor plan and matched to its spots by index. A further spot without a poster here
// would get a null picture.
constexpr std::array<Poster, FloorPlan::kAdBoards.size()> kPosters{
    {{"emoji/1f349", Palette::kCoral}, {"emoji/1f366", Palette::kBlue}, {"emoji/1f950", Palette::kTeal}}};

MeshPtr BoardMesh() {
  return CachedMesh("AdBoard", [](MeshKit& kit) {
    const Vec2 half = kPosterSize / 2.0f;
    kit.Paint(Palette::kSand).Box({0, 0, -kPosterDepth / 2}, Vec3(kPosterSize, kPosterDepth));
    kit.Paint(Palette::kSlate);
    for (const float side : {-1.0f, 1.0f}) {
      // The rails overlap the board's edge by 0.01 and are slightly deeper than the side posts, so
      // their fronts don't share a plane at the corners.
      kit.Box({0, side * (half.y + 0.04f), -0.05f}, {kPosterSize.x + 0.2f, 0.1f, 0.1f}, 0.02f);
      kit.Box({side * (half.x + 0.04f), 0, -0.045f}, {0.1f, kPosterSize.y, 0.09f}, 0.02f);
    }
  });
}

Object* AddPoster(Object* board, const Poster& poster) {
  const Node screen = Kit::WorldScreen(board, "Poster", {640, 360}, kPosterSize.x).Hidden();
  // Sits 0.01 in front of the board's face, yet behind the front of the frame.
  screen.Owner()->SetLocalPosition({0, 0, -kPosterDepth - 0.01f});
  const Node paper = Kit::Plate(screen, poster.color.Lighter(0.2f), 0).Fill().AsRow(24, 36);
  paper->SetGradient(poster.color.Darker(0.1f));
  Kit::Icon(Kit::Circle(paper, kWhite.WithAlpha(0.35f), 250), poster.picture, 200);
  const Node words = Kit::Column(paper, 8).Grow();
  Kit::Label(words, "PlaceholderAdBoard", Theme::kDisplay.Sized(64).Colored(kWhite));
  Kit::Label(words, "PlaceholderAd", Theme::kHeading.Colored(kWhite.WithAlpha(0.8f)));
  return screen;
}

}  // namespace

void BuildAdBoards() {
  Object* boards = Object::Create("AdBoards");
  boards->Add<GAdsMe>();
  for (int i = 0; i < std::ssize(kPosters); ++i) {
    const FloorPlan::Spot& spot = FloorPlan::kAdBoards[i];
    const std::string name = "AdBoard" + std::to_string(i + 1);
    Object* board = AddModel(boards, name, BoardMesh(), spot.position, spot.Angles())->Owner();

    auto* placement = board->Add<AdPlacement>();
    placement->format = {.id = 1, .name = "Banner16x9"};
    // Channels count from 0 and names from 1: AdBoard1 has channel 0.
    placement->channelNumber = i;
    placement->content = AddPoster(board, kPosters[i]);
    board->Add<GadsmePlacementHandler>()->bannerName = name;
  }
}

}  // namespace Tillory::Quornfield
