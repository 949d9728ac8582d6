#include "platform/sdk/local/local_sdks.h"

#include "platform/device/data_folder.h"
#include "platform/scene/component_types.h"
#include "platform/sdk/local/stand_in.h"
#include "platform/sdk/local/stand_in_screen.h"
#include "platform/sdk/local/stand_ins.h"

void InstallLocalSdks() {
  ComponentTypes::Register<StandInScreen>("StandInScreen");
  ComponentTypes::Register<StandInButton>("StandInButton");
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
