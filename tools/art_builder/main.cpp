/*
 * Runs the atlas build from end to end, from loading the drawings through rendering and packing to
 * saving, and exits with 2 for wrong usage or 1 for a failure.
 */
#include <fmt/format.h>

#include <exception>

#include "art_builder/atlas.h"
#include "art_builder/drawing.h"
#include "art_builder/rasterizer.h"

/// The largest texture that every OpenGL ES 3.0 device takes.
constexpr int atlasSide = 2048;

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: art_builder ART_FOLDER CACHE_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  try {
    const auto drawings = art::LoadDrawings(argv[1]);
    art::Save(art::Pack(art::Rasterize(drawings, argv[2]), atlasSide), drawings, argv[3]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "art_builder: {}\n", error.what());
    return 1;
  }
}
