#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/scene/component.h"

/// The component types that content can name.
namespace ComponentTypes {

using Factory = std::unique_ptr<Component> (*)();

void Register(std::string name, const std::type_info& type, Factory make);

template <std::derived_from<Component> T>
void Register(std::string name) {
  Register(std::move(name), typeid(T),
           []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
}

/// Null for a type that is not registered.
Factory Find(std::string_view name);
Factory Find(const std::type_info& type);

}  // namespace ComponentTypes
