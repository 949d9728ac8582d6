#pragma once

#include <vector>

#include "foundation/lifecycle/back_button_manager.h"
#include "foundation/tween/tween_data.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"

class ButtonBase;
class Image;
class Popup;
class RectElement;
class Sorter;

/// The quick panel that slides in over a level: the shop, ad removal and the settings. It is no
/// `Popup`, but freezes the level and takes the back key as one does.
class SettingsPanel final : public Component, public IBackButtonListener {
 public:
  void Describe(Fields& fields) override;

  void Close();
  void OpenShop();
  void OnBackButtonPressed() override { Close(); }
  /// The entry animation.
  void ShowButtons();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  TweenDataFloat bgShowTD;
  TweenDataFloat buttonShowTD;
  TweenDataFloat panelShowTD;
  float buttonShowDelay = 0.1f;  // seconds from one button to the next
  Ref<ButtonBase> closeButton;
  Ref<Image> bg;
  std::vector<Ref<RectElement>> panels;
  Ref<ButtonBase> shopButton;
  Ref<Transform> removeAdsButton;
  Ref<Transform> settingsButton;
  Ref<Sorter> buttonsSorter;

  bool counted = false;
};

/// The level's button that brings up the quick panel.
class Gameplay_SettingsButton final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;

  Ref<ButtonBase> button;
  Template<SettingsPanel> settingsPanelTemplate;
};

/// The quick panel's button that leads on to the settings popup.
class SettingsButton final : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnClick();

 private:
  void OnFirstFrame() override;

  Ref<ButtonBase> button;
  Ref<SettingsPanel> settingsPanel;
  Template<Popup> settingsPopup;
};
