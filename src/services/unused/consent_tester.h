#pragma once

#include "platform/scene/fields.h"

class ButtonBase;

/// A developer's panel for trying the consent flow again.
class TarskGdprTester final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  Ref<ButtonBase> resetConsentButton;
  Ref<ButtonBase> openSettingsButton;
  Ref<ButtonBase> closeSettingsButton;
  Ref<SceneObject> settingsTab;
};

/// Takes the ad service's place while the consent flow is tried alone.
class MyAdManagerTemp final : public Component {
 public:
  void InitAdManager() {}
};
