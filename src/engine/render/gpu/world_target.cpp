#include "engine/render/gpu/world_target.h"

namespace Tillory {
namespace {

// Samples a pixel. A renderer rounds a count up to one that it has, and 1 is not a multisampled count: asking for 1
// gives the next, 4 under the software renderer; only 0 draws one sample a pixel. Samples() says what was given.
constexpr int kSamples = 4;

int Attach(GLuint renderbuffer, GLenum attachment, GLenum format, int samples, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
  GLint given = 0;
  glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &given);
  return given;
}

void Blit(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                    fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

// Samples are only resolved into a picture of the same format, and nothing in the world reads back alpha.
GLenum ScreenFormat() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint alphaBits = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alphaBits);
  return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

}  // namespace

WorldTarget::WorldTarget(glm::ivec2 pixels) : size(pixels), format(ScreenFormat()) {
  glBindFramebuffer(GL_FRAMEBUFFER, sampled);
  samples = Attach(colors, GL_COLOR_ATTACHMENT0, format, kSamples, size);
  Attach(depths, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, kSamples, size);
}

void WorldTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, sampled);
  glViewport(0, 0, size.x, size.y);
}

void WorldTarget::ResolveInto(GLuint framebuffer) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  Bind();
}

// Straight onto a screen of the same size, which saves a resolved copy of the picture. A stretch needs that copy,
// since samples are only blitted to their own size, and so does a screen whose format the samples cannot match.
void WorldTarget::Present(glm::ivec2 screenSize) {
  if (screenSize == size && resolvesOntoScreen) {
    while (glGetError() != GL_NO_ERROR) {
    }
    Blit(sampled, size, 0, screenSize);
    if (glGetError() == GL_NO_ERROR) return;
    resolvesOntoScreen = false;
  }
  if (!resolved) {
    resolved.emplace();
    glBindFramebuffer(GL_FRAMEBUFFER, resolved->framebuffer);
    Attach(resolved->colors, GL_COLOR_ATTACHMENT0, format, 0, size);
  }
  Blit(sampled, size, resolved->framebuffer, size);
  Blit(resolved->framebuffer, size, 0, screenSize);
}

}  // namespace Tillory
