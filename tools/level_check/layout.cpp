/*
 * Reduces levels to the kinds, positions and angles of their pieces and compares them. The
 * constructor centres the pieces on their average position, which cancels any shift, and IsAlike
 * then tries the fit both directly and mirrored left to right.
 */
#include "level_check/layout.h"

#include <algorithm>

namespace {

// Pieces that differ by less than this look the same to a player.
constexpr float nudge = 0.55f;
constexpr float tiltDegrees = 10;

float NumberIn(const Json* object, std::string_view key) {
  const Json* member = object ? object->Find(key) : nullptr;
  return member ? static_cast<float>(member->AsNumber()) : 0;
}

}  // namespace

Layout::Layout(const Json& level) {
  Vec2 sum(0);
  for (const Json& object : level.At("objects").AsArray()) {
    const Json* kind = object.Find("template");
    const Json* position = object.Find("position");
    if (!kind || !position) continue;
    const Vec2 at(position->AsArray().at(0).AsNumber(), position->AsArray().at(1).AsNumber());
    const float degrees = NumberIn(&object, "rotation") + NumberIn(object.Find("with"), "angle");
    pieces.push_back({kind->AsString(), at, degrees});
    sum += at;
  }
  // With no pieces the loop body never runs, so nothing is divided by zero.
  for (Piece& piece : pieces) piece.position -= sum / static_cast<float>(pieces.size());
}

bool Layout::IsAlike(const Layout& other) const {
  return pieces.size() == other.pieces.size() && (FitsOn(other, 1) || FitsOn(other, -1));
}

bool Layout::FitsOn(const Layout& other, float mirror) const {
  // The kinds must first match in number, whatever their order.
  return std::ranges::is_permutation(pieces, other.pieces, {}, &Piece::kind, &Piece::kind) &&
         std::ranges::all_of(pieces, [&](const Piece& piece) {
           return std::ranges::any_of(other.pieces, [&](const Piece& twin) {
             return twin.kind == piece.kind &&
                    glm::distance(twin.position, piece.position * Vec2(mirror, 1)) < nudge &&
                    std::abs(std::remainder(twin.degrees - mirror * piece.degrees, 180)) <
                        tiltDegrees;
           });
         });
}
