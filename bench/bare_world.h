#pragma once

#include <box2d/b2_world.h>

/// The floor for a frame without drawing: the game's present bodies, shapes and joints in a Box2D
/// world with nothing around it.
class BareWorld {
 public:
  BareWorld();

  void Step();
  int Shapes() const { return world.GetProxyCount(); }

 private:
  b2World world;
};
