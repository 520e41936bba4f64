/*
 * Ties a widget to its object's RectTransform, adds it to the list there and asks for a new
 * layout.
 */
#include "engine/ui/widget.h"

#include "engine/scene/object.h"

namespace Tillory {

void Widget::OnAttached() {
  transform = RectTransform::Of(Owner());
  transform->widgets.emplace_back(this);
  transform->InvalidateLayout();
}

void Widget::SetVisible(bool visible) { Owner()->SetActive(visible); }

}  // namespace Tillory
