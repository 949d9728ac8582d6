/*
 * Opens a font file through FreeType and answers questions about its glyphs in ems. The
 * constructor loads the face and works out the factor from font units to ems that the later calls
 * multiply by. For a shape, FreeType walks the glyph's outline and calls the free functions below,
 * which pass each step to a Pen that gathers straight edges. Loading a glyph overwrites the face's
 * one glyph slot, so a result must be read before the next load.
 */
#include "platform/text/font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "platform/core/files.h"
#include "platform/core/immortal.h"
#include "platform/render/shape_spline.h"
#include "platform/text/utf8.h"

namespace {

/// Follows the library's walk along an outline.
struct Pen {
  static constexpr int edgesPerCurve = 6;

  static Pen& Of(void* user) { return *static_cast<Pen*>(user); }
  Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * emsPerUnit; }

  int LineTo(Vec2 end) {
    edges.push_back({position, end});
    position = end;
    return 0;
  }

  // Samples the curve at 1/6 to 5/6, then adds the given end itself, so that rounding leaves no
  // gap before the next piece.
  int CurveTo(Vec2 first, Vec2 second, Vec2 end) {
    const Vec2 start = position;
    for (int i = 1; i < edgesPerCurve; ++i) {
      LineTo(BezierPoint(start, first, second, end, static_cast<float>(i) / edgesPerCurve));
    }
    return LineTo(end);
  }

  float emsPerUnit;
  Vec2 position{0};
  std::vector<OutlineEdge> edges;
};

// Adds no edge, which keeps contours apart; FreeType itself draws the closing piece back to a
// contour's start.
int MoveTo(const FT_Vector* to, void* user) {
  Pen::Of(user).position = Pen::Of(user).Point(to);
  return 0;
}

int LineTo(const FT_Vector* to, void* user) {
  return Pen::Of(user).LineTo(Pen::Of(user).Point(to));
}

// Raises the quadratic curve to a cubic, whose controls lie two thirds of the way from either end
// to the single control: ends 0 and 6 with control 3 give 2 and 4.
int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  Pen& pen = Pen::Of(user);
  const Vec2 middle = pen.Point(control), end = pen.Point(to);
  return pen.CurveTo(glm::mix(pen.position, middle, 2.f / 3), glm::mix(end, middle, 2.f / 3), end);
}

int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
  Pen& pen = Pen::Of(user);
  return pen.CurveTo(pen.Point(first), pen.Point(second), pen.Point(to));
}

}  // namespace

struct Font::Face {
  // This also frees the faces opened from the library, so `handle` needs no release of its own.
  ~Face() { FT_Done_FreeType(library); }

  FT_UInt Glyph(char32_t character) const { return FT_Get_Char_Index(handle, character); }
  bool Load(char32_t character) const {
    // Unscaled loading gives font units, so no pixel size has to be set first.
    return FT_Load_Glyph(handle, Glyph(character), FT_LOAD_NO_SCALE) == 0;
  }

  FT_Library library = nullptr;
  FT_Face handle = nullptr;
  float emsPerUnit = 0;
  float capHeight = 0;
};

const Font& Font::Default() { return Immortal<Font>(); }

Font::Font() : face(std::make_unique<Face>()) {
  const std::string path = ShareFolder() / "font.ttf";
  // The order matters, as the first failure stops the chain. The H comes last and stays in the
  // glyph slot, where its height is read below.
  if (FT_Init_FreeType(&face->library) ||
      FT_New_Face(face->library, path.c_str(), 0, &face->handle) || !face->Load(U'H')) {
    throw std::runtime_error("cannot read the font " + path);
  }
  face->emsPerUnit = 1.f / face->handle->units_per_EM;
  face->capHeight = face->handle->glyph->metrics.horiBearingY * face->emsPerUnit;
}

Font::~Font() = default;

bool Font::HasGlyphs(std::string_view text) const {
  while (!text.empty()) {
    // Index 0 is the font's missing glyph.
    if (face->Glyph(TakeCharacter(text)) == 0) return false;
  }
  return true;
}

float Font::Advance(char32_t character) const {
  FT_Fixed advance = 0;
  FT_Get_Advance(face->handle, face->Glyph(character), FT_LOAD_NO_SCALE, &advance);
  return advance * face->emsPerUnit;
}

float Font::CapHeight() const { return face->capHeight; }

std::vector<OutlineEdge> Font::Outline(char32_t character) const {
  static constexpr FT_Outline_Funcs walk{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
  Pen pen{face->emsPerUnit};
  if (face->Load(character)) FT_Outline_Decompose(&face->handle->glyph->outline, &walk, &pen);
  return std::move(pen.edges);
}
