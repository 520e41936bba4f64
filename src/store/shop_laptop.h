// The ordering laptop. Its table gets better with each cash-counter upgrade.
#pragma once

#include <vector>

#include "engine/render/fwd.h"
#include "store/tappable.h"

namespace Tillory::Quornfield {

class ShopLaptop : public Tappable {
 public:
  // One for each table model, from level 1 up.
  std::vector<Ref<Outline>> levelWiseLaptopTables;

  void SetLevel(int level);

  using Interactable::BaseInteract;
  void BaseInteract(bool status) override;

 private:
  void OnTapped() override;
};

}  // namespace Tillory::Quornfield
