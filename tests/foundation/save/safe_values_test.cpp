/*
 * Tests numbers and flags that are stored masked with an offset and guarded by a checksum. Genuine
 * values must read back exactly, and altered ones must read as zero, whether the change was made
 * in the JSON or in memory.
 */
#include "foundation/save/safe_values.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>

#include "platform/codec/json.h"

namespace {

template <class Safe>
Safe From(const Json& json) {
  Safe safe;
  safe.Populate(json);
  return safe;
}

TEST(SafeValues, ReadBackExactlyUnderEveryMask) {
  std::set<int> offsets;
  // Offsets vary between instances, so repeating the extremes tries them under many masks. The set
  // proves that more than one offset was met.
  for (int i = 0; i < 50; ++i) {
    for (const int real : {0, 100, INT_MIN, INT_MAX}) EXPECT_EQ(int{SafeInt(real)}, real);
    for (const auto real : {INT64_MIN, INT64_MAX}) EXPECT_EQ(std::int64_t{SafeLong(real)}, real);
    EXPECT_EQ(SafeBool(true).ToString() + SafeBool(false).ToString(), "TrueFalse");
    offsets.insert(SafeInt(1).ToJson().At("Offset").AsInt());
  }
  EXPECT_GT(offsets.size(), 1u);
}

TEST(SafeValues, WrapAroundInSumsAndDifferences) {
  EXPECT_EQ(int{SafeInt(INT_MAX) + SafeInt(1)}, INT_MIN);
  // 0 - INT_MIN is 2^31, one more than an int can hold, so it wraps back to INT_MIN.
  EXPECT_EQ(int{SafeInt(0) - SafeInt(INT_MIN)}, INT_MIN);
  EXPECT_EQ(std::int64_t{SafeLong(INT64_MIN) - SafeLong(1)}, INT64_MAX);
}

TEST(SafeValues, ReadZeroOnceAltered) {
  const Json genuine = SafeInt(100).ToJson();
  const int value = genuine.At("Value").AsInt();
  const int offset = genuine.At("Offset").AsInt();
  EXPECT_EQ(int{From<SafeInt>(genuine)}, 100);

  // The variants change one field, shift two fields together, borrow another value's checksum or
  // spoil it. A default SafeInt must also count as not genuine.
  for (const Json& altered :
       {Json(genuine).Set("Value", value + 1), Json(genuine).Set("Offset", offset - 1),
        Json(genuine).Set("Value", value + 5).Set("Offset", offset + 5),
        Json(genuine).Set("CheckSum", SafeInt(1'000'000).ToJson().At("CheckSum")),
        Json(genuine).Set("CheckSum", "rubbish"), Json(genuine).Set("CheckSum", ""),
        SafeInt().ToJson()}) {
    const auto safe = From<SafeInt>(altered);
    EXPECT_FALSE(safe.IsGenuine()) << altered.Dump();
    EXPECT_EQ(int{SafeInt(5) + safe}, 5) << altered.Dump();
  }

  EXPECT_FALSE(From<SafeBool>(SafeBool(false).ToJson().Set("Value", 1'000'000)));
  Json highBits = SafeLong(7).ToJson();
  // Adding 2^32 leaves the low 32 bits as they were, so a check of those alone would miss the
  // edit.
  highBits.Set("Value", highBits.At("Value").AsInt64() + (std::int64_t{1} << 32));
  EXPECT_EQ(std::int64_t{From<SafeLong>(highBits)}, 0);
}

TEST(SafeValues, NoticeAnEditOfMemoryBetweenTwoReads) {
  SafeInt gold = 1'234'567;
  ASSERT_EQ(int{gold}, 1'234'567);
  const int stored = gold.ToJson().At("Value").AsInt();
  // The masked number is looked up in the object's own bytes and changed there, past every method
  // of the class. The earlier good read must not have left an answer that hides this.
  void* const found = memmem(&gold, sizeof gold, &stored, sizeof stored);
  ASSERT_TRUE(found);
  const int edited = stored + 1000;
  std::memcpy(found, &edited, sizeof edited);
  EXPECT_EQ(int{gold}, 0);
}

}  // namespace
