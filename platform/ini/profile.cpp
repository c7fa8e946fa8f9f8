/*
 * Reads single values, whole numbers and section facts out of settings files. Each reader calls
 * Load, which returns a shared, read-only parse from a cache or builds a new one, and then looks
 * names up in it. Names are trimmed and folded both when parsed and when looked up, so the two
 * sides must stay alike. The mutex guards the cache map alone: a parse is never changed once
 * stored, so readers use it without the lock.
 */
#include "platform/ini/profile.h"

#include <cwctype>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/files/input_file.h"
#include "platform/ini/ini_encoding.h"
#include "platform/text/codepage.h"

namespace dw::platform::ini {
namespace {

namespace fs = std::filesystem;

// Folds one character at a time, so the length never changes. The writer's IniFolded does the same
// and has to agree with it, or a write would miss the line that a read finds.
std::wstring Folded(const std::wstring& text) {
  std::wstring folded = text;
  for (wchar_t& c : folded) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return folded;
}

std::wstring Trimmed(const std::wstring& text) {
  const wchar_t* blanks = L" \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(blanks);
  // Text of blanks alone ends here; going on would call substr with npos, which throws.
  if (first == std::wstring::npos) return {};
  const std::size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

// The value as stored: trimmed and unquoted, whole (each reader cuts it to its own limit).
std::wstring Unquoted(const std::wstring& raw) {
  std::wstring value = Trimmed(raw);
  // The size test keeps a lone quote as it is instead of taking it for both ends of a pair. Blanks
  // inside the quotes survive, because trimming came first.
  if (value.size() >= 2 && ((value.front() == L'"' && value.back() == L'"') ||
                            (value.front() == L'\'' && value.back() == L'\''))) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

// The value cut to its first maxUnits UTF-16 units, never inside a surrogate pair.
std::wstring Cut(std::wstring value, std::size_t maxUnits) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A wide character above 0xFFFF counts as two units. With a limit of 3 and two such
    // characters, the first brings units to 2, the second would make 4, and the value is cut to
    // one character.
    const std::size_t width = static_cast<uint32_t>(value[i]) > 0xFFFF ? 2 : 1;
    if (units + width > maxUnits) {
      value.resize(i);
      break;
    }
    units += width;
  }
  return value;
}

std::wstring Decoded(const std::string& bytes) {
  std::wstring content;
  DecodeIni(bytes, content);
  return content;
}

// Folded section name -> folded key -> unquoted value.
using Parsed = std::map<std::wstring, std::map<std::wstring, std::wstring>>;

std::shared_ptr<const Parsed> Parse(const std::wstring& content) {
  auto parsed = std::make_shared<Parsed>();
  std::map<std::wstring, std::wstring>* current = nullptr;
  std::size_t start = 0;
  // With start equal to the size, the last pass sees an empty line and then moves start past the
  // end. CR LF likewise yields an extra empty line, which is skipped.
  while (start <= content.size()) {
    std::size_t end = content.find_first_of(L"\r\n", start);
    if (end == std::wstring::npos) end = content.size();
    const std::wstring line = Trimmed(content.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line.front() == L';') continue;
    if (line.front() == L'[') {
      const std::size_t close = line.find(L']');
      // For "[a]" close is 2, so one character is taken and anything behind the bracket is
      // ignored. A header without a closing bracket gives the rest of its line as the name.
      const std::wstring name = Trimmed(line.substr(1, close == std::wstring::npos ? std::wstring::npos : close - 1));
      // A repeated section goes on filling the same map, so its keys merge with the earlier ones.
      // A header with no keys still creates its section.
      current = &(*parsed)[Folded(name)];
      continue;
    }
    if (current == nullptr) continue;
    // Splits at the first equals sign: "a=b=c" gives key "a" and value "b=c".
    const std::size_t equals = line.find(L'=');
    if (equals == std::wstring::npos) continue;
    const std::wstring key = Folded(Trimmed(line.substr(0, equals)));
    if (key.empty()) continue;
    current->emplace(key, Unquoted(line.substr(equals + 1)));  // the first of equal keys wins
  }
  return parsed;
}

struct CacheEntry {
  fs::file_time_type stamp;
  std::uintmax_t size = 0;
  std::shared_ptr<const Parsed> parsed;
};

std::mutex g_mutex;
std::map<std::wstring, CacheEntry> g_cache;

// The parsed file, null when it can't be read.
std::shared_ptr<const Parsed> Load(const std::wstring& path) {
  if (path.empty()) return nullptr;
  const fs::path file(text::ToUtf8(path));
  std::error_code error;
  // Stamp and size are taken before the bytes are read. If the file changes in between, the entry
  // carries the old stamp, and the next call sees the difference and parses again.
  const fs::file_time_type stamp = fs::last_write_time(file, error);
  if (error) return nullptr;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return nullptr;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    const auto it = g_cache.find(path);
    if (it != g_cache.end() && it->second.stamp == stamp && it->second.size == size) return it->second.parsed;
  }
  // A named pipe or device at the name reads as no file, never waited on.
  std::string bytes;
  files::InputOpen opened;
  if (!files::ReadInput(file, bytes, opened)) return nullptr;
  std::shared_ptr<const Parsed> parsed = Parse(Decoded(bytes));
  // The lock is not held while reading and parsing, so two threads may parse the same file at
  // once; the later one's entry stays.
  std::lock_guard<std::mutex> lock(g_mutex);
  g_cache[path] = CacheEntry{stamp, size, parsed};
  return parsed;
}

// The result points into the parse, so the caller must hold its shared pointer for as long as it
// uses the value.
const std::wstring* Find(const Parsed& parsed, const std::wstring& section, const std::wstring& key) {
  const auto s = parsed.find(Folded(Trimmed(section)));
  if (s == parsed.end()) return nullptr;
  const auto k = s->second.find(Folded(Trimmed(key)));
  return k == s->second.end() ? nullptr : &k->second;
}

}  // namespace

