// What sales racks and storage racks are both made of.
#pragma once

#include "engine/render/fwd.h"
#include "player/shop_interact_area.h"
#include "world/store/rack_plan.h"

namespace Tillory::Quornfield {

class FurnitureInteract;
class Rack;
class Shelf;

// The floor in front of a face that a rack keeps free for people.
inline constexpr float kRackApproach = 0.5f;

// What the sides of one rack share.
class RackRoot {
 public:
  RackRoot(Object* object, RackKey rackKey, MeshPtr mesh, Bounds claim, ShopInteractArea area);

  // Makes `side` a side of this rack, solid wherever `body` says.
  void Adopt(Rack* side, const std::vector<Bounds>& body) const;

 private:
  Object* root;
  RackKey key;
  MeshRenderer* model;
  Outline* outline;
  FurnitureInteract* footprint;
};

// Makes `shelf` a shelf of `rack` that can be aimed at anywhere in `room`, which stands on the shelf's origin.
void FitShelf(Shelf* shelf, Rack* rack, Vec3 room);

void BuildSalesRack(Object* root, RackKey key, const RackPlan& plan);
void BuildStorageRack(Object* root, RackKey key);
MeshPtr StorageRackMesh(VariationType variation);

}  // namespace Tillory::Quornfield
