#pragma once

#include "support/engine_test.h"
#include "support/service_log.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

/// The wrappers and their stand-ins, without the rest of the game.
class ServicesTest : public EngineTest {
 protected:
  ServicesTest();

  /// Installs the stand-ins, with this as their services.json.
  void Install(std::string_view settings = "{}");
  static void StartAnalytics();

  static bool IsShown(std::string_view name) { return bool(Scenes::FindObject(name)); }
  /// Taps the middle of an object with the real pointer.
  static void Tap(std::string_view name);
};
