/*
 * Keeps integers and strings in one map in memory, filled from a JSON file at Open and written
 * back whole at Flush. Getters read only the map; setters and deletion mark the store as changed
 * when something differs, and Flush writes nothing without that mark. When a file cannot be read
 * in full, the entries that were understood are kept, and the file is moved aside before a new one
 * is written. Open has to come first, as Flush fails for changes that have no file.
 */
#include "platform/device/preferences.h"

#include <fmt/format.h>

#include <map>
#include <utility>
#include <variant>

#include "platform/codec/json.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/device/atomic_file.h"

namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, std::string>;

struct Store {
  fs::path file;
  std::map<std::string, Value, std::less<>> values;
  bool hasChanges = false;
  bool fileIsUnreadable = false;  // and has yet to be moved aside
} store;

template <class T>
const T* Find(std::string_view key) {
  // An entry of the other type gives null too, which is how GetInt comes to its fallback for a
  // string.
  const auto entry = store.values.find(key);
  return entry == store.values.end() ? nullptr : std::get_if<T>(&entry->second);
}

void Set(std::string_view key, const Value& value) {
  // try_emplace leaves an existing entry alone, so the old value can still be compared. Setting 5
  // over 5 marks no change; setting "5" over 5 does, as the types differ.
  const auto [entry, isNew] = store.values.try_emplace(std::string(key), value);
  store.hasChanges |= isNew || entry->second != value;
  entry->second = value;
}

/// Takes every entry that can be understood, and says whether that was the whole file.
bool ReadEntries() try {
  const Json root = Json::Parse(ReadFile(store.file));
  bool isWhole = true;
  for (const auto& [key, value] : root.AsObject()) {
    if (value.IsString()) {
      store.values[key] = value.AsString();
    } else if (value.IsInteger() && std::in_range<int>(value.AsInt64())) {
      // A number beyond int, such as 3000000000, is not cut to fit but counts as not understood,
      // so the old file is kept aside.
      store.values[key] = value.AsInt();
    } else {
      isWhole = false;
    }
  }
  return isWhole;
} catch (const std::runtime_error&) {
  return false;
}

void MoveAside() {
  const fs::path aside = MoveFileAside(store.file);
  // Cleared only after the move: if that throws, the next Flush tries it again before writing.
  store.fileIsUnreadable = false;
  Log::Error(fmt::format("The preferences could not be read; they are kept as {}", aside.string()));
}

std::string EntriesAsJson() {
  Json::Members entries;
  for (const auto& [key, value] : store.values) {
    entries.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
  }
  return Json(std::move(entries)).Dump() + '\n';
}

}  // namespace

void Preferences::Open(const fs::path& folder) {
  // Replaces the whole store, so entries and unsaved changes from an earlier Open are gone.
  store = {.file = folder / "prefs.json"};
  std::error_code error;
  // Only an absent name counts as a new, empty store. A dangling link is found as a link and goes
  // on to the read.
  if (fs::symlink_status(store.file, error).type() == fs::file_type::not_found) return;
  if (ReadEntries()) return;
  store.fileIsUnreadable = true;
  // Without this mark Flush would return early, and neither move the file nor write the entries
  // that were understood.
  store.hasChanges = true;
  Flush();
}

bool Preferences::HasKey(std::string_view key) { return store.values.contains(key); }

int Preferences::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
  store.hasChanges |= store.values.erase(std::string(key)) > 0;
}

bool Preferences::Flush() {
  if (!store.hasChanges) return true;
  // std::system_error derives from std::runtime_error, so the handler below also takes a failed
  // move or write.
  try {
    if (store.file.empty()) throw std::runtime_error("the store was never opened");
    if (store.fileIsUnreadable) MoveAside();
    WriteFileAtomically(store.file, EntriesAsJson());
  } catch (const std::runtime_error& error) {
    Log::Error(fmt::format("The preferences were not saved: {}", error.what()));
    return false;
  }
  // Reached only after a complete write, so changes that failed to save stay marked for the next
  // call.
  store.hasChanges = false;
  return true;
}
