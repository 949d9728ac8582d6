/*
 * Replaces each use of a template in content JSON by the template's contents. For an object, its
 * own children are expanded first; then an instance of the template is made, filled with
 * parameters and itself expanded; then the overrides are merged in, and last the object's own
 * members. Each nested template gets its own `Expander`, linked to the one that asked for it,
 * which serves to detect loops and to name the right file in errors. Files as read and default
 * expansions are kept for later calls.
 */
#include "platform/scene/template_expansion.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/immortal.h"
#include "platform/scene/content_files.h"
#include "platform/scene/fields.h"
#include "platform/scene/parameters.h"

namespace {

// Both are keyed by the path of the template's file. `expanded` holds results with default
// parameters only.
struct Templates {
  std::map<std::string, Json> asWritten;
  std::map<std::string, Json> expanded;
};

Json TakeMember(Json& object, std::string_view key) {
  Json* member = object.Find(key);
  if (!member) return {};
  // Moved out first, since erasing the key destroys the member. A missing key gives null, which
  // the callers test for.
  Json taken = std::move(*member);
  object.Erase(key);
  return taken;
}

bool HasName(const Json& object, std::string_view name) {
  const Json* own = object.Find("name");
  return own && own->IsString() && own->AsString() == name;
}

bool IsLeftOut(const Json& object) {
  const Json* when = object.Find("when");
  // A missing `when` keeps the object, as does a value such as 1 or a text.
  return when && (when->IsNull() || *when == Json(false) || *when == Json(0));
}

/// The nearest object of that name under `object`.
Json* FindUnder(Json& object, std::string_view name) {
  std::vector<Json*> queue{&object};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    Json* children = queue[i]->Find("children");
    if (!children) continue;
    for (Json& child : children->AsArray()) {
      if (HasName(child, name)) return &child;
      queue.push_back(&child);
    }
  }
  return nullptr;
}

// Each part of the path may skip levels: "arm/hand" takes the nearest arm at any depth, then the
// nearest hand under it. If that arm has no hand, no other arm is tried.
Json* FindByPath(Json& object, std::string_view path) {
  const std::size_t slash = path.find('/');
  Json* first = FindUnder(object, path.substr(0, slash));
  return first && slash != std::string_view::npos ? FindByPath(*first, path.substr(slash + 1))
                                                  : first;
}

// The patch wins. Objects merge member by member, children are appended, and other values, lists
// included, are replaced whole: {a: 1, b: {c: 2, d: 3}} patched with {b: {d: 4}} gives {a: 1, b:
// {c: 2, d: 4}}.
void Merge(Json& base, Json patch) {
  for (auto& [key, member] : patch.AsObject()) {
    Json* known = base.Find(key);
    if (known && known->IsObject() && member.IsObject()) {
      Merge(*known, std::move(member));
    } else if (known && key == "children") {
      std::ranges::move(member.AsArray(), std::back_inserter(known->AsArray()));
    } else {
      base.Set(key, std::move(member));
    }
  }
}

/// Expands the objects of one file. `user` leads to the file that named this one.
class Expander {
 public:
  explicit Expander(std::string_view file, const Expander* user = nullptr)
      : file(file), user(user) {}

  void ExpandList(Json& objects) const {
    if (!objects.IsArray()) Fail(objects, "expected a list of objects");
    // Done before expansion, so a template that only a left-out object names is never looked up.
    std::erase_if(objects.AsArray(), IsLeftOut);
    for (Json& object : objects.AsArray()) Expand(object);
  }

  void Expand(Json& object) const {
    if (!object.IsObject()) Fail(object, "expected an object");
    // Only `ExpandList` tests this key; here it is dropped untested, so that it does not reach the
    // result.
    object.Erase("when");
    // Done before the merge, while these children can still be told from the template's and errors
    // name the file they stand in.
    if (Json* children = object.Find("children")) ExpandList(*children);
    if (!object.Find("template")) return;
    try {
      ApplyTemplate(object);
    } catch (const JsonError& error) {
      Fail(object, error.what());
    }
  }

