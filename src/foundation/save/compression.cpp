#include "foundation/save/compression.h"

#include "platform/codec/base64.h"
#include "platform/codec/gzip.h"
#include "platform/core/files.h"
#include "platform/device/atomic_file.h"

namespace Tarsk::TarskLibs::Utils {
namespace {

using Path = std::filesystem::path;

std::exception_ptr FailureOf(const auto& operation) {
  try {
    operation();
    return nullptr;
  } catch (...) {
    return std::current_exception();
  }
}

}  // namespace

std::string GZip::CompressData(std::string_view dataToCompress) {
  return dataToCompress.empty() ? "" : Base64Encode(GzipCompress(dataToCompress));
}

std::string GZip::DecompressData(std::string_view compressedData) {
  return compressedData.empty() ? "" : GzipDecompress(Base64Decode(compressedData));
}

std::exception_ptr GZip::SaveCompressedObject(std::string_view data, const Path& destinationPath) {
  return FailureOf([&] { WriteFileAtomically(destinationPath, data); });
}

std::exception_ptr GZip::LoadCompressedObject(const Path& sourcePath, std::string& data) {
  return FailureOf([&] { data = ReadFile(sourcePath); });
}

void GZip::CompressFile(const Path& sourcePath, const Path& destinationPath) {
  WriteFileAtomically(destinationPath, GzipCompress(ReadFile(sourcePath)));
}

void GZip::DecompressFile(const Path& sourcePath, const Path& destinationPath) {
  WriteFileAtomically(destinationPath, GzipDecompress(ReadFile(sourcePath)));
}

}  // namespace Tarsk::TarskLibs::Utils
