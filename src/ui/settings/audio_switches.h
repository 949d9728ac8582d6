#pragma once

#include "platform/scene/fields.h"

class ButtonBase;
class UISkin;

/// A button that flips one of the audio service's switches. Its skin's look 0 is on, and 1 off.
class AudioSwitch : public Component {
 public:
  void Describe(Fields& fields) override;

  void Toggle();
  void SetVisual();

 private:
  void OnFirstFrame() override;
  virtual bool IsOn() const = 0;
  virtual void SetOn(bool on) = 0;

  Ref<ButtonBase> button;
  Ref<UISkin> skin;
};

class Settings_SoundButton final : public AudioSwitch {
  bool IsOn() const override;
  void SetOn(bool on) override;
};

class Settings_MusicButton final : public AudioSwitch {
  bool IsOn() const override;
  void SetOn(bool on) override;
};
