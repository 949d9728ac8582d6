#pragma once

#include "game_support/game_test.h"

/// The whole game, with a first level of the test's own making.
class FieldTest : public GameTest {
 protected:
  /// Starts the game in a level of the frame and these pieces, which are JSON objects.
  void StartWith(const std::vector<std::string>& pieces);

  /// A piece made from a template; `with` and `more` are members of JSON objects.
  static std::string Piece(std::string_view templateName, Vec2 position, std::string_view with = {},
                           std::string_view more = {});
  /// At their usual heights.
  static std::string DispenserAt(float x, int color, int balls);
  static std::string TubeAt(float x, int color);

  /// Taps the dispenser head at `x`.
  void Drop(float x) { Game().Tap({x, dispenserY}); }

  static constexpr float dispenserY = 7.3f;
  static constexpr float tubeY = -6.2f;

 private:
  TempFolder content;
};
