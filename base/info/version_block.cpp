#include "base/info/version_block.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <fstream>

#include "base/files/path_text.h"
#include "platform/text/codepage.h"

namespace dw {

namespace {

namespace fs = std::filesystem;

constexpr const char kSectionName[] = ".dw_version";
constexpr uint64_t kMaxBlock = 1 << 20;
constexpr uint64_t kMaxNames = 16 << 20;

class FileReader {
 public:
  explicit FileReader(const fs::path& file) : m_in(file, std::ios::binary) {
    if (m_in) {
      m_in.seekg(0, std::ios::end);
      m_size = static_cast<uint64_t>(m_in.tellg());
    }
  }
  bool Ok() const { return static_cast<bool>(m_in); }
  // Reads exactly n bytes at offset; false when they are not all in the file.
  bool Read(uint64_t offset, uint64_t n, std::vector<uint8_t>& out) {
    if (offset > m_size || n > m_size - offset) return false;
    out.resize(n);
    m_in.clear();
    m_in.seekg(static_cast<std::streamoff>(offset));
    m_in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(n));
    return static_cast<uint64_t>(m_in.gcount()) == n;
  }

 private:
  std::ifstream m_in;
  uint64_t m_size = 0;
};

uint64_t Little(const std::vector<uint8_t>& b, size_t offset, size_t width) {
  uint64_t v = 0;
  for (size_t i = width; i-- > 0;) v = (v << 8) | b[offset + i];
  return v;
}

struct Section {
  uint32_t name = 0;
  uint32_t type = 0;
  uint64_t offset = 0;
  uint64_t size = 0;
  uint32_t link = 0;
};

// The lines of the block's text, up to its first NUL.
std::vector<std::string_view> Lines(std::span<const uint8_t> block) {
  std::string_view text(reinterpret_cast<const char*>(block.data()), block.size());
  text = text.substr(0, text.find('\0'));
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  if (lines.empty() || lines.front() != "DW-VERSION-BLOCK 1") lines.clear();
  return lines;
}

bool ParseVersion(std::string_view text, uint32_t& ms, uint32_t& ls) {
  uint32_t parts[4] = {0, 0, 0, 0};
  size_t i = 0;
  for (int k = 0; k < 4; ++k) {
    if (k > 0) {
      if (i >= text.size() || text[i] != '.') return false;
      ++i;
    }
    uint32_t v = 0;
    const size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && v <= 0xFFFF) v = v * 10 + static_cast<uint32_t>(text[i++] - '0');
    if (i == start || v > 0xFFFF) return false;
    parts[k] = v;
  }
  if (i != text.size()) return false;
  ms = parts[0] << 16 | parts[1];
  ls = parts[2] << 16 | parts[3];
  return true;
}

bool ParseHex16(std::string_view text, uint16_t& value) {
  if (text.size() != 4) return false;
  uint32_t v = 0;
  for (char c : text) {
    int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
    if (d < 0) return false;
    v = v * 16 + static_cast<uint32_t>(d);
  }
  value = static_cast<uint16_t>(v);
  return true;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

// Anything in this library: its address tells dladdr which file holds dwbase.
void DwbaseAnchor() {}

}  // namespace

bool ReadVersionBlock(const fs::path& file, std::vector<uint8_t>& block) {
  FileReader reader(file);
  if (!reader.Ok()) return false;
  std::vector<uint8_t> header;
  if (!reader.Read(0, 64, header) && !reader.Read(0, 52, header)) return false;
  if (std::memcmp(header.data(), "\x7f" "ELF", 4) != 0) return false;
  const bool is64 = header[4] == 2;
  if ((header[4] != 1 && header[4] != 2) || header[5] != 1) return false;  // little-endian ELF only
  if (is64 && header.size() < 64) return false;
  const uint64_t shoff = is64 ? Little(header, 0x28, 8) : Little(header, 0x20, 4);
  const uint64_t shentsize = Little(header, is64 ? 0x3A : 0x2E, 2);
  uint64_t shnum = Little(header, is64 ? 0x3C : 0x30, 2);
  uint64_t shstrndx = Little(header, is64 ? 0x3E : 0x32, 2);
  const uint64_t minEntry = is64 ? 64 : 40;
  if (shoff == 0 || shentsize < minEntry) return false;

  auto readSection = [&](uint64_t index, Section& s) {
    std::vector<uint8_t> b;
    if (index > (UINT64_MAX - shoff) / shentsize || !reader.Read(shoff + index * shentsize, minEntry, b)) return false;
    s.name = static_cast<uint32_t>(Little(b, 0, 4));
    s.type = static_cast<uint32_t>(Little(b, 4, 4));
    s.offset = is64 ? Little(b, 24, 8) : Little(b, 16, 4);
    s.size = is64 ? Little(b, 32, 8) : Little(b, 20, 4);
    s.link = static_cast<uint32_t>(Little(b, is64 ? 40 : 24, 4));
    return true;
  };
  Section first;
  if (!readSection(0, first)) return false;
  if (shnum == 0) shnum = first.size;        // more sections than the header can count
  if (shstrndx == 0xFFFF) shstrndx = first.link;
  if (shnum > (1u << 24) || shstrndx >= shnum) return false;

  Section names;
  std::vector<uint8_t> nameTable;
  if (!readSection(shstrndx, names) || names.size > kMaxNames || !reader.Read(names.offset, names.size, nameTable)) {
    return false;
  }
  const size_t wanted = sizeof kSectionName;  // with its NUL
  for (uint64_t i = 1; i < shnum; ++i) {
    Section s;
    if (!readSection(i, s)) return false;
    if (s.name >= nameTable.size() || nameTable.size() - s.name < wanted) continue;
    if (std::memcmp(nameTable.data() + s.name, kSectionName, wanted) != 0) continue;
    if (s.type == 8 /* no bits in the file */ || s.size == 0 || s.size > kMaxBlock) return false;
    return reader.Read(s.offset, s.size, block);
  }
  return false;
}

