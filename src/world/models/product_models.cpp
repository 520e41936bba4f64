/*
 * Turns the rows of the looks file into product meshes and their icons. LookOf reads the table on
 * first use, ShapeOf maps a row's shape name to a function, and ProductMesh runs that function
 * with a pen scaled to the product's size. The shapes call back into the label helpers here, which
 * paint the row's picture onto discs and bands. RegisterProductPictures walks through the item
 * types, so a missing row, shape or label picture is reported there. The label pictures must be
 * known before it runs.
 */
#include "world/models/product_models.h"

#include <map>

#include "engine/base/app_static.h"
#include "engine/io/record.h"
#include "engine/render/mesh_icon.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "world/models/mesh_kit.h"
#include "world/models/palette.h"
#include "world/models/product_look.h"

namespace Tillory::Quornfield {

TILLORY_RECORD(ProductLook, shape, size, color, accent, label)

namespace {
constexpr char kLooksFile[] = "product_looks.json";
constexpr int kIconPixels = 120;
constexpr int kLabelPixels = 80;
// The width of a band's picture, which goes once round the product. The number of rows is worked
// out from it.
constexpr int kBandPixels = 256;
// Lifts a label off the face beneath, as two surfaces at one depth would flicker. It is in metres,
// so the helpers divide it by the product's size along that axis: 0.002 on a product 0.1 deep is
// 0.02 of the unit box.
constexpr float kLabelLiftMetres = 0.002f;

// The reference points into a table that is loaded when found empty and then kept. FailContent
// must not return, since the next line uses the entry that was found.
const ProductLook& LookOf(ItemType type) {
  static AppStatic<std::map<ItemType, ProductLook>> looks;
  if (looks->empty()) looks = LoadContent<std::map<ItemType, ProductLook>>(kLooksFile);
  const auto look = looks->find(type);
  if (look == looks->end()) FailContent(kLooksFile, fmt::format("{}: missing", EnumName(type)));
  return look->second;
}

ProductShape* ShapeOf(ItemType type) {
  using namespace ProductShapes;
  // The keys must match the `shape` strings in the looks file letter for letter. A new shape needs
  // its declaration in product_look.h and an entry here before a row can name it.
  static const std::map<std::string_view, ProductShape*> kShapes = {{"Fruit", Fruit},
                                                                    {"Citrus", Citrus},
                                                                    {"Pear", Pear},
                                                                    {"Oval", Oval},
                                                                    {"Halved", Halved},
                                                                    {"Crowned", Crowned},
                                                                    {"Squat", Squat},
                                                                    {"Pepper", Pepper},
                                                                    {"Leafy", Leafy},
                                                                    {"Florets", Florets},
                                                                    {"Nut", Nut},
                                                                    {"Pumpkin", Pumpkin},
                                                                    {"Root", Root},
                                                                    {"Striped", Striped},
                                                                    {"Carton", Carton},
                                                                    {"FlatBox", FlatBox},
                                                                    {"Gable", Gable},
                                                                    {"Sack", Sack},
                                                                    {"Bag", Bag},
                                                                    {"Bottle", Bottle},
                                                                    {"Can", Can},
                                                                    {"Jar", Jar},
                                                                    {"Pot", Pot},
                                                                    {"Tub", Tub},
                                                                    {"Pump", Pump},
                                                                    {"Spray", Spray},
                                                                    {"Flask", Flask},
                                                                    {"Multipack", Multipack},
                                                                    {"PaperRolls", PaperRolls},
                                                                    {"Loaf", Loaf},
                                                                    {"EggBox", EggBox},
                                                                    {"Tray", Tray},
                                                                    {"Rolls", Rolls},
                                                                    {"Wheel", Wheel},
                                                                    {"Cake", Cake},
                                                                    {"Bowl", Bowl},
                                                                    {"Drumsticks", Drumsticks},
                                                                    {"Roast", Roast}};
  const auto shape = kShapes.find(LookOf(type).shape);
  if (shape == kShapes.end()) FailContent(kLooksFile, fmt::format("{}.shape: no such shape", EnumName(type)));
  return shape->second;
}

// Serves both as the mesh's key in the cache and as the icon's name, so the two stay in step.
std::string PictureName(ItemType type) { return fmt::format("product/{}", EnumName(type)); }

// The picture is a square reaching 0.82 of the radius each way. Its corners lie 1.16 radii out, so
// only a picture with empty corners stays within the disc.
void PaintBadge(Painter& painter, const std::string& picture, Vec2 center, float radius) {
  painter.Circle(center, radius, Palette::kSnow);
  painter.Blit(Pictures::Get(picture)->Pixels(), {center - radius * 0.82f, center + radius * 0.82f});
}

Sprite Badge(const ProductLook& look) {
  // The label is copied into the painter function, which therefore doesn't depend on the look
  // living on. The disc's radius is 39 of 40 pixels, which leaves a one-pixel margin for its edge.
  return Pictures::Paint("badge/" + look.label, kLabelPixels, kLabelPixels, [picture = look.label](Painter& painter) {
    PaintBadge(painter, picture, painter.Size() / 2.0f, kLabelPixels / 2.0f - 1);
  });
}
}  // namespace

// The pen is stretched by the product's size, so the label's size is divided by the face to come
// out square. On a face 0.1 by 0.2 with a share of 0.84 the side is 0.084 m, passed on as 0.84 by
// 0.42. The look must have a label, as Badge fetches the picture by that name.
void AddFrontLabel(MeshKit& kit, const ProductLook& look, Vec3 center, float share) {
  const Vec2 face(look.size.x, look.size.y);
  kit.Picture(center - kForward * (kLabelLiftMetres / look.size.z), std::min(face.x, face.y) * share / face,
              Badge(look));
}

void AddTopLabel(MeshKit& kit, const ProductLook& look, Vec3 center, float share) {
  const Vec2 face(look.size.x, look.size.z);
  // The quarter turn lays the upright picture flat, so its height runs along the product's depth.
  // That is why the face is measured in x and z.
  kit.At(center + kUp * (kLabelLiftMetres / look.size.y), {90, 0, 0})
      .Picture({}, std::min(face.x, face.y) * share / face, Badge(look));
}

MeshKit LabelBand(const MeshKit& kit, const ProductLook& look, Color band, float height) {
  // Keeps the pixels square on a round product whose diameter is size.x. For one 0.1 wide and 0.2
  // tall with a band of 0.36, that is 256 * 0.072 / 0.314, or 59 rows.
  const int rows = RoundToInt(kBandPixels * height * look.size.y / (kPi * look.size.x));
  const std::string name = fmt::format("band/{}/{}/{}", look.label, rows, Pixel::Byte(band.r + band.g - band.b));
  MeshKit pen = kit.Wrapped(Pictures::Paint(name, kBandPixels, rows, [band, picture = look.label](Painter& painter) {
    const float radius = std::min(painter.Size().y * 0.45f, kBandPixels * 0.15f);
    painter.Fill(band);
    // The badges at 0 and 1 are each cut in half by the picture's edge and join into one at the
    // seam. The band thus shows two whole badges on opposite sides.
    for (const float across : {0.0f, 0.5f, 1.0f})
      PaintBadge(painter, picture, painter.Size() * Vec2(across, 0.5f), radius);
  }));
  // The band's colour is already in the picture, so the pen must not tint it.
  pen.Paint(kWhite);
  return pen;
}

MeshPtr ProductMesh(ItemType type) {
  // The look and shape are looked up on each call, even if the mesh is in the cache, and the
  // builder holds its own copies.
  return CachedMesh(PictureName(type), [look = LookOf(type), shape = ShapeOf(type)](MeshKit& kit) {
    MeshKit unit = kit.At({}, {}, look.size);
    unit.Paint(look.color);
    shape(unit, look);
    // Uses the outer pen, which works in metres, hence the factor of size.y. It comes after the
    // shape because it shades what has been drawn, here the lowest 30%.
    kit.DarkenBelow(look.size.y * 0.3f, 0.18f);
  });
}

Vec3 ProductSize(ItemType type) { return LookOf(type).size; }

void RegisterProductPictures() {
  for (const auto& [type, name] : EnumEntries<ItemType>()) {
    if (type == ItemType::None) continue;
    const ProductLook& look = LookOf(type);
    // Tested before ProductMesh is called, so that a wrong name is reported with its product and
    // not met while painting a label.
    if (!look.label.empty() && !Pictures::Exists(look.label))
      FailContent(kLooksFile, fmt::format("{}.label: no such picture", name));
    // Low goods are seen from higher up, to show their top. At 0.2 deep the limit is 0.14: a
    // height of 0.1 gets a pitch of 42, one of 0.15 gets 16.
    const bool liesFlat = look.size.y < 0.7f * look.size.z;
    const IconView view{.yaw = -18, .pitch = liesFlat ? 42.0f : 16.0f};
    Pictures::Register(PictureName(type), kIconPixels, kIconPixels,
                       [mesh = ProductMesh(type), view] { return RenderIcon(*mesh, kIconPixels, view); });
  }
}

}  // namespace Tillory::Quornfield
