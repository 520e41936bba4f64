// The tutorial's steps in order. A step's name is also the preference key that says it is done.
#pragma once

#include "engine/base/enums.h"

namespace Tillory::Quornfield {

TILLORY_ENUM(AlertName, Welcome3, Instruction, LookAround, MoveAround, BoxPick, ProductPlace, DumpEmptyBox, PriceAdjust,
             SliderPriceChange, StoreOpen, StartCheckOut, Complete2Checkouts, LaptopInteractToOpenShop,
             AddProductToCart, BuyProduct, DeliveryWaiting, PickUpDelivery, Complete5Checkouts, NewLicencePurchase,
             NewFurniturePurchase, NewShopSectionPurchase)

// The term of the speech bubble's title.
TILLORY_ENUM(AlertType, Tutorial, Objective, Urgent)

}  // namespace Tillory::Quornfield
