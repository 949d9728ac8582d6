/*
 * Loads the sprite sheet in two parts. The constructor parses the JSON index into a list of places
 * sorted by name, which `Find` then searches by bisection. `ReadPixels` streams the raw pixels
 * from disk in strips of rows, scans each strip for transparency, and hands it to the callback at
 * full size and then at each smaller level, all within one buffer. The opaque flags in the entries
 * are settled only once `ReadPixels` has finished.
 */
#include "platform/render/atlas.h"

#include <algorithm>
#include <fstream>

#include "platform/codec/json.h"
#include "platform/core/files.h"

namespace {

// Must divide evenly by two for every halving, so that `firstRow / 2` stays exact: a strip at row
// 64 lands at row 32, then at row 16.
constexpr int stripRows = 64;

float NumberAt(const Json& list, std::size_t index) {
  return static_cast<float>(list.AsArray().at(index).AsNumber());
}

Vec2 PairAt(const Json& list, std::size_t index = 0) {
  return {NumberAt(list, index), NumberAt(list, index + 1)};
}

/// The mean of four pixels, two channels at a time.
std::uint32_t Mean(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  // Keeps every other byte, which leaves eight free bits above each channel for the sum of four.
  constexpr std::uint32_t mask = 0x00ff00ff;
  const auto pair = [&](int shift) {
    const std::uint32_t sum =
        (a >> shift & mask) + (b >> shift & mask) + (c >> shift & mask) + (d >> shift & mask);
    // Adding 2 to each channel rounds to nearest: 1 + 2 + 2 + 2 = 7 gives 9 >> 2 = 2. The mask
    // then drops the bits that the upper channel shifted into the lower one.
    return ((sum + 0x00020002) >> 2 & mask) << shift;
  };
  return pair(0) | pair(8);
}

/// The same strip of the next level, written over `pixels`.
Atlas::Strip Halve(const Atlas::Strip& strip, std::span<std::uint32_t> pixels) {
  const int width = strip.width / 2;
  const int height = strip.height / 2;
  for (int y = 0; y < height; ++y) {
    // Halving in place works because the write position never runs ahead of the pixels still to be
    // read.
    const std::uint32_t* upper = &pixels[2 * y * strip.width];
    const std::uint32_t* lower = upper + strip.width;
    for (int x = 0; x < width; ++x) {
      pixels[y * width + x] = Mean(upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]);
    }
  }
  return {strip.level + 1, strip.firstRow / 2, width, height, pixels.first(width * height)};
}

}  // namespace

Atlas::Atlas() {
  const Json index = Json::Parse(ReadFile(ShareFolder() / "atlas.json"));
  width = index.At("width").AsInt();
  height = index.At("height").AsInt();
  const Vec2 sheet(width, height);
  for (const auto& [name, sprite] : index.At("sprites").AsObject()) {
    // `rect` holds x, y, width and height in pixels. On a sheet 100 high, y 10 and height 20 give
    // v = 0.3 at the sprite's bottom and 0.1 at its top.
    const Vec2 corner = PairAt(sprite.At("rect"));
    const Vec2 extent = PairAt(sprite.At("rect"), 2);
    const Json& border = sprite.At("border");
    // The sheet's rows run downwards, a sprite's upwards.
    const Rect uv{(corner + Vec2(0, extent.y)) / sheet, (corner + Vec2(extent.x, 0)) / sheet};
    const Sprite::Entry entry{
        name,
        uv,
        PairAt(sprite.At("size")),
        PairAt(sprite.At("pivot")),
        {NumberAt(border, 0), NumberAt(border, 1), NumberAt(border, 2), NumberAt(border, 3)}};
    places.push_back({entry, static_cast<int>(corner.x), static_cast<int>(corner.y),
                      static_cast<int>(extent.x), static_cast<int>(extent.y)});
  }
  std::ranges::sort(
      places, {}, [](const Place& place) -> auto& { return place.entry.name; });
}

const Sprite::Entry* Atlas::Find(std::string_view name) const {
  const auto nameOf = [](const Place& place) { return std::string_view(place.entry.name); };
  // This finds the first name that is not less than the one sought, so equality still has to be
  // checked.
  const auto found = std::ranges::lower_bound(places, name, {}, nameOf);
  return found != places.end() && found->entry.name == name ? &found->entry : nullptr;
}

void Atlas::ReadPixels(const std::function<void(const Strip&)>& take) {
  const std::filesystem::path path = ShareFolder() / "atlas.rgba";
  std::ifstream file(path, std::ios::binary);
  std::vector<std::uint32_t> pixels;
  // Strips can only clear the flag, so a sprite that spans several stays opaque only if all its
  // rows are.
  for (Place& place : places) place.entry.opaque = true;
  for (int row = 0; row < height; row += stripRows) {
    const int rows = std::min(stripRows, height - row);
    pixels.resize(static_cast<std::size_t>(width) * rows);
    const auto bytes = static_cast<std::streamsize>(std::span(pixels).size_bytes());
    // A missing file fails here too, and so does a short one, though earlier strips may have been
    // handed over by then.
    if (!file.read(reinterpret_cast<char*>(pixels.data()), bytes)) {
      throw std::runtime_error("cannot read " + path.string());
    }
    Strip strip{0, row, width, rows, pixels};
    // Only the full-size level is scanned, since places are measured in its pixels.
    NoteTransparency(strip);
    // The next level overwrites these pixels, so `take` must have finished with them when it
    // returns.
    take(strip);
    while (strip.level + 1 < levels) take(strip = Halve(strip, pixels));
  }
}

void Atlas::NoteTransparency(const Strip& strip) {
  const auto isOpaque = [](std::uint32_t pixel) { return pixel >> 24 == 0xff; };
  for (Place& place : places) {
    // Clips the sprite's rows to the strip: y 60 and height 10 against a strip from row 64 leaves
    // its rows 0 to 5.
    const int first = std::max(place.y - strip.firstRow, 0);
    const int end = std::min(place.y + place.height - strip.firstRow, strip.height);
    for (int y = first; y < end && place.entry.opaque; ++y) {
      const auto row = strip.pixels.subspan(y * width + place.x, place.width);
      place.entry.opaque = std::ranges::all_of(row, isOpaque);
    }
  }
}
