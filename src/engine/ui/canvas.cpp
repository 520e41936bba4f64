/*
 * Keeps the enabled canvases in two shared lists, one for the screen and one for the world, and
 * ties each to a renderer that calls back into Fill. Enabling lists a canvas and disabling unlists
 * it. Whatever decides its place, the sort order or the move into the world, is changed between
 * Unlist and List. Screen canvases also paint hidden parts ahead, a slice at a time.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/base/app_static.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_renderer.h"
#include "engine/scene/object.h"
#include "engine/text/localization.h"
#include "engine/ui/paint.h"

namespace Tillory {
namespace {

struct Canvases {
  std::vector<Canvas*> onScreen;
  std::vector<Canvas*> inWorld;
  Vec2 screenSize;
  int wordingRevision = 0;
};
AppStatic<Canvases> canvases;

}  // namespace

float Canvas::ScreenScale() {
  // The smaller ratio wins: 2400x1080 gives 1.875 and 1.5, so the scale is 1.5 and the canvas
  // 1600x720 units. The minimum of one pixel keeps the scale above 0, as others divide by it.
  const Vec2 scales = glm::max(Input::ScreenSize(), 1.0f) / kReferenceSize;
  return std::min(scales.x, scales.y);
}

const std::vector<Canvas*>& Canvas::OnScreen() { return canvases->onScreen; }
const std::vector<Canvas*>& Canvas::InTheWorld() { return canvases->inWorld; }

void Canvas::RefreshAll() {
  if (OnScreen().empty() && InTheWorld().empty()) return;
  if (canvases->screenSize == Input::ScreenSize() && canvases->wordingRevision == Localization::Revision()) return;
  canvases->screenSize = Input::ScreenSize();
  canvases->wordingRevision = Localization::Revision();
  for (Canvas* canvas : OnScreen()) canvas->Transform()->InvalidateTree();
  for (Canvas* canvas : InTheWorld()) canvas->Transform()->InvalidateTree();
}

void Canvas::SetSortOrder(int order) {
  Unlist();
  sortOrder = order;
  if (ActiveAndEnabled()) List();
}

void Canvas::PlaceInWorld(Vec2 sizeInUnits, float widthInMetres) {
  // Must come before `metresPerUnit` changes, because Unlist picks the list to search by InWorld.
  // A panel 400 units wide and 2 metres across gets 0.005, so the width in units must not be 0.
  Unlist();
  worldSize = sizeInUnits;
  metresPerUnit = widthInMetres / sizeInUnits.x;
  if (ActiveAndEnabled()) List();
  Transform()->InvalidateLayout();
}

Vec2 Canvas::Size() const { return InWorld() ? worldSize : Input::ScreenSize() / ScreenScale(); }

std::optional<Vec2> Canvas::PointAt(Vec2 pixel) const {
  if (!InWorld()) return (pixel - Input::ScreenSize() / 2.0f) / ScreenScale();
  const Camera* camera = Camera::Shown();
  if (!camera) return std::nullopt;
  const Ray ray = camera->ScreenPointToRay(pixel);
  // How fast the ray nears the panel's plane, and how far off that plane is, both along its
  // forward axis. A depth of 2 at an approach of 0.5 is met 4 along the ray. An approach of 0 or
  // less means a ray beside the panel or from behind it, and also keeps the division below from 0.
  const float approach = glm::dot(ray.direction, Owner()->Forward());
  const float depth = glm::dot(Owner()->Position() - ray.origin, Owner()->Forward());
  if (approach <= 0 || depth <= 0) return std::nullopt;
  return Vec2(Owner()->InverseTransformPoint(ray.At(depth / approach))) / metresPerUnit;
}

Vec2 Canvas::PixelOf(Vec2 point) const {
  if (!InWorld()) return point * ScreenScale() + Input::ScreenSize() / 2.0f;
  const Camera* camera = Camera::Shown();
  return camera ? Vec2(camera->WorldToScreen(Owner()->TransformPoint(Vec3(point * metresPerUnit, 0)))) : Vec2();
}

void Canvas::Invalidate() {
  if (renderer) renderer->Invalidate();
}

void Canvas::OnAttached() {
  Widget::OnAttached();
  Transform()->canvas = this;
}

void Canvas::OnEnable() { List(); }
void Canvas::OnDisable() { Unlist(); }

void Canvas::MakeRenderer() {
  const CanvasSpace space = InWorld() ? CanvasSpace::World : CanvasSpace::Screen;
  // A renderer is kept for as long as its space fits; a canvas moved into the world gets a new
  // one.
  if (renderer && renderer->Space() == space) return;
  if (renderer) renderer->Remove();
  renderer = Owner()->Add<CanvasRenderer>(space);
  renderer->fill = [this](DrawList& list) { Fill(list); };
  if (space == CanvasSpace::Screen) {
    renderer->paintAhead = [this](DrawList& list, std::chrono::steady_clock::time_point until) {
      PaintHidden(list, until);
    };
  }
}

void Canvas::List() {
  MakeRenderer();
  renderer->order = sortOrder;
  // Listed afresh, so that among equal orders the renderer and the pointer agree on what is on top.
  renderer->SetEnabled(true);
  renderer->Invalidate();
  if (InWorld()) {
    canvases->inWorld.push_back(this);
  } else {
    // Placed after those of equal order: a new 5 among 0, 5, 5, 9 goes just before the 9, on top
    // of the other fives.
    canvases->onScreen.insert(std::ranges::upper_bound(OnScreen(), sortOrder, {}, &Canvas::SortOrder), this);
  }
}

void Canvas::Unlist() {
  if (!renderer) return;
  renderer->SetEnabled(false);
  std::erase(InWorld() ? canvases->inWorld : canvases->onScreen, this);
}

void Canvas::Fill(DrawList& list) {
  const float scale = InWorld() ? metresPerUnit : ScreenScale();
  const Vec2 center = InWorld() ? Vec2() : Input::ScreenSize() / 2.0f;
  Transform()->Size();
  PaintTree(*Transform(),
            {.list = list, .transform = MoveAndScale(center, scale), .canvasScale = scale, .onScreen = !InWorld()});
}

// Once: what it shows, and the parts marked to be painted ahead that are hidden when first asked.
void Canvas::PaintHidden(DrawList& list, std::chrono::steady_clock::time_point until) {
  if (!ahead) {
    ahead.emplace(ScreenScale());
    ahead->Measure(*Transform());
    for (const PaintedAhead* mark : Owner()->GetAllInChildren<PaintedAhead>()) {
      RectTransform* part = mark->Owner()->Get<RectTransform>();
      if (part && part->Parent() && !mark->Owner()->ActiveInHierarchy()) {
        hiddenParts.emplace_back(part);
        ahead->Measure(*part);
      }
    }
  }
  // Measuring may take several calls; until it is done nothing is placed or painted.
  if (!ahead->Measured(until)) return;
  if (!std::exchange(aheadPlaced, true)) {
    const glm::mat3 toScreen = MoveAndScale(Input::ScreenSize() / 2.0f, ScreenScale());
    Transform()->Size();
    ahead->Add(*Transform(), toScreen);
    for (const Ref<RectTransform>& part : hiddenParts) {
      // The part may have died or lost its parent since it was noted.
      if (RectTransform* parent = part ? part->Parent() : nullptr) {
        parent->Size();
        parent->ArrangedChildren();
        ahead->Add(*part, parent->ArrangedRect(), toScreen * parent->ToCanvas());
      }
    }
    hiddenParts.clear();
  }
  ahead->Continue(list, until);
}

}  // namespace Tillory
