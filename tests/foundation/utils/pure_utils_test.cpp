/*
 * Pins down the helpers that need no scene, for numbers, angles, plane geometry, texts, dates and
 * lists. Several tests loop over a table of inputs and expected results. The calendar tests lean
 * on state shared by the whole process, namely the time zone, the wall clock and an offset, which
 * must be set before the conversions that read them.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "foundation/utils/calendar.h"
#include "foundation/utils/collections.h"
#include "foundation/utils/texts.h"
#include "foundation/utils/values.h"
#include "platform/core/clock.h"

namespace {

using namespace std::chrono;
using namespace Utils;
using testing::ElementsAre;
using Ints = std::vector<int>;

TEST(Values, AreReplacedAndMapped) {
  EXPECT_EQ(Set(Vec3(1, 2, 3), {.y = 0}), Vec3(1, 0, 3));
  EXPECT_EQ(Set(Color{1, 0, 1, 1}, {.a = 0}), (Color{1, 0, 1, 0}));
  EXPECT_EQ(Set(Rotation{{10, 20, 30}}, {.z = -90}).eulerAngles, Vec3(10, 20, 270));
  EXPECT_EQ(Map(7.5f, 0, 5, 0, 1), 1.5f);
  EXPECT_EQ(MapClamped(7.5f, 0, 5, 0, 1), 1);
  // 1 lies a quarter of the way from 0 to 4, and the target is walked backwards: 14 - 1 = 13. The
  // clamped form first holds 9 down to 4, the far end, which gives 10.
  EXPECT_EQ(MapInverse(1, 0, 4, 10, 14), 13);
  EXPECT_EQ(MapClampedInverse(9, 0, 4, 10, 14), 10);
}

TEST(Values, ClampAnglesAndKeepBothEnds) {
  // Where both ends of a range mean the same angle, the side it comes from decides: 720 ends at
  // 360 but -360 at 0, and 540 at 180 but -540 at -180.
  const std::array<float, 3> cases[] = {
      {-90, 270, -90}, {360, 360, 0},   {720, 360, 0},     {270, 270, -90},   {180, 180, 180},
      {-360, 0, 0},    {540, 180, 180}, {-180, 180, -180}, {-540, 180, -180}, {400, 40, 40},
  };
  for (const auto& [angle, from0, from180] : cases) {
    EXPECT_EQ(ClampAngle0360(angle), from0) << angle;
    EXPECT_EQ(ClampAngle_180(angle), from180) << angle;
  }
  // A float this large does not change when 360 is subtracted, so a loop of subtractions would
  // never end.
  EXPECT_LE(ClampAngle0360(1e30f), 360);
}

TEST(Values, FollowPlaneGeometry) {
  EXPECT_LT(glm::distance(RotateAroundPivot({3, 2}, {1, 1}, 90), Vec2(0, 3)), 1e-5);
  EXPECT_FLOAT_EQ(GetAngle(DegreeToVector2(240)), -120);
  EXPECT_TRUE(IsPointInEllipse({5, 1}, {1, 1}, {4, 2}));
  EXPECT_FALSE(IsPointInEllipse({1, 4}, {1, 1}, {4, 2}));
  EXPECT_EQ(GetClosestPointOnLine({5, 5}, {0, 0}, {2, 0}), Vec2(2, 0));
  EXPECT_EQ(GetClosestPointOnLine({1, 5}, {0, 0}, {2, 0}), Vec2(1, 0));
  EXPECT_EQ(GetClosestPointOnLine({5, 5}, {1, 1}, {1, 1}), Vec2(1, 1));
}

TEST(Texts, ReadAsThePlayerExpects) {
  setenv("LC_ALL", "C", 1);
  // A short duration has room for two units unless told otherwise, and a zero unit is left out yet
  // uses up its place: 24h and 3min read "1d". INT_MIN is among the numbers because its absolute
  // value does not fit an int.
  const std::pair<std::string, const char*> cases[] = {
      {ToStringWithSpaces(0), "0"},
      {ToStringWithSpaces(-999), "-999"},
      {ToStringWithSpaces(1000), "1 000"},
      {ToStringWithSpaces(INT_MIN), "-2 147 483 648"},
      {ToStringWithCommas(123456), "123,456"},
      {ToStringGameUniform(5s, false), "00:05"},
      {ToStringGameUniform(90min, false), "90:00"},
      {ToStringGameUniform(100h + 5min + 9s, true), "100:05:09"},
      {ToStringGameUniform(-65s, false), "-02:-05"},
      // Single precision would round the leading field up.
      {ToStringGameUniform(30min - Duration(1), false), "29:59"},
      {ToStringGameUniform(3h - Duration(1), true), "02:59:59"},
      {ToStringGame(29h + 3min), "1d 5h"},
      {ToStringGame(24h + 3min), "1d"},
      {ToStringGame(3h + 7s, 3), "3h 7s"},
      {ToStringGame(45s, 1), "45s"},
      {ToStringGame(-2h), "0 s"},
      {ToPremiumText("a", 0) + ToPremiumText("b", 2), "a<style=golden_dynamic>b</style>"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

/// The 11th is a Wednesday.
LocalTime March(unsigned date) { return local_days(2026y / 3 / day(date)); }

TEST(Calendar, FindsTheWindowOfWeekdays) {
  // The window runs from the first day's midnight to the midnight after the last day, so Friday to
  // Sunday is the 13th to the 16th. Before it the coming window is found, inside it the current
  // one.
  EXPECT_THAT(GetDatesNowIsBetween(March(11) + 9h, Friday, Sunday),
              ElementsAre(March(13), March(16)));
  EXPECT_THAT(GetDatesNowIsBetween(March(14), Friday, Sunday), ElementsAre(March(13), March(16)));
  EXPECT_THAT(GetDatesNowIsBetween(March(11), Wednesday, Wednesday),
              ElementsAre(March(11), March(12)));
  EXPECT_FALSE(IsInDateRange(March(13), Friday, Sunday));
  EXPECT_THROW(IsInDateRange(March(13), weekday(9), Sunday), std::invalid_argument);
}

TEST(Calendar, HasEveryDayInASevenDayWindow) {
  EXPECT_THAT(GetDatesNowIsBetween(March(11), Monday, Sunday), ElementsAre(March(9), March(16)));
  for (unsigned date = 9; date < 16; ++date) {
    // Noon is used because the window's opening midnight itself is not in the range.
    EXPECT_TRUE(IsInDateRange(March(date) + 12h, Monday, Sunday)) << date;
  }
}

TEST(Calendar, GoesByLocalTime) {
  setenv("TZ", "EST5", 1);
  // The 40 seconds show that the minute under way still counts as next: 22:30 is today, while
  // 22:29 moves on a week to the 18th.
  Clock::SetWallClock(ToInstant(March(11) + 22h + 30min + 40s));
  EXPECT_EQ(GetNextDate(Wednesday, 22, 30), March(11) + 22h + 30min);
  EXPECT_EQ(GetNextDate(Wednesday, 22, 29), March(18) + 22h + 29min);
  EXPECT_EQ(GetNextDate(Thursday, 1, 0), March(12) + 1h);

  EXPECT_EQ(JavascriptTimeToDateTimeSeconds(10), LocalTime(10s - 5h));
  EXPECT_EQ(DateTimeToJavascriptTimeSeconds(Instant(-1500ms)), -1);
  timeOffset = 1h;
  // Two days are 48 hours, less 5 for the zone, plus 1 for the offset: 44.
  EXPECT_EQ(JavascriptTimeToDateTimeDays(2), LocalTime(44h));
  EXPECT_EQ(DateTimeToJavascriptTimeMilliSeconds(JavascriptTimeToDateTimeMilliseconds(77)), 77);
  EXPECT_THROW(JavascriptTimeToDateTimeMilliseconds(INT64_MAX), std::out_of_range);
}

TEST(Collections, PickEveryElementAndRefuseWhenEmpty) {
  Ints list = {1, 2, 3};
  std::set<int> picked, removed;
  Random::Shared() = Random(1);
  for (int i = 0; i < 100; ++i) picked.insert(GetRandom(list));
  while (!list.empty()) removed.insert(RemoveRandom(list));
  EXPECT_THAT(picked, ElementsAre(1, 2, 3));
  EXPECT_EQ(removed, picked);

  EXPECT_THROW(GetRandom(list), std::out_of_range);
  EXPECT_THROW(RemoveRandom(list), std::out_of_range);
  EXPECT_THROW(FirstElement(list), std::out_of_range);
  EXPECT_THROW(LastElement(list), std::out_of_range);
  EXPECT_THROW(GetClampled(list, 0), std::out_of_range);
  EXPECT_THROW(shiftLeft(list, 1), std::out_of_range);
  EXPECT_THROW(shiftRight(Ints{1}, 0), std::out_of_range);
}

TEST(Collections, AreSearched) {
  const std::array list = {11, 25, 12, 35, 21};
  const auto endsInFive = [](int n) { return n % 10 == 5; };
  const auto isTwelve = [](int n) { return n == 12; };
  const auto lastDigit = [](int n) { return static_cast<float>(n % 10); };
  EXPECT_TRUE(ContainsItem(list, 11));
  EXPECT_FALSE(ContainsItem(list, 13));
  EXPECT_EQ(IndexOfItem(list, endsInFive), 1);
  EXPECT_EQ(IndexOfMax(list, endsInFive), 3);
  EXPECT_EQ(IndexOfMax(Ints(), endsInFive), -1);
  // 11 and 21 tie on the digit 1, and the earlier one wins; an empty list gives 0.
  EXPECT_EQ(GetMin(list, lastDigit), 11);
  EXPECT_EQ(GetMin(Ints(), lastDigit), 0);
  EXPECT_EQ(First(list, endsInFive, -1), 25);
  EXPECT_EQ(Second(list, endsInFive, -1), 35);
  EXPECT_EQ(Second(list, isTwelve, -1), -1);
  EXPECT_EQ(GetClampled(list, -4) + GetClampled(list, 9), 32);
}

TEST(Collections, AreOrderedShiftedAndWindowed) {
  const std::identity itself;
  // Ties keep their order, in descending sorts too. Ranks differ from ordered indexes: in {1, 3,
  // 2} the first element is the third largest, hence 2. A window of even size takes its extra
  // element from before the index, and at either end of the list it slides inward to keep its
  // size.
  const std::pair<Ints, Ints> cases[] = {
      {OrderIndexes(Ints{3, 1, 2}, itself), {1, 2, 0}},
      {OrderAndGetOrderedIndexes(std::array{0.5f, 0.2f, 0.5f}, itself), {1, 0, 2}},
      {OrderIndexesDescending(Ints{2, 5, 2}, itself), {1, 0, 2}},
      {GetRanksDescending(Ints{1, 3, 2}, itself), {2, 0, 1}},
      {shiftLeft(Ints{1, 2, 3, 4}, 3), {2, 3, 1, 4}},
      {shiftRight(Ints{1, 2, 3, 4}, 3), {3, 1, 2, 4}},
      {GetElementsAroundIndex(10, 5, 3), {4, 5, 6}},
      {GetElementsAroundIndex(10, 5, 4), {3, 4, 5, 6}},
      {GetElementsAroundIndex(10, 0, 3), {0, 1, 2}},
      {GetElementsAroundIndex(10, 9, 3), {7, 8, 9}},
      {GetElementsAroundIndex(3, 1, 5), {0, 1, 2}},
  };
  for (const auto& [found, expected] : cases) EXPECT_EQ(found, expected);
}

}  // namespace
