// The triangles of one view, sorted into as few draw calls as their looks allow.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <vector>

#include "engine/render/gpu/baker.h"
#include "engine/render/gpu/view.h"

namespace Tillory {

class DrawQueue {
 public:
  using Clock = std::chrono::steady_clock;

  explicit DrawQueue(GpuDevice& gpu, Baker& shapes) : device(gpu), baker(shapes) {}

  // Draws the solid triangles of the renderers that are drawn first, with whatever depth and blend state is set, and
  // sends them to be filled. The Gather that follows leaves them out.
  void DrawFirst(const View& view, bool shadows);
  void Gather(const View& view, bool shadows);
  // Bakes what Gather would bake for this view, without drawing it, and stops at the first thing that comes after
  // `until`. Answers whether all of it has been made.
  bool Prepare(const View& view, Clock::time_point until);
  // Their solid pieces, without their looks.
  void GatherShadowCasters(const std::vector<MeshRenderer*>& casters);
  // With whatever depth and blend state is set.
  void Draw(Pass pass);
  // The solid triangles, for their depth alone.
  void DrawDepths();
  bool Empty() const { return batches.empty(); }

  std::optional<Rect> OpenSky() const { return openSky; }
  // Those in view that want a contact shadow.
  const std::vector<MeshRenderer*>& Grounded() const { return grounded; }

 private:
  struct Candidate {
    MeshRenderer* renderer;
    Bounds bounds;
    float distance;
    MeshDetail detail;
  };
  struct Item {
    uint64_t order;
    size_t arrival;
    const BakedPiece* piece;
    Look look;
    // Of the piece's indices.
    uint32_t first;
    uint32_t count;
  };
  // What the coarse depth picture of a view is made of: the large, still renderers in view, in turn.
  struct OccluderKey {
    const MeshRenderer* renderer;
    int version;
    MeshDetail detail;
    // Of the candidate.
    size_t candidate;
    bool operator==(const OccluderKey& other) const {
      return renderer == other.renderer && version == other.version && detail == other.detail;
    }
  };
  // The picture of a kind of view, by its layers, which is made again only when the view or what it is made of
  // changes, since a view that stands still mostly sees things that stand still.
  struct KeptOcclusion {
    Occlusion picture;
    Mat4 viewProjection{0};
    uint64_t activeChanges = 0;
    std::vector<OccluderKey> occluders;
    std::optional<Rect> openSky;
    bool whole = false;
  };
  struct Batch {
    Pass pass;
    Look look;
    size_t first;
    size_t count;
  };

  void FindCandidates(const View& view);
  void GatherCanvases(const View& view);
  // Bakes a renderer or canvas. Null while preparing, once the work is spent on others.
  template <class Thing, class... Detail>
  const BakedShape* Afford(Thing& thing, Detail... detail);
  // The pictures of a canvas are made as it is baked.
  bool MakeParts(const MeshRenderer& renderer, MeshDetail detail);
  static bool MakeParts(const CanvasRenderer& /*canvas*/) { return true; }
  // Which of a shape's pieces Add takes.
  enum class Pieces { All, Solid, AllButSolid };
  void Add(const BakedShape& shape, float distance, bool scenery, bool shadows, const View* view = nullptr,
           Pieces which = Pieces::All);
  void Merge();

  GpuDevice& device;
  Baker& baker;
  std::map<uint32_t, KeptOcclusion> kept;
  Occlusion* occlusion = &kept[0].picture;
  std::optional<Rect> openSky;
  std::vector<OccluderKey> occluders;
  std::vector<Candidate> candidates;
  std::vector<Item> items;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
  std::vector<MeshRenderer*> grounded;
  // Those that DrawFirst drew for the view that is being gathered.
  std::vector<const MeshRenderer*> drawnFirst;
  // Of a preparation, and whether it left anything out.
  std::optional<Clock::time_point> deadline;
  bool leftOut = false;
};

}  // namespace Tillory
