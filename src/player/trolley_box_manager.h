// Stacks the boxes that were saved on the trolley again, once the loads have brought back both them and it.
#pragma once

#include <optional>
#include <vector>

#include "core/abstract_singleton.h"

namespace Tillory::Quornfield {

class Box;
class Trolley;

class TrolleyBoxManager : public AbstractSingleton<TrolleyBoxManager> {
 public:
  void TrolleyBoxSpawned(const std::vector<Ref<Box>>& restored);
  void TrolleySpawned(Trolley* restored);

 private:
  void OnEnable() override;
  void SetupBoxesInTrolley();

  Ref<Trolley> trolley;
  std::optional<std::vector<Ref<Box>>> boxes;
};

}  // namespace Tillory::Quornfield
