#pragma once

#include "platform/core/math.h"
#include "platform/tween/curve.h"
#include "platform/tween/ease.h"

class Fields;

/// How a designer wants a tween played. `TweenUtils` plays it.
struct TweenDataBase {
  void Describe(Fields& fields);

  float dur = 1;  // seconds
  Ease ease = Ease::outQuad;
  AnimationCurve animationCurve;  // Counts only with `Ease::curve`.
  bool hasDelay = false;
  float delay = 0;  // seconds
  float overshoot = defaultOvershoot;
  float period = 0;
  bool from = false;           // Runs from the target value back to the present one.
  bool hasStartValue = false;  // Writes the start value before the tween is made.
};

struct TweenDataFloat : TweenDataBase {
  void Describe(Fields& fields);

  float value = 0;
  float valueStart = 0;
};

struct TweenDataColor : TweenDataBase {
  void Describe(Fields& fields);

  Color color;
  Color colorStart;
};

struct TweenDataVector3 : TweenDataBase {
  void Describe(Fields& fields);

  Vec3 valueV3{0};
  Vec3 valueV3Start{0};
};
