#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/render/sprite.h"

/// The sheet of sprites that the build leaves in share/. Its index is read at first use.
class Atlas {
 public:
  /// The full size and two halvings, which is what the sprites' margins allow.
  static constexpr int levels = 3;

  /// Whole rows of one level: premultiplied RGBA, top row first.
  struct Strip {
    int level, firstRow, width, height;
    std::span<const std::uint32_t> pixels;
  };

  Atlas();

  int Width() const { return width; }
  int Height() const { return height; }
  const Sprite::Entry* Find(std::string_view name) const;

  /// Hands over every level a strip at a time, so that the sheet is never in memory twice, and
  /// learns on the way which sprites are opaque.
  void ReadPixels(const std::function<void(const Strip&)>& take);

 private:
  struct Place {
    Sprite::Entry entry;
    int x, y, width, height;
  };

  void NoteTransparency(const Strip& strip);

  int width = 0, height = 0;
  std::vector<Place> places;  // In order of name.
};
