/*
 * Converts the shop's record to NRBF bytes and back. Encode and Decode share the field list and
 * type name registered here, so changing either touches the save format.
 */
#include "core/shop_save_data.h"

#include "engine/io/nrbf.h"

namespace Tillory::Quornfield {

TILLORY_RECORD(ShopSaveData, salePrices, licenses, expends, storages, cashCounters, services, cashierHire,
               hiredCashiers, logoSC, bannerSC, extTopSC, extWallSC, intFloorSC, intWallSC)
TILLORY_NRBF_VALUE(ShopSaveData, "Tillory.Quornfield.ShopSaveData")

std::string ShopSaveData::Encode() const { return ToNrbf(*this); }

ShopSaveData ShopSaveData::Decode(std::string_view bytes) { return FromNrbf<ShopSaveData>(bytes); }

}  // namespace Tillory::Quornfield
