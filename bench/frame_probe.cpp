// Preloaded into a program to measure it as it is. It prints the steady clock's seconds as each
// frame is finished; after PROBE_FRAMES of them it prints the peak memory in MiB and ends the
// process.

#include <GLES3/gl3.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "process_memory.h"

extern "C" void SDL_GL_SwapWindow(void* window) {
  static const auto swap = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  static long framesLeft = std::strtol(std::getenv("PROBE_FRAMES"), nullptr, 10);
  swap(window);
  glFinish();
  const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
  std::printf("%.6f\n", now.count());
  if (--framesLeft > 0) return;
  std::printf("%f\n", PeakMebibytes());
  std::fflush(stdout);
  std::_Exit(0);
}
