#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace art {

/// One sprite's source: a complete SVG document and what its root element says about it.
struct Drawing {
  std::string name;
  std::string svg;
  std::array<double, 2> size{};           ///< in SVG units
  std::array<double, 2> pivot{0.5, 0.5};  ///< 0..1 from the bottom left
  std::array<double, 4> border{};         ///< left, bottom, right, top, in SVG units
  double density = 1;                     ///< atlas pixels to the SVG unit
};

/// Every drawing in the subfolders of `folder`, sorted by name. Each is given the definitions of
/// `common.svg`, and a pattern becomes one drawing for each colour of its set in `palette.json`.
/// Throws, naming the file, if one is malformed or two share a name.
std::vector<Drawing> LoadDrawings(const std::filesystem::path& folder);

}  // namespace art
