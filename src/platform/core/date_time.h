#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

/// A span of time, in ticks of 100 nanoseconds.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A moment, the same in every time zone.
using Instant = std::chrono::sys_time<Duration>;
/// What the device's calendar and clock show.
using LocalTime = std::chrono::local_time<Duration>;

LocalTime ToLocal(Instant instant);
Instant ToInstant(LocalTime local);

/// Local time with its offset: "2025-03-14T09:26:53.5897932+01:00". Zeros that end the fraction
/// are dropped.
std::string FormatIso8601(Instant instant);

/// Reads that form. The offset may be "Z"; without one, the text is local time.
std::optional<Instant> ParseIso8601(std::string_view text);
