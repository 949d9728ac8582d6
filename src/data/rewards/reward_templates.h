#pragma once

#include "platform/scene/fields.h"
#include "platform/scene/template.h"

class UIFxGold;

/// The effects that rewards are shown with.
class RewardTemplatesSO final : public DataAsset {
 public:
  void Describe(Fields& fields) override { fields("goldTemplate", goldTemplate); }

  Template<UIFxGold> goldTemplate;
};
