/*
 * Fills a drawn blueprint with the pieces of the wanted mechanics and rejects it when they do not
 * fit. Mechanics take sockets first, further copies follow while the recipe has moves to spare,
 * the sockets left over are closed with plain scenery, and a sparse result may get a trim. Each
 * step tries random motifs and adds the first that keeps clear of everything placed before, so
 * earlier steps have the freest choice.
 */
#include "level_maker/design/furnishing.h"

#include "level_maker/design/looks.h"
#include "level_maker/design/motifs.h"

namespace LevelMaker {
namespace {

constexpr int triesForAMotif = 12;

// Lower down, it would hang among the tubes.
constexpr float lowestMotif = -4.5f;
// What stands between the outlines of two pieces.
constexpr float breathingRoom = 0.5f, snugRoom = 0.15f;

float RoomBetween(const Piece& one, const Piece& other, float room) {
  // A tip must never be over two holes.
  if (one.kind == Kind::rope && other.kind == Kind::rope) return 0.9f;
  const bool hasRoom =
      one.IsFree() || other.IsFree() || one.kind == Kind::tube || other.kind == Kind::tube;
  // Around tubes and free pieces, breathing room grows from 0.5 to 0.75. Snug room stays as it is,
  // or nothing would fit into a gap or over a tube.
  return hasRoom && room > snugRoom ? 1.5f * room : room;
}

// Besides the outlines at rest, this compares the space that each piece sweeps as it moves. Two
// sweeps may overlap only if neither piece is timed.
bool Crowd(const Piece& one, const Piece& other, float room) {
  if (OutlineOf(one).IsNear(OutlineOf(other), RoomBetween(one, other, room))) return true;
  const auto sweepsOver = [](const Piece& mover, const Piece& rest) {
    const Shape sweep = SweepOf(mover);
    return sweep.IsNear(OutlineOf(rest), 0.1f) ||
           (mover.IsTimed() && sweep.IsNear(SweepOf(rest), 0.1f));
  };
  return sweepsOver(one, other) || sweepsOver(other, one);
}

float RoomAt(const Socket& socket) { return socket.isGap ? snugRoom : breathingRoom; }

/// Long pieces look better and forgive more, so the first tries are with those.
Socket Enlarged(Socket socket, int tries) {
  const int cuts = tries / 3;
  // Tries 0 to 2 add 1 to the length, tries 3 to 5 add 0.5, and later ones nothing. A gap keeps
  // its length, as its neighbours are close.
  if (!socket.isGap) socket.length += std::max(1 - 0.5f * static_cast<float>(cuts), 0.f);
  return socket;
}

// Works on the caller's blueprint in place, using up its sockets as mechanics are placed. It draws
// from the blueprint's own dice, so a change in the order of calls changes the drafts.
class Furnisher {
 public:
  Furnisher(const Recipe& recipe, Blueprint& plan) : recipe(recipe), plan(plan), dice(plan.dice) {}

  bool Run(std::vector<Mechanic> mechanics) {
    if (!IsSceneryTidy()) return false;
    OrderSockets(mechanics.size());
    dice.Shuffle(mechanics);
    std::vector<Mechanic> repeatable;
    for (const Mechanic mechanic : mechanics) {
      const bool suitsTube = mechanic == Mechanic::breakable || mechanic == Mechanic::sticky;
      // Every mechanic of the recipe must find a place, or the whole draft fails.
      if (!(suitsTube && dice.Chance(0.5f) ? PlaceOverTube(mechanic) : Place(mechanic)))
        return false;
      if (IsManual(mechanic) && mechanic != Mechanic::chalk) repeatable.push_back(mechanic);
    }
    // The target is drawn anew on each pass: for an effort of 5 it is 3, 4 or 5 devices. Finding
    // no room here only ends the copying, since the recipe's mechanics are all placed.
    while (!repeatable.empty() && Devices() < recipe.effort - dice.Below(3)) {
      if (!Place(dice.AnyOf(repeatable))) break;
    }
    if (!std::ranges::all_of(plan.sockets, [&](const Socket& socket) { return Close(socket); })) {
      return false;
    }
    // The threshold is random, so that levels differ in how full they look. A trim that finds no
    // room is simply left out.
    if (LooksOf(plan.pieces).fullness < dice.Range(0.4f, 0.7f)) Trim();
    return true;
  }

 private:
  bool IsSceneryTidy() const {
    for (std::size_t index = 0; index < plan.pieces.size(); ++index) {
      const Piece& piece = plan.pieces[index];
      if (!OutlineOf(piece).IsInField()) return false;
      for (const Piece& other : std::span(plan.pieces).first(index)) {
        // Scenery may touch scenery, as in a pillar and its cap.
        const bool mayJoin = (piece.IsScenery() && other.IsScenery()) || piece.kind == Kind::rope;
        if (!mayJoin && OutlineOf(piece).IsNear(OutlineOf(other), 0.02f)) return false;
      }
    }
    return true;
  }

