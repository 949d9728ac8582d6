#pragma once

#include "platform/scene/fields.h"

/// Holds a margin for the view, and does nothing with it.
class CameraFitter final : public Component {
 public:
  void Describe(Fields& fields) override { fields("bottomExtra", bottomExtra); }

 private:
  float bottomExtra = 0;
};
