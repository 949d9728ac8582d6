#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

/// Replaces a file so that a failure or a kill at any step leaves either the old or the new one
/// whole. Throws `std::system_error`, naming the step and the file.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

/// Renames a file that cannot be read to NAME.unreadable, or NAME.unreadable-2 and so on, so that
/// nothing is written over it. Gives the new path, or throws `std::system_error`.
std::filesystem::path MoveFileAside(const std::filesystem::path& path);

/// The system calls that change files. Tests swap them to make each step fail.
struct FileCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int file, const void* data, size_t size);
  int (*sync)(int file);
  int (*close)(int file);
  int (*rename)(const char* from, const char* to);
};
extern FileCalls fileCalls;
