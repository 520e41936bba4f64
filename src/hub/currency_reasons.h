// Why cash or energy came or went. Analytics reports each reason by its name.
#pragma once

#include "engine/base/enums.h"

namespace Tillory::Quornfield {

TILLORY_ENUM(GameCurrencyType, Cash, Energy)

enum class CashSourceType { None, Customers, FreeCash, FurnitureSold = 4, DoubleIncome, ResourceOfferCash };
// The description names the values apart from the enum, so a reason added above has to be added
// here too, or it has no name to be reported by. The numbers skip 3: FurnitureSold is 4,
// DoubleIncome 5 and ResourceOfferCash 6.
BOOST_DESCRIBE_ENUM(CashSourceType, None, Customers, FreeCash, FurnitureSold, DoubleIncome, ResourceOfferCash)

TILLORY_ENUM(CashSinkType, Customer, Stock, Expansion, License, CashierHired, Customization, StorageExpansion,
             CashCounterUpgrade, ArcadeGameplay)

enum class EnergySourceType { None, SocialMedia = 2, ExtraEnergy, ResourceOfferEnergy };
// Here 1 is skipped: SocialMedia is 2, ExtraEnergy 3 and ResourceOfferEnergy 4.
BOOST_DESCRIBE_ENUM(EnergySourceType, None, SocialMedia, ExtraEnergy, ResourceOfferEnergy)

TILLORY_ENUM(EnergySinkType, None, InstantDelivery, PremiumPrice, CashierLessWage, CashierLicense, StorageLicense,
             CashCounterLicense, CustomizationLicense, RackVariation, Trolley, Customization, ArcadeMachine,
             CleaningSupplies, BatterySupplies, NewCashCounterLicense)

}  // namespace Tillory::Quornfield
