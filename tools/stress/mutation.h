#pragma once

#include <string>

#include "platform/codec/json.h"
#include "platform/core/random.h"

/// The text with a few bytes flipped, lost, repeated or blanked, as a failing disk might leave it.
std::string MutateBytes(std::string text, Random& random);

/// The same, or else well-formed JSON with a value or a key changed, as a careless hand might.
std::string MutateJson(Json json, Random& random);
