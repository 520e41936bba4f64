#include "customers/customer_data.h"

#include "engine/io/record.h"

namespace Tillory {

// The format has room for references to objects, which mean nothing after a restart.
static Json ToJson(const Ref<Object>& /*object*/) { return Json::Members{{"instanceID", 0}}; }
static void ReadJson(const JsonCursor& /*at*/, Ref<Object>& /*object*/) {}

namespace Quornfield {

TILLORY_RECORD(PurchasedItem, itemType, price, tempTransform)
TILLORY_RECORD(CustomerStateData, position, rotation, genderType, customerState, aiPathState, purchasedItems,
               paymentMethod, customerAnimationType, skinIndex, roadPointDataSetIndex, queuePointIndex,
               itemTypesPurchased, pickingAnItem, addedToWaitingCustomers, cashCounterEnqueuedCustomersCount,
               cashCounterGeneratedIntractableItems, cashCounter)
TILLORY_RECORD(CustomerData, customerStateDatas)

namespace {
// Far above any real price, and low enough for a whole bill to fit the keypad.
constexpr float kHighestPrice = 999;

template <class E>
bool IsKnown(E value) {
  return !EnumName(value).empty();
}

bool IsSellable(const PurchasedItem& unit) {
  return IsKnown(unit.itemType) && unit.itemType != ItemType::None && unit.price >= 0 && unit.price <= kHighestPrice;
}
}  // namespace

std::string CustomerData::ToText() const { return ToJsonText(*this); }

std::optional<CustomerData> CustomerData::Parse(std::string_view text) {
  CustomerData data;
  try {
    data = FromJsonText<CustomerData>(text);
  } catch (const FormatError&) {
    return std::nullopt;
  }
  for (CustomerStateData& record : data.customerStateDatas) {
    std::erase_if(record.purchasedItems, std::not_fn(IsSellable));
    if (!IsKnown(record.customerAnimationType)) record.customerAnimationType = CustomerAnimationType::Idle;
  }
  std::erase_if(data.customerStateDatas, [](const CustomerStateData& record) {
    return !IsKnown(record.genderType) || record.purchasedItems.empty();
  });
  return data;
}

}  // namespace Quornfield
}  // namespace Tillory
