/*
 * Turns a Booster into its text name by using the enum value as an index, so both lists must keep
 * the same order.
 */
#pragma once

#include <array>
#include <string_view>

/// Only the first three are ever granted.
enum class Booster { extraBall, tubeEnlarger, newBlock, screwDriver, hammer };

constexpr std::array<std::string_view, 5> EnumNames(Booster) {
  return {"extraBall", "tubeEnlarger", "newBlock", "screwDriver", "hammer"};
}

constexpr std::string_view NameOf(Booster booster) {
  return EnumNames(booster).at(static_cast<std::size_t>(booster));
}
