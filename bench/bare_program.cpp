// The floor for drawing, starting and memory: a background and 150 sprites in a 540x960 window,
// with nothing but SDL and OpenGL ES. It draws frame after frame until it is closed.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int width = 540;
constexpr int height = 960;
constexpr int sprites = 150;
constexpr float spriteSide = 32;  // In pixels: a ball.
constexpr int textureSide = 256;
constexpr int quadVertices = 6;

// One vec4 holds a corner: xy is its place in fractions of the window and zw its place in the
// texture. Doubling and subtracting one turns 0 to 1 into clip space, so 0.25 becomes -0.5.
constexpr const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec4 vertex;
out vec2 uv;
void main() {
  gl_Position = vec4(vertex.xy * 2.0 - 1.0, 0.0, 1.0);
  uv = vertex.zw;
})";

constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D sheet;
in vec2 uv;
out vec4 pixel;
void main() { pixel = texture(sheet, uv); })";

using Vertex = std::array<float, 4>;

SDL_Window* OpenWindow() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  // The attributes only count for windows and contexts made after them, so they are all set before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, width, height, SDL_WINDOW_OPENGL);
  // Creating the context also makes it current on this thread, which every later GL call relies
  // on. Its handle is not kept, as nothing here releases it before the process ends.
  return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

bool UseShaders() {
  const GLuint program = glCreateProgram();
  for (const auto& [stage, source] :
       {std::pair(GL_VERTEX_SHADER, vertexShader), std::pair(GL_FRAGMENT_SHADER, fragmentShader)}) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  glUseProgram(program);
  // One check covers both shaders: if either fails to compile, the program does not link, and
  // glUseProgram then raises an error that is still waiting here.
  return glGetError() == GL_NO_ERROR;
}

void MakeTextureAndBuffer() {
  std::vector<Uint32> texels(std::size_t{textureSide} * textureSide);
  // On a little-endian machine the top byte is alpha, 192 of 255, and i, which runs to 65535,
  // fills red and green. The sprites are therefore translucent and have to be blended.
  for (Uint32 i = 0; i < texels.size(); ++i) texels[i] = 0xc0000000 | i;
  // No texture is generated or bound, so this fills the default texture of unit 0. The sampler
  // uniform starts at zero and reads that same unit.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, textureSide, textureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texels.data());
  // The default filter expects mipmaps. With the single level uploaded here, the texture would be
  // incomplete without this line.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  // The attribute remembers the buffer bound at this moment. Draw later replaces that buffer's
  // contents but not the buffer, so this needs no repeating.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
}

/// In fractions of the window.
void AddQuad(std::vector<Vertex>& vertices, float x, float y, float wide, float high) {
  // Two triangles that share the diagonal from (0, 0) to (1, 1). The same numbers serve as texture
  // coordinates.
  constexpr float corners[quadVertices][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
  for (const auto& [u, v] : corners) vertices.push_back({x + u * wide, y + v * high, u, v});
}

void Draw(std::vector<Vertex>& vertices, float drift) {
  vertices.clear();
  // The background must come first: the draw calls below take vertices 0 to 5 for it and the 900
  // after them for the sprites.
  AddQuad(vertices, 0, 0, 1, 1);
  for (float i = 0; i < sprites; ++i) {
    // With no drift, sprite 75 lands at x = 46.35 mod 0.9 = 0.45 and y = 0.475. The limits 0.9 and
    // 0.95 leave room for the sprite's own size, so none crosses the right or bottom edge.
    AddQuad(vertices, std::fmod(i * 0.618f + drift, 0.9f), i / sprites * 0.95f, spriteSide / width,
            spriteSide / height);
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
               vertices.data(), GL_STREAM_DRAW);
  glClear(GL_COLOR_BUFFER_BIT);
  // The background covers the whole window and needs no blending. The sprites overlap it and each
  // other, so blending is turned on again for them.
  glDisable(GL_BLEND);
  glDrawArrays(GL_TRIANGLES, 0, quadVertices);
  glEnable(GL_BLEND);
  glDrawArrays(GL_TRIANGLES, quadVertices, sprites * quadVertices);
}

}  // namespace

int main() {
  SDL_Window* window = OpenWindow();
  // The order matters: the shaders need the context that OpenWindow has made current, and the
  // short circuit skips them without one.
  if (!window || !UseShaders()) {
    SDL_Log("cannot draw: %s", SDL_GetError());
    return 1;
  }
  MakeTextureAndBuffer();
  std::vector<Vertex> vertices;
  for (float drift = 0; !SDL_QuitRequested(); drift += 0.001f) {
    Draw(vertices, drift);
    SDL_GL_SwapWindow(window);
  }
}
