/*
 * Runs a lesson in two steps, with Teach as a coroutine that waits on the finger's drag gesture.
 * OnTouch kills that gesture when the obstacle arrives, and Teach goes on to enable the dispenser
 * button and show a tap. OnBallReleased then kills the tap and hides the finger. Every finger
 * tween carries this object as its id, and tutorialStep decides which event counts.
 */
#include "gameplay/tutorials/initial_tutorial.h"

#include "gameplay/dispensers/dispenser.h"
#include "gameplay/movers/free_move_force.h"
#include "gameplay/relays/collider_button.h"
#include "gameplay/relays/trigger_emitter.h"
#include "gameplay/tutorials/gestures.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/fields.h"

void InitialTutorial::Describe(Fields& fields) {
  fields("fingerScaleUpTD", fingerScaleUpTD)("fingerScaleDownTD", fingerScaleDownTD);
  fields("fingerMoveTD", fingerMoveTD)("dispenser", dispenser)("basket", basket);
  fields("obstacle", obstacle)("obstacleTargetPos", obstacleTargetPos);
  fields("dispenserButton", dispenserButton)("obstacleMover", obstacleMover);
  fields("dispenserComp", dispenserComp)("obstacleTargetPosEmitter", obstacleTargetPosEmitter);
  fields("finger", finger)("tutorialStep", tutorialStep);
}

void InitialTutorial::OnFrame() {
  if (tutorialStep != awaitingRelease || !Input::WasReleased()) return;
  tutorialStep = dragging;
  Tweens::Kill(this);
}

// A gesture never ends by itself: the player's move kills it.
Task<> InitialTutorial::Teach() {
  dispenserComp->OnBallReleased.AddListener({this, &InitialTutorial::OnBallReleased});
  obstacleTargetPosEmitter->OnOverlapEnter.AddListener({this, &InitialTutorial::OnTouch});
  dispenserButton->SetEnabled(false);
  obstacleMover->SetEnabled(true);
  // The ends must be filled in before Drag, which reads the start to place the finger.
  fingerMoveTD.valueV3Start = obstacle->Position();
  fingerMoveTD.valueV3 = obstacleTargetPos->Position();
  co_await Gestures::Drag(finger, fingerScaleUpTD, fingerMoveTD, fingerScaleDownTD).SetId(this);

  LockObstacle();
  dispenserButton->SetEnabled(true);
  Gestures::Tap(finger, dispenser->Position(), fingerScaleUpTD, fingerScaleDownTD).SetId(this);
}

void InitialTutorial::OnTouch(Collider& other) {
  // The obstacle is known only by the name of its collider's object, so renaming that object would
  // stall the lesson.
  if (other.GetObject().Name() != "Trigger" || tutorialStep != dragging) return;
  // Moved before LockObstacle switches the mover off and fixes the body.
  obstacleMover->Move(obstacleTargetPos->Position());
  LockObstacle();
  // Set before the kill, which lets Teach enable the button: a ball released from then on must
  // find this step.
  tutorialStep = dropping;
  Tweens::Kill(this);
}

void InitialTutorial::OnBallReleased(Ref<Ball>) {
  // A ball released during the drag step is ignored, and the listener stays for the next.
  if (tutorialStep != dropping) return;
  Tweens::Kill(this);
  finger->GetObject().SetActive(false);
  dispenserComp->OnBallReleased.RemoveListener({this, &InitialTutorial::OnBallReleased});
}

void InitialTutorial::LockObstacle() {
  obstacleMover->EndDrag();
  obstacleMover->SetEnabled(false);
  // A popup may have kept the drag from ending, and no release can end it now.
  obstacleMover->GetComponent<RigidBody>()->SetType(BodyType::fixed);
}
