#pragma once

#include <span>
#include <string_view>

#include "level_maker/design/blueprint.h"

namespace LevelMaker {

/// A family of levels that share a plan. Each drawing of it has other measures.
struct Family {
  std::string_view name;
  void (*draw)(Blueprint&);
  int fewestColors, mostColors;
  /// The merit that its levels are let off, for being lopsided or airy by design.
  float allowance = 0;
  /// A mechanic that the drawing itself puts in.
  std::optional<Mechanic> builtIn;
};

/// Those whose two halves are alike.
std::span<const Family> MirroredFamilies();
/// Those that run across the field from one side.
std::span<const Family> FlowingFamilies();

}  // namespace LevelMaker
