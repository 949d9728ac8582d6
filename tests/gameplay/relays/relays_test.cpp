/*
 * Checks which pointer and physics events two relay components pass on, and in what order.
 * Listeners append words to one string, so a missing, extra or misplaced event shows in a single
 * comparison.
 */
#include "game_support/field_test.h"
#include "gameplay/relays/collider_button.h"
#include "gameplay/relays/trigger_emitter.h"

namespace {

using Relays = FieldTest;

TEST_F(Relays, AColliderButtonClicksOnlyOnATapAndOnlyWhileEnabled) {
  StartWith({R"({"name": "Pad", "CircleCollider": {"radius": 1}, "ColliderButton": {}})"});
  const auto button = Find<ColliderButton>("Pad");
  std::string heard;
  button->onColliderDown.AddListener([&] { heard += "down "; });
  button->onColliderUp.AddListener([&] { heard += "up "; });
  button->onColliderTap.AddListener([&] { heard += "tap "; });
  button->onClick.AddListener([&] { heard += "click "; });

  // The tap is heard as down, up, tap and click. The drag ends away from the pad and adds only
  // down and up, and the tap on the disabled button adds nothing.
  Play("tap 0 0\ndrag 0 0 3 0");
  button->SetEnabled(false);
  Play("tap 0 0");
  EXPECT_EQ(heard, "down up tap click down up ");
}

TEST_F(Relays, ATriggerEmitterRelaysEvenWhileDisabled) {
  StartWith({DispenserAt(0, 0, 1), R"({"name": "Gate", "TriggerEmitter": {"enabled": false},
      "CircleCollider": [{"radius": 0.5, "isTrigger": true, "offset": [0, 5]},
                         {"radius": 0.5, "offset": [0.6, 2]}]})"});
  const auto emitter = Find<TriggerEmitter>("Gate");
  std::string heard;
  emitter->OnOverlapEnter.AddListener([&](Collider& other) { heard += other.GetObject().Name(); });
  emitter->OnOverlapExit.AddListener([&](Collider&) { heard += " passes"; });
  emitter->OnContactEnter().AddListener([&](const Contact&) { heard += " hits"; });
  emitter->OnContactExit().AddListener([&](const Contact&) { heard += " leaves"; });

  // The ball falls through the trigger at height 5 first, then strikes the solid circle at height
  // 2, set to one side so that the ball rolls off it.
  Drop(0);
  Play("settle");
  EXPECT_EQ(heard, "Ball passes hits leaves");
}

}  // namespace
