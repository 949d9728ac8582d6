#pragma once

#include <span>
#include <string_view>

#include "platform/codec/json.h"
#include "platform/scene/scene_object.h"

/// Builds and links the objects of one file, whose templates have been expanded. They are in no
/// scene yet, so a `ContentError` changes nothing.
SceneObject::List BuildObjects(std::span<const Json> objects, std::string_view file);
