// What a customer can be and do. The numbers are stored in customer.json.
#pragma once

#include "engine/base/enums.h"

namespace Tillory::Quornfield {

// New values go at the end of a list, or stored numbers change meaning. ShelfPickType is also a
// scale for BlendValue, which divides a value's place by the count less one: Level3 gives 2 / 4 =
// 0.5, and even a value added at the end would shift that.
TILLORY_ENUM(AiPathState, WaitingToMove, MovingToTarget, Reached, Unreachable)
TILLORY_ENUM(CustomerSkinType, General, Special_A, Special_B, Special_C, Special_D, Special_E)
TILLORY_ENUM(CustomerState, JustInitialized, GoingToShopPoint, GoingInShop, EnteredInShop, GoingToVisitRack,
             VisitingRack, GoingToCashCounter, GoingToQueuePoint, WaitingInQueue, ToBeProcessed, BeingProcessed,
             LeavingShop, GoingToEndingPoint)
TILLORY_ENUM(CustomerType, IdleStroller, Buyers)
TILLORY_ENUM(CustomerAnimationType, Idle, Walk, Pick, Waiting, Pay, Reaction, CashCollect)
TILLORY_ENUM(CustomerWalkType, Simple, WithBasket, WithBag)
TILLORY_ENUM(CustomerReactionType, Bad, Normal, Good)
TILLORY_ENUM(ShelfPickType, Level1, Level2, Level3, Level4, Freezer)
TILLORY_ENUM(PaymentMethod, Cash, Card)

}  // namespace Tillory::Quornfield
