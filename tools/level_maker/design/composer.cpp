#include "level_maker/design/composer.h"

#include "level_maker/design/looks.h"
#include "level_maker/design/motifs.h"

namespace LevelMaker {
namespace {

constexpr int triesForAMotif = 10;

bool Crowd(const Piece& one, const Piece& other) {
  if (one.IsScenery() && other.IsScenery()) return false;
  const bool areFixed = !one.GetMechanic() && !other.GetMechanic();
  const bool crowdsTube = (one.kind == Kind::tube && other.kind != Kind::breakable) ||
                          (other.kind == Kind::tube && one.kind != Kind::breakable);
  if (OutlineOf(one).IsNear(OutlineOf(other), areFixed ? 0.02f : crowdsTube ? 0.7f : 0.25f))
    return true;
  const auto sweepsOver = [](const Piece& mover, const Piece& rest) {
    const Shape sweep = SweepOf(mover);
    return sweep.IsNear(OutlineOf(rest), 0.1f) ||
           (mover.IsTimed() && sweep.IsNear(SweepOf(rest), 0.1f));
  };
  return sweepsOver(one, other) || sweepsOver(other, one);
}

class Composer {
 public:
  Composer(const Recipe& recipe, Blueprint& plan) : recipe(recipe), plan(plan), dice(plan.dice) {}

  bool Furnish(std::vector<Mechanic> mechanics) {
    if (!IsSceneryTidy()) return false;
    OrderSockets(mechanics.size());
    dice.Shuffle(mechanics);
    std::vector<Mechanic> repeatable;
    for (const Mechanic mechanic : mechanics) {
      const bool suitsTube = mechanic == Mechanic::breakable || mechanic == Mechanic::sticky;
      if (!(suitsTube && dice.Chance(0.5f) ? PlaceOverTube(mechanic) : Place(mechanic)))
        return false;
      if (IsManual(mechanic) && mechanic != Mechanic::chalk) repeatable.push_back(mechanic);
    }
    while (!repeatable.empty() && Devices() < recipe.effort - dice.Below(3)) {
      if (!Place(dice.AnyOf(repeatable))) break;
    }
    if (!std::ranges::all_of(plan.sockets, [&](const Socket& socket) { return Close(socket); })) {
      return false;
    }
    if (LooksOf(plan.pieces).fullness < dice.Range(0.35f, 0.6f)) Trim();
    return true;
  }

 private:
  bool IsSceneryTidy() const {
    for (std::size_t index = 0; index < plan.pieces.size(); ++index) {
      const Piece& piece = plan.pieces[index];
      if (!OutlineOf(piece).IsInField()) return false;
      for (const Piece& other : std::span(plan.pieces).first(index)) {
        if (piece.kind != Kind::rope && Crowd(piece, other)) return false;
      }
    }
    return true;
  }

  /// Twins part company when there are too few sockets, or too few moves for a pair.
  void OrderSockets(std::size_t wanted) {
    for (std::size_t index = 0; index < plan.sockets.size(); ++index) {
      Socket& socket = plan.sockets[index];
      const bool isShort =
          plan.sockets.size() < wanted || std::cmp_less_equal(recipe.effort, wanted);
      if (!socket.hasTwin || !dice.Chance(isShort ? 0.6f : 0.1f)) continue;
      socket.hasTwin = socket.isOptional = false;
      Socket twin = socket;
      twin.at = Mirrored(twin.at);
      twin.angle = -twin.angle;
      plan.sockets.push_back(twin);
    }
    dice.Shuffle(plan.sockets);
    // A switch is the heart of its layout.
    std::ranges::stable_partition(
        plan.sockets, [](const Socket& socket) { return socket.angle == 0 && !socket.isOptional; });
  }

  int Devices() const {
    return static_cast<int>(std::ranges::count_if(
        plan.pieces, [](const Piece& piece) { return piece.GetMechanic().has_value(); }));
  }

  bool AddIfRoom(std::vector<Piece> added, bool withTwins) {
    const std::size_t motif = added.size();
    for (std::size_t index = 0; withTwins && index < motif; ++index) {
      added.push_back(Mirrored(added[index]));
      if (Crowd(added.front(), added.back())) return false;
    }
    for (const Piece& piece : added) {
      if (!OutlineOf(piece).IsInField() || !SweepOf(piece).IsInField()) return false;
      const auto crowds = [&](const Piece& other) { return Crowd(piece, other); };
      if (std::ranges::any_of(plan.pieces, crowds)) return false;
    }
    plan.pieces.insert(plan.pieces.end(), added.begin(), added.end());
    return true;
  }

  bool Place(Mechanic mechanic) {
    for (auto socket = plan.sockets.begin(); socket != plan.sockets.end(); ++socket) {
      for (int tries = 0; tries < triesForAMotif; ++tries) {
        if (!AddIfRoom(AnyMotif(mechanic, *socket, dice), socket->hasTwin)) continue;
        plan.sockets.erase(socket);
        return true;
      }
    }
    return false;
  }

  bool PlaceOverTube(Mechanic mechanic) {
    for (int tries = 0; tries < 5 * triesForAMotif; ++tries) {
      const Piece tube = dice.AnyOf(plan.pieces);
      if (tube.kind != Kind::tube) continue;
      if (AddIfRoom({AnyMotifOver(tube, mechanic, dice)}, false)) return true;
    }
    return false;
  }

  /// A socket with no mechanic.
  bool Close(const Socket& socket) {
    if (socket.isOptional) return true;
    const Piece standIn = socket.angle != 0 ? Bar(socket.at, socket.angle, socket.length)
                                            : Roof(socket.at, socket.length);
    return AddIfRoom({standIn}, socket.hasTwin);
  }

  void Trim() {
    const auto isCramped = [&](const Piece& piece) {
      return std::ranges::any_of(plan.pieces, [&](const Piece& other) {
        return OutlineOf(piece).IsNear(OutlineOf(other), 1.1f) ||
               OutlineOf(Mirrored(piece)).IsNear(OutlineOf(other), 1.1f);
      });
    };
    for (int tries = 0; tries < triesForAMotif; ++tries) {
      const std::vector<Piece> trim =
          AnyTrim(recipe.level > lessons[IndexOf(Mechanic::sticky)].level, dice);
      if (std::ranges::none_of(trim, isCramped) && AddIfRoom(trim, true)) return;
    }
  }

  const Recipe& recipe;
  Blueprint& plan;
  Dice& dice;
};

/// Red and orange, or blue and purple, are told apart least easily, and come together last.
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
      if (!socket.hasTwin) socket.at = Mirrored(socket.at), socket.angle = -socket.angle;
    }
    for (float& x : plan.heads) x = -x;
    std::ranges::reverse(plan.heads);
  }

  std::vector<Mechanic> mechanics = recipe.mechanics;
  std::erase(mechanics, family.builtIn);
  const bool withDouble = std::erase(mechanics, Mechanic::doubleDispenser) > 0;
  if (!Composer(recipe, plan).Furnish(mechanics)) return std::nullopt;

  Draft draft{SourcesOf(plan, withDouble, dice), plan.pieces};
  for (Piece& piece : draft.pieces) {
    if (piece.kind == Kind::breakable) piece.color = dice.AnyOf(dice.AnyOf(draft.sources)).color;
  }
  return draft;
}

}  // namespace LevelMaker
