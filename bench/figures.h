#pragma once

#include <vector>

class Player;

/// Seconds for the game and for its floor. The two are run in turns, and the best of each is kept:
/// whatever else the machine does can only add time.
struct Timing {
  double game = 1e9;
  double floor = 1e9;
};

/// The numbers of all the levels.
std::vector<int> Levels();
/// The level with the most shapes in its physics world.
int BusiestLevel(Player& player);

/// A frame with one physics step and six balls in flight, beside a bare step.
Timing UndrawnFrame(Player& player, int level);
/// The same frame, drawn and shown, beside one of the bare program.
Timing DrawnFrame(Player& player, int level);
/// The frame that loads the level and its first frame, without drawing.
double LoadSeconds(Player& player, int level);

struct ProgramFigures {
  Timing start;
  double peakMebibytes = 0;
  double barePeakMebibytes = 0;
};
/// The real program, started on a record that is at that level, beside the bare one.
ProgramFigures MeasurePrograms(Player& player, int level);

/// Plays from one level on to another in one sitting, drawing each level and its win.
void PlayLevels(Player& player, int first, int last);
/// The MiB in use on the heap. It opens Level10, so that the scene's own size is always the same.
double HeapInLevel10(Player& player);
