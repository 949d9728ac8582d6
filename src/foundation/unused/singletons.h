#pragma once

#include <cxxabi.h>

#include <cstdlib>

#include "platform/scene/data_asset.h"
#include "platform/scene/scene_object.h"

/// Base of a component `T` of which a scene has one: a second destroys its own object.
template <class T>
class SingletonBehaviour : public Component {
 public:
  static Ref<T> instance() { return first; }

 protected:
  void OnCreate() override {
    if (!first) {
      first = static_cast<T*>(this);
    } else if (first.Get() != this) {
      GetObject().Destroy();
    }
  }

 private:
  static inline Ref<T> first;
};

/// Base of a data asset `T` of which there is one, named after its type.
template <class T>
class SingletonDataAsset : public DataAsset {
 public:
  /// Empty when there is no such asset.
  static Ref<T> Instance() {
    if (!instance) {
      instance = LoadAsset<T>(PlainTypeName());
      if (instance) static_cast<SingletonDataAsset&>(*instance).OnInitialize();
    }
    return instance;
  }

 private:
  /// Once, after the asset has been loaded.
  virtual void OnInitialize() {}

  static std::string PlainTypeName() {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : "";
    return name.substr(name.rfind(':') + 1);
  }

  static inline Ref<T> instance;
};
