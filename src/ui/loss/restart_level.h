#pragma once

#include <optional>

#include "data/rewards/reward_manager.h"

class ButtonBase;
class Popup;

/// The level screen's button that asks whether to restart.
class RestartLevelButton final : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnClick();

 private:
  void OnFirstFrame() override;

  Ref<ButtonBase> button;
  Template<Popup> restartLevelPopupTemplate;
};

/// The question: its button restarts the level for a life.
class RestartLevelPopup final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override { lifeCounter.reset(); }

  Ref<ButtonBase> button;

  std::optional<RewardManager::CounterRequest> lifeCounter;
};
