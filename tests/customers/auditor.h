// Watches every frame of a game: follows the goods and the cash, and sees to it that customers get on and keep out of
// the furniture.
#pragma once

#include <map>
#include <vector>

#include "customers/customer_types.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace Tillory::Quornfield {

class Customer;
class ProductBox;

// On shelves, in boxes and in baskets.
int UnitsInShop();

class Auditor {
 public:
  // Opens the books with the shop as it stands.
  Auditor();

  void Watch();
  void ExpectBooksBalance() const;

  // What a test knows to have come in, or gone out, apart from sales and purchases.
  float otherIncome = 0;
  int customersServed = 0;
  int unitsCarriedOff = 0;

 private:
  struct Sighting {
    CustomerState state{};
    Vec3 place;
    float since = 0;
  };

  void NoteDeliveries();
  void NoteCustomer(const Customer& customer);
  void NoteLedger();

  std::vector<Ref<ProductBox>> boxesSeen;
  std::map<const Customer*, Sighting> sightings;
  int unitsReceived = 0;
  int unitsSold = 0;
  double takings = 0;

  float openingCash = 0;
  int day = 0;
  // Income and spending, of the days that are over and of today.
  glm::dvec2 closedDays;
  glm::dvec2 today;
};

}  // namespace Tillory::Quornfield