// The default is also trimmed and unquoted before the cut, so quotes around it do not reach the
// caller.
std::wstring GetPrivateProfileString(const std::wstring& section, const std::wstring& key,
                                     const std::wstring& defaultValue, const std::wstring& path, std::size_t maxUnits) {
  const std::shared_ptr<const Parsed> parsed = Load(path);
  const std::wstring* value = parsed ? Find(*parsed, section, key) : nullptr;
  // The default is cut like a stored value: callers never see more than their limit.
  return Cut(value != nullptr ? *value : Unquoted(defaultValue), maxUnits);
}

int32_t GetPrivateProfileInt(const std::wstring& section, const std::wstring& key, int32_t defaultValue,
                             const std::wstring& path) {
  const std::shared_ptr<const Parsed> parsed = Load(path);
  const std::wstring* value = parsed ? Find(*parsed, section, key) : nullptr;
  // Only a missing value gives the default: a key that is present but empty runs through the loop
  // below and gives 0.
  if (value == nullptr) return defaultValue;
  std::size_t i = 0;
  bool negative = false;
  if (i < value->size() && ((*value)[i] == L'-' || (*value)[i] == L'+')) negative = (*value)[i++] == L'-';
  int64_t n = 0;
  for (; i < value->size() && (*value)[i] >= L'0' && (*value)[i] <= L'9'; ++i) {
    n = n * 10 + ((*value)[i] - L'0');
    // Holding n at 2147483648 leaves ample room for the next digit in 64 bits. That number also
    // negates to exactly INT32_MIN, so "-99999999999" gives -2147483648 and the same digits
    // without the sign give 2147483647.
    if (n > INT32_MAX) n = int64_t{INT32_MAX} + 1;  // stop growing: the result is clamped below
  }
  if (negative) n = -n;
  if (n > INT32_MAX) n = INT32_MAX;
  if (n < INT32_MIN) n = INT32_MIN;
  return static_cast<int32_t>(n);
}

void ClearProfileCache() {
  std::lock_guard<std::mutex> lock(g_mutex);
  // Readers still using a parse keep it alive through their own shared pointer.
  g_cache.clear();
}

std::size_t GetPrivateProfileSectionCount(const std::wstring& path) {
  const std::shared_ptr<const Parsed> parsed = Load(path);
  return parsed ? parsed->size() : 0;
}

bool HasPrivateProfileSection(const std::wstring& section, const std::wstring& path) {
  const std::shared_ptr<const Parsed> parsed = Load(path);
  // An unreadable file gives false, the same as a file without the section.
  return parsed && parsed->count(Folded(Trimmed(section))) != 0;
}

}  // namespace dw::platform::ini
