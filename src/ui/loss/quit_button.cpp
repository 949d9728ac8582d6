/*
 * On a click, saves the user first and only then asks the engine to quit.
 */
#include "ui/loss/quit_button.h"

#include "data/player/user.h"
#include "platform/engine.h"
#include "ui/controls/button_base.h"

void QuitButton::Describe(Fields& fields) { fields("button", button); }

void QuitButton::OnFirstFrame() { button->onClick.AddListener({this, &QuitButton::OnClick}); }

void QuitButton::OnClick() {
  User::SaveUser();
  Engine::RequestQuit();
}
