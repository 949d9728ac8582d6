/*
 * Ties saving and reminders to a component on an object of its own, created by Init. On its first
 * frame the object is marked to outlive scene changes, so pauses still reach it in later scenes.
 */
#include "data/player/user_data_saver.h"

#include "data/player/user.h"
#include "platform/scene/scenes.h"
#include "services/notifications/local_notification_controller.h"

void UserDataSaver::Init() { Scenes::CreateObject("UserDataSaver")->AddComponent<UserDataSaver>(); }

void UserDataSaver::OnFirstFrame() {
  GetObject().KeepAcrossScenes();
  LocalNotificationController::CancelAllNotifications();
}

void UserDataSaver::OnPause(bool paused) {
  if (paused) {
    User::SaveUser();
    LocalNotificationController::SetAllNotifications();
  } else {
    LocalNotificationController::CancelAllNotifications();
  }
}
