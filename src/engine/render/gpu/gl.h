// OpenGL ES objects that free themselves. Nothing outside this folder includes it.
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace Tillory {

// Owns one GL name. Declaring the moves rules out copies, so no two objects delete the same name.
// A context must be current whenever a name is made or deleted.
template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &name); }
  GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
  // Swaps instead of deleting: the name held before passes to the other object, which frees it at
  // its own end, and assigning an object to itself changes nothing.
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(name, other.name);
    return *this;
  }
  ~GlObject() {
    if (name != 0) Delete(1, &name);
  }
  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

inline void SetCapability(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// For the bound 2D texture.
inline void SetSampling(GLint shrinkFilter, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinkFilter);
  // Enlarging knows no mipmap filters, so the shrinking filter, which may be one, cannot serve
  // here too.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace Tillory
