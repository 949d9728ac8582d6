#pragma once

#include <string>
#include <vector>

/// What the frame probe saw of a program.
struct ProbedRun {
  /// Seconds from the start of the process to the end of each frame.
  std::vector<double> frameEnds;
  double peakMebibytes = 0;
};

/// Runs a program that lies beside this one for that many frames. `command` starts with its name.
ProbedRun RunProbed(std::vector<std::string> command, int frames);

/// The steady clock.
double SecondsNow();
