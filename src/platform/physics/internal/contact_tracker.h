#pragma once

#include <tuple>
#include <vector>

#include "platform/physics/internal/collider_mirror.h"

/// Knows which pairs of colliders touch, and turns the difference from step to step into calls of
/// the `ContactHandler`s. Triggers are tested here, not by the solver, so that nothing but a change
/// of place makes them enter or exit.
class ContactTracker {
 public:
  /// These two have touched during the step under way.
  void Note(Collider& a, Collider& b);
  /// Ends the step. The handlers may change `colliders`.
  void Report(const std::vector<ColliderMirror>& colliders);

 private:
  enum class Phase { enter, stay, exit };
  struct Pair {
    std::uint64_t serialA;
    std::uint64_t serialB;
    bool isOverlap;
    Ref<Collider> a;
    Ref<Collider> b;

    auto Key() const { return std::tuple(serialA, serialB, isOverlap); }
  };
  struct Candidate {
    const ColliderMirror* mirror;
    Rect bounds;
  };

  void NoteOverlaps(const std::vector<ColliderMirror>& colliders);
  void KeepLingeringContacts();
  void SortTouching();
  static bool Holds(const std::vector<Pair>& sorted, const Pair& pair);
  static void Deliver(const Pair& pair, Phase phase);

  std::vector<Pair> touching;
  std::vector<Pair> touchedBefore;
  std::vector<Candidate> candidates;
};
