/*
 * Checks that preferences survive failed writes, sudden kills and damaged files. Fault replaces
 * the table of file calls, so that a chosen step of a save fails or ends the process, and the
 * tests repeat a save with the fault at each step in turn. After each one the stored file must be
 * wholly the old text or wholly the new. The expected call numbers depend on the exact length of
 * the test's text and on the order of calls in a save.
 */
#include "platform/device/preferences.h"

#include <fmt/format.h>
#include <unistd.h>

#include <climits>

#include "platform/core/files.h"
#include "platform/device/atomic_file.h"
#include "platform/engine.h"
#include "support/engine_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

/// While it lives, the file call of the given number, counted from 1, fails as on a full disk or
/// kills the process. Writes are short, so that a file can be left half written.
class Fault {
 public:
  // The replaced calls share static state, so one Fault may live at a time: a second would save
  // the first one's table as the real one, and its calls would then lead back to themselves.
  explicit Fault(int call, bool kills = false) {
    callsLeft = call;
    killing = kills;
    real = fileCalls;
    fileCalls = {
        .open = [](auto... args) { return Strikes() ? -1 : real.open(args...); },
        .write =
            [](int file, const void* data, size_t size) {
              // With at most 5 bytes a call, the 12 bytes of a stored file take three writes: 5, 5
              // and 2.
              return Strikes() ? -1 : real.write(file, data, std::min<size_t>(size, 5));
            },
        .sync = [](int file) { return Strikes() ? -1 : real.sync(file); },
        .close = [](int file) { return real.close(file) != 0 || Strikes() ? -1 : 0; },
        .rename = [](auto... args) { return Strikes() ? -1 : real.rename(args...); },
    };
  }
  ~Fault() { fileCalls = real; }

 private:
  // Strikes once, when the count reaches zero, and lets later calls through. With call 2 the count
  // goes 1, 0, -1, and the second call fails.
  static bool Strikes() {
    if (--callsLeft != 0) return false;
    if (killing) _exit(9);
    errno = ENOSPC;
    return true;
  }

  static inline FileCalls real;
  static inline int callsLeft = 0;
  static inline bool killing = false;
};

// A Fault made in the argument lives until the caller's full expression ends, so it covers the
// flush and is then undone.
bool FlushWith(const Fault&) { return Preferences::Flush(); }

class PreferenceStore : public EngineTest {
 protected:
  static constexpr const char* before = "{\"coins\":1}\n";
  static constexpr const char* after = "{\"coins\":2}\n";
  // Open, three writes, sync, close and rename; then the folder's open, sync and close.
  static constexpr int renameCall = 7;
  static constexpr int lastCall = 10;

  void OpenWith(std::string_view text) {
    folder.Write("prefs.json", text);
    Preferences::Open(folder.Path());
  }
  std::string Stored(const std::string& suffix = {}) {
    return ReadFile(folder.Path() / ("prefs.json" + suffix));
  }
};

TEST_F(PreferenceStore, KeepsWhatWasFlushedAndNothingLater) {
  OpenWith(R"({"old": 1})");
  Preferences::SetInt("low", INT_MIN);
  Preferences::SetString("name \"∞\"", "line\nbreak");
  Preferences::DeleteKey("old");
  ASSERT_TRUE(Preferences::Flush());
  Preferences::SetInt("late", 1);

  // Opening again reads the disk, which drops the change made after the flush.
  Preferences::Open(folder.Path());
  EXPECT_EQ(Preferences::GetInt("low"), INT_MIN);
  EXPECT_EQ(Preferences::GetString("name \"∞\""), "line\nbreak");
  EXPECT_FALSE(Preferences::HasKey("old"));
  EXPECT_FALSE(Preferences::HasKey("late"));
  // A value of another kind counts as absent, so the caller's default is returned.
  EXPECT_EQ(Preferences::GetString("low", "other kind"), "other kind");
  EXPECT_EQ(Preferences::GetInt("name \"∞\"", 7), 7);
}

TEST_F(PreferenceStore, IsFlushedAtAPause) {
  OpenWith(before);
  Preferences::SetInt("coins", 2);
  Engine::SetPaused(true);
  EXPECT_EQ(Stored(), after);
}

TEST_F(PreferenceStore, ReportsEachFailedStepAndKeepsAWholeFile) {
  for (int call = 1; call <= lastCall; ++call) {
    SCOPED_TRACE(call);
    OpenWith(before);
    // Without this, a message from an earlier round could satisfy the check below.
    logged.clear();
    Preferences::SetInt("coins", 2);
    EXPECT_FALSE(FlushWith(Fault(call)));
    EXPECT_THAT(logged, Contains(HasSubstr("No space left")));
    // Up to the rename the old file stands. Calls 8 to 10 concern the folder, so their failure is
    // reported although the new text is already in place.
    EXPECT_EQ(Stored(), call <= renameCall ? before : after);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.json.tmp"));

    // A fault at call 11 would fail a save that took more than ten calls, so this also guards
    // lastCall against being too low.
    EXPECT_TRUE(FlushWith(Fault(lastCall + 1)));
    EXPECT_EQ(Stored(), after);
  }
}

TEST_F(PreferenceStore, SurvivesAKillAtEachStep) {
  for (int call = 1; call <= lastCall; ++call) {
    OpenWith(before);
    Preferences::SetInt("coins", 2);
    // The kill happens in the child of the death test; exit code 9 proves that the chosen call was
    // reached.
    EXPECT_EXIT(FlushWith(Fault(call, true)), testing::ExitedWithCode(9), "");
    EXPECT_EQ(Stored(), call <= renameCall ? before : after) << call;
  }
}

TEST_F(PreferenceStore, MovesEachUnreadableFileAsideAndSalvagesWhatItCan) {
  const std::string texts[] = {"",
                               R"({"coins": 1)",
                               "[1]",
                               "\xff\xfe",
                               std::string(100'000, '[') + std::string(100'000, ']'),
                               R"({"big": 2147483648, "half": 0.5, "list": [], "coins": 1})"};
  // Each text replaces the file before opening. The last holds a number one above INT_MAX, a
  // fraction and a list; just "coins" can be salvaged, and it is stored without a flush.
  for (const std::string& text : texts) OpenWith(text);
  EXPECT_EQ(Stored(), before);
  // The first file moved aside gets no number, and the second gets "-2".
  for (size_t i = 0; i < std::size(texts); ++i) {
    EXPECT_EQ(Stored(i == 0 ? ".unreadable" : fmt::format(".unreadable-{}", i + 1)), texts[i]);
  }
}

TEST_F(PreferenceStore, NeverOverwritesAnUnreadableFileThatWillNotMove) {
  {
    // The scope ends this Fault before the next is made. As the damaged file could not be moved, a
    // later flush has to move it before writing, and must fail while it cannot.
    const Fault cannotMove(1);
    OpenWith("damaged");
  }
  Preferences::SetInt("coins", 2);
  EXPECT_FALSE(FlushWith(Fault(1)));
  EXPECT_EQ(Stored(), "damaged");

  EXPECT_TRUE(Preferences::Flush());
  EXPECT_EQ(Stored(), after);
  EXPECT_EQ(Stored(".unreadable"), "damaged");
}

}  // namespace
