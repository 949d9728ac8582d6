/*
 * Starts the pop, the rise and the fade together on one text, leaving the kind of rise to the
 * subclass. The fade alone decides the lifetime: the object goes five seconds after it ends.
 */
#include "ui/effects/floating_number.h"

#include <fmt/format.h>

#include "foundation/tween/tween_utils.h"
#include "platform/scene/fields.h"
#include "platform/text/text.h"

namespace {

constexpr float secondsKeptAfterFade = 5;

}  // namespace

void RisingNumber::Describe(Fields& fields) {
  fields("appearTD", appearTD)("moveUpTD", moveUpTD)("alphaFadeTD", alphaFadeTD);
  fields("textField", textField);
}

void RisingNumber::Show(int value) {
  textField->SetText(fmt::format("+{}", value));
  TweenUtils::DOScale(textField->GetTransform(), appearTD);
  Rise();
  TweenUtils::DOColorAlpha(Ref<Graphic>(textField), alphaFadeTD)
      .OnComplete({this, [this] { GetObject().DestroyAfter(secondsKeptAfterFade); }});
}

FloatingNumber& FloatingNumber::Init(int value) {
  Show(value);
  return *this;
}

void FloatingNumber::Rise() {
  // Relative, so the tween's value is a distance: from y = 2, a value of 3 ends at 5.
  TweenUtils::DOMoveY(textField->GetTransform(), moveUpTD).SetRelative();
}
