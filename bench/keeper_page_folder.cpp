// A page's write into a folder that already holds many pages: each page of an export is written
// through its own new file renamed over its name (CAtomicFile, as the page writers do), in a
// folder of 10, 1,000 and 10,000 pages beside it. The cost of a page should not grow with the
// pages beside it. Reports only; the CPU time a page is the figure (the disk's sync, in the wall
// time, is the same in every folder).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "keeper/files/atomic_file.h"

namespace {

namespace fs = std::filesystem;

// A folder holding `pages` earlier pages (20 KB each, as a small DXF page), made once a run.
fs::path FolderOf(int pages) {
  const fs::path folder = fs::temp_directory_path() / ("dw_bench_page_folder_" + std::to_string(::getpid())) /
                          std::to_string(pages);
  if (fs::exists(folder)) return folder;
  fs::create_directories(folder);
  const std::string bytes(20 * 1024, 'x');
  for (int page = 0; page < pages; ++page) {
    char name[32];
    std::snprintf(name, sizeof name, "route-%05d.dxf", page);
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
  return folder;
}

void BM_PageBesidePages(benchmark::State& state) {
  const int beside = static_cast<int>(state.range(0));
  const fs::path folder = FolderOf(beside);
  const std::string bytes(20 * 1024, 'p');
  int page = 0;
  for (auto _ : state) {
    // A new page each time, as an export writes them (a hundred names, written over in turn).
    char name[32];
    std::snprintf(name, sizeof name, "new-%03d.dxf", page++ % 100);
    dw::CAtomicFile out;
    std::wstring message;
    if (!out.Open(folder / name, message)) {
      state.SkipWithError("the page could not be opened");
      break;
    }
    out.WriteBytes(bytes);
    if (!out.Commit(message)) {
      state.SkipWithError("the page could not be written");
      break;
    }
  }
  state.counters["pages beside"] = beside;
}
BENCHMARK(BM_PageBesidePages)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The folders go at the end of the run.
struct RemoveFolders {
  ~RemoveFolders() {
    std::error_code ignored;
    fs::remove_all(fs::temp_directory_path() / ("dw_bench_page_folder_" + std::to_string(::getpid())), ignored);
  }
} g_removeFolders;

}  // namespace
