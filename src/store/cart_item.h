// The view of one cart line. It finds its line by its place among its siblings.
#pragma once

#include "engine/scene/component.h"
#include "store/order_item.h"

namespace Tillory::Quornfield {

class CartItem : public Component {
 public:
  Ref<Image> icon;
  Ref<Text> itemNameTxt;
  Ref<Text> itemCountTxt;
  Ref<Text> itemTotalPriceText;

  void Show(const OrderItem& line);
  void PlusItem() { Step(1); }
  // Below one box, the line goes.
  void MinusItem() { Step(-1); }

 private:
  void Step(int boxes);
};

}  // namespace Tillory::Quornfield
