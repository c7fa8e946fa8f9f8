// The writer half of the settings files: one key set in place, everything else kept byte for
// byte as far as the encoding allows (the file is decoded and encoded again whole, which gives
// back the same bytes for every text the encoding can hold).
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/files/input_file.h"
#include "platform/files/whole_file.h"
#include "platform/ini/ini_encoding.h"
#include "platform/ini/profile.h"
#include "platform/text/codepage.h"

namespace dw::platform::ini {
namespace {

namespace fs = std::filesystem;

std::wstring IniFolded(std::wstring_view text) {
  std::wstring folded(text);
  for (wchar_t& c : folded) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return folded;
}

std::wstring_view IniTrimmed(std::wstring_view text) {
  const wchar_t* blanks = L" \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::wstring_view::npos) return {};
  const std::size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

// The value as a line holds it: a value that the reader would trim or unquote (blanks at an end,
// or a matching pair of quotes around it) is written inside double quotes, which the reader takes
// off again, so that it reads back as it was given.
std::wstring IniStoredValue(const std::wstring& value) {
  if (value.empty()) return value;
  const bool trimmed = IniTrimmed(value).size() != value.size();
  const bool quoted = value.size() >= 2 && value.front() == value.back() && (value.front() == L'"' || value.front() == L'\'');
  return trimmed || quoted ? L"\"" + value + L"\"" : value;
}

// One line of the file without its end, and the end as it stood ("\r\n", "\n", "\r" or none).
struct IniLine {
  std::wstring text;
  std::wstring end;
};

std::vector<IniLine> SplitIniLines(const std::wstring& content) {
  std::vector<IniLine> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    const std::size_t stop = content.find_first_of(L"\r\n", start);
    if (stop == std::wstring::npos) {
      lines.push_back({content.substr(start), L""});
      break;
    }
    std::size_t next = stop + 1;
    if (content[stop] == L'\r' && next < content.size() && content[next] == L'\n') ++next;
    lines.push_back({content.substr(start, stop - start), content.substr(stop, next - stop)});
    start = next;
  }
  return lines;
}

// The section name of a "[name]" line, or nothing for any other line.
bool IniSectionOf(const std::wstring& line, std::wstring& name) {
  const std::wstring_view trimmed = IniTrimmed(line);
  if (trimmed.empty() || trimmed.front() != L'[') return false;
  const std::size_t close = trimmed.find(L']');
  name = IniFolded(IniTrimmed(trimmed.substr(1, close == std::wstring_view::npos ? std::wstring_view::npos : close - 1)));
  return true;
}

// The folded key of a "key=value" line (empty for comments and other lines).
std::wstring IniKeyOf(const std::wstring& line) {
  const std::wstring_view trimmed = IniTrimmed(line);
  if (trimmed.empty() || trimmed.front() == L';') return {};
  const std::size_t equals = trimmed.find(L'=');
  if (equals == std::wstring_view::npos) return {};
  return IniFolded(IniTrimmed(trimmed.substr(0, equals)));
}

// Bytes without a mark that the reader takes for UTF-8: something beyond ASCII, and valid UTF-8
// throughout; their text into `decoded` when given.
bool ReadsAsUtf8(const std::string& bytes, std::wstring* decoded = nullptr) {
  if (std::none_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    return false;
  std::size_t invalid = 0;
  std::wstring text = text::FromUtf8(bytes, &invalid);
  if (invalid != 0) return false;
  if (decoded != nullptr) *decoded = std::move(text);
  return true;
}

bool IniEncode(const std::wstring& content, IniEncoding encoding, std::string& bytes) {
  switch (encoding) {
    case IniEncoding::Utf16LeBom:
      bytes = "\xFF\xFE" + text::ToUtf16Le(content);
      return true;
    case IniEncoding::Utf8Bom:
      bytes = "\xEF\xBB\xBF" + text::ToUtf8(content);
      return true;
    case IniEncoding::Utf8:
      bytes = text::ToUtf8(content);
      return true;
    case IniEncoding::Cp932: {
      std::size_t unmappable = 0;
      bytes = text::ToCp932(content, &unmappable);
      if (unmappable != 0) return false;
      // Bytes that the reader would take for UTF-8 (half-width kana pairs alone beyond ASCII):
      // written in UTF-8, which reads back as the same text.
      if (ReadsAsUtf8(bytes)) bytes = text::ToUtf8(content);
      return true;
    }
  }
  return false;
}

// A line break or a NUL would end the line early and let a name or value write other keys or
// sections into the file.
bool HasLineBreak(const std::wstring& text) { return text.find_first_of(std::wstring_view(L"\r\n\0", 3)) != std::wstring::npos; }

}  // namespace

IniEncoding DecodeIni(const std::string& bytes, std::wstring& content) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE) {
    content = text::FromUtf16Le(std::string_view(bytes).substr(2));
    return IniEncoding::Utf16LeBom;
  }
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    content = text::FromUtf8(std::string_view(bytes).substr(3));
    return IniEncoding::Utf8Bom;
  }
  if (ReadsAsUtf8(bytes, &content)) return IniEncoding::Utf8;
  content = text::FromCp932(bytes);
  return IniEncoding::Cp932;
}

