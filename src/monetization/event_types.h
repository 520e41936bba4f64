// The vocabulary of analytics events. Names and positions are sent as they stand: never rename or reorder them.
#pragma once

#include "engine/base/enums.h"
#include "monetization/namespaces.h"

namespace Tillory {

// How a level attempt stands. The member's name is sent unchanged as the progression type, as in
// "Started", so its spelling is part of the data. Completed does more than the others: on levels
// divisible by five, such as 5 or 10, Firebase gets it twice, and it can set off an Adjust event
// for that level. Quit is dropped by TrackLevelProgressionStatus before any back end is reached.
// In the enumeration that follows, Shown also raises the saved count of the offer, while Clicked
// and Completed only report that count.
TILLORY_ENUM(LevelProgStatusType, Started, Completed, Failed, Quit)
TILLORY_ENUM(InteractionStatusType, Shown, Clicked, Completed)

}  // namespace Tillory

namespace Tillory::QuornfieldMonetization::EventsTracking {

// The analytics back ends that are switched on, or that an event is meant for.
TILLORY_ENUM(SDKType, None, ByteBrew, GoogleAnalytics, Both)

TILLORY_ENUM(TutorialStepType, languageSelected, StoryViewed, Instruction, LookAround, MoveAround, ItemsCollected,
             ApplesStocked, BoxDiscarded, clickPriceTag, PriceAdjusted, DayStarted, enterCheckout, CheckoutCompleted_1,
             CheckoutCompleted_2, leaveCheckout, openShop, CartUpdated, OrderQueued, OrderDelivered, ItemsStocked,
             CheckoutsCompleted_5, UnlockedLicense, BoughtFurniture, SectionUnlocked)
TILLORY_ENUM(OfferTypeForEvents, DiscordPanel, RateUsPanel)
TILLORY_ENUM(PurchasableGameItemType, None, License, Expansion, CashCounterExpansion, StorageExpansion, CashierLicense,
             StorageLicense, CashCounterLicense, CustomizationLicense, FireExtinguisher, CleaningSupplies, Sprinklers,
             FloorCleaning, GarbageCollect, RackVariation, Trolley, BatterySupplies, NewCashCounter)
TILLORY_ENUM(PurchasableGameItemCategory, License, Expansion, Services, Items)
TILLORY_ENUM(GameItemPurchaseSources, RewardedAd, Cash, Diamonds, Energy)
TILLORY_ENUM(GameEarningSource, None, IdleIncomeExample)

}  // namespace Tillory::QuornfieldMonetization::EventsTracking

namespace Tillory::Quornfield {

using QuornfieldMonetization::EventsTracking::GameEarningSource;
using QuornfieldMonetization::EventsTracking::GameItemPurchaseSources;
using QuornfieldMonetization::EventsTracking::OfferTypeForEvents;
using QuornfieldMonetization::EventsTracking::PurchasableGameItemCategory;
using QuornfieldMonetization::EventsTracking::PurchasableGameItemType;
using QuornfieldMonetization::EventsTracking::SDKType;
using QuornfieldMonetization::EventsTracking::TutorialStepType;

}  // namespace Tillory::Quornfield
