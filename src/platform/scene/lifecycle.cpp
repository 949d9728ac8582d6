/*
 * Keeps the tree of objects in the scene and takes components from creation, through their frame
 * steps, to destruction. Attaching and activity changes only set flags; Refresh then runs the
 * creation, enabling and disabling steps, and RunFirstFrames passes a running component from the
 * waiting list to the step lists. Destruction is deferred: Mark and MarkAt only record, and
 * DestroyMarked runs the last steps before it deletes anything. The step lists hold raw pointers,
 * so DeleteMarked must strip them before a component is freed.
 */
#include "platform/scene/lifecycle.h"

#include <algorithm>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/immortal.h"
#include "platform/core/log.h"
#include "platform/scene/routines.h"
#include "platform/tween/tween.h"

namespace {

struct TimedDestruction {
  Ref<SceneObject> object;
  double gameTime;
};

struct World {
  SceneObject::List roots;
  // Starts ahead of treeOrderVersion, so the first TreeOrder call numbers the tree.
  std::uint32_t structureVersion = 1;
  std::uint32_t treeOrderVersion = 0;

  // A created component waits here until it is running and gets its first-frame step; only then
  // does it join the three lists below.
  std::vector<Component*> awaitingFirstFrame;
  std::vector<Component*> physicsSteps;
  std::vector<Component*> frames;
  std::vector<Component*> lateFrames;

  // A Ref tests false once its target is gone, so a marked child may be deleted with its parent
  // before its own turn comes.
  std::vector<Ref<SceneObject>> markedObjects;
  std::vector<Ref<Component>> markedComponents;
  std::vector<TimedDestruction> timed;
  bool unloading = false;
};

World& TheWorld() { return Immortal<World>(); }

// Steps may add and move objects, so they are run from a list and not during a walk.
void Collect(SceneObject& root, std::vector<Component*>& components) {
  root.ForEachInTree([&](const SceneObject& object) {
    for (const auto& component : object.Components()) components.push_back(component.get());
  });
}

std::vector<Component*> ComponentsUnder(SceneObject& root) {
  std::vector<Component*> components;
  Collect(root, components);
  return components;
}

// Disabled components are included, since only the object's activity is tested. The test comes
// just before each step because an earlier step may have deactivated the object.
template <class Step>
void RunOnEveryActive(Step step) {
  std::vector<Component*> components;
  for (const auto& root : TheWorld().roots) Collect(*root, components);
  for (Component* component : components) {
    if (!component->GetObject().IsActiveInHierarchy()) continue;
    RunGuarded(component, [&] { step(*component); });
  }
}

// `wanted` must be in `owners`, since the search result is used unchecked. The pointer is moved
// out before the erase, so the destructor runs in the caller's hands, when the list is whole
// again.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& wanted) {
  const auto place = std::ranges::find(owners, &wanted, &std::unique_ptr<T>::get);
  std::unique_ptr<T> taken = std::move(*place);
  owners.erase(place);
  return taken;
}

}  // namespace

const SceneObject::List& Lifecycle::Roots() { return TheWorld().roots; }

std::uint32_t Lifecycle::StructureVersion() { return TheWorld().structureVersion; }

// Numbers the scene again only if its structure has changed since the last numbering. An object
// outside the scene is not reached and keeps the number it had.
int Lifecycle::TreeOrder(const SceneObject& object) {
  World& world = TheWorld();
  if (world.treeOrderVersion != world.structureVersion) {
    world.treeOrderVersion = world.structureVersion;
    int next = 0;
    for (const auto& root : world.roots) {
      root->ForEachInTree([&](SceneObject& each) { each.treeOrder = next++; });
    }
  }
  return object.treeOrder;
}

// Under a parent outside the scene only the link is made; the flags follow when the top of that
// tree is attached to the scene.
SceneObject& Lifecycle::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent) {
  SceneObject& attached = *object;
  (parent ? parent->children : TheWorld().roots).push_back(std::move(object));
  attached.parent = parent;
  attached.GetTransform().Invalidate();
  if (!parent || parent->inScene) {
    attached.ForEachInTree([](SceneObject& each) { each.inScene = true; });
    UpdateActivity(attached);
  }
  return attached;
}

// Ownership passes to the caller. DeleteMarked drops the result at once, which destroys the
// object.
std::unique_ptr<SceneObject> Lifecycle::Detach(SceneObject& object) {
  ++TheWorld().structureVersion;
  return TakeOut(object.parent ? object.parent->children : TheWorld().roots, object);
}

