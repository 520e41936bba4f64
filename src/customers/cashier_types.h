// What a cashier can be and do, and what one costs.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/fwd.h"

namespace Tillory::Quornfield {

TILLORY_ENUM(CashierState, JustInitialized, GoingToOfferPoint, WaitingOnOfferPoint, BeingInterviewed, Hired, Rejected,
             GoingToCashCounter, WorkingOnCashCounter, GoingToEndPoint)
TILLORY_ENUM(CashierAnimationType, Idle, Walk, Working, Reaction)
TILLORY_ENUM(CashierWalkType, CV_Holding_Simple, CV_Holding_Passive, Normal)
TILLORY_ENUM(CashierIdleType, JustBreathing, Normal, CV_Holding)
TILLORY_ENUM(CashierReactionType, Bad, Good)
TILLORY_ENUM(CashierHiringStatus, None, Hired, Rejected)

struct CashierRoadPointsDataSet {
  Ref<Object> spawnPoint;
  Ref<Object> offerPoint;
  Ref<Object> endPoint;
};

// The player trades cash against energy: `split` 0 is the lowest wage and the most energy, 1 the reverse.
struct CashierWageDatum {
  float minPerHourWage = 0;
  float maxPerHourWage = 0;
  int minEnergy = 0;
  int maxEnergy = 0;

  float PerHourWage(float split) const { return Lerp(minPerHourWage, maxPerHourWage, split); }
  int EnergyToConsume(float split) const {
    return static_cast<int>(Lerp(static_cast<float>(minEnergy), static_cast<float>(maxEnergy), 1 - split));
  }
};

}  // namespace Tillory::Quornfield
