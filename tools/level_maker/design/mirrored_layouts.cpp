/*
 * Draws symmetrical plans for levels, each function below being one drawing. The table at the end
 * ties the drawings to names and ranges of colours, and callers reach them through
 * MirroredFamilies. A drawing sets its heads first, since later steps may read plan.heads, and
 * then adds scenery and opens sockets for mechanics. It ends with Bases::Row, except in Balconies
 * and Colonnade, which place the tubes themselves. Measures come from plan.dice, so the order of
 * the throws is part of what a seed draws.
 */
#include "level_maker/design/bases.h"
#include "level_maker/design/layouts.h"

// Twins are given by their left one, so a negative angle leads inwards.
namespace LevelMaker {
namespace {

// 30 is listed twice and so comes up two times in five. Callers negate the result to lead a left
// twin inwards; Butterfly alone keeps it positive.
float AnySlope(Blueprint& plan) { return plan.dice.Pick({25, 30, 30, 35, 45}); }

/// A funnel takes every colour to one switch.
void Switchyard(Blueprint& plan) {
  plan.HeadsInRow(plan.dice.Pick({4, 6, 8}));
  // The front head lies left of the middle, so its negative is a distance: a head at -4 asks for a
  // reach of 4.4 before snapping. The bar below starts at the throat and climbs outwards, and is
  // at least 2.5 long however close the heads are.
  const float reach = Snapped(-plan.heads.front() + 0.4f, 0.5f);
  plan.AddTwins(BarFrom({-0.8f, 4}, 160, std::max(reach, 2.5f)));
  plan.AddTwins(Wall(-0.95f, 2.7f, 4.3f));
  plan.Open({.at = {0, plan.dice.Pick({0.5f, 0})}, .isWide = true});
  const float x = plan.dice.Pick({3.5f, 4, 4.5f});
  plan.OpenTwins({.at = {-x, -2.5f}, .angle = -45, .length = 2.5f, .isOptional = true});
  Bases::Row(plan);
}

/// The colours change sides over a shared middle.
void Crossover(Blueprint& plan) {
  plan.HeadsInRow(plan.dice.Pick({6, 7, 8}));
  const float top = plan.dice.Pick({3.5f, 4});
  plan.OpenTwins({{plan.heads.front() + 0.5f, top}, -AnySlope(plan)});
  plan.Open({.at = {0, top - plan.dice.Pick({3.5f, 4, 5})}, .isOptional = true});
  plan.AddTwins(Wall(-6, -1.25f, 1.25f));
  plan.AddTwins(BarFrom({-6.15f, -0.9f}, -plan.dice.Pick({35, 45}), 3));
  Bases::Row(plan);
}

/// Out and back again, on either side of a spine.
void Butterfly(Blueprint& plan) {
  plan.HeadsInRow(plan.dice.Pick({3, 4}));
  // Two colours get an upper switch by each head. With more, the pair keeps to -1.5 whatever the
  // spread of the heads.
  const float x = plan.colors == 2 ? plan.heads.front() : -1.5f;
  plan.OpenTwins({{x - 0.5f, 3.75f}, AnySlope(plan), 2.5f});
  const Vec2 lower = plan.Landing(x, plan.dice.Pick({0, -0.5f, -1}));
  // The upper pair leads outwards by its positive angle; the minus here turns the balls back to
  // the middle.
  plan.OpenTwins({lower, -plan.dice.Pick({30, 45})});
  if (plan.dice.Chance(0.5f)) {
    plan.Add(Wall(0, plan.dice.Pick({-1, 0.5f}), 5));
  } else {
    plan.Add(Block({0, 0}, 1.4f, 1.4f, 45));
  }
  Bases::Row(plan);
}

void Diamond(Blueprint& plan) {
  plan.HeadsInRow(plan.dice.Pick({2.5f, 3, 3.5f}));
  plan.Open({.at = {0, 4}, .isWide = plan.colors > 1});
  plan.OpenTwins({{-plan.dice.Pick({3.5f, 4}), 0.75f}, -AnySlope(plan)});
  plan.Open({.at = {0, -2.25f}, .length = 2.5f, .isOptional = true});
  Bases::Row(plan);
}

/// One switch feeds two.
void Pyramid(Blueprint& plan) {
  plan.HeadsInRow(plan.dice.Pick({2.5f, 3}));
  plan.Open({.at = {0, 3.5f}, .length = plan.colors == 2 ? 3.5f : 3, .isWide = plan.colors > 1});
  // Two throws in one statement are sound here because a braced list is evaluated from left to
  // right. As plain function arguments they could change places between compilers, and one seed
  // would draw two different plans.
  plan.OpenTwins({{-plan.dice.Pick({3, 3.5f}), plan.dice.Pick({-0.5f, -1})}});
  if (plan.dice.Chance(0.6f)) plan.Add(Roof({0, -1.5f}, 2));
  if (plan.dice.Chance(0.5f)) plan.AddTwins(Wall(-6.1f, -1, 3));
  Bases::Row(plan);
}

/// Wide at the top and narrow at the foot.
void Chalice(Blueprint& plan) {
  plan.HeadsInRow(4);
  plan.OpenTwins({{-4, 4}, -AnySlope(plan), 2.5f});
  if (plan.colors == 3) plan.Open({.at = {0, 4}, .length = 2.5f, .isOptional = true});
  plan.OpenTwins({{-plan.dice.Pick({2, 2.5f}), plan.dice.Pick({0, -1})}, 0, 2.5f});
  plan.AddTwins(Bar({-5.4f, -1.5f}, -70, 3.5f));
  Bases::Row(plan);
}

/// Storeys that span the field.
void Gallery(Blueprint& plan) {
  plan.HeadsInRow(plan.dice.Pick({2.5f, 3, 4, 5}));
  const bool hasThree = plan.dice.Chance(0.5f);
  const float side = plan.dice.Sign();
  const float storey = hasThree ? 3.25f : 4.5f;
  float angle = 30 * side;
  // Three storeys stand at 4.25, 1 and -2.25, or two at 3.5 and -1. The angle changes sign at
  // each, so that the field is crossed to and fro.
  for (float y = hasThree ? 4.25f : 3.5f; y > -3; y -= storey, angle = -angle) {
    plan.Open({.at = {0, y}, .angle = angle, .isOptional = true, .isWide = true});
  }
  // The wedges sit about halfway between storeys: at 2.5 and -0.75 for three of them, at 1.25 for
  // two.
  for (float y = hasThree ? 2.5f : 1.25f; y > -2; y -= storey) {
    plan.AddTwins(Wedge({-5.6f, y}, 1.5f, 1.5f, 1));
  }
  Bases::Row(plan);
}

/// A grid of holes, with ropes that compete for them.
void PegBoard(Blueprint& plan) {
  Dice& dice = plan.dice;
  plan.HeadsInRow(dice.Pick({3, 4, 5}));
  const bool isStaggered = dice.Chance(0.5f);
  const float across = dice.Pick({3, 3.5f});
  // The rows lie evenly about this height, at 5 and 1 or at 4.25 and 1.75. The second rope below
  // relies on that.
  Piece rope{.kind = Kind::rope, .at = {0, 3}};
  // The rope starts on the first two.
  for (const float y : {isStaggered ? 5 : 4.25f, isStaggered ? 1 : 1.75f}) {
    // The inner columns come first, so that the rope begins across the middle of the upper row.
    for (const float column : {-0.5f, 0.5f, -1.5f, 1.5f})
      rope.holes.emplace_back(column * across, y);
  }
  // These fall between the columns of the other rows: with 3 across, at -3, 0 and 3 against -4.5,
  // -1.5, 1.5 and 4.5.
  if (isStaggered) rope.holes.insert(rope.holes.end(), {{-across, 3}, {0, 3}, {across, 3}});
  plan.Add(rope);
  if (plan.colors > 1 && dice.Chance(0.6f)) {
    // Turning the holes over about the rope's height sends 5 to 1 and 4.25 to 1.75. The second
    // rope thus has the same holes as the first, but starts on the lower row.
    for (Vec2& hole : rope.holes) hole.y = 2 * rope.at.y - hole.y;
    plan.Add(rope);
  }
  if (dice.Chance(0.5f)) {
    plan.Open({.at = {0, -2}, .length = 2.5f, .isOptional = true, .isWide = true});
  } else {
    plan.OpenTwins({.at = {-3.5f, -2}, .angle = -30, .length = 2.5f, .isOptional = true});
  }
  Bases::Row(plan);
}

void Pinball(Blueprint& plan) {
  plan.HeadsInRow(plan.dice.Pick({4, 5, 6}));
  if (plan.colors == 1) {
    plan.Open({{0, 4}});
  } else {
    plan.OpenTwins({{plan.heads.front(), 4}, 0, 2.5f});
  }
  const float x = plan.dice.Pick({4, 4.5f, 5, 5.5f});
  plan.AddTwins(Bumper({-x, plan.dice.Pick({0, 0.5f, 1})}));
  if (plan.dice.Chance(0.5f)) {
    plan.Add(Bumper({0, plan.dice.Pick({0.5f, 1.5f})}));
    plan.OpenTwins({{-3, -2.5f}, -30, 2.5f});
  } else {
    plan.Open({{0, plan.dice.Pick({-0.5f, -1.5f})}});
  }
  Bases::Row(plan);
}

/// Each colour comes down a lane of its own to a gate.
void Chutes(Blueprint& plan) {
  plan.HeadsInRow(plan.dice.Pick({4, 5, 6}));
  for (const float x : plan.heads) {
    // The lane is 1.8 wide between the middles of its walls, and ends at 4.2 to leave room for the
    // sockets at 2.
    for (const float side : {-0.9f, 0.9f}) plan.Add(Wall(x + side, 4.2f, 6));
  }
  plan.OpenTwins({{plan.heads.front(), 2}, -AnySlope(plan), 2.5f});
  // The twins stand under the outer heads only, so a third colour gets a socket in the middle.
  if (plan.colors == 3) plan.Open({.at = {0, 2}, .length = 2.5f, .isOptional = true});
  plan.Open({.at = {0, -2}, .isOptional = true, .isWide = true});
  Bases::Row(plan);
}

/// The tubes shelter under a roof, and balls must be fetched in from the eaves.
void House(Blueprint& plan) {
  plan.HeadsInRow(plan.dice.Pick({2.5f, 3}));
  const float width = plan.dice.Pick({4, 5});
  // With an odd number of colours the roof comes down by 2.5 to make room for a socket above its
  // ridge. Otherwise that socket goes beneath the roof, and the outer pair stands higher.
  const bool hasLoft = plan.colors % 2 == 1;
  plan.Add(Roof({0, hasLoft ? 1.25f : 3.75f}, width));
  plan.Open({.at = {0, hasLoft ? 4.5f : -2}, .length = 2.5f, .isOptional = true});
  plan.OpenTwins({{-4.5f, hasLoft ? -1.5f : 0.5f}, -plan.dice.Pick({30, 45})});
  Bases::Row(plan, 8);
}

/// Two rooms, and one opening between them.
void Window(Blueprint& plan) {
  plan.HeadsInRow(plan.dice.Pick({6, 7, 8}));
  const float sill = plan.dice.Pick({-1.5f, -0.5f, 0.5f});
  // The opening is 3 high and starts at the sill. For a sill of -0.5 this block is centred on 4
  // and 3 high, from 2.5 to 5.5, and the next runs from -4.5 up to -0.5. A sill must stay between
  // -4.5 and 2.5, or one of the heights would not be positive.
  plan.Add(Block({0, (sill + 8.5f) / 2}, 1, 2.5f - sill));
  plan.Add(Block({0, (sill - 4.5f) / 2}, 1, sill + 4.5f));
  plan.OpenTwins({{-3.5f, sill + plan.dice.Pick({3.5f, 4})}, -plan.dice.Pick({25, 30})});
  plan.OpenTwins({.at = {-3.75f, sill - 1.25f}, .angle = -45, .length = 2.5f, .isOptional = true});
  Bases::Row(plan);
}

/// In to a waist, and out again over the shoulders.
void Hourglass(Blueprint& plan) {
  plan.HeadsInRow(plan.dice.Pick({5, 6, 7}));
  const float angle = plan.dice.Pick({30, 35, 40});
  plan.OpenTwins({{-3, 4.25f}, -angle, 3.5f});
  plan.Open({{0, 1}, 0, 2.5f});
  plan.OpenTwins({{-plan.dice.Pick({2.5f, 3}), -2}, angle, 2.5f});
  if (plan.dice.Chance(0.5f)) plan.AddTwins(Peg({-4.5f, 1}, 0.5f));
  Bases::Row(plan);
}

/// Four corners round a centrepiece.
void Courtyard(Blueprint& plan) {
  plan.HeadsInRow(plan.dice.Pick({5, 6, 7}));
  const float x = plan.colors == 2 ? plan.heads.front() : -3.5f;
  plan.OpenTwins({{x, 3.75f}, -AnySlope(plan)});
  plan.OpenTwins({{x, -1.75f}, -AnySlope(plan)});
  // Thrown ahead of the choice below, because both sides of the block need the same value.
  const float size = plan.dice.Pick({1.2f, 1.6f, 2});
  plan.Add(plan.dice.Chance(0.6f) ? Block({0, 1}, size, size, 45) : Peg({0, 1}, 0.8f));
  Bases::Row(plan);
}

/// A column of switches, with chevrons that hand the ball back.
void Tower(Blueprint& plan) {
  plan.HeadsInRow(plan.dice.Pick({2.5f, 6, 7}));
  plan.Open({.at = {0, 4.25f}, .length = 2.5f, .isOptional = true, .isWide = plan.colors > 1});
  // All from the chevrons down hangs on this height and moves as one: at 1.25 the single switch
  // stands at -1.75 and the outer pair at -2.5.
  const float y = plan.dice.Pick({1.25f, 1.75f});
  const float angle = -plan.dice.Pick({30, 35, 40});
  plan.AddTwins(Bar({-3.5f, y}, angle, 3.5f));
  plan.Open({{0, y - 3}});
  plan.OpenTwins({{-4.5f, y - 3.75f}, angle, 2.5f});
  Bases::Row(plan);
}

/// Solid banks on both sides.
void Canyon(Blueprint& plan) {
  plan.HeadsInRow(plan.dice.Pick({3, 7, 8}));
  const float width = plan.dice.Pick({2.5f, 3, 3.5f});
  const float y = plan.dice.Pick({4, 0.5f});
  // Half the width is added to the centre so that the outer edge stays at -6.25: a bank 3 wide is
  // centred on -4.75 and reaches in to -3.25.
  plan.AddTwins(Wedge({-6.25f + width / 2, y}, width, 2.5f, 1));
  // High banks leave the space below them for the switches; low ones need a wide switch above and
  // another beneath.
  if (y > 1) {
    plan.Open({{0, 1}});
    plan.OpenTwins({{-3.5f, -2}, -45, 2.5f});
  } else {
    plan.Open({.at = {0, 4}, .isWide = true});
    plan.Open({{0, -2}});
  }
  Bases::Row(plan);
}

/// Tubes lean in from the sides, well above the others.
void Balconies(Blueprint& plan) {
  plan.HeadsInRow(plan.dice.Pick({2.5f, 3, 4}));
  const float y = plan.dice.Pick({-0.5f, -1.5f, -2.5f});
  // With two tubes these twins are all there are, and they stand upright.
  const float tilt = plan.tubes == 2 ? 0 : -plan.dice.Pick({0, 20, 30});
  plan.AddTwins(Tube({-5, y}, tilt));
  // A plinth from -7.5 up to 1.25 below the tube's position: for y = -1.5 it is 4.75 high and ends
  // at -2.75. A throw of 0 is negated to -0, which still equals 0, so upright tubes get their
  // plinth in that case too.
  if (tilt == 0) plan.AddTwins(Block({-5, (y - 8.75f) / 2}, 1.8f, y + 6.25f));
  if (plan.colors == 2 && plan.dice.Chance(0.6f)) {
    plan.OpenTwins({{-2, 3.5f}, 30, 2.5f});
  } else {
    plan.Open({.at = {0, 3.75f}, .isWide = true});
  }
  plan.Open({.at = {0, y + 0.5f}, .isOptional = true});
  // The balconies already make two, so only the third, or the third and fourth, are added here.
  if (plan.tubes == 3) plan.Add(Tube({0, tubeHeight}));
  if (plan.tubes > 3) plan.AddTwins(Tube({-plan.dice.Pick({1.5f, 2.5f}), tubeHeight}));
}

/// A row of gables, through which balls drop in a few places only.
void Sieve(Blueprint& plan) {
  plan.HeadsInRow(plan.dice.Pick({3, 4, 6}));
  const float y = plan.dice.Pick({0.5f, 1});
  // Three gables leave their gaps to the left and right of the middle, where the lower sockets are
  // twins. Two gables leave one in the middle, and a single wide socket lies under it.
  if (plan.dice.Chance(0.5f)) {
    plan.Add(Roof({0, y}, 2.5f));
    plan.AddTwins(Roof({-4.5f, y}, 2.5f));
    plan.OpenTwins({{-2.5f, -2.25f}, 0, 2.5f});
  } else {
    plan.AddTwins(Roof({-2, y}, 2));
    plan.AddTwins(Wedge({-5.6f, y + 0.25f}, 1.5f, 1.5f, 1));
    plan.Open({.at = {0, -2.25f}, .length = 2.5f, .isWide = true});
  }
  plan.Open({.at = {0, 4.25f}, .length = 2.5f, .isWide = true});
  Bases::Row(plan);
}

/// Curved sides that swing a ball across the middle.
void Bowl(Blueprint& plan) {
  plan.HeadsInRow(plan.dice.Pick({3, 5, 8}));
  Vec2 joint(-5.9f, plan.dice.Pick({2, 2.5f, 3}));
  for (const float angle : {-65.f, -45.f, -25.f}) {
    const Piece stave = BarFrom(joint, angle, 2);
    plan.AddTwins(stave);
    // The next stave starts 0.4 back from the end of this one, so that they overlap at the bend.
    // After the loop, joint marks the foot of the curve, from which the last switch takes its
    // height.
    joint = FarEndOf(stave) - Heading(angle) * 0.4f;
  }
  // The twins are 2.5 long. With heads at 2 and -2 they would be centred on 1.5 and -1.5 and all
  // but meet in the middle, so one wide socket serves instead.
  if (plan.colors == 2 && plan.heads.back() > 2) {
    plan.OpenTwins({{plan.heads.front() + 0.5f, 4.25f}, 0, 2.5f});
  } else {
    plan.Open({.at = {0, 4.25f}, .length = 2.5f, .isWide = true});
  }
  plan.Open({{0, Snapped(joint.y - 1, 0.25f)}, 0, 2.5f});
  Bases::Row(plan);
}

/// Tubes in bays between pillars, whose caps shed what misses.
void Colonnade(Blueprint& plan) {
  plan.HeadsInRow(plan.dice.Pick({3.5f, 4, 7}));
  const float bay = plan.tubes == 4 ? 3.4f : plan.tubes == 3 ? 4.5f : 6;
  const float half = static_cast<float>(plan.tubes - 1) / 2;
  const float height = plan.dice.Pick({3.5f, 4.5f});
  // Places count in bays from the middle. Four tubes have places -1.5 to 1.5, which at 3.4 a bay
  // gives -5.1, -1.7, 1.7 and 5.1; halves are exact in a float, so the comparisons hold.
  for (float place = -half; place <= half; ++place) {
    plan.Add(Tube({place * bay, tubeHeight}));
    // A pillar stands between each tube and the next. The one after place -0.5 is in the middle of
    // the field and is 1 taller; three tubes have no such place, and their two pillars are equal.
    if (place < half) plan.AddPillar((place + 0.5f) * bay, height + (place == -0.5f));
  }
  plan.OpenTwins({{-3.5f, 3.75f}, -AnySlope(plan), 2.5f});
  plan.Open({.at = {0, 0.75f}, .length = 2.5f, .isWide = true});
  plan.OpenTwins({.at = {-4.75f, 0}, .angle = -45, .length = 2.5f, .isOptional = true});
}

/// Two slopes meet at a trapdoor over the middle.
void Hopper(Blueprint& plan) {
  plan.HeadsInRow(plan.dice.Pick({3, 5, 8}));
  const float y = plan.dice.Pick({2.5f, 3});
  // At 25 degrees a bar of 3.5 falls about 1.5, so its lower end comes to about y, some 2.9 from
  // the middle. The trapdoor lies just below that.
  plan.AddTwins(BarFrom({-6.1f, y + 1.5f}, -25, 3.5f));
  plan.Open({.at = {0, y - 0.75f}, .isGap = true});
  plan.OpenTwins({{-plan.dice.Pick({3, 3.5f}), y - 4.5f}, 0, 2.5f});
  Bases::Row(plan);
}

// The drawings lean on the ranges of colours given here: Window, for one, has two rooms and takes
// exactly two. PegBoard names the rope as built in because it adds the piece itself instead of
// opening a socket for it.
constexpr Family families[] = {
    {"switchyard", Switchyard, 2, 4},
    {"crossover", Crossover, 2, 3},
    {"butterfly", Butterfly, 2, 4, 0.3f},
    {"diamond", Diamond, 1, 3},
    {"pyramid", Pyramid, 1, 3},
    {"chalice", Chalice, 3, 4},
    {"gallery", Gallery, 1, 4},
    {"peg board", PegBoard, 1, 4, 0, Mechanic::rope},
    {"pinball", Pinball, 1, 3},
    {"chutes", Chutes, 2, 3},
    {"house", House, 1, 4},
    {"window", Window, 2, 2},
    {"hourglass", Hourglass, 2, 4},
    {"courtyard", Courtyard, 2, 4},
    {"tower", Tower, 1, 3},
    {"canyon", Canyon, 1, 4},
    {"balconies", Balconies, 2, 4, 0.8f},
    {"sieve", Sieve, 1, 4},
    {"bowl", Bowl, 1, 3},
    {"colonnade", Colonnade, 2, 4},
    {"hopper", Hopper, 1, 4},
};

}  // namespace

// The table has static storage, so pointers to its entries, such as a Recipe holds, stay good for
// the whole run.
std::span<const Family> MirroredFamilies() { return families; }

}  // namespace LevelMaker
