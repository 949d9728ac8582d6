#pragma once

#include <string>
#include <vector>

#include "platform/codec/json.h"
#include "platform/core/math.h"

/// The arrangement of a level's pieces, with colours and sizes left out.
class Layout {
 public:
  /// From the text of a level file.
  explicit Layout(const Json& level);

  /// Whether one is a copy, a mirror image or a shift of the other, give or take a nudge of a
  /// piece.
  bool IsAlike(const Layout& other) const;

 private:
  struct Piece {
    std::string kind;
    Vec2 position;  // From the middle of all pieces.
    float degrees;
  };

  bool FitsOn(const Layout& other, float mirror) const;

  std::vector<Piece> pieces;
};
