/*
 * Counts the requests to keep the booster bar in front, and moves the bar's canvas and the
 * darkness behind it to match. The count is static, so it outlasts any one bar.
 */
#include "gameplay/boosters/booster_buttons_focuser.h"

#include "platform/canvas/canvas.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"

BoosterButtonsFocuser::FocusRequest::FocusRequest() {
  if (const auto focuser = Scenes::FindFirst<BoosterButtonsFocuser>()) {
    focuser->Focus();
  } else {
    // Without a bar only the count moves, so a request may start in one scene and end in another.
    ++focusRequestedCount;
  }
}

BoosterButtonsFocuser::FocusRequest::~FocusRequest() {
  if (const auto focuser = Scenes::FindFirst<BoosterButtonsFocuser>()) {
    focuser->Unfocus();
  } else {
    --focusRequestedCount;
  }
}

void BoosterButtonsFocuser::Describe(Fields& fields) {
  fields("backDarkness", backDarkness)("canvas", canvas);
}

// Not at the first frame: a request may begin or end before that.
void BoosterButtonsFocuser::OnCreate() { defaultSortingLayerName = canvas->SortingLayerName(); }

void BoosterButtonsFocuser::Focus() {
  ++focusRequestedCount;
  backDarkness->SetActive(true);
  canvas->SetSortingLayerName("InFrontOfUI");
}

void BoosterButtonsFocuser::Unfocus() {
  // With two requests open, the first to end takes the count from 2 to 1 and the bar stays in
  // front.
  if (--focusRequestedCount != 0) return;
  backDarkness->SetActive(false);
  canvas->SetSortingLayerName(defaultSortingLayerName);
}
