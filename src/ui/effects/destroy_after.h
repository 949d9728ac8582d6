#pragma once

#include "platform/scene/fields.h"

/// Removes its object a set time after its first frame.
class DestroyAfter final : public Component {
 public:
  void Describe(Fields& fields) override { fields("destroyAfterSec", destroyAfterSec); }

 private:
  void OnFirstFrame() override { GetObject().DestroyAfter(destroyAfterSec); }

  float destroyAfterSec = 1;
};
