/*
 * Judges a planned draft by playing its turns again in a World of their own, mostly with one thing
 * left out, and seeing which tubes stay open. ReviewOf replays the whole solution first and gives
 * no further figures unless it is sound, as the later counts rest on that. Indispensable takes
 * only the pieces and sources from the draft and has a greedy random search look for another way
 * to win while one mechanic is left alone.
 */
#include "level_maker/solver/review.h"

#include "level_maker/solver/survey.h"

namespace LevelMaker {
namespace {

// Bit i stands for draft.pieces[i]. The set has 64 bits and its operator[] checks no range, so a
// draft may hold at most 64 pieces.
template <class Test>
PieceSet PiecesThat(const Draft& draft, Test test) {
  PieceSet pieces;
  for (std::size_t index = 0; index < draft.pieces.size(); ++index) {
    pieces[index] = test(draft.pieces[index]);
  }
  return pieces;
}

PieceSet TubesOf(const Draft& draft) {
  return PiecesThat(draft, [](const Piece& piece) { return piece.kind == Kind::tube; });
}

/// What a replay leaves out.
struct Omission {
  // Compared by address, as is drop, so both must point into the turns of the very draft that is
  // replayed, not into a copy.
  const Move* move = nullptr;
  /// Its moves are still made.
  const Turn* drop = nullptr;
  int piece = nowhere;
};

struct Replay {
  bool wins = false;
  PieceSet touched;
  /// The tubes left unfilled.
  PieceSet open;
  /// For each turn, the pieces that it moved or its balls touched.
  std::vector<PieceSet> involved;
};

Replay Replayed(const Draft& draft, const Omission& omitted = {}) {
  World world(draft.pieces);
  if (omitted.piece != nowhere) world.Remove(omitted.piece);
  Replay replay;
  replay.open = TubesOf(draft);
  for (const Turn& turn : draft.turns) {
    // Added before anything can skip the turn, so that entry i belongs to turn i even when its
    // drop is left out.
    PieceSet& involved = replay.involved.emplace_back();
    for (const Move& move : turn.moves) {
      if (&move != omitted.move) world.Set(move.piece, move.to);
      involved.set(move.piece);
    }
    if (&turn == omitted.drop) continue;
    for (const Head& head : draft.sources[turn.source]) {
      const Flight flight = Fly(world, head, turn.time);
      replay.touched |= flight.touched;
      involved |= flight.touched;
      if (flight.end == nowhere || draft.pieces[flight.end].color != head.color) continue;
      replay.open.reset(flight.end);
      // Gone at once, so the second head of the same source already flies without the block.
      if (draft.pieces[flight.end].kind == Kind::breakable) world.Remove(flight.end);
    }
  }
  replay.wins = replay.open.none();
  return replay;
}

/// Whether the move is the first of two that a rope or a plank makes in one turn.
bool IsHalfAMove(const Turn& turn, const Move& move) {
  // The search runs from the move's own address to the end of the array, so move must be an
  // element of turn.moves. With moves of pieces 4, 7 and 4, only the first is half a move.
  return std::any_of(&move + 1, turn.moves.data() + turn.moves.size(),
                     [&](const Move& later) { return later.piece == move.piece; });
}

bool HasNothingToSpare(const Draft& draft) {
  for (const Turn& turn : draft.turns) {
    if (Replayed(draft, {.drop = &turn}).wins) return false;
    for (const Move& move : turn.moves) {
      // Set replaces the whole pose and the balls fly after all the turn's moves, so leaving out a
      // first half would change nothing and make every such turn seem to have a move to spare.
      if (!IsHalfAMove(turn, move) && Replayed(draft, {.move = &move}).wins) return false;
    }
  }
  return true;
}

/// Whether some tube is out of its colour's reach while nothing has been moved, whenever the balls
/// are dropped and whichever blocks they have broken.
bool NeedsPreparing(const Draft& draft) {
  World world(draft.pieces);
  const PieceSet tubes = TubesOf(draft);
  PieceSet hit;
  const int moments = world.Timed().any() ? 100 : 1;
  // Each pass takes away at most one piece and flies everything again, since the gap may open new
  // ways. Hits add up over the passes.
  for (bool hasChanged = true; hasChanged;) {
    for (const Source& source : draft.sources) {
      for (const Head& head : source) {
        const PieceSet own =
            PiecesThat(draft, [&](const Piece& piece) { return piece.color == head.color; });
        for (int moment = 0; moment < moments; ++moment) {
          hit |= own & Fly(world, head, period * static_cast<float>(moment) / 100).touched;
        }
      }
    }
    hasChanged = false;
    for (int index = 0; index < world.Count() && !hasChanged; ++index) {
      // Without the test for isAbsent, a piece already removed would be found again in each pass
      // and the loop would not end.
      hasChanged = hit[index] && !tubes[index] && !world[index].pose.isAbsent;
      if (hasChanged) world.Remove(index);
    }
  }
  return (tubes & ~hit).any();
}

bool Matters(const Draft& draft, int index) {
  const Piece& piece = draft.pieces[index];
  // Being moved at all is proof enough here, because ReviewOf asks only after HasNothingToSpare
  // has found no move to spare.
  if (piece.IsManual()) {
    return std::ranges::any_of(draft.turns, [&](const Turn& turn) {
      return std::ranges::count(turn.moves, index, &Move::piece) > 0;
    });
  }
  // Every block is broken, and no drop is to spare.
  if (piece.kind == Kind::breakable) return true;
  return !Replayed(draft, {.piece = index}).wins;
}

int LinksIn(const Draft& draft, const Replay& replay) {
  const PieceSet devices =
      PiecesThat(draft, [](const Piece& piece) { return piece.GetMechanic().has_value(); });
  int links = 0;
  PieceSet earlier;
  for (PieceSet involved : replay.involved) {
    involved &= devices;
    // A turn with n devices gives n - 1 links, or 0 for none, and one more for each device that an
    // earlier turn used. Devices {2, 5} and then {5, 7, 8} give 1 and 2 + 1, so 4 in all.
    links += static_cast<int>(involved.count() - involved.any() + (involved & earlier).count());
    earlier |= involved;
  }
  return links;
}

bool IsDullBlock(const Draft& draft, int index) {
  if (draft.pieces[index].kind != Kind::breakable) return false;
  Draft unbreakable = draft;
  const int color = std::exchange(unbreakable.pieces[index].color, noColor);
  const PieceSet others =
      PiecesThat(draft, [&](const Piece& piece) { return piece.color != color; });
  // The block is tried both as a lasting obstacle, since without a colour no ball breaks it, and
  // as absent from the start. It is dull if neither leaves a tube of another colour open.
  return ((Replayed(unbreakable).open | Replayed(draft, {.piece = index}).open) & others).none();
}

/// Takes whatever it can get, one head at a time, until nothing is left to get.
bool CanBeWon(const Draft& draft, const SurveyTerms& terms, PieceSet unbreakable, Dice& dice) {
  World world(draft.pieces);
  PieceSet open = TubesOf(draft);
  const auto advance = [&](Head head, Kind goal) {
    const PieceSet wanted = PiecesThat(draft,
                                       [&](const Piece& piece) {
                                         return piece.kind == goal && piece.color == head.color;
                                       }) &
                            (goal == Kind::tube ? open : ~unbreakable);
    if (wanted.none()) return false;
    for (const Route& route : Survey(world, {head}, terms, dice)) {
      // Survey gives no route whose first end is nowhere, so this index is valid.
      if (!wanted[route.outcome.ends[0]]) continue;
      Follow(world, route);
      open.reset(route.outcome.ends[0]);
      unbreakable.set(route.outcome.ends[0]);
      return true;
    }
    return false;
  };
  const auto advanceAny = [&](Kind goal) {
    bool advanced = false;
    for (const Turn& turn : draft.turns) {
      for (const Head& head : draft.sources[turn.source]) advanced |= advance(head, goal);
    }
    return advanced;
  };
  // Blocks are broken only while a tube is still open. Each further round needs a newly broken
  // block, which joins unbreakable, so the loop ends. Nothing is taken back, so false means only
  // that this search found no way.
  do {
    advanceAny(Kind::tube);
  } while (open.any() && advanceAny(Kind::breakable));
  return open.none();
}

}  // namespace

Review ReviewOf(const Draft& draft) {
  Review review;
  const Replay replay = Replayed(draft);
  review.isSound = replay.wins && HasNothingToSpare(draft) && NeedsPreparing(draft);
  if (!review.isSound) return review;

  for (const Turn& turn : draft.turns) review.effort += turn.Effort();
  for (int index = 0; index < std::ssize(draft.pieces); ++index) {
    const std::optional<Mechanic> mechanic = draft.pieces[index].GetMechanic();
    if (!mechanic) continue;
    review.effort += mechanic == Mechanic::breakable;
    review.dullBlocks += IsDullBlock(draft, index);
    if (Matters(draft, index)) {
      review.mattering.set(IndexOf(*mechanic));
    } else {
      ++review.idlePieces;
    }
  }
  for (const Source& source : draft.sources) {
    // Two heads are a trait of the source and not of a piece, so the loop above cannot find them.
    if (source.size() == 2) review.mattering.set(IndexOf(Mechanic::doubleDispenser));
  }
  review.links = LinksIn(draft, replay);
  const PieceSet scenery = PiecesThat(draft, [](const Piece& piece) { return piece.IsScenery(); });
  // The 1 on both sides avoids a division by zero: no scenery gives 1, and 2 touched out of 4 give
  // 3 / 5 = 0.6.
  review.sceneryInPlay = static_cast<float>((scenery & replay.touched).count() + 1) /
                         static_cast<float>(scenery.count() + 1);
  return review;
}

Mechanics Indispensable(const Draft& draft, Mechanics candidates, Dice& dice) {
  for (const Lesson& lesson : lessons) {
    const Mechanic mechanic = lesson.mechanic;
    if (!candidates[IndexOf(mechanic)] || mechanic == Mechanic::doubleDispenser) continue;
    const PieceSet pieces =
        PiecesThat(draft, [&](const Piece& piece) { return piece.GetMechanic() == mechanic; });
    SurveyTerms terms{.walks = 300, .mayGoRound = true, .frozen = pieces};
    // Frozen pieces can still serve a ball that touches them, so for these mechanics such routes
    // are ruled out too.
    if (IsTimed(mechanic) || mechanic == Mechanic::sticky) terms.shunned = pieces;
    if (CanBeWon(draft, terms, pieces, dice)) candidates.reset(IndexOf(mechanic));
  }
  return candidates;
}

}  // namespace LevelMaker
