/*
 * Shows the table that fits the laptop's level, offers the action hand to a player with empty
 * hands, and passes a tap on to the interaction system.
 */
#include "store/shop_laptop.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "player/interaction_system.h"
#include "store/action_hand.h"

namespace Tillory::Quornfield {

void ShopLaptop::SetLevel(int level) {
  // Needs at least one table. With three, level 0 picks the first and level 7 the third.
  outline = levelWiseLaptopTables[std::clamp(level, 1, static_cast<int>(levelWiseLaptopTables.size())) - 1];
  for (const auto& table : levelWiseLaptopTables) {
    table->SetEnabled(false);
    table->Owner()->SetActive(table.Get() == outline.Get());
  }
}

void ShopLaptop::BaseInteract(bool status) {
  Interactable::BaseInteract(status);
  if (status && HandsAreEmpty()) ShowActionHandDuring(AlertName::LaptopInteractToOpenShop);
}

void ShopLaptop::OnTapped() { InteractionSystem::Instance()->StoreLaptopClicked(this, true); }

}  // namespace Tillory::Quornfield
