#include "engine/render/gpu/draw_queue.h"

#include <algorithm>
#include <bit>

#include "engine/base/time.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace Tillory {
namespace {

// A mesh is coarse beyond this many metres, plus so many times its own size, and left out beyond so many times.
constexpr float kFineMetres = 2.4f;
constexpr float kFineSizes = 3.5f;
constexpr float kVisibleSizes = 160;
// A thing baked within so many frames goes with what moves, so that one which moves now and then is not drawn into
// the picture of what stands still only to be taken out again.
constexpr int64_t kSettlingFrames = 30;

// Solid things go by look and then from near to far, scenery last since the rest hides it: a hidden pixel is never
// shaded. Canvases and glass must go from far to near whatever their look.
uint64_t OrderOf(Pass pass, Look look, float distance, bool scenery) {
  const uint64_t nearFirst = std::bit_cast<uint32_t>(distance);
  const uint64_t farFirst = UINT32_MAX - nearFirst;
  const uint64_t byPass = static_cast<uint64_t>(pass) << 62;
  const uint64_t byLook = (uint64_t{look.texture & 0xFFFFFF} << 1 | uint64_t{look.shadowed}) << 32;
  switch (pass) {
    case Pass::Opaque:
      return byPass | uint64_t{scenery} << 61 | byLook | nearFirst;
    case Pass::Decal:
      return byPass | byLook | farFirst;
    default:
      return byPass | farFirst;
  }
}

MeshDetail DetailAt(float distance, const Bounds& bounds) {
  return distance > kFineMetres + glm::length(bounds.Size()) * kFineSizes ? MeshDetail::Coarse : MeshDetail::Full;
}

// Whether the point lies within the bounds across their two largest sizes.
bool Spans(const Bounds& bounds, Vec3 point) {
  const Vec3 size = bounds.Size();
  const int thinnest = size.x <= size.y && size.x <= size.z ? 0 : size.y <= size.z ? 1 : 2;
  for (int axis = 0; axis < 3; ++axis) {
    if (axis != thinnest && (point[axis] < bounds.min[axis] || point[axis] > bounds.max[axis])) return false;
  }
  return true;
}

bool IsShown(const MeshRenderer& renderer, const View& view) {
  return renderer.GetMesh() && view.layers.Has(renderer.Owner()->Layer());
}

}  // namespace

// Nothing hides these yet, since the coarse depth picture of this view is not made: only their clusters that face
// away or are out of view are left out. So a surface goes first only when the eye is over or under it, as in the
// shop; seen from beside it, as through the shop's windows, it waits to be tested against what hides it.
void DrawQueue::DrawFirst(const View& view, bool shadows, bool onlyStill) {
  items.clear();
  drawnFirst.clear();
  for (MeshRenderer* renderer : MeshRenderer::Active()) {
    if (!renderer->drawnFirst || !IsShown(*renderer, view) || renderer->HasJoints()) continue;
    const Bounds& bounds = Baker::BoundsOf(*renderer);
    if (!view.Sees(bounds) || !Spans(bounds, view.eye)) continue;
    const float distance = bounds.DistanceTo(view.eye);
    if (distance >= glm::length(bounds.Size()) * kVisibleSizes) {
      drawnFirst.push_back(renderer);
      continue;
    }
    const BakedShape& shape = baker.Bake(*renderer, DetailAt(distance, bounds));
    // What moves waits to be drawn with what moves, after the still picture is kept.
    if (onlyStill && shape.bakedInFrame + kSettlingFrames > Time::FrameCount()) continue;
    drawnFirst.push_back(renderer);
    Add(shape, distance, renderer->isScenery, shadows, &view, Pieces::SolidDrawnFirst);
  }
  if (items.empty()) return;
  Merge();
  Draw(Pass::Opaque);
  device.Flush();
}

