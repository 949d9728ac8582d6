#include "platform/text/distance_field.h"

#include <algorithm>

// Each edge is measured only against the pixels within its reach, which is both exact and quicker
// than a distance transform of an enlarged bitmap. The side comes from the winding along each row.

namespace {

struct Field {
  int width, height;
  std::vector<float> squaredDistances;
  std::vector<int> windingSteps;  // How the winding changes on coming to a pixel from its left.
};

/// The first pixel whose middle is at or beyond `coordinate`.
int PixelFrom(float coordinate, int count) {
  return std::clamp(static_cast<int>(std::ceil(coordinate - 0.5f)), 0, count);
}

void MeasureDistances(Field& field, const OutlineEdge& edge, float spread) {
  const Vec2 along = edge.to - edge.from;
  const Vec2 projector = along / std::max(glm::dot(along, along), 1e-9f);
  const Vec2 low = glm::min(edge.from, edge.to) - spread;
  const Vec2 high = glm::max(edge.from, edge.to) + spread;
  const int left = PixelFrom(low.x, field.width), right = PixelFrom(high.x, field.width);
  for (int y = PixelFrom(low.y, field.height); y < PixelFrom(high.y, field.height); ++y) {
    for (int x = left; x < right; ++x) {
      const Vec2 offset = Vec2(x, y) + 0.5f - edge.from;
      const Vec2 away = offset - along * std::clamp(glm::dot(offset, projector), 0.f, 1.f);
      float& nearest = field.squaredDistances[y * field.width + x];
      nearest = std::min(nearest, glm::dot(away, away));
    }
  }
}

void MarkCrossings(Field& field, const OutlineEdge& edge) {
  const Vec2 along = edge.to - edge.from;
  const auto [low, high] = std::minmax(edge.from.y, edge.to.y);
  for (int y = PixelFrom(low, field.height); y < PixelFrom(high, field.height); ++y) {
    const float crossing = edge.from.x + along.x * (y + 0.5f - edge.from.y) / along.y;
    const int x = PixelFrom(crossing, field.width - 1);
    field.windingSteps[y * field.width + x] += along.y > 0 ? 1 : -1;
  }
}

}  // namespace

std::vector<std::uint8_t> MakeDistanceField(std::span<const OutlineEdge> outline, int width,
                                            int height, float spread) {
  const std::size_t count = static_cast<std::size_t>(width) * height;
  Field field{width, height, std::vector(count, spread * spread), std::vector(count, 0)};
  for (const OutlineEdge& edge : outline) {
    MeasureDistances(field, edge, spread);
    MarkCrossings(field, edge);
  }

  std::vector<std::uint8_t> pixels(count);
  int winding = 0;  // The outline is closed, so every row ends at zero again.
  for (std::size_t i = 0; i < count; ++i) {
    winding += field.windingSteps[i];
    const float distance = std::sqrt(field.squaredDistances[i]) / spread;
    pixels[i] = static_cast<std::uint8_t>(127.5f * (1 + (winding ? distance : -distance)) + 0.25f);
  }
  return pixels;
}
