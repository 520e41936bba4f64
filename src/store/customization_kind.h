// The six things about the shop that can be given another look, in the order in which the choice is stored.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/enums.h"

namespace Tillory::Quornfield {

struct CustomizationData;

TILLORY_ENUM(CustomizationKind, Logo, Banner, ExteriorTop, ExteriorWall, InteriorFloor, InteriorWall)
inline constexpr size_t kCustomizationKinds = 6;

// One value for each kind.
template <class T>
struct PerKind : std::array<T, kCustomizationKinds> {
  using Base = std::array<T, kCustomizationKinds>;
  T& operator[](CustomizationKind kind) { return Base::at(static_cast<size_t>(kind)); }
  const T& operator[](CustomizationKind kind) const { return Base::at(static_cast<size_t>(kind)); }
};

// The catalogue's list of that kind.
int CountOf(CustomizationKind kind);
const CustomizationData& RecordOf(CustomizationKind kind, int index);
void MarkPurchased(CustomizationKind kind, int index);
std::string_view TitleTermOf(CustomizationKind kind);
std::string NameInLedger(CustomizationKind kind, int index);

// The stored choice: "0, 2, 0, 0, 0, 0". A field that is missing, no number or outside its list reads as 0: read as
// it stands, one such field kept the whole saved look from loading.
PerKind<int> ParseSelection(std::string_view text);
std::string FormatSelection(const PerKind<int>& selection);

}  // namespace Tillory::Quornfield
