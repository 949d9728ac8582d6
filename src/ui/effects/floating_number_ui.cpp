/*
 * Supplies the canvas version of the rise, where the tween's value is the final anchored y: 80
 * ends at 80, wherever the text started.
 */
#include "ui/effects/floating_number_ui.h"

#include "foundation/tween/tween_utils.h"
#include "platform/scene/fields.h"
#include "platform/text/text.h"

void FloatingNumberUI::Describe(Fields& fields) {
  RisingNumber::Describe(fields);
  fields("rectTransform", rectTransform);
}

FloatingNumberUI& FloatingNumberUI::Init(int value) {
  Show(value);
  return *this;
}

void FloatingNumberUI::Rise() {
  TweenUtils::DOAnchorPosY(textField->GetComponent<RectElement>(), moveUpTD);
}
