/*
 * Checks ISO 8601 parsing and formatting by reading dates in several time zones and writing them
 * back as local time.
 */
#include "platform/core/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(DateTime, IsWrittenInLocalTimeWithItsOffset) {
  const struct {
    const char *zone, *read, *written;
  } cases[] = {
      {"Europe/Berlin", "2025-03-14T08:26:53.5897932Z", "2025-03-14T09:26:53.5897932+01:00"},
      {"Europe/Berlin", "2025-07-01T00:00:10.500-02:00", "2025-07-01T04:00:10.5+02:00"},
      {"Europe/Berlin", "2025-03-30T01:30:00", "2025-03-30T01:30:00+01:00"},
      {"Europe/Berlin", "2025-03-30T03:30:00", "2025-03-30T03:30:00+02:00"},
      {"America/St_Johns", "2025-01-01T00:00:00.123456789Z", "2024-12-31T20:30:00.1234567-03:30"},
      {"UTC", "0001-01-01T00:00:00Z", "0001-01-01T00:00:00+00:00"},
  };
  for (const auto& each : cases) {
    setenv("TZ", each.zone, 1);
    EXPECT_EQ(FormatIso8601(ParseIso8601(each.read).value()), each.written);
  }
}

TEST(DateTime, RefusesWhatIsNoDate) {
  for (const char* text :
       {"", "2025-02-30T00:00:00Z", "2025-1-01T00:00:00Z", "2025-01-01T24:00:00Z",
        "2025-01-01T00:00:00.Z", "2025-01-01T00:00:00+01", "2025-01-01T00:00:00Zx"}) {
    EXPECT_FALSE(ParseIso8601(text)) << text;
  }
}

}  // namespace
