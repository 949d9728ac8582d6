#pragma once

#include <vector>

#include "gameplay/boosters/booster_button_base.h"
#include "platform/audio/audio_clip.h"

class BasketEnlarger;
class ScreenDarkener;

/// The booster that lets the player pick an open tube to enlarge.
class BoosterButtonTubeEnlarger final : public BoosterButtonBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void UseBooster() override;
  void OnBasketSelected(Ref<BasketEnlarger> basket);
  void HideBoosterSelectionScreen();

  Template<ScreenDarkener> screenDarkenerTemplate;
  AudioClip tubeEnlargeAudio;

  Ref<ScreenDarkener> screenDarkener;
  bool isUsingBooster = false;
  std::vector<Ref<BasketEnlarger>> basketEnlargers;  // Found at the first use.
};
