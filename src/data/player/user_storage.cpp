// How the record is kept in the preference store.

#include <fmt/format.h>

#include "data/player/user.h"
#include "foundation/save/serialization.h"
#include "platform/core/log.h"
#include "platform/device/preferences.h"

namespace {

using Codec = Tarsk::TarskLibs::Utils::SerializationHelper<User>;

constexpr std::string_view userPrefsKey = "encryptedUser";
/// Where early versions kept the record, as plain JSON.
constexpr std::string_view legacyKey = "user";

/// Moves a text to KEY_backup, or KEY_backup2 and so on: an earlier backup may be the better one.
void SetAside(std::string_view key, const std::exception& reason) {
  std::string backupKey = fmt::format("{}_backup", key);
  for (int n = 2; Preferences::HasKey(backupKey); ++n) {
    backupKey = fmt::format("{}_backup{}", key, n);
  }
  Preferences::SetString(backupKey, Preferences::GetString(key));
  Preferences::DeleteKey(key);
  Preferences::Flush();
  Log::Error(fmt::format("The saved record cannot be read, and is kept as \"{}\": {}", backupKey,
                         reason.what()));
}

std::optional<User> ReadStored(std::string_view key, bool decrypt) {
  try {
    return Codec::Deserialize(Preferences::GetString(key), decrypt);
  } catch (const CodecError& error) {
    SetAside(key, error);
  } catch (const JsonError& error) {
    SetAside(key, error);
  }
  return std::nullopt;
}

}  // namespace

User User::LoadUser() {
  if (!Preferences::HasKey(userPrefsKey)) {
    if (const std::optional<User> legacy = ReadStored(legacyKey, false)) SaveUser(*legacy);
  }
  std::optional<User> user = ReadStored(userPrefsKey, true);
  if (Preferences::HasKey(legacyKey)) {
    Preferences::DeleteKey(legacyKey);
    Preferences::Flush();
  }
  return user ? std::move(*user) : User();
}

bool User::SaveUser(const User& user) {
  Preferences::SetString(userPrefsKey, Codec::Serialize(user));
  return Preferences::Flush();
}

bool User::SaveUser() {
  OnBeforeSave.Raise();
  return SaveUser(cur());
}
