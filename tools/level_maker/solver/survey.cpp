/*
 * Finds turns by random walks and keeps the easiest that stands up to small errors. Each walk
 * alters pieces that bear on the latest flights and drops again after each move it keeps; Try
 * files what succeeds under the ends reached. EasiestRoutes then examines the turns of each set of
 * ends, least effort first. All this shares one world, which Undo must bring back to the start
 * between walks and examinations, and one flights buffer, which every drop overwrites.
 */
#include "level_maker/solver/survey.h"

#include <map>

#include "level_maker/solver/moves.h"

namespace LevelMaker {
namespace {

constexpr std::size_t mostMoves = 3;
constexpr float timingError = 0.1f;  // seconds
// Counted afresh for each level of effort.
constexpr int mostTriesForAnEnd = 10;

using Flights = std::array<Flight, 2>;

bool Meet(const Flight& one, const Flight& other) {
  for (int step = 0; step < std::min(one.steps, other.steps); ++step) {
    // Positions are compared at the same step. Balls touch at 2 radii between centres, so 3 leaves
    // one radius to spare.
    if (glm::distance(one.path[step], other.path[step]) < 3 * ballRadius) return true;
  }
  return false;
}

Outcome Drop(const World& world, const Source& source, float time, Flights& flights) {
  Outcome outcome;
  for (std::size_t head = 0; head < source.size(); ++head) {
    flights[head] = Fly(world, source[head], time);
    outcome.ends[head] = flights[head].end;
    outcome.touched |= flights[head].touched;
  }
  if (source.size() == 2 && (outcome.ends[0] == outcome.ends[1] || outcome.ends[1] == nowhere ||
                             Meet(flights[0], flights[1]))) {
    // The first end alone marks the whole drop as lost; the second may still hold an index.
    outcome.ends[0] = nowhere;
  }
  return outcome;
}

class Surveyor {
 public:
  Surveyor(const World& start, const Source& source, const SurveyTerms& terms, Dice& dice)
      : start(start), world(start), source(source), terms(terms), dice(dice) {
    for (int index = 0; index < world.Count(); ++index) {
      if (world[index].piece->IsManual() && !terms.frozen[index]) movable.push_back(index);
    }
  }

  std::vector<Route> Run() {
    Turn turn;
    Try(turn);
    const Flights undisturbed = flights;
    const bool hasClock = world.Timed().any();
    for (int walk = 0; walk < terms.walks * (1 + hasClock); ++walk) {
      turn.moves.clear();
      // The last walk left its own flights here, but the pieces are back at the start.
      flights = undisturbed;
      if (hasClock) {
        turn.time = 0.1f * static_cast<float>(dice.Range(1, 41));
        // The undisturbed flights hold for the first drop's time only, so the walk needs flights
        // for the time just drawn.
        Try(turn);
      }
      if (!movable.empty()) Walk(turn);
      Undo(turn);
    }
    return EasiestRoutes();
  }

 private:
  void Try(const Turn& turn) {
    const Outcome outcome = Drop(world, source, turn.time, flights);
    // The flights stay updated even when the outcome is turned down, so a walk can go on from a
    // failed drop.
    if (outcome.ends[0] == nowhere || (outcome.touched & terms.shunned).any()) return;
    std::vector<Turn>& known = found[outcome.ends];
    const auto isSame = [&](const Turn& other) {
      // Time tells two turns apart only if a ball touched a timed piece. Otherwise the same moves
      // at 0.5 and 1.2 are kept once.
      return (other.time == turn.time || (outcome.touched & world.Timed()).none()) &&
             std::ranges::equal(other.moves, turn.moves, {}, &Move::to, &Move::to);
    };
    if (std::ranges::none_of(known, isSame)) known.push_back(turn);
  }

  void Walk(Turn& turn) {
    for (int tries = 0; tries < 7 && turn.moves.size() < mostMoves; ++tries) {
      const int index = dice.AnyOf(movable);
      // A rope has two tips, and a plank two screws.
      const bool takesTwo = !world[index].piece->holes.empty();
      // The bool counts as 0 or 1, so a plain piece is skipped after one move and a rope or plank
      // after two.
      if (std::ranges::count(turn.moves, index, &Move::piece) > takesTwo) continue;
      const Flight& flight = flights[dice.Below(source.size())];
      const std::optional<Move> move = AnyMove(world, index, flight, dice);
      if (!move) continue;
      world.Set(index, move->to);
      // A move is kept if the piece was touched by the flight or now stands across it, as others
      // would not affect that ball. The first half of a double move may pay off only with the
      // second, hence the chance.
      if (flight.touched[index] || Crosses(flight, world[index].solid) ||
          (takesTwo && dice.Chance(0.3f))) {
        turn.moves.push_back(*move);
        Try(turn);
      } else {
        // Not the start pose, since a piece that takes two moves may have made one already.
        world.Set(index, move->from);
      }
    }
  }

