/*
 * Turns a folder of SVG files into a sorted list of drawings. LoadDrawings reads the palette and
 * the common definitions once, Expand makes one drawing of a file or one for each colour of its
 * set, and Parse takes the measurements from the root element. Attributes are found by plain text
 * search, so they must be written as name="value", with double quotes and no spaces around the
 * equals sign.
 */
#include "art_builder/drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "art_builder/files.h"

namespace art {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// Where the content of the root element begins.
size_t BodyStart(const std::string& svg) {
  // Without an <svg the inner search gives npos, from which the outer one finds nothing either, so
  // one check serves both. The tag ends at the first '>', so no root attribute may contain one.
  const size_t end = svg.find('>', svg.find("<svg"));
  if (end == std::string::npos) throw std::runtime_error("expected an <svg> element");
  return end + 1;
}

std::string Body(const std::string& svg) {
  const size_t start = BodyStart(svg);
  return svg.substr(start, svg.rfind("</svg>") - start);
}

std::optional<std::string> RootAttribute(const std::string& svg, const std::string& name) {
  const std::string opening = name + "=\"";
  const size_t found = svg.find(opening);
  // npos is the largest value, so this covers a name that is nowhere as well as one that first
  // occurs in the body.
  if (found >= BodyStart(svg)) return std::nullopt;
  const size_t start = found + opening.size();
  return svg.substr(start, svg.find('"', start) - start);
}

template <size_t count>
std::array<double, count> Numbers(const std::string& svg, const std::string& name,
                                  std::array<double, count> numbers) {
  const auto text = RootAttribute(svg, name);
  if (!text) return numbers;
  std::istringstream stream(*text);
  for (double& number : numbers) stream >> number;
  // Too few numbers leave the stream failed, and too many leave something for `rest`. Only white
  // space may separate them: "0,0,8,8" fails at its first comma.
  if (std::string rest; !stream || stream >> rest) {
    throw std::runtime_error(
        fmt::format("{}: expected {} number(s), found \"{}\"", name, count, *text));
  }
  return numbers;
}

Drawing Parse(const std::string& name, const std::string& svg) {
  Drawing drawing{name, svg};
  // A missing viewBox gives zeros, which the size check below rejects.
  const auto [left, top, width, height] = Numbers<4>(svg, "viewBox", {});
  drawing.size = {width, height};
  drawing.pivot = Numbers(svg, "data-pivot", drawing.pivot);
  drawing.border = Numbers(svg, "data-border", drawing.border);
  drawing.density = Numbers<1>(svg, "data-density", {drawing.density})[0];
  // A drawing of 20 by 3 units at density 0.25 would be 0.75 pixels high and is refused.
  if (std::min(width, height) * drawing.density < 1) {
    throw std::runtime_error("expected a viewBox and a density that give at least one pixel");
  }
  const auto& border = drawing.border;
  if (border[0] + border[2] > width || border[1] + border[3] > height) {
    throw std::runtime_error("data-border: expected borders that fit inside the viewBox");
  }
  return drawing;
}

std::string FillPlaceholders(std::string svg, const Json& colour) {
  for (size_t open = 0; (open = svg.find('{', open)) != std::string::npos;) {
    // Every opening brace in a pattern counts as a placeholder. Those in common.svg are spared, as
    // it is inserted only afterwards.
    const std::string key = svg.substr(open + 1, svg.find('}', open) - open - 1);
    if (!colour.contains(key)) throw std::runtime_error("the palette has no {" + key + "}");
    const std::string value = colour.at(key);
    svg.replace(open, key.size() + 2, value);
    // Goes on after the value, so a brace inside it is not expanded in turn.
    open += value.size();
  }
  return svg;
}

std::vector<Drawing> Expand(const std::string& stem, const std::string& svg, const Json& palette) {
  const auto set = RootAttribute(svg, "data-colors");
  // Without a set the text is kept as it is, braces included.
  if (!set) return {Parse(stem, svg)};
  if (!palette.contains(*set)) throw std::runtime_error("the palette has no set \"" + *set + '"');
  std::vector<Drawing> drawings;
  for (const auto& [name, colour] : palette.at(*set).items()) {
    // A file `gem.svg` with a colour `red` becomes `gem_red`. Filling comes before parsing, so the
    // measurements may hold placeholders too.
    drawings.push_back(Parse(stem + '_' + name, FillPlaceholders(svg, colour)));
  }
  return drawings;
}

}  // namespace

std::vector<Drawing> LoadDrawings(const fs::path& folder) {
  const Json palette = Json::parse(ReadFile(folder / "palette.json"));
  const std::string common = Body(ReadFile(folder / "common.svg"));
  std::vector<Drawing> drawings;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& path = entry.path();
    if (path.extension() != ".svg" || path.filename() == "common.svg") continue;
    try {
      for (Drawing& drawing : Expand(path.stem(), ReadFile(path), palette)) {
        // At the end, so that the renderer's messages give the lines of the drawing's own file.
        drawing.svg.insert(drawing.svg.rfind("</svg>"), common);
        drawings.push_back(std::move(drawing));
      }
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
  }
  // Directories are listed in no fixed order. Sorting settles it and brings equal names together,
  // as adjacent_find needs; files in different subfolders can share a stem.
  std::ranges::sort(drawings, {}, &Drawing::name);
  const auto twin = std::ranges::adjacent_find(drawings, {}, &Drawing::name);
  if (twin != drawings.end()) throw std::runtime_error("two drawings are named " + twin->name);
  return drawings;
}

}  // namespace art
