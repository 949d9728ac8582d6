#pragma once

#include <map>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

// Placing either of these two changes nothing.
class SetUnselectableInHierarchy final : public Component {};
class ShowTransformPosition final : public Component {};

/// Sprites by number, as content can fill them in.
using Int_Sprite_Dict = std::map<int, Sprite>;
