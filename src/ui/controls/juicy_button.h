#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/input/pointer_handlers.h"
#include "platform/render/sprite.h"
#include "platform/scene/fields.h"
#include "platform/text/font_material.h"
#include "platform/tween/tween.h"
#include "ui/controls/button_base.h"

class Image;
class Text;

/// The button of every popup and menu: it squashes while pressed, and bounces and clicks when
/// tapped.
class JuicyButton : public ButtonBase, public UiPointerHandler {
 public:
  enum class ResizeDirection { Horizontal, Vertical, Uniform };
  friend constexpr auto EnumNames(ResizeDirection) {
    return Names("Horizontal", "Vertical", "Uniform");
  }

  void Describe(Fields& fields) override;

  bool interactable() const { return _interactable; }
  /// Also puts on, or takes off, the disabled looks.
  void SetInteractable(bool value);
  Ref<Text> TextField() const { return textField; }

  void PressAnim();
  void ReleaseAnim(bool dontBounce);
  /// Stops the animation where it is.
  void CancelAnim() { t.Kill(); }
  /// Stops the animation at its end.
  void StopAllAnim() { t.Kill(true); }

  Vec2 GetPressedSize() const { return Resized(pressedSize); }
  Vec2 GetBounceSize() const { return Resized(bounceSize); }
  /// Fixes the rest scale, which is otherwise taken at the first press.
  void SetStartScale(float value) { SetStartScale(Vec2(value)); }
  void SetStartScale(Vec2 value);

  /// The squash has started.
  Event<> onPress;
  /// The button returns from it.
  Event<> onRelease;

 private:
  void OnReset() override;
  void OnPointerPress(const PointerData&) override;
  void OnPointerRelease(const PointerData& pointer) override;
  void OnPointerTap(const PointerData&) override;
  void OnPointerExit(const PointerData&) override;

  Ref<Image> GetImage();
  Ref<Transform> JuicyTransform();
  Vec2 Resized(float factor) const;
  Tween ScaleTo(Vec2 scale);
  void SwapSprite(Image& image);

  ResizeDirection resizeDirection = ResizeDirection::Uniform;
  bool _interactable = true;
  float pressedSize = 0.9f;
  bool changeColorOnPress = false;
  Color pressedColor{1, 0.55f, 0.5f, 1};
  float bounceSize = 1.1f;
  bool changeColorOnDisabled = false;
  bool changeTextColorOnDisabled = false;
  bool changeSpriteOnDisabled = false;
  bool changeTextMaterialOnDisabled = false;  // Read by nothing, like the two materials.
  Color disabledColor{1, 0.5f, 0, 1};
  Color disabledTextColor{1, 0.5f, 0, 1};
  Ref<Text> textField;
  Sprite disabledSprite;
  Sprite originalSprite;
  Color originalColor{1, 0.5f, 0.5f, 1};
  Color originalTextColor{1, 0.5f, 0.5f, 1};
  FontMaterial originalTextMaterial;
  FontMaterial disabledTextMaterial;
  bool playButtonAudioOnClick__ = true;
  AudioClip playButtonCustomAudio;
  Ref<Image> _image;
  Ref<Transform> _juicyTransform;

  bool pressed = false;
  Tween t;
  Vec2 startScale{1};
  bool startScaleSet = false;
};
