#pragma once

#include <string>

/// For the engine: carries out what `Scenes::Load` asks for.
namespace SceneLoading {

/// Replaces the scene now; the first load keeps every object. Throws `ContentError`, having changed
/// nothing, for a scene that is missing or broken.
void LoadNow(const std::string& name);

/// Loads the scene that was last asked for, if any.
void LoadRequested();

}  // namespace SceneLoading
