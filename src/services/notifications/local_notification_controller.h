#pragma once

#include <string>
#include <string_view>

/// The weekly reminders, which exist only while the game is in the background.
class LocalNotificationController {
 public:
  /// The preference that is stored once the player has allowed notifications.
  static constexpr std::string_view permissionGrantedKey = "notification_permission_granted";

  /// Registers the channel and cancels everything, once per process.
  static void Init();
  static void CancelAllNotifications();
  /// Asks for the permission to notify, without waiting for the answer.
  static void RegisterForNotifications();
  /// Cancels everything, then schedules the reminders unless every level has been won.
  static void SetAllNotifications();
  /// Schedules one reminder for the evening of each of the next seven days.
  static void SetNextDayNotification();

  static std::string appName();

 private:
  static inline bool isInitialized = false;
};
