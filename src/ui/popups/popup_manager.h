#pragma once

#include <string>

#include "foundation/lifecycle/back_button_manager.h"
#include "platform/core/task.h"
#include "platform/scene/template.h"

class FloatingText;
class Popup;

/// The popup service, `Services::popupManager`: the input blocker, the toast and the popups that
/// can be opened from anywhere. It takes the back key when nothing else does.
class PopupManager final : public Component, public IBackButtonListener {
 public:
  /// Blocks all input while it lives.
  class BlockInput {
   public:
    BlockInput();
    BlockInput(const BlockInput&) = delete;
    BlockInput& operator=(const BlockInput&) = delete;
    ~BlockInput();

   private:
    Ref<PopupManager> manager;
  };

  /// The start hook: makes the service from the template "PopupManager".
  static void Init();

  void Describe(Fields& fields) override;

  /// These two complete as `Popup::OpenAsync` does.
  Task<bool> OpenShop();
  Task<bool> OpenAdsRemovedPopup();

  /// Shows a toast in place of the last one.
  void ShowFloatingText(std::string text);

  /// Each show counts as an open popup until its hide. The first hide removes the blocker itself.
  void ShowInputBlocker();
  void HideInputBlocker();

  /// Opens the quit popup.
  void OnBackButtonPressed() override;

  Ref<Transform> Canvas() const { return canvas; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  Ref<SceneObject> inputBlocker;
  Template<FloatingText> floatingTextTemplate;
  Ref<Transform> canvas;
  Template<Popup> shopPopupTemplate;
  Template<Popup> adsRemovedPopupTemplate;
  Template<Popup> quitPopupTemplate;
  Ref<FloatingText> lastFloatingText;
};
