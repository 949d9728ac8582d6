#include "ui/popups/floating_text.h"

#include "foundation/tween/tween_utils.h"
#include "platform/scene/fields.h"
#include "platform/text/text.h"

void FloatingText::Describe(Fields& fields) {
  fields("moveUpTD", moveUpTD)("fadeOutTD", fadeOutTD)("fadeInTD", fadeInTD);
  fields("textField", textField)("rt", rt);
}

Task<> FloatingText::Init(std::string text) {
  textField->SetText(text);
  const Ref<Graphic> graphic = textField;
  const Tween fadeIn = TweenUtils::DOColorAlpha(graphic, fadeInTD).SetId(this);
  co_await fadeIn;
  if (IsMarkedDestroyed() || IsGoingWithScene()) co_return;
  TweenUtils::DOAnchorPosY(rt, moveUpTD);
  co_await TweenUtils::DOColorAlpha(graphic, fadeOutTD);
  GetObject().Destroy();
}

void FloatingText::OnDestroy() { Tweens::Kill(this); }