  /// Twins part company when there are too few sockets, or too few moves for a pair.
  void OrderSockets(std::size_t wanted) {
    for (std::size_t index = 0; index < plan.sockets.size(); ++index) {
      Socket& socket = plan.sockets[index];
      // Worked out again for each socket, because every split adds one.
      const bool isShort =
          plan.sockets.size() < wanted || std::cmp_less_equal(recipe.effort, wanted);
      if (!socket.hasTwin || !dice.Chance(isShort ? 0.6f : 0.1f)) continue;
      socket.hasTwin = socket.isOptional = false;
      // The twin is copied before it is added, because push_back may move the sockets and leave
      // the reference dangling. It no longer counts as having a twin, so the loop does not split
      // it again.
      Socket twin = socket;
      twin.at = Mirrored(twin.at);
      twin.angle = -twin.angle;
      plan.sockets.push_back(twin);
    }
    dice.Shuffle(plan.sockets);
    // A switch or a gap is the heart of its layout.
    std::stable_partition(plan.sockets.begin(), plan.sockets.end(), [](const Socket& socket) {
      // Place searches from the front, so these are filled first. The partition is stable and
      // keeps the shuffled order within both groups.
      return socket.isGap || (socket.angle == 0 && !socket.isOptional);
    });
  }

  int Devices() const {
    return static_cast<int>(std::ranges::count_if(
        plan.pieces, [](const Piece& piece) { return piece.GetMechanic().has_value(); }));
  }

  // Adds the motif with its mirror image, or nothing at all: every piece is checked before any is
  // inserted, so a refusal leaves the plan as it was.
  bool AddIfRoom(std::vector<Piece> added, bool withTwins, float room) {
    const std::size_t motif = added.size();
    // The bound is the size before mirroring, so the copies are not mirrored in turn.
    for (std::size_t index = 0; withTwins && index < motif; ++index) {
      added.push_back(Mirrored(added[index]));
      if (Crowd(added.front(), added.back(), room)) return false;
    }
    for (const Piece& piece : added) {
      if (!OutlineOf(piece).IsInField() || !SweepOf(piece).IsInField()) return false;
      // Only breakables may hang lower, close over a tube.
      if (piece.kind != Kind::breakable && OutlineOf(piece).Bounds().min.y < lowestMotif)
        return false;
      const auto crowds = [&](const Piece& other) { return Crowd(piece, other, room); };
      if (std::ranges::any_of(plan.pieces, crowds)) return false;
    }
    plan.pieces.insert(plan.pieces.end(), added.begin(), added.end());
    return true;
  }

  bool Place(Mechanic mechanic) {
    for (auto socket = plan.sockets.begin(); socket != plan.sockets.end(); ++socket) {
      for (int tries = 0; tries < triesForAMotif; ++tries) {
        // Each try draws a new motif, and a socket gets twelve before the next one has its turn.
        if (!AddIfRoom(AnyMotif(mechanic, Enlarged(*socket, tries), dice), socket->hasTwin,
                       RoomAt(*socket)))
          continue;
        // Erasing invalidates the iterator, so the loop must end here.
        plan.sockets.erase(socket);
        return true;
      }
    }
    return false;
  }

  bool PlaceOverTube(Mechanic mechanic) {
    // Draws that hit something other than a tube use up tries too, hence the larger number. No
    // socket is used, so they all remain for other mechanics or for Close.
    for (int tries = 0; tries < 5 * triesForAMotif; ++tries) {
      const Piece tube = dice.AnyOf(plan.pieces);
      if (tube.kind != Kind::tube) continue;
      if (AddIfRoom({AnyMotifOver(tube, mechanic, dice)}, false, snugRoom)) return true;
    }
    return false;
  }

  /// A socket with no mechanic.
  bool Close(const Socket& socket) {
    if (socket.isOptional) return true;
    for (int tries = 0; tries < triesForAMotif; tries += 3) {
      const float length = Enlarged(socket, tries).length;
      const Piece standIn =
          socket.angle != 0 ? Bar(socket.at, socket.angle, length) : Roof(socket.at, socket.length);
      if (AddIfRoom({standIn}, socket.hasTwin, RoomAt(socket))) return true;
    }
    return false;
  }

  void Trim() {
    // Sticky trim has to wait until the level that teaches it has passed.
    const bool mayBeSticky = recipe.level > lessons[IndexOf(Mechanic::sticky)].level;
    for (int tries = 0; tries < triesForAMotif; ++tries) {
      // Trim comes in mirrored pairs and keeps twice the usual distance.
      if (AddIfRoom(AnyTrim(mayBeSticky, dice), true, 2 * breathingRoom)) return;
    }
  }

  const Recipe& recipe;
  Blueprint& plan;
  Dice& dice;
};

}  // namespace

// On failure the plan may already hold some of the new pieces, so the caller has to discard it, as
// Compose does.
bool Furnish(Blueprint& plan, const Recipe& recipe, std::vector<Mechanic> mechanics) {
  return Furnisher(recipe, plan).Run(std::move(mechanics));
}

}  // namespace LevelMaker
