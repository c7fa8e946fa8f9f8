#include "platform/text/codepage.h"
#include "platform/text/cp932_chunks.h"

#include <iconv.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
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

// Inside this file, where the decoder asks it of every byte above ASCII.
constexpr bool IsLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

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

bool IsCp932LeadByte(unsigned char byte) { return IsLeadByte(byte); }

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

bool KeptByCp932(std::wstring_view text) {
  if (IsAscii(text)) return true;
  std::size_t bad = 0;
  const std::string bytes = ToCp932(text, &bad);
  return bad == 0 && FromCp932(bytes) == text;
}

namespace {

// The decoding of code page 932 as tables, each entry what iconv gives for that code, asked once
// per process: every byte 0x80-0xFF that is no lead byte alone, and every lead byte with every
// second byte. Decoding then costs a look-up per character instead of a call into iconv, whose
// answers the texts still are exactly. 0 marks a code iconv refuses (no code of two bytes, nor
// one of 0x80-0xFF, decodes to U+0000).
class Cp932Decoding {
 public:
  Cp932Decoding() : m_pairs(kLeads * 256, 0) {
    Converter iconvDecoder("UTF-32LE", "CP932");
    const auto ask = [&iconvDecoder](const unsigned char* code, std::size_t length) -> char32_t {
      char in[2] = {static_cast<char>(code[0]), length > 1 ? static_cast<char>(code[1]) : '\0'};
      char32_t decoded[2] = {0, 0};
      char* inp = in;
      size_t inleft = length;
      char* outp = reinterpret_cast<char*>(decoded);
      size_t outleft = sizeof decoded;
      iconv(iconvDecoder.get(), nullptr, nullptr, nullptr, nullptr);
      if (iconv(iconvDecoder.get(), &inp, &inleft, &outp, &outleft) == static_cast<size_t>(-1)) return 0;
      // Only a whole code that gives one character counts.
      return inleft == 0 && outleft == sizeof decoded - sizeof(char32_t) ? decoded[0] : 0;
    };
    for (unsigned b = 0x80; b <= 0xFF; ++b) {
      const auto byte = static_cast<unsigned char>(b);
      if (!IsLeadByte(byte)) m_single[b - 0x80] = ask(&byte, 1);
    }
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
      if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
      for (unsigned second = 0; second <= 0xFF; ++second) {
        const unsigned char code[2] = {static_cast<unsigned char>(lead), static_cast<unsigned char>(second)};
        m_pairs[LeadIndex(code[0]) * 256 + second] = ask(code, 2);
      }
    }
  }

  // A byte 0x80-0xFF that is no lead byte.
  char32_t Single(unsigned char byte) const { return m_single[byte - 0x80]; }
  char32_t Pair(unsigned char lead, unsigned char second) const { return m_pairs[LeadIndex(lead) * 256 + second]; }

 private:
  static constexpr std::size_t kLeads = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);
  static std::size_t LeadIndex(unsigned char lead) {
    return lead <= 0x9F ? lead - 0x81u : (0x9F - 0x81 + 1) + (lead - 0xE0u);
  }

  char32_t m_single[0x80] = {};
  std::vector<char32_t> m_pairs;
};

// Built on first use; the language guarantees one build however many threads ask at once.
const Cp932Decoding& Cp932Tables() {
  static const Cp932Decoding tables;
  return tables;
}

}  // namespace

