#include "engine/render/gpu/world_target.h"

namespace Tillory {
namespace {

constexpr int kSamples = 4;

void Attach(GLuint renderbuffer, GLenum attachment, GLenum format, int samples, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void Blit(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                    fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

WorldTarget::WorldTarget(glm::ivec2 pixels) : size(pixels) {
  glBindFramebuffer(GL_FRAMEBUFFER, sampled);
  Attach(colors, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples, size);
  Attach(depths, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, kSamples, size);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved);
  Attach(resolvedColors, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, size);
}

void WorldTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, sampled);
  glViewport(0, 0, size.x, size.y);
}

void WorldTarget::Present(glm::ivec2 screenSize) const {
  Blit(sampled, size, resolved, size);
  Blit(resolved, size, 0, screenSize);
}

}  // namespace Tillory
