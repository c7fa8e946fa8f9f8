#include "keeper/files/encoded_writer.h"

#include "platform/text/codepage.h"

namespace dw {
namespace {

void PutUnit(std::string& out, uint32_t unit) {
  out.push_back(static_cast<char>(unit & 0xFF));
  out.push_back(static_cast<char>((unit >> 8) & 0xFF));
}

}  // namespace

void CEncodedWriter::RefuseRun(std::wstring_view run) {
  for (const wchar_t ch : run) {
    if (!platform::text::KeptByCp932(std::wstring_view(&ch, 1))) {
      m_lost = static_cast<char32_t>(ch);
      break;
    }
  }
  if (m_lost == 0) m_lost = static_cast<char32_t>(run.front());
  throw CFileWriteError(std::wstring(1, static_cast<wchar_t>(m_lost)));
}

void CEncodedWriter::WriteByteOrderMark() { m_out.WriteBytes(std::string_view("\xFF\xFE", 2)); }

void CEncodedWriter::WriteString(std::wstring_view text) {
  // A write that refused a character refuses the rest: the file is not going to be kept.
  if (m_lost != 0) throw CFileWriteError(std::wstring(1, static_cast<wchar_t>(m_lost)));
  m_buffer.clear();
  if (IsUnicodeVersion(m_dataVersion)) {
    m_buffer.reserve(text.size() * 2);
    for (wchar_t ch : text) {
      const auto cp = static_cast<uint32_t>(ch);
      if (cp < 0x10000) {
        PutUnit(m_buffer, cp);
      } else if (cp <= 0x10FFFF) {
        PutUnit(m_buffer, 0xD800 + ((cp - 0x10000) >> 10));
        PutUnit(m_buffer, 0xDC00 + ((cp - 0x10000) & 0x3FF));
      } else {
        PutUnit(m_buffer, 0xFFFD);
      }
    }
  } else {
    // Most of a file is ASCII markup: encode runs of it directly and hand only the rest to the
    // code page converter.
    m_buffer.reserve(text.size() + 16);
    std::size_t i = 0;
    while (i < text.size()) {
      const wchar_t ch = text[i];
      if (ch == L'\n') {
        m_buffer.append("\r\n");
        ++i;
      } else if (static_cast<uint32_t>(ch) < 0x80) {
        m_buffer.push_back(static_cast<char>(ch));
        ++i;
      } else {
        std::size_t j = i;
        while (j < text.size() && static_cast<uint32_t>(text[j]) >= 0x80) ++j;
        const std::wstring_view run = text.substr(i, j - i);
        std::string bytes = platform::text::ToCp932(run);
        if (m_refuseLost && platform::text::FromCp932(bytes) != run) RefuseRun(run);
        m_buffer.append(bytes);
        i = j;
      }
    }
  }
  m_out.WriteBytes(m_buffer);
}

}  // namespace dw
