#pragma once

#include <string>

#include "platform/scene/component.h"

class Canvas;

/// Brings the booster bar in front of the interface, and dims the rest, while rewards fly to it.
class BoosterButtonsFocuser final : public Component {
 public:
  /// Keeps the bar in front while it lives. It may begin and end in any scene, with a bar or not.
  class FocusRequest {
   public:
    FocusRequest();
    FocusRequest(const FocusRequest&) = delete;
    FocusRequest& operator=(const FocusRequest&) = delete;
    ~FocusRequest();
  };

  void Describe(Fields& fields) override;

  /// The bar goes back when each `Focus` has had its `Unfocus`.
  void Focus();
  void Unfocus();

 private:
  void OnCreate() override;

  static inline int focusRequestedCount = 0;

  Ref<SceneObject> backDarkness;
  Ref<Canvas> canvas;
  std::string defaultSortingLayerName;
};
