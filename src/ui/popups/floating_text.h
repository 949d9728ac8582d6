#pragma once

#include <string>

#include "foundation/tween/tween_data.h"
#include "platform/core/task.h"
#include "platform/scene/rect_element.h"
#include "platform/tween/tween.h"

class Graphic;
class Text;

/// The toast: a line of text that fades in, then rises and fades away.
class FloatingText final : public Component {
 public:
  void Describe(Fields& fields) override;
  Task<> Init(std::string text);

 private:
  void OnDestroy() override;
  Tween Fade(const TweenDataFloat& fade);
  void MatchPlate();

  TweenDataFloat moveUpTD, fadeOutTD, fadeInTD;
  Ref<Text> textField;
  Ref<RectElement> rt;
  Ref<Graphic> plate;  // Keeps the text legible over pictures.
};
