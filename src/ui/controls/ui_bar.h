#pragma once

#include "foundation/tween/tween_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

class Image;
class Text;

/// A progress bar with a "current/maximum" label.
class UIBar final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init(int newCur, int newMax);
  /// Counts and fills to a new value; completes when the fill has arrived.
  Task<> ChangeValue(int to);

  int cur = 0;
  int max = 0;

 private:
  void CountTo(int to);
  Tween FillTo(int to);
  void ShowCount();
  float FillFor(int value) const;

  TweenDataFloat barFillTD;  // Only its duration and its ease count.
  Ref<Text> textField;
  Ref<Image> bar;
  AudioClip barIncreaseAudio;
};
