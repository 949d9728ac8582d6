#pragma once

#include "platform/scene/rect_element.h"
#include "ui/effects/floating_number.h"

/// A rising number on a canvas. Its text rises to a set height in its rectangle.
class FloatingNumberUI final : public RisingNumber {
 public:
  void Describe(Fields& fields) override;

  FloatingNumberUI& Init(int value);
  Ref<RectElement> RectTransform() const { return rectTransform; }

 private:
  void Rise() override;

  Ref<RectElement> rectTransform;
};
