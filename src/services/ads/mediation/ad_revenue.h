#pragma once

#include <string_view>

struct AdInfo;

/// Tells analytics what an impression earned. A failure is reported after `errorPrefix`.
void LogAdImpression(const AdInfo& ad, std::string_view errorPrefix);
