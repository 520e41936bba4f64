#include "engine/render/gpu/device.h"

#include <dlfcn.h>
#include <sys/mman.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

struct Mapping {
  uintptr_t from = 0;
  uintptr_t to = 0;
  std::string file;
};

// A line of the process's map of its pages that starts a mapping, with its file if it is a read-only mapping of one;
// nothing for the lines after it, which tell of its pages.
std::optional<Mapping> ReadOnlyFileOf(const std::string& line) {
  unsigned long from = 0, to = 0;
  char permissions[5] = {};
  int pathAt = 0;
  if (line.find('-') > line.find(' ') ||
      std::sscanf(line.c_str(), "%lx-%lx %4s %*s %*s %*s %n", &from, &to, permissions, &pathAt) != 3)
    return std::nullopt;
  const std::string_view access(permissions);
  if ((access != "r-xp" && access != "r--p") || pathAt == 0 || line[pathAt] != '/') return Mapping{from, to, {}};
  return Mapping{from, to, line.substr(pathAt)};
}

// Loading the libraries of the window and the renderer touches much more of their files than the game ever reads
// again: the loader reads their symbol and relocation tables, each starts itself up, and the system maps the pages
// around every page so read. A software renderer's compiler library alone had 35 MB of its code so touched once it
// was loaded, which then stayed resident for the whole run. Given back, the pages that the game does use come back
// from the file as it reads them, as they would after the system had reclaimed them. Only read-only mappings of the
// program and of the libraries it has loaded, whose pages are all as in the file, are given back: never one with a
// page that was written to, such as relocations. Each library is held loaded meanwhile, so that none of its mappings
// can give way to other memory before its pages are given back.
void GiveBackPagesOfStartUp() {
#ifdef __linux__
  // Held first, and only then read, so that what is read stays so; and held all at once, since finding a library by
  // its name reads the tables of all of them.
  std::error_code failed;
  const std::string program = std::filesystem::read_symlink("/proc/self/exe", failed).string();
  std::map<std::string, void*> held;
  std::ifstream files("/proc/self/maps");
  for (std::string line; std::getline(files, line);) {
    const std::optional<Mapping> mapping = ReadOnlyFileOf(line);
    if (!mapping || mapping->file.empty() || mapping->file == program || held.contains(mapping->file)) continue;
    held[mapping->file] = dlopen(mapping->file.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  }

  std::vector<Mapping> clean;
  std::ifstream pages("/proc/self/smaps");
  Mapping current;
  for (std::string line; std::getline(pages, line);) {
    unsigned long written = 0;
    if (const std::optional<Mapping> mapping = ReadOnlyFileOf(line)) {
      current = *mapping;
    } else if (std::sscanf(line.c_str(), "Anonymous: %lu", &written) == 1 && written == 0 && !current.file.empty()) {
      const auto library = held.find(current.file);
      if (current.file == program || (library != held.end() && library->second)) clean.push_back(current);
    }
  }
  for (const Mapping& mapping : clean)
    madvise(reinterpret_cast<void*>(mapping.from), mapping.to - mapping.from, MADV_DONTNEED);
  for (const auto& [file, library] : held) {
    if (library) dlclose(library);
  }
#endif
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
  // Once in a run, and on a thread of its own, since reading what is mapped takes some milliseconds.
  static std::once_flag once;
  std::call_once(once, [this] { givingBackPages = std::jthread(GiveBackPagesOfStartUp); });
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
