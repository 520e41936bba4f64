// When offers come and what they pay: content/offers.json.
#pragma once

#include "hub/offer_panel.h"

namespace Tillory::Quornfield {

// Load returns the set by value, so a caller holds its own copy; the zeros and false below are
// what a freshly made one starts with.
struct OfferTuning {
  struct Discord {
    OfferSchedule schedule;
    int rewardEnergyCount = 0;
    float validApplicationPauseDuration = 0;
  };
  struct DoubleProfit {
    float waitTimer = 0;
    float stayTimer = 0;
    float useTimer = 0;
  };

  bool showOffersAtStart = false;
  Discord discord;
  OfferSchedule rateUs;
  DoubleProfit doubleProfit;
  int outOfCashAmount = 0;
  int outOfEnergyAmount = 0;

  static OfferTuning Load();
};

}  // namespace Tillory::Quornfield
