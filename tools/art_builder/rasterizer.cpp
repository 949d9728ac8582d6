/*
 * Renders drawings to PNG files with an external converter and decodes them into premultiplied
 * images. Rasterize starts the workers, which take drawings from a shared counter and pass each
 * through Render and Decode. A worker writes only the image slot and cache files of the drawings
 * it took, so names must be unique.
 */
#include "art_builder/rasterizer.h"

#include <fmt/format.h>
#include <spawn.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "art_builder/files.h"

namespace art {
namespace {

namespace fs = std::filesystem;

bool Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  // posix_spawn wants writable, null-terminated words, so these point into the by-value `command`.
  // No shell is involved, so spaces need no quoting.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  return posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The path of the drawing's PNG, which stands in the cache beside the text it was made from.
fs::path Render(const Drawing& drawing, const fs::path& cache) {
  const fs::path source = cache / (drawing.name + ".svg");
  fs::path png = cache / (drawing.name + ".png");
  if (fs::exists(png) && fs::exists(source) && ReadFile(source) == drawing.svg) return png;

  // The PNG appears only when it is whole, so an interrupted build leaves no false hit.
  const std::string draft = png.string() + ".draft";
  // The old PNG must go before the new source is written; an interruption between the two would
  // otherwise pair the new text with the old picture.
  fs::remove(png);
  WriteFile(source, drawing.svg);
  const auto pixels = [&](int axis) {
    return std::to_string(std::lround(drawing.size[axis] * drawing.density));
  };
  if (!Run({RSVG_CONVERT, "-w", pixels(0), "-h", pixels(1), "-o", draft, source})) {
    throw std::runtime_error(fmt::format("cannot render {}", drawing.name));
  }
  fs::rename(draft, png);
  return png;
}

Image Decode(const fs::path& png) {
  int width = 0;
  int height = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
      stbi_load(png.c_str(), &width, &height, nullptr, STBI_rgb_alpha), stbi_image_free);
  if (!bytes) throw std::runtime_error("cannot decode " + png.string());
  Image image{width, height};
  const stbi_uc* straight = bytes.get();
  for (Pixel& pixel : image.pixels) {
    pixel[3] = straight[3];
    for (int channel = 0; channel < 3; ++channel) {
      // Adding 127 rounds to the nearest: 100 at alpha 130 gives 13127 / 255 = 51, where plain
      // division would give 50.
      pixel[channel] = (straight[channel] * pixel[3] + 127) / 255;
    }
    straight += pixel.size();
  }
  return image;
}

}  // namespace

std::vector<Image> Rasterize(std::span<const Drawing> drawings, const fs::path& cache) {
  fs::create_directories(cache);
  std::vector<Image> images(drawings.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The atomic increment hands each index to one worker only.
    for (size_t i = next++; i < drawings.size(); i = next++) {
      images[i] = Decode(Render(drawings[i], cache));
    }
  };
  // hardware_concurrency may return 0 when it cannot tell.
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // Rethrows a worker's exception. The futures left over then wait in their destructors, so no
  // worker outlives the locals it uses.
  for (auto& worker : workers) worker.get();
  return images;
}

}  // namespace art
