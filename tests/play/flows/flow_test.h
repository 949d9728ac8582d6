#pragma once

#include <fmt/format.h>

#include "data/player/user.h"
#include "data/rewards/reward_manager.h"
#include "foundation/services.h"
#include "game_support/game_test.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/scene/content_files.h"
#include "platform/text/text.h"
#include "play/goods.h"
#include "support/service_log.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The whole game on levels of one ball, which a test wins or loses at will.
class FlowTest : public GameTest {
 protected:
  /// Starts the game at a level, with the ads and the store ready. `services` is services.json.
  void Begin(int level = 12, std::string_view services = "{}") {
    folder.Write("services.json", services);
    for (int number = level; number < level + 12; ++number) {
      folder.Write(fmt::format("content/levels/Level{}.json", number), R"({"objects": [
          {"template": "LevelFrame"},
          {"template": "Dispenser", "with": {"balls": 1}, "position": [-3, 0]},
          {"template": "Tube", "position": [3, -4]}]})");
    }
    ContentFiles::Overlay(folder.Path() / "content");
    Play(fmt::format("level {}\nwait 2", level));
  }

  void Win() {
    Scenes::FindObject("Tube")->GetTransform().SetPosition(Vec2(-3, -4));
    Play("wait 0.1\ntap -3 0\nsettle\nwait 0.4");
  }

  void Lose() {
    for (int drops = 0; drops < 10 && Popups().empty(); ++drops) Play("tap -3 0\nsettle\nwait 0.4");
    ASSERT_THAT(Popups(), ElementsAre("LosePopup"));
  }

  void WatchVideo() { Play("wait 3.5\nclick adCloseButton\nwait 0.2"); }
  void Pay() { Play("wait 0.5\nclick storeBuyButton\nwait 0.3"); }

  static bool IsShown(std::string_view name) { return static_cast<bool>(Scenes::FindObject(name)); }
  /// The text of the object `name` under the active object `parent`.
  static std::string TextOf(std::string_view parent, std::string_view name) {
    return Scenes::FindObject(parent)->FindDescendant(name)->GetComponent<Text>()->GetText();
  }
  static int Lives() { return User::cur().lifeData.Lifes(); }
  static RewardManager& Rewards() { return *Services::rewardManager(); }
};
