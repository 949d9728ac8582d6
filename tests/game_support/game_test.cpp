/*
 * Drives the game for tests in two ways: in this process, through a player made on first use, or
 * as a separate program whose streams are files. The program's input is written before it starts
 * and its output is read after it has ended, so there is no pipe that could fill up and block.
 */
#include "game_support/game_test.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/files.h"
#include "playtest/game_state.h"
#include "playtest/script.h"

Player& GameTest::Game() {
  if (!player) player.emplace(settings).Wait(2 * Player::frameSeconds);
  return *player;
}

void GameTest::Play(std::string_view script) { RunScript(Game(), script); }

std::vector<std::string> GameTest::Listed(std::string_view key) {
  const Json state = GameState();
  std::vector<std::string> texts;
  for (const Json& text : state.At(key).AsArray()) texts.push_back(text.AsString());
  return texts;
}

Json ProgramResult::LastState() const {
  if (exitCode != 0) throw std::runtime_error("the program failed: " + errors);
  // The search starts before the closing newline. With a single line nothing is found, and npos +
  // 1 wraps to 0, which takes the whole output.
  return Json::Parse(output.substr(output.rfind('\n', output.size() - 2) + 1));
}

ProgramResult RunProgram(const std::string& name, std::vector<std::string> arguments,
                         std::string_view input) {
  const TempFolder streams;
  streams.Write("0", input);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Each file is named after its descriptor, so the input written as "0" becomes standard input.
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    const auto file = streams.Path() / std::to_string(stream);
    posix_spawn_file_actions_addopen(&actions, stream, file.c_str(), O_RDWR | O_CREAT, 0600);
  }

  std::string program = ShareFolder().parent_path() / "bin" / name;
  std::vector<char*> words{program.data()};
  for (std::string& argument : arguments) words.push_back(argument.data());
  words.push_back(nullptr);
  pid_t child = 0;
  const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns its error instead of setting errno.
  if (error != 0) throw std::system_error(error, std::generic_category(), program);

  int status = 0;
  waitpid(child, &status, 0);
  // As in a shell, death by signal 6 gives 134.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
          ReadFile(streams.Path() / "1"), ReadFile(streams.Path() / "2")};
}

ProgramResult RunPlaytest(const std::filesystem::path& dataFolder, std::string_view script) {
  return RunProgram("playtest", {"--data", dataFolder}, script);
}
