/*
 * Converts between counts of days, seconds or milliseconds and local dates, and finds dates by
 * weekday. Conversions to a date add timeOffset and those to a count subtract it, so the two
 * directions undo each other. The weekday functions step forward from a given day to the next
 * wanted one, and that day itself qualifies.
 */
#include "foundation/utils/calendar.h"

#include <stdexcept>

#include "platform/core/clock.h"

namespace Utils {
namespace {

using namespace std::chrono;

template <class Unit>
LocalTime FromCount(Unit count) {
  // For days the bound is 3,652,425 either way, which is 10,000 average calendar years.
  if (count > floor<Unit>(years(10'000)) || count < floor<Unit>(years(-10'000))) {
    throw std::out_of_range("the date is outside the calendar");
  }
  return ToLocal(Instant(count)) + timeOffset;
}

template <class Unit>
std::int64_t ToCount(Instant instant) {
  return duration_cast<Unit>((instant - timeOffset).time_since_epoch()).count();
}

days DaysBetween(weekday from, weekday to) {
  if (!from.ok() || !to.ok()) throw std::invalid_argument("there is no such weekday");
  // Weekdays subtract in a circle, giving 0 to 6: Friday to Monday is 3.
  return to - from;
}

local_days OnOrAfter(local_days day, weekday wanted) {
  return day + DaysBetween(weekday(day), wanted);
}

}  // namespace

LocalTime JavascriptTimeToDateTimeDays(int javascriptDate) {
  return FromCount(days(javascriptDate));
}

LocalTime JavascriptTimeToDateTimeSeconds(int javascriptDate) {
  return FromCount(seconds(javascriptDate));
}

LocalTime JavascriptTimeToDateTimeMilliseconds(std::int64_t javascriptDate) {
  return FromCount(milliseconds(javascriptDate));
}

int DateTimeToJavascriptTimeSeconds(Instant dateTime) {
  return static_cast<int>(ToCount<seconds>(dateTime));
}

int DateTimeToJavascriptTimeSeconds(LocalTime dateTime) {
  return DateTimeToJavascriptTimeSeconds(ToInstant(dateTime));
}

std::int64_t DateTimeToJavascriptTimeMilliSeconds(Instant dateTime) {
  return ToCount<milliseconds>(dateTime);
}

std::int64_t DateTimeToJavascriptTimeMilliSeconds(LocalTime dateTime) {
  return DateTimeToJavascriptTimeMilliSeconds(ToInstant(dateTime));
}

std::array<LocalTime, 2> GetDatesNowIsBetween(LocalTime now, weekday startDay, weekday endDay) {
  const local_days lastDay = OnOrAfter(floor<days>(now), endDay);
  // On a Wednesday, Monday to Friday gives this week's Monday and the midnight that ends Friday.
  // On a Saturday it gives the coming week's range, which does not hold now.
  return {lastDay - DaysBetween(startDay, endDay), lastDay + days(1)};
}

bool IsInDateRange(LocalTime date, weekday startDate, weekday endDate) {
  const auto [start, end] = GetDatesNowIsBetween(date, startDate, endDate);
  return start < date && date < end;
}

LocalTime GetNextDate(weekday dayOfWeek, int hour, int minute) {
  const auto now = floor<minutes>(ToLocal(Clock::Now()));
  const minutes timeOfDay = hours(hour) + minutes(minute);
  local_days day = floor<days>(now);
  // Now is cut to the minute, so a time in the current minute still counts as today. On Wednesday
  // at 18:30, asking for Wednesday 18:00 moves on to Thursday, and so finds the Wednesday a week
  // later.
  if (day + timeOfDay < now) day += days(1);
  return OnOrAfter(day, dayOfWeek) + timeOfDay;
}

}  // namespace Utils
