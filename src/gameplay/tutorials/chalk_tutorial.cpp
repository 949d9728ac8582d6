/*
 * Loops a finger from one marker to another until enough chalk has been used. Teach and OnFrame
 * share isTutActive: OnFrame clears it, hides the finger and unlocks the dispenser, and Teach
 * stops looping when it next reads it.
 */
#include "gameplay/tutorials/chalk_tutorial.h"

#include "foundation/lifecycle/wait_and_do_util.h"
#include "foundation/tween/tween_utils.h"
#include "gameplay/chalk/chalk.h"
#include "gameplay/dispensers/dispenser.h"
#include "platform/scene/fields.h"

namespace {

constexpr float inkToPass = 3;

}  // namespace

void ChalkTutorial::Describe(Fields& fields) {
  fields("fingerScaleDownTD", fingerScaleDownTD)("fingerScaleUpTD", fingerScaleUpTD);
  fields("fingerMoveTD", fingerMoveTD)("dispenser", dispenser)("finger", finger);
  fields("fingerStartPos", fingerStartPos)("fingerEndPos", fingerEndPos);
  fields("chalk", chalk)("isTutActive", isTutActive);
}

void ChalkTutorial::OnFrame() {
  // The length must exceed the limit; exactly 3 keeps the lesson going.
  if (!isTutActive || chalk->lengthUsed() <= inkToPass) return;
  isTutActive = false;
  finger->GetObject().SetActive(false);
  dispenser->SetEnabled(true);
}

Task<> ChalkTutorial::Teach() {
  co_await qRn_Utils::WaitAndDoUtil::WaitOneFrame(this);
  // A stroke may have been drawn already, and then nothing would unlock the dispenser.
  if (isTutActive) dispenser->SetEnabled(false);
  // The flag is read only between rounds, so a round under way plays on with the finger already
  // hidden.
  while (isTutActive) {
    finger->SetPosition(fingerStartPos->Position());
    fingerMoveTD.valueV3Start = fingerStartPos->Position();
    fingerMoveTD.valueV3 = fingerEndPos->Position();
    co_await TweenUtils::DOScale(finger, fingerScaleDownTD).SetId(this);
    co_await TweenUtils::DOMove(finger, fingerMoveTD).SetId(this);
    co_await TweenUtils::DOScale(finger, fingerScaleUpTD).SetId(this);
  }
}
