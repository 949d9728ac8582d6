/*
 * Starts the game from what is saved on disk and checks the scene, music, popups and analytics
 * events that follow. Saved data and replaced level files have to be in place before the first
 * call of Play or Game(), since that is what starts the game.
 */
#include "data/player/user.h"
#include "game_support/field_test.h"
#include "gameplay/flow/scene_transition_manager.h"
#include "platform/device/preferences.h"
#include "platform/scene/content_files.h"
#include "support/scope_guard.h"
#include "support/service_log.h"
#include "support/sounds.h"

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

using StartUp = FieldTest;

std::vector<std::string> StartEvents() {
  std::vector<std::string> events = SentEvents();
  // Other events may be sent in between, and would upset the exact sequence checked below.
  std::erase_if(events, [](const std::string& event) { return !event.starts_with("c_Start"); });
  return events;
}

TEST_F(StartUp, AFreshInstallOpensTheFirstLevelWithMusicAndItsLabel) {
  Play("wait 1");
  EXPECT_EQ(Scenes::ActiveName(), "Level1");
  EXPECT_THAT(Texts(), Contains("Level1"));
  EXPECT_THAT(PlayingClips(), Contains(StartsWith("music_")));
}

TEST_F(StartUp, OnlyEarlyLevelsHaveTheirOwnStartEventAndARestartHasNone) {
  // Bare levels for both sides of the limit: 20 still has its own event, 21 does not.
  for (const char* file : {"levels/Level20.json", "levels/Level21.json"}) {
    folder.Write(file, R"({"objects": [{"template": "LevelFrame"}]})");
  }
  ContentFiles::Overlay(folder.Path());
  Play("wait 1");
  int loads = 0;
  const Listening loaded(SceneTransitionManager::OnAfterSceneLoaded, [&] { ++loads; });

  for (const auto& [level, isRestart] : {std::pair{20, false}, {21, false}, {20, true}}) {
    SceneTransitionManager::OpenLevel(level, isRestart);
    Play("wait 0.1");
  }

  EXPECT_EQ(loads, 3);
  // Level 1 and level 20 send a general event and their own, level 21 only the general one. The
  // restart of 20 sends neither, though its load is counted above.
  EXPECT_THAT(StartEvents(),
              ElementsAre(R"(c_StartLevel{"level":"0001"})", StartsWith("c_StartLevel_0001"),
                          StartsWith("c_StartLevel{"), StartsWith("c_StartLevel_0020"),
                          StartsWith("c_StartLevel{")));
}

TEST_F(StartUp, WithEveryLevelWonItStaysOnTheFinalPopupInSilence) {
  Preferences::Open(folder.Path());
  // Saved through the folder the game will read, so that it starts with no level left to play.
  User finished;
  finished.SetLevel(251);
  User::SaveUser(finished);
  Play("wait 1");
  EXPECT_EQ(Scenes::ActiveName(), "Start");
  EXPECT_THAT(Popups(), ElementsAre("AllLevelsCompletedPopup"));
  EXPECT_THAT(PlayingClips(), testing::Not(Contains(StartsWith("music_"))));
}

TEST_F(StartUp, TheNextRunResumesAtTheSavedLevel) {
  // A separate run wins the first level and leaves its progress in this folder for the game
  // started below.
  ASSERT_EQ(RunPlaytest(folder.Path(), "solve").exitCode, 0);
  Game();
  EXPECT_EQ(Scenes::ActiveName(), "Level2");
}

}  // namespace
