#pragma once

#include <string>

#include "data/economy/rules.h"
#include "data/time_manager.h"
#include "foundation/utils/texts.h"
#include "platform/text/text.h"

/// Writes a count of lives and, beside it, the time until the next one or "Full".
inline void ShowLives(Text& lifesText, Text& timeLeftText, int lifes, Instant nextLifeTime) {
  lifesText.GetObject().SetActive(true);
  lifesText.SetText(std::to_string(lifes));
  timeLeftText.SetFontSize(40);
  timeLeftText.SetText(lifes < Rules::gameEconomy.MaxLifes()
                           ? Utils::ToStringGameUniform(nextLifeTime - TimeManager::Now(), false)
                           : "Full");
}
