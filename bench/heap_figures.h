#pragma once
// The heap a benchmark holds, from the statistics of the allocator its process runs on: jemalloc's
// (linked into every executable of the release build, cmake/DrainWright.cmake), or glibc's where a
// build runs without it.
#include <malloc.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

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

// The blocks in use by jemalloc's size class (its small classes, up to 14 KB), each class that
// holds at least minBytes: which kind of object fills the heap, read beside what allocates it.
inline void PrintBlocksByClass(double minBytes) {
  if (!OnJemalloc()) {
    std::printf("blocks by size class: not on jemalloc\n");
    return;
  }
  uint64_t epoch = 1;
  std::size_t length = sizeof epoch;
  mallctl("epoch", &epoch, &length, &epoch, length);
  unsigned classes = 0;
  length = sizeof classes;
  if (mallctl("arenas.nbins", &classes, &length, nullptr, 0) != 0) return;
  std::printf("blocks in use by size class (at least %.1f MB):\n", minBytes / (1024.0 * 1024.0));
  for (unsigned c = 0; c < classes; ++c) {
    std::size_t size = 0, blocks = 0;
    length = sizeof size;
    if (mallctl(("arenas.bin." + std::to_string(c) + ".size").c_str(), &size, &length, nullptr, 0) != 0) continue;
    length = sizeof blocks;
    // 4096: the statistics of all arenas together (MALLCTL_ARENAS_ALL).
    if (mallctl(("stats.arenas.4096.bins." + std::to_string(c) + ".curregs").c_str(), &blocks, &length, nullptr, 0) != 0)
      continue;
    const double bytes = static_cast<double>(size) * static_cast<double>(blocks);
    if (bytes >= minBytes) std::printf("  %6zu bytes: %8zu blocks, %6.1f MB\n", size, blocks, bytes / (1024.0 * 1024.0));
  }
}

}  // namespace dw::bench
