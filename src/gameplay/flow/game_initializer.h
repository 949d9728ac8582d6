#pragma once

#include "foundation/audio/audio_manager.h"
#include "platform/core/task.h"
#include "platform/scene/template.h"
#include "services/consent/consent_manager.h"

class AdManager;
class FirebaseDefaultSO;
class Popup;

/// Starts the services once, then takes the player from the start scene to the saved level.
class GameInitializer final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The track chosen for play; the win flow changes it now and then.
  static inline AudioManager::MusicType curMusic = AudioManager::MusicType::gameplay1;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  static Task<> InitFirebase(Ref<FirebaseDefaultSO> defaults);

  static inline bool isInitialized = false;

  Ref<FirebaseDefaultSO> firebaseDefaultSO;
  Template<Popup> AllLevelsCompletedPopup;
  Ref<TarskGdprManager> tarskGdprManager;
  Ref<AdManager> adManager;
};
