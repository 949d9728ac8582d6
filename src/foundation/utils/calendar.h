#pragma once

#include <array>

#include "platform/core/date_time.h"

/// Counts since 1970, and weekdays. A weekday that does not exist throws `std::invalid_argument`.
namespace Utils {

/// Added to every time made from a count, and taken from every time made into one.
inline Duration timeOffset{0};

LocalTime JavascriptTimeToDateTimeDays(int javascriptDate);
LocalTime JavascriptTimeToDateTimeSeconds(int javascriptDate);
LocalTime JavascriptTimeToDateTimeMilliseconds(std::int64_t javascriptDate);

int DateTimeToJavascriptTimeSeconds(Instant dateTime);
int DateTimeToJavascriptTimeSeconds(LocalTime dateTime);
std::int64_t DateTimeToJavascriptTimeMilliSeconds(Instant dateTime);
std::int64_t DateTimeToJavascriptTimeMilliSeconds(LocalTime dateTime);

/// The midnights that open and close this or the coming run of days from `startDay` to `endDay`.
std::array<LocalTime, 2> GetDatesNowIsBetween(LocalTime now, std::chrono::weekday startDay,
                                              std::chrono::weekday endDay);
/// Whether `date` lies strictly between those midnights.
bool IsInDateRange(LocalTime date, std::chrono::weekday startDate, std::chrono::weekday endDate);

/// The next such time; the present minute counts as still ahead.
LocalTime GetNextDate(std::chrono::weekday dayOfWeek, int hour, int minute);

}  // namespace Utils
