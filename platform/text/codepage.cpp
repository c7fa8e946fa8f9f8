#include "platform/text/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace dw::platform::text {
namespace {

static_assert(sizeof(wchar_t) == 4, "texts in memory hold one code point per wchar_t");

constexpr wchar_t kReplacement = 0xFFFD;

// One iconv conversion descriptor. Descriptors carry shift state and are not safe to share
// between threads, and opening one costs far more than a conversion: each thread keeps its own
// pair, opened on first use (ThreadConverter) and reset before every conversion.
class Converter {
 public:
  Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {
    if (m_cd == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(m_cd); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts one code point; false when the target encoding can't hold it.
  bool EncodeOne(char32_t cp, std::string& out) {
    char in[4] = {static_cast<char>(cp & 0xFF), static_cast<char>((cp >> 8) & 0xFF),
                  static_cast<char>((cp >> 16) & 0xFF), static_cast<char>((cp >> 24) & 0xFF)};
    char buf[16];
    char* inp = in;
    size_t inleft = sizeof in;
    char* outp = buf;
    size_t outleft = sizeof buf;
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(m_cd, &inp, &inleft, &outp, &outleft) == static_cast<size_t>(-1)) return false;
    out.append(buf, static_cast<size_t>(outp - buf));
    return true;
  }

  iconv_t get() const { return m_cd; }

 private:
  iconv_t m_cd;
};

bool IsValidScalar(char32_t cp) { return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

// The second byte of a double-byte character lies in 0x40-0x7E or 0x80-0xFC. Any other byte after
// a lead byte (a quote, '<', a line end) stands for itself: taking it into the broken character
// would swallow markup.
bool IsCp932TrailByte(unsigned char byte) { return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC); }

enum class Direction { ToCp932, FromCp932 };

Converter& ThreadConverter(Direction direction) {
  if (direction == Direction::ToCp932) {
    thread_local Converter encoder("CP932", "UTF-32LE");
    return encoder;
  }
  thread_local Converter decoder("UTF-32LE", "CP932");
  return decoder;
}

bool IsAscii(std::wstring_view text) {
  for (wchar_t ch : text) {
    if (static_cast<char32_t>(ch) >= 0x80) return false;
  }
  return true;
}

}  // namespace

bool IsCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::string ToCp932(std::wstring_view text, std::size_t* unmappable) {
  std::string out;
  if (unmappable) *unmappable = 0;
  if (IsAscii(text)) return std::string(text.begin(), text.end());  // the same bytes in code page 932
  out.reserve(text.size() * 2);
  std::size_t bad = 0;
  Converter& conv = ThreadConverter(Direction::ToCp932);
  for (wchar_t ch : text) {
    const auto cp = static_cast<char32_t>(ch);
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (!IsValidScalar(cp) || !conv.EncodeOne(cp, out)) {
      out.push_back('?');
      ++bad;
    }
  }
  if (unmappable) *unmappable = bad;
  return out;
}

bool IsCp932Representable(std::wstring_view text) {
  if (IsAscii(text)) return true;
  std::size_t bad = 0;
  ToCp932(text, &bad);
  return bad == 0;
}

std::wstring FromCp932(std::string_view bytes, std::size_t* invalid) {
  std::wstring out;
  out.reserve(bytes.size());
  std::size_t bad = 0;
  Converter& conv = ThreadConverter(Direction::FromCp932);
  std::vector<char32_t> decoded;
  std::size_t i = 0;
  while (i < bytes.size()) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      out.push_back(static_cast<wchar_t>(static_cast<unsigned char>(bytes[i])));
      ++i;
      continue;
    }
    // A run of characters that are not ASCII (a trail byte may be) goes to iconv in one call;
    // calling it once per character made Japanese text the slowest part of reading a file.
    std::size_t end = i;
    while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) >= 0x80) {
      end += IsCp932LeadByte(static_cast<unsigned char>(bytes[end])) && end + 1 < bytes.size() ? 2 : 1;
    }
    decoded.resize(end - i);
    while (i < end) {
      char* inp = const_cast<char*>(bytes.data() + i);
      size_t inleft = end - i;
      char* outp = reinterpret_cast<char*>(decoded.data());
      size_t outleft = decoded.size() * sizeof(char32_t);
      iconv(conv.get(), nullptr, nullptr, nullptr, nullptr);
      const bool whole = iconv(conv.get(), &inp, &inleft, &outp, &outleft) != static_cast<size_t>(-1);
      const auto* first = decoded.data();
      const auto* last = reinterpret_cast<const char32_t*>(outp);
      for (const char32_t* c = first; c != last; ++c) out.push_back(static_cast<wchar_t>(*c));
      i = static_cast<std::size_t>(inp - bytes.data());
      if (whole) break;
      // The character at i is not code page 932 (or is cut off at the end): one replacement
      // character, and its trail byte with it when it has one.
      out.push_back(kReplacement);
      ++bad;
      const bool pair = IsCp932LeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size();
      i += (pair && IsCp932TrailByte(static_cast<unsigned char>(bytes[i + 1]))) ? 2 : 1;
    }
    i = std::max(i, end);
  }
  if (invalid) *invalid = bad;
  return out;
}

