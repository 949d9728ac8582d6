/*
 * Registers the advertising and consent components under text names, third of the groups that
 * Game::RegisterComponents calls. Game::Start runs it before InstallLocalSdks and the start hooks.
 */
#include "app/components.h"
#include "platform/scene/component_types.h"
#include "services/ads/ad_manager.h"
#include "services/ads/mediation/mediation_wrapper.h"
#include "services/ads/network/network_wrapper.h"
#include "services/consent/consent_manager.h"
#include "services/consent/custom_gdpr.h"
#include "services/consent/privacy_settings_button.h"
#include "services/unused/ad_manager_dummy.h"
#include "services/unused/consent_tester.h"

// The using-declaration compiles only because ComponentTypes is a namespace; a static member
// function of a class cannot be brought into a function this way.
void RegisterServicesComponents() {
  using ComponentTypes::Register;
  Register<AdManager>("AdManager");
  Register<AdManagerDummy>("AdManagerDummy");
  Register<AdmobAdSDK>("AdmobAdSDK");
  Register<MaxAdSDK>("MaxAdSDK");
  Register<TarskGdprManager>("TarskGdprManager");
  Register<PrivacySettingsButton>("PrivacySettingsButton");
  Register<CustomGdpr>("CustomGdpr");
  Register<CustomGdprSwitchToggle>("CustomGdprSwitchToggle");
  Register<CustomGdprTermsAndPrivacyText>("CustomGdprTermsAndPrivacyText");
  Register<TarskGdprTester>("TarskGdprTester");
  Register<MyAdManagerTemp>("MyAdManagerTemp");
}