void DrawQueue::Gather(const View& view, bool shadows, bool keepApart) {
  items.clear();
  grounded.clear();
  stillGrounded.clear();
  still.clear();
  stillCandidates.clear();
  FindCandidates(view);
  for (size_t i = 0; i < candidates.size(); ++i) {
    const auto& [renderer, bounds, distance, detail] = candidates[i];
    const bool grounds = renderer->contactShadow != ContactShadow::None;
    if (occlusion->Hides(bounds)) {
      // Its shadow may reach out from behind what hides it; and since it is not baked, it is not known to stand still.
      if (grounds) grounded.push_back(renderer);
      continue;
    }
    const BakedShape& shape = baker.Bake(*renderer, detail);
    const bool moving = shape.bakedInFrame + kSettlingFrames > Time::FrameCount();
    const bool drawn = renderer->drawnFirst && std::ranges::find(drawnFirst, renderer) != drawnFirst.end();
    if (keepApart && !moving) {
      still.push_back({renderer, shape.stamp, detail});
      if (!drawn) stillCandidates.push_back(i);
    }
    if (grounds) (keepApart && !moving ? stillGrounded : grounded).push_back(renderer);
    Add(shape, distance, renderer->isScenery, shadows, &view,
        drawn || (keepApart && !moving) ? Pieces::AllButSolid : Pieces::All, keepApart && moving,
        &candidates[i].bounds);
  }
  drawnFirst.clear();
  GatherCanvases(view, keepApart);
  if (keepApart) {
    if (!apartView || apartView->viewProjection != view.viewProjection || apartView->layers.bits != view.layers.bits ||
        still != stillBefore || occlusionMade != occlusionMadeBefore) {
      ++stillChanges;
    }
    std::swap(still, stillBefore);
    occlusionMadeBefore = occlusionMade;
    apartView = view;
    apartShadows = shadows;
    Mark(view);
  }
  Merge();
}

void DrawQueue::Mark(const View& view) {
  marked.Clear(view.viewProjection);
  if (openSky) marked.Add(Rect{openSky->min * 2.0f - 1.0f, openSky->max * 2.0f - 1.0f});
  const Bounds* last = nullptr;
  for (const Item& item : items) {
    if (!item.moving || item.piece->pass != Pass::Opaque || !item.bounds || item.bounds == last) continue;
    marked.Add(*item.bounds);
    last = item.bounds;
  }
  // Things come one after another, so a thing's pieces are found over the marks together.
  last = nullptr;
  bool over = false;
  for (Item& item : items) {
    const Pass pass = item.piece->pass;
    if (item.moving || pass == Pass::Opaque || pass == Pass::Canvas || pass == Pass::Glass) continue;
    if (item.bounds != last || !item.bounds) over = !item.bounds || marked.Touches(*item.bounds);
    last = item.bounds;
    item.overMarks = over;
  }
}

void DrawQueue::GatherStill() {
  for (const size_t i : stillCandidates) {
    const auto& [renderer, bounds, distance, detail] = candidates[i];
    Add(*renderer->baked, distance, renderer->isScenery, apartShadows, &*apartView, Pieces::Solid);
  }
  Merge();
}

bool DrawQueue::Prepare(const View& view, Clock::time_point until) {
  deadline = until;
  leftOut = false;
  FindCandidates(view);
  for (const auto& [renderer, bounds, distance, detail] : candidates) {
    if (!occlusion->Hides(bounds)) Afford(*renderer, detail);
  }
  GatherCanvases(view, false);
  items.clear();
  deadline.reset();
  return !leftOut;
}

// Bakes what is not yet current until the deadline. What is left out counts only if it was never made, since
// baking it again later is as cheap as in any frame in which it moves.
template <class Thing, class... Detail>
const BakedShape* DrawQueue::Afford(Thing& thing, Detail... detail) {
  if (!deadline) return &baker.Bake(thing, detail...);
  if (baker.IsBaked(thing, detail...)) return thing.baked.get();
  if (Clock::now() < *deadline && MakeParts(thing, detail...)) return &baker.Bake(thing, detail...);
  leftOut = leftOut || !Baker::IsMade(thing, detail...);
  return nullptr;
}

