#pragma once
// What the benchmark programs that time whole runs (rather than Google Benchmark's loops) measure
// and read from their command lines.
#include <sys/resource.h>
#include <time.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace dw::bench {

// The CPU time the process has used so far, in milliseconds.
inline double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The process's peak resident size so far, in MB (child processes not counted).
inline double PeakMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A comma-separated list of sizes ("1000,8000,64000"); empty items are skipped.
inline std::vector<int> ParseSizes(const std::string& text) {
  std::vector<int> sizes;
  std::stringstream list(text);
  std::string item;
  while (std::getline(list, item, ','))
    if (!item.empty()) sizes.push_back(std::atoi(item.c_str()));
  return sizes;
}

}  // namespace dw::bench
