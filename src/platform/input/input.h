#pragma once

#include "platform/core/callback.h"
#include "platform/core/math.h"

/// The primary pointer (the mouse or the first finger) and the back key, as this frame sees them.
/// Screen points are pixels from the bottom left of the game's view.
namespace Input {

Vec2 PointerPosition();
/// The same through the main camera; the origin when there is none.
Vec2 PointerWorldPosition();
/// False before the pointer is first heard of, and once it has left the view.
bool IsPointerPresent();

/// Whether the pointer went down in this frame.
bool WasPressed();
/// True from the frame of a press up to, but not including, that of its release or cancel.
bool IsHeld();
/// Whether the pointer came up in this frame.
bool WasReleased();
/// Whether a press ended in this frame without coming up, as when the window was put away. It is
/// no release: nothing that the press armed may fire.
bool WasCancelled();
/// Notches that the wheel turned in this frame; positive is away from the player.
float WheelDelta();
/// Whether the back key went down in this frame.
bool WasBackPressed();
/// For what covers the whole game: while the handler's object exists, the back key goes to it and
/// `WasBackPressed` stays false. The latest such handler wins.
void CaptureBack(Action<> handler);

// For the window and playtest. Nothing is lost: a frame takes one press or release and one back
// key, and what came after them waits for the next.
void FeedMove(Vec2 screenPoint);
void FeedPress(Vec2 screenPoint);
void FeedRelease(Vec2 screenPoint);
/// The mouse has left the view, or the finger has been lifted. A press ends, over nothing.
void FeedLeave();
/// The same, but a press is cancelled rather than released.
void FeedCancel();
void FeedWheel(float notches);
void FeedBack();

/// For the engine: takes this frame's share of what has been fed.
void BeginFrame();

}  // namespace Input
