// The keys of the card terminal, the buttons of the cash tray and the pages of a counter's screen.
#pragma once

#include <array>

#include "engine/base/enums.h"

namespace Tillory::Quornfield {

TILLORY_ENUM(PosKeyType, Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, BackSpace, Point, Clear, Enter)
TILLORY_ENUM(CurrencyPanelButtonType, Cent1, Cent5, Cent10, Cent25, Cent50, Dollar1, Dollar5, Dollar10, Dollar20,
             Dollar50, Undo, Enter, Clear)
TILLORY_ENUM(PanelType, ScannedDetails, CashPayment, CardPayment, None)

inline constexpr int kDenominationCount = 10;
// In dollars, by CurrencyPanelButtonType.
inline constexpr std::array<float, kDenominationCount> kDenominations{0.01f, 0.05f, 0.1f, 0.25f, 0.5f,
                                                                      1,     5,     10,   20,    50};

constexpr bool IsCoin(CurrencyPanelButtonType type) { return type <= CurrencyPanelButtonType::Cent50; }
constexpr bool IsMoney(CurrencyPanelButtonType type) { return type <= CurrencyPanelButtonType::Dollar50; }

}  // namespace Tillory::Quornfield
