#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace Tarsk::TarskLibs::Utils {

struct GZip {
  /// Text to the Base64 of its gzip, and back. An empty text stays empty.
  static std::string CompressData(std::string_view dataToCompress);
  /// Throws `FormatError` or `DataError`.
  static std::string DecompressData(std::string_view compressedData);

  /// These write and read bytes as they are, and return their failure, if any.
  static std::exception_ptr SaveCompressedObject(std::string_view data,
                                                 const std::filesystem::path& destinationPath);
  static std::exception_ptr LoadCompressedObject(const std::filesystem::path& sourcePath,
                                                 std::string& data);

  /// These throw theirs.
  static void CompressFile(const std::filesystem::path& sourcePath,
                           const std::filesystem::path& destinationPath);
  static void DecompressFile(const std::filesystem::path& sourcePath,
                             const std::filesystem::path& destinationPath);
};

}  // namespace Tarsk::TarskLibs::Utils
