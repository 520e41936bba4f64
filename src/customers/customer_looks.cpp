/*
 * Deals out looks by gender and remembers which types are being worn. FillRanges turns the shares
 * into number ranges, a draw notes its type in _existingSkinTypes, and Release strikes it off so
 * that a unique look can be dealt again.
 */
#include "customers/customer_looks.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"

namespace Tillory::Quornfield {

void CustomerLooks::FillRanges() {
  constexpr int kWhole = 100;
  for (const auto& gender : EnumEntries<GenderType>()) {
    int sum = 0;
    for (CustomerSkinDatum& look : customersSkinsData) {
      if (look.genderType != gender.value) continue;
      // Shares of 50, 30 and 20 give 1..50, 51..80 and 81..100. A share of 0 after the first gives
      // 51..50, which holds no number.
      look.inclusiveMinProbRange = sum + 1;
      look.inclusiveMaxProbRange = sum += look.probPercentage;
    }
    if (sum != kWhole) Log::Error("{} Customer Skin Probability is not 100% filled", gender.name);
  }
}

// Every allowed look is as likely as the next: a share only sizes its range.
CustomerLook CustomerLooks::GetNewCustomerSkinTypeAndAnimator(GenderType gender) {
  std::vector<const CustomerSkinDatum*> allowed;
  for (const CustomerSkinDatum& look : customersSkinsData) {
    // Worn types are noted without gender, so a type worn by a man also bars a woman's unique look
    // of that type.
    if (look.genderType == gender && !(look.singleExistence && IsWorn(look.customerSkinType))) allowed.push_back(&look);
  }
  CustomerLook result{CustomerSkinType::General, GetCustomerSkinTypeAnimator(CustomerSkinType::General, gender)};
  if (!allowed.empty()) {
    const CustomerSkinDatum* look = Random::Pick(allowed);
    // The number comes from the look's own range, so the test fails for an empty range, and the
    // General look chosen above stands.
    if (look->InProbRange(Random::Range(look->inclusiveMinProbRange, look->inclusiveMaxProbRange))) {
      result = {look->customerSkinType, look->customerAnimator};
    }
  }
  if (!IsWorn(result.type)) _existingSkinTypes.push_back(result.type);
  return result;
}

void CustomerLooks::Release(CustomerSkinType type) { std::erase(_existingSkinTypes, type); }

std::shared_ptr<const AnimatorController> CustomerLooks::GetCustomerSkinTypeAnimator(CustomerSkinType type,
                                                                                     GenderType gender) const {
  for (const CustomerSkinDatum& look : customersSkinsData) {
    if (look.customerSkinType == type && look.genderType == gender) return look.customerAnimator;
  }
  // Without an entry for this type and gender, the look goes out with no animator.
  return nullptr;
}

bool CustomerLooks::IsWorn(CustomerSkinType type) const { return std::ranges::count(_existingSkinTypes, type) > 0; }

}  // namespace Tillory::Quornfield
