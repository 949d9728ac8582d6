#pragma once

#include "foundation/tween/tween_data.h"
#include "platform/scene/component.h"

class IDispenser;
class Text;

/// A dispenser's count. It pulses for the last two balls, and fades when there are none.
class Dispenser_AmountText final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetText(int amountPrev, int amountCur);
  /// Stops the pulsing.
  void DeleteFx();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void StartPulse();

  TweenDataFloat scaleUpTD;
  TweenDataColor fadeTD;  // Its start colour is also that of an empty dispenser's label.
  Ref<Text> amountText;
  Ref<IDispenser> dispenser;
  Ref<Text> instantiatedFx;  // The pulsing copy of the label.
};
