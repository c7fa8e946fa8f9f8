#include "emit/csv_text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/files/path_text.h"
#include "platform/text/codepage.h"

namespace dw::emit {

namespace {

constexpr std::size_t kMaxErrorText = 1024;

std::wstring Clip(std::wstring text) {
  if (text.size() > kMaxErrorText) text.resize(kMaxErrorText);
  return text;
}

}  // namespace

CCsvFileError::CCsvFileError(std::wstring text) : std::runtime_error("keyed-CSV file error"), m_text(Clip(std::move(text))) {}

CCsvTextFile::~CCsvTextFile() {
  if (m_file != nullptr) std::fclose(m_file);
}

bool CCsvTextFile::Open(const std::filesystem::path& path, OpenMode mode, const std::filesystem::path& shown) {
  if (m_file != nullptr) return false;
  const int flags = mode == OpenMode::Create ? (O_WRONLY | O_CREAT | O_TRUNC) : (O_WRONLY | O_APPEND);
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  m_file = ::fdopen(fd, "ab");
  if (m_file == nullptr) {
    ::close(fd);
    return false;
  }
  m_path = shown.empty() ? path : shown;
  m_writeFailed = false;
  return true;
}

void CCsvTextFile::Fail(const char* what, int error) const {
  std::wstring text = dw::platform::text::FromUtf8(what);
  if (error != 0) text += L": " + dw::platform::text::FromUtf8(std::strerror(error));
  text += L" (" + TextFromPath(m_path) + L")";
  throw CCsvFileError(std::move(text));
}

void CCsvTextFile::Write(std::wstring_view text) {
  if (m_file == nullptr) Fail("The file is not open", 0);
  // Line feeds become CR LF before encoding; both are single bytes in code page 932.
  std::wstring expanded;
  std::wstring_view source = text;
  if (text.find(L'\n') != std::wstring_view::npos) {
    expanded.reserve(text.size() + 16);
    for (wchar_t c : text) {
      if (c == L'\n') expanded += L'\r';
      expanded += c;
    }
    source = expanded;
  }
  std::size_t unmappable = 0;
  m_bytes = dw::platform::text::ToCp932(source, &unmappable);
  if (unmappable != 0) Fail("A character cannot be written in code page 932", 0);
  if (!m_bytes.empty() && std::fwrite(m_bytes.data(), 1, m_bytes.size(), m_file) != m_bytes.size()) {
    m_writeFailed = true;
    Fail("The file cannot be written", errno);
  }
}

void CCsvTextFile::Close() {
  if (m_file == nullptr) return;
  std::FILE* file = m_file;
  m_file = nullptr;
  const bool flushed = std::fflush(file) == 0;
  const int flushError = errno;
  const bool closed = std::fclose(file) == 0;
  m_writeFailed = m_writeFailed || !flushed || !closed;
  if (!flushed) Fail("The file cannot be written", flushError);
  if (!closed) Fail("The file cannot be closed", errno);
}

}  // namespace dw::emit
