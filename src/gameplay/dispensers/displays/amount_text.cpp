/*
 * Shows a dispenser's count and, when few balls are left, lays an animated copy of the label over
 * it. Each count change removes the old copy and may start a new one. Winning or losing the level
 * removes it as well.
 */
#include "gameplay/dispensers/displays/amount_text.h"

#include "foundation/tween/tween_utils.h"
#include "gameplay/dispensers/i_dispenser.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/scene/fields.h"
#include "platform/text/text.h"

namespace {

constexpr int mostBallsThatPulse = 2;

}  // namespace

void Dispenser_AmountText::Describe(Fields& fields) {
  fields("scaleUpTD", scaleUpTD)("fadeTD", fadeTD)("amountText", amountText);
  fields("dispenser", dispenser);
}

void Dispenser_AmountText::OnFirstFrame() {
  // SetText ignores the previous amount, so 0 will do.
  SetText(0, dispenser->BallCount());
  dispenser->OnBallAmountChanged().AddListener({this, &Dispenser_AmountText::SetText});
  GameplayManager::instance->OnWin.AddListener({this, &Dispenser_AmountText::DeleteFx});
  GameplayManager::instance->OnLose.AddListener({this, &Dispenser_AmountText::DeleteFx});
}

void Dispenser_AmountText::OnDestroy() {
  // The dispenser or the level may already be gone, hence both checks.
  if (dispenser) {
    dispenser->OnBallAmountChanged().RemoveListener({this, &Dispenser_AmountText::SetText});
  }
  if (const Ref<GameplayManager> level = GameplayManager::instance) {
    level->OnWin.RemoveListener({this, &Dispenser_AmountText::DeleteFx});
    level->OnLose.RemoveListener({this, &Dispenser_AmountText::DeleteFx});
  }
}

void Dispenser_AmountText::SetText(int, int amountCur) {
  amountText->SetText(std::to_string(amountCur));
  // Counts of 1 and 2 pulse, while 0 and 3 do not.
  const bool pulses = amountCur > 0 && amountCur <= mostBallsThatPulse;
  if (amountCur == 0) {
    amountText->SetColor(fadeTD.colorStart);
  } else if (pulses || instantiatedFx) {
    amountText->SetColor({});
  }
  DeleteFx();
  if (pulses) StartPulse();
}

void Dispenser_AmountText::StartPulse() {
  const Ref<SceneObject> copy = Clone(amountText->GetObject(), {GetObject().Parent()});
  // If the label's object carries this component, its clone does too, and would follow the
  // dispenser and make copies of its own.
  if (const auto twin = copy->GetComponent<Dispenser_AmountText>()) twin->DestroyComponent();
  instantiatedFx = copy->GetComponent<Text>();
  instantiatedFx->SetSortingOrder(instantiatedFx->SortingOrder() + 1);
  // Both tweens loop without end, so the pulse lasts until DeleteFx destroys the copy.
  TweenUtils::DOColor(Ref<Graphic>(instantiatedFx), fadeTD).SetLoops(Tween::forever);
  TweenUtils::DOScale(copy->GetTransform(), scaleUpTD).SetLoops(Tween::forever);
}

void Dispenser_AmountText::DeleteFx() {
  if (instantiatedFx) instantiatedFx->GetObject().Destroy();
  instantiatedFx = {};
}
