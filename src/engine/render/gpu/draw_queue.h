// The triangles of one view, sorted into as few draw calls as their looks allow.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <vector>

#include "engine/render/gpu/baker.h"
#include "engine/render/gpu/view.h"

namespace Tillory {

// Which of the gathered triangles a draw takes, when they are gathered apart: those of the things that have stood
// still for a while, those of the rest, or all of them.
// OverMarks: those of what stands still that may lie over what was drawn over the still picture, see Marked.
enum class Share : uint8_t { All, Still, Moving, OverMarks };

class DrawQueue {
 public:
  using Clock = std::chrono::steady_clock;

  explicit DrawQueue(GpuDevice& gpu, Baker& shapes) : device(gpu), baker(shapes) {}

  // Draws the solid triangles of the renderers that are drawn first, with whatever depth and blend state is set, and
  // sends them to be filled. The Gather that follows leaves them out.
  // `onlyStill` leaves what moves to the gathering, for a view that may keep a still picture.
  void DrawFirst(const View& view, bool shadows, bool onlyStill = false);
  // `keepApart` leaves out the solid triangles of what stands still, for a picture of it that the view may keep, and
  // keeps the rest of it apart from what moves: see Share. GatherStill then adds the ones left out, if they must be
  // drawn.
  void Gather(const View& view, bool shadows, bool keepApart = false);
  void GatherStill();
  // Bakes what Gather would bake for this view, without drawing it, and stops at the first thing that comes after
  // `until`. Answers whether all of it has been made.
  bool Prepare(const View& view, Clock::time_point until);
  // Their solid pieces, without their looks.
  void GatherShadowCasters(const std::vector<MeshRenderer*>& casters);
  // With whatever depth and blend state is set.
  void Draw(Pass pass, Share share = Share::All);
  // All of a pass in turn, telling `each` before every batch whether it moves.
  template <class Each>
  void DrawInTurn(Pass pass, Each each) {
    device.pool.Bind();
    for (const Batch& batch : batches) {
      if (batch.pass != pass || batch.overMarks) continue;
      each(batch.moving);
      device.shaders.Use(batch.look);
      device.DrawIndexed(batch.first, batch.count);
    }
  }
  // The solid triangles, for their depth alone.
  void DrawDepths();
  bool Empty() const { return batches.empty(); }

  std::optional<Rect> OpenSky() const { return openSky; }
  // Grows whenever a gathering apart finds what stands still in the view other than in the one before: other things,
  // other bakes or details of them, or another picture of what hides what. While it stays the same, so do the solid
  // triangles that GatherStill adds.
  uint64_t StillChanges() const { return stillChanges; }
  bool NothingStill() const { return stillBefore.empty(); }
  // Of a gathering apart, where on the screen the solid triangles of what moves, and the sky, may be drawn.
  const ScreenAreas& Marked() const { return marked; }
  // Those in view that want a contact shadow; of a gathering apart, those that move or lie hidden, since the still
  // ones are kept apart in StillGrounded.
  const std::vector<MeshRenderer*>& Grounded() const { return grounded; }
  const std::vector<MeshRenderer*>& StillGrounded() const { return stillGrounded; }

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
    // Whether it goes with what moves; of what stands still, whether it may lie over what moves or the sky.
    bool moving = false;
    const Bounds* bounds = nullptr;
    bool overMarks = false;
  };
  // A renderer or canvas that stands still, as gathered.
  struct StillThing {
    const void* thing;
    uint64_t stamp;
    MeshDetail detail;
    bool operator==(const StillThing&) const = default;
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
    // Which making of a picture it is.
    uint64_t made = 0;
  };
  struct Batch {
    Pass pass;
    Look look;
    bool moving;
    // A copy of those that may lie over the marks, which only Share::OverMarks draws.
    bool overMarks;
    size_t first;
    size_t count;
  };

  void FindCandidates(const View& view);
  void GatherCanvases(const View& view, bool keepApart);
  // Bakes a renderer or canvas. Null while preparing, once the work is spent on others.
  template <class Thing, class... Detail>
  const BakedShape* Afford(Thing& thing, Detail... detail);
  // The pictures of a canvas are made as it is baked.
  bool MakeParts(const MeshRenderer& renderer, MeshDetail detail);
  static bool MakeParts(const CanvasRenderer& /*canvas*/) { return true; }
  // Which of a shape's pieces Add takes.
  // Those drawn first are not yet tested against the coarse depth picture, which is not made then.
  enum class Pieces { All, AllButSolid, SolidDrawnFirst, Solid };
  void Add(const BakedShape& shape, float distance, bool scenery, bool shadows, const View* view = nullptr,
           Pieces which = Pieces::All, bool moving = false, const Bounds* bounds = nullptr);
  void Mark(const View& view);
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
  // Of the last gathering apart: its view, and of what stands still in it, each thing and its candidate.
  std::optional<View> apartView;
  bool apartShadows = false;
  std::vector<StillThing> still;
  std::vector<StillThing> stillBefore;
  std::vector<size_t> stillCandidates;
  uint64_t stillChanges = 0;
  ScreenAreas marked;
  // Grows whenever a coarse depth picture is made; and which making the view's picture is, now and at the last
  // gathering apart.
  uint64_t occlusionsMade = 0;
  uint64_t occlusionMade = 0;
  uint64_t occlusionMadeBefore = 0;
  std::vector<MeshRenderer*> grounded;
  std::vector<MeshRenderer*> stillGrounded;
  // Those that DrawFirst drew for the view that is being gathered.
  std::vector<const MeshRenderer*> drawnFirst;
  // Of a preparation, and whether it left anything out.
  std::optional<Clock::time_point> deadline;
  bool leftOut = false;
};

}  // namespace Tillory
