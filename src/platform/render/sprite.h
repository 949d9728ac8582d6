#pragma once

#include <string>
#include <string_view>

#include "platform/core/math.h"

inline constexpr float spriteUnitsPerWorldUnit = 80;

/// The margins of a sprite that keep their size when it is sliced.
struct Border {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const Border&) const = default;
};

/// A picture in the atlas; a small handle, empty by default. In content: its name.
class Sprite {
 public:
  struct Entry {
    std::string name;
    Rect uv;
    Vec2 size{0};
    Vec2 pivot{0.5f};
    Border border;
    bool opaque = false;  // Known once the atlas has been loaded for drawing.
  };

  Sprite() = default;
  /// Empty when there is no sprite of that name.
  static Sprite Find(std::string_view name);
  /// Throws when there is none.
  static Sprite Named(std::string_view name);
  /// Plain white, for flat colours.
  static Sprite White();

  const std::string& Name() const { return Get().name; }
  /// In sprite units, which are also canvas units; zero for an empty sprite.
  Vec2 Size() const { return Get().size; }
  Vec2 WorldSize() const { return Size() / spriteUnitsPerWorldUnit; }
  /// A fraction of the size, from the bottom left.
  Vec2 Pivot() const { return Get().pivot; }
  /// In sprite units.
  Border GetBorder() const { return Get().border; }
  /// Where the point at that fraction of the sprite, from the bottom left, lies in the atlas.
  Vec2 Uv(Vec2 fraction) const { return Get().uv.min + Get().uv.Size() * fraction; }
  bool IsOpaque() const { return Get().opaque; }

  explicit operator bool() const { return entry != nullptr; }
  bool operator==(const Sprite&) const = default;

 private:
  explicit Sprite(const Entry* entry) : entry(entry) {}
  const Entry& Get() const { return entry ? *entry : none; }

  static const Entry none;
  const Entry* entry = nullptr;
};
