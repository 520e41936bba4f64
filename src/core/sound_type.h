// The game's one-shot sounds and its loops.
#pragma once

#include "engine/base/enums.h"

namespace Tillory::Quornfield {

// Names the sounds and loops that callers ask for. SoundManager arranges its tables in the order
// of these enums and then indexes them by the cast value, so Tap is slot 0 and BoxThrow slot 3. A
// value added here without matching data gets a silent entry and a logged error when the manager
// starts.
TILLORY_ENUM(SoundType, Tap, PlayerJump, OrderArrival, BoxThrow, BoxPick, BoxOpening, ItemPlacement, ItemScan, POS_Open,
             POS_ButtonTap, CashTrayOpen, CurrencyNoteTap, CurrencyCoinTap, ShopOpenClosed, DayEnd, TrashThrow,
             CheckoutAlert, StructureSellSound, PriceSliderAdjustment, CustomerShopEnter, Reaction_Male_Good,
             Reaction_Male_Normal, Reaction_Male_Bad, Reaction_Female_Good, Reaction_Female_Normal, Reaction_Female_Bad,
             LevelUp, Prompt_Negative, Alert_Completed, Order_Placed, Box_Drop, Items_Placed_Counter, Story_Sound,
             Vurir_Intro, Arcade_Plane_Collect, Arcade_Plane_Fail, Arcade_Plane_Jump, Arcade_Skate_Collect,
             Arcade_Skate_Fail, Arcade_Skate_Jump, Arcade_GameOver, BatteryInOut, TrolleyPickup)

TILLORY_ENUM(ContinuesSoundType, Main_BGMusic, RovevEdo_BGMusic, VavazoVizov_BGMusic, PlayerWalking, PlayerTrolley,
             BirdsChirping)

// Which of the player's two volumes a loop follows.
TILLORY_ENUM(SoundCategory, Sfx, Music)

}  // namespace Tillory::Quornfield
