#pragma once

#include <memory>
#include <vector>

#include "platform/scene/scene_object.h"

/// For the engine: holds the scene's objects and takes their components through their steps.
class Lifecycle {
 public:
  static const SceneObject::List& Roots();
  static std::uint32_t StructureVersion();
  static int TreeOrder(const SceneObject& object);

  /// Gives an object to `parent`, or to the top of the scene. No step runs until `Refresh`.
  static SceneObject& Attach(std::unique_ptr<SceneObject> object, SceneObject* parent);
  static std::unique_ptr<SceneObject> Detach(SceneObject& object);
  /// Works out which objects of the tree are active.
  static void UpdateActivity(SceneObject& root);
  /// Runs the creation, enabling and disabling steps that are due.
  static void Refresh(SceneObject& root);
  static void Refresh(Component& component);

  static void RunReset(Component& component);
  static void RunEditingSteps(SceneObject& root);

  static void RunFirstFrames();
  static void RunPhysicsSteps();
  static void RunFrames();
  static void RunLateFrames();
  static void RunGizmos();
  static void RaisePause(bool paused);
  static void RaiseQuit();

  static void Mark(SceneObject& object);
  static void Mark(Component& component);
  static void MarkAt(SceneObject& object, double gameTime);
  /// Destroys what is marked, with the coroutines, routines and tweens that go with it.
  static void DestroyMarked();

  enum class Unloading { scene, everything };
  static void Unload(Unloading what);
  static bool IsUnloading();

 private:
  static void RunStep(std::vector<Component*>& components, void (Component::*step)(),
                      std::uint8_t bit);
  static std::vector<Component*> Doomed();
  static void End(const std::vector<Component*>& components);
  static void DeleteMarked();
};