bool QueryFixedVersion(std::span<const uint8_t> block, FixedVersion& version) {
  bool found = false;
  for (std::string_view line : Lines(block)) {
    if (line.rfind("FILEVERSION ", 0) == 0) {
      found = ParseVersion(line.substr(12), version.fileVersionMS, version.fileVersionLS);
      if (!found) return false;
    } else if (line.rfind("PRODUCTVERSION ", 0) == 0) {
      ParseVersion(line.substr(15), version.productVersionMS, version.productVersionLS);
    }
  }
  return found;
}

bool QueryTranslations(std::span<const uint8_t> block, std::vector<std::pair<uint16_t, uint16_t>>& pairs) {
  pairs.clear();
  bool any = false;
  for (std::string_view line : Lines(block)) {
    if (line.rfind("TRANSLATION ", 0) != 0) continue;
    const std::string_view rest = line.substr(12);
    uint16_t language = 0, codePage = 0;
    if (rest.size() != 9 || rest[4] != ' ' || !ParseHex16(rest.substr(0, 4), language) ||
        !ParseHex16(rest.substr(5, 4), codePage)) {
      continue;
    }
    pairs.emplace_back(language, codePage);
    any = true;
  }
  return any;
}

bool QueryVersionString(std::span<const uint8_t> block, std::wstring_view subBlock, std::wstring& value) {
  const std::string path = platform::text::ToUtf8(subBlock);
  constexpr std::string_view kPrefix = "\\StringFileInfo\\";
  if (path.size() < kPrefix.size() + 10 || !EqualIgnoringCase(path.substr(0, kPrefix.size()), kPrefix) ||
      path[kPrefix.size() + 8] != '\\') {
    return false;
  }
  const std::string_view table = std::string_view(path).substr(kPrefix.size(), 8);
  const std::string_view name = std::string_view(path).substr(kPrefix.size() + 9);
  for (std::string_view line : Lines(block)) {
    if (line.rfind("STRING ", 0) != 0 || line.size() < 17 || line[15] != ' ') continue;
    if (!EqualIgnoringCase(line.substr(7, 8), table)) continue;
    const std::string_view entry = line.substr(16);
    const size_t eq = entry.find('=');
    if (eq == std::string_view::npos || !EqualIgnoringCase(entry.substr(0, eq), name)) continue;
    value = platform::text::FromUtf8(entry.substr(eq + 1));
    return true;
  }
  return false;
}

bool GetModuleFilePath(ModuleHandle module, fs::path& file) {
  if (!module) return false;
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && (module == GetInstanceHandle() || self.filename().string() == module->Name())) {
    file = self;
    return true;
  }
  struct Search {
    std::string prefix;
    fs::path found;
  } search{"lib" + module->Name() + ".so", {}};
  dl_iterate_phdr(
      [](struct dl_phdr_info* info, size_t, void* data) {
        auto* s = static_cast<Search*>(data);
        if (!info->dlpi_name || !*info->dlpi_name) return 0;
        const fs::path p(info->dlpi_name);
        const std::string name = p.filename().string();
        if (name.rfind(s->prefix, 0) == 0 && (name.size() == s->prefix.size() || name[s->prefix.size()] == '.')) {
          s->found = p;
          return 1;
        }
        return 0;
      },
      &search);
  if (search.found.empty()) return false;
  file = search.found;
  return true;
}

fs::path GetDwbaseFilePath() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&DwbaseAnchor), &info) || !info.dli_fname) return {};
  return fs::path(info.dli_fname);
}

}  // namespace dw
