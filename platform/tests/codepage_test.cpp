#include "platform/text/codepage.h"
#include "platform/text/cp932_chunks.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <random>
#include <thread>
#include <vector>

namespace dw::platform::text {
namespace {

TEST(Codepage, Cp932RoundTrip) {
  const std::wstring text = L"管渠A-1 ﾏﾝﾎｰﾙ №";
  std::size_t bad = 99;
  const std::string bytes = ToCp932(text, &bad);
  EXPECT_EQ(0u, bad);
  // 管 is 0x8AC7 in Shift-JIS; the half-width katakana are single bytes.
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ('\x8A', bytes[0]);
  EXPECT_EQ('\xC7', bytes[1]);
  EXPECT_EQ(text, FromCp932(bytes));
}

TEST(Codepage, LongJapaneseTextsDecodeWhole) {
  std::wstring text;
  for (int i = 0; i < 2000; ++i) text += L"下水道管渠ﾏﾝﾎｰﾙ第" + std::to_wstring(i) + L"号、";
  std::size_t bad = 99;
  const std::string bytes = ToCp932(text, &bad);
  ASSERT_EQ(0u, bad);
  EXPECT_EQ(text, FromCp932(bytes, &bad));
  EXPECT_EQ(0u, bad);
}

// A reader decodes line after line into one text: each decoding is the whole of what the bytes
// say, nothing left of a longer text before it, and the invalid places are counted anew.
TEST(Codepage, DecodingIntoATextUsedAgainLeavesNothingOfTheLastOne) {
  struct Case {
    std::string bytes;
    std::wstring text;
    std::size_t bad;
  } const cases[] = {
      {"103,\x8a\xc7\x96\xd4,0.500,a long line of plain text for the reader", L"103,管網,0.500,a long line of plain text for the reader", 0},
      {"3,x", L"3,x", 0},
      {"", L"", 0},
      {std::string("\xa0\x8a", 2), L"\uFFFD\uFFFD", 2},
      {"\xb6\xdd,ok", L"ｶﾝ,ok", 0},
  };
  std::wstring out = L"what stood here before";
  for (const Case& c : cases) {
    std::size_t bad = 99;
    FromCp932(c.bytes, out, &bad);
    EXPECT_EQ(c.text, out);
    EXPECT_EQ(c.bad, bad);
  }
}

TEST(Codepage, UnmappableBecomesQuestionMark) {
  std::size_t bad = 0;
  EXPECT_EQ("a?b?", ToCp932(L"a\u00e9b\U0001F600", &bad));  // é and an emoji have no CP932 form
  EXPECT_EQ(2u, bad);
  EXPECT_FALSE(IsCp932Representable(L"\u00e9"));
  EXPECT_TRUE(IsCp932Representable(L"人孔"));
}

TEST(Codepage, ConvertersOfOneThreadSurviveFailuresAndOtherThreads) {
  // Each thread keeps its converters between calls: a character that fails must not leave
  // state behind for the next text, and threads must not share a converter.
  auto work = [](int rounds, std::vector<std::string>& seen) {
    for (int i = 0; i < rounds; ++i) {
      std::size_t bad = 0;
      seen.push_back(ToCp932(L"\u00e9", &bad));  // fails
      seen.push_back(ToCp932(L"人孔" + std::to_wstring(i % 3), &bad));
      seen.push_back(FromCp932(std::string("\x8A\xC7\xFF", 3)) == L"管\uFFFD" ? "ok" : "broken");
    }
  };
  std::vector<std::string> first, second;
  std::thread other([&] { work(200, second); });
  work(200, first);
  other.join();
  ASSERT_EQ(first, second);
  EXPECT_EQ("?", first[0]);
  EXPECT_EQ(FromCp932(first[1]), L"人孔0");
  EXPECT_EQ("ok", first[2]);
  EXPECT_EQ(std::string("abc"), ToCp932(L"abc"));  // ASCII needs no converter at all
}

TEST(Codepage, LeadBytes) {
  struct { unsigned char byte; bool lead; } cases[] = {
      {0x41, false}, {0x80, false}, {0x81, true}, {0x9F, true}, {0xA0, false},
      {0xB1, false}, {0xDF, false}, {0xE0, true}, {0xFC, true}, {0xFD, false}};
  for (auto c : cases) EXPECT_EQ(c.lead, IsCp932LeadByte(c.byte)) << int(c.byte);
}

TEST(Codepage, BrokenCp932IsReportedNotDropped) {
  std::size_t bad = 0;
  const std::wstring t = FromCp932(std::string("ab\x8A", 3), &bad);  // a lead byte at the end
  EXPECT_EQ(1u, bad);
  EXPECT_EQ(L"ab\uFFFD", t);

  // Undefined bytes and pairs each become one U+FFFD; a byte that can't be a trail byte is kept.
  struct {
    std::string bytes;
    std::wstring text;
    std::size_t bad;
  } cases[] = {
      {"a\x80z", L"a\uFFFDz", 1},           // a single byte the code page leaves undefined
      {"a\xFDz", L"a\uFFFDz", 1},
      {"a\x85\x40z", L"a\uFFFDz", 1},       // an unassigned double-byte row
      {"a\x81\"z", L"a\uFFFD\"z", 1},       // a lead byte before a quote keeps the quote
      {"\x81\r\n", L"\uFFFD\r\n", 1},
      // Several faults within one run of Japanese text: each alone, the text around them kept.
      {"\x8A\xC7\x80\x8A\xC7\x85\x40\xB1\xFD\x8A\xC7", L"管\uFFFD管\uFFFDｱ\uFFFD管", 3},
      {"\x83\x5C\x81\x20\x83\x5C", L"ソ\uFFFD ソ", 1},  // a trail byte in the ASCII range
  };
  for (const auto& c : cases) {
    bad = 0;
    EXPECT_EQ(c.text, FromCp932(c.bytes, &bad)) << c.bytes;
    EXPECT_EQ(c.bad, bad) << c.bytes;
  }
}

// The decoding iconv gives when handed whole runs of bytes at once, each refused code one U+FFFD
// (with its second byte when that is a trail byte): the reference the decoder's tables must
// match on every code and on any mixture of codes.
class IconvRunDecoder {
 public:
  IconvRunDecoder() : m_cd(iconv_open("UTF-32LE", "CP932")) {
    EXPECT_NE(reinterpret_cast<iconv_t>(-1), m_cd);
  }
  ~IconvRunDecoder() { iconv_close(m_cd); }
  IconvRunDecoder(const IconvRunDecoder&) = delete;
  IconvRunDecoder& operator=(const IconvRunDecoder&) = delete;
  std::wstring operator()(std::string_view bytes, std::size_t& bad) const;

