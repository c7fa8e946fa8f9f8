#include "intake/csv_line_file.h"

#include <cerrno>
#include <cstring>

#include "base/files/path_text.h"
#include "platform/text/codepage.h"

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
  errno = 0;
  m_file = std::fopen(path.c_str(), "rb");
  if (m_file == nullptr) {
    error = Clip(dw::TextFromPath(path) + L": " + SystemText(errno != 0 ? errno : ENOENT));
    return false;
  }
  return true;
}

void CCsvLineFile::Close() noexcept {
  if (m_file != nullptr) std::fclose(m_file);
  m_file = nullptr;
}

void CCsvLineFile::Rewind() {
  if (m_file == nullptr) Fail(EBADF);
  if (std::fseek(m_file, 0, SEEK_SET) != 0) Fail(errno);
  std::clearerr(m_file);
}

bool CCsvLineFile::ReadLine(std::wstring& line) {
  if (m_file == nullptr) Fail(EBADF);
  m_bytes.clear();
  bool any = false;
  int c;
  // The file is this reader's alone: the stream's lock per byte would cost more than the rest
  // of the line's reading.
  while ((c = getc_unlocked(m_file)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (c != '\r') m_bytes += static_cast<char>(c);
  }
  if (c == EOF && std::ferror(m_file)) Fail(errno != 0 ? errno : EIO);
  if (!any) return false;
  line = dw::platform::text::FromCp932(m_bytes);
  return true;
}

void CCsvLineFile::Fail(int error) const {
  throw CCsvReadError(dw::TextFromPath(m_path) + L": " + SystemText(error));
}

}  // namespace dw::intake
