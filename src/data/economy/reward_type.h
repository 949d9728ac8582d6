#pragma once

#include <array>
#include <string_view>

/// Its boosters match those of `Booster` by name, not by number.
enum class RewardType {
  coin,
  extraBall,
  newBlock,
  tubeEnlarger,
  infLife,
  life,
  screwDriver,
  hammer
};

constexpr std::array<std::string_view, 8> EnumNames(RewardType) {
  return {"coin",    "extraBall", "newBlock",    "tubeEnlarger",
          "infLife", "life",      "screwDriver", "hammer"};
}
