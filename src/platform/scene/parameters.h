#pragma once

#include "platform/codec/json.h"

/// Replaces every text in `value` that begins with "=" by what it works out to, given an object of
/// `parameters`. Throws `std::invalid_argument`, quoting the text, for one that makes no sense.
void SubstituteParameters(Json& value, const Json& parameters);
