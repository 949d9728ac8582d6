#pragma once

#include <string_view>

#include "platform/core/task.h"
#include "platform/scene/fields.h"

class ButtonBase;
class Popup;

/// Asks for a rating in the store.
class RateUsPopup final : public Component {
 public:
  /// The record's flag for a player who has gone to rate, and is not asked again.
  static constexpr std::string_view ratedFlag = "game_rated";

  void Describe(Fields& fields) override;

  /// Completes when the prompt has closed.
  Task<bool> OpenAsync();
  void Rate();

 private:
  void OnFirstFrame() override;

  Ref<Popup> popup;
  Ref<ButtonBase> rateButton;
};
