#pragma once

#include "platform/core/routine.h"

class Component;

/// For the engine: steps the routines that components have started.
namespace Routines {

enum class Phase { physicsStep, frame, endOfFrame };

RoutineHandle Start(Component& host, Routine routine);
void Stop(const Component& host, RoutineHandle handle);
void StopAll(const Component& host);

/// Steps each routine whose wait ends in this phase.
void Run(Phase phase);
/// Destroys the routines that have ended or been stopped. None may be running.
void Sweep();

}  // namespace Routines
