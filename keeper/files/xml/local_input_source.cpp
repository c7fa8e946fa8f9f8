#include "keeper/files/xml/local_input_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <xercesc/util/BinInputStream.hpp>

#include <grp.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <string_view>
#include <vector>

#include "base/files/input_file.h"
#include "base/files/path_text.h"
#include "keeper/files/project_lock.h"
#include "keeper/files/xml/file_strings.h"
#include "keeper/files/xml/xml_text.h"
#include "platform/files/file_rules.h"
#include "platform/text/codepage.h"
#include "platform/text/cp932_chunks.h"

namespace dw::xml {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

// Reads until the buffer is full or the file ends; -1 on a read error.
ssize_t ReadFully(int fd, unsigned char* buffer, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, buffer + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

// The file's bytes as they are; the parser detects the encoding.
class RawFileStream : public xercesc::BinInputStream {
 public:
  RawFileStream(int fd, uint64_t* counter) : m_fd(fd), m_counter(counter) {}
  ~RawFileStream() override { ::close(m_fd); }

  XMLFilePos curPos() const override { return m_pos; }
  XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override {
    const ssize_t n = ReadFully(m_fd, toFill, maxToRead);
    if (n <= 0) return 0;  // a read error ends the document; the parser reports it as malformed
    m_pos += static_cast<XMLFilePos>(n);
    *m_counter = m_pos;
    return static_cast<XMLSize_t>(n);
  }
  const XMLCh* getContentType() const override { return nullptr; }

 private:
  int m_fd;
  uint64_t* m_counter;
  XMLFilePos m_pos = 0;
};

// Code page 932 bytes decoded chunk by chunk and handed on as UTF-16LE. A lead byte at the end
// of a chunk waits for its trail byte in the next one.
class Cp932FileStream : public xercesc::BinInputStream {
 public:
  Cp932FileStream(int fd, uint64_t* counter) : m_fd(fd), m_counter(counter) {}
  ~Cp932FileStream() override { ::close(m_fd); }

  XMLFilePos curPos() const override { return m_pos; }
  XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override {
    if (m_outPos == m_out.size() && !Refill()) return 0;
    const std::size_t n = std::min<std::size_t>(maxToRead, m_out.size() - m_outPos);
    std::memcpy(toFill, m_out.data() + m_outPos, n);
    m_outPos += n;
    m_pos += n;
    return n;
  }
  const XMLCh* getContentType() const override { return nullptr; }

 private:
  // The raw bytes go into one buffer kept for the whole read: a buffer allocated per chunk lands
  // on pages the allocator has just handed back to the system, and every chunk then pays the
  // kernel's page faults (measured: a third of the read's system time).
  bool Refill() {
    m_out.clear();
    m_outPos = 0;
    while (m_out.empty()) {
      if (m_eof && m_carry == 0) return false;
      std::size_t have = m_carry;
      if (!m_eof) {
        if (m_raw.size() < have + kChunk) m_raw.resize(have + kChunk);
        const ssize_t n = ReadFully(m_fd, m_raw.data() + have, kChunk);
        if (n < 0) return false;
        have += static_cast<std::size_t>(n);
        m_rawRead += static_cast<uint64_t>(n);
        *m_counter = m_rawRead;
        if (static_cast<std::size_t>(n) < kChunk) m_eof = true;
      }
      // A lead byte that ends the chunk waits for its second byte (at the end it decodes as U+FFFD).
      const std::size_t used = platform::text::AppendCp932AsUtf16Le(
          std::string_view(reinterpret_cast<const char*>(m_raw.data()), have), m_eof, m_out);
      m_carry = have - used;
      if (m_carry != 0) std::memmove(m_raw.data(), m_raw.data() + used, m_carry);
    }
    return true;
  }

  int m_fd;
  uint64_t* m_counter;
  XMLFilePos m_pos = 0;
  uint64_t m_rawRead = 0;
  bool m_eof = false;
  std::vector<unsigned char> m_raw;  // the chunk being decoded; its first m_carry bytes wait from the last one
  std::size_t m_carry = 0;
  std::string m_out;
  std::size_t m_outPos = 0;
};

bool IsShiftJisName(std::string_view name) {
  static constexpr std::string_view kNames[] = {"shift-jis", "shift_jis", "sjis",  "cp932",     "ms932",
                                                "windows-31j", "x-sjis", "ms_kanji", "csshiftjis"};
  std::string lower(name);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return std::find(std::begin(kNames), std::end(kNames), lower) != std::end(kNames);
}

// Why this account may not read the file at `path` as far as its mode tells (whose it is, and
// that the mode keeps this account's group or every other account out); empty where the mode
// would let it (an ACL, or the folder, refuses).
std::wstring ReadDeniedByModeText(const std::filesystem::path& path, const std::wstring& shown) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid == ::geteuid()) return {};
  if ((st.st_mode & S_IROTH) != 0) return {};
  bool inGroup = st.st_gid == ::getegid();
  if (!inGroup) {
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(0, ::getgroups(0, nullptr))));
    const int count = ::getgroups(static_cast<int>(groups.size()), groups.data());
    for (int i = 0; i < count; ++i) inGroup = inGroup || groups[static_cast<std::size_t>(i)] == st.st_gid;
  }
  wchar_t mode[16];
  std::swprintf(mode, std::size(mode), L"%04o", static_cast<unsigned>(st.st_mode & 07777));
  const std::wstring owner = AccountNameOf(st.st_uid);
  const std::wstring group = platform::text::FromUtf8(platform::files::GroupNameOf(st.st_gid));
  if ((st.st_mode & S_IRGRP) == 0) return FormatFileString(kIdsReadDeniedByMode, {shown, owner, mode, group, owner});
  if (!inGroup) return FormatFileString(kIdsReadDeniedNotInGroup, {shown, owner, group, mode, group});
  return {};
}

}  // namespace

