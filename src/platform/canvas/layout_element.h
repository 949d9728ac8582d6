#pragma once

#include "platform/scene/fields.h"

/// Tells automatic layouts how to treat its object.
class LayoutElement final : public Component {
 public:
  void Describe(Fields& fields) override { fields("ignoreLayout", ignoreLayout); }

  bool ignoreLayout = false;
};
