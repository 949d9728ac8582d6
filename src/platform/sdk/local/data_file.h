#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/scene/fields.h"

/// Reads the fields of a `T` from a JSON file. Gives a fresh `T` when there is no such file, and
/// none, after an error in the log, when any of it is malformed.
template <class T>
std::optional<T> ReadDataFile(const std::filesystem::path& file) {
  const std::string name = file.filename();
  try {
    if (!std::filesystem::exists(file)) return T();
    const Json json = Json::Parse(ReadFile(file));
    const FieldValue::Origin origin{name};
    T record;
    ReadField(FieldValue(json, origin), record);
    return record;
  } catch (const std::exception& error) {
    Log::Error("Ignoring " + name + ": " + error.what());
    return std::nullopt;
  }
}
