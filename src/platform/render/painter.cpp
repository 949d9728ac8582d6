/*
 * Uploads a whole draw list at once, then draws it batch by batch. The constructor loads the atlas
 * and sets up buffers that stay bound, so later steps work on whatever is bound and their order
 * matters: the atlas comes first, and the glyph texture, made at the first glyph change, leaves
 * its unit active for later glyph uploads. Each batch sets its shader, blending, sampler, stencil
 * and clip anew, so none of these carries over from the one before.
 */
#include "platform/render/painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/immortal.h"
#include "platform/render/atlas.h"
#include "platform/render/glyph_sheet.h"
#include "platform/render/screen.h"

namespace {

constexpr GLint atlasUnit = 0;
constexpr GLint glyphUnit = 1;

// Positions are pixels from the screen's bottom left. On a screen 800 wide, x = 600 becomes 600 /
// 800 * 2 - 1 = 0.5 in clip space.
constexpr const char* vertexShader = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inRamp;
out vec2 uv;
out vec4 color;
#ifdef GLYPH
flat out vec2 ramp;
#endif
void main() {
  gl_Position = vec4(inPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
  uv = inUv;
  color = inColor;
#ifdef GLYPH
  ramp = inRamp;
#endif
})";

// Without a graphics card every instruction is paid for at every pixel, so the variants are
// separate programs, and gradients and arcs are made of geometry.
constexpr const char* fragmentShader = R"(
precision highp float;
uniform sampler2D sheet;
in vec2 uv;
in vec4 color;
#ifdef GLYPH
flat in vec2 ramp;
#endif
out vec4 pixel;
void main() {
#ifdef GLYPH
  pixel = color * clamp(texture(sheet, uv).r * ramp.x + ramp.y, 0.0, 1.0);
#elif defined(UNTEXTURED)
  pixel = color;
#else
  // The bias picks the sharper of the two nearest levels.
  pixel = texture(sheet, uv, -0.4) * color;
#endif
#ifdef MASKING
  if (pixel.a < 0.5 * color.a) discard;
#endif
})";

void Attach(GLuint program, GLenum stage, const char* variant, const char* source) {
  const GLuint shader = glCreateShader(stage);
  // The newline that opens each source ends the #define line. PLAIN is tested nowhere, so it
  // selects the default branches.
  const std::array texts{"#version 300 es\n#define ", variant, source};
  glShaderSource(shader, texts.size(), texts.data(), nullptr);
  // A failure is not looked at here: a program with an uncompiled shader cannot link, and Link
  // reports that.
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint Link(const char* variant) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, variant, vertexShader);
  Attach(program, GL_FRAGMENT_SHADER, variant, fragmentShader);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  std::array<char, 256> problem{};
  glGetProgramInfoLog(program, problem.size(), nullptr, problem.data());
  throw std::runtime_error(std::string("the graphics driver refuses a shader: ") + problem.data());
}

/// The texture stays bound to its unit for good.
void MakeTexture(GLint unit, int levels, GLenum format, int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

/// Reads only the atlas's full size. What is drawn opaque is large, and so needs no other level;
/// without a graphics card, choosing one at every pixel is much of a frame's cost.
GLuint MakeFullSizeSampler() {
  // A bound sampler replaces the texture's own filter and wrap settings, so the clamping has to be
  // repeated here.
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return sampler;
}

void LoadAtlas() {
  Atlas& atlas = Immortal<Atlas>();
  MakeTexture(atlasUnit, Atlas::levels, GL_RGBA8, atlas.Width(), atlas.Height());
  atlas.ReadPixels([](const Atlas::Strip& strip) {
    glTexSubImage2D(GL_TEXTURE_2D, strip.level, 0, strip.firstRow, strip.width, strip.height,
                    GL_RGBA, GL_UNSIGNED_BYTE, strip.pixels.data());
  });
}

// NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset in the form of a pointer.
const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void MakeBuffers() {
  using Packed = DrawList::PackedVertex;
  std::array<GLuint, 2> buffers{};
  glGenBuffers(buffers.size(), buffers.data());
  // glVertexAttribPointer records the buffer bound at that moment, so binding comes first. Both
  // buffers stay bound for Fill and glDrawElements.
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  const auto attribute = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Packed),
                          BufferOffset(offset));
  };
  attribute(0, 2, GL_FLOAT, offsetof(Packed, position));
  attribute(1, 2, GL_FLOAT, offsetof(Packed, uv));
  attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Packed, color));
  attribute(3, 2, GL_FLOAT, offsetof(Packed, ramp));
}

void SetEnabled(GLenum capability, bool enabled) {
  enabled ? glEnable(capability) : glDisable(capability);
}

