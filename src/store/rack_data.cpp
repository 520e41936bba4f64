/*
 * Turns the shop's furniture records into indented JSON and back, and finds the shelf list in a
 * record that matches one side of a rack.
 */
#include "store/rack_data.h"

#include "engine/io/record.h"
#include "engine/scene/object.h"
#include "store/rack.h"

namespace Tillory::Quornfield {

TILLORY_RECORD(ShelfData, itemType, quantity, boxesQuantities, boxType, subCategoryIndex)
TILLORY_RECORD(ObjectData, position, rotation, rackType, variationType, storageVariationType, designType, leftShelves,
               rightShelves, frontShelves, backShelves)
TILLORY_RECORD(SpecialFurnitureData, position, rotation, itemIndex, orderType, consumeTimerAvailable)
TILLORY_RECORD(CashCounterObjectData, position, rotation, cashCounterType)
TILLORY_RECORD(RackData, objectDatas, specialFurnitureDatas, cashCounterObjectDatas)

std::vector<ShelfData>* ShelvesOfSide(ObjectData& record, const Rack& side) {
  const auto named = [&side](std::string_view word) { return side.Owner()->name.find(word) != std::string::npos; };
  // The first match wins. A side that sits on the root itself counts as left whatever its name,
  // and one named "RightBack" gets rightShelves because "Right" is tried before "Back". The search
  // is case-sensitive, so "left" does not match.
  if (side.Owner() == side.mainTransform || named("Left")) return &record.leftShelves;
  if (named("Right")) return &record.rightShelves;
  if (named("Front")) return &record.frontShelves;
  return named("Back") ? &record.backShelves : nullptr;
}

std::string EncodeRackData(const RackData& data) { return ToJson(data).DumpIndented(); }

RackData DecodeRackData(std::string_view text) {
  const Json json = Json::Parse(text);
  const Json* racks = json.Find("objectDatas");
  // An absent list and an explicit null are both refused before conversion, while an empty array
  // passes this check.
  if (!racks || racks->IsNull()) throw FormatError("objectDatas is missing");
  return FromJson<RackData>(json);
}

}  // namespace Tillory::Quornfield
