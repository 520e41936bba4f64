// shop.dat: the part of the catalogue that is the player's progress. Each list follows a catalogue list by position.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cashier_data.h"

namespace Tillory::Quornfield {

struct ShopSaveData {
  using Flags = std::optional<std::vector<bool>>;

  std::optional<std::vector<float>> salePrices;
  Flags licenses;
  Flags expends;
  Flags storages;
  Flags cashCounters;
  Flags services;
  bool cashierHire = false;  // Older saves own the cashier service through this.
  std::optional<std::vector<CashierData>> hiredCashiers;
  Flags logoSC;
  Flags bannerSC;
  Flags extTopSC;
  Flags extWallSC;
  Flags intFloorSC;
  Flags intWallSC;

  // The empty record stands for no saved state.
  bool Empty() const { return !salePrices; }
  bool operator==(const ShopSaveData&) const = default;

  std::string Encode() const;
  // Throws FormatError.
  static ShopSaveData Decode(std::string_view bytes);
};

}  // namespace Tillory::Quornfield
