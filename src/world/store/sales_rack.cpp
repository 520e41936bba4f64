#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "store/price_tag.h"
#include "store/rack_production.h"
#include "store/shelf_label.h"
#include "store/shelf_product.h"
#include "world/store/rack_parts.h"
#include "world/store/shelf_card.h"

namespace Tillory::Quornfield {
namespace {

// Larger than the card, to be easy to hit.
constexpr Vec3 kTagReach{kPriceCardSize.x + 0.1f, kPriceCardSize.y + 0.07f, 0.06f};
constexpr float kStandOff = 0.55f;
// How far in from the ends of a face its outer standing spots keep.
constexpr float kStandInset = 0.06f;

PriceTag* AddPriceTag(Object* side, std::string name, Vec3 position) {
  Object* card = side->AddChild(std::move(name), position);
  card->SetLayer(Layers::kResting);
  card->Add<BoxCollider>(kTagReach)->SetTrigger(true);
  auto* tag = card->Add<PriceTag>();
  tag->interactionType = InteractionType::PriceTag;
  tag->label = AddPriceCard(card);
  tag->outline = card->Add<Outline>();
  card->SetActive(false);
  return tag;
}

void AddShelf(RackProduction* rack, const RackTier& tier, float x) {
  const auto named = [rack](std::string_view part) {
    return fmt::format("{}{}{}", EnumName(rack->rackType), part, rack->shelves.size() + 1);
  };
  Object* side = rack->Owner();
  auto* shelf = side->AddChild(named("Shelf"), {x, tier.height, tier.z}, {-tier.tilt, 0, 0})->Add<ShelfProduct>();
  FitShelf(shelf, rack, {kBayPitch, tier.clearance, kBayDepth + 0.04f});
  for (const Packing& packing : Packings()) {
    if (packing.rackType == rack->rackType) shelf->shelfPlaces.push_back({packing.storageType, packing.Slots()});
  }
  shelf->priceTag = AddPriceTag(side, named("Tag"), {x, tier.tagHeight, tier.tagZ});
  shelf->priceTag->shelfProduct = shelf;
  rack->shelves.emplace_back(shelf);
}

// One spot more than the face has bays, spread over its width, so that people who come to it one after another stand
// apart. They are handed out in turn: every other spot first, then those between, so that two who come one after the
// other stand a spot apart.
void AddStandPoints(RackProduction* rack, const RackFace& face) {
  const int count = face.bays + 1;
  const float span = face.size.x - 2 * kStandInset;
  for (const int parity : {0, 1}) {
    for (int spot = parity; spot < count; spot += 2) {
      const float x = -span / 2 + span * static_cast<float>(spot) / static_cast<float>(count - 1);
      rack->standPoints.emplace_back(rack->Owner()->AddChild("StandPoint", {x, 0, -face.size.z / 2 - kStandOff}));
    }
  }
}

// From the top left, as one reads.
void AddShelves(RackProduction* rack, const RackFace& face) {
  for (auto tier = face.tiers.rbegin(); tier != face.tiers.rend(); ++tier) {
    for (int bay = 0; bay < face.bays; ++bay) AddShelf(rack, *tier, face.BayX(bay));
  }
  AddStandPoints(rack, face);
}

void AddShadowPatch(Object* side, Vec3 faceSize) {
  const MeshPtr sole =
      MakeMesh([faceSize](MeshKit& kit) { kit.Paint(kBlack).Box(kUp * 0.005f, Flat(faceSize - 0.14f) + kUp * 0.01f); });
  side->AddChild("Sole")->Add<MeshRenderer>(sole, ContactShadow::Square);
}

Bounds ClaimOf(const RackPlan& plan) {
  const Vec3 half = plan.face.size / 2.0f;
  const Bounds face{{-half.x, 0, -half.z - kRackApproach}, {half.x, plan.face.size.y, half.z}};
  Bounds claim;
  for (const RackSide& side : plan.sides) {
    const Bounds placed = face.Transformed(side.Matrix());
    claim.Include(placed.min);
    claim.Include(placed.max);
  }
  return claim;
}

}  // namespace

void BuildSalesRack(Object* root, RackKey key, const RackPlan& plan) {
  const RackRoot whole(root, key, plan.mesh, ClaimOf(plan), ShopInteractArea::Shop);
  for (const Bounds& block : plan.sharedBody) root->Add<BoxCollider>(block.Size(), block.Center());
  for (const RackSide& side : plan.sides) {
    Object* object = side.name.empty() ? root : root->AddChild(root->name + side.name, side.position, {0, side.yaw, 0});
    auto* rack = object->Add<RackProduction>();
    whole.Adopt(rack, plan.face.body);
    AddShelves(rack, plan.face);
    if (key.variation == VariationType::Corner) AddShadowPatch(object, plan.face.size);
  }
}

}  // namespace Tillory::Quornfield
