#pragma once

#include <functional>
#include <string>

/// An attribution event that is sent once, when the player reaches a level.
struct AdjustEventData {
  AdjustEventData(int minReq, std::string prefsKey, std::string eventKey,
                  std::function<int()> levelReq)
      : minReq(minReq),
        prefsKey(std::move(prefsKey)),
        eventKey(std::move(eventKey)),
        levelReq(std::move(levelReq)) {}

  int minReq;
  std::string prefsKey;  ///< the preference that marks it as sent
  std::string eventKey;  ///< its token at the attribution service
  std::function<int()> levelReq;
};
