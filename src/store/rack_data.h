// rack.json: the furniture of the shop and all that stands on it. Numbers are as the file gave them, unchecked.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace Tillory::Quornfield {

class Rack;

inline constexpr char kRackFile[] = "rack.json";

struct ShelfData {
  int itemType = 0;
  // Items on a sales shelf, boxes on a storage shelf.
  int quantity = 0;
  std::vector<int> boxesQuantities;
  int boxType = 0;
  int subCategoryIndex = 0;
};

struct ObjectData {
  Vec3 position;
  Quat rotation;
  int rackType = 0;
  int variationType = 0;
  int storageVariationType = 0;
  int designType = 0;
  // A rack with one side uses only the first.
  std::vector<ShelfData> leftShelves;
  std::vector<ShelfData> rightShelves;
  std::vector<ShelfData> frontShelves;
  std::vector<ShelfData> backShelves;
};

struct SpecialFurnitureData {
  Vec3 position;
  Quat rotation;
  int itemIndex = 0;
  int orderType = 0;
  // The used share of the trolley's battery.
  float consumeTimerAvailable = 0;
};

struct CashCounterObjectData {
  Vec3 position;
  Quat rotation;
  int cashCounterType = 0;
};

struct RackData {
  std::vector<ObjectData> objectDatas;
  std::vector<SpecialFurnitureData> specialFurnitureDatas;
  std::vector<CashCounterObjectData> cashCounterObjectDatas;
};

// The list of `record` that belongs to this side of a rack, by the side's name. Null for a name that says nothing.
std::vector<ShelfData>* ShelvesOfSide(ObjectData& record, const Rack& side);

std::string EncodeRackData(const RackData& data);
// Throws on text that is no rack file. One without a list of racks counts as none.
RackData DecodeRackData(std::string_view text);

}  // namespace Tillory::Quornfield
