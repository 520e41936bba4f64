// The rows of houses that close the street on every side.
#include "engine/render/texture.h"
#include "world/street/builders.h"
#include "world/street/evening_glow.h"
#include "world/street/scenery.h"

namespace Tillory::Quornfield {
namespace {

using namespace Palette;

// Houses run from their front at z = 0 back to this z.
constexpr float kDepth = 9;
constexpr float kStorey = 2.9f;
// The least stretch of wall that a window gets. Windows() spreads the columns evenly, so the real
// pitch is this or more.
constexpr float kWindowPitch = 2.3f;
constexpr Vec2 kWindow{1, 1.45f};
constexpr Color kPane = Color::Hex(0x7FB4DB);
constexpr Color kLitPane = Color::Hex(0xFFD98A);

struct HouseStyle {
  Color wall;
  Color accent;
  Color roof;
  int storeys = 2;
  bool gabled = false;
  // What the shop on its ground floor sells; none for a home.
  const char* trade = nullptr;
};

constexpr std::array<HouseStyle, 7> kStyles{{
    {Color::Hex(0xFFD98E), kTeal, kBrick, 2, true, "emoji/2615"},
    {Color::Hex(0xA8D4F0), kNavy, kSlate, 3, false},
    {Color::Hex(0xF9B4A4), kRed, kDarkWood, 2, false, "emoji/1f337"},
    {Color::Hex(0xBFE5C0), kGreen, kBrick, 3, true},
    {Color::Hex(0xFFF0D6), kBlue, kCoral, 2, false, "emoji/1f4da"},
    {Color::Hex(0xD5C2EE), kPurple, kSlate, 2, true},
    {Color::Hex(0xF7BE86), kOrange, kBrick, 3, false, "emoji/1f9f8"},
}};

// It stands on the middle of its front, which faces -Z.
struct House {
  HouseStyle style;
  float width = 0;
  bool endsRow = false;

  // The height of the eaves, on which Roof() builds: 6.3 for two storeys, 9.2 for three.
  float Height() const { return style.storeys * kStorey + 0.5f; }

