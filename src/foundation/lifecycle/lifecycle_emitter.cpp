#include "foundation/lifecycle/lifecycle_emitter.h"

#include "platform/scene/scenes.h"

void LifecycleEmitter::Init() {
  Scenes::CreateObject("LifecycleEmitter")->AddComponent<LifecycleEmitter>();
}

void LifecycleEmitter::OnCreate() {
  GetObject().KeepAcrossScenes();
  instance = this;
  OnAwake.Raise();
}
