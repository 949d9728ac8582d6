#pragma once

#include "platform/sdk/local/local_settings.h"

// The parts of `InstallLocalSdks`.
void InstallLocalMediation(const LocalSettings& settings);
void InstallLocalAdNetwork(const LocalSettings& settings);
/// Analytics, crash reports, attribution and the social network.
void InstallLocalReporting(const LocalSettings& settings);
void InstallLocalRemoteConfig(const LocalSettings& settings);
/// Reminders and push messaging.
void InstallLocalNotifications(const LocalSettings& settings);
void InstallLocalConsent(const LocalSettings& settings);
void InstallLocalStore(const LocalSettings& settings);