// Each object reads its parent's new result, so the walk must reach parents before children. The
// parent above `root` is read as it stands and must be up to date.
void Lifecycle::UpdateActivity(SceneObject& root) {
  ++TheWorld().structureVersion;
  root.ForEachInTree([](SceneObject& object) {
    object.activeInHierarchy =
        object.inScene && object.active && (!object.parent || object.parent->activeInHierarchy);
  });
}

void Lifecycle::Refresh(SceneObject& root) {
  // The list is a snapshot, so components that a step adds under `root` are not visited here.
  for (Component* component : ComponentsUnder(root)) Refresh(*component);
}

// Compares what has run with what is due, so a repeated call without a change runs no step. A
// disabled component on an active object gets OnCreate, but then `running` is already false as
// wanted, and OnEnable waits.
void Lifecycle::Refresh(Component& component) {
  Component::Steps& steps = component.steps;
  const SceneObject& object = component.GetObject();
  if (steps.ended) return;
  if (object.activeInHierarchy && !steps.created) {
    // Set before the call, so that a Refresh from within OnCreate does not create it twice.
    steps.created = true;
    TheWorld().awaitingFirstFrame.push_back(&component);
    RunGuarded(&component, [&] { component.OnCreate(); });
  }
  if (!object.activeInHierarchy) Routines::StopAll(component);
  // The flags are read anew here, since OnCreate may have changed them.
  if (steps.running == (object.activeInHierarchy && steps.enabled)) return;
  // Flipped before the step, so a nested Refresh finds nothing left to do.
  steps.running = !steps.running;
  RunGuarded(&component, [&] { steps.running ? component.OnEnable() : component.OnDisable(); });
}

// Unguarded, unlike the other steps, so what OnReset throws reaches the caller.
void Lifecycle::RunReset(Component& component) { component.OnReset(); }

void Lifecycle::RunEditingSteps(SceneObject& root) {
  for (Component* component : ComponentsUnder(root)) {
    // One guard holds both steps, so WhileEditing is skipped if OnValidate throws.
    RunGuarded(component, [&] {
      component->OnValidate();
      component->WhileEditing();
    });
  }
}

void Lifecycle::RunFirstFrames() {
  World& world = TheWorld();
  // A first-frame step may create components, or enable some that were passed over.
  for (bool ranAny = true; std::exchange(ranAny, false);) {
    // Goes by index and reads the size each time, because a step may append to this list.
    for (std::size_t i = 0; i < world.awaitingFirstFrame.size(); ++i) {
      Component* component = world.awaitingFirstFrame[i];
      if (!component->steps.running || component->IsMarkedDestroyed()) continue;
      // Clearing the slot keeps the indexes steady. The nulls must be erased before DeleteMarked
      // runs, as it dereferences every entry.
      world.awaitingFirstFrame[i] = nullptr;
      for (auto* list : {&world.physicsSteps, &world.frames, &world.lateFrames}) {
        list->push_back(component);
      }
      RunGuarded(component, [&] { component->OnFirstFrame(); });
      ranAny = true;
    }
    if (ranAny) std::erase(world.awaitingFirstFrame, nullptr);
  }
}

// A step must not lead to RunFirstFrames or DeleteMarked, which change the list being walked.
// `unused` is read after the call, so a bit set during the step counts at once and takes the
// component off this list.
void Lifecycle::RunStep(std::vector<Component*>& components, void (Component::*step)(),
                        std::uint8_t bit) {
  bool anyUnused = false;
  for (Component* component : components) {
    if (component->steps.running) RunGuarded(component, [&] { (component->*step)(); });
    anyUnused |= (component->steps.unused & bit) != 0;
  }
  if (anyUnused) std::erase_if(components, [&](Component* c) { return c->steps.unused & bit; });
}

void Lifecycle::RunPhysicsSteps() {
  RunStep(TheWorld().physicsSteps, &Component::OnPhysicsStep, Component::physicsStepBit);
}

void Lifecycle::RunFrames() {
  RunStep(TheWorld().frames, &Component::OnFrame, Component::frameBit);
}

void Lifecycle::RunLateFrames() {
  RunStep(TheWorld().lateFrames, &Component::OnLateFrame, Component::lateFrameBit);
}

void Lifecycle::RunGizmos() {
  RunOnEveryActive([](Component& component) { component.OnDrawGizmos(); });
}

void Lifecycle::RaisePause(bool paused) {
  RunOnEveryActive([&](Component& component) { component.OnPause(paused); });
}

void Lifecycle::RaiseQuit() {
  RunOnEveryActive([](Component& component) { component.OnQuit(); });
}

