/*
 * Checks how the player's record is saved, loaded, migrated and rescued, and that it tells
 * listeners of its changes. The stored form is checked against outside tools in both directions,
 * so it does not depend on the codec agreeing with itself. Tests put text straight into the
 * preferences, load it and compare the dumped JSON; `ReopenStore` in between shows what has truly
 * reached the disk. One test goes further and runs the real program twice on the same folder.
 */
#include <fmt/format.h>

#include "data/player/player_test.h"
#include "foundation/save/serialization.h"
#include "game_support/game_test.h"
#include "platform/core/files.h"
#include "platform/device/atomic_file.h"
#include "support/scope_guard.h"

namespace {

using testing::HasSubstr;
using Codec = Tarsk::TarskLibs::Utils::SerializationHelper<User>;

// Laid out just as the record dumps itself, down to the order of the boosters and the fraction of
// a second, so that tests can compare whole texts after a round trip.
constexpr std::string_view veteran =
    R"({"lifeData":{"lifes":2,"lastLifeCalculateTime":"2026-03-11T12:40:00.25+01:00"},)"
    R"("infiniteLifeData":{"infiniteBoostersUntil":"2025-07-01T08:00:00+02:00",)"
    R"("infinityLifeLastValue":77},"flags":["game_rated","größe"],"gold":4321,)"
    R"("boostersOwned":{"newBlock":3,"extraBall":1,"tubeEnlarger":2},"Level":42,"removedAds":true})";

class SavedRecord : public PlayerTest {
 protected:
  static void Store(std::string_view json) {
    Preferences::SetString("encryptedUser", Codec::CompressAndEncryptData(json));
  }

