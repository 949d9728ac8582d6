/*
 * Passes taps on the close button on as an event; a tap alone destroys nothing here.
 */
#include "ui/controls/screen_darkener.h"

#include "platform/scene/fields.h"

void ScreenDarkener::Describe(Fields& fields) { fields("closeButton", closeButton); }

void ScreenDarkener::Close() { GetObject().Destroy(); }

void ScreenDarkener::OnFirstFrame() {
  closeButton->onClick.AddListener({this, [this] { OnCloseButtonClicked.Raise(); }});
}
