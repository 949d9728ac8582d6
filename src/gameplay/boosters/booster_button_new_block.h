/*
 * Declares a booster button that works in two steps, first opening a screen and then placing the
 * block on a tap.
 */
#pragma once

#include "foundation/tween/tween_data.h"
#include "gameplay/boosters/booster_button_base.h"
#include "platform/audio/audio_clip.h"

class BoosterNewBlockScreenDarkener;
class RigidBody;

/// The booster that puts a block wherever the player taps.
class BoosterButtonNewBlock final : public BoosterButtonBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void UseBooster() override;
  void AddBlock();
  void OnCancel();

  TweenDataFloat appearTD;
  Template<RigidBody> blockTemplate;
  Template<BoosterNewBlockScreenDarkener> screenDarkenerTemplate;
  AudioClip newBlockAppearAudio;

  // Set by UseBooster; AddBlock and OnCancel both close it, so they must come after.
  Ref<BoosterNewBlockScreenDarkener> screenDarkener;
};
