/*
 * Serves the remote values given in the settings, in three steps: Fetch brings them in, Activate
 * puts them in force and GetValue reads them. Fetched values stay out of sight until Activate, so
 * the caller decides when they change.
 */
#include <optional>

#include "platform/sdk/local/stand_in.h"
#include "platform/sdk/local/stand_ins.h"
#include "platform/sdk/remote_config.h"
#include "platform/sdk/sdk.h"

namespace {

class LocalRemoteConfig final : public RemoteConfigSdk, StandIn {
 public:
  LocalRemoteConfig(const Behaviour& behaviour, RemoteValues remote)
      : StandIn("remoteConfig", behaviour), remote(std::move(remote)) {}

  Task<> SetDefaults(RemoteValues values) override {
    ThrowIfBroken();
    defaults = std::move(values);
    co_return;
  }

  Task<> Fetch() override {
    Accept("fetch");
    co_await Delay();
    if (Fails()) throw SdkError(FailureText());
    // An empty service ends the fetch without an error but brings nothing, so a first Activate
    // after it gives false.
    if (Works()) fetched = remote;
  }

  Task<bool> Activate() override {
    Accept("activate");
    if (!fetched) co_return false;
    // Taking the fetched values out makes a second Activate give false until the next Fetch. The
    // whole set is replaced, so a key missing from the new one falls back to its default.
    active = *std::exchange(fetched, std::nullopt);
    co_return true;
  }

  RemoteValue GetValue(const std::string& key) override {
    ThrowIfBroken();
    // Chosen key by key: with defaults of speed 1 and lives 3 and an active speed of 2, speed
    // gives 2 and lives gives 3.
    return RemoteValue::In(active.contains(key) ? active : defaults, key);
  }

 private:
  RemoteValues remote;
  RemoteValues defaults;
  std::optional<RemoteValues> fetched;
  RemoteValues active;
};

}  // namespace

void InstallLocalRemoteConfig(const LocalSettings& settings) {
  InstallSdk<RemoteConfigSdk>(
      std::make_shared<LocalRemoteConfig>(settings.remoteFetch, settings.remoteConfig));
}
