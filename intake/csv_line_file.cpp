#include "intake/csv_line_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

#include "base/files/input_file.h"
#include "base/files/path_text.h"
#include "platform/text/codepage.h"
#include "records/base/record_text.h"

namespace dw::intake {

namespace {

std::wstring Clip(std::wstring text) {
  if (text.size() > 1024) text.resize(1024);
  return text;
}

std::wstring SystemText(int error) {
  const char* text = std::strerror(error);
  std::wstring wide;
  for (const char* p = text; *p != '\0'; ++p) wide += static_cast<wchar_t>(static_cast<unsigned char>(*p));
  return wide;
}

}  // namespace

CCsvReadError::CCsvReadError(std::wstring text) : std::runtime_error("keyed-CSV read error"), m_text(Clip(std::move(text))) {}

CCsvLineFile::~CCsvLineFile() { Close(); }

bool CCsvLineFile::Open(const std::filesystem::path& path, std::wstring& error) {
  Close();
  m_path = path;
  // A named pipe, device, folder or socket at the name is named as such, never waited on.
  std::wstring refused;
  m_file = dw::OpenCheckedStream(path, dw::InputNoun::Csv, refused);
  if (m_file == nullptr) {
    error = Clip(std::move(refused));
    return false;
  }
  m_identity = IdentityOfOpenFile();
  if (m_keep && m_identity.size >= 0 && m_identity == m_keptIdentity) {
    m_lines = std::move(m_kept);
    m_loaded = true;
  }
  m_kept = {};
  m_keptIdentity = {};
  return true;
}

void CCsvLineFile::Close() noexcept {
  if (m_file != nullptr) std::fclose(m_file);
  m_file = nullptr;
  if (m_keep && m_loaded && m_identity.size >= 0) {
    m_kept = std::move(m_lines);
    m_keptIdentity = m_identity;
  }
  m_loaded = false;
  m_lines = {};
  m_line = {};
  m_stripped = {};
  m_next = 0;
}

void CCsvLineFile::KeepLines(bool keep) noexcept {
  m_keep = keep;
  if (!keep) {
    m_kept = {};
    m_keptIdentity = {};
  }
}

CCsvLineFile::Identity CCsvLineFile::IdentityOfOpenFile() const {
  struct stat info {};
  if (m_file == nullptr || ::fstat(fileno(m_file), &info) != 0) return {};
  Identity identity;
  identity.device = static_cast<unsigned long long>(info.st_dev);
  identity.inode = static_cast<unsigned long long>(info.st_ino);
  identity.size = static_cast<long long>(info.st_size);
  identity.modifiedNs = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
  return identity;
}

void CCsvLineFile::Rewind() {
  if (m_file == nullptr) Fail(EBADF);
  m_next = 0;
}

bool CCsvLineFile::ReadLine(std::wstring& line) {
  const std::wstring* next = NextLine();
  if (next == nullptr) return false;
  line = *next;
  return true;
}

const std::wstring* CCsvLineFile::NextLine() {
  if (m_file == nullptr) Fail(EBADF);
  if (!m_loaded) Load();
  if (m_next >= LineCount()) return nullptr;
  const std::size_t from = m_lines.starts[m_next];
  std::string_view raw(m_lines.bytes.data() + from, m_lines.starts[m_next + 1] - 1 - from);
  ++m_next;
  // Carriage returns are dropped: the one ending a line of a Windows file by shortening the line,
  // any other by copying the stretches between them.
  std::size_t cr = raw.find('\r');
  if (cr != std::string_view::npos && cr + 1 == raw.size()) {
    raw.remove_suffix(1);
    cr = raw.find('\r');
  }
  if (cr != std::string_view::npos) {
    m_stripped.clear();
    std::size_t start = 0;
    for (; cr != std::string_view::npos; cr = raw.find('\r', start)) {
      m_stripped.append(raw.substr(start, cr - start));
      start = cr + 1;
    }
    m_stripped.append(raw.substr(start));
    raw = m_stripped;
  }
  if (m_lines.utf8)
    m_line = dw::platform::text::FromUtf8(raw);
  else
    dw::platform::text::FromCp932(raw, m_line);
  return &m_line;
}

std::size_t CCsvLineFile::LinesWithCode(int32_t code) {
  if (m_file == nullptr) Fail(EBADF);
  if (!m_loaded) Load();
  // The first field read by the readers' own rule. Only ASCII bytes can be white space, a sign or
  // a digit, and code page 932 never uses them as the second byte of a pair, so the field's bytes
  // are widened one by one rather than decoded.
  std::size_t count = 0;
  std::wstring field;
  const char* const bytes = m_lines.bytes.data();
  for (std::size_t line = 0; line < LineCount(); ++line) {
    const char* const end = bytes + m_lines.starts[line + 1] - 1;
    field.clear();
    for (const char* p = bytes + m_lines.starts[line]; p != end && *p != ','; ++p)
      field.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*p)));
    if (dw::ReadLeadingInt32(field.c_str()) == code) ++count;
  }
  return count;
}

std::size_t CCsvLineFile::FirstLineWithNul() const noexcept {
  const std::size_t at = m_lines.bytes.find('\0');
  if (at == std::string::npos) return 0;
  return static_cast<std::size_t>(std::upper_bound(m_lines.starts.begin(), m_lines.starts.end(), at) -
                                  m_lines.starts.begin());
}

void CCsvLineFile::Load() {
  // Read in one piece at the size the file had when opened (a file that grew since is read on
  // to its end), so that a large file is not copied again and again as its text grows.
  std::string bytes;
  bytes.resize(m_identity.size > 0 ? static_cast<std::size_t>(m_identity.size) + 1 : std::size_t{1} << 16);
  std::size_t have = 0;
  errno = 0;
  for (;;) {
    if (have == bytes.size()) bytes.resize(bytes.size() * 2);
    const std::size_t got = std::fread(bytes.data() + have, 1, bytes.size() - have, m_file);
    have += got;
    if (got == 0 || std::ferror(m_file)) break;
  }
  if (std::ferror(m_file)) Fail(errno != 0 ? errno : EIO);
  bytes.resize(have);
  // A line is what stands before a line feed, and what follows the last one when anything
  // does (a lone carriage return included: it makes an empty line).
  std::vector<std::size_t> starts;
  starts.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 2);
  const bool utf8 = bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
  std::size_t from = utf8 ? 3 : 0;
  while (from < bytes.size()) {
    starts.push_back(from);
    const std::size_t end = bytes.find('\n', from);
    from = end == std::string::npos ? bytes.size() + 1 : end + 1;
  }
  starts.push_back(from);  // where a line after the last would start
  m_lines.bytes = std::move(bytes);
  m_lines.starts = std::move(starts);
  m_lines.utf8 = utf8;
  m_loaded = true;
  m_next = 0;
  ++m_reading;
}

void CCsvLineFile::Fail(int error) const {
  throw CCsvReadError(dw::TextFromPath(m_path) + L": " + SystemText(error));
}

}  // namespace dw::intake