 private:
  iconv_t m_cd;
};

std::wstring IconvRunDecoder::operator()(std::string_view bytes, std::size_t& bad) const {
  iconv_t cd = m_cd;
  std::wstring out;
  bad = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::vector<char32_t> decoded(bytes.size() - i + 1);
    char* inp = const_cast<char*>(bytes.data() + i);
    size_t inleft = bytes.size() - i;
    char* outp = reinterpret_cast<char*>(decoded.data());
    size_t outleft = decoded.size() * sizeof(char32_t);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const bool whole = iconv(cd, &inp, &inleft, &outp, &outleft) != static_cast<size_t>(-1);
    for (const char32_t* c = decoded.data(); c != reinterpret_cast<const char32_t*>(outp); ++c)
      out.push_back(static_cast<wchar_t>(*c));
    i = static_cast<std::size_t>(inp - bytes.data());
    if (whole) break;
    out.push_back(L'\uFFFD');
    ++bad;
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const bool pair = IsCp932LeadByte(lead) && i + 1 < bytes.size();
    const auto second = pair ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    i += pair && ((second >= 0x40 && second <= 0x7E) || (second >= 0x80 && second <= 0xFC)) ? 2 : 1;
  }
  return out;
}

TEST(Codepage, EveryCodeDecodesAsIconvDecodesIt) {
  const IconvRunDecoder iconvRuns;
  // Every byte alone and every pair of bytes that starts above ASCII, each between two letters.
  std::size_t codes = 0;
  for (unsigned first = 0x80; first <= 0xFF; ++first) {
    for (unsigned second = 0; second <= (IsCp932LeadByte(static_cast<unsigned char>(first)) ? 0xFFu : 0u);
         ++second) {
      std::string bytes = "a";
      bytes += static_cast<char>(first);
      if (IsCp932LeadByte(static_cast<unsigned char>(first))) bytes += static_cast<char>(second);
      bytes += "z";
      std::size_t expectedBad = 0;
      const std::wstring expected = iconvRuns(bytes, expectedBad);
      std::size_t bad = 99;
      ASSERT_EQ(expected, FromCp932(bytes, &bad)) << std::hex << first << " " << second;
      ASSERT_EQ(expectedBad, bad) << std::hex << first << " " << second;
      ASSERT_EQ(ToUtf16Le(expected), Cp932ToUtf16Le(bytes)) << std::hex << first << " " << second;
      ++codes;
    }
  }
  EXPECT_EQ(128u - 60u + 60u * 256u, codes);
  // A lead byte that ends the text.
  for (unsigned char lead : {0x81, 0x9F, 0xE0, 0xFC}) {
    const std::string bytes = std::string("ab") + static_cast<char>(lead);
    std::size_t expectedBad = 0;
    std::size_t bad = 0;
    EXPECT_EQ(iconvRuns(bytes, expectedBad), FromCp932(bytes, &bad));
    EXPECT_EQ(expectedBad, bad);
  }
}

TEST(Codepage, MixedBytesDecodeAsIconvDecodesThem) {
  const IconvRunDecoder iconvRuns;
  // Random texts weighted towards the bytes that start, end or break double-byte codes.
  std::mt19937 random(932);
  const unsigned char favoured[] = {0x81, 0x82, 0x88, 0x9F, 0xE0, 0xEA, 0xED, 0xFA, 0xFC, 0xFD, 0xFF,
                                    0x80, 0xA0, 0xB1, 0xDF, 0x40, 0x5C, 0x7F, 0x22, 0x0A};
  // The later rounds are longer texts of ASCII runs between such bytes, as a project file is: the
  // decoder widens ASCII eight bytes at a time and decodes the rest in stretches, so codes fall
  // across both of those boundaries too.
  for (int round = 0; round < 2500; ++round) {
    std::string bytes;
    const bool longText = round >= 2000;
    const int length = static_cast<int>(longText ? random() % 400 : random() % 24);
    while (static_cast<int>(bytes.size()) < length) {
      if (longText && random() % 3 == 0) {
        for (int run = static_cast<int>(random() % 40); run > 0; --run) bytes += static_cast<char>(0x20 + random() % 0x5F);
      } else {
        bytes += static_cast<char>(random() % 2 == 0 ? favoured[random() % sizeof favoured] : random() % 256);
      }
    }
    std::size_t expectedBad = 0;
    std::size_t bad = 0;
    const std::wstring expected = iconvRuns(bytes, expectedBad);
    ASSERT_EQ(expected, FromCp932(bytes, &bad)) << "round " << round;
    ASSERT_EQ(expectedBad, bad) << "round " << round;
    ASSERT_EQ(ToUtf16Le(expected), Cp932ToUtf16Le(bytes, &bad)) << "round " << round;
    ASSERT_EQ(expectedBad, bad) << "round " << round;
    // Read in two pieces cut anywhere, as a file is read in chunks: a lead byte that ends the
    // first piece waits for the second, and the whole decodes the same.
    const std::size_t cut = bytes.empty() ? 0 : random() % (bytes.size() + 1);
    std::string pieces;
    const std::size_t used = AppendCp932AsUtf16Le(std::string_view(bytes).substr(0, cut), false, pieces);
    ASSERT_LE(cut - used, 1u) << "round " << round;
    ASSERT_EQ(bytes.size() - used, AppendCp932AsUtf16Le(std::string_view(bytes).substr(used), true, pieces));
    ASSERT_EQ(ToUtf16Le(expected), pieces) << "round " << round << ", cut at " << cut;
  }
}

TEST(Codepage, CodesDecodeAlikeWhereverTheyFallAmongAsciiRuns) {
  // ASCII is widened sixteen bytes at a time up to the first byte above it: every code, valid or
  // not, is put at every offset of such a block, after and before ASCII runs of every length
  // around a block's, alone, in pairs and at the very end.
  const IconvRunDecoder iconvRuns;
  const std::string codes[] = {
      "\x8A\xC7",  // a double-byte character
      "\xB1",      // a single-byte katakana
      "\x80",      // an undefined single byte
      "\x85\x40",  // an unassigned pair
      "\x81\"",    // a lead byte before a quote, which is kept
      "\x81",      // a lead byte that ends the text when nothing follows
      "\x83\x5C",  // a pair whose second byte lies in the ASCII range
      "\xFC\xFC",
  };
  for (const std::string& code : codes) {
    for (const std::string& other : {std::string(), std::string("\x8A\xC7"), std::string("\xFD")}) {
      for (std::size_t before = 0; before <= 34; ++before) {
        for (std::size_t after : {0u, 1u, 7u, 15u, 16u, 17u, 33u}) {
          std::string bytes(before, 'a');
          bytes += code;
          bytes.append(after % 5, 'b');
          bytes += other;
          bytes.append(after, 'c');
          std::size_t expectedBad = 0;
          std::size_t bad = 99;
          const std::wstring expected = iconvRuns(bytes, expectedBad);
          ASSERT_EQ(expected, FromCp932(bytes, &bad)) << before << " " << after << " " << other.size();
          ASSERT_EQ(expectedBad, bad) << before << " " << after << " " << other.size();
        }
      }
    }
  }
  // Plain ASCII of every length up to a few blocks, and nothing at all.
  for (std::size_t length = 0; length <= 50; ++length) {
    std::string bytes;
    for (std::size_t k = 0; k < length; ++k) bytes += static_cast<char>(0x20 + (k * 7) % 0x5F);
    std::size_t bad = 99;
    const std::wstring text = FromCp932(bytes, &bad);
    ASSERT_EQ(std::wstring(bytes.begin(), bytes.end()), text) << length;
    ASSERT_EQ(0u, bad);
  }
}

TEST(Codepage, ThreadsDecodingAtOnceShareOneBuildOfTheTables) {
  // Threads that decode at the same moment share the one build of the tables.
  const std::string bytes("\x8A\xC7\xB1\x85\x40\x81", 6);
  std::vector<std::wstring> seen(4);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < seen.size(); ++t)
    threads.emplace_back([&seen, &bytes, t] { seen[t] = FromCp932(bytes); });
  for (std::thread& thread : threads) thread.join();
  for (const std::wstring& text : seen) EXPECT_EQ(L"管ｱ\uFFFD\uFFFD", text);
}

