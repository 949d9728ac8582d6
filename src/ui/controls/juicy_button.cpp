/*
 * Animates a button's scale and colour as it is pressed and released, and swaps its look when it
 * is disabled. PressAnim and ReleaseAnim form a pair joined by the `pressed` flag and share one
 * tween, which each kills before starting its own. A tap releases with a bounce and then raises
 * onClick, while a drag or a disabled button releases without one.
 */
#include "ui/controls/juicy_button.h"

#include "platform/canvas/image.h"
#include "platform/text/text.h"
#include "platform/tween/transform_tweens.h"
#include "ui/controls/click_sound.h"

namespace {

constexpr float stepSeconds = 0.1f;

}  // namespace

void JuicyButton::Describe(Fields& fields) {
  fields("resizeDirection", resizeDirection)("_interactable", _interactable);
  fields("pressedSize", pressedSize)("bounceSize", bounceSize);
  fields("changeColorOnPress", changeColorOnPress)("pressedColor", pressedColor);
  fields("changeColorOnDisabled", changeColorOnDisabled);
  fields("disabledColor", disabledColor)("originalColor", originalColor);
  fields("changeTextColorOnDisabled", changeTextColorOnDisabled)("textField", textField);
  fields("disabledTextColor", disabledTextColor)("originalTextColor", originalTextColor);
  fields("changeSpriteOnDisabled", changeSpriteOnDisabled);
  fields("disabledSprite", disabledSprite)("originalSprite", originalSprite);
  fields("changeTextMaterialOnDisabled", changeTextMaterialOnDisabled);
  fields("disabledTextMaterial", disabledTextMaterial);
  fields("originalTextMaterial", originalTextMaterial);
  fields("playButtonAudioOnClick__", playButtonAudioOnClick__);
  fields("playButtonCustomAudio", playButtonCustomAudio);
  fields("_image", _image)("_juicyTransform", _juicyTransform);
}

void JuicyButton::SetInteractable(bool value) {
  // Set first because SwapSprite reads the field, not the argument.
  _interactable = value;
  const Ref<Image> image = GetImage();
  if (changeColorOnDisabled && image) image->SetColor(value ? originalColor : disabledColor);
  if (changeTextColorOnDisabled && textField) {
    textField->SetColor(value ? originalTextColor : disabledTextColor);
  }
  if (changeSpriteOnDisabled && image && disabledSprite) SwapSprite(*image);
}

void JuicyButton::PressAnim() {
  t.Kill();
  // Measured once, at the first press, unless SetStartScale came earlier. Measuring at each press
  // could take a half-finished bounce for the normal size.
  if (!startScaleSet) SetStartScale(Vec2(JuicyTransform()->LocalScale()));
  // The killed tween may have stopped at any scale, so the press starts from the full size.
  JuicyTransform()->SetLocalScale(Vec3(startScale, 0));
  t = ScaleTo(GetPressedSize());
  if (changeColorOnPress) GetImage()->SetColor(pressedColor);
  pressed = true;
  onPress.Raise();
}

void JuicyButton::ReleaseAnim(bool dontBounce) {
  // Exit, release and tap may all follow one press; only the first to get here animates and raises
  // onRelease.
  if (!pressed) return;
  t.Kill();
  // A quick tap can end before the shrinking does, so the scale jumps to the pressed size and the
  // bounce looks the same each time.
  JuicyTransform()->SetLocalScale(Vec3(GetPressedSize(), 0));
  if (dontBounce) {
    t = ScaleTo(startScale);
  } else {
    // Two steps of 0.1 s, so a bounce takes 0.2 s against 0.1 s without it.
    t = Sequence().Append(ScaleTo(GetBounceSize())).Append(ScaleTo(startScale));
  }
  t.SetId(JuicyTransform());
  pressed = false;
  // Goes back to the stored colour, not to the one seen before the press, so code that recolours
  // the image must update originalColor too.
  if (changeColorOnPress) GetImage()->SetColor(originalColor);
  onRelease.Raise();
}

void JuicyButton::SetStartScale(Vec2 value) {
  startScale = value;
  startScaleSet = true;
}

void JuicyButton::OnReset() {
  _image = GetComponent<Image>();
  if (_image) originalColor = _image->GetColor();
  _juicyTransform = GetTransform();
}

void JuicyButton::OnPointerPress(const PointerData&) {
  if (_interactable) PressAnim();
}

void JuicyButton::OnPointerRelease(const PointerData& pointer) {
  // A button that was disabled under the finger gets no tap, and must not stay squashed.
  if (pointer.dragging || !_interactable) ReleaseAnim(true);
}

void JuicyButton::OnPointerTap(const PointerData&) {
  if (!_interactable) return;
  if (playButtonAudioOnClick__) PlayClickSound(playButtonCustomAudio);
  // Comes before onClick, so listeners find the button already released.
  ReleaseAnim(false);
  onClick.Raise();
  pressed = false;
}

void JuicyButton::OnPointerExit(const PointerData&) {
  if (_interactable) ReleaseAnim(false);
}

Ref<Image> JuicyButton::GetImage() {
  if (!_image) _image = GetComponent<Image>();
  return _image;
}

Ref<Transform> JuicyButton::JuicyTransform() {
  if (!_juicyTransform) _juicyTransform = GetTransform();
  return _juicyTransform;
}

// With a start scale of (2, 2) and a factor of 0.9, Vertical gives (2, 1.8), Horizontal (1.8, 2),
// and any other direction (1.8, 1.8).
Vec2 JuicyButton::Resized(float factor) const {
  return startScale * Vec2(resizeDirection == ResizeDirection::Vertical ? 1 : factor,
                           resizeDirection == ResizeDirection::Horizontal ? 1 : factor);
}

Tween JuicyButton::ScaleTo(Vec2 scale) {
  return Tweens::Scale(JuicyTransform(), Vec3(scale, 0), stepSeconds);
}

void JuicyButton::SwapSprite(Image& image) {
  if (!_interactable) {
    // Kept only the first time, before the image is overwritten. Disabling twice in a row would
    // otherwise store the disabled sprite as the original.
    if (!originalSprite) originalSprite = image.GetSprite();
    image.SetSprite(disabledSprite);
  } else if (originalSprite) {
    image.SetSprite(originalSprite);
  }
}
