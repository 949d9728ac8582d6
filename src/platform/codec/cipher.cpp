/*
 * Wraps OpenSSL's digest and cipher calls so that failures surface as `CipherError`. Both
 * Triple-DES functions go through `RunCipher`, which feeds in the whole input and then finishes
 * the padding. Failures inside OpenSSL leave through `Fail`, which empties the error queue before
 * throwing.
 */
#include "platform/codec/cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

#include "platform/codec/bytes.h"

namespace {

constexpr size_t blockSize = 8;

// The values are those that `EVP_CipherInit_ex` expects for its direction argument.
enum class Direction { decrypt = 0, encrypt = 1 };

[[noreturn]] void Fail(const char* reason) {
  ERR_clear_error();  // the queue is shared with the HTTP client's TLS
  throw CipherError(reason);
}

std::string RunCipher(Direction direction, const TripleDesKey& key, std::string_view input) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  if (!cipher || !EVP_CipherInit_ex(cipher.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr,
                                    static_cast<int>(direction))) {
    Fail("Triple-DES is not available");
  }
  // Padding adds one to eight bytes: 5 bytes become 8, but 8 become 16, so a whole spare block is
  // needed.
  std::string output(input.size() + blockSize, '\0');
  int body = 0;
  int tail = 0;
  // When deciphering, the last block is held back until the final call has checked its padding, so
  // only `body + tail` is the true length.
  if (!EVP_CipherUpdate(cipher.get(), bytes::Out(output), &body, bytes::In(input),
                        bytes::Count(input)) ||
      !EVP_CipherFinal_ex(cipher.get(), bytes::Out(output) + body, &tail)) {
    Fail("the ciphertext's padding is wrong");
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

Md5Digest Md5(std::string_view data) {
  Md5Digest digest;
  if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    Fail("MD5 is not available");
  }
  return digest;
}

std::string TripleDesEncrypt(const TripleDesKey& key, std::string_view plain) {
  return RunCipher(Direction::encrypt, key, plain);
}

std::string TripleDesDecrypt(const TripleDesKey& key, std::string_view enciphered) {
  // Even an empty text enciphers to one block of padding, so empty input cannot be valid.
  if (enciphered.empty() || enciphered.size() % blockSize != 0) {
    throw CipherError("the ciphertext is not whole blocks");
  }
  return RunCipher(Direction::decrypt, key, enciphered);
}