bool DrawQueue::MakeParts(const MeshRenderer& renderer, MeshDetail detail) {
  return baker.MakeParts(renderer, detail, *deadline);
}

void DrawQueue::FindCandidates(const View& view) {
  candidates.clear();
  occluders.clear();
  for (MeshRenderer* renderer : MeshRenderer::Active()) {
    if (!IsShown(*renderer, view)) continue;
    const Bounds& bounds = Baker::BoundsOf(*renderer);
    if (!view.Sees(bounds)) continue;
    const float distance = bounds.DistanceTo(view.eye);
    const float size = glm::length(bounds.Size());
    if (distance >= size * kVisibleSizes) continue;
    const MeshDetail detail = DetailAt(distance, bounds);
    candidates.push_back({renderer, bounds, distance, detail});
    // What moves is left out, so that the picture stays as it was while, say, a door slides; and so does what stands
    // still in the view.
    if (size >= kLeastOccluderSize && !renderer->HasJoints() &&
        renderer->baked->movedInFrame + kSettlingFrames <= Time::FrameCount()) {
      occluders.push_back({renderer, renderer->Version(), detail, candidates.size() - 1});
    }
  }

  // The same occluders seen the same way make the same picture.
  KeptOcclusion& picture = kept[view.layers.bits];
  occlusion = &picture.picture;
  if (picture.whole && picture.viewProjection == view.viewProjection &&
      picture.activeChanges == MeshRenderer::ActiveChanges() && picture.occluders == occluders) {
    openSky = picture.openSky;
    occlusionMade = picture.made;
    return;
  }
  occlusion->Begin(view.viewProjection);
  bool whole = !deadline;
  for (const OccluderKey& key : occluders) {
    const Candidate& candidate = candidates[key.candidate];
    if (occlusion->Hides(candidate.bounds)) continue;
    if (const BakedShape* shape = Afford(*candidate.renderer, candidate.detail)) {
      for (const Occluder& triangle : shape->occluders) occlusion->Add(triangle);
    } else {
      whole = false;
    }
  }
  picture.viewProjection = view.viewProjection;
  picture.activeChanges = MeshRenderer::ActiveChanges();
  std::swap(picture.occluders, occluders);
  picture.openSky = openSky = occlusion->OpenSky();
  picture.whole = whole;
  occlusionMade = picture.made = ++occlusionsMade;
}

void DrawQueue::GatherCanvases(const View& view, bool keepApart) {
  for (CanvasRenderer* canvas : CanvasRenderer::Active()) {
    const Object* owner = canvas->Owner();
    if (canvas->Space() != CanvasSpace::World || !view.layers.Has(owner->Layer())) continue;
    const Vec3 toCanvas = owner->Position() - view.eye;
    const float distance = glm::length(toCanvas);
    if (distance > canvas->maxDistance || glm::dot(toCanvas, owner->Forward()) <= 0) continue;
    const BakedShape* shape = Afford(*canvas);
    if (!shape || !view.Sees(shape->bounds) || occlusion->Hides(shape->bounds)) continue;
    const bool moving = shape->bakedInFrame + kSettlingFrames > Time::FrameCount();
    if (keepApart && !moving) still.push_back({canvas, shape->stamp, MeshDetail::Full});
    Add(*shape, distance, false, false, nullptr, Pieces::All, keepApart && moving, &shape->bounds);
  }
}

void DrawQueue::GatherShadowCasters(const std::vector<MeshRenderer*>& casters) {
  items.clear();
  for (MeshRenderer* renderer : casters) {
    for (const BakedPiece& piece : baker.Bake(*renderer, MeshDetail::Full).pieces) {
      if (piece.pass == Pass::Opaque) {
        items.push_back({0, items.size(), &piece, {}, 0, static_cast<uint32_t>(piece.indices.size())});
      }
    }
  }
  Merge();
}

