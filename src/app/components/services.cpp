#include "app/components.h"
#include "platform/scene/component_types.h"
#include "services/ads/ad_manager.h"
#include "services/ads/mediation/mediation_wrapper.h"
#include "services/ads/network/network_wrapper.h"
#include "services/consent/consent_manager.h"
#include "services/unused/ad_manager_dummy.h"

void RegisterServicesComponents() {
  using ComponentTypes::Register;
  Register<AdManager>("AdManager");
  Register<AdManagerDummy>("AdManagerDummy");
  Register<AdmobAdSDK>("AdmobAdSDK");
  Register<MaxAdSDK>("MaxAdSDK");
  Register<TarskGdprManager>("TarskGdprManager");
}
