#pragma once

#include <array>
#include <string_view>

/// The values that a release supplies for itself. cmake/settings.cmake describes and sets them.
namespace BuildSettings {

extern const std::string_view savePassphrase;
extern const std::string_view studioPassphrase;
extern const int maskRange;

extern const std::string_view maxBannerId;
extern const std::string_view maxRewardedId;
extern const std::string_view maxInterstitialId;
extern const std::string_view admobBannerId;
extern const std::array<std::string_view, 3> admobRewardedIds;

extern const std::string_view adjustAppToken;
extern const std::string_view adjustRevenueToken;
extern const std::array<std::string_view, 13> adjustLevelTokens;
extern const std::array<std::string_view, 3> sampleEventTokens;

/// Empty for none.
extern const std::string_view consentTestDeviceId;
/// Empty for no lookup.
extern const std::string_view geolocationUrl;
extern const std::string_view supportMail;
extern const std::string_view termsUrl;
extern const std::string_view privacyUrl;

}  // namespace BuildSettings
