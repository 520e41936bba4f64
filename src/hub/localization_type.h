// The texts of toasts and of the assistant. A member's name is its localization term.
#pragma once

#include "engine/base/enums.h"

namespace Tillory::Quornfield {

// The spelling of a member is data: HUDPanelManager::AddUnlockRow hands EnumName(term) to SetTerm,
// so NewLicense asks for the term "NewLicense". Rename a member only together with its term, or
// the lookup no longer matches. The list is not sorted, and Onboarding7 stands at its end. No
// member states a value of its own, so a new one added at the end leaves the places of the others
// unchanged.
TILLORY_ENUM(LocalizationType, None, Onboarding13, Onboarding14, Onboarding15, Onboarding16, Onboarding17, Onboarding18,
             Onboarding19, Onboarding20, Onboarding21, Onboarding22, Onboarding23, Onboarding24, Onboarding25,
             Onboarding26, Onboarding27, Onboarding28, Onboarding29, Onboarding30, Onboarding31, Onboarding32,
             Onboarding33, Onboarding34, NotEnoughCash, NotEnoughGems, EmptyCart, NoSpace, SameProductsShelf,
             ItemPlacementError, NoMoreProducts, OpenBoxFirst, ItemsLeftInBox, SetPriceSlider, InteractPickStock,
             ThrowBoxTrash, PlaceProductRack, DiscardBoxes, AdjustPrice, Checkout, CloseStore, OpenStore, UseLaptop,
             MoveFurniture, License, Purchase, Owned, ShopLvl, Section, ReqPrevExpansion, NewExpansion, NewLicense,
             HireACashier, PlacementErrorDry, PlacementErrorFruit, PlacementErrorFridge, PlacementProductFreezer,
             PlacementProductFruit, PlacementProductDry, PlacementProductFridge, Objective, StorageVal, CashCounterVal,
             NewService, NewCashCounter, NewStorageExp, InteractPickBall, CusLogo, CusBanner, CusExtTop, CusExtWall,
             CusIntFloor, CusIntWall, RemovePriceTag, NotEnoughSpaceTrolley, PickTrolley, FillBattery, TapToPlay,
             BatteryTutorial_1, BatteryTutorial_2, Onboarding7)

}  // namespace Tillory::Quornfield
