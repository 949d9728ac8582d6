/*
 * Checks the data folder's lock and default place, the install identifier, the language name and
 * the opening of addresses. Cases that need a second process run inside EXPECT_EXIT, whose child
 * shares nothing with the parent afterwards except the disk, its exit code and its error output.
 * The others set environment variables or swap in a recording opener, then ask Device or
 * DataFolder directly.
 */
#include "platform/device/device.h"

#include "platform/core/files.h"
#include "platform/device/data_folder.h"
#include "platform/device/preferences.h"
#include "support/engine_test.h"
#include "support/scope_guard.h"

namespace {

using namespace testing;
using DeviceTest = EngineTest;

// Meant for the child of a death test. The outcome becomes the exit code, 0 for opened and 1 for
// refused, and _exit skips the destructors and exit handlers inherited from the parent.
[[noreturn]] void StartSecondCopy(const std::filesystem::path& folder) {
  try {
    DataFolder::Open(folder);
  } catch (const std::runtime_error& error) {
    std::fputs(error.what(), stderr);
    _exit(1);
  }
  _exit(0);
}

TEST_F(DeviceTest, ASecondCopyIsRefusedOnTheSameFolderOnly) {
  DataFolder::Open(folder.Path() / "new/data");
  // The path is spelled differently but leads to the same folder, so comparing the text of paths
  // would not be enough.
  EXPECT_EXIT(StartSecondCopy(folder.Path() / "new/../new/data"), ExitedWithCode(1),
              "already running");
  EXPECT_EXIT(StartSecondCopy(folder.Path() / "other"), ExitedWithCode(0), "");
}

TEST_F(DeviceTest, AFolderThatCannotBeWrittenStillPlays) {
  // A regular file cannot have children, so creating the folder fails whatever rights the user
  // running the test has.
  folder.Write("file", "");
  DataFolder::Open(folder.Path() / "file/data");
  Preferences::Open(DataFolder::Path());
  EXPECT_THAT(logged, Contains(HasSubstr("cannot be saved")));

  Preferences::SetInt("coins", 2);
  EXPECT_FALSE(Preferences::Flush());
  EXPECT_EQ(Preferences::GetInt("coins"), 2);
  EXPECT_EQ(Device::Identifier().size(), 32u);
}

TEST_F(DeviceTest, TheDefaultFolderFollowsTheDesktopsConvention) {
  setenv("HOME", "/home/kim", true);
  // The XDG convention ignores a relative path, so HOME decides here.
  setenv("XDG_DATA_HOME", "not/absolute", true);
  EXPECT_EQ(DataFolder::Default(), "/home/kim/.local/share/quorvel");
  setenv("XDG_DATA_HOME", "/data", true);
  EXPECT_EQ(DataFolder::Default(), "/data/quorvel");
}

TEST_F(DeviceTest, TheIdentifierOutlivesTheProcessThatMadeIt) {
  DataFolder::Open(folder.Path());
  folder.Write("install_id", "damaged");
  // The child makes the identifier and writes it to a file, because its memory is lost when it
  // exits. The parent must then read the same one from disk, with the damaged one replaced.
  EXPECT_EXIT((folder.Write("first", Device::Identifier()), _exit(0)), ExitedWithCode(0), "");
  EXPECT_THAT(Device::Identifier(), MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(Device::Identifier(), ReadFile(folder.Path() / "first"));
}

TEST_F(DeviceTest, NamesTheLanguageInEnglish) {
  const struct {
    const char *preferred, *lang, *name;
  } cases[] = {{"", "pt_BR.UTF-8", "Portuguese"},
               {"cs:en", "de_DE", "Czech"},
               {"", "C.UTF-8", "English"},
               {"", "", "English"},
               {"", "deu", "Unknown"}};
  // Either of these would take precedence over LANG and hide the values under test.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  for (const auto& [preferred, lang, name] : cases) {
    setenv("LANGUAGE", preferred, true);
    setenv("LANG", lang, true);
    EXPECT_EQ(Device::Language(), name);
  }
}

TEST_F(DeviceTest, OpensOnlyAddressesWithAScheme) {
  std::vector<std::string> opened;
  const auto opener = ReplaceInScope(
      Device::SetAddressOpener, [&](const std::string& address) { opened.push_back(address); });
  // ":a" has a colon but an empty scheme, so it is refused like the addresses without a colon.
  for (const char* address : {"", "--help", "/bin/sh", "readme", ":a", "mailto:a@b.c?body=$(x)"}) {
    Device::OpenAddress(address);
  }
  EXPECT_THAT(opened, ElementsAre("mailto:a@b.c?body=$(x)"));
}

}  // namespace
