// A unit that lies on a counter, waiting for the tap that scans it.
#pragma once

#include "customers/flight.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace Tillory::Quornfield {

class CashCounter;

class IntractableCheckoutItem : public Component {
 public:
  Ref<CashCounter> cashCounter;
  // Into the customer's purchasedItems.
  int index = 0;

  // Hops out of the basket onto `point`.
  void Initialize(int itemIndex, Object* point, CashCounter* counter);
  bool IsActive() const;
  void SetIsActive(bool active);
  bool CheckedOut() const { return _checkedOut; }
  // Hops into the bag and is gone.
  void CheckOutMove(Object* target, float curveSpeed, float curveHeight);

 private:
  void OnWorldPress() override;
  void FitTapArea();
  void MoveOnCurve(Flight flight);
  Routine Hop(Flight flight);

  Ref<Outline> _outline;
  Ref<BoxCollider> tapArea;
  RoutineHandle hop;
  bool _checkedOut = false;
};

}  // namespace Tillory::Quornfield
