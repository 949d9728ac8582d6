/*
 * Reads the command line, then brings up the engine, data folder, window and audio device in that
 * order before it starts the game and enters the window loop. A std::exception thrown in the body
 * of main becomes one line on stderr and exit code 1.
 */
#include <fmt/format.h>

#include "app/game.h"
#include "app/options.h"
#include "platform/audio/audio_output.h"
#include "platform/device/data_folder.h"
#include "platform/engine.h"
#include "platform/window/window.h"

int main(int count, char** words) try {
  constexpr const char* usage = "usage: quorvel [--data DIR] [--size WxH]";
  Options options;
  for (Arguments arguments(count, words); !arguments.AtEnd();) {
    if (arguments.TakeFlag("--help")) {
      fmt::print("{}\n", usage);
      return 0;
    }
    if (!options.TakeFrom(arguments)) {
      // Take fetches the word that neither --help nor the shared options accepted, so the message
      // can name it.
      throw std::invalid_argument(fmt::format("unknown option {}; {}", arguments.Take(), usage));
    }
  }

  Engine::Start();
  Game::OpenDataFolder(options.dataFolder ? *options.dataFolder : DataFolder::Default());
  // Only a size given with --size is exact; the default 540 by 960 is passed as an upper limit.
  Window::Open("Quorvel", options.width, options.height,
               options.isSizeSet ? Window::Sizing::exact : Window::Sizing::atMost);
  AudioOutput::OpenDevice();
  Game::Start();
  Window::Run();
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "quorvel: {}\n", error.what());
  return 1;
}
