/*
 * Scores pieces from their outlines alone: Symmetry matches each one's centre against the mirrored
 * centre of another, and LooksOf samples a grid of cells for the other two measures.
 */
#include "level_maker/design/looks.h"

namespace LevelMaker {
namespace {

float Symmetry(const std::vector<Piece>& pieces) {
  float score = 0, weights = 0;
  for (const Piece& piece : pieces) {
    const Vec2 image = Mirrored(OutlineOf(piece).Bounds().Center());
    float likeness = 0;
    for (const Piece& other : pieces) {
      if (glm::distance(OutlineOf(other).Bounds().Center(), image) > 0.7f) continue;
      likeness = std::max(likeness, other.kind == piece.kind ? 1 : 0.6f);
    }
    // What moves is brighter, and draws the eye.
    const float weight = piece.GetMechanic() ? 3 : 1;
    score += weight * likeness;
    weights += weight;
  }
  return score / weights;
}

}  // namespace

Looks LooksOf(const std::vector<Piece>& pieces) {
  constexpr float cells = 6 * 5;
  float left = 0, right = 0;
  for (float x = -5; x <= 5; x += 2) {
    for (float y = -3.5f; y <= 4.5f; y += 2) {
      const Shape cell({{x, y}, {x, y}, 1});
      const auto isNear = [&](const Piece& piece) { return OutlineOf(piece).IsNear(cell, 0); };
      (x < 0 ? left : right) += std::ranges::any_of(pieces, isNear);
    }
  }
  // The 1 added to the divisor covers a field with nothing on it. With 12 cells taken on the left
  // and 9 on the right, fullness is 21 / 30 = 0.7 and balance is 1 - 3 / 22, about 0.86.
  return {Symmetry(pieces), (left + right) / cells,
          1 - std::abs(left - right) / (left + right + 1)};
}

}  // namespace LevelMaker
