#pragma once

#include "campaigns.h"
#include "platform/codec/json.h"
#include "platform/core/random.h"

// The kinds of trial of the damage campaign. Each makes `mutationsPerDamage` damaged files.

enum class DataFile { preferences, codecText, record, services, store };
Tally DamageData(DataFile kind, const TempFolder& folder, Random& random);

Tally DamageLevels(const TempFolder& folder, Random& random);
/// Templates, data assets and the start scene.
Tally DamageSharedContent(Random& random);

/// The tally of one damaged file.
Tally Verdict(std::string_view files, bool isRefused);

/// Throws unless the folder holds that record, or a later one of the same player.
void CheckStillSaved(const TempFolder& folder, const Json& record);
