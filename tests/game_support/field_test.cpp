/*
 * Builds level JSON from small pieces and overlays it on the game's content, so that a test plays
 * in a field of its own.
 */
#include "game_support/field_test.h"

#include <fmt/format.h>

#include "platform/scene/content_files.h"

void FieldTest::StartWith(const std::vector<std::string>& pieces) {
  std::string objects = R"({"template": "LevelFrame"})";
  for (const std::string& piece : pieces) objects += "," + piece;
  content.Write("levels/Level1.json", R"({"objects": [)" + objects + "]}");
  // The overlay has to be in place before the game starts, as starting it loads the first level.
  ContentFiles::Overlay(content.Path());
  Game();
}

std::string FieldTest::Piece(std::string_view templateName, Vec2 position, std::string_view with,
                             std::string_view more) {
  // In a format string doubled braces print as single ones.
  return fmt::format(R"({{"template": "{}", "position": [{}, {}], "with": {{{}}}{}{}}})",
                     templateName, position.x, position.y, with, more.empty() ? "" : ",", more);
}

std::string FieldTest::DispenserAt(float x, int color, int balls) {
  return Piece("Dispenser", {x, dispenserY},
               fmt::format(R"("color": {}, "balls": {})", color, balls));
}

std::string FieldTest::TubeAt(float x, int color) {
  return Piece("Tube", {x, tubeY}, fmt::format(R"("color": {})", color));
}
