/*
 * Subscribes to push tokens and messages once analytics has Firebase running, either at once or
 * from the `OnFirebaseInitialized` event; tokens are ignored and messages are only logged.
 */
#include "services/notifications/cloud_messaging_manager.h"

#include "foundation/utils/listeners.h"
#include "platform/sdk/notifications.h"
#include "services/analytics/analytics_manager.h"
#include "services/sdk_calls.h"

void CloudMessagingManager::Init() {
  if (AnalyticsManager::isFirebaseInitialized()) return InitInternal();
  Utils::AddListenerSingle(AnalyticsManager::OnFirebaseInitialized, &InitInternal);
}

void CloudMessagingManager::InitInternal() {
  if (isInitialized) return;
  Guarded("Firebase cloud messaging initialization failed: ", [] {
    AnalyticsManager::LogCrashlytics("Initializing Firebase cloud messaging");
    // Set before subscribing, so a second call cannot subscribe the handlers twice, even if the
    // first one failed halfway.
    isInitialized = true;
    Sdk<MessagingSdk>().SubscribeToken(&OnTokenReceived);
    Sdk<MessagingSdk>().SubscribeMessages(&OnMessageReceived);
    AnalyticsManager::LogCrashlytics("Firebase cloud messaging initialized");
  });
}

void CloudMessagingManager::OnTokenReceived(const std::string&) {}

void CloudMessagingManager::OnMessageReceived(const PushMessage& message) {
  QRNDebug::Log("Received a new message from: " + message.from);
}
