/*
 * Turns a layout into a draft: the family draws it, half the time it is mirrored, then the
 * mechanics are placed and the heads get their colours. Colours come last because a breakable must
 * match a ball that is really dispensed.
 */
#include "level_maker/design/composer.h"

#include "level_maker/design/furnishing.h"

namespace LevelMaker {
namespace {

/// Red and orange, or blue and purple, are easily mixed up, and never come together.
std::vector<int> AnyPalette(Dice& dice) {
  std::vector<int> palette = {dice.Chance(0.6f) ? 0 : 5, dice.Chance(0.55f) ? 1 : 4, 2, 3};
  dice.Shuffle(palette);
  return palette;
}

std::vector<Source> SourcesOf(const Blueprint& plan, bool withDouble, Dice& dice) {
  const std::vector<int> palette = AnyPalette(dice);
  std::vector<Source> sources;
  for (std::size_t head = 0; head < plan.heads.size(); ++head) {
    sources.push_back({{plan.heads[head], palette[head]}});
  }
  if (withDouble) {
    // Of four heads the middle two are joined; otherwise any two neighbours, which takes at least
    // two heads.
    const int left = sources.size() == 4 ? 1 : dice.Below(sources.size() - 1);
    sources[left].push_back(sources[left + 1].front());
    sources.erase(sources.begin() + left + 1);
  }
  return sources;
}

}  // namespace

std::optional<Draft> Compose(const Recipe& recipe, const Family& family, Dice& dice) {
  Blueprint plan{dice, recipe.colors, recipe.tubes};
  family.draw(plan);
  if (dice.Chance(0.5f)) {
    for (Piece& piece : plan.pieces) piece = Mirrored(piece);
    for (Socket& socket : plan.sockets) {
      // A socket with a twin already stands for both sides, so mirroring would change nothing.
      if (!socket.hasTwin) socket.at = Mirrored(socket.at), socket.angle = -socket.angle;
    }
    for (float& x : plan.heads) x = -x;
    // Negating turns -4, -1.5, 1 into 4, 1.5, -1; reversing restores the order from left to right,
    // on which joining neighbours relies.
    std::ranges::reverse(plan.heads);
  }

  std::vector<Mechanic> mechanics = recipe.mechanics;
  // These two kinds take no socket: the layout draws the one itself, and the other is made by
  // joining two heads.
  std::erase(mechanics, family.builtIn);
  const bool withDouble = std::erase(mechanics, Mechanic::doubleDispenser) > 0;
  if (!Furnish(plan, recipe, mechanics)) return std::nullopt;

  Draft draft{SourcesOf(plan, withDouble, dice), plan.pieces};
  for (Piece& piece : draft.pieces) {
    if (piece.kind == Kind::breakable) piece.color = dice.AnyOf(dice.AnyOf(draft.sources)).color;
  }
  return draft;
}

}  // namespace LevelMaker
