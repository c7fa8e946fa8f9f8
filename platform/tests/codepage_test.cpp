#include "platform/text/codepage.h"

#include <gtest/gtest.h>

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