  // Centres of the windows on the front, shared by HouseModel and LitWindows so that the glowing
  // panes land on the same windows. A house 8 wide has 3 columns, at x = -2.67, 0 and 2.67. One
  // narrower than kWindowPitch has none.
  std::vector<Vec3> Windows() const {
    const int columns = static_cast<int>(width / kWindowPitch);
    std::vector<Vec3> centers;
    // A shop's ground floor belongs to ShopWindow. A home leaves out the first column there, where
    // the door is.
    for (int storey = style.trade ? 1 : 0; storey < style.storeys; ++storey) {
      for (int column = storey == 0 ? 1 : 0; column < columns; ++column) {
        centers.emplace_back((column + 0.5f) * width / columns - width / 2, storey * kStorey + (storey ? 1.9f : 1.6f),
                             0);
      }
    }
    return centers;
  }
};

void Pane(MeshKit& kit, Vec3 center, Vec2 size, Color color, Finish finish) {
  const Vec2 half = size / 2.0f;
  // The corners start at the bottom left and run over the top, as the viewer on the -Z side sees
  // them. Each takes the tint of the same place in the second list.
  kit.At(center)
      .Paint(color, finish)
      .Face({{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half, 0}, {half.x, -half.y, 0}},
            {kWhite, kWhite.Darker(0.25f), kWhite.Darker(0.12f), kWhite});
}

void Window(MeshKit kit, const HouseStyle& style, bool withFlowers) {
  kit.Paint(kSnow).Box({}, {kWindow + 0.2f, 0.1f}).Box({0, -kWindow.y / 2 - 0.1f, 0}, {kWindow.x + 0.4f, 0.1f, 0.3f});
  // The layers stand a little in front of one another so that none hides the next: the frame ends
  // at -0.05, the pane lies at -0.055 and the bars at -0.075. LitWindows puts its pane in the gap
  // before the bars.
  Pane(kit, {0, 0, -0.055f}, kWindow, kPane, Finish::Matte);
  kit.Panel({0, 0, -0.075f}, {0.06f, kWindow.y}).Panel({0, 0.2f, -0.075f}, {kWindow.x, 0.06f});
  if (style.gabled) {
    // The shutters reach 0.98 to either side of the centre. Windows are at least 2.3 apart, so
    // those of neighbours don't meet.
    for (float side : {-1, 1})
      kit.Paint(style.accent).Box({side * (kWindow.x / 2 + 0.3f), 0, 0}, {0.36f, kWindow.y + 0.1f, 0.08f});
  } else if (withFlowers) {
    // The leaves end 0.15 above the box below, which hides their lower part.
    kit.Paint(kLeaf).Box({0, -kWindow.y / 2 + 0.1f, -0.2f}, {kWindow.x, 0.22f, 0.2f});
    kit.Paint(style.accent).Box({0, -kWindow.y / 2 - 0.05f, -0.2f}, {kWindow.x + 0.1f, 0.22f, 0.28f});
  }
}

void Door(MeshKit kit, Color color) {
  // The door stands on the pen's origin. Frame, leaf and panels come forward in turn, to -0.06,
  // -0.08 and -0.085.
  kit.Paint(kSnow).Box({0, 1.15f, 0}, {1.3f, 2.3f, 0.12f}).Box({0, 2.36f, 0}, {1.55f, 0.14f, 0.36f});
  kit.Paint(color).Box({0, 1.08f, 0}, {1.05f, 2.16f, 0.16f});
  kit.Paint(color.Darker(0.15f)).Panel({0, 0.55f, -0.085f}, {0.7f, 0.65f});
  Pane(kit, {0, 1.6f, -0.085f}, {0.7f, 0.75f}, kPane, Finish::Matte);
  kit.Paint(kYellow).Box({0.4f, 1.05f, -0.1f}, Vec3(0.07f));
}

void ShopWindow(MeshKit& kit, const House& house) {
  // The left end keeps clear of the door, whose middle is 1.15 from the house's corner and whose
  // lintel ends at 1.93. A front 8 wide gets glass from -1.8 to 3.4.
  const float left = 2.2f - house.width / 2, right = house.width / 2 - 0.6f, middle = (left + right) / 2;
  kit.Paint(house.style.accent).Block({left - 0.12f, 0, -0.08f}, {right + 0.12f, 2.55f, 0});
  // Part of the house itself and not of the evening mesh, so it glows by day too.
  Pane(kit, {middle, 1.55f, -0.085f}, {right - left, 1.7f}, kLitPane.Lighter(0.55f), Finish::Glow);
  constexpr int kLights = 3;
  const float pitch = (right - left) / kLights;
  kit.Paint(kSnow)
      .Block({left - 0.15f, 0.62f, -0.2f}, {right + 0.15f, 0.72f, 0})
      .Panel({middle, 2.05f, -0.1f}, {right - left, 0.05f});
  for (int i = 0; i < kLights; ++i) {
    kit.Picture({left + (i + 0.5f) * pitch, 1.3f, -0.1f}, Vec2(i == 1 ? 1.05f : 0.75f),
                Pictures::Get(house.style.trade));
    // Bars stand only between the lights, so the first light has none on its left.
    if (i > 0) kit.Box({left + i * pitch, 1.55f, -0.08f}, {0.08f, 1.7f, 0.06f});
  }
  Awning(kit, left - 0.2f, right + 0.2f, 3.1f, house.style.accent);
}

void Roof(MeshKit& kit, const House& house) {
  // A gable rises with the width, by 2.8 on a house 8 wide, which keeps its slope the same on
  // every house. The other roofs rise 2.6 whatever the width.
  const float half = house.width / 2, eaves = house.Height(), rise = house.style.gabled ? half * 0.7f : 2.6f;
  if (house.style.gabled) {
    const float out = half + 0.3f;
    kit.Paint(house.style.wall).Extrude({{-half, eaves}, {0, eaves + rise}, {half, eaves}}, 0, kDepth);
    // The profile is a bent strip 0.35 thick, measured from the eaves. It hangs over by 0.3 at the
    // sides and 0.4 at the front.
    kit.Paint(house.style.roof)
        .At(kUp * eaves)
        .Extrude({{-out, -0.25f}, {-out, 0.1f}, {0, rise + 0.35f}, {out, 0.1f}, {out, -0.25f}, {0, rise}}, -0.4f,
                 kDepth);
    // Turned so that the cylinders' axis points out of the gable. The pane is the thicker of the
    // two and so shows in front of its white ring.
    MeshKit attic = kit.At({0, eaves + rise * 0.36f, 0}, {-90, 0, 0});
    attic.Paint(kSnow).Cylinder({}, 0.45f, 0.06f).Paint(kPane).Cylinder({}, 0.34f, 0.08f);
    return;
  }
  kit.Paint(kSnow).Block({-half - 0.1f, eaves - 0.25f, -0.25f}, {half + 0.1f, eaves, kDepth});
  // The top is 1.6 narrower than the house, so the width must stay above that.
  kit.Paint(house.style.roof)
      .Taper({0, eaves, kDepth / 2}, {house.width + 0.3f, kDepth + 0.7f}, {house.width - 1.6f, kDepth - 3.4f}, rise,
             0.08f);
  // The chimney's foot lies 1.7 above the eaves, where the front slope has already risen to about
  // 2.1, so no gap shows beneath it.
  kit.Paint(kBrick).Box({half * 0.45f, eaves + rise, 1.6f}, {0.8f, 1.8f, 0.6f});
  kit.Paint(kSand).Box({half * 0.45f, eaves + rise + 0.9f, 1.6f}, {0.95f, 0.15f, 0.75f});
}

void HouseModel(MeshKit& kit, const House& house) {
  for (Side side : kSides) {
    WallSide wall = OutsideOf(kit.Paint(house.style.wall), {-house.width / 2, house.width / 2, 0, kDepth}, side);
    wall.Cover(house.Height());
    // The back gets a bare wall; the trim below is for the front and the sides.
    if (side == Side::North) continue;
    if (side != Side::South) {
      wall.pen.Paint(kSnow);
      wall.Rail(kStorey + 0.3f, kStorey + 0.45f, 0.07f);
      // The flag doesn't tell which end of the row it is, so both side walls get a window.
      if (house.endsRow) Window(wall.pen.At({kDepth / 2, kStorey + 1.9f, 0}), house.style, true);
      continue;
    }
    wall.ShadeFloor();
    wall.pen.Paint(house.style.wall.Darker(0.22f));
    wall.Rail(0, 0.45f, 0.04f);
    wall.pen.Paint(kSnow);
    wall.Rail(kStorey + 0.3f, kStorey + 0.45f, 0.07f);
  }
  int count = 0;
  // Every second window gets flowers, counted from the bottom left; Window() ignores this on
  // gabled houses.
  for (Vec3 center : house.Windows()) Window(kit.At(center), house.style, ++count % 2 == 0);
  Door(kit.At({1.15f - house.width / 2, 0, 0}), house.style.accent);
  if (house.style.trade) ShopWindow(kit, house);
  Roof(kit, house);
}

void LitWindows(MeshKit& kit, const House& house) {
  // Starting from the number of storeys varies which windows stay dark: the first and fourth on
  // two storeys, the third and sixth on three.
  int count = house.style.storeys;
  for (Vec3 center : house.Windows()) {
    if (++count % 3 != 0) Pane(kit, center - kForward * 0.065f, kWindow, kLitPane, Finish::Glow);
  }
}

// `count` houses side by side; `start` is the left end of their fronts.
void AddRow(Object* root, FloorPlan::Spot start, float length, int count, int firstStyle) {
  Object* row = root->AddChild("Houses", start.position, start.Angles());
  // One box blocks the way for the whole row. It starts at the fronts and goes back twice the
  // depth of a house.
  AddSolid(row, {}, {length, 3 * kStorey, 2 * kDepth});
  for (int i = 0; i < count; ++i) {
    // Styles wrap round after the last: a row of 5 that starts at 3 takes 3, 4, 5, 6 and 0.
    const House house{kStyles[(firstStyle + i) % kStyles.size()], length / count, i == 0 || i == count - 1};
    // Captures the house by value, so that the recipe doesn't hang on a variable of this loop.
    const auto model = [house](MeshKit& kit) { HouseModel(kit, house); };
    const Object* built = AddScenery(row, "House", model, {kRight * ((i + 0.5f) * house.width)})->Owner();
    EveningGlow::Add(built, MakeMesh([house](MeshKit& kit) { LitWindows(kit, house); }));
  }
}

}  // namespace

// Each row runs along its own +X from its start and looks to its own -Z. Turned by 180 it
// therefore starts at the east end and looks north; at 270 it runs north and looks east, and at 90
// it runs south and looks west.
void BuildNeighbours(Object* root) {
  using namespace FloorPlan;
  // The outer face of the shop's west wall, where the first row has to end.
  const float shopWest = kShop.minX - kWallThickness;
  const float front = kPavement.maxZ, breadth = front - kMap.minZ;
  AddRow(root, {{kStreetWestEnd, 0, front}, 0}, shopWest - kStreetWestEnd, 5, 3);
  AddRow(root, {{kMap.maxX + 4, 0, front}, 0}, kStreetEastEnd - kMap.maxX - 4, 3, 4);
  AddRow(root, {{kStreetEastEnd, 0, kMap.minZ}, 180}, kStreetEastEnd - kStreetWestEnd, 15, 0);
  AddRow(root, {{kStreetWestEnd, 0, kMap.minZ}, 270}, breadth, 2, 5);
  AddRow(root, {{kStreetEastEnd, 0, front}, 90}, breadth, 2, 2);
  // Seen over the yard and the court.
  AddRow(root, {{-4, 0, kMap.maxZ + 7}, 0}, 52, 7, 1);
  // Stops one house depth behind the street's fronts, at the backs of the houses there.
  AddRow(root, {{kMap.maxX + 12, 0, kMap.maxZ + 7}, 90}, kMap.maxZ + 7 - front - kDepth, 2, 3);
}

}  // namespace Tillory::Quornfield