namespace {

// A key waiting to be written: its section and key as given, and its "key=value" line.
struct PendingKey {
  std::wstring section;
  std::wstring key;
  std::wstring value;
};

bool ValidEntry(const std::wstring& section, const std::wstring& key, const std::wstring& value) {
  const std::wstring_view trimmedKey = IniTrimmed(key);
  if (IniTrimmed(section).empty() || trimmedKey.empty()) return false;
  // A key line that starts like a section or a comment, or a section name holding the bracket
  // that ends it, would read back as something else.
  if (trimmedKey.front() == L'[' || trimmedKey.front() == L';' || section.find(L']') != std::wstring::npos) return false;
  return !HasLineBreak(section) && !HasLineBreak(key) && !HasLineBreak(value) && key.find(L'=') == std::wstring::npos;
}

// The settings the write starts from: those of the regular file at the name (through a link of
// the person's). Nothing there, or a kind that holds no settings (a named pipe, never waited on;
// a dangling link), starts from none, and the write replaces it; a folder there refuses it.
bool ReadWhole(const fs::path& file, std::string& bytes) {
  bytes.clear();
  files::InputOpen opened;
  if (files::ReadInput(file, bytes, opened)) return true;
  bytes.clear();
  switch (opened.kind) {
    case files::InputKind::Missing: return opened.error == ENOENT;  // nothing there, or a dangling link
    case files::InputKind::Folder: return false;
    case files::InputKind::Regular: return false;  // a file that could not be read
    default: return true;  // a pipe, socket or device: never read; the write replaces or refuses it
  }
}

// Sets every key in the order given, with the result of setting them one after another, in one
// pass over the file's lines: a section's place and its keys are looked up in maps, and new lines
// are gathered behind the line they follow instead of being inserted one by one.
std::wstring ApplyKeys(const std::wstring& content, const std::vector<PendingKey>& keys) {
  std::vector<IniLine> lines = SplitIniLines(content);
  // New lines take the file's own line end (CR LF for a new file, as the programs write).
  std::wstring newline = L"\r\n";
  for (const IniLine& line : lines)
    if (!line.end.empty()) {
      newline = line.end;
      break;
    }
  // Where a key's line is: in the file (line index, slot -1) or new (the anchor's slot, index).
  struct KeyPlace {
    std::size_t anchor = 0;
    std::ptrdiff_t slot = -1;
  };
  struct SectionPlace {
    bool inFile = false;
    std::size_t lastKeyLine = 0;  // the line new keys follow (in the file)
    std::size_t added = 0;        // the index of a section new to the file
    std::map<std::wstring, KeyPlace> keys;
  };
  std::map<std::wstring, SectionPlace> sections;
  {
    SectionPlace* current = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::wstring name;
      if (IniSectionOf(lines[i].text, name)) {
        // Only the first section of a name is ever written to.
        const auto [it, first] = sections.try_emplace(name);
        current = first ? &it->second : nullptr;
        if (current != nullptr) {
          current->inFile = true;
          current->lastKeyLine = i;
        }
        continue;
      }
      if (current == nullptr) continue;
      const std::wstring lineKey = IniKeyOf(lines[i].text);
      if (lineKey.empty()) continue;
      current->lastKeyLine = i;
      current->keys.try_emplace(lineKey, KeyPlace{i, -1});
    }
  }
  std::vector<std::vector<IniLine>> after(lines.size());
  // Sections new to the file, in the order they were first written: header and keys.
  std::vector<std::vector<IniLine>> appended;
  bool grew = false;
  for (const PendingKey& pending : keys) {
    const std::wstring wantedSection = IniFolded(IniTrimmed(pending.section));
    const std::wstring wantedKey = IniFolded(IniTrimmed(pending.key));
    const std::wstring written = std::wstring(IniTrimmed(pending.key)) + L"=" + IniStoredValue(pending.value);
    auto [it, isNew] = sections.try_emplace(wantedSection);
    SectionPlace& place = it->second;
    if (isNew) {
      place.added = appended.size();
      appended.push_back({IniLine{L"[" + std::wstring(IniTrimmed(pending.section)) + L"]", newline}});
    }
    const auto key = place.keys.find(wantedKey);
    if (key != place.keys.end()) {
      IniLine& line = key->second.slot < 0 ? lines[key->second.anchor]
                      : place.inFile       ? after[key->second.anchor][static_cast<std::size_t>(key->second.slot)]
                                           : appended[key->second.anchor][static_cast<std::size_t>(key->second.slot)];
      line.text = written;
      continue;
    }
    grew = true;
    std::vector<IniLine>& block = place.inFile ? after[place.lastKeyLine] : appended[place.added];
    place.keys.emplace(wantedKey, KeyPlace{place.inFile ? place.lastKeyLine : place.added,
                                           static_cast<std::ptrdiff_t>(block.size())});
    block.push_back(IniLine{written, newline});
  }
  if (grew && !lines.empty() && lines.back().end.empty()) lines.back().end = newline;

