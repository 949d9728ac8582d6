#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/temp_folder.h"
#include "platform/scene/scenes.h"

/// A started engine with no scene, a seeded generator and a virtual clock. An exception that
/// escapes a callback fails the test, unless the test takes it out of `escaped`.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  static void RunFrames(int count = 1);
  /// At 60 frames to the second.
  static void RunSeconds(double seconds);

  /// Builds an object written as in a content file.
  static Ref<SceneObject> Build(std::string_view json);

  /// The `T` on the active object of that name.
  template <class T>
  static Ref<T> Find(std::string_view name) {
    return Scenes::FindObject(name)->GetComponent<T>();
  }

  TempFolder folder;
  /// What the engine's log has received.
  std::vector<std::string> logged;
  std::vector<std::string> escaped;
};
