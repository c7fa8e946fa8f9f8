/*
 * Answers questions about the user, host, system, memory, processor and screen. The Parse
 * functions work on text alone, while their callers read the files under /etc, /usr/lib and /proc,
 * so parsing can be exercised without those files. They share ForEachLine, which splits lines into
 * keys and values and lets the visitor end the walk. Screen data comes from a function registered
 * through SetScreenQuery, the only state kept between calls.
 */
#include "platform/sysinfo/sysinfo.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>

#include "platform/text/codepage.h"

namespace dw::platform::sysinfo {

namespace {

std::atomic<ScreenQuery> g_screenQuery{nullptr};

// Reads to the end of the stream rather than asking for a size, because files under /proc report a
// size of 0.
bool ReadFile(const char* path, std::string& content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Calls visit(key, value) for each "key<sep>value" line.
template <class Visit>
void ForEachLine(std::string_view text, char separator, Visit visit) {
  // Splits at the first separator only, so a value may contain it again. Lines without one, such
  // as blank lines, are skipped, and a last line without a newline is still visited. The visitor
  // returns false to stop.
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const size_t sep = line.find(separator);
    if (sep == std::string_view::npos) continue;
    if (!visit(Trim(line.substr(0, sep)), Trim(line.substr(sep + 1)))) return;
  }
}

// An os-release value: quotes removed and backslash escapes resolved.
std::string Unquote(std::string_view v) {
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  std::string out;
  for (size_t i = 0; i < v.size(); ++i) {
    // Drops the backslash and keeps the character after it; a backslash at the very end stays.
    if (v[i] == '\\' && i + 1 < v.size()) ++i;
    out += v[i];
  }
  return out;
}

}  // namespace

std::wstring UserName() {
  struct passwd pw {};
  struct passwd* found = nullptr;
  char buf[4096];
  // A user without an entry gives a return of 0 with found still null, hence both tests. The
  // effective user id is the one looked up, and USER is only the fallback.
  if (getpwuid_r(::geteuid(), &pw, buf, sizeof buf, &found) == 0 && found && pw.pw_name) {
    return text::FromUtf8(pw.pw_name);
  }
  const char* user = std::getenv("USER");
  return user ? text::FromUtf8(user) : std::wstring();
}

std::wstring HostName() {
  // The zeroed buffer and the size of one less keep the name terminated even if it is cut short.
  char buf[256] = {};
  if (::gethostname(buf, sizeof buf - 1) != 0) return std::wstring();
  return text::FromUtf8(buf);
}

std::wstring ParseOsRelease(std::string_view text) {
  std::string pretty, name, version;
  ForEachLine(text, '=', [&](std::string_view key, std::string_view value) {
    if (key == "PRETTY_NAME") pretty = Unquote(value);
    if (key == "NAME") name = Unquote(value);
    if (key == "VERSION") version = Unquote(value);
    return true;
  });
  // An empty PRETTY_NAME counts as missing. NAME "Foo" with VERSION "12" then gives "Foo 12", and
  // NAME alone gives "Foo".
  if (!pretty.empty()) return text::FromUtf8(pretty);
  if (name.empty()) return std::wstring();
  return text::FromUtf8(version.empty() ? name : name + " " + version);
}

bool GetDistribution(std::wstring& name) {
  std::string content;
  // The second file is tried only when the first cannot be opened, not when the first holds no
  // name.
  if (!ReadFile("/etc/os-release", content) && !ReadFile("/usr/lib/os-release", content)) return false;
  name = ParseOsRelease(content);
  return !name.empty();
}

bool GetKernel(KernelInfo& kernel) {
  struct utsname u {};
  if (::uname(&u) != 0) return false;
  kernel.release = text::FromUtf8(u.release);
  kernel.machine = text::FromUtf8(u.machine);
  return true;
}

// Needs a MemTotal line; without one it returns false and leaves status untouched.
bool ParseMemInfo(std::string_view text, MemoryStatus& status) {
  uint64_t total = 0, available = 0, freeMem = 0, swapTotal = 0, swapFree = 0;
  bool haveTotal = false, haveAvailable = false;
  ForEachLine(text, ':', [&](std::string_view key, std::string_view value) {
    // "12345 kB"
    uint64_t v = 0;
    size_t i = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
      if (v > std::numeric_limits<uint64_t>::max() / 10 / 1024) return true;
      v = v * 10 + static_cast<uint64_t>(value[i] - '0');
    }
    // A value with no leading digits is skipped, and the walk goes on with the next line.
    if (i == 0) return true;
    // The file counts in kB and the status in bytes: 16384 kB becomes 16777216.
    v *= 1024;
    if (key == "MemTotal") {
      total = v;
      haveTotal = true;
    } else if (key == "MemAvailable") {
      available = v;
      haveAvailable = true;
    } else if (key == "MemFree") {
      freeMem = v;
    } else if (key == "SwapTotal") {
      swapTotal = v;
    } else if (key == "SwapFree") {
      swapFree = v;
    }
    return true;
  });
  if (!haveTotal) return false;
  if (!haveAvailable) available = freeMem;  // kernels before 3.14
  // Keeps total - available from wrapping below zero in the load. With 8000 kB in total and 2000
  // kB available, the load is 75.
  if (available > total) available = total;
  status.totalPhysical = total;
  status.availablePhysical = available;
  status.totalPage = total + swapTotal;
  status.availablePage = available + (swapFree < swapTotal ? swapFree : swapTotal);
  status.load = total ? static_cast<uint32_t>((total - available) * 100 / total) : 0;
  return true;
}

bool GetMemoryStatus(MemoryStatus& status) {
  std::string content;
  return ReadFile("/proc/meminfo", content) && ParseMemInfo(content, status);
}

std::wstring ParseCpuInfo(std::string_view text) {
  std::string found;
  int rank = 0;  // prefer "model name", then "Processor", "cpu model", "cpu"
  ForEachLine(text, ':', [&](std::string_view key, std::string_view value) {
    int r = 0;
    if (key == "model name") r = 4;
    else if (key == "Processor") r = 3;
    else if (key == "cpu model") r = 2;
    else if (key == "cpu") r = 1;
    // Only a strictly better key replaces the name, so among equal keys the first non-empty one
    // wins, whatever the order of the lines.
    if (r > rank && !value.empty()) {
      rank = r;
      found = std::string(value);
    }
    return rank < 4;  // the first processor's model name ends the search
  });
  return text::FromUtf8(found);
}

std::wstring ProcessorName() {
  std::string content;
  if (!ReadFile("/proc/cpuinfo", content)) return std::wstring();
  return ParseCpuInfo(content);
}

bool GetScreen(ScreenInfo& screen) {
  // Loaded once into a local, so the pointer tested is the one called even if another thread
  // replaces it in between. With no query registered the result is false.
  ScreenQuery query = g_screenQuery.load();
  return query && query(screen);
}

// Passing null takes the query away. A GetScreen call that has already loaded the old function may
// still run it after this returns.
void SetScreenQuery(ScreenQuery query) { g_screenQuery.store(query); }

}  // namespace dw::platform::sysinfo
