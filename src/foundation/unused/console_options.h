#pragma once

#include <vector>

#include "platform/core/debug_console.h"
#include "platform/core/immortal.h"

/// A page of options for the debug console, which shows one at a time.
class ConsoleOptions_ContainerBase : public DebugConsole::OptionContainer {
 public:
  /// Every page ever made.
  static std::vector<const ConsoleOptions_ContainerBase*>& instances() {
    return Immortal<std::vector<const ConsoleOptions_ContainerBase*>>();
  }
  /// The page last opened, even once it is closed.
  static ConsoleOptions_ContainerBase* openObject() { return lastOpened; }

  static void Close() {
    if (!lastOpened) return;
    DebugConsole::RemoveOptionContainer(*lastOpened);
    lastOpened->shown = false;
  }

  bool isOpen() const { return shown; }

 protected:
  ConsoleOptions_ContainerBase() { instances().push_back(this); }

  static void Show(ConsoleOptions_ContainerBase& page) {
    if (page.shown) return;
    Close();
    DebugConsole::AddOptionContainer(page);
    lastOpened = &page;
    page.shown = true;
  }

 private:
  static inline ConsoleOptions_ContainerBase* lastOpened = nullptr;
  bool shown = false;
};

/// Base of a page `T`, of which there is one.
template <class T>
class ConsoleOptions_ContainerBaseGeneric : public ConsoleOptions_ContainerBase {
 public:
  static T& instance() { return Immortal<T>(); }
  static void Open() { Show(instance()); }
};
