/*
 * Runs the game where its record cannot be written, and checks that play goes on, the failure is
 * logged and the next possible save catches up. The fixture has a playtest run make a real record
 * first; a test then blocks writing by permissions or by a file size limit, plays on, lifts the
 * block and checks the record through a second run. The remaining tests cover random play: it must
 * repeat itself for a seed, and its checks must be able to fail.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "data/player/user.h"
#include "game_support/game_test.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/core/files.h"
#include "playtest/invariants.h"
#include "services/store/iap_manager.h"
#include "support/scope_guard.h"
#include "ui/popups/popup_manager.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The game on a folder that holds the record of a player at the second level.
class UnwritableFolder : public GameTest {
 protected:
  UnwritableFolder() {
    RunPlaytest(folder.Path(), "solve");
    saved = ReadFile(folder.Path() / "prefs.json");
    settings.now = std::chrono::floor<Duration>(std::chrono::system_clock::now());
  }

  // The record starts at level 2, so one solved level leads to Level3. Both words must stand in
  // the same logged entry, since AllOf is matched against single entries.
  void ExpectPlayToGoOnUnsaved(const std::string& reason) {
    Play("solve \n next");
    EXPECT_EQ(Scenes::ActiveName(), "Level3");
    EXPECT_THAT(Game().Logged(), Contains(AllOf(HasSubstr("not saved"), HasSubstr(reason))));

    // The store cannot note the payment, so it takes none.
    const int gold = User::cur().Gold();
    IAPManager::PurchaseProduct(IAPManager::goldPackIds[0]);
    Play("wait 0.5 \n click storeBuyButton \n wait 3 \n pause \n resume");
    EXPECT_EQ(User::cur().Gold(), gold);
    EXPECT_EQ(ReadFile(folder.Path() / "prefs.json"), saved);
  }

  // The second run works on a copy, so it cannot disturb the folder of the game still running. It
  // must find level 3, which the blocked saves could not write.
  void ExpectNextSaveToCatchUp() {
    Play("pause");
    const TempFolder copy;
    fs::copy(folder.Path(), copy.Path());
    EXPECT_EQ(RunPlaytest(copy.Path(), "state").LastState().At("user").At("Level"), 3);
  }

  std::string saved;
};

TEST_F(UnwritableFolder, ReadOnlyStillPlaysAndReportsTheFailedSave) {
  // The superuser heeds permissions only once it has given up its capabilities.
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
  // Version 3 of the interface spreads the capability bits over two structures; the bit cleared
  // below lies in the first.
  __user_cap_data_struct capabilities[2]{};
  ASSERT_EQ(syscall(SYS_capget, &header, capabilities), 0);
  const ScopeGuard regain([header, held = std::to_array(capabilities)]() mutable {
    syscall(SYS_capset, &header, held.data());
  });
  // Only the effective bit goes. The permitted set keeps it, which is what lets the guard raise it
  // again.
  capabilities[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
  ASSERT_EQ(syscall(SYS_capset, &header, capabilities), 0);
  for (const auto& file : fs::directory_iterator(folder.Path())) {
    fs::permissions(file, fs::perms::owner_read);
  }
  // Without write permission on the folder, no new file can be created there or moved into place
  // either.
  fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::remove);

  ExpectPlayToGoOnUnsaved("Permission denied");
  fs::permissions(folder.Path(), fs::perms::owner_all);
  ExpectNextSaveToCatchUp();
}

TEST_F(UnwritableFolder, FullStillPlaysAndReportsTheFailedSave) {
  // There is room for the beginning of a file, but not for its end.
  const auto oversize = std::signal(SIGXFSZ, SIG_IGN);
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // The limit and the signal's handling belong to the whole process, so they must be restored even
  // when an assertion leaves early.
  const ScopeGuard makeRoom([roomy, oversize] {
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, oversize);
  });
  // Lowering only the soft limit allows raising it again. With the signal ignored, a write past 40
  // bytes fails instead of ending the process.
  const rlimit full{40, roomy.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);

  ExpectPlayToGoOnUnsaved("File too large");
  setrlimit(RLIMIT_FSIZE, &roomy);
  ExpectNextSaveToCatchUp();
}

TEST(Monkey, PlaysTheSameForASeed) {
  const auto eventsOf = [](const std::string& seed) {
    const TempFolder data;
    data.Write("install_id", "0123456789abcdef0123456789abcdef\n");
    const ProgramResult run =
        RunProgram("playtest", {"--data", data.Path(), "--now", "2026-03-11T12:00:00Z"},
                   "monkey " + seed + " 15");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return ReadFile(data.Path() / "services.log");
  };
  // The differing log of seed 2 shows that the seed matters; two empty logs would also be equal.
  const std::string events = eventsOf("1");
  EXPECT_EQ(eventsOf("1"), events);
  EXPECT_NE(eventsOf("2"), events);
}

/// The checks of random play must be able to fail.
using MonkeyChecks = GameTest;

TEST_F(MonkeyChecks, NoticeADebtAStuckCountAndADeadEnd) {
  const auto fails = [](const char* why) { return ThrowsMessage<PlayError>(HasSubstr(why)); };
  Play("level 2");
  User::cur().SetGold(-1);
  EXPECT_THAT(Invariants::CheckBalances, fails("gold is at -1"));
  User::cur().SetGold(0);
  {
    // The blocker adds to the popup count while no popup is open, and its scope ends before the
    // next check.
    const PopupManager::BlockInput blocked;
    EXPECT_THAT([&] { Invariants::CheckRest(Game()); }, fails("1 popups are counted"));
  }
  Scenes::FindObject("RestartLevelButton")->SetActive(false);
  GameplayManager::instance->isGameOver = true;
  EXPECT_THAT([&] { Play("monkey 1 0"); }, fails("no way on"));
}

}  // namespace