  std::wstring result;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    result += lines[i].text + lines[i].end;
    // New lines ended by a lone CR before an empty line ended by LF would join that LF into one
    // CR LF and lose the empty line: they end in CR LF there.
    const bool joinsNext = i + 1 < lines.size() && lines[i + 1].text.empty() && !lines[i + 1].end.empty() &&
                           lines[i + 1].end.front() == L'\n';
    for (const IniLine& line : after[i]) result += line.text + (joinsNext && line.end == L"\r" ? L"\r\n" : line.end);
  }
  for (const std::vector<IniLine>& block : appended)
    for (const IniLine& line : block) result += line.text + line.end;
  return result;
}

bool WriteKeys(const std::wstring& path, const std::vector<PendingKey>& keys) {
  if (path.empty()) return false;
  for (const PendingKey& key : keys)
    if (!ValidEntry(key.section, key.key, key.value)) return false;
  const fs::path file(text::ToUtf8(path));
  std::string bytes;
  if (!ReadWhole(file, bytes)) return false;
  std::wstring content;
  IniEncoding encoding = DecodeIni(bytes, content);
  // A file without a mark is read as UTF-8 or code page 932 by what its bytes are, so a write may
  // change how the next one finds it (a code page 932 file whose bytes happen to be UTF-8 is
  // written in UTF-8 from then on; a UTF-8 file left with ASCII alone reads as code page 932). A
  // batch follows its writes one after another through those changes, as its result must be theirs.
  // Following them costs a rewrite of the whole text for each write, so a batch whose writes
  // would rewrite more than kFollowedWrites characters in all (a dialog's OK over thousands of
  // definitions) writes in the encoding the file was read in; a text left with ASCII alone is the
  // same bytes in either. The text a step rewrites is at most the larger of the text before and
  // after the batch: a batch that fills a new file rewrites what it has written so far at each step.
  const std::wstring result = ApplyKeys(content, keys);
  const bool wide = std::any_of(result.begin(), result.end(), [](wchar_t c) { return c >= 0x80; });
  constexpr std::size_t kFollowedWrites = 1u << 26;
  const std::size_t stepText = std::max(content.size(), result.size()) + 1;
  if (wide && keys.size() > 1 && keys.size() <= kFollowedWrites / stepText &&
      (encoding == IniEncoding::Utf8 || encoding == IniEncoding::Cp932)) {
    std::vector<PendingKey> done;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
      done.push_back(keys[i]);
      std::string step;
      if (!IniEncode(ApplyKeys(content, done), encoding, step)) return false;
      encoding = ReadsAsUtf8(step) ? IniEncoding::Utf8 : IniEncoding::Cp932;
    }
  }
  std::string out;
  if (!IniEncode(result, encoding, out)) return false;

  // A new file renamed over the name: a link or a named pipe someone left there is replaced,
  // never written through.
  if (files::ReplaceWholeFile(file, out) != 0) return false;
  // A rewrite within one clock tick may keep the size and the time stamp: forget the parse.
  ClearProfileCache();
  return true;
}

// The batch that gathers this thread's writes, if one is open.
thread_local ProfileWriteBatch* t_batch = nullptr;

}  // namespace

struct ProfileWriteBatch::Pending {
  std::vector<PendingKey> keys;
};

ProfileWriteBatch::ProfileWriteBatch(std::wstring path)
    : m_path(std::move(path)), m_pending(std::make_unique<Pending>()), m_outer(t_batch) {
  t_batch = this;
}

ProfileWriteBatch::~ProfileWriteBatch() {
  if (t_batch == this) t_batch = m_outer;
}

bool ProfileWriteBatch::Commit() {
  if (t_batch == this) t_batch = m_outer;
  if (m_pending->keys.empty()) return true;
  const bool written = WriteKeys(m_path, m_pending->keys);
  m_pending->keys.clear();
  return written;
}

bool WritePrivateProfileString(const std::wstring& section, const std::wstring& key, const std::wstring& value,
                               const std::wstring& path) {
  if (path.empty() || !ValidEntry(section, key, value)) return false;
  if (t_batch != nullptr && t_batch->m_path == path) {
    t_batch->m_pending->keys.push_back({section, key, value});
    return true;
  }
  return WriteKeys(path, {PendingKey{section, key, value}});
}

}  // namespace dw::platform::ini
