#include "platform/sdk/local/stand_in_screen.h"

#include "platform/input/input.h"
#include "platform/scene/template.h"
#include "platform/text/text.h"

Ref<StandInScreen> StandInScreen::Open(std::string_view templateName) {
  const Ref<StandInScreen> screen = Instantiate(Template<StandInScreen>::Named(templateName));
  screen->GetObject().KeepAcrossScenes();
  return screen;
}

SceneObject& StandInScreen::Part(std::string_view name) const {
  return *GetObject().FindDescendant(name);
}

void StandInScreen::SetText(std::string_view labelName, std::string_view text) const {
  Part(labelName).GetComponent<Text>()->SetText(text);
}

void StandInScreen::CloseOn(std::string_view buttonName, std::function<void()> answer) {
  Part(buttonName).GetComponent<StandInButton>()->onPressed = [this, answer] {
    // Closing comes first, so an answer that opens another screen, such as the next ad, finds this
    // one already closed.
    Close();
    answer();
  };
}

void StandInScreen::TakeBackKey(std::string_view buttonName) {
  Ref<StandInButton> button;
  // With no name the button stays null, and the back key is taken but does nothing.
  if (!buttonName.empty()) button = Part(buttonName).GetComponent<StandInButton>();
  Input::CaptureBack({this, [button] {
                        if (button) button->Press();
                      }});
}

void StandInScreen::Close() {
  GetObject().SetActive(false);
  GetObject().Destroy();
}

void StandInButton::Press() {
  // Once Close has destroyed the object, a further tap or back key is ignored here.
  if (onPressed && !IsMarkedDestroyed()) onPressed();
}

void StandInButton::OnPointerPress(const PointerData&) {
  GetTransform().SetLocalScale(Vec3(0.94f));
}

void StandInButton::OnPointerRelease(const PointerData&) { GetTransform().SetLocalScale(Vec3(1)); }
