#pragma once

/// The frame, and the life of the process around it.
namespace Engine {

/// Registers the engine's component types. The first scene is not loaded yet.
void Start();
/// Loads the first scene at once, keeping what the start hooks have made.
/// Throws `ContentError` when it is broken.
void LoadStartScene();

/// Runs one frame, `seconds` after the last; while paused, only lets the time pass.
void Frame(double seconds, bool draw = false);

/// The game goes to the background, or returns. Repeating either does nothing.
void SetPaused(bool paused);
bool IsPaused();

void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

/// Asks whoever runs the frames to stop after this one.
void RequestQuit();
bool IsQuitRequested();
/// Raises pause and then quit, as a phone does, and tears everything down.
void Quit();
/// Destroys every object, with no pause and no quit, and takes back what `Start` added.
void TearDown();

}  // namespace Engine
