#pragma once

#include <array>

#include "platform/render/draw_list.h"

/// Turns a draw list into pixels with OpenGL ES 3. It needs a current context, and leaves what it
/// makes there to go with the context.
class Painter {
 public:
  /// Loads the atlas.
  Painter();

  /// Paints the bound framebuffer, with the screen's bottom left at the pixel `corner` and black
  /// all around it. Each batch is one draw call.
  void Paint(const DrawList& list, glm::ivec2 corner, Color background);

 private:
  enum Shader { plain, masking, untextured, glyph, shaderCount };
  struct Program {
    unsigned name = 0;
    int screenSize = -1;
  };

  void UpdateGlyphs();
  void Upload(const DrawList& list);
  static Shader ShaderFor(const DrawList::State& state);
  void Use(Shader shader);

  std::array<Program, shaderCount> programs;  // Each is compiled when it is first needed.
  unsigned fullSizeSampler = 0;
  bool hasGlyphTexture = false;
  std::vector<DrawList::PackedVertex> vertices;
  std::vector<std::uint32_t> indices;
};
