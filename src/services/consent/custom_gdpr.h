#pragma once

#include "foundation/lifecycle/back_button_manager.h"
#include "platform/input/pointer_handlers.h"
#include "platform/render/sprite.h"
#include "platform/scene/fields.h"

class ButtonBase;
class Image;
class RectElement;
class Text;
class Toggle;

/// The do-not-sell popup, in the device's language. Only its accept button closes it.
class CustomGdpr final : public Component, public IBackButtonListener {
 public:
  void Describe(Fields& fields) override;

  void Open();
  /// Stores nothing: the switch does that as it is flipped.
  void Close();
  void OnBackButtonPressed() override {}

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void LocalizeTexts();

  Ref<Text> headerText;
  Ref<Text> descriptionText;
  Ref<Text> acceptText;
  Ref<Text> consentText;
  Ref<ButtonBase> acceptButton;
};

/// Ties the `Toggle` on its object to the do-not-sell choice. Content draws it in its off state.
class CustomGdprSwitchToggle final : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnSwitch(bool isOn);

 private:
  void OnCreate() override;

  Ref<RectElement> handle;
  Ref<Image> backgroundImage;
  Sprite onBackground;
  Sprite offBackground;

  Ref<Toggle> _toggle;
  Vec2 _handlePosition{0};
};

/// Opens the link that is tapped in the text on its object.
class CustomGdprTermsAndPrivacyText final : public Component, public UiPointerHandler {
  void OnCreate() override;
  void OnPointerTap(const PointerData& pointer) override;

  Ref<Text> _tmp;
};
