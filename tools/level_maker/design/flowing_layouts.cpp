#include "level_maker/design/bases.h"
#include "level_maker/design/layouts.h"

// All of these start at the left. Half of the levels are mirrored afterwards.
namespace LevelMaker {
namespace {

/// Ramps that hand the ball to and fro, each where the last one throws it.
void Zigzag(Blueprint& plan) {
  plan.HeadsFrom(-plan.dice.Pick({1.5f, 2.5f, 3.5f}), plan.dice.Pick({2.5f, 3.5f}));
  const float length = plan.dice.Pick({3, 3.5f});
  float angle = -plan.dice.Pick({20, 25, 30});
  for (const float y : {4.25f, 1.f, -2.25f}) {
    plan.Open({plan.Landing(plan.heads.front(), y), angle, length});
    angle = -angle;
  }
  Bases::Any(plan);
}

/// Even steps, with a drop after each.
void Staircase(Blueprint& plan) {
  plan.HeadsFrom(-4);
  const Vec2 step(plan.dice.Pick({3, 3.5f}), -plan.dice.Pick({2.5f, 3}));
  const float angle = -plan.dice.Pick({15, 20, 30});
  for (float stair = 0; stair < 3; ++stair)
    plan.Open({Vec2(-3.75f, 4) + step * stair, angle, 2.5f});
  if (plan.dice.Chance(0.6f)) plan.Add(Wall(6.1f, -3.5f, 1));
  Bases::Any(plan);
}

/// A long slope with gaps: bridge one to roll on, open it to drop through.
void Viaduct(Blueprint& plan) {
  plan.HeadsFrom(-4);
  const float angle = -plan.dice.Pick({15, 20});
  const Vec2 along = Heading(angle), stepDown(0.25f, -0.5f);
  const Piece first = BarFrom({-5.75f, plan.dice.Pick({4.5f, 5.25f})}, angle, 3);
  plan.Add(first);
  const Vec2 gap = Snapped(FarEndOf(first) + stepDown + along * 1.5f, 0.25f);
  plan.Open({.at = gap, .angle = angle, .length = 2.5f, .isOptional = true});
  const Piece second = BarFrom(gap + stepDown + along * 1.6f, angle, plan.dice.Pick({2, 2.5f}));
  plan.Add(second);
  plan.Open({{4.5f, -1}, 45, 2.5f});
  plan.Open({.at = {plan.dice.Pick({-1, 0}), -1.5f}, .length = 2.5f, .isOptional = true});
  Bases::Any(plan);
}

/// Two long slopes, there and back, each with a gap.
void Switchback(Blueprint& plan) {
  plan.HeadsFrom(-4);
  plan.Add(BarFrom({-5.5f, 5.5f}, -15, 3));
  plan.Open({.at = {-0.75f, 3.75f}, .angle = -15, .length = 2.5f, .isOptional = true});
  plan.Add(BarFrom({1, 2.75f}, -15, 2));
  plan.Add(Wall(6, 0.5f, 3.5f));
  const Piece back = BarFrom({6.1f, 0.5f}, 200, plan.dice.Pick({3.5f, 4}));
  plan.Add(back);
  const Vec2 gap = Snapped(FarEndOf(back) + Vec2(-1.75f, -1), 0.25f);
  plan.Open({.at = gap, .angle = 20, .length = 2.5f, .isOptional = true});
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
  plan.Open({.at = {-3.5f, -1.5f}, .angle = -30, .length = 2.5f, .isOptional = true});
}

/// Each colour has its own ramp, in a slanting row, and they share what lies below.
void Cascade(Blueprint& plan) {
  plan.HeadsInRow(plan.dice.Pick({3.5f, 4, 5}));
  const float angle = plan.dice.Pick({-30, 30, -45, 45});
  const float drop = plan.dice.Pick({0, 1, 1.5f});
  float y = 4.25f;
  for (const float x : plan.heads) {
    plan.Open({{x, y}, angle, 2.5f});
    y -= drop;
  }
  const float x = angle < 0 ? plan.heads.front() : plan.heads.back();
  plan.Open({plan.Landing(x, -2), -angle});
  Bases::Any(plan);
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

/// A tall block stands between the dispensers and the tubes.
void Hurdle(Blueprint& plan) {
  plan.HeadsFrom(-4);
  const float x = plan.dice.Pick({-1.5f, -0.5f, 0.5f});
  const float height = plan.dice.Pick({4, 5, 6});
  plan.Add(Block({x, -7.5f + height / 2}, 1.5f, height));
  plan.Add(Roof({x, -7.05f + height}, 2));
  plan.Open({{-3.5f, plan.dice.Pick({3.5f, 4})}, -plan.dice.Pick({20, 30})});
  plan.Open({plan.Landing(-4, 1.25f), -20, 2.5f});
  plan.Open({.at = {4.25f, -1.5f}, .angle = 45, .length = 2.5f, .isOptional = true});
  for (float tube = x + 2.25f; tube < 5.3f; tube += 2.5f) plan.Add(Tube({tube, tubeHeight}));
  plan.Add(Tube({x - 2.25f, tubeHeight}));
}

constexpr float lopsided = 1.3f;
constexpr Family families[] = {
    {"zigzag", Zigzag, 1, 3, lopsided},     {"staircase", Staircase, 1, 4, lopsided},
    {"viaduct", Viaduct, 1, 3, lopsided},   {"switchback", Switchback, 1, 3, lopsided},
    {"terraces", Terraces, 2, 4, lopsided}, {"cascade", Cascade, 2, 3, lopsided},
    {"ski jump", SkiJump, 1, 3, lopsided},  {"hurdle", Hurdle, 1, 3, lopsided},
};

}  // namespace

std::span<const Family> FlowingFamilies() { return families; }

}  // namespace LevelMaker