TEST(Codepage, Utf16LeWithSurrogates) {
  const std::wstring text = L"A管\U0001F600";
  const std::string bytes = ToUtf16Le(text);
  EXPECT_EQ(std::string("A\0\xa1\x7b\x3d\xd8\x00\xde", 8), bytes);
  EXPECT_EQ(4u, Utf16Length(text));
  EXPECT_EQ(text, FromUtf16Le(bytes));
  std::size_t bad = 0;
  EXPECT_EQ(L"\uFFFDx", FromUtf16Le(std::string("\x3d\xd8x\0", 4), &bad));  // lone high surrogate
  EXPECT_EQ(1u, bad);
}

TEST(Codepage, Utf8) {
  const std::wstring text = L"下水道 \U0001F600";
  EXPECT_EQ(text, FromUtf8(ToUtf8(text)));
  std::size_t bad = 0;
  EXPECT_EQ(L"a\uFFFD", FromUtf8("a\xC3", &bad));
  EXPECT_EQ(1u, bad);
}

}  // namespace
}  // namespace dw::platform::text

// A file name is bytes: every name, UTF-8 or not, comes back byte for byte through its text, and
// a name that is UTF-8 reads as its characters. Random names of every byte besides the table.
TEST(Codepage, FileNameBytesSurviveTheirText) {
  using dw::platform::text::FromPathBytes;
  using dw::platform::text::HoldsPathBytes;
  using dw::platform::text::ToPathBytes;
  const struct {
    std::string bytes;
    std::wstring text;
  } cases[] = {
      {"plan.hxx", L"plan.hxx"},
      {"\xE6\xB0\xB4.hxx", L"水.hxx"},
      {"caf\xE9.hxx", std::wstring(L"caf") + wchar_t(0xDCE9) + L".hxx"},        // Latin-1
      {"\x90\x85.hxx", std::wstring{wchar_t(0xDC90), wchar_t(0xDC85)} + L".hxx"},  // Shift-JIS 水
      {"\xED\xB2\x80", std::wstring{wchar_t(0xDCED), wchar_t(0xDCB2), wchar_t(0xDC80)}},  // an encoded surrogate
      {"\xC0\xAF", std::wstring{wchar_t(0xDCC0), wchar_t(0xDCAF)}},                        // an overlong "/"
      {"\xE6\xB0", std::wstring{wchar_t(0xDCE6), wchar_t(0xDCB0)}},                        // cut short
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.text, FromPathBytes(c.bytes)) << c.bytes;
    EXPECT_EQ(c.bytes, ToPathBytes(c.text)) << c.bytes;
    EXPECT_EQ(c.text.find_first_of(L"\xDC80\xDCE9\xDC90\xDCED\xDCC0\xDCE6") != std::wstring::npos, HoldsPathBytes(c.text));
  }
  std::mt19937 random(171);
  for (int round = 0; round < 2000; ++round) {
    std::string bytes(1 + random() % 24, '\0');
    for (char& b : bytes) b = static_cast<char>(1 + random() % 255);
    ASSERT_EQ(bytes, ToPathBytes(FromPathBytes(bytes))) << round;
  }
}
