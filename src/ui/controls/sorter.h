#pragma once

#include "platform/scene/component.h"

/// Lays out the children of a panel whose rows come and go.
class Sorter : public Component {
 public:
  /// Inactive children are left out, unless `ignoreActiveState`.
  virtual void Sort(bool ignoreActiveState) = 0;
};
