#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

/// What content/project.json settles for every scene.
namespace Project {

const std::string& StartScene();
bool HasTag(std::string_view tag);

/// In world units a second, each second.
Vec2 Gravity();
/// The number of the physics layer of that name.
std::optional<int> FindLayer(std::string_view name);
/// A mask with the bit of that layer; 0 for an unknown name.
std::uint32_t LayerMask(std::string_view name);
/// A mask of the layers whose colliders meet those of `layer`.
std::uint32_t CollidingLayers(int layer);

/// The place of a sorting layer, from the back.
std::optional<int> FindSortingLayer(std::string_view name);
const std::string& SortingLayerName(int place);

}  // namespace Project
