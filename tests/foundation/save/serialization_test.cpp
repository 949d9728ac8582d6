/*
 * Tests the save format, which turns a value into JSON, then gzip, Base64 and encryption, and
 * wraps the result in Base64 again. Reading undoes these stages in reverse order, and each reports
 * damage with its own kind of error. The tests also cover empty texts, partial updates, a second
 * codec whose texts are not interchangeable with these, and the gzip file helpers.
 */
#include "foundation/save/serialization.h"

#include "foundation/unused/studio_codec.h"
#include "platform/codec/gzip.h"
#include "platform/core/files.h"
#include "support/engine_test.h"

namespace {

using Tarsk::TarskLibs::Utils::Crypto;
using Tarsk::TarskLibs::Utils::GZip;
using Tarsk::TarskLibs::Utils::SerializationHelper;
using Pair = std::pair<std::int64_t, int>;
using Texts = SerializationHelper<std::string>;
using Pairs = SerializationHelper<Pair>;

TEST(SaveCodec, GivesBackWhatItWasGivenAndAlwaysTheSameText) {
  const std::string text = "Grüße, \"мир\" ∞\n";
  EXPECT_EQ(Texts::Deserialize(Texts::Serialize(text)), text);
  EXPECT_EQ(Texts::Serialize(text), Texts::Serialize(text));

  const Pair pair(INT64_MIN, -37);
  EXPECT_EQ(Pairs::Deserialize(Pairs::Serialize(pair)), pair);
  // Passing false leaves the bare JSON, which shows the member names that the partial records
  // below use.
  EXPECT_EQ(Pairs::Serialize(Pair(63, -37), false), R"({"Item1":63,"Item2":-37})");
}

TEST(SaveCodec, FailsAtTheStageThatFindsTheDamage) {
  const std::string good = Pairs::Serialize(Pair(1, 2));
  std::string badChecksum = GzipCompress("{}");
  // A gzip stream ends with four bytes of checksum and four of length, so the fifth byte from the
  // end belongs to the checksum. The data still inflates, but the check fails.
  badChecksum[badChecksum.size() - 5] ^= 1;

  EXPECT_THROW(Pairs::Deserialize("*" + good.substr(1)), FormatError);
  // 12 and 32 characters are whole Base64 groups, giving 9 and 24 bytes, so decoding succeeds and
  // the cipher is the stage that refuses.
  EXPECT_THROW(Pairs::Deserialize(good.substr(0, 12)), CipherError);
  EXPECT_THROW(Pairs::Deserialize(good.substr(0, 32)), CipherError);
  // Each of these three is sound one stage further than the last, so the error moves from Base64
  // to gzip and then to its checksum.
  EXPECT_THROW(Pairs::Deserialize(Crypto::Encrypt("not Base64")), FormatError);
  EXPECT_THROW(Pairs::Deserialize(Crypto::Encrypt(Base64Encode("not gzip"))), DataError);
  EXPECT_THROW(Pairs::Deserialize(Crypto::Encrypt(Base64Encode(badChecksum))), DataError);
  // Cut short, an array in place of an object, a number above the int maximum of 2147483647, and
  // null.
  for (const char* json : {"{\"Item1\":", "[1,2]", R"({"Item2":4000000000})", "null"}) {
    EXPECT_THROW(Pairs::Deserialize(Pairs::CompressAndEncryptData(json)), JsonError) << json;
  }
}

TEST(SaveCodec, NeverTurnsAnAlteredTextIntoAnotherValue) {
  const Pair pair(123456, 78);
  const std::string bytes = Base64Decode(Pairs::Serialize(pair));
  for (std::size_t bit = 0; bit < bytes.size() * 8; ++bit) {
    std::string altered = bytes;
    altered[bit / 8] ^= static_cast<char>(1 << bit % 8);
    try {
      // Every single bit is flipped in turn. Either a codec error is thrown or the original pair
      // comes back, but never a different pair.
      EXPECT_EQ(Pairs::Deserialize(Base64Encode(altered)), pair) << "bit " << bit;
    } catch (const CodecError&) {
    }
  }
}

TEST(SaveCodec, TakesTheEmptyTextForNone) {
  EXPECT_EQ(Texts::Serialize(std::optional<std::string>()), "");
  EXPECT_EQ(Texts::Deserialize(""), std::nullopt);
  EXPECT_EQ(GZip::CompressData("") + GZip::DecompressData(""), "");
  // An empty text means no value for a string, but for a pair it is an error.
  EXPECT_THROW(Pairs::Deserialize(""), JsonError);
}

TEST(SaveCodec, FillsOnlyTheMembersThatATextHas) {
  Pair pair(1, 2);
  Pairs::DeserializeInto("", pair);
  // Only Item2 is present, so the 1 stays. The empty text before and the empty optional after
  // leave the pair alone too.
  Pairs::DeserializeInto(Pairs::CompressAndEncryptData(R"({"Item2":9})"), pair);
  Pairs::CloneObject(pair, std::optional<Pair>());
  EXPECT_EQ(pair, Pair(1, 9));
  Pairs::CloneObject(pair, Pair(3, 4));
  EXPECT_EQ(pair, Pair(3, 4));
}

TEST(SaveCodec, AndTheStudiosDoNotReadEachOther) {
  using Studio = TarskStudio::TarskLibs::Utilities::SerializationExtensions;
  const Pair pair(5, 6);
  EXPECT_EQ(Studio::Deserialize<Pair>(Studio::Serialize(pair)), pair);
  EXPECT_THROW(Pairs::Deserialize(Studio::Serialize(pair)), CodecError);
  EXPECT_THROW(Studio::Deserialize<Pair>(Pairs::Serialize(pair)), CodecError);
  // Unlike the helper above, this codec refuses an empty text outright.
  EXPECT_THROW(Studio::Deserialize<std::string>(""), std::invalid_argument);
}

TEST(GZipFiles, MakeTheRoundTripAndReportTheirFailures) {
  const TempFolder folder;
  const std::filesystem::path& at = folder.Path();
  // The explicit length keeps the zero byte in the middle, where a plain C string would end after
  // the a.
  const std::string bytes("a\0b\xff", 4);
  // The result is an error that tests false on success. The bytes are written as they are, which
  // is why this file can be packed next and is refused as gzip at the end.
  EXPECT_FALSE(GZip::SaveCompressedObject(bytes, at / "plain"));
  GZip::CompressFile(at / "plain", at / "packed");
  EXPECT_EQ(GzipDecompress(ReadFile(at / "packed")), bytes);
  GZip::DecompressFile(at / "packed", at / "unpacked");
  std::string loaded;
  EXPECT_FALSE(GZip::LoadCompressedObject(at / "unpacked", loaded));
  EXPECT_EQ(loaded, bytes);

  EXPECT_TRUE(GZip::LoadCompressedObject(at / "missing", loaded));
  // The parent folder does not exist. Saving and loading return such a failure, while
  // DecompressFile throws.
  EXPECT_TRUE(GZip::SaveCompressedObject(bytes, at / "missing/file"));
  EXPECT_THROW(GZip::DecompressFile(at / "plain", at / "unpacked"), DataError);
}

}  // namespace
