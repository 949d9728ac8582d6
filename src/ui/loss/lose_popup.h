#pragma once

#include <optional>

#include "data/rewards/reward_manager.h"
#include "platform/audio/audio_clip.h"

class ButtonBase;
class Popup;
class Text;

/// After a loss: more balls for coins, or a fresh start for a life.
class LosePopup final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Open();
  /// Pays and continues. A player who has no more than the price is sent to the shop.
  void KeepPlayingClicked();
  /// Continues the level with more balls, free of charge.
  void KeepPlaying();
  void GiveUp();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override { counters.reset(); }
  static int playOnCost();

  Ref<Popup> popup;
  Ref<ButtonBase> keepPlayingButton;
  Ref<ButtonBase> giveUpButton;
  Ref<Text> playOnButtonText;
  AudioClip openAudio;

  std::optional<RewardManager::BothCountersRequest> counters;
};
