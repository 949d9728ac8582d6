#pragma once

#include <bitset>
#include <vector>

#include "level_maker/model/piece.h"

namespace LevelMaker {

/// A set of a draft's pieces, by index.
using PieceSet = std::bitset<64>;

/// A draft's pieces as they stand between two drops. The pieces must outlive it.
class World {
 public:
  struct Body {
    const Piece* piece;
    Pose pose;
    Shape solid;
  };

  explicit World(const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces) {
      const Pose pose = StartPose(piece);
      bodies.push_back({&piece, pose, SolidOf(piece, pose)});
      if (piece.IsTimed()) timed.set(bodies.size() - 1);
    }
  }

  int Count() const { return static_cast<int>(bodies.size()); }
  const Body& operator[](int index) const { return bodies[index]; }
  /// The pieces that move by themselves.
  const PieceSet& Timed() const { return timed; }

  void Set(int index, const Pose& pose) {
    bodies[index].pose = pose;
    bodies[index].solid = SolidOf(*bodies[index].piece, pose);
  }
  void Remove(int index) {
    bodies[index].pose.isAbsent = true;
    bodies[index].solid = {};
    timed.reset(index);
  }

 private:
  std::vector<Body> bodies;
  PieceSet timed;
};

}  // namespace LevelMaker