// The clusters that face away from the eye, and those of a large piece that are out of the view or hidden, go no
// further. Those that are left are joined where they follow one another.
void DrawQueue::Add(const BakedShape& shape, float distance, bool scenery, bool shadows, const View* view, Pieces which,
                    bool moving, const Bounds* bounds) {
  for (const BakedPiece& piece : shape.pieces) {
    if (piece.indices.empty()) continue;
    const bool solid = piece.pass == Pass::Opaque;
    if (which != Pieces::All && solid == (which == Pieces::AllButSolid)) continue;
    const Look look{piece.texture, shadows && piece.sunlit && piece.pass != Pass::Glass};
    const uint64_t order = OrderOf(piece.pass, look, distance, scenery);

    if (piece.clusters.empty() || !view) {
      items.push_back(
          {order, items.size(), &piece, look, 0, static_cast<uint32_t>(piece.indices.size()), moving, bounds});
      continue;
    }
    bool joined = false;
    uint32_t first = 0;
    for (size_t i = 0; i < piece.clusters.size(); first += piece.clusters[i++].count) {
      const Cluster& cluster = piece.clusters[i];
      // The thing's own bounds go with the item, since joined clusters reach past the first one's.
      const Bounds* clusterBounds = piece.clusterBounds.empty() ? nullptr : &piece.clusterBounds[i];
      const bool outOfSight = clusterBounds && (!view->Sees(*clusterBounds) ||
                                                (which != Pieces::SolidDrawnFirst && occlusion->Hides(*clusterBounds)));
      if (cluster.FacesAway(view->eye) || outOfSight) {
        joined = false;
        continue;
      }
      if (joined) {
        items.back().count += cluster.count;
      } else {
        items.push_back({order, items.size(), &piece, look, first, cluster.count, moving, bounds});
      }
      joined = true;
    }
  }
}

void DrawQueue::Merge() {
  // Equals keep their places, because the pieces of a canvas are painted one over another.
  // What moves is drawn after what stands still, but for canvases and glass, which go from far to near whatever moves.
  std::ranges::sort(items, {}, [](const Item& item) {
    const Pass pass = item.piece->pass;
    return std::tuple(item.moving && pass != Pass::Canvas && pass != Pass::Glass, item.order, item.arrival);
  });
  indices.clear();
  batches.clear();
  // Those that may lie over the marks again after all, in the same order.
  for (const bool overMarks : {false, true}) {
    const size_t firstBatch = batches.size();
    for (const Item& item : items) {
      if (overMarks && !item.overMarks) continue;
      const BakedPiece& piece = *item.piece;
      if (batches.size() == firstBatch || batches.back().pass != piece.pass || batches.back().look != item.look ||
          batches.back().moving != item.moving) {
        batches.push_back({piece.pass, item.look, item.moving, overMarks, indices.size(), 0});
      }
      batches.back().count += item.count;
      const auto from = piece.indices.begin() + item.first;
      indices.insert(indices.end(), from, from + item.count);
    }
  }
  device.pool.SetIndices(indices);
}

void DrawQueue::Draw(Pass pass, Share share) {
  device.pool.Bind();
  for (const Batch& batch : batches) {
    const bool taken = share == Share::All || (share == Share::Moving) == batch.moving;
    if (batch.pass != pass || !taken || (share == Share::OverMarks) != batch.overMarks) continue;
    device.shaders.Use(batch.look);
    device.DrawIndexed(batch.first, batch.count);
  }
}

void DrawQueue::DrawDepths() {
  device.pool.Bind();
  device.shaders.UseDepthOnly();
  for (const Batch& batch : batches) {
    if (batch.pass == Pass::Opaque) device.DrawIndexed(batch.first, batch.count);
  }
}

}  // namespace Tillory
