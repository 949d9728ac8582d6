/*
 * Raises a tube above the dimmed screen or puts it back, and passes a press on it to whichever
 * action is set at that moment.
 */
#include "gameplay/boosters/basket_enlarger.h"

#include "foundation/tween/tween_utils.h"
#include "gameplay/baskets/basket.h"
#include "platform/render/sorting.h"
#include "platform/scene/fields.h"
#include "ui/controls/button_base.h"

void BasketEnlarger::Describe(Fields& fields) {
  fields("basket", basket)("enlargeTD", enlargeTD)("enlargeMoveTD", enlargeMoveTD);
  fields("sortingGroup", sortingGroup)("button", button)("outline", outline);
}

bool BasketEnlarger::isClosed() const { return basket->isClosed; }

void BasketEnlarger::MoveToFront() {
  sortingGroup->SetEnabled(true);
  outline->SetActive(true);
}

void BasketEnlarger::MoveToBack() {
  sortingGroup->SetEnabled(false);
  outline->SetActive(false);
}

void BasketEnlarger::Enlarge() {
  TweenUtils::DOScale(basket->GetTransform(), enlargeTD);
  // The value is an offset: with 2, a tube at height 5 ends at 7.
  TweenUtils::DOMoveY(basket->GetTransform(), enlargeMoveTD).SetRelative();
  // Set at once, not when the tweens end, so the booster skips a tube that is still growing.
  isEnlarged = true;
}

void BasketEnlarger::OnFirstFrame() {
  button->onClick.AddListener({this, &BasketEnlarger::OnClick});
}

void BasketEnlarger::OnClick() {
  // The tube enlarger's handler empties OnClickAction on its tubes while the picked action is
  // still running.
  const auto picked = OnClickAction;  // The action clears itself.
  picked(this);
}
