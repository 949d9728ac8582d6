/*
 * Checks what popups look like on screens of several shapes and in their first frame. The layout
 * test opens popups one after another and holds their visible buttons and ribbons against the view
 * and against whatever is drawn on top. The second test opens popups through real taps and
 * compares their texts at once and half a second later.
 */
#include "flow_test.h"
#include "platform/render/camera.h"
#include "platform/scene/rect_element.h"
#include "ui/controls/juicy_button.h"
#include "ui/popups/popup.h"
#include "ui/win/win_popup.h"

namespace {

Rect BoundsOf(const SceneObject& object) {
  return object.GetComponent<RectElement>()->WorldBounds();
}

class Screens : public FlowTest {
 protected:
  /// Where the banner and the counters lie, which are drawn over every popup.
  static std::vector<Rect> Covers() {
    std::vector<Rect> covers{BoundsOf(*Scenes::FindObject("Strip"))};
    for (const char* counter : {"CoinPanel", "LifePanel"}) {
      for (const char* part : {"Pill", "Disc"}) {
        covers.push_back(BoundsOf(*Scenes::FindObject(counter)->FindDescendant(part)));
      }
    }
    return covers;
  }

  // The bounds are an upright rectangle, so both corners within the view mean that all of it is.
  // The path in the message names the object at fault.
  static void ExpectClear(const SceneObject& object) {
    const Rect bounds = BoundsOf(object), view = Camera::MainView();
    EXPECT_TRUE(view.Contains(bounds.min) && view.Contains(bounds.max)) << object.Path();
    for (const Rect& cover : Covers()) EXPECT_FALSE(bounds.Overlaps(cover)) << object.Path();
  }
};

TEST_F(Screens, NoButtonOrTitleIsCutOffOrCoveredAtAnyShape) {
  Begin();
  // Keeps both counters open throughout, since the covers are measured on them by name.
  const RewardManager::BothCountersRequest counters;
  GameplayManager::consecutiveFails = 1;  // The lose popup is at its tallest with the favour offer.
  for (const char* size : {"405x945", "540x960", "600x800"}) {
    SCOPED_TRACE(size);
    for (const char* name : {"WinPopup", "LosePopup", "RestartLevelPopup", "QuitPopup",
                             "RateUsPopup", "RemoveAdsPopup", "AdsRemovedPopup", "SettingsPopup",
                             "ShopPopup", "RewardedCoinOfferPopup", "ExtraBallBuyPopup"}) {
      // Loading the level again removes the popup of the previous round.
      Play(fmt::format("size {}\nlevel 12", size));
      const Ref<Popup> popup = Instantiate(Template<Popup>::Named(name));
      // The win popup has an opening step of its own, which comes before the common one.
      if (const auto win = popup->GetComponent<WinPopup>()) win->Open();
      popup->Open();
      Play("wait 0.5");
      popup->GetObject().ForEachInTree([](const SceneObject& object) {
        // Goods in the shop scroll, so they may rightly lie outside the view.
        const bool scrolls = object.Path().find("/Goods/") != std::string::npos;
        const bool matters = object.GetComponent<JuicyButton>() || object.Name() == "Ribbon";
        if (matters && !scrolls && object.IsActiveInHierarchy()) ExpectClear(object);
      });
    }
  }
}

/// A script whose last tap opens a popup, and that popup.
class TappedPopups : public FlowTest,
                     public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(TappedPopups, ShowTheirOwnTextsFromTheirFirstFrame) {
  const auto [script, popup] = GetParam();
  Begin();
  Play(script);  // The release of the last tap is the popup's first drawn frame.
  ASSERT_THAT(Popups(), Contains(popup));
  // Texts taken from the template and filled in a frame late would be caught here, as they differ
  // from the later ones.
  const std::vector<std::string> first = Texts();
  Play("wait 0.5");
  EXPECT_EQ(first, Texts());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TappedPopups,
    testing::Values(std::pair("click extraBallButton", "BoosterBuyPopup"),
                    std::pair("click RestartLevelButton", "RestartLevelPopup"),
                    // The shop, for want of coins.
                    std::pair("click extraBallButton\nwait 0.5\nclick buyButton", "ShopPopup")));

}  // namespace
