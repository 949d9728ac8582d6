/*
 * Keeps the name and index of the current scene and swaps it for another. `Load` only stores a
 * request; `LoadRequested` takes it out and hands it to `LoadNow`, which builds all the new
 * objects before it unloads anything, so a failed build leaves the running scene alone. Lookups
 * walk the same roots that `Lifecycle` keeps for the objects attached here.
 */
#include "platform/scene/scenes.h"

#include "platform/core/immortal.h"
#include "platform/core/log.h"
#include "platform/scene/content_files.h"
#include "platform/scene/fields.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/scene_loading.h"
#include "platform/scene/template_expansion.h"

namespace {

struct SceneState {
  std::string activeName;
  int activeIndex = -1;
  // One request at most: a later `Load` replaces one that has not been carried out.
  std::optional<std::string> requested;
  Event<> onLoaded;
};

SceneState& State() { return Immortal<SceneState>(); }

const std::vector<ContentFiles::File>& SceneFiles() {
  return ContentFiles::All(ContentFiles::Kind::scene);
}

SceneObject::List BuildScene(const ContentFiles::File& file) {
  Json scene = file.Read();
  const FieldValue::Origin origin{file.label};
  Fields().Read(FieldValue(scene, origin), "objects");
  Json* objects = scene.Find("objects");
  if (!objects) throw ContentError(file.label + ": expected the field objects");
  // Rewrites the list in place, so `BuildObjects` gets objects with their templates already merged
  // in.
  ExpandTemplatesInList(*objects, file.label);
  return BuildObjects(objects->AsArray(), file.label);
}

}  // namespace

void SceneLoading::LoadNow(const std::string& name) {
  const auto* file = ContentFiles::Find(ContentFiles::Kind::scene, name);
  if (!file) throw ContentError("there is no scene " + name);
  SceneObject::List built = BuildScene(*file);

  // Before the first load the index is still -1, so nothing is unloaded.
  if (State().activeIndex >= 0) Lifecycle::Unload(Lifecycle::Unloading::scene);
  State().activeName = file->name;
  // Relies on `Find` pointing into the same array that `SceneFiles` returns: the third file gives
  // 2.
  State().activeIndex = static_cast<int>(file - SceneFiles().data());

  std::vector<SceneObject*> roots;
  // Each stage finishes for all roots before the next begins, so code that runs in a later stage
  // can already find the objects of every root.
  for (auto& root : built) roots.push_back(&Lifecycle::Attach(std::move(root), nullptr));
  for (SceneObject* root : roots) Lifecycle::RunEditingSteps(*root);
  for (SceneObject* root : roots) Lifecycle::Refresh(*root);
  RunGuarded(nullptr, [] { State().onLoaded.Raise(); });
}

void SceneLoading::LoadRequested() {
  // Cleared before the load, so a failed one is not tried again and a request made during the load
  // is kept for the next call.
  if (const auto name = std::exchange(State().requested, std::nullopt)) {
    RunGuarded(nullptr, [&] { LoadNow(*name); });
  }
}

namespace Scenes {

Ref<SceneObject> CreateObject(std::string name, Ref<SceneObject> parent) {
  SceneObject& object = Lifecycle::Attach(
      std::make_unique<SceneObject>(std::move(name), std::make_unique<Transform>()), parent.Get());
  Lifecycle::Refresh(object);
  return object;
}

void Load(std::string name) { State().requested = std::move(name); }

void Load(int index) {
  // A wrong index fails only when the request is carried out, with a message such as "there is no
  // scene of index 7".
  Load(index >= 0 && index < Count() ? SceneFiles()[index].name
                                     : "of index " + std::to_string(index));
}

Event<>& OnLoaded() { return State().onLoaded; }
const std::string& ActiveName() { return State().activeName; }
int ActiveIndex() { return State().activeIndex; }
int Count() { return static_cast<int>(SceneFiles().size()); }
const SceneObject::List& Roots() { return Lifecycle::Roots(); }
std::uint32_t StructureVersion() { return Lifecycle::StructureVersion(); }

Ref<SceneObject> FindObject(std::string_view name) {
  Ref<SceneObject> found;
  for (const auto& root : Roots()) {
    root->ForEachInTree([&](SceneObject& object) {
      // The walk cannot be stopped early, so `!found` is what keeps the first match.
      if (!found && object.IsActiveInHierarchy() && object.Name() == name) found = object;
    });
  }
  return found;
}

}  // namespace Scenes
