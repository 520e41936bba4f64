// One buffer for the vertices of everything in the world. Each thing leases a stretch of it and writes there only
// when it changes.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/gpu/gl.h"
#include "engine/render/gpu/gpu_vertex.h"

namespace Tillory {

class VertexPool {
  // The first vertex of each free stretch, by the stretch's length.
  using FreeLists = std::map<uint32_t, std::vector<uint32_t>>;

 public:
  // Gives its stretch back when it ends. It needs no GL for that, and may outlive the pool.
  class Lease {
   public:
    Lease() = default;
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() { Return(); }
    uint32_t First() const { return first; }

   private:
    friend class VertexPool;
    void Return();

    std::weak_ptr<FreeLists> home;
    uint32_t first = 0;
    uint32_t length = 0;
  };

  VertexPool();
  // Moves the lease to another stretch if these need another length.
  void Write(Lease& lease, std::span<const GpuVertex> vertices);
  bool Holds(const Lease& lease) const { return !lease.home.owner_before(free) && !free.owner_before(lease.home); }
  void SetIndices(std::span<const uint32_t> indices);
  void Bind() const { glBindVertexArray(layout); }

 private:
  uint32_t Take(uint32_t length);
  void Grow(uint32_t newCapacity);

  GlVertexArray layout;
  GlBuffer vertexBuffer;
  GlBuffer indexBuffer;
  std::shared_ptr<FreeLists> free = std::make_shared<FreeLists>();
  uint32_t used = 0;
  uint32_t capacity = 0;
};

}  // namespace Tillory
