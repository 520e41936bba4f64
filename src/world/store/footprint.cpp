/*
 * Marks out the floor claims of a piece twice: as trigger colliders, and as see-through plates
 * just above the floor. AddCheck makes both for each claim under one Footprint child. The two
 * overloads of AddFootprint choose the component type, and the first also sets the area.
 */
#include "world/store/footprint.h"

#include "engine/physics/collider.h"
#include "player/special_furniture_interact.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kUnitsPerMetre = 100;
// Pieces may stand edge to edge, and the floor is not in their way.
constexpr float kSlack = 0.04f;
constexpr float kAboveFloor = 0.015f;

Image* AddMark(Object* parent, const Bounds& claim) {
  const Vec2 size{claim.Size().x, claim.Size().z};
  const auto mark = Kit::WorldScreen(parent, "Mark", size * kUnitsPerMetre, size.x);
  mark.Owner()->SetLocalPose(Flat(claim.Center()) + kUp * kAboveFloor, Euler(90, 0, 0));
  const auto plate = Kit::Plate(mark, FurnitureInteract::kBlocked, 12).Fill();
  plate->SetBorder(kWhite, 4);
  plate.As<CanvasGroup>()->SetAlpha(0.45f);
  return plate;
}

template <class Check>
Check* AddCheck(Object* root, const std::vector<Bounds>& claims) {
  Object* footprint = root->AddChild("Footprint");
  auto* check = footprint->Add<Check>();
  check->SafeArea = footprint->AddChild("SafeArea");
  check->SafeArea->SetActive(false);
  for (const Bounds& claim : claims) {
    // Shrinks the claim by 0.04 on each side, so one that is 1 m wide gets a trigger of 0.92, and
    // one that starts on the floor clears it by 4 cm. A claim must exceed 0.08 in each direction
    // to leave a size above zero.
    footprint->Add<BoxCollider>(claim.Size() - 2 * kSlack, claim.Center())->SetTrigger(true);
    check->_safeAreaImages.emplace_back(AddMark(check->SafeArea, claim));
  }
  return check;
}

}  // namespace

FurnitureInteract* AddFootprint(Object* root, const std::vector<Bounds>& claims, ShopInteractArea area) {
  auto* check = AddCheck<FurnitureInteract>(root, claims);
  check->shopInteractArea = area;
  return check;
}

FurnitureInteract* AddFootprint(Object* root, const std::vector<Bounds>& claims) {
  return AddCheck<SpecialFurnitureInteract>(root, claims);
}

}  // namespace Tillory::Quornfield
