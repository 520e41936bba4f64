#include "engine/render/gpu/still_picture.h"

namespace Tillory {
namespace {

void MakeTexture(GLuint texture, GLenum format, glm::ivec2 size) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

}  // namespace

// One sample a pixel: four would take as much memory again as the world's target. Where something that moves crosses
// the edge of something still, its samples then meet one colour and depth for the whole pixel instead of four.
StillPicture::Pictures::Pictures(const WorldTarget& target) : size(target.Size()), format(target.Format()) {
  MakeTexture(colors, format, size);
  MakeTexture(depths, GL_DEPTH24_STENCIL8, size);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
}

void StillPicture::Keep(const WorldTarget& target, Key key) {
  if (!pictures || pictures->size != target.Size() || pictures->format != target.Format()) {
    pictures.reset();
    pictures.emplace(target);
  }
  target.ResolveInto(pictures->framebuffer);
  kept = std::move(key);
}

void StillPicture::Restore(GpuDevice& device) const {
  device.SetState(Depth::TestAndWrite, false, false);
  glDepthFunc(GL_ALWAYS);
  glActiveTexture(GL_TEXTURE0 + Shaders::kDepthsUnit);
  glBindTexture(GL_TEXTURE_2D, pictures->depths);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, pictures->colors);
  device.shaders.UseCopy();
  glBindVertexArray(empty);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // A call, though not a triangle of the world.
  ++device.stats.drawCalls;
  glDepthFunc(GL_LEQUAL);
}

}  // namespace Tillory
