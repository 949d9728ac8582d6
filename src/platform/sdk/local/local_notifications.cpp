/*
 * Plays the services for reminders and push messages. Registrations and reminders end as a
 * recorded action with its details, while the permission request and the two subscriptions get a
 * single made-up answer after the delay. The two classes share no state, and each follows its own
 * Behaviour.
 */
#include "platform/sdk/local/stand_in.h"
#include "platform/sdk/local/stand_ins.h"
#include "platform/sdk/notifications.h"
#include "platform/sdk/sdk.h"

namespace {

/// Reminders are only written down: none is ever shown.
class LocalNotifications final : public NotificationSdk, StandIn {
 public:
  explicit LocalNotifications(const Behaviour& behaviour) : StandIn("notifications", behaviour) {}

  void RegisterChannelGroup(const NotificationChannelGroup& group) override {
    AcceptOrThrow("registerGroup", {{"id", group.id}, {"name", group.name}});
  }

  void RegisterChannel(const NotificationChannel& channel) override {
    AcceptOrThrow("registerChannel", {{"id", channel.id},
                                      {"name", channel.name},
                                      {"description", channel.description},
                                      {"group", channel.group}});
  }

  void CancelAll() override { Accept("cancelAll"); }

  std::shared_ptr<const PermissionRequest> RequestPermission() override {
    Accept("requestPermission");
    // The caller and the delayed answer share this object, so either may let go of it first. The
    // caller gets it at once and has to watch its status, which keeps its initial value until the
    // delay is over.
    const auto request = std::make_shared<PermissionRequest>();
    // Decided at the time of the request. An empty service denies the permission just as a failing
    // one does.
    const PermissionStatus answer = Works() ? PermissionStatus::allowed : PermissionStatus::denied;
    Later([request, answer] { request->status = answer; });
    return request;
  }

  // The details are JSON values, so the fire time is turned into ISO 8601 text and the repeat
  // interval into a bare number.
  void Send(const Notification& notification, const std::string& channelId) override {
    AcceptOrThrow("schedule", {{"channel", channelId},
                               {"title", notification.title},
                               {"text", notification.text},
                               {"smallIcon", notification.smallIcon},
                               {"largeIcon", notification.largeIcon},
                               {"fireTime", FormatIso8601(ToInstant(notification.fireTime))},
                               {"repeatDays", notification.repeatInterval.count()}});
  }
};

class LocalMessaging final : public MessagingSdk, StandIn {
 public:
  explicit LocalMessaging(const Behaviour& behaviour) : StandIn("messaging", behaviour) {}

  void SubscribeToken(std::function<void(const std::string&)> listener) override {
    AcceptOrThrow("subscribeToken");
    // The listener is not stored: it gets this one token and no later change. An empty service
    // accepts the subscription and never calls it.
    if (Works()) Later([listener] { listener("local-token"); });
  }

  void SubscribeMessages(std::function<void(const PushMessage&)> listener) override {
    AcceptOrThrow("subscribeMessages");
    // Each subscription brings one message of its own, under the same condition as the token.
    if (Works()) Later([listener] { listener({"local stand-in"}); });
  }
};

}  // namespace

void InstallLocalNotifications(const LocalSettings& settings) {
  InstallSdk<NotificationSdk>(std::make_shared<LocalNotifications>(settings.notifications));
  InstallSdk<MessagingSdk>(std::make_shared<LocalMessaging>(settings.messaging));
}
