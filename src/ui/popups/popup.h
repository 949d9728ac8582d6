#pragma once

#include <optional>
#include <vector>

#include "foundation/lifecycle/back_button_manager.h"
#include "foundation/tween/tween_data.h"
#include "platform/core/event.h"
#include "platform/core/task.h"
#include "platform/scene/fields.h"

class ButtonBase;

/// The settings that popups share.
class PopupSettings final : public DataAsset {
 public:
  void Describe(Fields& fields) override { fields("panelOpenTD", panelOpenTD); }

  TweenDataFloat panelOpenTD;
};

/// What every screen over the game has in common. It is made from its template, opened once and
/// destroyed when it closes. From its first frame until it is gone, the level takes no input.
class Popup final : public Component, public IBackButtonListener {
 public:
  enum class BackButtonAction {
    None,   ///< The key goes to whoever lies below.
    Close,  ///< As a close button.
    Block,  ///< The key does nothing.
  };
  friend constexpr auto EnumNames(BackButtonAction) { return Names("None", "Close", "Block"); }

  void Describe(Fields& fields) override;

  void Open();
  /// Opens it. The task yields true when it closes (at once if it was already open), or false in
  /// the frame after it was destroyed unclosed, by when awaiters that went with it are gone.
  Task<bool> OpenAsync();
  /// Hides and destroys it. Does nothing unless it is open.
  void Close(bool viaCloseButton = false);
  void CloseButtonClicked() { Close(true); }
  void OnBackButtonPressed() override;

  bool isOpen() const { return open; }

  /// Raised before `OnClosed`, for a close button or the back key.
  Event<> OnClosedViaCloseButton;
  /// Not raised for a popup that is destroyed without being closed.
  Event<> OnClosed;

  /// The sorting order for the next canvas.
  static inline int order = -32768;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  Ref<PopupSettings> popupSettings;
  Ref<Transform> panel;
  std::vector<Ref<ButtonBase>> closeButtons;
  BackButtonAction backButtonAction = BackButtonAction::Close;

  bool open = false;
  bool counted = false;
  std::optional<TaskSource<bool>> promise;
};
