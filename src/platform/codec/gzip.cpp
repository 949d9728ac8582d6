/*
 * Packs in one call and unpacks chunk by chunk with zlib. Each function points a stream at its
 * input, initialises it, and leaves the clean-up to a `StreamCloser`, so that throwing releases
 * zlib's state too.
 */
#include "platform/codec/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

#include "platform/codec/bytes.h"

namespace {

constexpr int gzipWindowBits = MAX_WBITS + 16;  // adding 16 selects the gzip wrapper
constexpr int defaultMemoryLevel = 8;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// The fields not named are zero, which selects zlib's own allocator. Copy the stream only before
// it is initialised, as zlib's state points back to it.
z_stream StreamOver(std::string_view input) {
  return {.next_in = bytes::In(input), .avail_in = static_cast<uInt>(bytes::Count(input))};
}

}  // namespace

std::string GzipCompress(std::string_view data) {
  z_stream stream = StreamOver(data);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits, defaultMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  const StreamCloser closer(&stream, deflateEnd);

  // The bound depends on the wrapper and level, so it is asked for after initialising; with that
  // much room, a single `deflate` call can finish.
  std::string packed(deflateBound(&stream, data.size()), '\0');
  stream.next_out = bytes::Out(packed);
  stream.avail_out = static_cast<uInt>(packed.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw DataError("compression failed");
  packed.resize(stream.total_out);
  return packed;
}

std::string GzipDecompress(std::string_view packed, size_t maxSize) {
  z_stream stream = StreamOver(packed);
  if (inflateInit2(&stream, gzipWindowBits) != Z_OK) throw std::bad_alloc();
  const StreamCloser closer(&stream, inflateEnd);

  std::string data;
  std::array<char, 16384> chunk;
  for (;;) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    const int status = inflate(&stream, Z_FINISH);
    data.append(chunk.data(), chunk.size() - stream.avail_out);
    // Checked after each chunk, so `data` outgrows the limit by no more than one chunk before this
    // throws.
    if (data.size() > maxSize) throw DataError("the gzip stream unpacks to more than is allowed");

    if (status == Z_STREAM_END) {
      if (stream.avail_in == 0) return data;
      // The reset keeps the input position, so the next pass must find another gzip header there.
      // A full chunk merely asks for another pass, but `Z_BUF_ERROR` with room to spare means that
      // the input ran out.
      inflateReset(&stream);  // a gzip file may hold several members
    } else if (status != Z_BUF_ERROR || stream.avail_out != 0) {
      throw DataError(std::string("bad gzip stream: ") + (stream.msg ? stream.msg : "cut short"));
    }
  }
}
