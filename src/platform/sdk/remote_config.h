#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/core/task.h"

using RemoteValues = std::map<std::string, std::string>;

/// A remote value: a text that can also be read as a number or a flag.
struct RemoteValue {
  /// The value of `key`; an empty one when there is none.
  static RemoteValue In(const RemoteValues& values, const std::string& key);

  /// 0 for anything but a whole number.
  std::int64_t AsInt64() const;
  /// True for "true", "1", "yes" and "on", in either case.
  bool AsBool() const;

  std::string text;
};

/// The service through which the game is tuned after it has shipped.
class RemoteConfigSdk {
 public:
  virtual ~RemoteConfigSdk() = default;
  virtual Task<> SetDefaults(RemoteValues defaults) = 0;
  /// Fetched values take no effect until they are activated.
  virtual Task<> Fetch() = 0;
  /// Yields whether there was anything to activate.
  virtual Task<bool> Activate() = 0;
  virtual RemoteValue GetValue(const std::string& key) = 0;
};
