// Base of the components that draw in, measure or react within their object's rectangle.
#pragma once

#include "engine/base/color.h"
#include "engine/ui/rect_transform.h"

namespace Tillory {

class Widget : public Component {
 public:
  RectTransform* Transform() const { return transform; }
  // Shorthand for its object's SetActive.
  void SetVisible(bool visible);

 protected:
  void OnAttached() override;

 private:
  RectTransform* transform = nullptr;
};

// A widget with a colour: an image or a text.
class Graphic : public Widget {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value);
  void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

 private:
  Color color;
};

}  // namespace Tillory
