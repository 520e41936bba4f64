/*
 * Ties the structs of box.dat to the .NET type names and fields that its NRBF format stores, so
 * that a whole list of boxes is written or read in one call. The names are part of the file
 * format: changing one breaks the match with files already saved.
 */
#include "store/box_data.h"

#include "engine/io/nrbf.h"

namespace Tillory::Quornfield {

TILLORY_RECORD(SerializableVector3, x, y, z)
TILLORY_NRBF_CLASS(SerializableVector3, "Tillory.Quornfield.SerializableVector3")
TILLORY_RECORD(SerializableQuaternion, x, y, z, w)
TILLORY_NRBF_CLASS(SerializableQuaternion, "Tillory.Quornfield.SerializableQuaternion")
TILLORY_RECORD(BoxData, position, rotation, itemIndex, orderType, quantity, isOpen, isOnTrolley, trolleyBoxIndex,
               subCategoryIndex)
TILLORY_NRBF_VALUE(BoxData, "Tillory.Quornfield.BoxData")

std::string EncodeBoxData(const std::vector<BoxData>& boxes) { return ToNrbf(boxes); }

std::vector<BoxData> DecodeBoxData(std::string_view bytes) { return FromNrbf<std::vector<BoxData>>(bytes); }

}  // namespace Tillory::Quornfield
