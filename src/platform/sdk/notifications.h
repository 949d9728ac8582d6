/*
 * Describes device notifications and push messages as plain data, with two interfaces for the
 * services behind them. Channels and their groups are registered through NotificationSdk, which
 * sends a notification under a channel id that is given apart from it. Push tokens and messages
 * arrive through listeners.
 */
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/math.h"

struct NotificationChannelGroup {
  std::string id;
  std::string name;
  std::string description;
};

struct NotificationChannel {
  enum class Importance { low, standard, high };

  std::string id;
  std::string name;
  std::string description;
  std::string group;
  Importance importance = Importance::standard;
  bool bypassDoNotDisturb = false;
  bool showBadge = false;
  bool lights = false;
  bool vibration = false;
  std::vector<int> vibrationPattern;  ///< milliseconds
  bool publicOnLockScreen = false;
};

struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  Color color;
  LocalTime fireTime;
  // Held in whole days, so a duration in hours does not convert to it implicitly. Zero is the
  // default.
  std::chrono::days repeatInterval{0};
  bool autoCancel = false;
  // Unlike the flag above, this is on unless the sender turns it off.
  bool showInForeground = true;
};

enum class PermissionStatus { pending, allowed, denied };

constexpr std::string_view NameOf(PermissionStatus status) {
  switch (status) {
    case PermissionStatus::pending: return "Pending";
    case PermissionStatus::allowed: return "Allowed";
    // Covers denied, and also a value outside the enumeration.
    default: return "Denied";
  }
}

/// The service fills in the answer, on the main thread.
struct PermissionRequest {
  // Starts as pending, so a caller can tell that no answer has come yet.
  PermissionStatus status = PermissionStatus::pending;
};

/// The device's own notifications.
class NotificationSdk {
 public:
  virtual ~NotificationSdk() = default;
  virtual void RegisterChannelGroup(const NotificationChannelGroup& group) = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Both those that are scheduled and those that are on display.
  virtual void CancelAll() = 0;
  // The caller shares the request and reads its status again later; const keeps it from writing
  // the answer itself.
  virtual std::shared_ptr<const PermissionRequest> RequestPermission() = 0;
  virtual void Send(const Notification& notification, const std::string& channelId) = 0;
};

struct PushMessage {
  std::string from;
};

/// Messages pushed to the device. It calls back on the main thread.
class MessagingSdk {
 public:
  virtual ~MessagingSdk() = default;
  virtual void SubscribeToken(std::function<void(const std::string& token)> listener) = 0;
  virtual void SubscribeMessages(std::function<void(const PushMessage&)> listener) = 0;
};
