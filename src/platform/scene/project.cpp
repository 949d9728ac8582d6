/*
 * Reads the project's settings on first use and answers lookups from that one copy. ReadSettings
 * checks the layers and turns the pairs that do not meet into bit masks, which CollidingLayers
 * inverts. The other functions search the settings by name or by place.
 */
#include "platform/scene/project.h"

#include <algorithm>

#include "platform/core/files.h"
#include "platform/scene/content_files.h"
#include "platform/scene/fields.h"

namespace Project {
namespace {

// One bit for each layer in a 32-bit mask. The error text in ReadSettings names the upper limit,
// 31, and must change along with this.
constexpr int layerCount = 32;

struct Settings {
  std::string startScene;
  std::vector<std::string> tags;
  Vec2 gravity{0};
  std::map<std::string, int> layers;
  std::vector<std::array<std::string, 2>> layersThatDoNotMeet;
  std::vector<std::string> sortingLayers;
  // Not read from the file but derived from `layersThatDoNotMeet`.
  std::array<std::uint32_t, layerCount> avoidedLayers{};

  void Describe(Fields& fields) {
    fields("startScene", startScene)("tags", tags)("gravity", gravity)("layers", layers);
    fields("layersThatDoNotMeet", layersThatDoNotMeet)("sortingLayers", sortingLayers);
  }
};

Settings ReadSettings() {
  const ContentFiles::File file{{}, ShareFolder() / "content/project.json", "project.json"};
  const Json json = file.Read();
  const FieldValue::Origin origin{file.label};
  const FieldValue value(json, origin);
  Settings settings;
  ReadField(value, settings);

  // Must come before the masks, since these numbers become array indexes and shift widths.
  for (const auto& [name, layer] : settings.layers) {
    if (layer < 0 || layer >= layerCount)
      value.Fail("the layer " + name + " is not within 0 to 31");
  }
  for (const auto& [a, b] : settings.layersThatDoNotMeet) {
    // Checked first, because operator[] would add a missing name as layer 0.
    if (!settings.layers.contains(a) || !settings.layers.contains(b)) {
      value.Fail("there is no layer " + a + ", or none " + b);
    }
    // Both directions are set: for layers 3 and 5, entry 3 gets bit 5 and entry 5 gets bit 3.
    settings.avoidedLayers[settings.layers[a]] |= 1u << settings.layers[b];
    settings.avoidedLayers[settings.layers[b]] |= 1u << settings.layers[a];
  }
  return settings;
}

const Settings& Get() {
  // If reading throws, nothing is stored and the next call tries again.
  static const Settings settings = ReadSettings();
  return settings;
}

}  // namespace

const std::string& StartScene() { return Get().startScene; }

bool HasTag(std::string_view tag) { return std::ranges::count(Get().tags, tag) > 0; }

Vec2 Gravity() { return Get().gravity; }

std::optional<int> FindLayer(std::string_view name) {
  for (const auto& [known, layer] : Get().layers) {
    if (known == name) return layer;
  }
  return std::nullopt;
}

std::uint32_t LayerMask(std::string_view name) {
  const std::optional<int> layer = FindLayer(name);
  // Layer 0 gives 1, so 0 is left to mean an unknown name.
  return layer ? 1u << *layer : 0;
}

// A layer in no pair has no avoided bits and so gets all 32 set. A number outside 0 to 31 throws.
std::uint32_t CollidingLayers(int layer) { return ~Get().avoidedLayers.at(layer); }

std::optional<int> FindSortingLayer(std::string_view name) {
  const auto& layers = Get().sortingLayers;
  const auto found = std::ranges::find(layers, name);
  if (found == layers.end()) return std::nullopt;
  return static_cast<int>(found - layers.begin());
}

// The reverse of FindSortingLayer; a place outside the list throws.
const std::string& SortingLayerName(int place) { return Get().sortingLayers.at(place); }

}  // namespace Project
