#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/input/pointer_handlers.h"
#include "platform/scene/scene_object.h"

/// The root of something that a stand-in puts over the game. It stays through scene loads.
class StandInScreen final : public Component {
 public:
  /// Builds the template of that name.
  static Ref<StandInScreen> Open(std::string_view templateName);

  /// The object of that name on this screen.
  SceneObject& Part(std::string_view name) const;
  void SetText(std::string_view labelName, std::string_view text) const;
  /// A tap on that button closes the screen and then calls `answer`.
  void CloseOn(std::string_view buttonName, std::function<void()> answer);
  /// Keeps the back key from the game. It presses that button, if one is named.
  void TakeBackKey(std::string_view buttonName = {});
  void Close();
};

/// A button on such a screen.
class StandInButton final : public Component, public UiPointerHandler {
 public:
  /// Only the first press counts.
  void Press();

  std::function<void()> onPressed;

 private:
  void OnPointerPress(const PointerData&) override;
  void OnPointerRelease(const PointerData&) override;
  void OnPointerTap(const PointerData&) override { Press(); }
};
