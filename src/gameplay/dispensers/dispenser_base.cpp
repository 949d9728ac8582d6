/*
 * Runs the press, release and cooldown cycle that dispensers share. Subclasses call Arm on a
 * press, and OnFrame turns the next pointer release into a drop through their Dispense. Each drop
 * starts a cooldown, during which presses do not arm.
 */
#include "gameplay/dispensers/dispenser_base.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/audio/audio_manager_extension.h"
#include "foundation/tween/tween_utils.h"
#include "foundation/utils/collections.h"
#include "gameplay/balls/ball.h"
#include "gameplay/dispensers/dispenser_amount_increaser.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/scene/fields.h"

void DispenserConfigSO::Describe(Fields& fields) {
  fields("cooldown", cooldown)("releaseTD", releaseTD);
}

void DispenserBase::Describe(Fields& fields) {
  fields("ballCount", ballCount)("visual", visual)("amountPanel", amountPanel);
  fields("amountIncreaser", amountIncreaser)("ballTemplate", ballTemplate);
  fields("config", config)("quorvelAudios", quorvelAudios);
}

void DispenserBase::OnValidate() {
  // Each ball is shown in the pipe, so a slip of the hand could use up all memory.
  constexpr int mostBalls = 99;
  if (ballCount >= 0 && ballCount <= mostBalls) return;
  Log::Error(fmt::format("{}: ballCount is {}, expected 0 to {}", Path(), ballCount, mostBalls));
  // A count of 120 becomes 99, and -3 becomes 0.
  ballCount = std::clamp(ballCount, 0, mostBalls);
}

bool DispenserBase::canQuorvel() const {
  return GameplayManager::instance->canQuorvel() && !isInCooldown && ballCount > 0;
}

void DispenserBase::IncreaseBall(int amount) {
  // Kept because listeners get both the old count and the new one.
  const int previous = ballCount;
  ballCount += amount;
  ballAmountChanged.Raise(previous, ballCount);
}

void DispenserBase::Arm() {
  if (canQuorvel()) isPressed = true;
}

void DispenserBase::OnFrame() {
  // A press that the window cancelled by going away drops nothing, then or later.
  if (Input::WasCancelled()) isPressed = false;
  // The release is tested first, so the press stays armed until then. The exchange clears it even
  // if ReleaseBall then refuses to drop.
  if (Input::WasReleased() && std::exchange(isPressed, false)) ReleaseBall();
  if (!isInCooldown) return;
  // The frame of the drop counts too, since ReleaseBall has just set isInCooldown above.
  cooldownTimer += Clock::DeltaTime();
  if (cooldownTimer >= config->cooldown) {
    cooldownTimer = 0;
    isInCooldown = false;
  }
}

void DispenserBase::ReleaseBall() {
  // Checked again, because the level's state may have changed between press and release.
  if (!canQuorvel()) return;
  // Ends the previous squash, so that two never scale the same visual. The two yoyo loops below go
  // out and back.
  Tweens::Kill(this);
  TweenUtils::DOScale(visual, config->releaseTD).SetLoops(2, LoopType::yoyo).SetId(this);
  Dispense();
  isInCooldown = true;
  AudioManagerExtension::Play(Utils::GetRandom(quorvelAudios), 1, 1);
}

Ref<Ball> DispenserBase::SpawnBall(const ::Transform& spawnPoint, int colorIndex,
                                   float degrees) const {
  const Ref<Ball> ball =
      Instantiate(ballTemplate, {.worldPosition = spawnPoint.Position(), .worldRotation = degrees});
  ball->Init(colorIndex, Vec2(0));
  return ball;
}
