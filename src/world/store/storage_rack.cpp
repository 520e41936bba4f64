/*
 * Builds a storage rack of one or two spans around an origin on the floor at its middle, with the
 * front towards -z. The drawn mesh, the solid frame and the shelves are made separately, but they
 * all take their places from UprightX and kLevels, so a change to either moves them together. The
 * RackStorage has to be on the root before shelves are added, because AddShelf hangs them from its
 * owner.
 */
#include "engine/scene/object.h"
#include "store/rack_storage.h"
#include "store/shelf_label.h"
#include "store/shelf_storage.h"
#include "world/models/palette.h"
#include "world/store/rack_parts.h"
#include "world/store/shelf_card.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kSpan = 1.78f;
constexpr float kDepth = 0.6f;
constexpr float kHeight = 2;
constexpr float kPost = 0.06f;
constexpr float kBeam = 0.1f;
// Tops of the decks, highest first and 0.48 apart. Shelves are named in this order, so
// StorageShelf1 is on the top deck.
constexpr float kLevels[] = {1.58f, 1.1f, 0.62f, 0.14f};
constexpr float kClearance = 0.42f;
constexpr float kBoxPitch = 0.565f;

int SpansOf(VariationType variation) { return variation == VariationType::Double ? 2 : 1; }

// `spans` spans have one more upright than that.
float UprightX(int upright, int spans) { return (upright - spans / 2.0f) * kSpan; }

void Upright(MeshKit kit) {
  const float z = (kDepth - kPost) / 2;
  for (const float side : {-z, z}) {
    kit.Paint(Palette::kBlue).Box({0, kHeight / 2, side}, {kPost, kHeight, kPost}, 0.01f);
  }
  kit.Paint(Palette::kSteel)
      .Tube({{0, 0.2f, -z}, {0, 0.62f, z}, {0, 1.1f, -z}, {0, 1.58f, z}, {0, 1.92f, -z}}, 0.014f, 4);
}

// The frame only: between the decks the player must be able to aim at the boxes.
std::vector<Bounds> Body(int spans) {
  // Half has no height, so a deck becomes a slab from level - kBeam to level, 1.48 to 1.58 for the
  // top one. One span gives six bounds in all, two give seven.
  const Vec3 half{(spans * kSpan + kPost) / 2, 0, kDepth / 2};
  std::vector<Bounds> body;
  for (const float level : kLevels) body.push_back({kUp * (level - kBeam) - half, kUp * level + half});
  for (int i = 0; i <= spans; ++i) {
    const float x = UprightX(i, spans);
    body.push_back({{x - kPost / 2, 0, -half.z}, {x + kPost / 2, kHeight, half.z}});
  }
  return body;
}

void AddShelf(RackStorage* rack, Vec3 position) {
  auto* shelf =
      rack->Owner()->AddChild(fmt::format("StorageShelf{}", rack->shelves.size() + 1), position)->Add<ShelfStorage>();
  // Shallower than a box, so that a finger reaches the boxes first.
  FitShelf(shelf, rack, {kSpan, kClearance, kDepth / 2});

  // One row of three places, at x -0.565, 0 and 0.565. Its storage type joins the types of all
  // packings, so the row covers each of them.
  ShelfPlacement row{.placements = {-kRight * kBoxPitch, {}, kRight * kBoxPitch}};
  for (const Packing& packing : Packings()) row.storageType = row.storageType | packing.storageType;
  shelf->shelfPlaces = {row};

  Object* card = shelf->Owner()->AddChild("Label", {0, -kBeam / 2, -kDepth / 2 - 0.002f});
  shelf->itemTag = AddNameCard(card);
  card->SetActive(false);
  rack->shelves.emplace_back(shelf);
}

}  // namespace

MeshPtr StorageRackMesh(VariationType variation) {
  // The spans follow from the variation alone, so its name is enough to tell the cached meshes
  // apart.
  return CachedMesh(fmt::format("StorageRack{}", EnumName(variation)), [spans = SpansOf(variation)](MeshKit& kit) {
    for (int i = 0; i <= spans; ++i) Upright(kit.At(kRight * UprightX(i, spans)));
    for (const float level : kLevels) {
      kit.Paint(Palette::kPaleWood).Box(kUp * (level - 0.015f), {spans * kSpan, 0.03f, kDepth - 0.06f});
      for (const float side : {-1.0f, 1.0f}) {
        kit.Paint(Palette::kOrange)
            .Box({0, level - kBeam / 2, side * (kDepth / 2 - 0.022f)}, {spans * kSpan, kBeam, 0.036f}, 0.008f);
      }
    }
    kit.DarkenBelow(0.3f);
  });
}

void BuildStorageRack(Object* root, RackKey key) {
  const int spans = SpansOf(key.variation);
  const float side = (spans * kSpan + kPost) / 2;
  const Bounds claim{{-side, 0, -kDepth / 2 - kRackApproach}, {side, kHeight, kDepth / 2}};

  auto* rack = root->Add<RackStorage>();
  RackRoot(root, key, StorageRackMesh(key.variation), claim, ShopInteractArea::Storage).Adopt(rack, Body(spans));
  rack->storageVariationType = spans == 1 ? StorageVariationType::Single : StorageVariationType::Double;
  for (const float level : kLevels) {
    // A shelf's centre lies half a span to the right of its left upright: x 0 for one span, -0.89
    // and 0.89 for two.
    for (int span = 0; span < spans; ++span) AddShelf(rack, {UprightX(span, spans) + kSpan / 2, level, 0});
  }
}

}  // namespace Tillory::Quornfield
