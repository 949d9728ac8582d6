#pragma once

#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "services/consent/consent_manager.h"

class CustomGdpr;
class JuicyButton;
class Sorter;

/// Shows a menu's button only where the device has a privacy entry, and opens the right one.
class PrivacySettingsButton final : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnClick();

 private:
  void OnCreate() override;
  Task<> ShowIfOffered();
  void SetShown(bool shown);

  Ref<JuicyButton> button;
  Ref<SceneObject> buttonGO;
  Ref<Sorter> sorter;
  Template<CustomGdpr> customGdprPopupTemplate;

  TarskGdprType gdprType = TarskGdprType::None;
};