namespace {

// Hands each character of the bytes to `put`; the number of refused codes. Unless `atEnd`, a lead
// byte that ends the bytes is left undecoded (its second byte is still to come); `consumed` is
// set to the bytes decoded.
template <class Put>
std::size_t DecodeCp932(std::string_view bytes, bool atEnd, std::size_t& consumed, Put put) {
  const Cp932Decoding& tables = Cp932Tables();
  std::size_t bad = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) {
      put(static_cast<char32_t>(byte));
      ++i;
      continue;
    }
    char32_t decoded = 0;
    std::size_t used = 1;
    if (!IsLeadByte(byte)) {
      decoded = tables.Single(byte);
    } else if (i + 1 < bytes.size()) {
      const auto second = static_cast<unsigned char>(bytes[i + 1]);
      decoded = tables.Pair(byte, second);
      // A code iconv refuses is one replacement character, its second byte with it when that
      // is a trail byte; any other byte after a lead byte stands for itself.
      if (decoded != 0 || IsCp932TrailByte(second)) used = 2;
    } else if (!atEnd) {
      break;
    }
    if (decoded == 0) {
      decoded = static_cast<char32_t>(kReplacement);
      ++bad;
    }
    put(decoded);
    i += used;
  }
  consumed = i;
  return bad;
}

}  // namespace

std::wstring FromCp932(std::string_view bytes, std::size_t* invalid) {
  std::wstring out;
  FromCp932(bytes, out, invalid);
  return out;
}

void FromCp932(std::string_view bytes, std::wstring& out, std::size_t* invalid) {
  // A keyed-CSV or project file is nearly all ASCII with a few codes above it in most lines: the
  // bytes are looked at sixteen at a time and widened whole up to the first byte above ASCII,
  // which alone goes through the tables; then the ASCII scan goes on right after it. The text is
  // written into room made beforehand (a byte gives at most one character, so the i-th byte's
  // character never lies beyond i).
  const std::size_t n = bytes.size();
  const auto* src = reinterpret_cast<const unsigned char*>(bytes.data());
  out.resize(n);
  wchar_t* const dst = out.data();
  const Cp932Decoding* tables = nullptr;  // built on the first byte above ASCII
  std::size_t at = 0;
  std::size_t bad = 0;
  std::size_t i = 0;
  while (i < n) {
#if defined(__SSE2__)
    // Sixteen bytes widened into sixteen characters, of which those before the first byte above
    // ASCII are kept; the rest are written over next. Room: at <= i and i + 16 <= n.
    const __m128i zero = _mm_setzero_si128();
    while (i + 16 <= n) {
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
      const unsigned high = static_cast<unsigned>(_mm_movemask_epi8(chunk));
      const __m128i low16 = _mm_unpacklo_epi8(chunk, zero);
      const __m128i high16 = _mm_unpackhi_epi8(chunk, zero);
      auto* to = reinterpret_cast<__m128i*>(dst + at);
      _mm_storeu_si128(to, _mm_unpacklo_epi16(low16, zero));
      _mm_storeu_si128(to + 1, _mm_unpackhi_epi16(low16, zero));
      _mm_storeu_si128(to + 2, _mm_unpacklo_epi16(high16, zero));
      _mm_storeu_si128(to + 3, _mm_unpackhi_epi16(high16, zero));
      if (high == 0) {
        i += 16;
        at += 16;
        continue;
      }
      const auto ascii = static_cast<std::size_t>(__builtin_ctz(high));
      i += ascii;
      at += ascii;
      break;
    }
#endif
    while (i < n && src[i] < 0x80) dst[at++] = static_cast<wchar_t>(src[i++]);
    if (i >= n) break;
    // One code above ASCII, as DecodeCp932 reads it.
    if (tables == nullptr) tables = &Cp932Tables();
    const unsigned char byte = src[i];
    char32_t decoded = 0;
    std::size_t used = 1;
    if (!IsLeadByte(byte)) {
      decoded = tables->Single(byte);
    } else if (i + 1 < n) {
      const unsigned char second = src[i + 1];
      decoded = tables->Pair(byte, second);
      // A code iconv refuses is one replacement character, its second byte with it when that
      // is a trail byte; any other byte after a lead byte stands for itself.
      if (decoded != 0 || IsCp932TrailByte(second)) used = 2;
    }
    if (decoded == 0) {
      decoded = static_cast<char32_t>(kReplacement);
      ++bad;
    }
    dst[at++] = static_cast<wchar_t>(decoded);
    i += used;
  }
  out.resize(at);
  if (invalid) *invalid = bad;
}

