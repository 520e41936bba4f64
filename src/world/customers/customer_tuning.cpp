/*
 * Reads the tuning of customers and cashiers from customers.json on first use, and keeps that one
 * copy for the rest of the run. Before it is handed out, a lambda checks what the counters and
 * cashiers rely on and reports a bad file through FailContent.
 */
#include "world/customers/customer_tuning.h"

#include "engine/io/record.h"
#include "world/customers/counter_model.h"

namespace Tillory::Quornfield {

TILLORY_RECORD(CashierWageDatum, minPerHourWage, maxPerHourWage, minEnergy, maxEnergy)
TILLORY_RECORD(CustomerTuning::Customers, maxPopulation, spawnGap, buyerGap, strollerPercent, cashPercent,
               inexactCashPercent, itemPickGapTime, sameItemSetsWithProb)
TILLORY_RECORD(CustomerTuning::Look, look, share, singleExistence)
TILLORY_RECORD(CustomerTuning::Cashiers, maxPopulation, spawnGap, minArrivingClockHour, maxArrivingClockHour,
               customerProcessingTime, wages, femaleNames, maleNames)
TILLORY_RECORD(CustomerTuning, customers, looks, queueLengths, cashiers)

const CustomerTuning& TheCustomerTuning() {
  static const CustomerTuning tuning = [] {
    constexpr char kFile[] = "customers.json";
    auto loaded = LoadContent<CustomerTuning>(kFile);
    for (const auto& type : EnumEntries<CashCounterType>()) {
      // The counter templates index this list by level - 1 and take its last entry for the length
      // of the queue, so it needs exactly three.
      if (loaded.queueLengths[type.value].size() != CounterShape::kLevels) {
        FailContent(kFile, "queueLengths: each counter needs one length for each level");
      }
    }
    if (loaded.cashiers.femaleNames.empty() || loaded.cashiers.maleNames.empty() || loaded.cashiers.wages.empty()) {
      FailContent(kFile, "cashiers: wages and names must not be empty");
    }
    return loaded;
  }();
  return tuning;
}

}  // namespace Tillory::Quornfield
