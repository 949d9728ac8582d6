/*
 * Draws the bottom of a layout. A row first gets its tube positions from the dice, centred about 0
 * unless there is just one tube, and then a style that sets the heights or puts walls, roofs or
 * wings around the mouths. Most of that trimming is optional: a piece that does not fit is left
 * out, and the draft goes on without it.
 */
#include "level_maker/design/bases.h"

namespace LevelMaker::Bases {
namespace {

constexpr float rim = tubeHeight + 1.2f;
constexpr float halfMouth = 1.1f;

using Places = std::vector<float>;

Places PlacesFor(Blueprint& plan, float widest) {
  Dice& dice = plan.dice;
  if (plan.tubes == 1) return {Snapped(dice.Range(-widest, widest) * 0.45f, 1.5f)};
  const float gaps = static_cast<float>(plan.tubes - 1);
  // The upper bound is kept at 2.5 or more, so the range stays valid however narrow `widest` is.
  const float spacing =
      Snapped(dice.Range(2.4f, std::max(std::min(widest / gaps, 9.f), 2.5f)), 0.5f);
  Places places;
  for (float tube = 0; tube <= gaps; ++tube) {
    // Centres the row: three tubes 4 apart stand at -4, 0 and 4. The second limit keeps the whole
    // row inside the field, whatever `widest` allows.
    places.push_back((tube - gaps / 2) *
                     std::min(spacing, Snapped(9.8f / gaps, 0.5f) - (gaps == 3) * 0.25f));
  }
  return places;
}

// A lone tube counts as having 10 on either side, so it takes the branches for wide spacing.
float SpacingOf(const Places& places) { return places.size() > 1 ? places[1] - places[0] : 10; }

void AddIfRoom(Blueprint& plan, const Piece& piece) {
  const auto isInTheWay = [&](const Piece& other) {
    return other.IsScenery() && OutlineOf(piece).IsNear(OutlineOf(other), 0.3f);
  };
  if (OutlineOf(piece).IsInField() && std::ranges::none_of(plan.pieces, isInTheWay))
    plan.Add(piece);
}

void Wing(Blueprint& plan, float x, float side, float angle, float length) {
  const Vec2 foot(x + side * (halfMouth + 0.05f), rim + 0.15f);
  // Angles are given as for the right side; on the left, 60 becomes 120.
  AddIfRoom(plan, BarFrom(foot, side > 0 ? angle : 180 - angle, length));
}

void OuterWings(Blueprint& plan, const Places& places) {
  const float length = plan.dice.Pick({2, 2.5f, 3});
  for (const auto& [x, side] : {std::pair(places.front(), -1.f), {places.back(), 1.f}}) {
    // The further out the end tube, the steeper its wing, which then reaches less towards the
    // side: 45 at 2, 60 at 3 and 90 at 5.
    Wing(plan, x, side, side * x > 3.8f ? 90 : side * x > 2.8f ? 60 : 45, length);
  }
}

void Dividers(Blueprint& plan, const Places& places) {
  const float spacing = SpacingOf(places);
  const float top = rim + plan.dice.Pick({1.7f, 2.2f});
  for (std::size_t next = 1; next < places.size(); ++next) {
    // Between tubes less than 3 apart the wall starts above the rim; otherwise it reaches down
    // between them.
    AddIfRoom(plan, Wall(places[next] - spacing / 2, spacing < 3 ? rim + 0.2f : rim - 0.8f, top));
  }
  if (plan.dice.Chance(0.6f) || places.size() == 1) OuterWings(plan, places);
}

void Funnels(Blueprint& plan, const Places& places) {
  if (SpacingOf(places) < 4) return OuterWings(plan, places);
  for (const float x : places) {
    for (const float side : {-1.f, 1.f}) Wing(plan, x, side, side * x > 4.1f ? 90 : 60, 1.5f);
  }
}

void Gables(Blueprint& plan, const Places& places) {
  const float spacing = SpacingOf(places);
  const float width = std::min(spacing - 2, 4.f);
  for (std::size_t next = 1; next < places.size(); ++next) {
    const float x = places[next] - spacing / 2;
    // Tubes 3 apart leave a width of 1, which gets a peg; 3.5 apart leave 1.5, enough for a roof.
    AddIfRoom(plan, width < 1.5f ? Peg({x, rim + 0.6f}, 0.35f)
                                 : Roof({x, Snapped(rim + 0.2f + width / 4, 0.05f)}, width));
  }
  if (plan.dice.Chance(0.5f) || places.size() == 1) OuterWings(plan, places);
}

/// Tubes at different heights, which may lean towards the middle.
void Uneven(Blueprint& plan, const Places& places) {
  const float outermost = places.back();
  const bool isArch = plan.tubes > 2 && plan.dice.Chance(0.5f);
  const float rise = plan.dice.Pick({1, 1.5f});
  for (const float x : places) {
    // The row is symmetrical about 0, so the exact comparison holds for both ends.
    const bool isOuter = std::abs(x) == outermost;
    const float tilt = isOuter && !isArch && outermost > 2.4f ? std::copysign(20.f, x) : 0;
    // An arch raises the inner tubes, the other form the two ends. A pair rises only if it is also
    // tilted.
    const bool isRaised = isOuter != isArch && (plan.tubes > 2 || tilt != 0);
    plan.Add(Tube({x, tubeHeight + (isRaised ? rise : 0)}, tilt));
  }
}

}  // namespace

void Row(Blueprint& plan, float widest) {
  const Places places = PlacesFor(plan, widest);
  // Of nine equal chances, two go to each trimmed or uneven style and the last leaves several
  // tubes bare. A lone tube cannot be uneven and gets gables or dividers instead, which for it
  // come down to outer wings.
  const int style = plan.dice.Below(9);
  if (style < 2 && places.size() > 1) return Uneven(plan, places);
  for (const float x : places) plan.Add(Tube({x, tubeHeight}));
  if (style < 4) return Gables(plan, places);
  if (style < 6) return Funnels(plan, places);
  if (style < 8 || places.size() == 1) Dividers(plan, places);
}

void Slots(Blueprint& plan) {
  const bool isDense = plan.dice.Chance(0.5f);
  const float outermost = isDense ? 5 : 4.5f;
  // Gives five tubes from -5 to 5, or four from -4.5 to 4.5, whatever number the plan asks for.
  // Both steps are exact in floating point, so the last tube is reached.
  for (float x = -outermost; x <= outermost; x += isDense ? 2.5f : 3)
    plan.Add(Tube({x, tubeHeight}));
}

void Any(Blueprint& plan) { plan.dice.Chance(0.35f) ? Slots(plan) : Row(plan); }

}  // namespace LevelMaker::Bases