 private:
  void ApplyTemplate(Json& object) const {
    Json result = Instance(object, TakeMember(object, "with"));
    if (Json overrides = TakeMember(object, "overrides"); !overrides.IsNull()) {
      // Applied before the object's own members are merged, so a path cannot reach children that
      // the object itself adds.
      for (auto& [path, patch] : overrides.AsObject()) {
        Json* target = FindByPath(result, path);
        if (!target) Fail(object, "field overrides: the template has no object " + path);
        // Added children are written in this file, so this `Expander` handles them, not the
        // template's.
        if (Json* children = patch.Find("children")) ExpandList(*children);
        Merge(*target, std::move(patch));
      }
    }
    // The object's name replaces the template's and its children follow the template's. Its
    // "template" key is still there and is carried over too.
    Merge(result, std::move(object));
    object = std::move(result);
  }

  Json Instance(const Json& object, const Json& arguments) const {
    const std::string& name = object.At("template").AsString();
    const auto* source = ContentFiles::Find(ContentFiles::Kind::objectTemplate, name);
    if (!source) Fail(object, "field template: there is no template " + name);
    // The outermost `Expander`, which has no user, is not compared: `ExpandedTemplate` gives it
    // the template's own label, which would look like a loop.
    for (const Expander* above = user ? this : nullptr; above && above->user; above = above->user) {
      if (above->file == source->label) Fail(object, "the template " + name + " holds itself");
    }

    // A copy, as the steps below change it and the kept one must stay as written.
    Json instance = AsWritten(*source);
    const Expander inner(source->label, this);
    if (!instance.IsObject()) inner.Fail(instance, "expected an object");
    const Json parameters = Parameters(object, TakeMember(instance, "parameters"), arguments);
    try {
      SubstituteParameters(instance, parameters);
    } catch (const std::invalid_argument& error) {
      Fail(object, fmt::format("{}: {}", source->label, error.what()));
    }
    // Set before expansion, where it beats the name of an inner template: a nameless "boss" built
    // on "enemy" is called boss.
    if (!instance.Find("name")) instance.Set("name", name);
    inner.Expand(instance);
    return instance;
  }

  Json Parameters(const Json& object, Json defaults, const Json& arguments) const {
    if (arguments.IsNull()) return defaults;
    // The defaults double as the list of allowed names: {hp: 10, speed: 2} with {speed: 5} gives
    // {hp: 10, speed: 5}, and an unlisted name fails.
    for (const auto& [name, value] : arguments.AsObject()) {
      if (!defaults.Find(name)) Fail(object, "field with: the template has no parameter " + name);
      defaults.Set(name, value);
    }
    return defaults;
  }

  static const Json& AsWritten(const ContentFiles::File& source) {
    auto& known = Immortal<Templates>().asWritten;
    const auto found = known.find(source.path.native());
    if (found != known.end()) return found->second;
    // References into a `std::map` survive later insertions, so they can be handed out. A read
    // that throws stores nothing.
    return known.emplace(source.path.native(), source.Read()).first->second;
  }

  [[noreturn]] void Fail(const Json& object, std::string_view problem) const {
    const Json* name = object.Find("name") ? object.Find("name") : object.Find("template");
    throw ContentError(fmt::format("{}: object {}: {}", file,
                                   (name ? *name : object).Dump().substr(0, 60), problem));
  }

  // Borrowed, like `user`: both must outlive this object.
  std::string_view file;
  const Expander* user;
};

}  // namespace

void ExpandTemplates(Json& object, std::string_view file) { Expander(file).Expand(object); }

void ExpandTemplatesInList(Json& objects, std::string_view file) {
  Expander(file).ExpandList(objects);
}

const Json& ExpandedTemplate(const std::string& name) {
  const auto* source = ContentFiles::Find(ContentFiles::Kind::objectTemplate, name);
  if (!source) throw ContentError("there is no template " + name);
  auto& known = Immortal<Templates>().expanded;
  const auto found = known.find(source->path.native());
  if (found != known.end()) return found->second;

  // An object that only names the template takes the same way as any other use of it.
  Json object;
  object.Set("template", name);
  ExpandTemplates(object, source->label);
  return known.emplace(source->path.native(), std::move(object)).first->second;
}
