/*
 * Converts between instants and the device's local time, and writes and reads ISO 8601 text. Both
 * directions of the conversion rest on OffsetAt, which asks the C library for the zone's offset at
 * an instant. ParseIso8601 runs a Scanner from the front of the text; errors gather in one flag,
 * tested once at the end.
 */
#include "platform/core/date_time.h"

#include <fmt/format.h>

#include <ctime>

using namespace std::chrono;

namespace {

seconds OffsetAt(Instant instant) {
  const std::time_t time = floor<seconds>(instant).time_since_epoch().count();
  std::tm fields{};
  // localtime_r need not read the zone setting itself, so tzset does.
  tzset();
  localtime_r(&time, &fields);
  return seconds(fields.tm_gmtoff);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Takes a text apart from the front.
struct Scanner {
  std::string_view rest;
  bool failed = false;

  bool Take(char c) {
    if (!rest.starts_with(c)) return false;
    rest.remove_prefix(1);
    return true;
  }

  bool AtDigit() const { return !rest.empty() && IsDigit(rest.front()); }

  // Reads exactly `digits` digits, after the separator `before` unless that is 0. A missing
  // separator, too few digits or a value above `most` sets `failed`, and the scan goes on.
  int Number(int digits, int most, char before = 0) {
    failed |= before != 0 && !Take(before);
    int number = 0;
    for (; digits > 0 && AtDigit(); --digits) {
      number = number * 10 + (rest.front() - '0');
      rest.remove_prefix(1);
    }
    failed |= digits > 0 || number > most;
    return number;
  }

  Duration Fraction() {
    Duration fraction{};
    if (!Take('.')) return fraction;
    failed |= !AtDigit();
    // ".25" gives 2 × 100 ms + 5 × 10 ms = 250 ms. From the eighth digit on the unit has shrunk to
    // zero ticks, so further digits are read but add nothing.
    for (Duration unit = 100ms; AtDigit(); unit /= 10) fraction += unit * Number(1, 9);
    return fraction;
  }

  std::optional<minutes> Offset() {
    if (rest.empty()) return std::nullopt;
    if (Take('Z')) return 0min;
    const bool negative = Take('-');
    const hours wholeHours(Number(2, 23, negative ? 0 : '+'));
    const minutes offset = wholeHours + minutes(Number(2, 59, ':'));
    return negative ? -offset : offset;
  }
};

}  // namespace

LocalTime ToLocal(Instant instant) {
  return LocalTime(instant.time_since_epoch() + OffsetAt(instant));
}

Instant ToInstant(LocalTime local) {
  // The offset depends on the answer; the second guess is right on both sides of a change.
  const Instant asUniversal(local.time_since_epoch());
  return asUniversal - OffsetAt(asUniversal - OffsetAt(asUniversal));
}

std::string FormatIso8601(Instant instant) {
  // The text holds whole minutes only. Shifting by this same cut offset keeps the printed time and
  // offset naming one instant.
  const minutes offset = duration_cast<minutes>(OffsetAt(instant));
  const Instant shown = instant + offset;
  const sys_days midnight = floor<days>(shown);
  const year_month_day date(midnight);
  const hh_mm_ss<Duration> time(shown - midnight);

  std::string fraction = fmt::format(".{:07}", time.subseconds().count());
  // ".5000000" becomes ".5". For ".0000000" nothing is found, npos + 1 wraps to 0, and the whole
  // fraction goes, point included.
  fraction.erase(fraction.find_last_not_of(".0") + 1);
  const auto offsetMinutes = abs(offset).count();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}{:02}:{:02}", int(date.year()),
                     unsigned(date.month()), unsigned(date.day()), time.hours().count(),
                     time.minutes().count(), time.seconds().count(), fraction,
                     offset < 0min ? '-' : '+', offsetMinutes / 60, offsetMinutes % 60);
}

std::optional<Instant> ParseIso8601(std::string_view text) {
  Scanner scanner{text};
  const year_month_day date{year(scanner.Number(4, 9999)), month(scanner.Number(2, 12, '-')),
                            day(scanner.Number(2, 31, '-'))};
  Duration time = hours(scanner.Number(2, 23, 'T'));
  time += minutes(scanner.Number(2, 59, ':'));
  time += seconds(scanner.Number(2, 59, ':'));
  time += scanner.Fraction();
  const std::optional<minutes> offset = scanner.Offset();
  // The scanner lets 31 April through, as it checks each number alone; `date.ok()` turns it down.
  if (scanner.failed || !scanner.rest.empty() || !date.ok()) return std::nullopt;
  return offset ? sys_days(date) + time - *offset : ToInstant(local_days(date) + time);
}
