/*
 * Waits for two events that may come in either order, the restored boxes and the restored trolley,
 * then loads the one onto the other and removes itself.
 */
#include "player/trolley_box_manager.h"

#include <map>

#include "player/trolley.h"
#include "store/box.h"
#include "store/box_manager.h"
#include "store/rack_manager.h"

namespace Tillory::Quornfield {

void TrolleyBoxManager::OnEnable() {
  Listen(BoxManager::Instance()->trolleyBoxSpawned, &TrolleyBoxManager::TrolleyBoxSpawned);
  Listen(RackManager::Instance()->trolleySpawned, &TrolleyBoxManager::TrolleySpawned);
}

void TrolleyBoxManager::TrolleyBoxSpawned(const std::vector<Ref<Box>>& restored) {
  boxes = restored;
  SetupBoxesInTrolley();
}

void TrolleyBoxManager::TrolleySpawned(Trolley* restored) {
  trolley = restored;
  SetupBoxesInTrolley();
}

void TrolleyBoxManager::SetupBoxesInTrolley() {
  // An empty list still counts as arrived; only an unset optional means waiting.
  if (!trolley || !boxes) return;
  // Sorted by stack index, with duplicates kept: 2, 0, 1, 0 loads as 0, 0, 1, 2.
  std::multimap<int, Box*> bottomFirst;
  for (const auto& box : *boxes) bottomFirst.emplace(box->trolleyStackIndex, box);
  for (const auto& [place, box] : bottomFirst) trolley->Load(box, false);
  trolley->ResetStack();
  SetEnabled(false);
  Remove();
}

}  // namespace Tillory::Quornfield
