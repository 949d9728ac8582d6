#pragma once

#include "platform/scene/component.h"

class ScrewHole;

/// The rules of tapping screws: one tap lifts a screw, and the next moves it to an empty hole.
class ScrewManager final : public Component {
 public:
  void ScrewClicked(Ref<ScrewHole> clickedScrewHole);

  /// Empty in a scene without screws.
  static inline Ref<ScrewManager> instance;
  /// The hole whose screw is lifted, if any.
  Ref<ScrewHole> selectedScrewHole;

 private:
  void OnCreate() override { instance = this; }
};
