#pragma once

#include <optional>
#include <vector>

#include "level_maker/model/mechanic.h"
#include "level_maker/model/shape.h"

namespace LevelMaker {

/// Seconds after which everything that moves by itself has come round again.
inline constexpr float period = 4;
inline constexpr float plankRadius = 0.4f;
inline constexpr float screwRadius = 0.34f;
inline constexpr int noColor = -1;

enum class Kind {
  tube,
  bar,
  peg,
  bumper,
  block,
  wedge,
  roof,
  stickyBar,
  breakable,
  freeBar,
  freeWedge,
  freeStickyBar,
  horizontalSlider,
  verticalSlider,
  rail,
  rotator,
  rope,
  plank,
  chalk,
  patrol,
  lift,
  shuttle,
  spinner,
};

/// One line of a level, or the few lines of a rope or a plank with its holes.
struct Piece {
  Kind kind = Kind::bar;
  Vec2 at{0};
  float angle = 0;
  /// Also a width, a peg's diameter, or a chalk's ink.
  float length = 3;
  float height = 0;
  /// 1 or -1: the way that a wedge faces, a patrol sets out or a spinner turns.
  float way = 1;
  // A track.
  float slope = 0, travel = 0, start = 0;
  /// A rope or a plank starts on the first two.
  std::vector<Vec2> holes;
  /// From a chalk to its reset button.
  Vec2 button{0};
  bool isCross = false;
  int color = noColor;

  std::optional<Mechanic> GetMechanic() const;
  bool IsScenery() const { return kind != Kind::tube && !GetMechanic(); }
  bool IsManual() const;
  bool IsTimed() const;
  bool IsFree() const { return kind >= Kind::freeBar && kind <= Kind::freeStickyBar; }
  bool IsSticky() const { return kind == Kind::stickyBar || kind == Kind::freeStickyBar; }
  bool HasTrack() const { return travel > 0; }
  /// The point of its track that lies `place` from the middle.
  Vec2 OnTrack(float place) const { return at + Heading(slope) * place; }
};

/// Its image across the middle of the field.
Piece Mirrored(Piece piece);

/// Where a piece is now.
struct Pose {
  /// The ends of its middle line. A swung plank hangs from `a`.
  Vec2 a{0}, b{0};
  /// A plank's screws.
  std::array<Vec2, 2> screws{};
  /// Broken, fallen, or not yet drawn.
  bool isAbsent = false;

  Vec2 Middle() const { return (a + b) / 2.f; }
  Pose MovedBy(Vec2 way) const { return {a + way, b + way}; }
  bool operator==(const Pose&) const = default;
};

/// The piece's bar, were it at that place and angle.
Pose BarPose(const Piece& piece, Vec2 middle, float angle);
Pose StartPose(const Piece& piece);
/// Where a piece that moves by itself is when the level is `time` seconds old.
Pose PoseAt(const Piece& piece, float time);

/// What stops a ball.
Shape SolidOf(const Piece& piece, const Pose& pose);
/// What is drawn at the start: with the track, ring, holes or board.
Shape OutlineOf(const Piece& piece);
/// The room that it needs to move in.
Shape SweepOf(const Piece& piece);
/// The board behind a plank's holes.
Rect BoardOf(const Piece& plank);

}  // namespace LevelMaker
