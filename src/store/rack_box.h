// The crate of a rack.
#pragma once

#include "core/rack_type.h"
#include "store/furniture_box.h"

namespace Tillory::Quornfield {

struct Furniture;

class RackBox : public FurnitureBox {
 public:
  // These three fields together are the key by which Content() finds the catalogue entry. Until
  // SetBox runs they hold the defaults given here.
  VariationType variation = VariationType::Single;
  RackType rackType = RackType::VegetableRack;
  DesignType designType = DesignType::Default;

  void SetBox(const Furniture& furniture);
  void SetBox(VariationType variationType, RackType type, DesignType design);

  using Box::OnBoxOpenClose;
  // Opening only starts the routine: the rack is handed over once its creation has been awaited.
  void OnBoxOpenClose() override { StartAsync(Unpack()); }
  void Interact(bool isRightInteraction) override;

 private:
  const Furniture& Content() const;
  Routine Unpack();
};

}  // namespace Tillory::Quornfield
