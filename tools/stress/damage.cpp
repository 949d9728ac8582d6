/*
 * Chooses the kind of damage for a trial and holds the checks that the kinds share.
 */
#include "damage.h"

#include <fmt/format.h>

#include "platform/device/temp_folder.h"
#include "saves.h"

Tally Damage(std::uint64_t seed, const TempFolder& folder) {
  Random random(seed);
  // Kinds 0 to 4 follow the order of DataFile, so seed 9 gives 2, a record. Seven seeds in a row
  // cover all kinds.
  const std::uint64_t kind = seed % 7;
  if (kind == 5) return DamageLevels(folder, random);
  if (kind == 6) return DamageSharedContent(random);
  return DamageData(static_cast<DataFile>(kind), folder, random);
}

Tally Verdict(std::string_view files, bool isRefused) {
  return {{fmt::format("{} {}", files, isRefused ? "met with an error" : "accepted"), 1}};
}

void CheckStillSaved(const TempFolder& folder, const Json& record) {
  // Only the level is compared, so progress made during the trial passes.
  const Json saved = Json::Parse(Saves::Decode(Saves::RecordTextIn(folder.Path())));
  if (saved.At("Level").AsInt() < record.At("Level").AsInt()) throw PlayError("the record is lost");
}
