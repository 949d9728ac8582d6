#pragma once

#include <optional>
#include <vector>

#include "data/rewards/reward_manager.h"
#include "foundation/tween/tween_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/sprite.h"

class ButtonBase;
class Image;
class Popup;
class RateUsPopup;
class Sorter;
class Text;
class UIBar;

/// Pays for a won level, once, and leads to the next by way of any prompt, ad or offer that is due.
/// The saved level is already the next one when it opens.
class WinPopup final : public Component {
 public:
  /// How far a level is along the way from one new feature to the next.
  struct Feature {
    int progress = -1;  // -1 after the last feature.
    int span = -1;
    Sprite sprite;
  };

  void Describe(Fields& fields) override;

  Task<> Open();
  void ClaimCoins();
  /// A video for the larger reward, in place of the plain one.
  Task<> WatchRewarded();
  /// Goes through any prompt and ad that is due, closes the popup and loads the saved level.
  Task<> OpenNextLevel();
  /// Whether the interstitial just shown is followed by the offer to remove ads. It waits for the
  /// remote configuration if that has not settled.
  static Task<bool> ShoudShowRemoveAdsPopup();
  Feature GetCurFeature(int level) const;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override { counters.reset(); }

  void ShowFeature(const Feature& feature);
  static void PayForVideo(const Ref<WinPopup>& winPopup);
  Task<> Collect(Ref<ButtonBase> button, int coins);

  TweenDataFloat buttonDownScaleTD;
  Ref<Transform> konfetiParent;
  Ref<Popup> popup;
  Ref<SceneObject> newFeatureGO;
  Ref<Sorter> contentSorter;
  Ref<SceneObject> featureRow;  // Holds the bar and the image.
  Ref<UIBar> featureBar;
  Ref<Image> featureImage;
  Ref<ButtonBase> nextLevelButton;
  Ref<ButtonBase> rewardedButton;
  Ref<Text> rewardedButtonTextField;
  Ref<Text> claimButtonTextField;
  Template<Transform> konfetiTemplate;
  std::vector<int> featureLevels;  // ascending
  std::vector<Sprite> featureSprites;
  Template<RateUsPopup> rateUsPopupTemplate;
  Template<Popup> removeAdsPopupTemplate;
  AudioClip openAudio;

  bool claimBegun = false;
  std::optional<RewardManager::BothCountersRequest> counters;
};
