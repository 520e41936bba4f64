// Chooses what each new customer looks like, so that no two wear a look that is meant to be unique.
#pragma once

#include <memory>
#include <vector>

#include "core/gender_type.h"
#include "customers/customer_types.h"

namespace Tillory {
struct AnimatorController;
}

namespace Tillory::Quornfield {

struct CustomerSkinDatum {
  int probPercentage = 0;
  GenderType genderType{};
  CustomerSkinType customerSkinType = CustomerSkinType::General;
  std::shared_ptr<const AnimatorController> customerAnimator;
  bool singleExistence = false;
  int inclusiveMinProbRange = 0;
  int inclusiveMaxProbRange = 0;

  bool InProbRange(int value) const { return inclusiveMinProbRange <= value && value <= inclusiveMaxProbRange; }
};

struct CustomerLook {
  CustomerSkinType type = CustomerSkinType::General;
  std::shared_ptr<const AnimatorController> animator;
};

class CustomerLooks {
 public:
  std::vector<CustomerSkinDatum> customersSkinsData;

  // Divides 1..100 among each gender's looks, and complains when their shares do not add up.
  void FillRanges();
  CustomerLook GetNewCustomerSkinTypeAndAnimator(GenderType gender);
  void Release(CustomerSkinType type);
  std::shared_ptr<const AnimatorController> GetCustomerSkinTypeAnimator(CustomerSkinType type, GenderType gender) const;

 private:
  bool IsWorn(CustomerSkinType type) const;

  std::vector<CustomerSkinType> _existingSkinTypes;
};

}  // namespace Tillory::Quornfield
