/*
 * Appends one JSON line per call to a log of bounded size, trimming the file before opening it for
 * the append.
 */
#include "platform/sdk/local/service_log.h"

#include <filesystem>
#include <fstream>

#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/device/data_folder.h"

namespace ServiceLog {
namespace {

void MakeRoom(const std::filesystem::path& file, std::size_t bytes) {
  std::error_code missing;
  const std::size_t size = std::filesystem::file_size(file, missing);
  if (missing || size + bytes <= maxBytes) return;

  const std::string text = ReadFile(file);
  // Cuts at a line break, so that the first line kept is whole. When a 60,000-byte line meets a
  // 1,000,000-byte log, the search starts at 1,000,000 - 524,288 = 475,712, and what follows the
  // first break from there on stays.
  const std::size_t lineEnd = text.find('\n', text.size() - std::min(text.size(), maxBytes / 2));
  std::ofstream shortened(file);
  if (lineEnd != std::string::npos) shortened << std::string_view(text).substr(lineEnd + 1);
}

}  // namespace

void Write(std::string_view service, std::string_view action, const Json::Members& details) {
  Json entry;
  entry.Set("time", FormatIso8601(Clock::Now())).Set("service", service).Set("action", action);
  for (const auto& [key, value] : details) entry.Set(key, value);
  const std::string line = entry.Dump() + '\n';
  // Trimming can leave up to half the limit, so a line of no more than the other half still fits
  // after it.
  if (line.size() > maxBytes / 2) return;

  const std::filesystem::path file = DataFolder::Path() / "services.log";
  MakeRoom(file, line.size());
  std::ofstream(file, std::ios::app) << line;
}

}  // namespace ServiceLog
