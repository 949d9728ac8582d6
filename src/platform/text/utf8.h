#pragma once

#include <string_view>

/// Takes the first character off a text that is not empty. A byte that begins no well-formed
/// character is taken alone, as the replacement character.
char32_t TakeCharacter(std::string_view& text);
