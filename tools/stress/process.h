#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>

/// How often each thing happened.
using Tally = std::map<std::string, long>;

void Add(Tally& sum, const Tally& more);

/// Does some work in a forked copy of this process. The game can be started only once in a process,
/// and a crash must not end a campaign.
class Process {
 public:
  struct Outcome {
    Tally tally;
    /// What the work threw, or how the process died; empty when all went well.
    std::string fault;
    bool wasKilled = false;
  };

  explicit Process(const std::function<Tally()>& work);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  /// Sends it SIGKILL.
  void Kill() const;
  bool HasEnded() const;
  /// Waits for its end. Call it once.
  Outcome Wait() const;
  /// The same, throwing its fault.
  Tally Result() const;

  /// From now on this process and its children die if they hang or take absurd amounts of memory.
  static void LimitThisOne();

 private:
  int report;  // A file in memory, which the child fills.
  pid_t child;
};
