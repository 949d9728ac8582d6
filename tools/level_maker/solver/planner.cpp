/*
 * Builds a level's solution drop by drop: it lists the drops to make, looks for a route for each
 * and colours the tubes after the balls that land in them. The errands must run in order, because
 * a chosen route changes the world, the set of idle pieces and the draft that the next one starts
 * from. A tube without a colour is still to be filled, and those left at the end are removed.
 */
#include "level_maker/solver/planner.h"

#include "level_maker/solver/survey.h"

namespace LevelMaker {
namespace {

/// A drop that the solution is to have.
struct Errand {
  int source;
  /// Or else it fills a tube.
  bool breaksBlock = false;
};

// Returns the number of sources if none has the colour, so a result used as an index needs a
// colour that some source holds.
int SourceOf(const Draft& draft, int color) {
  const auto hasColor = [&](const Source& source) {
    return std::ranges::count(source, color, &Head::color) > 0;
  };
  return static_cast<int>(std::ranges::find_if(draft.sources, hasColor) - draft.sources.begin());
}

std::vector<Errand> ErrandsOf(const Draft& draft, int tubes, Dice& dice) {
  std::vector<Errand> errands;
  for (int source = 0; source < std::ssize(draft.sources); ++source) {
    errands.push_back({source});
    tubes -= static_cast<int>(draft.sources[source].size());
  }
  // Two sources with one head each and five tubes give two errands above and three here, at random
  // sources.
  for (; tubes > 0; --tubes) errands.push_back({dice.Below(draft.sources.size())});
  dice.Shuffle(errands);
  for (const Piece& piece : draft.pieces) {
    if (piece.kind != Kind::breakable) continue;
    // The new errand goes in before an existing one, so the last errand still fills a tube. This
    // needs at least one source, or the list is empty.
    const int place = dice.Below(errands.size());
    errands.insert(errands.begin() + place, {SourceOf(draft, piece.color), true});
  }
  return errands;
}

class Planner {
 public:
  Planner(Draft& draft, float handError, Dice& dice)
      : draft(draft), handError(handError), dice(dice), start(draft.pieces), world(draft.pieces) {
    for (int index = 0; index < world.Count(); ++index) {
      const Piece& piece = draft.pieces[index];
      idle[index] = piece.GetMechanic().has_value();
      manual[index] = piece.IsManual();
      fleeting[index] = piece.kind == Kind::plank || piece.kind == Kind::breakable;
    }
  }

  bool Run(const Errand& errand, float effort) {
    const Source& source = draft.sources[errand.source];
    // The number of walks grows with the square of the heads: 60 for one, 240 for two.
    const std::vector<Route> routes = Survey(
        world, source,
        {.walks = 60 * static_cast<int>(source.size() * source.size()), .handError = handError},
        dice);
    const Route* best = nullptr;
    float bestAppeal = -100;
    for (const Route& route : routes) {
      if (!Serves(route, errand)) continue;
      // A newly used piece outweighs one unit of effort off the target: two idle pieces at an
      // effort of 3, where 2 was wanted, make 2 - 0.6 = 1.4 before the dice add their share.
      const float appeal = static_cast<float>((UsedBy(route) & idle).count()) + dice.Value() / 2 -
                           0.6f * std::abs(static_cast<float>(route.turn.Effort()) - effort);
      if (appeal > bestAppeal) bestAppeal = appeal, best = &route;
    }
    if (best) Take(*best, errand);
    return best != nullptr;
  }

 private:
  bool Serves(const Route& route, const Errand& errand) const {
    const Source& source = draft.sources[errand.source];
    int blocks = 0;
    for (std::size_t head = 0; head < source.size(); ++head) {
      // The ends are used as indices, so a route must have a piece for every head, never
      // `nowhere`.
      const Piece& end = draft.pieces[route.outcome.ends[head]];
      blocks += end.kind == Kind::breakable;
      if (end.kind == Kind::tube && end.color != noColor) return false;
    }
    if ((blocks > 0) != errand.breaksBlock) return false;
    // A tube that fills by itself is a puzzle only if that must happen before the way is gone.
    if (errand.breaksBlock || route.turn.isTimed) return true;
    if (route.turn.moves.empty() && (route.outcome.touched & fleeting).any()) return true;
    // Compares with the untouched level, not the present one, so a tube that a head would reach
    // from the very start is turned down even if this route has moves.
    for (std::size_t head = 0; head < source.size(); ++head) {
      if (Fly(start, source[head]).end == route.outcome.ends[head]) return false;
    }
    return true;
  }

  PieceSet UsedBy(const Route& route) const {
    // A piece that the player could move counts when it is moved, not when a ball merely touches
    // it.
    PieceSet used = route.outcome.touched & ~manual;
    for (const Move& move : route.turn.moves) used.set(move.piece);
    return used;
  }

  void Take(const Route& route, const Errand& errand) {
    const Source& source = draft.sources[errand.source];
    for (std::size_t head = 0; head < source.size(); ++head) {
      // The colour marks a tube as filled, and Serves then turns down later routes that end in it.
      draft.pieces[route.outcome.ends[head]].color = source[head].color;
    }
    Follow(world, route);
    idle &= ~UsedBy(route);
    draft.turns.push_back(route.turn);
    draft.turns.back().source = errand.source;
  }

  Draft& draft;
  float handError;
  Dice& dice;
  const World start;
  World world;
  // All three go by piece index. A piece is idle while it has a mechanic and no chosen route has
  // used it.
  PieceSet idle, manual, fleeting;
};

void RemoveSpareTubes(Draft& draft) {
  const auto isSpare = [](const Piece& piece) {
    return piece.kind == Kind::tube && piece.color == noColor;
  };
  for (Turn& turn : draft.turns) {
    for (Move& move : turn.moves) {
      const auto first = draft.pieces.begin();
      // Must come before the tubes are erased, while the old indices still hold. With spare tubes
      // at 1 and 4, a move of piece 5 becomes one of piece 3.
      move.piece -= static_cast<int>(std::count_if(first, first + move.piece, isSpare));
    }
  }
  std::erase_if(draft.pieces, isSpare);
}

}  // namespace

bool Plan(Draft& draft, const Recipe& recipe, Dice& dice) {
  const std::vector<Errand> errands = ErrandsOf(draft, recipe.tubes, dice);
  Planner planner(draft, recipe.handError, dice);
  int effort = recipe.effort;
  for (std::size_t done = 0; done < errands.size(); ++done) {
    // Spreads what is left over the errands to come: an effort of 10 over four errands asks for
    // 2.5, and if the first takes 4, the next is asked for 6 / 3 = 2.
    const float share = static_cast<float>(effort) / static_cast<float>(errands.size() - done);
    // On failure the draft keeps the colours and turns of the errands already done, and its spare
    // tubes.
    if (!planner.Run(errands[done], share)) return false;
    effort -= draft.turns.back().Effort();
  }
  RemoveSpareTubes(draft);
  return true;
}

}  // namespace LevelMaker