void SetClip(const std::optional<Rect>& clip, glm::ivec2 corner) {
  SetEnabled(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  // A clip counts from the screen's corner but glScissor from the framebuffer's: with the corner
  // at (100, 0), a clip from (10, 20) starts at (110, 20).
  corner += glm::ivec2(clip->min);
  const glm::ivec2 size(clip->Size());
  glScissor(corner.x, corner.y, size.x, size.y);
}

void SetStencil(const Stencil& stencil) {
  using enum Stencil::Compare;
  using enum Stencil::Operation;
  const auto [compare, operation, reference, shows] = stencil;
  // Stencil values are written only while the test is enabled, so a batch that merely writes needs
  // it too.
  SetEnabled(GL_STENCIL_TEST, compare != always || operation != keep);
  glStencilFunc(compare == equal      ? GL_EQUAL
                : compare == notEqual ? GL_NOTEQUAL
                                      : GL_ALWAYS,
                reference, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, operation == replace ? GL_REPLACE : GL_KEEP);
  // With shows false, a batch can mark the stencil without leaving colour.
  glColorMask(shows, shows, shows, shows);
}

void Clear(const DrawList& list, glm::ivec2 corner, Color background) {
  const auto usesStencil = [](const auto& batch) { return batch.state.stencil != Stencil(); };
  // glClear obeys the scissor and the colour mask, so what the last batch set has to go first.
  SetStencil({});
  SetClip({}, corner);
  if (std::ranges::any_of(list.Batches(), usesStencil)) glClear(GL_STENCIL_BUFFER_BIT);
  // A corner off zero means a border: the whole framebuffer turns black, then the scissor limits
  // the background to the screen.
  if (corner != glm::ivec2(0)) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SetClip(Rect{Vec2(0), Screen::Size()}, corner);
  }
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

template <class T>
void Fill(GLenum buffer, const std::vector<T>& contents) {
  // Allocating afresh lets the driver avoid waiting for draws that still read the old contents.
  glBufferData(buffer, static_cast<GLsizeiptr>(contents.size() * sizeof(T)), contents.data(),
               GL_STREAM_DRAW);
}

}  // namespace

Painter::Painter() : fullSizeSampler(MakeFullSizeSampler()) {
  LoadAtlas();
  MakeBuffers();
  glDisable(GL_DITHER);
  // Colours count as already multiplied by their alpha: half-opaque red (0.5, 0, 0, 0.5) over
  // white gives 0.5 + 0.5 * 1 = 1 for red, and 0.5 for green and blue.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Painter::Paint(const DrawList& list, glm::ivec2 corner, Color background) {
  UpdateGlyphs();
  Upload(list);
  glViewport(corner.x, corner.y, Screen::Width(), Screen::Height());
  Clear(list, corner, background);

  std::size_t first = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    const auto& [shading, stencil, clip] = batch.state;
    Use(ShaderFor(batch.state));
    const bool opaque = shading == DrawList::Shading::opaque;
    SetEnabled(GL_BLEND, !opaque);
    // Sampler 0 hands control back to the texture's own settings, and so to its smaller levels.
    glBindSampler(atlasUnit, opaque ? fullSizeSampler : 0);
    SetStencil(stencil);
    SetClip(clip, corner);
    // Offsets are in bytes: after batches of 6 and 12 indices, the third starts at 18 * 4 = 72.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                   BufferOffset(first * sizeof(std::uint32_t)));
    first += batch.indices.size();
  }
}

void Painter::UpdateGlyphs() {
  const GlyphSheet::Rows rows = GlyphSheet::TakeChanges();
  if (rows.texels.empty()) return;
  // It is made after the atlas, so its unit stays the active one.
  if (!std::exchange(hasGlyphTexture, true)) {
    MakeTexture(glyphUnit, 1, GL_R8, GlyphSheet::side, GlyphSheet::side);
  }
  // Changes come as whole rows, so the height is the texel count divided by the side.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, GlyphSheet::side,
                  static_cast<GLsizei>(rows.texels.size() / GlyphSheet::side), GL_RED,
                  GL_UNSIGNED_BYTE, rows.texels.data());
}

void Painter::Upload(const DrawList& list) {
  vertices.clear();
  indices.clear();
  for (const DrawList::Batch& batch : list.Batches()) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    // Each batch counts its vertices from 0. After a first batch of 4, the second's index 0
    // becomes 4.
    for (const std::uint32_t index : batch.indices) indices.push_back(first + index);
  }
  Fill(GL_ARRAY_BUFFER, vertices);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices);
}

Painter::Shader Painter::ShaderFor(const DrawList::State& state) {
  if (state.shading == DrawList::Shading::glyph) return glyph;
  if (state.shading == DrawList::Shading::untextured) return untextured;
  // A sprite that writes the stencil must discard its clear parts, or its whole quad would be
  // marked.
  return state.stencil.operation == Stencil::Operation::keep ? plain : masking;
}

void Painter::Use(Shader shader) {
  Program& program = programs[shader];
  const bool isNew = program.name == 0;
  // The names follow the order of the Shader enum.
  if (isNew) program.name = Link(std::array{"PLAIN", "MASKING", "UNTEXTURED", "GLYPH"}[shader]);
  glUseProgram(program.name);
  if (isNew) {
    program.screenSize = glGetUniformLocation(program.name, "screenSize");
    // Uniforms stay with their program, so the unit is set once, and only after glUseProgram.
    // UNTEXTURED never reads the sheet; should its location be -1, OpenGL ignores the call.
    glUniform1i(glGetUniformLocation(program.name, "sheet"),
                shader == glyph ? glyphUnit : atlasUnit);
  }
  glUniform2f(program.screenSize, Screen::Size().x, Screen::Size().y);
}
