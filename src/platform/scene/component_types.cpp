/*
 * Maps component types to the functions that make them, once by content name and once by C++ type.
 * Register fills both maps, and each Find reads one of them.
 */
#include "platform/scene/component_types.h"

#include <map>
#include <typeindex>

#include "platform/core/immortal.h"

namespace ComponentTypes {
namespace {

struct Registry {
  std::map<std::string, Factory, std::less<>> byName;
  std::map<std::type_index, Factory> byType;
};

template <class Map, class Key>
Factory Lookup(const Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second;
}

}  // namespace

void Register(std::string name, const std::type_info& type, Factory make) {
  // Assignment means that a repeated name or type takes the newest factory.
  Immortal<Registry>().byName[std::move(name)] = make;
  Immortal<Registry>().byType[type] = make;
}

Factory Find(std::string_view name) { return Lookup(Immortal<Registry>().byName, name); }

Factory Find(const std::type_info& type) {
  return Lookup(Immortal<Registry>().byType, std::type_index(type));
}

}  // namespace ComponentTypes
