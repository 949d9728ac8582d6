#include "platform/codec/base64.h"

#include <openssl/evp.h>

#include "platform/codec/bytes.h"

std::string Base64Encode(std::string_view data) {
  const int count = bytes::Count(data);
  std::string text((data.size() + 2) / 3 * 4 + 1, '\0');  // the encoder adds a terminator
  text.resize(EVP_EncodeBlock(bytes::Out(text), bytes::In(data), count));
  return text;
}

std::string Base64Decode(std::string_view text) {
  if (text.empty()) return {};
  if (text.size() % 4 != 0) throw FormatError("Base64 text is not whole groups of four");

  std::string data(text.size() / 4 * 3, '\0');
  const int decoded = EVP_DecodeBlock(bytes::Out(data), bytes::In(text), bytes::Count(text));
  data.resize(data.size() - text.ends_with('=') - text.ends_with("=="));
  // The decoder forgives blanks, stray padding and stray bits; encoding again shows them all.
  if (decoded < 0 || Base64Encode(data) != text) throw FormatError("the text is not Base64");
  return data;
}
