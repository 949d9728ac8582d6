#pragma once

#include <cstdint>

class MaterialProperties;

/// How drawing tests and changes the stencil, which is 0 everywhere when a frame begins.
struct Stencil {
  /// The numbers are those of the material property "_StencilComp".
  enum class Compare : std::uint8_t { equal = 3, notEqual = 6, always = 8 };
  /// The numbers are those of "_StencilOp". Transparent pixels change nothing.
  enum class Operation : std::uint8_t { keep = 0, replace = 2 };

  /// From the integers "_StencilComp", "_StencilOp", "_Stencil" and "_ColorMask" (0 hides).
  static Stencil Of(const MaterialProperties& material);
  void WriteTo(MaterialProperties& material) const;

  bool operator==(const Stencil&) const = default;

  Compare compare = Compare::always;
  Operation operation = Operation::keep;
  std::uint8_t reference = 0;
  bool showsColor = true;
};
