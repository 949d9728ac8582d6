#pragma once

#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/sdk/ad_types.h"

struct AdInfo {
  std::string networkName;
  std::string adUnitIdentifier;
  std::string adFormat;
  double revenue = 0;  ///< US dollars
};

/// Something that happened to an ad.
struct MediationEvent {
  enum class Kind {
    loaded,
    loadFailed,
    displayed,
    displayFailed,
    clicked,
    revenuePaid,
    rewardReceived,
    hidden,
    expanded,
    collapsed,
  };

  Kind kind;
  AdInfo ad;
  std::string error;  ///< for the two failures
};

/// The service that picks ads from many networks. It calls back on threads of its own.
class MediationSdk {
 public:
  virtual ~MediationSdk() = default;

  virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
  virtual void SetVerboseLogging(bool verbose) = 0;
  virtual void SubscribeInitialized(std::function<void()> listener) = 0;
  virtual void SetHasUserConsent(bool granted) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void Initialize() = 0;
  virtual void ShowMediationDebugger() = 0;

  virtual void Subscribe(AdFormat format, std::function<void(MediationEvent)> listener) = 0;

  /// The banner starts hidden, and loads and refreshes by itself.
  virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& unitId, Color color) = 0;
  virtual void ShowBanner(const std::string& unitId) = 0;
  virtual void HideBanner(const std::string& unitId) = 0;

  // For the two full-screen formats. A loaded ad can be shown once.
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unitId) = 0;
  virtual void Show(AdFormat format, const std::string& unitId) = 0;
};
