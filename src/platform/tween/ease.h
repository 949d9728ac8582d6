#pragma once

#include <array>
#include <string_view>

/// How a tween spends its time. `unset` means the default, out-quadratic; `curve` has no shape of
/// its own and stands for a curve given beside it.
enum class Ease {
  // clang-format off
  unset, linear,
  inSine, outSine, inOutSine, inQuad, outQuad, inOutQuad, inCubic, outCubic, inOutCubic,
  inQuart, outQuart, inOutQuart, inQuint, outQuint, inOutQuint, inExpo, outExpo, inOutExpo,
  inCirc, outCirc, inOutCirc, inElastic, outElastic, inOutElastic, inBack, outBack, inOutBack,
  inBounce, outBounce, inOutBounce,
  flash, inFlash, outFlash, inOutFlash,
  curve,
  // clang-format on
};

const std::array<std::string_view, 37>& EnumNames(Ease);

inline constexpr float defaultOvershoot = 1.70158f;

/// The eased value of `t`, from 0 to 1.
///
/// `overshoot` is how far a back ease overshoots, an elastic one's amplitude, or the number of a
/// flash's sweeps. `period` is an elastic ease's, as a fraction of the whole (0 for the usual), or
/// how much a flash's sweeps weaken (up to 1) or strengthen (down to -1).
float EvaluateEase(Ease ease, float t, float overshoot = defaultOvershoot, float period = 0);
