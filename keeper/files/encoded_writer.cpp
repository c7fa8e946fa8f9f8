#include "keeper/files/encoded_writer.h"

#include "platform/text/codepage.h"

namespace dw {
namespace {

void PutUnit(std::string& out, uint32_t unit) {
  out.push_back(static_cast<char>(unit & 0xFF));
  out.push_back(static_cast<char>((unit >> 8) & 0xFF));
}

}  // namespace

void CEncodedWriter::WriteByteOrderMark() { out_.WriteBytes(std::string_view("\xFF\xFE", 2)); }

void CEncodedWriter::WriteString(std::wstring_view text) {
  buffer_.clear();
  if (IsUnicodeVersion(dataVersion_)) {
    buffer_.reserve(text.size() * 2);
    for (wchar_t ch : text) {
      const auto cp = static_cast<uint32_t>(ch);
      if (cp < 0x10000) {
        PutUnit(buffer_, cp);
      } else if (cp <= 0x10FFFF) {
        PutUnit(buffer_, 0xD800 + ((cp - 0x10000) >> 10));
        PutUnit(buffer_, 0xDC00 + ((cp - 0x10000) & 0x3FF));
      } else {
        PutUnit(buffer_, 0xFFFD);
      }
    }
  } else {
    // Most of a file is ASCII markup: encode runs of it directly and hand only the rest to the
    // code page converter.
    buffer_.reserve(text.size() + 16);
    std::size_t i = 0;
    while (i < text.size()) {
      const wchar_t ch = text[i];
      if (ch == L'\n') {
        buffer_.append("\r\n");
        ++i;
      } else if (static_cast<uint32_t>(ch) < 0x80) {
        buffer_.push_back(static_cast<char>(ch));
        ++i;
      } else {
        std::size_t j = i;
        while (j < text.size() && static_cast<uint32_t>(text[j]) >= 0x80) ++j;
        buffer_.append(platform::text::ToCp932(text.substr(i, j - i)));
        i = j;
      }
    }
  }
  out_.WriteBytes(buffer_);
}

}  // namespace dw
