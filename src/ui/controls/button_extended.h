/*
 * Declares a button whose pointer overrides raise public events, with one public flag deciding
 * whether they do.
 */
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/input/pointer_handlers.h"
#include "ui/controls/button_base.h"

using PointerEvent = Event<const PointerData&>;

/// A button without animation, which passes on everything that the pointer does to it.
class ButtonExtended : public ButtonBase, public UiPointerHandler {
 public:
  void Describe(Fields& fields) override;

  bool isPressing() const { return pressing; }

  // Read afresh in each pointer callback, so a change applies from the next one and raises no
  // event itself.
  bool interactable = true;
  Event<> onPress, onRelease, onEnter, onExit;
  // Raised straight after onPress and onRelease, for listeners that need the pointer's data.
  PointerEvent onPressExtended, onReleaseExtended;

 private:
  void OnPointerPress(const PointerData& pointer) override;
  void OnPointerRelease(const PointerData& pointer) override;
  void OnPointerTap(const PointerData& pointer) override;
  void OnPointerEnter(const PointerData&) override;
  void OnPointerExit(const PointerData&) override;

  bool playClickAudioOnPress = false;  // Read by nothing.
  bool playClickAudioOnClick = false;
  // When empty, the shared click is played instead.
  AudioClip customClickAudio;
  bool pressing = false;
};
