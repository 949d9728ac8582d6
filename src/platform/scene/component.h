#pragma once

#include "platform/core/ref.h"
#include "platform/core/routine.h"

class Fields;
class SceneObject;
class Transform;

/// A piece of behaviour on a scene object. Subclasses override the private steps that they need.
/// A constructor must not touch anything outside the component: content is built and checked before
/// it joins the scene.
class Component : public Object {
 public:
  /// Lists the fields that content can set.
  virtual void Describe(Fields&) {}

  SceneObject& GetObject() const { return *sceneObject; }
  Transform& GetTransform() const;
  /// The first component of that kind on this one's object, if any. Defined in scene_object.h.
  template <class T>
  Ref<T> GetComponent() const;
  std::string Path() const override;

  /// A disabled component gets pointer and contact callbacks, but no frame or physics steps.
  bool IsEnabled() const { return steps.enabled; }
  void SetEnabled(bool enabled);
  /// True from `OnEnable` to `OnDisable`.
  bool IsActiveAndEnabled() const { return steps.running; }

  /// Removes this component, but not its object, at the end of the frame.
  void DestroyComponent();
  /// Whether it, or an object above it, will be gone at the end of the frame.
  bool IsMarkedDestroyed() const;
  /// Whether it is being destroyed by a scene load or by the end of the program.
  bool IsGoingWithScene() const;

  /// Runs the routine's first step now, and the rest as its waits end. It stops for good when this
  /// component's object is deactivated or destroyed, and never starts on an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);

 private:
  friend class Lifecycle;
  friend class SceneObject;

  /// Once, when its whole tree is built and linked and its object is first active.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, at the start of the first frame in which it is active and enabled.
  virtual void OnFirstFrame() {}
  // The engine stops calling a step once it has found that the component leaves it as it is here.
  virtual void OnPhysicsStep() { steps.unused |= physicsStepBit; }
  virtual void OnFrame() { steps.unused |= frameBit; }
  virtual void OnLateFrame() { steps.unused |= lateFrameBit; }
  /// The game goes to the background (true) or returns (false).
  virtual void OnPause(bool) {}
  virtual void OnQuit() {}
  /// Only where `OnCreate` ran. Everything that goes in the same frame still exists.
  virtual void OnDestroy() {}

  // There is no editor; the loader runs these in its place.
  /// Before the file's fields are applied. The object's other components exist.
  virtual void OnReset() {}
  /// These two run once after the fields are applied, in the scene, before any `OnCreate`.
  virtual void OnValidate() {}
  virtual void WhileEditing() {}
  /// Only when playtest is asked to show gizmos.
  virtual void OnDrawGizmos() {}

  enum StepBit : std::uint8_t { physicsStepBit = 1, frameBit = 2, lateFrameBit = 4 };
  struct Steps {
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool marked = false;
    bool ended = false;
    std::uint8_t unused = 0;
  };

  SceneObject* sceneObject = nullptr;
  Steps steps;
};
