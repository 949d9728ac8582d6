#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/json.h"

/// Finds the files of content/ by name.
namespace ContentFiles {

enum class Kind { scene, objectTemplate, asset };

struct File {
  std::string name;
  std::filesystem::path path;
  /// Its path within the content folder, for messages.
  std::string label;

  /// Throws `ContentError`.
  Json Read() const;
};

/// Null when there is none. Valid until the next `Overlay`.
const File* Find(Kind kind, std::string_view name);
/// In natural order, with scenes/ before levels/.
const std::vector<File>& All(Kind kind);

/// Adds the files of a folder laid out like content/; they hide those of the same name. Scenes are
/// read at each load, templates and assets only once.
void Overlay(const std::filesystem::path& folder);

}  // namespace ContentFiles
