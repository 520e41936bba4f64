// How busy the shop is and what cashiers ask for, from content/customers.json. Times are in seconds.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/cash_counter_type.h"
#include "customers/cashier_types.h"
#include "customers/customer_types.h"

namespace Tillory::Quornfield {

struct CustomerTuning {
  struct Customers {
    int maxPopulation = 0;
    float spawnGap = 0;
    float buyerGap = 0;
    uint8_t strollerPercent = 0;
    uint8_t cashPercent = 0;
    uint8_t inexactCashPercent = 0;
    float itemPickGapTime = 0;
    std::vector<int> sameItemSetsWithProb;
  };
  struct Look {
    CustomerSkinType look{};
    int share = 0;
    bool singleExistence = false;
  };
  struct Cashiers {
    int maxPopulation = 0;
    float spawnGap = 0;
    int minArrivingClockHour = 0;
    int maxArrivingClockHour = 0;
    float customerProcessingTime = 0;
    std::vector<CashierWageDatum> wages;
    std::vector<std::string> femaleNames;
    std::vector<std::string> maleNames;
  };

  Customers customers;
  // The same for both genders.
  std::vector<Look> looks;
  // For each upgrade level.
  std::map<CashCounterType, std::vector<int>> queueLengths;
  Cashiers cashiers;
};

const CustomerTuning& TheCustomerTuning();

}  // namespace Tillory::Quornfield
