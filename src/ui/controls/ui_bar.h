#pragma once

#include "foundation/tween/tween_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/task.h"
#include "platform/scene/component.h"

class Image;
class Text;

/// A progress bar with a "current/maximum" label.
class UIBar final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init(int cur, int max);
  /// Counts and fills to a new value; completes when the fill has arrived.
  Task<> ChangeValue(int to);

  int cur = 0;
  int max = 0;

 private:
  void ShowCount(int value);
  float FillFor(int value) const;

  TweenDataFloat barFillTD;  // Only its duration and its ease count.
  Ref<Text> textField;
  Ref<Image> bar;
  AudioClip barIncreaseAudio;
};
