/*
 * The base class handles the click and the skin, while the sound and music buttons supply only
 * IsOn and SetOn over the audio service. No state is kept here.
 */
#include "ui/settings/audio_switches.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/services.h"
#include "ui/controls/button_base.h"
#include "ui/controls/ui_skin.h"

void AudioSwitch::Describe(Fields& fields) { fields("button", button)("skin", skin); }

void AudioSwitch::OnFirstFrame() {
  button->onClick.AddListener({this, &AudioSwitch::Toggle});
  SetVisual();
}

void AudioSwitch::Toggle() {
  SetOn(!IsOn());
  // Reads the state back from the service, so the skin shows what was really set.
  SetVisual();
}

void AudioSwitch::SetVisual() { skin->Init(IsOn() ? 0 : 1); }

bool Settings_SoundButton::IsOn() const { return Services::audioManager()->SoundOn(); }

void Settings_SoundButton::SetOn(bool on) { Services::audioManager()->SetSoundOn(on); }

bool Settings_MusicButton::IsOn() const { return Services::audioManager()->MusicOn(); }

void Settings_MusicButton::SetOn(bool on) { Services::audioManager()->SetMusicOn(on); }
