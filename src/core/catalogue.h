// What the game sells, from content/products.json and content/shop.json. Only `salePrice`, `purchased` and
// `hiredCashiers` change in play.
//
// An `icon` is the name of a picture. A `name` is the English name and also its term. A `templateLabel` names a recipe
// that the world has filed with Templates::Register.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/cash_counter_type.h"
#include "core/cashier_data.h"
#include "core/electronic_equipment_type.h"
#include "core/item_type.h"
#include "core/rack_type.h"
#include "core/services_type.h"
#include "core/storage_type.h"
#include "engine/base/math.h"
#include "engine/fwd.h"

namespace Tillory::Quornfield {

// Throws when the world has filed nothing under the label.
const Template& RequireTemplate(const std::string& label);

struct Item {
  std::string icon;
  std::string name;
  std::string templateLabel;
  ItemType itemType{};
  RackType rackType{};
  StorageType storageType{};
  float unitPrice = 0;
  float salePrice = 0;  // 0 until the player sets one.
  float marketPrice = 0;
  uint8_t unitCount = 0;
  uint8_t license = 0;  // Counted from 1.

  const Template& Recipe() const { return RequireTemplate(templateLabel); }
};

struct Battery {
  std::string icon;
  std::string name;
  std::string templateLabel;
  StorageType storageType{};

  const Template& Recipe() const { return RequireTemplate(templateLabel); }
};

struct ItemSO {
  std::vector<Item> items;  // Entry i is ItemType i + 1.
  Battery battery;
};

struct Furniture {
  std::string icon;
  std::string name;
  RackType rackType{};
  VariationType variationType{};
  DesignType designType{};
  float unitPrice = 0;
  float refundPrice = 0;

  bool operator==(const Furniture&) const = default;
};

struct SpecialFurniture {
  ElectronicEquipmentType electronicEquipmentType{};
  std::string icon;
  std::string name;
  std::string specialFurnitureTemplate;  // A label; empty when there is no stand.
};

struct CashCounterData {
  std::string icon;
  std::string name;
  CashCounterType cashCounterType{};
  std::string templateLabel;

  const Template& Recipe() const { return RequireTemplate(templateLabel); }
};

struct Level {
  std::string name;
  Vec2 xps;  // Where this level begins, and where the next does.
};

// A product licence, a shop or storage expansion, or a counter upgrade.
struct License {
  std::string icon;
  std::string name;
  int level = 0;
  bool purchased = false;
  float price = 0;
};

// A service bought with energy. Plain `Service` is how the platform's services are reached.
struct ShopService {
  std::string icon;
  ServicesType service{};
  std::string keyTitle;
  std::string keyDescription;
  int level = 0;
  bool purchased = false;
  int energy = 0;
};

struct ShopData {
  std::vector<Furniture> furnitures;
  std::vector<SpecialFurniture> specialFurnitures;
  std::vector<CashCounterData> cashCounters;
  std::vector<Level> levels;
  std::vector<License> licenses;
  std::vector<License> expansions;
  std::vector<License> storage;
  std::vector<License> cashCounter;
  std::vector<ShopService> services;
};

struct ShopDataSO {
  ShopData shop;
  std::vector<CashierData> hiredCashiers;
};

// Throw FormatError, naming the file and the key, for content that the game cannot rely on.
void CheckCatalogue(const ShopData& shop);
void CheckCatalogue(const ItemSO& products, const ShopData& shop);

// The one copy of each, read and checked on first use and kept across reloads of the world.
ItemSO& ProductCatalogue();
ShopDataSO& ShopCatalogue();

}  // namespace Tillory::Quornfield
