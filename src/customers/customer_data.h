// A customer's route and basket, and the form in which customer.json keeps the shoppers across a restart.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cash_counter_type.h"
#include "core/gender_type.h"
#include "core/item_type.h"
#include "customers/customer_types.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/fwd.h"

namespace Tillory::Quornfield {

// Without a shop point it is a stroller's route.
struct AiRoadPointsDataSet {
  Ref<Object> spawnPoint;
  Ref<Object> shopPoint;
  Ref<Object> endPoint;
};

struct PurchasedItem {
  ItemType itemType{};
  float price = 0;  // As it was when the unit left the shelf.
  Ref<Object> tempTransform;
};

struct CustomerStateData {
  Vec3 position;
  Vec3 rotation;
  GenderType genderType{};
  CustomerState customerState{};
  AiPathState aiPathState{};
  std::vector<PurchasedItem> purchasedItems;
  PaymentMethod paymentMethod{};
  CustomerAnimationType customerAnimationType{};
  int skinIndex = 0;
  int roadPointDataSetIndex = 0;
  int queuePointIndex = 0;
  std::vector<ItemType> itemTypesPurchased;
  bool pickingAnItem = false;
  bool addedToWaitingCustomers = false;
  int cashCounterEnqueuedCustomersCount = 0;
  std::vector<Ref<Object>> cashCounterGeneratedIntractableItems;
  CashCounterType cashCounter{};
};

struct CustomerData {
  std::vector<CustomerStateData> customerStateDatas;

  std::string ToText() const;
  // Nothing for a damaged text. Records and units that make no sense are left out.
  static std::optional<CustomerData> Parse(std::string_view text);
};

}  // namespace Tillory::Quornfield
