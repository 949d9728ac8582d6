/*
 * Translates pointer callbacks into the button's events, ignoring them while it is not
 * interactable. Press and release each raise the plain event first, then the one with pointer
 * data.
 */
#include "ui/controls/button_extended.h"

#include "platform/scene/fields.h"
#include "ui/controls/click_sound.h"

void ButtonExtended::Describe(Fields& fields) {
  fields("interactable", interactable)("playClickAudioOnPress", playClickAudioOnPress);
  fields("playClickAudioOnClick", playClickAudioOnClick)("customClickAudio", customClickAudio);
}

void ButtonExtended::OnPointerPress(const PointerData& pointer) {
  if (!interactable) return;
  onPress.Raise();
  onPressExtended.Raise(pointer);
  // Changed after the events, so a listener of onPress still sees isPressing() as false, and one
  // of onRelease sees true.
  pressing = true;
}

void ButtonExtended::OnPointerRelease(const PointerData& pointer) {
  if (!interactable) return;
  onRelease.Raise();
  onReleaseExtended.Raise(pointer);
  pressing = false;
}

void ButtonExtended::OnPointerTap(const PointerData& pointer) {
  // A drag that ends on the button does not count as a click.
  if (!interactable || pointer.dragging) return;
  onClick.Raise();
  if (playClickAudioOnClick) PlayClickSound(customClickAudio);
}

void ButtonExtended::OnPointerEnter(const PointerData&) {
  if (interactable) onEnter.Raise();
}

void ButtonExtended::OnPointerExit(const PointerData&) {
  if (interactable) onExit.Raise();
}
