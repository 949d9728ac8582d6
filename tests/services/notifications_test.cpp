/*
 * Checks what the notification controllers ask of the local SDKs, whose calls land in a log that
 * the tests read back. A test installs the SDKs with settings that choose how they behave, then
 * calls the controllers' static methods. The wall clock, the time zone and the player's level
 * decide what is scheduled, and messaging also waits for analytics.
 */
#include <cstdlib>
#include <ctime>

#include "data/player/user.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/device/preferences.h"
#include "services/notifications/cloud_messaging_manager.h"
#include "services/notifications/local_notification_controller.h"
#include "services_test.h"

namespace {

using Notifications = ServicesTest;

TEST_F(Notifications, RemindersFallOnTheNextSevenLocalEvenings) {
  // Wednesday night there, already Thursday in UTC, and the clocks go forward on Sunday.
  setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  // Makes the C library take up the new TZ before any reminder's local time is worked out.
  tzset();
  Clock::SetWallClock(*ParseIso8601("2026-03-04T22:00:00-05:00"));
  Install();
  LocalNotificationController::SetAllNotifications();

  EXPECT_THAT(LoggedCalls("notifications", "cancelAll"), SizeIs(1));
  // At 22:00 on the 4th that day's 19:30 has passed, so the first falls on the 5th. On the 8th the
  // offset changes and the hour does not; steps of 24 hours would give 20:30 from then on.
  EXPECT_THAT(LoggedTexts("notifications", "schedule", "fireTime"),
              ElementsAre("2026-03-05T19:30:00-05:00", "2026-03-06T19:30:00-05:00",
                          "2026-03-07T19:30:00-05:00", "2026-03-08T19:30:00-04:00",
                          "2026-03-09T19:30:00-04:00", "2026-03-10T19:30:00-04:00",
                          "2026-03-11T19:30:00-04:00"));
  EXPECT_THAT(LoggedTexts("notifications", "schedule", "text"),
              ElementsAre(StartsWith("Dive"), StartsWith("Celebrate"), StartsWith("Relax"),
                          StartsWith("Test"), StartsWith("Jump"), StartsWith("Quorvel"),
                          StartsWith("Take")));
}

TEST_F(Notifications, NoneIsScheduledOnceEveryLevelIsWon) {
  Install();
  // Reminders set earlier are still cancelled at this level; only the scheduling is left out.
  User::cur().SetLevel(251);
  LocalNotificationController::SetAllNotifications();
  EXPECT_THAT(LoggedCalls("notifications", "cancelAll"), SizeIs(1));
  EXPECT_THAT(LoggedCalls("notifications", "schedule"), IsEmpty());
}

TEST_F(Notifications, OnlyAGrantedPermissionIsStored) {
  // The mode that stores the key comes last, since nothing here removes it between rounds.
  for (const std::string mode : {"throws", "empty", "works"}) {
    Install(R"({"notifications": {"mode": ")" + mode + "\"}}");
    LocalNotificationController::RegisterForNotifications();
    RunSeconds(0.2);
    EXPECT_EQ(Preferences::HasKey("notification_permission_granted"), mode == "works");
  }
  EXPECT_THAT(ReadFile(folder.Path() / "prefs.json"), HasSubstr("notification_permission_granted"));
}

TEST_F(Notifications, FailuresAreReportedAndTheSetUpIsNotRetried) {
  Install(R"({"notifications": {"mode": "fails"}})");
  StartAnalytics();
  LocalNotificationController::Init();
  // The second call must add no report of its own to the two expected below.
  LocalNotificationController::Init();
  LocalNotificationController::SetAllNotifications();
  EXPECT_THAT(CrashReports(), ElementsAre(StartsWith("Failed to initialize local notifications."),
                                          StartsWith("Failed to set daily notification:")));
}

TEST_F(Notifications, MessagingStartsOnceAndOnlyAfterAnalytics) {
  Install();
  CloudMessagingManager::Init();
  CloudMessagingManager::Init();
  EXPECT_THAT(LoggedCalls("messaging", "subscribeToken"), IsEmpty());
  // The earlier calls take effect here, without another Init.
  StartAnalytics();
  EXPECT_THAT(LoggedCalls("messaging", "subscribeToken"), SizeIs(1));
  CloudMessagingManager::Init();
  EXPECT_THAT(LoggedCalls("messaging", "subscribeMessages"), SizeIs(1));
}

}  // namespace
