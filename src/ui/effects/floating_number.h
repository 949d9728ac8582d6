#pragma once

#include "foundation/tween/tween_data.h"
#include "platform/scene/component.h"

class Text;

/// A "+N" that pops up, rises and fades, and then removes itself.
class RisingNumber : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Show(int value);

  TweenDataFloat moveUpTD;
  Ref<Text> textField;

 private:
  virtual void Rise() = 0;

  TweenDataFloat appearTD, alphaFadeTD;
};

/// A rising number in the world. It rises from where it stands.
class FloatingNumber final : public RisingNumber {
 public:
  FloatingNumber& Init(int value);

 private:
  void Rise() override;
};