  static bool Crosses(const Flight& flight, const Shape& solid) {
    // Every third position is joined by a capsule: ten positions give 0 to 3, 3 to 6 and 6 to 9.
    for (int step = 3; step < flight.steps; step += 3) {
      if (solid.IsNear(Capsule{flight.path[step - 3], flight.path[step], ballRadius}, 0))
        return true;
    }
    return false;
  }

  void Undo(const Turn& turn) {
    for (const Move& move : turn.moves) world.Set(move.piece, start[move.piece].pose);
  }

  std::vector<Route> EasiestRoutes() {
    std::vector<Route> routes;
    for (auto& [ends, turns] : found) {
      std::ranges::stable_sort(turns, {}, &Turn::Effort);
      int tries = 0;
      int effort = 0;
      for (const Turn& turn : turns) {
        // Of 25 turns with effort 1, the first 10 are examined and 15 skipped; a turn with effort
        // 2 then starts a new count.
        if (std::exchange(effort, turn.Effort()) != turn.Effort()) tries = 0;
        if (++tries > mostTriesForAnEnd) continue;
        const std::optional<Route> route = Examined(turn);
        // Comes before the test, because a turn that fails has moved pieces too.
        Undo(turn);
        if (!route) continue;
        routes.push_back(*route);
        break;
      }
    }
    return routes;
  }

  std::optional<Route> Examined(Turn turn) {
    for (const Move& move : turn.moves) {
      const bool goesRound = terms.mayGoRound && world[move.piece].piece->IsFree();
      // Judged with the turn's earlier moves made, so their order matters.
      if (!goesRound && !HasClearWay(world, move)) return std::nullopt;
      world.Set(move.piece, move.to);
    }
    const Outcome outcome = Drop(world, source, turn.time, flights);
    if (!IsForgiving(turn.time, outcome)) return std::nullopt;
    // Looks for a later moment at which the same drop ends elsewhere; one is enough to make the
    // turn timed.
    for (float later = 0.1f; later < period && world.Timed().any() && !turn.isTimed;
         later += 0.2f) {
      turn.isTimed = Drop(world, source, turn.time + later, flights).ends != outcome.ends;
    }
    return Route{turn, outcome};
  }

  bool IsForgiving(float time, const Outcome& outcome) {
    World shaken = world;
    for (int run = 0; run < 8; ++run) {
      for (int index = 0; index < world.Count(); ++index) {
        const auto& [piece, pose, solid] = world[index];
        // Manual pieces that the turn did not move are shaken as well.
        if (!piece->IsManual()) continue;
        // Each piece goes round its own way, so that errors both add up and cancel.
        const float direction = static_cast<float>(45 * run * (2 * index + 1) + 70 * index);
        shaken.Set(index, Missed(*piece, pose, Heading(direction) * terms.handError));
      }
      Source strayed = source;
      for (Head& head : strayed) head.x += terms.handError / (run & 2 ? 3 : -3);
      // Runs 0 to 4 give -0.1, -0.05, 0, 0.05 and 0.1 seconds; runs 5 to 7 begin again at -0.1.
      const float late = timingError * static_cast<float>(run % 5 - 2) / 2;
      if (Drop(shaken, strayed, time + late, flights).ends != outcome.ends) return false;
    }
    return true;
  }

  const World& start;
  World world;
  const Source& source;
  const SurveyTerms& terms;
  Dice& dice;
  std::vector<int> movable;
  Flights flights;
  // Keyed by the ends in head order, so {3, 5} and {5, 3} are different results.
  std::map<std::array<int, 2>, std::vector<Turn>> found;
};

}  // namespace

Outcome Drop(const World& world, const Source& source, float time) {
  Flights flights;
  return Drop(world, source, time, flights);
}

std::vector<Route> Survey(const World& world, const Source& source, const SurveyTerms& terms,
                          Dice& dice) {
  return Surveyor(world, source, terms, dice).Run();
}

void Follow(World& world, const Route& route) {
  for (const Move& move : route.turn.moves) world.Set(move.piece, move.to);
  // Filled tubes stay in the world; only blocks go. A single head leaves the second end at
  // nowhere, which must not be used as an index.
  for (const int end : route.outcome.ends) {
    if (end != nowhere && world[end].piece->kind == Kind::breakable) world.Remove(end);
  }
}

}  // namespace LevelMaker
