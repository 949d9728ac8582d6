#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/codec/json.h"
#include "platform/device/temp_folder.h"
#include "platform/scene/scenes.h"
#include "playtest/player.h"

/// The whole game in the test's own process, on a fresh data folder. A test may put files in the
/// folder and change the settings before it plays.
class GameTest : public testing::Test {
 protected:
  /// Starts the game, the first time, and runs it until its first level has had a frame.
  Player& Game();
  /// Runs playtest commands, one a line.
  void Play(std::string_view script);

  /// What the command `state` lists.
  static std::vector<std::string> Popups() { return Listed("popups"); }
  static std::vector<std::string> Buttons() { return Listed("buttons"); }
  static std::vector<std::string> Texts() { return Listed("texts"); }

  /// The `T` on the active object of that name.
  template <class T>
  static Ref<T> Find(std::string_view name) {
    return Scenes::FindObject(name)->GetComponent<T>();
  }

  TempFolder folder;
  Player::Settings settings{.dataFolder = folder.Path(),
                            .now = *ParseIso8601("2026-03-11T12:00:00Z")};

 private:
  static std::vector<std::string> Listed(std::string_view key);

  std::optional<Player> player;
};

/// How a program ended, and what it wrote.
struct ProgramResult {
  int exitCode = 0;
  std::string output;
  std::string errors;

  /// The last line of the output, as JSON: what a closing `state` printed.
  Json LastState() const;
};

/// Runs a program that lies beside the tests, such as "playtest", in a process of its own. That is
/// how a test restarts the game.
ProgramResult RunProgram(const std::string& name, std::vector<std::string> arguments,
                         std::string_view input = {});
/// Runs playtest on that data folder.
ProgramResult RunPlaytest(const std::filesystem::path& dataFolder, std::string_view script);