// A second mark adds nothing, because the exchange returns the earlier flag.
void Lifecycle::Mark(SceneObject& object) {
  if (!std::exchange(object.marked, true)) TheWorld().markedObjects.emplace_back(object);
}

void Lifecycle::Mark(Component& component) {
  if (!std::exchange(component.steps.marked, true)) {
    TheWorld().markedComponents.emplace_back(component);
  }
}

// An object may be entered several times. The earliest time wins, since DestroyMarked drops the
// other entries once the object is marked.
void Lifecycle::MarkAt(SceneObject& object, double gameTime) {
  TheWorld().timed.push_back({object, gameTime});
}

/// The components that are to go and have not had their last steps.
std::vector<Component*> Lifecycle::Doomed() {
  std::vector<Component*> components;
  // What a destructor has marked may have gone with its parent since.
  for (const auto& object : TheWorld().markedObjects) {
    if (object) Collect(*object, components);
  }
  for (const auto& component : TheWorld().markedComponents) {
    if (component) components.push_back(component.Get());
  }
  std::erase_if(components, [](const Component* component) { return component->steps.ended; });
  return components;
}

// `ended` is set before the steps, so a component listed twice, by its own mark and by its
// object's, is handled once. One that was never created gets no OnDestroy.
void Lifecycle::End(const std::vector<Component*>& components) {
  // Coroutines go first, so that one component's last step cannot wake another's that goes too.
  for (Component* component : components) component->DropCoroutines();
  for (Component* component : components) {
    Component::Steps& steps = component->steps;
    if (std::exchange(steps.ended, true)) continue;
    if (std::exchange(steps.running, false)) RunGuarded(component, [&] { component->OnDisable(); });
    if (steps.created) RunGuarded(component, [&] { component->OnDestroy(); });
  }
  // The last steps may have started more of these, and they must go while their host still exists.
  for (Component* component : components) {
    component->DropCoroutines();
    Routines::StopAll(*component);
  }
  Routines::Sweep();
}

void Lifecycle::DeleteMarked() {
  World& world = TheWorld();
  for (auto* list :
       {&world.awaitingFirstFrame, &world.physicsSteps, &world.frames, &world.lateFrames}) {
    std::erase_if(*list, [](const Component* component) { return component->steps.ended; });
  }
  // What the destructors mark has not had its last steps, and waits for the next round.
  const auto objects = std::exchange(world.markedObjects, {});
  // Components go before objects, because GetObject needs the owner alive.
  for (const auto& component : std::exchange(world.markedComponents, {})) {
    if (component) TakeOut(component->GetObject().components, *component);
  }
  for (const auto& object : objects) {
    if (object) Detach(*object);  // It may have gone with its parent.
  }
  // Removing a component does not pass through Detach, so that change is counted here.
  ++world.structureVersion;
}

void Lifecycle::DestroyMarked() {
  World& world = TheWorld();
  // An entry leaves once its object is gone or marked. With gameTime 2, a clock at 1.9999995
  // already counts as due.
  std::erase_if(world.timed, [](const TimedDestruction& timed) {
    if (timed.object && Clock::GameTime() + 1e-6 >= timed.gameTime) Mark(*timed.object);
    return !timed.object || timed.object->marked;
  });
  const auto anyMarked = [&] {
    return !world.markedObjects.empty() || !world.markedComponents.empty();
  };
  Routines::Sweep();
  // Runs at least once, so stranded coroutines are dropped even when nothing is marked.
  do {
    if (anyMarked()) {
      // Last steps may mark more or add components to doomed objects, so the list is drawn up
      // again until it comes out empty.
      for (auto doomed = Doomed(); !doomed.empty(); doomed = Doomed()) End(doomed);
      DeleteMarked();
      Tweens::DropOrphans();
    }
    detail::DropStrandedCoroutines();
  } while (anyMarked());
}

// Ends only when a pass finds no root to mark, so last steps must not add a fresh root every time.
// With Unloading::scene, persistent roots stay.
void Lifecycle::Unload(Unloading what) {
  World& world = TheWorld();
  world.unloading = true;
  // Whatever the last steps leave behind belongs to the old scene as well.
  for (bool markedAny = true; std::exchange(markedAny, false);) {
    for (const auto& root : world.roots) {
      if (root->persistent && what == Unloading::scene) continue;
      Mark(*root);
      markedAny = true;
    }
    DestroyMarked();
  }
  world.unloading = false;
}

bool Lifecycle::IsUnloading() { return TheWorld().unloading; }