SourceEncoding SniffEncoding(const unsigned char* bytes, std::size_t size) {
  const std::string_view head(reinterpret_cast<const char*>(bytes), size);
  if (head.substr(0, 5) != "<?xml") return SourceEncoding::Declared;  // BOMs and UTF-8 included
  const std::size_t end = head.find("?>");
  const std::string_view decl = head.substr(0, end);
  const std::size_t at = decl.find("encoding");
  if (at == std::string_view::npos) return SourceEncoding::Declared;
  std::size_t i = at + 8;
  auto skipBlanks = [&] {
    while (i < decl.size() && (decl[i] == ' ' || decl[i] == '\t' || decl[i] == '\r' || decl[i] == '\n')) ++i;
  };
  skipBlanks();
  if (i >= decl.size() || decl[i] != '=') return SourceEncoding::Declared;
  ++i;
  skipBlanks();
  if (i >= decl.size() || (decl[i] != '"' && decl[i] != '\'')) return SourceEncoding::Declared;
  const char quote = decl[i++];
  const std::size_t close = decl.find(quote, i);
  if (close == std::string_view::npos) return SourceEncoding::Declared;
  return IsShiftJisName(decl.substr(i, close - i)) ? SourceEncoding::Cp932 : SourceEncoding::Declared;
}

CLocalFileInputSource::CLocalFileInputSource(const std::filesystem::path& path)
    : m_path(path), m_displayName(TextFromPath(path)) {
  const std::u16string id = ToXmlString(m_displayName);
  setSystemId(id.c_str());
  CheckedInput input = OpenCheckedInput(m_path, DataFileNoun(m_path));
  m_fd = input.fd;
  if (m_fd < 0) {
    m_openErrno = input.error;
    m_openMessage = std::move(input.message);
    // "Permission denied" alone tells the other engineer nothing to act on: whose the file is,
    // and what of its mode keeps this account out.
    if (m_openErrno == EACCES) {
      if (const std::wstring why = ReadDeniedByModeText(m_path, m_displayName); !why.empty()) m_openMessage += L"\n" + why;
    }
    return;
  }
  struct stat st {};
  if (::fstat(m_fd, &st) == 0) m_size = static_cast<uint64_t>(st.st_size);
  unsigned char head[512];
  ssize_t n;
  do {
    n = ::pread(m_fd, head, sizeof head, 0);
  } while (n < 0 && errno == EINTR);
  if (n > 0) m_encoding = SniffEncoding(head, static_cast<std::size_t>(n));
  m_utf16Mark = n >= 2 && ((head[0] == 0xFF && head[1] == 0xFE) || (head[0] == 0xFE && head[1] == 0xFF));
  if (m_encoding == SourceEncoding::Cp932) setEncoding(u"UTF-16LE");
}

CLocalFileInputSource::~CLocalFileInputSource() {
  if (m_fd >= 0) ::close(m_fd);
}

xercesc::BinInputStream* CLocalFileInputSource::makeStream() const {
  int fd = m_fd;
  m_fd = -1;
  if (fd < 0) fd = OpenCheckedInput(m_path, DataFileNoun(m_path)).fd;  // a second parse of the same source
  if (fd < 0) return nullptr;
  m_bytesRead = 0;
  if (m_encoding == SourceEncoding::Cp932) return new Cp932FileStream(fd, &m_bytesRead);
  return new RawFileStream(fd, &m_bytesRead);
}

}  // namespace dw::xml
