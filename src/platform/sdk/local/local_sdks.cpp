/*
 * Reads the settings once and registers every local service with its share of them.
 */
#include "platform/sdk/local/local_sdks.h"

#include "platform/device/data_folder.h"
#include "platform/sdk/local/stand_in.h"
#include "platform/sdk/local/stand_ins.h"

void InstallLocalSdks() {
  // The timers are started before anything that may ask for a delayed answer is installed.
  StandIn::StartTimers();

  const LocalSettings settings = LocalSettings::Read(DataFolder::Path() / "services.json");
  InstallLocalMediation(settings);
  InstallLocalAdNetwork(settings);
  InstallLocalReporting(settings);
  InstallLocalRemoteConfig(settings);
  InstallLocalNotifications(settings);
  InstallLocalConsent(settings);
  InstallLocalStore(settings);
}
