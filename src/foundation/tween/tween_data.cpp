#include "foundation/tween/tween_data.h"

#include "platform/scene/fields.h"

void TweenDataBase::Describe(Fields& fields) {
  fields("dur", dur)("ease", ease)("animationCurve", animationCurve);
  fields("hasDelay", hasDelay)("delay", delay)("overshoot", overshoot)("period", period);
  fields("from", from)("hasStartValue", hasStartValue);
}

void TweenDataFloat::Describe(Fields& fields) {
  TweenDataBase::Describe(fields);
  fields("value", value)("valueStart", valueStart);
}

void TweenDataColor::Describe(Fields& fields) {
  TweenDataBase::Describe(fields);
  fields("color", color)("colorStart", colorStart);
}

void TweenDataVector3::Describe(Fields& fields) {
  TweenDataBase::Describe(fields);
  fields("valueV3", valueV3)("valueV3Start", valueV3Start);
}
