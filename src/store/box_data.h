// box.dat: one record for each loose box. Numbers are as the file gave them, unchecked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/order_type.h"
#include "engine/base/math.h"

namespace Tillory::Quornfield {

inline constexpr char kBoxFile[] = "box.dat";

struct SerializableVector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  Vec3 ToVector3() const { return {x, y, z}; }
};

struct SerializableQuaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  Quat ToQuaternion() const { return Quat(w, x, y, z); }
};

struct BoxData {
  SerializableVector3 position;
  SerializableQuaternion rotation;
  // The product, the counter type, or the rack's position in the catalogue.
  int itemIndex = 0;
  OrderType orderType = OrderType::Product;
  int quantity = 0;
  bool isOpen = false;
  bool isOnTrolley = false;
  int trolleyBoxIndex = 0;
  // The FurnitureType or ElectronicEquipmentType of a crate.
  int subCategoryIndex = 0;
};

std::string EncodeBoxData(const std::vector<BoxData>& boxes);
// Throws on bytes that are no box file.
std::vector<BoxData> DecodeBoxData(std::string_view bytes);

}  // namespace Tillory::Quornfield