std::string ToUtf16Le(std::wstring_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  auto put = [&out](uint16_t unit) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
  };
  for (wchar_t ch : text) {
    auto cp = static_cast<char32_t>(ch);
    if (cp > 0x10FFFF) cp = kReplacement;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      put(static_cast<uint16_t>(0xD800 + (cp >> 10)));
      put(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      put(static_cast<uint16_t>(cp));
    }
  }
  return out;
}

std::wstring FromUtf16Le(std::string_view bytes, std::size_t* invalid) {
  std::wstring out;
  out.reserve(bytes.size() / 2);
  std::size_t bad = 0;
  const std::size_t units = bytes.size() / 2;
  auto unit = [&bytes](std::size_t k) {
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[2 * k]) |
                                 (static_cast<unsigned char>(bytes[2 * k + 1]) << 8));
  };
  for (std::size_t k = 0; k < units; ++k) {
    const uint16_t u = unit(k);
    if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units) {
      const uint16_t v = unit(k + 1);
      if (v >= 0xDC00 && v <= 0xDFFF) {
        out.push_back(static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00)));
        ++k;
        continue;
      }
    }
    if (u >= 0xD800 && u <= 0xDFFF) {
      out.push_back(kReplacement);
      ++bad;
    } else {
      out.push_back(static_cast<wchar_t>(u));
    }
  }
  if (bytes.size() % 2 != 0) {
    out.push_back(kReplacement);
    ++bad;
  }
  if (invalid) *invalid = bad;
  return out;
}

std::string ToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t ch : text) {
    auto cp = static_cast<char32_t>(ch);
    if (!IsValidScalar(cp)) cp = kReplacement;
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::wstring FromUtf8(std::string_view bytes, std::size_t* invalid) {
  std::wstring out;
  out.reserve(bytes.size());
  std::size_t bad = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    std::size_t len = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (b < 0x80) { len = 1; cp = b; }
    else if ((b & 0xE0) == 0xC0) { len = 2; cp = b & 0x1F; min = 0x80; }
    else if ((b & 0xF0) == 0xE0) { len = 3; cp = b & 0x0F; min = 0x800; }
    else if ((b & 0xF8) == 0xF0) { len = 4; cp = b & 0x07; min = 0x10000; }
    bool ok = len != 0 && i + len <= bytes.size();
    for (std::size_t k = 1; ok && k < len; ++k) {
      const auto c = static_cast<unsigned char>(bytes[i + k]);
      if ((c & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (ok && (cp < min || !IsValidScalar(cp))) ok = false;
    if (!ok) {
      out.push_back(kReplacement);
      ++bad;
      ++i;
      continue;
    }
    out.push_back(static_cast<wchar_t>(cp));
    i += len;
  }
  if (invalid) *invalid = bad;
  return out;
}

std::size_t Utf16Length(std::wstring_view text) {
  std::size_t n = 0;
  for (wchar_t ch : text) n += static_cast<char32_t>(ch) >= 0x10000 ? 2 : 1;
  return n;
}

}  // namespace dw::platform::text
