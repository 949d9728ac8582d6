/*
 * Starts and ends an engine for each test and moves it forward frame by frame, with no real time
 * involved. The fixed seed and date make runs repeatable.
 */
#include "support/engine_test.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/engine.h"
#include "platform/scene/template.h"

EngineTest::EngineTest() {
  Log::SetSink([this](Log::Level level, std::string_view message) {
    (level == Log::Level::exception ? escaped : logged).emplace_back(message);
  });
  Random::Shared() = Random(1);
  Clock::SetWallClock(*ParseIso8601("2026-03-11T12:00:00Z"));
  Engine::Start();
}

EngineTest::~EngineTest() {
  // The sink must still be in place here, so that exceptions logged during the teardown are
  // counted too.
  Engine::TearDown();
  Log::SetSink({});
  EXPECT_THAT(escaped, testing::IsEmpty());
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Engine::Frame(1.0 / 60);
}

void EngineTest::RunSeconds(double seconds) {
  // Rounds, so that a product just under a whole number does not lose a frame: 0.1 seconds gives
  // 6.
  RunFrames(static_cast<int>(std::lround(seconds * 60)));
}

Ref<SceneObject> EngineTest::Build(std::string_view json) { return Instantiate(Json::Parse(json)); }
