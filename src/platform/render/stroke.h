#pragma once

#include <vector>

#include "platform/render/draw_list.h"

/// Draws a ribbon through points, with round ends and corners and edges that fade over a pixel.
/// Strokes share their memory, so only one exists at a time.
class Stroke {
 public:
  struct Point {
    Vec2 position;
    float halfWidth;
    Color color;
  };

  /// The sprite's middle column is the ribbon's cross-section; an empty one gives a flat colour.
  Stroke(DrawList& list, Sprite sprite);

  void Add(const Point& point);
  void Draw();

 private:
  enum class Sides { left, right, both };
  struct Buffers {
    std::vector<Point> points;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };

  void AddEnd(const Point& point, Vec2 direction, bool isStart);
  void AddCorner(const Point& point, Vec2 in, Vec2 out);
  /// Adds a cross-section, and joins it to the last one on those sides of the middle.
  void AddSection(const Point& point, Vec2 left, Vec2 right, Sides sides = Sides::both);

  DrawList& list;
  Sprite sprite;
  Buffers& buffers;
};

/// `v` turned counter-clockwise.
inline Vec2 Turned(Vec2 v, float radians) {
  return v * std::cos(radians) + Vec2(-v.y, v.x) * std::sin(radians);
}

/// The turn from one direction to another, in radians from -pi to pi.
inline float TurnBetween(Vec2 from, Vec2 to) {
  return std::atan2(Cross(from, to), glm::dot(from, to));
}
