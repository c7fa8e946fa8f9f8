#pragma once
// What the benchmark programs that time whole runs (rather than Google Benchmark's loops) measure
// and read from their command lines.
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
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

// Where a run's pages cost more than its median page: the first page (which sets up what the
// run keeps), the time of the other pages beyond the median, and the slowest of them, as one
// line of text. `times` are the pages' milliseconds in build order.
inline std::string PageSpread(const std::vector<double>& times) {
  if (times.empty()) return "no pages";
  std::vector<double> sorted = times;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
  const double median = sorted[sorted.size() / 2];
  double beyond = 0, slowest = 0;
  size_t slowestAt = 0, overTwice = 0;
  for (size_t i = 1; i < times.size(); ++i) {
    beyond += std::max(0.0, times[i] - median);
    overTwice += times[i] > 2 * median;
    if (times[i] > slowest) slowest = times[i], slowestAt = i;
  }
  char text[200];
  std::snprintf(text, sizeof text,
                "first page %.1f ms; the others %.0f ms beyond the median, %zu over twice it, the slowest %.1f ms (page %zu)",
                times.front(), beyond, overTwice, slowest, slowestAt + 1);
  return text;
}

}  // namespace dw::bench
