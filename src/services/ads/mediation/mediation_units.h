#pragma once

#include "platform/sdk/mediation.h"
#include "services/ads/full_screen_unit.h"

/// A full-screen unit of the mediation service.
class MediationUnit : public FullScreenUnit {
 protected:
  using FullScreenUnit::FullScreenUnit;

  void Subscribe();
  bool IsReady() const;
  /// Asks for an ad two frames from now.
  Routine LoadRoutine() const;
  /// A show that throws counts as a failure to display.
  void Display();

 private:
  virtual void OnEvent(const MediationEvent& event) = 0;
};

class RewardedAdManager final : public MediationUnit {
 public:
  RewardedAdManager(std::string_view rewardedAdId, Component& max);

  bool IsRewardedReady() const { return IsReady(); }
  /// `onClose` is told at the close whether the reward was earned.
  void ShowRewarded(Action<bool> onClose);

 private:
  void Init();
  void LoadRewardedAd();
  Routine LoadRewardedAdRoutine() const { return LoadRoutine(); }
  void OnEvent(const MediationEvent& event) override;
  void OnHidden();

  bool isRewardGiven = false;
};

class InterstitialAdManager final : public MediationUnit {
 public:
  InterstitialAdManager(std::string_view interstitialAdId, Component& max);

  bool IsInterstitialReady() const { return IsReady(); }
  void ShowInterstitial(Action<> onClose);

 private:
  void Init();
  void LoadInterstitial();
  Routine LoadInterstitialAdRoutine() const { return LoadRoutine(); }
  void OnEvent(const MediationEvent& event) override;
  void OnHidden();
};
