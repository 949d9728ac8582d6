#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/core/task.h"
#include "platform/input/pointer_handlers.h"
#include "platform/scene/component.h"

class ButtonBase;
class Camera;
class LineDrawer2;
class SpriteRenderer;

/// A piece of chalk. Dragged, it leaves one solid stroke, for as long as its ink lasts.
class Chalk final : public Component, public ColliderPointerHandler {
 public:
  enum class State { Idle, Drawing, DrawPaused };

  void Describe(Fields& fields) override;

  /// The ink used, in world units.
  float lengthUsed() const;
  /// Wipes the stroke and gives the chalk back: free the first time, and then for a video.
  Task<> ResetLine();

 private:
  void OnFirstFrame() override;
  void OnColliderDown() override;
  void OnColliderDrag() override;
  void OnColliderUp() override;
  void OnChalkEnded();
  void OnResetClicked();
  void StartOver();
  void SetState(State value);
  bool IsDrawing() const;
  Vec2 FingerPos() const;

  float chalkLength = 10;  // The ink, in world units.
  Ref<SceneObject> visualIdle, visualDrawing;
  Ref<LineDrawer2> lineDrawer;
  Ref<SpriteRenderer> barFill;
  Ref<ButtonBase> resetButton;
  Ref<SceneObject> resetButtonAdIcon;
  AudioClip drawAudio;

  bool didUseResetButton = false;
  Vec3 startPos{0};
  Vec2 moveStartPos{0};  // These two are from the stroke's first press.
  Vec2 moveStartFingerPos{0};
  Ref<Camera> cam;
  State state = State::Idle;
};
