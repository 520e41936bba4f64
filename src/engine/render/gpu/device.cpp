#include "engine/render/gpu/device.h"

namespace Tillory {

Device::Device() {
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(streamLayout);
  glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
  DeclareVertexFormat();
}

void Device::SetState(Depth depth, bool blend, bool cullBackFaces) {
  SetCapability(GL_DEPTH_TEST, depth != Depth::Ignore);
  glDepthMask(depth == Depth::TestAndWrite);
  SetCapability(GL_BLEND, blend);
  SetCapability(GL_CULL_FACE, cullBackFaces);
}

void Device::DrawIndexed(size_t first, size_t count) {
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(uint32_t)));
  Count(count);
}

void Device::Stream(std::span<const GpuVertex> vertices) {
  glBindVertexArray(streamLayout);
  glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
}

void Device::DrawStreamed(size_t first, size_t count, int copies) {
  glDrawArraysInstanced(GL_TRIANGLES, first, count, copies);
  Count(count * copies);
}

void Device::Draw(Look look, std::span<const GpuVertex> vertices) {
  if (vertices.empty()) return;
  Stream(vertices);
  shaders.Use(look);
  DrawStreamed(0, vertices.size());
}

void Device::Count(size_t corners) {
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(corners / 3);
}

}  // namespace Tillory
