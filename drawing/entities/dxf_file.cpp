/*
 * Gathers DXF output in m_buffer and writes it to m_fd in blocks once 65536 bytes are reached; a
 * shorter remainder waits for another Flush. Without a descriptor, the text simply stays in the
 * buffer.
 */
#include "drawing/entities/dxf_file.h"

#include <unistd.h>

#include <cerrno>

#include "base/text/format.h"
#include "platform/text/codepage.h"

namespace {
constexpr size_t kFlushAt = 1 << 16;
}

void CDxfFile::Put(std::string_view text) {
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Expects bare line feeds: "0\nLINE\n" is stored as "0\r\nLINE\r\n".
    if (text[i] != '\n') continue;
    m_buffer.append(text.substr(start, i - start));
    m_buffer.append("\r\n");
    start = i + 1;
  }
  m_buffer.append(text.substr(start));
  Grow();
}

void CDxfFile::Printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = dw::VFormatA(format, args);
  va_end(args);
  Put(text);
}

void CDxfFile::PutGroup(const char* code, const std::wstring& value) {
  Put(code);
  Put("\n");
  m_buffer.append(dw::platform::text::ToCp932(value));
  Put("\n");
}

void CDxfFile::PutLine(std::string_view bytes) {
  m_buffer.append(bytes);
  m_buffer.append("\r\n");
  Grow();
}

void CDxfFile::Grow() {
  if (m_fd >= 0 && m_buffer.size() >= kFlushAt) Flush();
}

bool CDxfFile::Flush() {
  if (m_fd < 0) return !m_failed;
  size_t done = 0;
  while (!m_failed && done < m_buffer.size()) {
    const ssize_t n = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
    // An interrupted write is retried from the same offset; a partial one moves done forward.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      m_failed = true;
      m_error = n < 0 ? errno : EIO;
      break;
    }
    done += static_cast<size_t>(n);
  }
  // Emptied after a failure too, so unwritten bytes are dropped and m_failed alone reports the
  // loss.
  m_buffer.clear();
  return !m_failed;
}
