#pragma once

#include <functional>
#include <string>
#include <vector>

namespace LevelMaker {

/// Runs `job(0)` to `job(count - 1)`, each in a process of its own and `workers` at a time, and
/// gives what they return, in order. Throws once all have ended, if any failed.
std::vector<std::string> RunApart(int count, int workers,
                                  const std::function<std::string(int)>& job);

}  // namespace LevelMaker
