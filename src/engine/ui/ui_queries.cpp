/*
 * Answers what is on the screen now, by walking the shown widget trees and by picking at single
 * pixels. A control counts as touchable only if a pick inside its visible part comes back with a
 * handler on that very object, so a covered one drops out. The text checks go through the same
 * walk and leave out empty, disabled and fully transparent texts.
 */
#include <fmt/core.h>

#include <functional>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paint.h"
#include "engine/ui/picking.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace Tillory::UI {
namespace {

// Across a control, from its middle outwards.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

// A node that is faded out or scaled to zero ends the walk for all below it too.
void VisitShown(RectTransform& node, const std::function<void(Object*)>& visit) {
  if (IsFadedOut(node.Owner()) || node.Owner()->LocalScale().x == 0 || node.Owner()->LocalScale().y == 0) return;
  visit(node.Owner());
  // Walks a copy, so the loop stays valid if the list of children changes during a visit.
  for (RectTransform* child : std::vector(node.ArrangedChildren())) VisitShown(*child, visit);
}

void VisitShown(const std::function<void(Object*)>& visit) {
  Canvas::RefreshAll();
  for (const auto* canvases : {&Canvas::OnScreen(), &Canvas::InTheWorld()}) {
    for (const Canvas* canvas : *canvases) {
      canvas->Transform()->Size();
      VisitShown(*canvas->Transform(), visit);
    }
  }
}

void VisitShownTexts(const std::function<void(Text&)>& visit) {
  VisitShown([&](Object* object) {
    auto* text = object->Get<Text>();
    if (text && text->Enabled() && text->GetColor().a > 0 && !text->GetText().empty()) visit(*text);
  });
}

// Cuts the rectangle to the screen and to each ancestor that clips, so a control half scrolled out
// keeps only the half that shows.
Rect VisibleRect(RectTransform& rect) {
  Rect visible = Intersection(rect.ScreenRect(), {{}, Input::ScreenSize()});
  for (RectTransform* above = rect.Parent(); above; above = above->Parent()) {
    if (above->ClipsChildren()) visible = Intersection(visible, above->ScreenRect());
  }
  return visible;
}

}  // namespace

Object* TopAt(Vec2 pixel) { return PickAt(pixel).object; }

bool BlocksWorldAt(Vec2 pixel) { return !PassesToWorld(PickAt(pixel)); }

std::optional<Vec2> TouchPoint(Object* control) {
  auto* rect = control->Get<RectTransform>();
  if (!rect || !control->ActiveInHierarchy()) return std::nullopt;
  const Rect visible = VisibleRect(*rect);
  if (visible.Size().x < 1 || visible.Size().y < 1) return std::nullopt;
  // Tries up to 25 pixels, the middle first, so a control whose middle is covered can still be
  // found nearer its edges. A visible part from x 100 to 200 is probed at 150, 130, 170, 110 and
  // 190 for each y.
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      const Vec2 pixel = visible.min + visible.Size() * Vec2(x, y);
      const Component* handler = PickAt(pixel).handler;
      if (handler && handler->Owner() == control) return pixel;
    }
  }
  return std::nullopt;
}

std::vector<Object*> Touchable() {
  std::vector<Object*> controls;
  VisitShown([&](Object* object) {
    if (HandlerOn(object)) controls.push_back(object);
  });
  // Picks only after the walk is over, so that none runs while the trees are being visited.
  std::erase_if(controls, [](Object* control) { return !TouchPoint(control); });
  return controls;
}

std::vector<std::string> TextProblems() {
  std::vector<std::string> problems;
  VisitShownTexts([&](Text& text) {
    const auto report = [&](std::string_view problem) {
      problems.push_back(fmt::format("\"{}\" in {} {}", text.PlainText(), text.Owner()->Parent()->name, problem));
    };
    if (text.Overflows()) report("overflows");
    if (text.LacksGlyph()) report("lacks a glyph");
    // A brace counts only in a text that has a term; in other texts it may be part of the wording.
    if (!text.Term().empty() && text.GetText().find('{') != std::string::npos) report("has an unfilled parameter");
  });
  return problems;
}

std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  VisitShownTexts([&](Text& text) { texts.push_back(text.PlainText()); });
  return texts;
}

}  // namespace Tillory::UI
