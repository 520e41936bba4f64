// The rooms in which a piece of furniture may stand, as bit flags.
#pragma once

namespace Tillory::Quornfield {

enum class ShopInteractArea { Shop = 1, Storage = 2 };

constexpr ShopInteractArea operator|(ShopInteractArea a, ShopInteractArea b) {
  return static_cast<ShopInteractArea>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool Includes(ShopInteractArea areas, ShopInteractArea area) {
  return (static_cast<int>(areas) & static_cast<int>(area)) != 0;
}

}  // namespace Tillory::Quornfield
