/*
 * Wires up what sales and storage racks have in common. Constructing a RackRoot puts one model,
 * outline and footprint on the root object, and Adopt then points each side at them, so that every
 * side refers to the same whole. FitShelf does the like for a single shelf, tying it to its rack.
 */
#include "world/store/rack_parts.h"

#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "player/furniture_interact.h"
#include "store/rack.h"
#include "store/shelf.h"
#include "world/store/footprint.h"

namespace Tillory::Quornfield {

// Members are initialised in the order the class declares them, and `outline` reads `model`, so
// `model` must stay declared before it.
RackRoot::RackRoot(Object* object, RackKey rackKey, MeshPtr mesh, Bounds claim, ShopInteractArea area)
    : root(object),
      key(rackKey),
      model(AddModel(object, "Model", std::move(mesh))),
      outline(model->Owner()->Add<Outline>()),
      footprint(AddFootprint(object, {claim}, area)) {
  // One patch would also darken the open part of a corner rack, whose sides bring their own.
  if (key.variation != VariationType::Corner) {
    model->contactShadow = key.variation == VariationType::Round ? ContactShadow::Round : ContactShadow::Square;
  }
  root->SetLayer(Layers::kResting);
  root->tag = "Rack";
}

void RackRoot::Adopt(Rack* side, const std::vector<Bounds>& body) const {
  side->interactionType = InteractionType::Rack;
  side->isPickable = true;
  side->rackType = key.type;
  side->variationType = key.variation;
  side->design = key.design;
  side->mainTransform = root;
  side->mesh = model;
  side->outline = outline;
  side->interact = footprint;

  Object* object = side->Owner();
  object->SetLayer(root->Layer());
  object->tag = root->tag;
  for (const Bounds& part : body) object->Add<BoxCollider>(part.Size(), part.Center());
}

void FitShelf(Shelf* shelf, Rack* rack, Vec3 room) {
  Object* object = shelf->Owner();
  object->SetLayer(Layers::kShelf);
  // The edge under the goods, where the tag hangs, belongs to this shelf too.
  constexpr float kEdge = 0.06f;
  // The box spans from 0.06 below the shelf's origin to the top of the room. For a room 0.32 high
  // it is 0.38 high with its centre at 0.13, so it reaches from -0.06 to 0.32.
  object->Add<BoxCollider>(room + kUp * kEdge, kUp * ((room.y - kEdge) / 2))->SetTrigger(true);
  shelf->interactionType = InteractionType::Shelf;
  shelf->rack = rack;
  shelf->stock = object->AddChild("Stock");
}

}  // namespace Tillory::Quornfield
