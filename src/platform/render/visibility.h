#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

class Component;
class Renderer;

/// A component that also derives from this hears when its object leaves the main camera's view,
/// whether or not frames are drawn. What counts is the first renderer on or under the object, or
/// else its position. Deactivation and destruction are silent.
class VisibilityHandler {
 public:
  /// For the engine: tells those that were in view at the last check and no longer are.
  static void CheckAll();

 protected:
  VisibilityHandler();
  VisibilityHandler(const VisibilityHandler&) = delete;
  VisibilityHandler& operator=(const VisibilityHandler&) = delete;
  virtual ~VisibilityHandler();

 private:
  virtual void OnBecameInvisible() = 0;

  void Check(const Rect& view);

  Component* self = nullptr;
  Ref<Renderer> watched;
  bool wasVisible = false;
};
