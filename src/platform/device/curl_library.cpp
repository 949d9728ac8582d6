/*
 * Loads libcurl when Curl is first called and looks up its functions by name; if either fails, it
 * throws with the loader's own message.
 */
#include "platform/device/curl_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace {

void* Checked(void* found) {
  if (!found) throw std::runtime_error(std::string("no HTTP library: ") + dlerror());
  return found;
}

}  // namespace

void* CurlLibrary::Load() { return Checked(dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL)); }

void* CurlLibrary::FindSymbol(const char* name) const { return Checked(dlsym(library, name)); }

const CurlLibrary& Curl() {
  static const CurlLibrary curl;
  return curl;
}
