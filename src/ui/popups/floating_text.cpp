/*
 * Plays a toast's whole life in Init: fade in, then rise and fade out together, then destroy its
 * own object.
 */
#include "ui/popups/floating_text.h"

#include "foundation/tween/tween_utils.h"
#include "platform/scene/fields.h"
#include "platform/text/text.h"

void FloatingText::Describe(Fields& fields) {
  fields("moveUpTD", moveUpTD)("fadeOutTD", fadeOutTD)("fadeInTD", fadeInTD);
  fields("textField", textField)("rt", rt)("plate", plate);
}

Task<> FloatingText::Init(std::string text) {
  textField->SetText(text);
  const Tween fadeIn = Fade(fadeInTD).SetId(this);
  co_await fadeIn;
  // A newer toast may have destroyed this one during the fade-in, so its fields must not be used
  // after that.
  if (IsMarkedDestroyed() || IsGoingWithScene()) co_return;
  TweenUtils::DOAnchorPosY(rt, moveUpTD);
  co_await Fade(fadeOutTD);
  GetObject().Destroy();
}

Tween FloatingText::Fade(const TweenDataFloat& fade) {
  return TweenUtils::DOColorAlpha(Ref<Graphic>(textField), fade)
      .OnUpdate({this, &FloatingText::MatchPlate});
}

// Copies only the alpha, so the plate keeps its own colour.
void FloatingText::MatchPlate() {
  Color color = plate->GetColor();
  color.a = textField->GetColor().a;
  plate->SetColor(color);
}

void FloatingText::OnDestroy() { Tweens::Kill(this); }
