// Base of the components that draw in, measure or react within their object's rectangle.
#pragma once

#include "engine/base/color.h"
#include "engine/ui/rect_transform.h"

namespace Tillory {

struct PaintState;

class Widget : public Component {
 public:
  RectTransform* Transform() const { return transform; }
  // Shorthand for its object's SetActive.
  void SetVisible(bool visible);

  // The room that it asks for, if it has any say.
  virtual std::optional<float> ContentWidth() { return std::nullopt; }
  virtual std::optional<float> ContentHeight(float /*width*/) { return std::nullopt; }
  virtual bool FillsRow() { return false; }
  // Gives the laid-out children their frames, or answers false and leaves them to their anchors.
  virtual bool Arrange(Vec2 /*size*/) { return false; }

  // Changes how its object, and all below it, is painted.
  virtual void Restyle(PaintState& /*state*/, const Rect& /*rect*/) {}
  virtual void Paint(const PaintState& /*state*/, const Rect& /*rect*/) {}
  virtual void PaintOverChildren(const PaintState& /*state*/, const Rect& /*rect*/) {}

 protected:
  void OnAttached() override;
  void OnEnable() override { transform->Repaint(); }
  void OnDisable() override { transform->Repaint(); }

  // Sets a field that affects only the looks, or the layout too. Answers whether it changed.
  template <class T>
  bool ChangeLook(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    transform->Repaint();
    return true;
  }
  template <class T>
  bool ChangeLayout(T& field, const T& value) {
    if (!ChangeLook(field, value)) return false;
    transform->InvalidateLayout();
    return true;
  }

 private:
  RectTransform* transform = nullptr;
};

// A widget with a colour: an image or a text.
class Graphic : public Widget {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { ChangeLook(color, value); }
  void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

 private:
  Color color;
};

}  // namespace Tillory
