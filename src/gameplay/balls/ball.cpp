/*
 * Runs a ball from launch until it breaks or drops into a basket. Init sets its colour and motion,
 * physics steps cap its speed, and frames watch for it coming to rest. Contacts stop it on sticky
 * objects and play sounds, while a basket's trigger reports the drop. Being hidden, resting too
 * long and reaching a basket all end in DestroyMe, whose flag also silences later contacts and
 * triggers.
 */
#include "gameplay/balls/ball.h"

#include <algorithm>

#include "foundation/audio/audio_manager_extension.h"
#include "gameplay/balls/ball_skin.h"
#include "gameplay/balls/dispenser_colors.h"
#include "gameplay/baskets/basket.h"
#include "platform/core/clock.h"
#include "platform/render/trail_renderer.h"
#include "ui/controls/radial_fill.h"
#include "ui/controls/visibility_emitter.h"

namespace {

constexpr std::string_view stickyTag = "Sticky";
constexpr std::string_view basketTag = "Basket";
// Room set aside up front, not a limit; the list can still grow.
constexpr std::size_t usualTouches = 32;

}  // namespace

void Ball::Describe(Fields& fields) {
  fields("colorIndex", colorIndex)("trailAlpha", trailAlpha)("initialRotation", initialRotation);
  fields("maxVelocity", maxVelocity)("minVelocity", minVelocity);
  fields("destroyAfterIdleSeconds", destroyAfterIdleSeconds);
  fields("destroyTimerStartDur", destroyTimerStartDur);
  fields("ballSkin", ballSkin)("trailRenderer", trailRenderer)("explosionFill", explosionFill);
  fields("rb", rb)("visibilityEmitter", visibilityEmitter)("dispenserColorsSO", dispenserColorsSO);
  fields("bounceAudioNormal", bounceAudioNormal)("bounceAudioBasket", bounceAudioBasket);
  fields("bounceAudioSticky", bounceAudioSticky)("explodeAudio", explodeAudio);
}

void Ball::Init(int color, Vec2 initialVelocity) {
  colorIndex = color;
  ballSkin->Init(colorIndex);
  const Color trail = dispenserColorsSO->Skin(colorIndex).ballSkin.trailColor;
  // The colour stays the same along the trail while its opacity falls from trailAlpha to 0.
  trailRenderer->SetColorGradient({{{trail, 0}, {trail, 1}}, {{trailAlpha, 0}, {0, 1}}});
  rb->SetVelocity(initialVelocity);
  rb->SetAngularVelocity(initialRotation);
}

void Ball::OnFirstFrame() {
  touchedTransforms.reserve(usualTouches);
  visibilityEmitter->OnHiddenEvent.AddListener({this, [this] { DestroyMe(true); }});
}

void Ball::OnPhysicsStep() { rb->LimitSpeed(maxVelocity); }

// Two timers run in turn: the first is a grace period, the second fills the indicator. With a
// grace of 1 second and an idle time of 3, a slow ball breaks after about 4 seconds.
void Ball::OnFrame() {
  if (glm::length(rb->Velocity()) >= minVelocity) {
    // A single frame at minVelocity or faster starts both waits afresh and empties the indicator.
    idleTimer = 0;
    idleStartTimer = 0;
    explosionFill->SetFillAmount(0);
    return;
  }
  idleStartTimer += Clock::DeltaTime();
  if (idleStartTimer <= destroyTimerStartDur) return;
  idleTimer += Clock::DeltaTime();
  explosionFill->SetFillAmount(idleTimer / destroyAfterIdleSeconds);
  if (idleTimer > destroyAfterIdleSeconds) DestroyMe(true);
}

void Ball::OnContactEnter(const Contact& contact) {
  if (isDestroyed) return;
  const SceneObject& other = *contact.otherObject;
  // This comes before the check for known objects, so a sticky object stops the ball on every
  // contact, not just the first.
  if (other.Tag() == stickyTag) {
    rb->SetVelocity(Vec2(0));
    rb->SetAngularVelocity(0);
  }
  const Ref<Transform> touched = other.GetTransform();
  // Each object sounds once in the ball's life, so rolling or bouncing on the same one stays
  // quiet.
  if (std::ranges::find(touchedTransforms, touched) != touchedTransforms.end()) return;
  touchedTransforms.push_back(touched);
  AudioManagerExtension::Play(BounceAudioOf(other));
}

AudioClip Ball::BounceAudioOf(const SceneObject& other) const {
  if (other.Tag() == stickyTag) return bounceAudioSticky;
  return other.Tag() == basketTag ? bounceAudioBasket : bounceAudioNormal;
}

void Ball::OnTriggerEnter(Collider& trigger) {
  const Ref<RigidBody> body = trigger.AttachedBody();
  // The tag is read from the body the trigger belongs to, so a trigger without a body is ignored.
  if (isDestroyed || !body || body->GetObject().Tag() != basketTag) return;
  // The basket goes first: a ball that wins the level must not be counted as lost.
  body->GetComponent<Basket>()->BallDropped(colorIndex);
  DestroyMe(false);
}

// Only the first call has any effect, so the effects and the event cannot repeat when several
// causes meet. A drop into a basket passes false and skips the break effect and its sound.
void Ball::DestroyMe(bool showBreakFx) {
  if (std::exchange(isDestroyed, true)) return;
  if (showBreakFx) {
    Instantiate(dispenserColorsSO->Skin(colorIndex).fxSkin.ballBreakFxTemplate,
                {.worldPosition = GetTransform().Position()});
    AudioManagerExtension::Play(explodeAudio);
  }
  // Listeners are told before the object's destruction is requested.
  OnDestroyed.Raise();
  GetObject().Destroy();
}
