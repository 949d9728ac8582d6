#pragma once

#include "platform/physics/hinge_joint.h"

class b2Joint;
class BodyMirror;
class Solver;

/// Keeps a `HingeJoint` in the solver, and remakes it when its settings change.
class HingeMirror {
 public:
  explicit HingeMirror(HingeJoint& source) : source(&source) {}

  HingeJoint& Source() const { return *source; }
  bool Holds(const BodyMirror& body) const { return made.own == &body || made.other == &body; }

  /// After the poses have been pushed. Either body may be null.
  void Push(Solver& solver, BodyMirror* own, BodyMirror* other);
  void Release();

 private:
  struct Settings {
    BodyMirror* own = nullptr;
    BodyMirror* other = nullptr;
    Vec2 anchor{0};
    Vec2 connectedAnchor{0};
    bool autoConnectedAnchor = false;
    bool operator==(const Settings&) const = default;
  };

  Vec2 ConnectedPin(Vec2 pin) const;

  HingeJoint* source;
  b2Joint* joint = nullptr;
  Settings made;
};
