/*
 * Checks that JSON text survives parsing and dumping unchanged and that malformed text throws.
 */
#include "platform/codec/json.h"

#include <gtest/gtest.h>

namespace {

TEST(Json, KeepsOrderAndKindsThroughText) {
  // The long number is 2^53 + 1, which a double cannot hold, so integers must be kept apart.
  const char* text = R"({"z":[1,-2.5,true,null],"a":{"é\n":9007199254740993}})";
  EXPECT_EQ(Json::Parse(text).Dump(), text);
  EXPECT_THROW(Json::Parse("4294967296").AsInt(), JsonError);
  EXPECT_THROW(Json::Parse("1.5").AsInt(), JsonError);
}

TEST(Json, RefusesAnythingButOneWholeValue) {
  using namespace std::string_literals;
  for (const std::string& text : {""s, "{"s, "1 2"s, "1\0"s, "\"\xff\""s, "1e999"s,
                                  std::string(100000, '[') + std::string(100000, ']')}) {
    EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 20);
  }
}

}  // namespace
