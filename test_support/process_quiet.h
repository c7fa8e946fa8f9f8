#pragma once
// A program started from a test without the journey driver (a start-and-quit test), waited for
// until it has done what it was given: its main thread read from /proc.
#include <sys/types.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace dw::test {

// Waits until the process has taken what it was given and gone back to waiting: its main thread
// asleep and its CPU time unchanged for 200 ms on end (or the process gone), within `limit`;
// true when it is quiet.
inline bool WaitForProcessQuiet(pid_t pid, std::chrono::milliseconds limit) {
  const auto sample = [pid](bool& asleep) -> unsigned long long {
    // A process that ends between the open and the read fails the read ("no such process"),
    // which the stream throws: then it is gone.
    std::string stat;
    try {
      std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/stat");
      stat.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
      stat.clear();
    }
    const size_t close = stat.rfind(')');
    asleep = true;
    if (close == std::string::npos) return 0;  // gone
    std::vector<std::string> fields;
    for (size_t at = close + 2; at < stat.size() && fields.size() < 13;) {
      const size_t space = stat.find(' ', at);
      fields.push_back(stat.substr(at, space == std::string::npos ? std::string::npos : space - at));
      if (space == std::string::npos) break;
      at = space + 1;
    }
    if (fields.size() < 13) return 0;
    asleep = fields[0] == "S" || fields[0] == "Z";
    return std::strtoull(fields[11].c_str(), nullptr, 10) + std::strtoull(fields[12].c_str(), nullptr, 10);
  };
  const auto start = std::chrono::steady_clock::now();
  bool asleep = false;
  unsigned long long last = sample(asleep);
  auto quietSince = start;
  while (std::chrono::steady_clock::now() - start < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const unsigned long long ticks = sample(asleep);
    if (!asleep || ticks != last) quietSince = std::chrono::steady_clock::now();
    last = ticks;
    if (std::chrono::steady_clock::now() - quietSince >= std::chrono::milliseconds(200)) return true;
  }
  return false;
}

}  // namespace dw::test
