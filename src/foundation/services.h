#pragma once

#include "platform/scene/scene_object.h"

class AudioManager;
class IAdManager;
class PopupManager;
class RewardManager;

/// Where the four process-wide services are found. A slot is empty until its service exists.
class Services {
 public:
  static Ref<IAdManager> AdManager() { return adManager; }
  static Ref<PopupManager> popupManager() { return _popupManager; }
  static Ref<AudioManager> audioManager() { return _audioManager; }
  static Ref<RewardManager> rewardManager() { return _rewardManager; }

  static void ProvideAdManager(Ref<IAdManager> service) { adManager = service; }
  static void ProvidePopupManager(Ref<PopupManager> service) { _popupManager = service; }
  static void ProvideAudioManager(Ref<AudioManager> service) { _audioManager = service; }
  static void ProvideRewardManager(Ref<RewardManager> service) { _rewardManager = service; }

  /// The first of a kind stays across scenes; a later copy destroys its object and gives false.
  ///
  ///   if (Services::Admit(*this, Services::popupManager())) Services::ProvidePopupManager(this);
  template <class T>
  static bool Admit(Component& candidate, const Ref<T>& incumbent) {
    if (incumbent) {
      candidate.GetObject().Destroy();
      return false;
    }
    candidate.GetObject().KeepAcrossScenes();
    return true;
  }

 private:
  static inline Ref<IAdManager> adManager;
  static inline Ref<PopupManager> _popupManager;
  static inline Ref<AudioManager> _audioManager;
  static inline Ref<RewardManager> _rewardManager;
};
