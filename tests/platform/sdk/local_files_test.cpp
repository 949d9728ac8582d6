/*
 * Feeds broken settings to the reader and overfills the service log, using real files in the
 * test's folder, then checks what is reported, ignored or kept.
 */
#include "platform/device/data_folder.h"
#include "platform/sdk/local/local_settings.h"
#include "platform/sdk/local/service_log.h"
#include "support/engine_test.h"
#include "support/service_log.h"

namespace {

using StandInFiles = EngineTest;
using testing::HasSubstr;

TEST_F(StandInFiles, MalformedSettingsAreNamedAndIgnoredWhole) {
  const struct {
    std::string rest;
    // Must appear in the one logged message, beside the file's name.
    const char* complaint;
  } cases[] = {
      {R"("store": )", "line 1"},
      {R"("store": {"mode": "sulks"}})", "store.mode"},
      {R"("stoer": {}})", "stoer"},
      {R"("remoteConfig": {"rate": 3}})", "remoteConfig.rate"},
  };
  for (const auto& [rest, complaint] : cases) {
    logged.clear();
    // The valid "social" part comes first in every case, so a reader that kept what it had read
    // before the error would return "fails" here.
    folder.Write("services.json", R"({"social": {"mode": "fails"}, )" + rest);
    const LocalSettings settings = LocalSettings::Read(folder.Path() / "services.json");
    EXPECT_EQ(settings.social.mode, Behaviour::Mode::works);
    EXPECT_THAT(logged,
                testing::ElementsAre(AllOf(HasSubstr("services.json"), HasSubstr(complaint))));
  }
}

TEST_F(StandInFiles, TheLogStaysBoundedAndKeepsItsNewestLinesWhole) {
  DataFolder::Open(folder.Path());
  // Fifty lines of a twentieth of the limit come to about two and a half times the limit, so old
  // lines have to go.
  const std::string padding(ServiceLog::maxBytes / 20, 'x');
  for (int line = 1; line <= 50; ++line) {
    ServiceLog::Write("test", "line", {{"number", line}, {"padding", padding}});
    ASSERT_LE(std::filesystem::file_size(folder.Path() / "services.log"), ServiceLog::maxBytes);
  }
  const std::vector<Json> lines = LoggedCalls("test", "line");
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines.back().At("number").AsInt(), 50);
}

}  // namespace
