/*
 * Keeps a label and a fill image in step with a count. `Init` sets both at once, while
 * `ChangeValue` runs two tweens side by side, one for the number and one for the fill, with the
 * same duration and ease.
 */
#include "ui/controls/ui_bar.h"

#include <fmt/format.h>

#include "foundation/audio/audio_manager_extension.h"
#include "platform/canvas/image.h"
#include "platform/text/text.h"

void UIBar::Describe(Fields& fields) {
  fields("barFillTD", barFillTD)("textField", textField)("bar", bar);
  fields("barIncreaseAudio", barIncreaseAudio);
}

void UIBar::Init(int newCur, int newMax) {
  cur = newCur;
  max = newMax;
  ShowCount();
  bar->SetFillAmount(FillFor(cur));
}

Task<> UIBar::ChangeValue(int to) {
  ShowCount();
  AudioManagerExtension::Play(barIncreaseAudio, 1, 1);
  CountTo(to);
  const Tween fill = FillTo(to);
  co_await fill;
  // Only the fill is awaited, so the exact value is set here, wherever the count has got to.
  cur = to;
}

void UIBar::CountTo(int to) {
  const auto step = [this, shown = cur](float value) mutable {
    const int rounded = static_cast<int>(std::lround(value));
    // Tween steps that round to the number already shown leave the label alone: from 3, a value of
    // 3.4 is skipped and 3.6 writes 4.
    if (std::exchange(shown, rounded) == rounded) return;
    cur = rounded;
    ShowCount();
  };
  Tweens::Value(this, cur, to, barFillTD.dur, step).SetEase(barFillTD.ease);
}

Tween UIBar::FillTo(int to) {
  const auto step = [this](float amount) { bar->SetFillAmount(amount); };
  return Tweens::Value(this, bar->FillAmount(), FillFor(to), barFillTD.dur, step)
      .SetEase(barFillTD.ease);
}

void UIBar::ShowCount() { textField->SetText(fmt::format("{}/{}", cur, max)); }

// The cast keeps the fraction, so 3 of 4 gives 0.75 and not 0; a maximum of 0 gives an empty bar.
float UIBar::FillFor(int value) const { return max == 0 ? 0 : static_cast<float>(value) / max; }
