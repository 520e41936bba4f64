#include "engine/render/gpu/device.h"

#include <string_view>

namespace Tillory {
namespace {

// A software renderer sets triangles up on one core and fills them on the others, but only once it is flushed.
// Flushing part way lets the two overlap. A GPU gains nothing by it.
constexpr size_t kCornersPerFlush = 3 * 14'000;
// A flushed part keeps its binned triangles until the other cores have filled them; left to queue, the parts of the
// busiest shop's frame held about 11 MB. Two in the queue still keep those cores fed.
constexpr size_t kMostPartsQueued = 2;

bool DrawsInSoftware() {
  return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

}  // namespace

GpuDevice::GpuDevice() : inSoftware(DrawsInSoftware()) {
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(streamLayout);
  glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
  DeclareVertexFormat();
}

GpuDevice::~GpuDevice() {
  for (GLsync part : queued) glDeleteSync(part);
}

void GpuDevice::SetState(Depth depth, bool blend, bool cullBackFaces) {
  SetCapability(GL_DEPTH_TEST, depth != Depth::Ignore);
  glDepthMask(depth == Depth::TestAndWrite);
  SetCapability(GL_BLEND, blend);
  SetCapability(GL_CULL_FACE, cullBackFaces);
}

void GpuDevice::DrawIndexed(size_t first, size_t count) {
  while (count > 0) {
    const size_t now = inSoftware ? std::min(count, kCornersPerFlush) : count;
    // GL takes an offset into the bound index buffer as a pointer.
    glDrawElements(GL_TRIANGLES, now, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * sizeof(uint32_t)));  // NOLINT(performance-no-int-to-ptr)
    Count(now);
    first += now;
    count -= now;
    if (count > 0) Flush();
  }
}

void GpuDevice::Flush() {
  if (!inSoftware) return;
  glFlush();
  queued.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
  while (queued.size() > kMostPartsQueued) {
    glClientWaitSync(queued.front(), 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(queued.front());
    queued.pop_front();
  }
}

void GpuDevice::Stream(std::span<const GpuVertex> vertices) {
  glBindVertexArray(streamLayout);
  glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
}

void GpuDevice::DrawStreamed(size_t first, size_t count, int copies) {
  glDrawArraysInstanced(GL_TRIANGLES, first, count, copies);
  Count(count * copies);
}

void GpuDevice::Draw(Look look, std::span<const GpuVertex> vertices) {
  if (vertices.empty()) return;
  Stream(vertices);
  shaders.Use(look);
  DrawStreamed(0, vertices.size());
}

void GpuDevice::Count(size_t corners) {
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(corners / 3);
}

}  // namespace Tillory
