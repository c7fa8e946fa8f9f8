#pragma once
// The heap a benchmark holds, from the statistics of the allocator its process runs on: jemalloc's
// (linked into every executable of the release build, cmake/DrainWright.cmake), or glibc's where a
// build runs without it.
#include <malloc.h>

#include <cstddef>
#include <cstdint>

extern "C" int mallctl(const char* name, void* old, std::size_t* oldLength, void* value, std::size_t length)
    __attribute__((weak));

namespace dw::bench {

inline bool OnJemalloc() { return mallctl != nullptr; }

// One of jemalloc's byte counts ("stats.allocated", "stats.active", "stats.resident",
// "stats.mapped"), the statistics brought up to date first; 0 off jemalloc or for an unknown name.
inline double AllocatorBytes(const char* statistic) {
  if (!OnJemalloc()) return 0;
  uint64_t epoch = 1;
  std::size_t length = sizeof epoch;
  mallctl("epoch", &epoch, &length, &epoch, length);
  std::size_t bytes = 0;
  length = sizeof bytes;
  if (mallctl(statistic, &bytes, &length, nullptr, 0) != 0) return 0;
  return static_cast<double>(bytes);
}

// The bytes allocated and not yet freed.
inline double HeapInUseBytes() {
  if (OnJemalloc()) return AllocatorBytes("stats.allocated");
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

}  // namespace dw::bench
