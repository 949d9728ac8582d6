/*
 * Draws the scene and either shows it or reads its pixels back. Both ways share PaintScene, which
 * readies the surface, collects the scene into one lasting DrawList and paints it. DrawCalls
 * counts the batches left in that list, so a capture changes its answer too.
 */
#include "platform/window/display.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <fstream>

#include "platform/core/immortal.h"
#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/render/scene_drawing.h"
#include "platform/render/screen.h"
#include "platform/window/surface.h"

namespace {

constexpr int channels = 4;

/// Returns the pixel at which the screen's bottom left lies.
glm::ivec2 PaintScene() {
  const glm::ivec2 corner = Surface::Get().Prepare();
  Painter& painter = Immortal<Painter>();  // First: loading the atlas tells what is opaque.
  DrawList& list = Immortal<DrawList>();
  DrawScene(list);
  const Ref<Camera> camera = Camera::Main();
  painter.Paint(list, corner, camera ? camera->BackgroundColor() : Color{0, 0, 0, 1});
  return corner;
}

}  // namespace

Color Picture::At(int x, int y) const {
  const auto channel = [&](int index) {
    // In a picture 10 wide, x = 3 and y = 2 start at byte 23 * 4 = 92.
    return static_cast<float>(rgba.at((y * width + x) * channels + index)) / 255;
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

namespace Display {

void Draw() {
  PaintScene();
  Surface::Get().Present();
}

void Finish() {
  // Makes sure that there is a context for glFinish to act on.
  Surface::Get();
  glFinish();
}

int DrawCalls() { return static_cast<int>(Immortal<DrawList>().Batches().size()); }

Picture Capture() {
  const glm::ivec2 corner = PaintScene();
  Picture picture{Screen::Width(), Screen::Height()};
  picture.rgba.resize(static_cast<std::size_t>(picture.width) * picture.height * channels);
  // No Present comes before this, so the frame is still in the buffer it was drawn to. Rows of
  // four-byte pixels meet OpenGL's default alignment of 4 and have no padding.
  glReadPixels(corner.x, corner.y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.rgba.data());
  return picture;
}

void SaveScreenshot(const std::filesystem::path& file) {
  // Comes before the file is opened, so that a failed capture leaves an existing file alone.
  const Picture picture = Capture();
  std::ofstream stream(file, std::ios::binary);
  const auto write = [](void* target, void* bytes, int count) {
    static_cast<std::ofstream*>(target)->write(static_cast<const char*>(bytes), count);
  };
  // OpenGL's first row is the bottom one, PNG's the top one.
  stbi_flip_vertically_on_write(1);
  const bool encoded = stbi_write_png_to_func(write, &stream, picture.width, picture.height,
                                              channels, picture.rgba.data(), 0) != 0;
  // Flushing brings out write errors that buffering would hide.
  if (!encoded || !stream.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace Display
