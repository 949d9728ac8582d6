/*
 * Starts the social service and waits for its callback, which activates the app and then asks the
 * service again whether it is up; only a yes sets `initialized` and raises `OnInitialized`, while
 * an exception on the way leaves the flag as it was.
 */
#include "services/attribution/social_manager.h"

#include "platform/sdk/social.h"
#include "services/sdk_calls.h"

namespace {

constexpr std::string_view startFailed = "Social start-up failed: ";

}  // namespace

void FacebookManager::Init() {
  Guarded(startFailed, [] { Sdk<SocialSdk>().Initialize(&OnStarted, &OnHideGame); });
}

void FacebookManager::OnStarted() {
  Guarded(startFailed, [] {
    SocialSdk& social = Sdk<SocialSdk>();
    if (social.IsInitialized()) social.ActivateApp();
    initialized = social.IsInitialized();
  });
  Log::Info(std::string("Facebook initialized:") + (initialized ? "True" : "False"));
  if (initialized) OnInitialized.Raise();
}

void FacebookManager::OnHideGame(bool isGameShown) {
  Log::Info(isGameShown ? "Game resumed" : "Game paused");
}
