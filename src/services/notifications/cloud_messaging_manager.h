#pragma once

#include <string>

struct PushMessage;

/// Push messaging. The game listens, and does nothing with what it hears.
class CloudMessagingManager {
 public:
  /// Starts it once per process: now, or when analytics has started.
  static void Init();

 private:
  static void InitInternal();
  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const PushMessage& message);

  static inline bool isInitialized = false;
};
