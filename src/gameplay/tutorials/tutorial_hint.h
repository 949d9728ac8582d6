#pragma once

#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"

/// Hides its object, such as a caption, once the tutorial has put its finger away.
class TutorialHint final : public Component {
 public:
  void Describe(Fields& fields) override { fields("finger", finger); }

 private:
  void OnLateFrame() override {
    if (!finger->IsActive()) GetObject().SetActive(false);
  }

  Ref<SceneObject> finger;
};
