#pragma once

#include <vector>

/// The pages of options that a debug console is to show.
class DebugConsole {
 public:
  struct OptionContainer {
    virtual ~OptionContainer() = default;
  };

  static void AddOptionContainer(OptionContainer& page) { containers.push_back(&page); }
  static void RemoveOptionContainer(OptionContainer& page) { std::erase(containers, &page); }
  static const std::vector<OptionContainer*>& OptionContainers() { return containers; }

 private:
  static inline std::vector<OptionContainer*> containers;
};
