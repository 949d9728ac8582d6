#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/ref.h"
#include "platform/sdk/ad_types.h"

class StandInScreen;

/// "banner", "rewarded" or "interstitial".
std::string_view NameOf(AdFormat format);

/// The strip at the bottom of the screen, which is there while it is both loaded and wanted.
class TestBanner {
 public:
  /// `source` is a literal, shown on the strip.
  explicit TestBanner(std::string_view source) : source(source) {}
  TestBanner(const TestBanner&) = delete;
  TestBanner& operator=(const TestBanner&) = delete;
  ~TestBanner();

  void SetLoaded();
  void SetWanted(bool value);
  bool IsOnScreen() const { return loaded && wanted; }

 private:
  void Update();

  std::string_view source;
  bool loaded = false;
  bool wanted = false;
  Ref<StandInScreen> screen;
};

/// An interstitial or a rewarded video that covers the screen until it is closed.
struct TestAd {
  static constexpr float videoSeconds = 3;

  /// False, and nothing happens, while another is on the screen.
  bool Show() const;

  AdFormat format;
  std::string source;
  /// Called when a video has played to its end.
  std::function<void()> onReward;
  std::function<void()> onClosed;
};
