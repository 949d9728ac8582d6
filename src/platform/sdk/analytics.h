#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/task.h"

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;

  bool operator==(const AnalyticsParameter&) const = default;
};

enum class DependencyStatus { available, switchedOff, broken };

constexpr std::string_view NameOf(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::available: return "Available";
    case DependencyStatus::switchedOff: return "SwitchedOff";
    default: return "Broken";
  }
}

/// The service that collects events. Crash reports and push messaging stand on it too.
class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;
  virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
  virtual void LogEvent(const std::string& name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
};

/// The service that collects failures.
class CrashReportSdk {
 public:
  virtual ~CrashReportSdk() = default;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
  /// Reports a failure that the game survived.
  virtual void LogException(const std::exception& exception) = 0;
};
