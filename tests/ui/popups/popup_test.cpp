/*
 * Exercises popups over a running level: freezing, the back key, scene loads, input blockers and
 * toasts. Each test builds popups from JSON with Make or Opened, drives the game through Play,
 * then checks the references, tasks and events against the shared count of open popups.
 */
#include "ui/popups/popup.h"

#include <fmt/format.h>

#include "foundation/services.h"
#include "game_support/field_test.h"
#include "gameplay/level/gameplay_manager.h"
#include "ui/popups/floating_text.h"
#include "ui/popups/popup_manager.h"

using testing::Contains;
using testing::Not;

namespace {

/// Waits as a part of a level would.
struct Waiter final : Component {
  Task<> BlockUntil(Task<bool> end, bool* resumed) {
    // Lives in the coroutine's frame, so the block lasts until the wait ends or the frame is
    // destroyed with the wait unfinished.
    const PopupManager::BlockInput blocked;
    co_await end;
    *resumed = true;
  }
};

class PopupFramework : public FieldTest {
 protected:
  void SetUp() override { StartWith({DispenserAt(0, 0, 3), TubeAt(4, 0)}); }

  static Ref<Popup> Make(std::string_view backAction) {
    // Doubled braces are fmt's escapes for single ones; the lone pair takes `backAction`.
    const Json popup = Json::Parse(fmt::format(
        R"({{"anchor": [0, 0, 1, 1], "Canvas": {{"sortingLayer": "UI"}}, "CanvasCameraSetter": {{}},
             "Popup": {{"popupSettings": "PopupSettings", "panel": "shut", "closeButtons": ["shut"],
                        "backButtonAction": "{}"}},
             "children": [{{"template": "CloseButton", "name": "shut"}}]}})",
        backAction));
    return Instantiate(popup)->GetComponent<Popup>();
  }
  static Ref<Popup> Opened(std::string_view backAction) {
    const Ref<Popup> popup = Make(backAction);
    popup->Open();
    return popup;
  }
  static int Count() { return GameplayManager::openPopupCount; }
};

TEST_F(PopupFramework, APopupFreezesTheLevelUntilItsButtonClosesIt) {
  const Ref<Popup> popup = Make("Close");
  const Task<bool> closed = popup->OpenAsync();
  std::string heard;
  // Hears "closed" only if the task has completed before the listeners of OnClosed run.
  popup->OnClosed.AddListener([&] { heard += closed.IsCompleted() ? "closed" : "too early"; });
  popup->OnClosedViaCloseButton.AddListener([&] { heard += "button, "; });
  // Opening a popup that is already open must give true at once, while the first task stays
  // pending.
  EXPECT_TRUE(popup->OpenAsync().Result());
  Play("wait 0.5");
  EXPECT_FALSE(closed.IsCompleted());
  EXPECT_FALSE(GameplayManager::instance->canQuorvel());

  Play("click shut\nwait 0.5");
  EXPECT_EQ(heard, "button, closed");
  EXPECT_TRUE(closed.Result());
  EXPECT_FALSE(popup);
  EXPECT_EQ(Count(), 0);
}

TEST_F(PopupFramework, TheBackKeyGoesToTheTopmostPopupThatWantsIt) {
  const auto lowest = Opened("Close");
  const auto blocking = Opened("Block");
  const auto closing = Opened("Close");
  const auto indifferent = Opened("None");
  // The first press passes over `indifferent` and closes `closing`; the second stops at
  // `blocking`, so `lowest` survives.
  Play("back\nback\nwait 0.1");
  EXPECT_TRUE(lowest && blocking && !closing && indifferent);

  // Destroyed without Close, it must still stop holding the back key, so that the next press
  // reaches `lowest`.
  blocking->GetObject().Destroy();
  Play("wait 0.1\nback\nwait 0.1");
  EXPECT_TRUE(!lowest && indifferent);
  EXPECT_EQ(Count(), 1);
}

TEST_F(PopupFramework, APopupGoneBeforeItsFirstFrameWasNeverCounted) {
  // Closed in the frame that opened it; a decrement without its increment would show below as -1.
  Opened("Close")->Close();
  Play("wait 0.1");
  EXPECT_EQ(Count(), 0);
}

TEST_F(PopupFramework, ASceneLoadCompletesTheTaskDropsItsAwaitersAndEndsTheirBlocks) {
  bool resumed = false;
  const auto before = Scenes::CreateObject("Before")->AddComponent<Waiter>();
  const Task<bool> closed = Make("Block")->OpenAsync();
  before->BlockUntil(closed, &resumed);
  // One waiter is created before the popup and one after it, so awaiters on both sides of it are
  // covered.
  Scenes::CreateObject("After")->AddComponent<Waiter>()->BlockUntil(closed, &resumed);
  Play("wait 0.1");
  // The popup and the two blocks, since a BlockInput scope counts like an open popup.
  EXPECT_EQ(Count(), 3);

  Play("level 1\nwait 0.1");
  EXPECT_FALSE(closed.Result());
  EXPECT_FALSE(resumed);
  EXPECT_EQ(Count(), 0);
  EXPECT_FALSE(Scenes::FindObject("InputBlocker"));
}

TEST_F(PopupFramework, TheBlockerLiesAboveLaterPopupsUntilTheFirstScopeEnds) {
  const PopupManager::BlockInput outer;
  Ref<Popup> popup;
  {
    const PopupManager::BlockInput inner;
    popup = Opened("Close");
    // The popup opened after both scopes, yet the click must not reach it.
    Play("wait 0.5\nclick shut\nwait 0.5");
    EXPECT_TRUE(popup);
  }
  // The outer scope is still alive, but the end of the inner one already lets clicks through.
  Play("click shut\nwait 0.5");
  EXPECT_FALSE(popup);
  // What remains is the outer scope, not the popup.
  EXPECT_EQ(Count(), 1);
}

TEST_F(PopupFramework, AToastReplacesTheLastOutlivesARestartAndThenGoes) {
  Services::popupManager()->ShowFloatingText("First");
  // Gives the first toast a frame of its own before the second replaces it.
  Game().Frame();
  Services::popupManager()->ShowFloatingText("Second");
  GameplayManager::instance->RestartLevel();
  Play("wait 0.5");
  EXPECT_THAT(Texts(), Contains("Second"));
  EXPECT_THAT(Texts(), Not(Contains("First")));
  Play("wait 2");
  EXPECT_FALSE(Scenes::FindFirst<FloatingText>());
}

}  // namespace
