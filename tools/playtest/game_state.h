#pragma once

#include "platform/codec/json.h"

/// What the command `state` prints.
Json GameState();
