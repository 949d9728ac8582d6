#pragma once

#include <map>

#include "platform/codec/json.h"
#include "platform/core/random.h"
#include "playtest/player.h"

template <class Range>
const auto& AnyOf(const Range& range, Random& random) {
  return *std::next(std::begin(range), random.Range(0, static_cast<int>(std::size(range))));
}

template <class T>
T AnyOf(std::initializer_list<T> list, Random& random) {
  return std::data(list)[random.Range(0, static_cast<int>(list.size()))];
}

/// Makes and reads what a data folder holds, without starting the game.
namespace Saves {

inline constexpr const char* recordKey = "encryptedUser";

/// The wall clock at which every trial begins.
Instant StartTime();
Player::Settings SettingsFor(const std::filesystem::path& dataFolder, std::uint64_t seed);

/// The record of a player who has come that far and knows the boosters.
Json Record(int level, int gold);
/// Any record that honest play could leave.
Json RandomRecord(Random& random);
/// A services.json in which each service misbehaves with that chance.
Json RandomServices(Random& random, float trouble);

/// JSON to its codec text, and back.
std::string Encode(std::string_view json);
std::string Decode(std::string_view text);
/// The codec text that the folder's prefs.json holds.
std::string RecordTextIn(const std::filesystem::path& folder);
/// The prefs.json that holds this record.
Json PreferencesWith(const Json& record);

/// The contents of a folder's files, by name. The services' log is left out.
using Files = std::map<std::string, std::string>;
Files ReadFolder(const std::filesystem::path& folder);

}  // namespace Saves
