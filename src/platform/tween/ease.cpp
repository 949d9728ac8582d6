/*
 * Maps progress from 0 to 1 onto eased progress. EvaluateEase settles the special cases, then
 * splits the ease's number into a family and a form; Shaped derives the out and in-out forms from
 * EaseIn by mirroring. The flash eases go through Flash instead, which borrows the quad family for
 * its own forms. The casts depend on the order of the enumerators, so that order must be kept in
 * step.
 */
#include "platform/tween/ease.h"

#include <algorithm>

#include "platform/core/math.h"

namespace {

// Ten families follow `linear`, each as in, out and in-out; all three come from the in form.
enum class Family { sine, quad, cubic, quart, quint, expo, circ, elastic, back, bounce };
enum class Form { in, out, inOut };

float BounceOut(float t) {
  // Four parabolas, each a quarter as high as the last.
  const auto arc = [t](float centre, float lowest) {
    // As 7.5625 is 2.75 squared, neighbouring arcs meet at 1: the second starts at 0.25 + 0.75.
    return 7.5625f * (t - centre / 2.75f) * (t - centre / 2.75f) + lowest;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float ElasticIn(float t, float amplitude, float period) {
  // Below 1 the arcsine would have no value.
  amplitude = std::max(amplitude, 1.f);
  // At t = 1 the sine is 1 / amplitude, so the curve arrives at exactly 1.
  const float phase = std::asin(1 / amplitude) - (t - 1) * 2 * pi / period;
  return amplitude * std::exp2(10 * (t - 1)) * std::sin(phase);
}

float EaseIn(Family family, float t, float overshoot, float period) {
  // Pins the ends, which the formulas may miss: expo would give about 0.001 at 0. It also keeps
  // the root in circ from going negative.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (family) {
    case Family::sine: return 1 - std::cos(t * pi / 2);
    case Family::quad: return t * t;
    case Family::cubic: return t * t * t;
    case Family::quart: return t * t * t * t;
    case Family::quint: return t * t * t * t * t;
    case Family::expo: return std::exp2(10 * (t - 1));
    case Family::circ: return 1 - std::sqrt(1 - t * t);
    // Elastic takes `overshoot` as its amplitude, and a period of 0 stands for 0.3.
    case Family::elastic: return ElasticIn(t, overshoot, period == 0 ? 0.3f : period);
    // Dips below 0 at first: an overshoot of 1.7 gives -0.0875 at t = 0.5.
    case Family::back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::bounce: return 1 - BounceOut(1 - t);
  }
  return t;
}

float Shaped(Family family, Form form, float t, float overshoot, float period) {
  const auto in = [&](float at) { return EaseIn(family, at, overshoot, period); };
  if (form == Form::in) return in(t);
  if (form == Form::out) return 1 - in(1 - t);
  // Two half-size copies, the second turned about the middle: quad gives 0.125 at 0.25 and 0.875
  // at 0.75.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

/// Sweeps there and back; an even number of sweeps ends where it began.
float Flash(Ease ease, float t, float overshoot, float weakening) {
  const float sweeps = std::max(std::round(overshoot), 1.f);
  // The cap keeps t = 1 at the end of the last sweep instead of the start of another. With 3
  // sweeps, t = 0.4 is 0.2 along the second, which runs back, so the value is 0.8.
  const float sweep = std::min(std::floor(t * sweeps), sweeps - 1);
  const float along = t * sweeps - sweep;
  float value = std::fmod(sweep, 2.f) == 0 ? along : 1 - along;
  if (ease != Ease::flash) {
    const auto form = static_cast<Form>(static_cast<int>(ease) - static_cast<int>(Ease::inFlash));
    value = Shaped(Family::quad, form, value, 0, 0);
  }
  // An odd number of sweeps ends at 1, an even one at 0.
  const float end = std::fmod(sweeps, 2.f);
  // Above 0, the flashes settle towards the end value as t grows. Below 0, they start weak and
  // gain strength: -1 multiplies the value by t.
  if (weakening > 0) return glm::mix(value, end, std::min(weakening, 1.f) * t);
  return value * (1 + std::max(weakening, -1.f) * (1 - t));
}

}  // namespace

const std::array<std::string_view, 37>& EnumNames(Ease) {
  // clang-format off
  static constexpr std::array<std::string_view, 37> names{
      "unset", "linear",
      "inSine", "outSine", "inOutSine", "inQuad", "outQuad", "inOutQuad",
      "inCubic", "outCubic", "inOutCubic", "inQuart", "outQuart", "inOutQuart",
      "inQuint", "outQuint", "inOutQuint", "inExpo", "outExpo", "inOutExpo",
      "inCirc", "outCirc", "inOutCirc", "inElastic", "outElastic", "inOutElastic",
      "inBack", "outBack", "inOutBack", "inBounce", "outBounce", "inOutBounce",
      "flash", "inFlash", "outFlash", "inOutFlash",
      "curve"};
  // clang-format on
  return names;
}

float EvaluateEase(Ease ease, float t, float overshoot, float period) {
  if (ease == Ease::linear) return t;
  // Comes before the flash test, since "curve" stands after the flash eases and would pass it.
  if (ease == Ease::unset || ease == Ease::curve) ease = Ease::outQuad;
  if (ease >= Ease::flash) return Flash(ease, t, overshoot, period);
  // For outCubic the place is 7: 7 / 3 = 2 is cubic, and the remainder 1 is out.
  const int place = static_cast<int>(ease) - static_cast<int>(Ease::inSine);
  return Shaped(static_cast<Family>(place / 3), static_cast<Form>(place % 3), t, overshoot, period);
}
