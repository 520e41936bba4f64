/*
 * Builds the shader programs and switches between them. A set of feature bits picks a program,
 * which is compiled from shared sources on first use and kept until the destructor. Callers set
 * the public matrices and lights first and then call one of the Use methods, which sends these
 * values to the program it makes current. The copy program stands apart and takes none of them.
 */
#include "engine/render/gpu/shaders.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "engine/render/gpu/gpu_vertex.h"

namespace Tillory {
namespace {

// The bits also index `programs`, whose 9 places end at kDepthOnly, so that bit must stand alone.
enum Feature : unsigned { kTextured = 1, kShadowed = 2, kOutline = 4, kDepthOnly = 8 };

// Colours leave here multiplied by alpha. Of the light bytes, x scales the sky's light, y the
// sun's, and z adds light that depends on neither. With shadows the sun's part travels apart, so
// that the fragment stage can dim it alone. Outline instances step by an eighth of a turn;
// multiplying by w lets the shift survive the perspective divide.
constexpr char kVertexSource[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 light;
uniform mat4 viewProjection;
uniform mat4 toShadowMap;
uniform vec3 skyLight;
uniform vec3 sunLight;
uniform vec2 reach;
out vec4 tint;
#if TEXTURED
out vec2 place;
#endif
#if SHADOWED
out vec3 sunTint;
out vec3 shadowPlace;
#endif

void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  vec3 paint = color.rgb * color.a;
  tint = vec4(paint * (skyLight * light.x + light.z), color.a);
#if SHADOWED
  sunTint = paint * sunLight * light.y;
  shadowPlace = (toShadowMap * vec4(position, 1.0)).xyz * 0.5 + 0.5;
#else
  tint.rgb += paint * sunLight * light.y;
#endif
#if TEXTURED
  place = uv;
#endif
#if OUTLINE
  float angle = float(gl_InstanceID) * 0.7853982;
  gl_Position.xy += vec2(cos(angle), sin(angle)) * reach * gl_Position.w;
  // A little nearer, so that the surface it stands on does not hide the line.
  gl_Position.z -= 0.02 / max(gl_Position.w, 1.0);
#endif
})";

// For the shadow map, which keeps only depths.
constexpr char kDepthVertexSource[] = R"(
layout(location = 0) in vec3 position;
uniform mat4 viewProjection;

void main() { gl_Position = viewProjection * vec4(position, 1.0); })";

constexpr char kDepthFragmentSource[] = R"(
void main() {})";

// Sunlight that passes the shadow test is added before the picture is multiplied in, so the
// picture colours both kinds of light. The bias of -0.4 leans towards sharper mipmaps.
constexpr char kFragmentSource[] = R"(
precision highp float;
in vec4 tint;
#if TEXTURED
uniform sampler2D picture;
in vec2 place;
#endif
#if SHADOWED
uniform highp sampler2DShadow shadowMap;
in vec3 sunTint;
in vec3 shadowPlace;
#endif
out vec4 result;

void main() {
  result = tint;
#if SHADOWED
  result.rgb += sunTint * texture(shadowMap, shadowPlace);
#endif
#if TEXTURED
  result *= texture(picture, place, -0.4);
#endif
})";

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), a triangle that encloses the whole
// clip square.
constexpr char kCopyVertexSource[] = R"(#version 300 es
void main() {
  gl_Position = vec4(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0, 0.0, 1.0);
})";

constexpr char kCopyFragmentSource[] = R"(#version 300 es
precision highp float;
uniform highp sampler2D colors;
uniform highp sampler2D depths;
out vec4 result;

void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  result = texelFetch(colors, at, 0);
  gl_FragDepth = texelFetch(depths, at, 0).r;
})";

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint Link(const std::string& vertexSource, const std::string& fragmentSource) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, vertexSource);
  Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  // A stage that did not compile makes linking fail too, so this one check covers both steps.
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  std::array<char, 256> reason{};
  glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
  glDeleteProgram(program);
  throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", reason.data()));
}

GLuint Link(unsigned features) {
  // The version line must open the source. Each define holds its masked bit, such as SHADOWED 2,
  // and #if takes anything but 0 as true.
  const std::string header =
      fmt::format("#version 300 es\n#define TEXTURED {}\n#define SHADOWED {}\n#define OUTLINE {}\n",
                  features & kTextured, features & kShadowed, features & kOutline);
  const bool depthOnly = features & kDepthOnly;
  return Link(header + (depthOnly ? kDepthVertexSource : kVertexSource),
              header + (depthOnly ? kDepthFragmentSource : kFragmentSource));
}

}  // namespace

void DeclareVertexFormat() {
  // Bytes are normalised, so 255 reaches the shader as 1.0. The locations must match those in the
  // vertex sources.
  const auto declare = [](GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // GL takes an offset into the bound vertex buffer as a pointer.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(GpuVertex),
                          reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
  };
  declare(0, 3, GL_FLOAT, offsetof(GpuVertex, position));
  declare(1, 2, GL_FLOAT, offsetof(GpuVertex, uv));
  declare(2, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
  declare(3, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, light));
}

Shaders::~Shaders() {
  // Places that were not used hold the name 0, which GL ignores.
  for (const Program& program : programs) glDeleteProgram(program.name);
  glDeleteProgram(copy);
}

const Shaders::Program& Shaders::Activate(unsigned features) {
  Program& program = programs[features];
  // The name is stored after Link returns, so a refused shader leaves the place empty and the next
  // call tries again.
  if (program.name == 0) {
    const GLuint name = Link(features);
    const auto find = [name](const char* uniform) { return glGetUniformLocation(name, uniform); };
    program = {name, find("viewProjection"), find("toShadowMap"), find("skyLight"), find("sunLight"), find("reach")};
    // glUniform acts on the current program, hence this call first. The sampler keeps its unit, so
    // setting it once is enough; without shadows its location is -1, which GL skips.
    glUseProgram(name);
    glUniform1i(find("shadowMap"), kShadowUnit);
  }
  glUseProgram(program.name);
  // Uniforms belong to each program separately, so the fields are sent at every switch.
  glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &viewProjection[0].x);
  glUniformMatrix4fv(program.toShadowMap, 1, GL_FALSE, &toShadowMap[0].x);
  glUniform3fv(program.skyLight, 1, &skyLight.x);
  glUniform3fv(program.sunLight, 1, &sunLight.x);
  return program;
}

void Shaders::Use(Look look) {
  // Texture 0 means plain colour. A textured and shadowed look gives 1 | 2, the program at index
  // 3.
  Activate((look.texture != 0 ? kTextured : 0u) | (look.shadowed ? kShadowed : 0u));
  glBindTexture(GL_TEXTURE_2D, look.texture);
}

void Shaders::UseDepthOnly() { Activate(kDepthOnly); }

void Shaders::UseOutline(Vec2 reach) { glUniform2fv(Activate(kOutline).reach, 1, &reach.x); }

void Shaders::UseCopy() {
  if (copy == 0) {
    copy = Link(kCopyVertexSource, kCopyFragmentSource);
    glUseProgram(copy);
    glUniform1i(glGetUniformLocation(copy, "colors"), 0);
    glUniform1i(glGetUniformLocation(copy, "depths"), kDepthsUnit);
  }
  glUseProgram(copy);
}

}  // namespace Tillory
