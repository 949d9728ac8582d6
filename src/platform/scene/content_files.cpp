/*
 * Indexes the JSON files of content folders by kind and name, so that lookups need no walk of the
 * disk. The index is built from the share folder at first use, and Overlay adds further folders
 * over it. Files are parsed only when Read is called.
 */
#include "platform/scene/content_files.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

#include "platform/core/files.h"
#include "platform/core/immortal.h"
#include "platform/scene/fields.h"

namespace ContentFiles {
namespace {

namespace fs = std::filesystem;

struct Shelf {
  std::vector<File> files;
  // Maps a name to its position in `files`, so entries there must not be moved or removed.
  std::map<std::string, std::size_t, std::less<>> places;

  void Add(const fs::path& content, const char* subfolder) {
    std::vector<File> found;
    std::error_code missing;
    // With the error code, a missing subfolder gives an empty walk instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(content / subfolder, missing)) {
      const fs::path& path = entry.path();
      if (path.extension() != ".json") continue;
      // Appending "" adds the closing separator to the length: "/x/content/" is 11 characters,
      // which leaves "scenes/a.json".
      found.push_back({path.stem(), path, path.native().substr((content / "").native().size())});
    }
    std::ranges::sort(found, [](const File& a, const File& b) {
      // Compares runs of digits as numbers, so "level2" comes before "level10".
      return strverscmp(a.name.c_str(), b.name.c_str()) < 0;
    });
    // Sorting has put equal names side by side. The check precedes any change to the shelf.
    const auto twin = std::ranges::adjacent_find(found, {}, &File::name);
    if (twin != found.end()) throw ContentError(twin->label + ": has the name of " + twin[1].label);

    for (File& file : found) {
      // A name already on the shelf keeps its position and only its file is replaced.
      const auto [place, isNew] = places.try_emplace(file.name, files.size());
      if (isNew) files.emplace_back();
      files[place->second] = std::move(file);
    }
  }
};

struct Index {
  std::array<Shelf, 3> shelves;

  Index() { Add(ShareFolder() / "content"); }
  Shelf& Of(Kind kind) { return shelves[static_cast<std::size_t>(kind)]; }

  void Add(const fs::path& content) {
    Of(Kind::scene).Add(content, "scenes");
    Of(Kind::scene).Add(content, "levels");
    Of(Kind::objectTemplate).Add(content, "templates");
    Of(Kind::asset).Add(content, "assets");
  }
};

}  // namespace

Json File::Read() const {
  try {
    return Json::Parse(ReadFile(path));
  } catch (const std::runtime_error& error) {
    throw ContentError(label + ": " + error.what());
  }
}

const File* Find(Kind kind, std::string_view name) {
  const Shelf& shelf = Immortal<Index>().Of(kind);
  const auto place = shelf.places.find(name);
  return place == shelf.places.end() ? nullptr : &shelf.files[place->second];
}

const std::vector<File>& All(Kind kind) { return Immortal<Index>().Of(kind).files; }

void Overlay(const fs::path& folder) { Immortal<Index>().Add(folder); }

}  // namespace ContentFiles
