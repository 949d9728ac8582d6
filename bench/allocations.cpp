#include "bench/allocations.h"

#include <cstddef>

namespace {

thread_local long allocations = 0;

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the C library's and the sanitizers' own names.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// A sanitizer brings its own heap, which calls this.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) { ++allocations; }

#else

// The program's own definitions come before the C library's, for every library that it loads.
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) noexcept {
  ++allocations;
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
  ++allocations;
  return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
  ++allocations;
  return __libc_realloc(block, size);
}
}

#endif
// NOLINTEND(bugprone-reserved-identifier)

long HeapAllocations() { return allocations; }
