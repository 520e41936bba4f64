// The crate of a piece of equipment and its stand.
#pragma once

#include "core/electronic_equipment_type.h"
#include "store/crate.h"

namespace Tillory::Quornfield {

struct SpecialFurniture;

class ElectronicEquipmentsBox : public Crate {
 public:
  ElectronicEquipmentType electronicEquipmentType = ElectronicEquipmentType::Trolley;

  void SetBox(ElectronicEquipmentType type) { electronicEquipmentType = type; }
  // Keeps only the type; name and icon are looked up from it again when they are shown.
  void SetBox(const SpecialFurniture& specialFurniture);

  using Box::OnBoxOpenClose;
  using Interactable::BaseInteract;
  void OnBoxOpenClose() override;
  // Declaring this name hides the base overloads, so the using line above is needed for the
  // two-argument call.
  void BaseInteract(bool status) override;
  void Interact(bool isRightInteraction) override;
};

}  // namespace Tillory::Quornfield