  /// Passes `input` through a shell pipeline, in which $key is the cipher's key.
  std::string Pipe(std::string_view input, std::string_view commands) const {
    folder.Write("phrase", BuildSettings::savePassphrase);
    folder.Write("in", input);
    // The key is the MD5 digest of the passphrase in hex. With -r the digest comes first in
    // openssl's output, and cut keeps its 32 digits, the 16 bytes that des-ede takes.
    const std::string script =
        fmt::format("cd '{}' && key=$(openssl md5 -r phrase | cut -c1-32) && ({}) <in >out",
                    folder.Path().string(), commands);
    EXPECT_EQ(std::system(script.c_str()), 0) << script;
    return ReadFile(folder.Path() / "out");
  }
};

TEST_F(SavedRecord, IsReadByOpensslAndGzip) {
  SetClock("2025-03-14T08:26:53.5897932Z");
  ASSERT_TRUE(User::SaveUser());
  ReopenStore();

  // The stages undo the saving from the outside in: the outer Base64 and the cipher, the inner
  // Base64, then gzip. The clock was set in UTC, and the record writes the same moment as 09:26
  // with the zone's winter offset of one hour.
  EXPECT_EQ(
      Pipe(Preferences::GetString("encryptedUser"),
           "openssl enc -d -des-ede -K $key -a -A | openssl base64 -d -A | gzip -d"),
      R"({"lifeData":{"lifes":5,"lastLifeCalculateTime":"2025-03-14T09:26:53.5897932+01:00"},)"
      R"("infiniteLifeData":{"infiniteBoostersUntil":"2025-03-13T00:00:00+01:00",)"
      R"("infinityLifeLastValue":0},"flags":[],"gold":100,)"
      R"("boostersOwned":{"extraBall":0,"tubeEnlarger":0,"newBlock":0},)"
      R"("Level":1,"removedAds":false})");
}

TEST_F(SavedRecord, CanBeWrittenByOpensslAndGzip) {
  // The same stages in the opposite order. The -A keeps openssl from breaking the Base64 into
  // lines.
  Preferences::SetString(
      "encryptedUser",
      Pipe(veteran, "gzip -9 | openssl base64 -A | openssl enc -des-ede -K $key -a -A"));

  EXPECT_EQ(User::cur().Gold(), 4321);
  EXPECT_EQ(User::cur().GetBoosterAmount(Booster::newBlock), 3);
  EXPECT_TRUE(User::cur().HasFlag("größe"));
  EXPECT_EQ(User::cur().ToJson().Dump(), veteran);
}

TEST_F(SavedRecord, ChangesOnlyAtASaveThatReachesTheDisk) {
  User::Init();
  User::cur().SetGold(7);
  // A setter changes only the record in memory; nothing is stored before `SaveUser`.
  EXPECT_FALSE(Preferences::HasKey("encryptedUser"));
  EXPECT_TRUE(User::SaveUser());

  User::cur().SetGold(8);
  // The file calls are global to the program. The real ones are captured before the replacement
  // and put back when the test ends, whichever way it ends.
  const ScopeGuard restore([real = fileCalls] { fileCalls = real; });
  fileCalls.sync = [](int) { return -1; };
  EXPECT_FALSE(User::SaveUser());
  EXPECT_FALSE(User::SaveUser()) << "the same text again is still not on the disk";

  ReopenStore();
  // The failed saves of 8 have left the earlier record whole on the disk.
  EXPECT_EQ(User::LoadUser().Gold(), 7);
}

TEST_F(SavedRecord, MigratesALegacyOneOnce) {
  Preferences::SetString("user", veteran);
  EXPECT_EQ(User::LoadUser().ToJson().Dump(), veteran);

  ReopenStore();
  EXPECT_FALSE(Preferences::HasKey("user"));
  // An old record that turns up once a new one exists is removed without being read, so its gold
  // must not appear.
  Preferences::SetString("user", R"({"gold":999999})");
  EXPECT_EQ(User::LoadUser().ToJson().Dump(), veteran);
  EXPECT_FALSE(Preferences::HasKey("user"));
}

TEST_F(SavedRecord, ThatCannotBeReadIsKeptAsideAndNeverOverwritten) {
  // The cases run in this order on one store, and the backup names depend on it: each key has its
  // own row, which starts without a number and goes on with 2, 3 and 4. The texts break at
  // different stages: the JSON, a field's type, the Base64, a cut cipher text, a list in place of
  // an object, and a time that cannot be parsed.
  const struct {
    const char* key;
    std::string text;
    const char* backupKey;
  } cases[] = {
      {"user", "{\"gold\":", "user_backup"},
      {"user", R"({"gold":"lots"})", "user_backup2"},
      {"encryptedUser", "not Base64!", "encryptedUser_backup"},
      {"encryptedUser", Codec::CompressAndEncryptData(veteran).substr(0, 64),
       "encryptedUser_backup2"},
      {"encryptedUser", Codec::CompressAndEncryptData("[1]"), "encryptedUser_backup3"},
      {"encryptedUser",
       Codec::CompressAndEncryptData(R"({"gold":5,"lifeData":{"lastLifeCalculateTime":"soon"}})"),
       "encryptedUser_backup4"},
  };
  for (const auto& [key, text, backupKey] : cases) {
    Preferences::SetString(key, text);
    logged.clear();
    EXPECT_EQ(User::LoadUser().ToJson(), User().ToJson()) << backupKey;
    // The broken text has been moved aside by the first load, so the second finds nothing to
    // complain of and the log keeps its single entry.
    User::LoadUser();
    EXPECT_THAT(logged, testing::ElementsAre(HasSubstr(backupKey)));
  }
  // With the store read anew from the disk, each backup must still hold its text unchanged, so no
  // later one has replaced an earlier one.
  ReopenStore();
  for (const auto& [key, text, backupKey] : cases) {
    EXPECT_EQ(Preferences::GetString(backupKey), text);
  }
}

TEST_F(SavedRecord, KeepsTheDefaultsOfWhatIsMissingOrNull) {
  // A level below 1 counts as missing, and an unknown key is passed over. None of these texts is
  // treated as broken, so nothing may be logged.
  for (const char* json :
       {"", "null", "{}", R"({"Level":0})", R"({"Level":-3,"later":"ignored"})",
        R"({"lifeData":null,"infiniteLifeData":null,"flags":null,"gold":null,
            "boostersOwned":null,"Level":null,"removedAds":null})",
        R"({"lifeData":{"lifes":null},"infiniteLifeData":{"infiniteBoostersUntil":null}})"}) {
    Store(json);
    EXPECT_EQ(User::LoadUser().ToJson().Dump(), User().ToJson().Dump()) << json;
  }
  EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(SavedRecord, WithoutABoosterHasNoneOfItAndCanGainSome) {
  Store(R"({"boostersOwned":{"newBlock":4}})");
  User& user = User::cur();
  EXPECT_EQ(user.GetBoosterAmount(Booster::extraBall), 0);

  user.AddBoosterAmount(Booster::extraBall, 3);
  // Four less five is stored as -1; the amount is not held at zero. The booster that was missing
  // is added behind the one already there.
  user.AddBoosterAmount(Booster::newBlock, -5);
  EXPECT_EQ(user.ToJson().At("boostersOwned").Dump(), R"({"newBlock":-1,"extraBall":3})");
}

