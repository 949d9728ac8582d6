#pragma once

/// For the engine: tells the pointer handlers what the pointer did in this frame.
void DispatchPointerEvents();
