#include "level_maker/design/bases.h"
#include "level_maker/design/layouts.h"

// All of these start at the left. Half of the levels are mirrored afterwards.
namespace LevelMaker {
namespace {

/// Banks on alternate sides hand the ball to and fro across the sockets.
void Zigzag(Blueprint& plan) {
  plan.HeadsFrom(-plan.dice.Pick({1.5f, 4}), plan.dice.Pick({2.5f, 4}));
  const bool isSolid = plan.dice.Chance(0.5f);
  float side = -1;
  for (const float y : {4.5f, 1.5f, -1.5f}) {
    plan.Add(isSolid ? Wedge({4.5f * side, y}, 3.5f, 1.75f, -side)
                     : Bar({4.25f * side, y}, 25 * side, 4));
    plan.Open(
        {.at = {-1.5f * side, y - 0.5f}, .angle = -30 * side, .length = 2.5f, .isOptional = true});
    side = -side;
  }
  Bases::Any(plan);
}

/// Pillars that step down, with a tube in each bay and a socket over it.
void Staircase(Blueprint& plan) {
  plan.HeadsFrom(-4);
  const float rise = plan.dice.Pick({1, 1.5f});
  const float angle = -plan.dice.Pick({20, 30});
  for (float bay = 0; bay < 4; ++bay) {
    const float x = -5.1f + 3.4f * bay;
    plan.Add(Tube({x, tubeHeight}));
    if (bay == 3) break;
    plan.AddPillar(x + 1.7f, 3 + rise * (2 - bay));
    plan.Open({{-3.75f + 3.75f * bay, 4 - (rise + 0.75f) * bay}, angle, 2.5f});
  }
  plan.Add(Wedge({4.75f, 3.75f}, 3, 2.5f, -1));
}

/// A long slope with a gap: bridge it to roll on, open it to drop through.
void Viaduct(Blueprint& plan) {
  plan.HeadsFrom(-4);
  const float angle = -plan.dice.Pick({15, 20});
  const Vec2 along = Heading(angle), stepDown(0.25f, -0.4f);
  const Piece first =
      BarFrom({-6.2f, plan.dice.Pick({4.5f, 5.25f})}, angle, plan.dice.Pick({3, 3.5f}));
  plan.Add(first);
  const Vec2 gap = Snapped(FarEndOf(first) + stepDown + along * 1.5f, 0.25f);
  plan.Open({.at = gap, .angle = angle, .length = 2.5f, .isGap = true});
  plan.Add(BarFrom(gap + stepDown + along * 1.6f, angle, 3));
  plan.Add(Wall(6.1f, -1.25f, 1.75f));
  plan.Add(BarFrom({6.25f, -0.9f}, 215, 2.5f));
  plan.Open({{plan.dice.Pick({0.5f, 1.5f}), -1.75f}, 0, 2.5f});
  plan.Open({.at = {-4, -0.5f}, .angle = -30, .length = 2.5f, .isOptional = true});
  Bases::Any(plan);
}

/// Two long slopes, there and back, each with a gap.
void Switchback(Blueprint& plan) {
  plan.HeadsFrom(-4);
  plan.Add(BarFrom({-6.1f, 5.5f}, -15, 3.75f));
  plan.Open({.at = {-0.75f, 3.75f}, .angle = -15, .length = 2.5f, .isGap = true});
  plan.Add(BarFrom({1, 2.75f}, -15, 2.5f));
  plan.Add(Wall(6, 0.5f, 3.5f));
  const Piece back = BarFrom({6.1f, 0.5f}, 200, plan.dice.Pick({3.5f, 4}));
  plan.Add(back);
  const Vec2 gap = Snapped(FarEndOf(back) + Vec2(-1.75f, -1), 0.25f);
  plan.Open({.at = gap, .angle = 20, .length = 2.5f, .isGap = true});
  plan.Open({.at = {-3.75f, -1.5f}, .angle = -45, .length = 2.5f, .isOptional = true});
  Bases::Any(plan);
}

/// The tubes climb the far side on pillars.
void Terraces(Blueprint& plan) {
  plan.HeadsFrom(-4);
  const float rise = plan.tubes > 2 ? plan.dice.Pick({1.25f, 1.5f}) : plan.dice.Pick({2.5f, 3});
  const float tread = plan.tubes > 2 ? 2.75f : plan.dice.Pick({3, 4});
  for (float terrace = 0; terrace < static_cast<float>(plan.tubes); ++terrace) {
    const float x = 5 - tread * (static_cast<float>(plan.tubes - 1) - terrace);
    const float height = rise * terrace;
    plan.Add(Tube({x, tubeHeight + height}));
    if (height > 0) plan.Add(Block({x, Snapped(-7.55f + height / 2, 0.025f)}, 1.8f, height));
  }
  plan.Open({.at = {-2.5f, 4}, .angle = -plan.dice.Pick({20, 30}), .isWide = plan.colors > 2});
  plan.Open({plan.Landing(plan.heads.front() + 1, plan.dice.Pick({0.5f, 1})), -20});
  plan.Open({{-4, -1.5f}, -30, 2.5f});
  plan.Add(Wedge({5, 4.5f}, 2.5f, 2, -1));
}

/// A row of slats throws everything one way, unless one of them can be changed.
void Louvres(Blueprint& plan) {
  plan.HeadsInRow(plan.dice.Pick({3.5f, 4, 5}));
  const float angle = -plan.dice.Pick({40, 45, 50});
  const float y = plan.dice.Pick({0.75f, 4});
  const float special = plan.dice.Pick({-1.5f, 1.5f});
  for (const float x : {-4.75f, -1.5f, 1.5f, 4.75f}) {
    if (x == special) {
      plan.Open({.at = {x, y}, .angle = angle, .length = 2.5f, .isGap = true});
    } else {
      plan.Add(Bar({x, y}, angle, 2.5f));
    }
  }
  plan.Open({.at = {0, y > 1 ? 0.75f : 4.25f}, .angle = 30, .isWide = true});
  plan.OpenTwins({.at = {-3, -2.5f}, .length = 2.5f, .isOptional = true});
  Bases::Row(plan);
}

/// A curved run that throws the ball far across the field.
void SkiJump(Blueprint& plan) {
  plan.HeadsFrom(-4);
  const bool isLow = plan.dice.Chance(0.5f);
  Vec2 joint(isLow ? -5.75f : -4.75f, isLow ? 2 : 5.75f);
  for (const float angle : {-60.f, -40.f, -20.f, -5.f}) {
    const Piece stave = BarFrom(joint, angle, 1.75f);
    plan.Add(stave);
    joint = FarEndOf(stave) - Heading(angle) * 0.4f;
  }
  if (isLow) {
    plan.Open({.at = {-1.5f, 4.25f}, .angle = 30, .length = 2.5f, .isWide = true});
    plan.Open({{3.5f, plan.dice.Pick({0, -1.5f})}, 45});
  } else {
    const Vec2 landing = plan.Landing(-4, plan.dice.Pick({0.5f, 1.5f}));
    plan.Open({landing, 45});
    plan.Open({{landing.x - 4, -1.75f}});
  }
  Bases::Any(plan);
}

/// A pillar stands between the dispensers and the tubes.
void Hurdle(Blueprint& plan) {
  plan.HeadsFrom(-4);
  const float x = plan.dice.Pick({-1.5f, -0.5f, 0.5f});
  const float height = plan.dice.Pick({4, 5, 6});
  plan.AddPillar(x, height);
  plan.Add(Wall(6.1f, -4.5f, 0));
  plan.Add(Wedge({-5, -1}, 2.5f, 2, 1));
  plan.Open({{-3.5f, plan.dice.Pick({3.5f, 4})}, -plan.dice.Pick({20, 30})});
  plan.Open({plan.Landing(-4, 1.25f), -20, 2.5f});
  plan.Open({.at = {3.75f, -1.5f}, .angle = 45, .length = 2.5f, .isOptional = true});
  for (float tube = x + 2.25f; tube < 5.3f; tube += 2.5f) plan.Add(Tube({tube, tubeHeight}));
  plan.Add(Tube({x - 2.25f, tubeHeight}));
}

constexpr float lopsided = 2.4f;
constexpr Family families[] = {
    {"zigzag", Zigzag, 1, 3, lopsided},    {"staircase", Staircase, 2, 4, 3.2f},
    {"viaduct", Viaduct, 1, 3, 2},         {"switchback", Switchback, 1, 3, lopsided},
    {"terraces", Terraces, 2, 4, 2.9f},    {"louvres", Louvres, 1, 4},
    {"ski jump", SkiJump, 1, 3, lopsided}, {"hurdle", Hurdle, 1, 3, lopsided},
};

}  // namespace

std::span<const Family> FlowingFamilies() { return families; }

}  // namespace LevelMaker
