#pragma once

/// Makes the engine's own component types known to content.
void RegisterEngineComponents();
