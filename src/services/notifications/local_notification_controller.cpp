/*
 * Schedules reminders that bring the player back, one for each weekday, each repeating weekly.
 * `Init` has to run first, since it registers the channel that the reminders are sent to.
 * `SetAllNotifications` rebuilds the whole set from nothing, so it can be called repeatedly. The
 * permission request runs apart from this as a routine, and scheduling does not look at its
 * result. SDK calls go through `Guarded`, each with its own message.
 */
#include "services/notifications/local_notification_controller.h"

#include <fmt/format.h>

#include "data/economy/rules.h"
#include "data/player/user.h"
#include "foundation/lifecycle/lifecycle_emitter.h"
#include "platform/core/clock.h"
#include "platform/device/preferences.h"
#include "platform/sdk/notifications.h"
#include "services/analytics/analytics_manager.h"
#include "services/sdk_calls.h"

namespace {

using namespace std::chrono;

constexpr Color iconColor{1, 1, 1, 1};
// Names the channel both when it is registered and when a reminder is sent, so the two cannot
// drift apart.
constexpr auto channelId = "channel_id";
constexpr auto groupId = "Main";

// Sunday first.
constexpr const char* dailyNotificationTexts[] = {
    "Test your skills with Quorvel and get ready for the week ahead!🚀",
    "Jump back into Quorvel and conquer new puzzles!🧩",
    "Quorvel awaits your genius moves today!🌟",
    "Take a break and drop some balls into the target tubes!🎯",
    "Dive back into Quorvel and untangle those tricky puzzles!🤯",
    "Celebrate the weekend early with some Quorvel fun!🕹",
    "Relax and enjoy new levels in Quorvel!🏖",
};

NotificationChannel DefaultChannel() {
  return {.id = channelId,
          .name = "Default Channel",
          .description = "Generic notifications",
          .group = groupId,
          .importance = NotificationChannel::Importance::standard,
          .bypassDoNotDisturb = false,
          .showBadge = true,
          .lights = true,
          .vibration = true,
          .vibrationPattern = {500, 500, 500},
          .publicOnLockScreen = true};
}

// `c_encoding` counts from 0 for Sunday to 6 for Saturday, which matches the order of the texts. A
// Wednesday gives 3, the fourth text, and fires at 19:30 local time on that day and every seven
// days after.
Notification ReminderOn(local_days day) {
  return {.title = LocalNotificationController::appName(),
          .text = dailyNotificationTexts[weekday(day).c_encoding()],
          .smallIcon = "icon_0",
          .largeIcon = "icon_1",
          .color = iconColor,
          .fireTime = day + 19h + 30min,
          .repeatInterval = days(7),
          .autoCancel = true,
          .showInForeground = false};
}

Routine RequestPermission() {
  QRNDebug::Log("Requesting notification permission");
  std::shared_ptr<const PermissionRequest> request;
  Guarded("Failed to request notification permission: ",
          [&] { request = Sdk<NotificationSdk>().RequestPermission(); });
  // Still null if the request threw, in which case there is nothing to poll.
  if (!request) co_return;

  while (request->status == PermissionStatus::pending) co_yield Wait::NextFrame();
  // Reached once the player has answered, after checking once per frame. Only a grant is stored;
  // any other answer leaves the preference as it was.
  if (request->status == PermissionStatus::allowed) {
    Preferences::SetInt(LocalNotificationController::permissionGrantedKey, 1);
    Preferences::Flush();
  }
  QRNDebug::Log(fmt::format("Permission request status: {}", NameOf(request->status)));
}

}  // namespace

void LocalNotificationController::Init() {
  if (isInitialized) return;
  AnalyticsManager::LogCrashlytics("Initializing local notifications");
  // Set before the attempt, so a failed start is not repeated in this process.
  isInitialized = true;
  Guarded("Failed to initialize local notifications. Got exception: ", [] {
    NotificationSdk& notifications = Sdk<NotificationSdk>();
    // The group comes before the channel, which refers to it by id.
    notifications.RegisterChannelGroup({.id = groupId, .name = "Main notifications"});
    notifications.RegisterChannel(DefaultChannel());
    notifications.CancelAll();
  });
}

void LocalNotificationController::CancelAllNotifications() {
  Guarded("Failed to cancel notifications: ", [] { Sdk<NotificationSdk>().CancelAll(); });
}

void LocalNotificationController::RegisterForNotifications() {
  LifecycleEmitter::instance->StartRoutine(RequestPermission());
}

void LocalNotificationController::SetAllNotifications() {
  Guarded("Tried to set notifications, got error: ", [] {
    // The reminders repeat, so without this each call would add seven more to those already
    // scheduled.
    Sdk<NotificationSdk>().CancelAll();
    if (!User::cur().isGameCompleted()) SetNextDayNotification();
  });
}

void LocalNotificationController::SetNextDayNotification() {
  Guarded("Failed to set daily notification:", [] {
    // The time is made local before it is cut to a day. At 23:30 UTC on Monday, two hours ahead,
    // it is already Tuesday for the player, and the first reminder belongs to Wednesday.
    const local_days today = floor<days>(ToLocal(Clock::Now()));
    // Starts at 1, so nothing more comes today, and ends at 7, so today's weekday is covered next
    // week. Set on a Monday, the reminders run from Tuesday to the following Monday.
    for (int ahead = 1; ahead <= 7; ++ahead) {
      const Notification reminder = ReminderOn(today + days(ahead));
      Sdk<NotificationSdk>().Send(reminder, channelId);
      QRNDebug::LogFormat("Setting notification for {0}: {1}", reminder.fireTime, reminder.text);
    }
  });
}

std::string LocalNotificationController::appName() {
  return std::string(Rules::General::gameName());
}
