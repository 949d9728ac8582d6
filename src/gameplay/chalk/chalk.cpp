/*
 * Turns presses and drags on the chalk into one stroke. A press starts or resumes it, a drag moves
 * the chalk and feeds the line drawer, and a release makes the stroke solid. The drawer counts the
 * ink and reports when it runs out, which hides the chalk. A reset wipes the stroke and returns
 * the chalk to where it began.
 */
#include "gameplay/chalk/chalk.h"

#include "foundation/audio/audio_manager_extension.h"
#include "gameplay/chalk/line_drawer2.h"
#include "gameplay/movers/drag.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/fields.h"
#include "services/analytics/analytics_manager.h"
#include "ui/controls/button_base.h"
#include "ui/popups/rewarded_video.h"

namespace {

constexpr float chalkZ = -1;
constexpr float inkBeforeReset = 2;

void ReportPaidReset() { AnalyticsManager::LogFirebaseEventWithLevel("c_Rewarded_PencilRetry"); }

}  // namespace

void Chalk::Describe(Fields& fields) {
  fields("chalkLength", chalkLength)("visualIdle", visualIdle)("visualDrawing", visualDrawing);
  fields("lineDrawer", lineDrawer)("barFill", barFill)("resetButton", resetButton);
  fields("resetButtonAdIcon", resetButtonAdIcon)("drawAudio", drawAudio);
}

float Chalk::lengthUsed() const { return chalkLength - lineDrawer->lengthLeft(); }

Task<> Chalk::ResetLine() {
  // StartOver sets this flag, so only the first reset skips the video. An unpaid one leaves the
  // stroke as it is.
  if (didUseResetButton) {
    const bool paid = co_await WatchRewardedVideo(&ReportPaidReset);
    if (!paid) co_return;
  }
  StartOver();
}

// The stroke and the button leave the chalk, so that they stay when it moves or is used up.
void Chalk::OnFirstFrame() {
  cam = Camera::Main();
  lineDrawer->GetObject().SetParent({});
  // The drawer is fed world positions as spline points, so it has to sit at the origin.
  lineDrawer->GetTransform().SetPosition(Vec3(0));
  lineDrawer->Init(chalkLength);
  lineDrawer->OnMaxLengthReached.AddListener({this, &Chalk::OnChalkEnded});

  GetTransform().SetPosition(Vec3(Vec2(GetTransform().Position()), chalkZ));
  resetButton->onClick.AddListener({this, &Chalk::OnResetClicked});
  resetButton->GetObject().SetParent({});
  // Read after the depth is set, so a reset restores chalkZ too.
  startPos = GetTransform().Position();
}

void Chalk::OnColliderDown() {
  if (!MayMoveObstacles()) return;
  // A press while paused skips this, since BeginDrawing would wipe the stroke so far.
  if (state == State::Idle) {
    moveStartPos = GetTransform().Position();
    moveStartFingerPos = FingerPos();
    lineDrawer->BeginDrawing(moveStartPos);
  }
  SetState(State::Drawing);
  AudioManagerExtension::Play(drawAudio);
}

void Chalk::OnColliderDrag() {
  if (!IsDrawing() || !MayMoveObstacles()) return;
  // The chalk keeps its distance from the finger. Pressed at (1, 0) with the chalk at (0, 0), a
  // finger now at (4, 2) puts it at (3, 2).
  const Vec2 place = FingerPos() - moveStartFingerPos + moveStartPos;
  GetTransform().SetPosition(Vec3(place, chalkZ));
  // If this uses up the ink, OnChalkEnded hides the chalk during the call. The lines below still
  // run, emptying the bar and offering the reset.
  lineDrawer->Draw(place);
  barFill->SetSize({1, lineDrawer->lengthLeft() / chalkLength});
  if (lengthUsed() >= inkBeforeReset) resetButton->GetObject().SetActive(true);
}

void Chalk::OnColliderUp() {
  // False once the chalk is hidden, so a release after the ink has run out does not bake the
  // stroke again.
  if (!IsDrawing()) return;
  if (MayMoveObstacles()) SetState(State::DrawPaused);
  // Even if a popup has cut in, or balls would fall through a line that is plainly there.
  lineDrawer->EndDrawing();
}

void Chalk::OnChalkEnded() {
  lineDrawer->EndDrawing();
  GetObject().SetActive(false);
}

void Chalk::OnResetClicked() {
  if (MayMoveObstacles()) ResetLine();
}

void Chalk::StartOver() {
  resetButton->GetObject().SetActive(false);
  lineDrawer->ResetLine(startPos);
  SetState(State::Idle);
  GetObject().SetActive(true);
  GetTransform().SetPosition(startPos);
  // Hidden until Draw adds a point or EndDrawing shows the dot.
  lineDrawer->GetObject().SetActive(false);
  didUseResetButton = true;
  resetButtonAdIcon->SetActive(true);
}

void Chalk::SetState(State value) {
  state = value;
  visualIdle->SetActive(state != State::Drawing);
  visualDrawing->SetActive(state == State::Drawing);
}

bool Chalk::IsDrawing() const { return state == State::Drawing && GetObject().IsActive(); }

Vec2 Chalk::FingerPos() const { return cam->ScreenToWorld(Input::PointerPosition()); }