std::size_t AppendCp932AsUtf16Le(std::string_view bytes, bool atEnd, std::string& out, std::size_t* invalid) {
  // A project file is nearly all ASCII: runs of eight ASCII bytes are widened a word at a time,
  // the rest goes through the tables a stretch at a time. The units are written through an
  // offset into room made beforehand (a growth check per byte cost as much as the decoding):
  // a byte gives at most one unit, except a pair of bytes, which may give two.
  constexpr std::size_t kStretch = 64;
  const std::size_t n = bytes.size();
  const auto* src = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t at = out.size();
  out.resize(at + 2 * n + 4);
  const auto unit = [&out, &at](uint32_t u) {
    out[at] = static_cast<char>(u & 0xFF);
    out[at + 1] = static_cast<char>(u >> 8);
    at += 2;
  };
  const auto put = [&](char32_t cp) {
    if (cp >= 0x10000) {
      if (out.size() - at < 4) out.resize(out.size() + 2 * n + 4);
      cp -= 0x10000;
      unit(0xD800 + (cp >> 10));
      unit(0xDC00 + (cp & 0x3FF));
    } else {
      unit(cp);
    }
  };
  std::size_t bad = 0;
  std::size_t i = 0;
  while (i < n) {
    for (uint64_t word = 0; i + 8 <= n; i += 8) {
      std::memcpy(&word, src + i, 8);
      if ((word & 0x8080808080808080ull) != 0) break;
      char* dst = out.data() + at;
      for (std::size_t k = 0; k < 8; ++k) {
        dst[2 * k] = static_cast<char>(src[i + k]);
        dst[2 * k + 1] = 0;
      }
      at += 16;
    }
    if (i >= n) break;
    // A stretch that is not the end of the bytes keeps a lead byte that ends it for the next one.
    const std::size_t end = std::min(n, i + kStretch);
    std::size_t consumed = 0;
    bad += DecodeCp932(bytes.substr(i, end - i), end == n && atEnd, consumed, put);
    i += consumed;
    if (consumed == 0 || (end == n && i < n)) break;  // a lead byte waits for the next chunk
  }
  out.resize(at);
  if (invalid) *invalid = bad;
  return i;
}

std::string Cp932ToUtf16Le(std::string_view bytes, std::size_t* invalid) {
  std::string out;
  AppendCp932AsUtf16Le(bytes, true, out, invalid);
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

namespace {

// UTF-8 decoded; each byte that starts no valid sequence becomes U+FFFD, or with escape the
// path byte's code point U+DC00 + byte.
std::wstring DecodeUtf8(std::string_view bytes, std::size_t* invalid, bool escape) {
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
      out.push_back(escape ? static_cast<wchar_t>(0xDC00 + b) : kReplacement);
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

bool IsPathByte(wchar_t ch) { return ch >= 0xDC80 && ch <= 0xDCFF; }

}  // namespace

std::wstring FromUtf8(std::string_view bytes, std::size_t* invalid) { return DecodeUtf8(bytes, invalid, false); }

std::wstring FromPathBytes(std::string_view bytes) { return DecodeUtf8(bytes, nullptr, true); }

std::string ToPathBytes(std::wstring_view text) {
  if (!HoldsPathBytes(text)) return ToUtf8(text);
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !IsPathByte(text[i])) continue;
    out += ToUtf8(text.substr(start, i - start));
    if (i < text.size()) out.push_back(static_cast<char>(text[i] - 0xDC00));
    start = i + 1;
  }
  return out;
}

bool HoldsPathBytes(std::wstring_view text) {
  for (wchar_t ch : text) {
    if (IsPathByte(ch)) return true;
  }
  return false;
}

std::size_t Utf16Length(std::wstring_view text) {
  std::size_t n = 0;
  for (wchar_t ch : text) n += static_cast<char32_t>(ch) >= 0x10000 ? 2 : 1;
  return n;
}

}  // namespace dw::platform::text
