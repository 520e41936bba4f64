/*
 * Hands out stretches of one growing vertex buffer and uploads vertices into them. A lease keeps
 * its stretch while the rounded length stays the same; otherwise the stretch joins the free list
 * for its length and another comes from such a list or from the unused end. Growth copies the used
 * part to the same offsets, so leases stay good.
 */
#include "engine/render/gpu/vertex_pool.h"

#include <bit>

namespace Tillory {
namespace {

constexpr uint32_t kFirstCapacity = 1 << 17;

// Lengths come in four steps to each doubling, so that a freed stretch soon fits something else.
uint32_t RoundedLength(size_t count) {
  // 100 vertices give a step of 64 / 4 = 16 and a length of 7 * 16 = 112. An exact multiple still
  // goes up a step, 64 to 80, and a count of 0 gets 8.
  const uint32_t step = std::max(std::bit_floor(static_cast<uint32_t>(count)) / 4, 8u);
  return (static_cast<uint32_t>(count) / step + 1) * step;
}

}  // namespace

void VertexPool::Lease::Return() {
  // Emptying home makes a second return do nothing.
  if (const auto lists = std::exchange(home, {}).lock()) (*lists)[length].push_back(first);
}

VertexPool::VertexPool() { Grow(kFirstCapacity); }

void VertexPool::Write(Lease& lease, std::span<const GpuVertex> vertices) {
  const uint32_t length = RoundedLength(vertices.size());
  if (!Holds(lease) || lease.length != length) {
    // Comes before the new length is set, since the old one picks the free list.
    lease.Return();
    lease.home = free;
    lease.first = Take(length);
    lease.length = length;
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferSubData(GL_ARRAY_BUFFER, lease.first * sizeof(GpuVertex), vertices.size_bytes(), vertices.data());
}

uint32_t VertexPool::Take(uint32_t length) {
  if (std::vector<uint32_t>& spare = (*free)[length]; !spare.empty()) {
    const uint32_t first = spare.back();
    spare.pop_back();
    return first;
  }
  if (used + length > capacity) Grow((used + length) * 3 / 2);
  return std::exchange(used, used + length);
}

void VertexPool::Grow(uint32_t newCapacity) {
  GlBuffer larger;
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, larger);
  glBufferData(GL_ARRAY_BUFFER, newCapacity * sizeof(GpuVertex), nullptr, GL_DYNAMIC_DRAW);
  // Attributes keep the buffer bound when they are declared, so each new buffer needs this again.
  DeclareVertexFormat();
  if (used > 0) {
    glBindBuffer(GL_COPY_READ_BUFFER, vertexBuffer);
    glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_ARRAY_BUFFER, 0, 0, used * sizeof(GpuVertex));
  }
  vertexBuffer = std::move(larger);
  capacity = newCapacity;
}

void VertexPool::SetIndices(std::span<const uint32_t> indices) {
  // The index buffer's binding is part of the bound vertex array.
  Bind();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

}  // namespace Tillory