TEST_F(SavedRecord, SurvivesARestartOfTheRealProgram) {
  // The program needs a file for the saved level 42 and for the two levels the script goes on to.
  for (const int level : {42, 43, 44}) {
    folder.Write(fmt::format("content/levels/Level{}.json", level), R"({"objects": []})");
  }
  const auto run = [&](const char* script) {
    const std::vector<std::string> arguments = {"--data",    folder.Path(),
                                                "--content", folder.Path() / "content",
                                                "--now",     "2026-03-11T12:00:00Z"};
    const ProgramResult result = RunProgram("playtest", arguments, script);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    return result.LastState();
  };
  Preferences::SetString("user", veteran);
  // The program is a process of its own and sees only what is on the disk.
  Preferences::Flush();

  // The pause saves; what follows it is lost in the sudden stop.
  const Json before = run("level 43\npause\nresume\nlevel 44\nstate\n");
  const Json after = run("wait 1\nstate\n");

  // The pause saved level 43, and the later step to 44 was lost. The gold shows that the old
  // record was taken over as well.
  EXPECT_EQ(after.At("scene").AsString(), "Level43");
  EXPECT_EQ(after.At("user").At("gold").AsInt(), 4321);
  for (const char* key : {"lifeData", "flags", "boostersOwned", "removedAds"}) {
    EXPECT_EQ(after.At("user").At(key).Dump(), before.At("user").At(key).Dump());
  }
}

using Record = PlayerTest;

TEST_F(Record, TellsListenersOfAChangeOnceItIsMade) {
  User& user = User::cur();
  std::vector<int> seen;
  // The record lives for the process, and so do its events.
  const Listening gold(user.OnGoldChanged, [&] { seen.push_back(user.Gold()); });
  // The listeners push flags and numbers into one list, so false and true are kept as 0 and 1.
  // They read the value back from the record, which shows that the change comes before the call.
  const Listening level(user.OnLevelChanged, [&] { seen.push_back(user.isGameCompleted()); });
  const Listening boosters(user.OnBoostersChanged(),
                           [&] { seen.push_back(user.GetBoosterAmount(Booster::newBlock)); });
  const Listening lives(user.lifeData.OnLifesChanged,
                        [&] { seen.push_back(user.lifeData.Lifes()); });
  const Listening removedAds(User::OnRemovedAdsChanged, [&] { seen.push_back(user.RemovedAds()); });

  user.SetGold(30);
  user.SetLevel(250);
  user.SetLevel(251);
  // Setting an amount tells nobody, so no 10 is seen. Adding to it does, and the listener finds
  // 12.
  user.SetBoosterAmount(Booster::newBlock, 10);
  user.AddBoosterAmount(Booster::newBlock, 2);
  user.lifeData.SetLifes(3);
  user.SetRemovedAds(true);
  EXPECT_THAT(seen, testing::ElementsAre(30, false, true, 12, 3, true));
}

}  // namespace
