#pragma once

#include "platform/codec/json.h"
#include "platform/core/math.h"

class DispenserBase;

/// The middle of the dispenser's first press area.
Vec2 PressPointOf(const DispenserBase& dispenser);

/// What the command `state` prints.
Json GameState();
