#pragma once

#include "platform/render/material.h"
#include "platform/render/sorting.h"

class DrawList;

/// A component that draws, while it is enabled and its object is active. It needs no registering,
/// and leaves every step to its subclasses.
class Renderer : public Sorted {
 public:
  /// Adds its geometry to `list`, which starts in this object's space with no clip and no stencil.
  /// Frames may go undrawn, so nothing that the game can observe may depend on this being called.
  virtual void Draw(DrawList& list) = 0;

  /// What it covers in its own space; its origin alone unless a subclass knows better.
  virtual Rect LocalBounds() const { return {}; }
  Rect WorldBounds() const;

  /// Copies this renderer's own shader values into `block`.
  void GetPropertyBlock(MaterialProperties& block) const { block = properties; }
  void SetPropertyBlock(const MaterialProperties& block) { properties = block; }
  const MaterialProperties& Properties() const { return properties; }

 private:
  MaterialProperties properties;
};
