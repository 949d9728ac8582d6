/*
 * Checks the Base64, cipher and gzip functions against fixed outputs of the standard forms, then
 * by round trips and damaged input. Each decoder must return exactly what was encoded or throw its
 * own kind of error.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>

#include "platform/codec/base64.h"
#include "platform/codec/cipher.h"
#include "platform/codec/gzip.h"

using namespace std::string_literals;

TEST(Base64, WritesAndReadsTheStandardForm) {
  // The cases cover two, one and no padding signs. The last needs the s suffix, because a plain
  // literal would end at its zero byte.
  const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                       {"f", "Zg=="},
                                                       {"fo", "Zm8="},
                                                       {"foobar", "Zm9vYmFy"},
                                                       {"\xfb\xff\xbf\0"s, "+/+/AA=="}};
  for (const auto& [data, text] : cases) {
    EXPECT_EQ(Base64Encode(data), text);
    EXPECT_EQ(Base64Decode(text), data);
  }
}

TEST(Base64, RejectsEveryOtherForm) {
  // Some of these would decode under a laxer reading. In "Zh==" the unused low bits are not zero,
  // though the byte would be the same as in "Zg==", and "-_-_" uses the URL alphabet.
  for (const char* text : {"Zg", "Zg=", "Zh==", "Z===", "====", "Z=g=", "Zg==Zg==", "Zm9\n",
                           "    Zm9v", "-_-_", "Zm\xc3\xa9"}) {
    EXPECT_THROW(Base64Decode(text), FormatError) << text;
  }
}

TEST(Cipher, AgreesWithTheOpensslCommand) {
  const TripleDesKey key = Md5("open sesame");
  EXPECT_EQ(fmt::format("{:02x}", fmt::join(key, "")), "54ef36ec71201fdf9d1423fd26f97f6b");

  // Padding is always added: 21 bytes become 24, and the 8 bytes that already fill a block become
  // 16.
  const std::pair<std::string, std::string> cases[] = {
      {"Three balls, one tube", "iEdm3UwT4ETblEpPYmJgMqkCTtFiwUa1"},
      {"8 bytes!", "0DBEIv6GQISceTneJrC8bw=="}};
  for (const auto& [plain, text] : cases) {
    EXPECT_EQ(Base64Encode(TripleDesEncrypt(key, plain)), text);
    EXPECT_EQ(TripleDesDecrypt(key, Base64Decode(text)), plain);
  }
}

TEST(Cipher, RejectsPartialBlocksAndWrongPadding) {
  const TripleDesKey key = Md5("open sesame");
  const std::string enciphered = TripleDesEncrypt(key, "Three balls, one tube");
  // Lengths 7 and 23 end within a block, and 0 has no block at all. Length 16 is whole blocks, but
  // the last one holds text where the padding should be.
  for (const size_t kept : {0, 7, 16, 23}) {
    EXPECT_THROW(TripleDesDecrypt(key, enciphered.substr(0, kept)), CipherError) << kept;
  }
  // The enciphered text carries no checksum, so another wrong key could by chance yield valid
  // padding. This one does not.
  EXPECT_THROW(TripleDesDecrypt(Md5("another"), enciphered), CipherError);
}

TEST(Gzip, AgreesWithTheGzipCommand) {
  const std::string packed = Base64Decode("H4sIAAAAAAAAAyspTUoFAJ7eMP0EAAAA");
  EXPECT_EQ(GzipCompress("tube"), packed);
  // Two gzip streams in a row are valid and unpack to their joined contents, whereas other
  // trailing bytes are refused in the damage test.
  EXPECT_EQ(GzipDecompress(packed + packed), "tubetube");
}

TEST(Gzip, RoundTripsAnySize) {
  // The default seed gives the same bytes on each run. Repeated letters shrink greatly and random
  // bytes hardly at all, so both extremes are covered.
  std::minstd_rand random;
  for (const size_t size : {0, 16384, 100'000}) {
    std::string data(size, 'a');
    EXPECT_EQ(GzipDecompress(GzipCompress(data)), data);
    for (char& byte : data) byte = static_cast<char>(random());
    EXPECT_EQ(GzipDecompress(GzipCompress(data)), data);
  }
}

TEST(Gzip, RejectsDamageAndBombs) {
  const std::string packed = GzipCompress("Three balls, one tube");
  for (size_t kept = 0; kept < packed.size(); ++kept) {
    EXPECT_THROW(GzipDecompress(packed.substr(0, kept)), DataError) << kept;
  }
  // The signature, the data, the checksum and the length.
  for (const size_t at : {size_t{0}, size_t{14}, packed.size() - 8, packed.size() - 4}) {
    std::string damaged = packed;
    damaged[at] ^= 1;
    EXPECT_THROW(GzipDecompress(damaged), DataError) << at;
  }
  EXPECT_THROW(GzipDecompress(packed + "more"), DataError);

  const std::string bomb = GzipCompress(std::string(50'000, '\0'));
  // The limit is inclusive: output of exactly 50,000 bytes passes, and one byte less of allowance
  // makes it throw.
  EXPECT_NO_THROW(GzipDecompress(bomb, 50'000));
  EXPECT_THROW(GzipDecompress(bomb, 49'999), DataError);
}
