#pragma once

#include <array>
#include <string_view>

/// The values that a release supplies for itself. cmake/settings.cmake describes and sets them.
namespace BuildSettings {

extern const std::string_view savePassphrase;
extern const std::string_view studioPassphrase;
extern const int maskRange;

extern const std::string_view mediationBannerId;
extern const std::string_view mediationRewardedId;
extern const std::string_view mediationInterstitialId;
extern const std::string_view networkBannerId;
extern const std::array<std::string_view, 3> networkRewardedIds;

extern const std::string_view attributionAppToken;
extern const std::string_view attributionRevenueToken;
extern const std::array<std::string_view, 13> attributionLevelTokens;
extern const std::array<std::string_view, 3> sampleEventTokens;

/// Empty for none.
extern const std::string_view consentTestDeviceId;
/// Empty for no lookup.
extern const std::string_view geolocationUrl;
extern const std::string_view supportMail;
extern const std::string_view termsUrl;
extern const std::string_view privacyUrl;

}  // namespace BuildSettings
