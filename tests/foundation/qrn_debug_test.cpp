/*
 * Checks which logged messages reach the crash reporter and when. A fake reporter takes the place
 * of both the analytics and the crash SDK, and it is installed before the analytics manager
 * starts, since that start is what lets reports through.
 */
#include "foundation/qrn_debug.h"

#include "platform/device/preferences.h"
#include "platform/sdk/analytics.h"
#include "platform/sdk/sdk.h"
#include "services/analytics/analytics_manager.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class Diagnostics : public EngineTest {
 protected:
  struct Reporter final : AnalyticsSdk, CrashReportSdk {
    Task<DependencyStatus> CheckAndFixDependencies() override {
      return Task<DependencyStatus>::Completed(DependencyStatus::available);
    }
    void LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override {}
    void SetUserId(const std::string&) override {}
    void SetCustomKey(const std::string&, const std::string&) override {}
    void LogException(const std::exception& exception) override {
      // The text is recorded before the throw, so even a broken reporter shows each attempt to
      // reach it.
      reports.emplace_back(exception.what());
      if (isBroken) throw SdkError("the reporter is down");
    }

    std::vector<std::string> reports;
    bool isBroken = false;
  };

  Diagnostics() {
    Preferences::Open(folder.Path());
    InstallSdk<AnalyticsSdk>(reporter);
    InstallSdk<CrashReportSdk>(reporter);
  }

  std::shared_ptr<Reporter> reporter = std::make_shared<Reporter>();
};

TEST_F(Diagnostics, ReportOnlyErrorsAndOnlyOnceReportingHasStarted) {
  QRNDebug::LogError("early");
  QRNDebug::LogError("private", false);
  QRNDebug::LogWarning("a warning");
  EXPECT_THAT(reporter->reports, testing::IsEmpty());

  AnalyticsManager::Init();
  RunFrames();
  // The early error was held back and is delivered first, while the private one and the warning
  // never arrive. The name of the object passed along follows the message after a bar.
  QRNDebug::LogError("late", Scenes::CreateObject("Lamp")->GetTransform());
  EXPECT_THAT(reporter->reports, ElementsAre("early", "late|Lamp"));
}

TEST_F(Diagnostics, DoNotChaseTheirOwnFailure) {
  AnalyticsManager::Init();
  RunFrames();
  reporter->isBroken = true;
  // If the reporter's own failure were logged as a reportable error, it would be reported in turn,
  // and the list would hold more than these two.
  QRNDebug::LogError("first");
  QRNDebug::LogError("second");
  EXPECT_THAT(reporter->reports, ElementsAre("first", "second"));
}

}  // namespace
