// The number texts that each thread remembers: a read or a write that hits a remembered answer
// gives exactly what the full reading or formatting gives, whatever was read or written before
// in the same thread, in another thread, or into the same attribute a moment ago.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/text/format.h"
#include "records/base/attribute_map.h"
#include "records/base/pipe_object.h"
#include "records/base/record_text.h"
#include "records/kinds/record_classes.h"

namespace {

// A value's stored text read the slow way: the C library's reading of the whole text.
double CReading(const std::wstring& text) { return dw::WcstodC(text.c_str(), nullptr); }

// Texts of 8 to 24 characters that agree in their first and in their last eight (the words a
// remembered text is known by overlap differently with every length), numbers that differ only
// in one middle digit, and values whose writes differ only in their decimals.
TEST(RememberedNumbers, TextsThatShareTheirEndsReadAsThemselves) {
  const std::wstring texts[] = {
      L"12.345678", L"12.3456789", L"12.34567890123", L"12.345678901234", L"12.3456789012345",
      L"12.34567890123456", L"12.34567890123457", L"12.34567891123456", L"12.34567890223456", L"12.345678901234567",
      L"-12.3456789012345", L"120.3456789012345", L"123456789012.3456", L"1234567890123456789",
      L"0.0000000000000", L"0.0000000000001", L"0.0000000001000", L"1000000.000000000",
      L"1000000.000000001", L"00000000.00000001", L"9.999999999999999"};
  CSpan span;
  // Twice over and in both orders, so that every text is read while others are remembered.
  for (int round = 0; round < 4; ++round) {
    for (std::size_t k = 0; k < std::size(texts); ++k) {
      const std::wstring& text = texts[round % 2 == 0 ? k : std::size(texts) - 1 - k];
      span.WriteSubAttribute(L"v", text);
      EXPECT_EQ(CReading(text), span.GetSubAttributeDouble(L"v", -1.0)) << text;
      // The same text under another name and in another record reads the same.
      CSpan other;
      other.WriteSubAttribute(L"w", text);
      EXPECT_EQ(CReading(text), other.GetSubAttributeDouble(L"w", -1.0)) << text;
    }
  }
}

uint64_t StoredBits(double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Texts of one to seven characters are known by one word of their bytes: texts of a length that
// differ in any one place (a digit, the point, a sign, an exponent, a stray character) must each
// read as the general rules read them, bit for bit, also when read again from the tables, and the
// integer reading of the same texts must be the general one's.
TEST(RememberedNumbers, ShortTextsThatDifferInOnePlaceReadAsTheGeneralRules) {
  std::vector<std::wstring> texts = {L"0", L"-0", L"5.", L".5", L"-.5", L"1e5", L"-1e-5", L"1.5e3", L"2.5x", L"-",
                                     L".", L"+1", L" 1", L"0x10", L"inf", L"nan", L"1,5", L"-0.0", L"9999999",
                                     L"-999999", L"1e-400", L"1e400"};
  const std::wstring bases[] = {L"7", L"12", L"1.5", L"-2.5", L"12.25", L"-0.125", L"1234567", L"-12.345"};
  for (const std::wstring& base : bases) {
    texts.push_back(base);
    for (std::size_t at = 0; at < base.size(); ++at) {
      for (const wchar_t c : {L'0', L'9', L'.', L'-', L'e', L'x'}) {
        std::wstring other = base;
        other[at] = c;
        texts.push_back(other);
      }
    }
  }
  CSpan span;
  // Three rounds: the first reads each text in full, the later ones from the tables, while the
  // texts that share all but one byte are remembered beside it.
  for (int round = 0; round < 3; ++round) {
    for (const std::wstring& text : texts) {
      span.WriteSubAttribute(L"v", text);
      const double general = dw::ReadLeadingDouble(text.c_str());
      EXPECT_EQ(StoredBits(general), StoredBits(span.GetSubAttributeDouble(L"v", -1.0))) << text << " in round " << round;
      EXPECT_EQ(dw::ReadLeadingInt32(text.c_str()), span.GetSubAttributeInt(L"v", -1)) << text;
    }
  }
}

// A number written over another of as many characters is compared and copied in place; these
// are the cases that must still go the general way: storage shared with a copy (which keeps its
// text), and a text that lies in the map's own storage, partly over the value it replaces (which
// must be read before it is overwritten), for texts of each size the copy treats apart.
TEST(RememberedNumbers, AWriteOverATextOfTheSameLengthKeepsCopiesAndItsOwnSource) {
  const dw::CAttributeName x = dw::InternAttributeName(L"x");
  const dw::CAttributeName y = dw::InternAttributeName(L"y");
  for (const std::size_t n : {std::size_t{1}, std::size_t{3}, std::size_t{8}, std::size_t{12}, std::size_t{16},
                              std::size_t{17}, std::size_t{24}, std::size_t{32}, std::size_t{33}}) {
    std::wstring first;
    std::wstring second;
    for (std::size_t k = 0; k < n; ++k) {
      first += static_cast<wchar_t>(L'a' + k % 26);
      second += static_cast<wchar_t>(L'A' + k % 26);
    }
    dw::CAttributeMap map;
    map.SetAt(L"x", first);
    map.SetAt(L"y", second);
    dw::CAttributeMap copy = map;
    const std::string changed(n, '5');
    copy.SetNarrow(x, changed);
    EXPECT_EQ(std::wstring(n, L'5'), copy.Lookup(L"x")->str()) << n;
    EXPECT_EQ(first, map.Lookup(L"x")->str()) << n;
    copy.SetNarrow(x, changed);  // the same text again changes nothing
    EXPECT_EQ(std::wstring(n, L'5'), copy.Lookup(L"x")->str()) << n;

    // The value of x from its second character on, with the start of y: the text of "x" and "y"
    // lie one after the other in a map filled in this order.
    const dw::CAttributeValue stored = *map.Lookup(L"x");
    ASSERT_TRUE(stored.IsNarrow());
    const std::string_view source(reinterpret_cast<const char*>(stored.NarrowData()) + n / 2, n);
    const std::wstring expected = first.substr(n / 2) + second.substr(0, n / 2);
    // And y from the middle of x on, which begins before the text it replaces.
    dw::CAttributeMap other = map;
    other.SetAt(L"z", L"own storage");
    const dw::CAttributeValue before = *other.Lookup(L"x");
    other.SetNarrow(y, std::string_view(reinterpret_cast<const char*>(before.NarrowData()) + n / 2, n));
    EXPECT_EQ(first.substr(n / 2) + second.substr(0, n / 2), other.Lookup(L"y")->str()) << n;
    EXPECT_EQ(first, other.Lookup(L"x")->str()) << n;

    map.SetNarrow(x, source);
    EXPECT_EQ(expected, map.Lookup(L"x")->str()) << n;
    EXPECT_EQ(second, map.Lookup(L"y")->str()) << n;
  }
}

// Numbers under new names go after the others in storage of the map's own that has room, and are
// indexed where the probe for them ended: each is found again among the names of a small map
// (no index) and of a large one, a copy that shared the storage keeps only its own names, and
// the same writes through the general way give the same map.
TEST(RememberedNumbers, NumbersUnderNewNamesAreFoundAndLeaveCopiesAlone) {
  for (const int before : {3, 40}) {
    dw::CAttributeMap map;
    for (int k = 0; k < before; ++k) map.SetAt(L"old" + std::to_wstring(k), std::to_wstring(k));
    map.Reserve(static_cast<std::size_t>(before) + 60, 4096);
    const dw::CAttributeMap copy = map;
    dw::CAttributeMap general = map;
    for (int k = 0; k < 50; ++k) {
      const dw::CAttributeName name = dw::InternAttributeName(L"new" + std::to_wstring(k));
      const std::string text = std::to_string(k * 1.25);
      map.SetNarrow(name, text);
      general.SetAt(L"new" + std::to_wstring(k), std::wstring(text.begin(), text.end()));
    }
    EXPECT_EQ(static_cast<std::size_t>(before) + 50, map.size());
    EXPECT_EQ(static_cast<std::size_t>(before), copy.size());
    EXPECT_FALSE(copy.Lookup(L"new0"));
    EXPECT_TRUE(map == general);
    for (int k = 0; k < 50; ++k) {
      const std::string text = std::to_string(k * 1.25);
      ASSERT_TRUE(map.Lookup(L"new" + std::to_wstring(k))) << k;
      EXPECT_EQ(std::wstring(text.begin(), text.end()), map.Lookup(L"new" + std::to_wstring(k))->str()) << k;
    }
    for (int k = 0; k < before; ++k) EXPECT_EQ(std::to_wstring(k), map.Lookup(L"old" + std::to_wstring(k))->str());
  }
}

// The texts of the number writers at their edges, each written twice (formatted in full, then
// from the tables) into records that held other texts of the same length: the C library's "%.*f"
// every time (six decimals for a negative count), and read back as the general rules read it.
TEST(RememberedNumbers, EdgeValuesWriteAsPrintfAndReadBackAsTheGeneralRules) {
  const double smallest = std::numeric_limits<double>::denorm_min();
  const double below52 = std::nextafter(std::ldexp(1.0, 52), 0.0);
  struct Case {
    double value;
    int digits;
  } const cases[] = {
      {0.0, 13}, {-0.0, 13}, {-0.0, 0}, {0.5, 0}, {1.5, 0}, {2.5, 0}, {-2.5, 0}, {2.675, 2}, {1.0005, 3},
      {0.125, 2}, {5e-14, 13}, {-4e-14, 13}, {-1e-20, 13}, {smallest, 13}, {-smallest, 22},
      {std::numeric_limits<double>::min(), 13}, {1.0 / 3, 13}, {-1.0 / 3, 22}, {2.0 / 3, 16}, {0.1, 22},
      {123456.789, 13}, {999999.99999999999, 13}, {below52, 0}, {-below52, 13}, {below52 + 1, 0},
      {std::ldexp(1.0, 52), 13}, {1e21, 0}, {1e300, 3}, {-1.7976931348623157e308, 1}, {1.5, 23}, {1.0 / 3, 30},
      {1.0 / 7, 40}, {0.1, 41}, {12.5, -1}, {-0.0, -3}, {25.0, 13}, {7.0, 8}, {420.0, 0}, {10.0000000000005, 13}};
  for (const Case& c : cases) {
    const std::wstring expected = dw::FormatW(L"%.*f", c.digits < 0 ? 6 : c.digits, c.value);
    for (int again = 0; again < 2; ++again) {
      CSpan span;
      span.WriteSubAttribute(L"v", std::wstring(expected.size(), L'9'));
      span.WriteSubAttributeDouble(L"v", c.value, c.digits);
      const std::wstring text = span.GetSubAttribute(L"v");
      EXPECT_EQ(expected, text) << c.value << " at " << c.digits;
      EXPECT_EQ(StoredBits(dw::ReadLeadingDouble(text.c_str())), StoredBits(span.GetSubAttributeDouble(L"v", -1.0))) << text;
    }
  }
}

// Many more distinct values than the tables hold, written and read back in turns: each write
// and read of a value evicts others, and every answer stays the full one.
TEST(RememberedNumbers, ManyValuesWrittenOverEachOtherKeepTheirTexts) {
  CSpan span;
  std::vector<double> values;
  for (int i = 0; i < 6000; ++i) values.push_back((i % 2 == 0 ? 1.0 : -1.0) * (i * 0.1234567 + i / 7.0));
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      const double value = values[(i * 7919 + static_cast<std::size_t>(round) * 13) % values.size()];
      const int digits = static_cast<int>(i % 3 == 0 ? 13 : i % 3 == 1 ? 3 : 0);
      span.WriteSubAttributeDouble(L"v", value, digits);
      const std::wstring expected = dw::FormatW(L"%.*f", digits, value);
      ASSERT_EQ(expected, span.GetSubAttribute(L"v")) << value << " at " << digits;
      ASSERT_EQ(CReading(expected), span.GetSubAttributeDouble(L"v", 0.0)) << expected;
    }
  }
  // The same value at other decimals right after each other: a remembered text of one count
  // is never the answer for another, nor 0.0 for -0.0.
  for (int digits : {13, 2, 13, 0, 6, 13}) {
    span.WriteSubAttributeDouble(L"v", 2.675, digits);
    EXPECT_EQ(dw::FormatW(L"%.*f", digits, 2.675), span.GetSubAttribute(L"v"));
  }
  span.WriteSubAttributeDouble(L"z", 0.0, 13);
  EXPECT_EQ(L"0.0000000000000", span.GetSubAttribute(L"z"));
  span.WriteSubAttributeDouble(L"z", -0.0, 13);
  EXPECT_EQ(L"-0.0000000000000", span.GetSubAttribute(L"z"));
}

// Threads that read and write their own values at once each get their own answers.
TEST(RememberedNumbers, ThreadsReadAndWriteTheirOwnValues) {
  std::vector<std::thread> threads;
  std::vector<int> wrong(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &wrong] {
      CSpan span;
      for (int i = 0; i < 20000; ++i) {
        const double value = 1000.0 * t + (i % 500) * 0.0123456789;
        span.WriteSubAttributeDouble(L"v", value, 13);
        const std::wstring text = span.GetSubAttribute(L"v");
        if (text != dw::FormatW(L"%.*f", 13, value) || span.GetSubAttributeDouble(L"v", 0.0) != CReading(text))
          ++wrong[static_cast<std::size_t>(t)];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), wrong);
}

// A thread-local object made before the thread's first number, so destroyed after the tables
// the thread remembered its numbers in: what it reads and writes then is still the full answer.
struct ReadsAtThreadEnd {
  std::wstring* read = nullptr;
  ~ReadsAtThreadEnd() {
    if (read == nullptr) return;
    CSpan span;
    span.WriteSubAttributeDouble(L"v", 12.345678901234, 13);
    *read = span.GetSubAttribute(L"v") + L" " + std::to_wstring(span.GetSubAttributeDouble(L"v", 0.0) == 12.345678901234);
  }
};

TEST(RememberedNumbers, NumbersReadAfterTheThreadsTablesAreGone) {
  std::wstring read;
  std::thread([&read] {
    thread_local ReadsAtThreadEnd atEnd;
    atEnd.read = &read;
    CSpan span;
    span.WriteSubAttributeDouble(L"v", 12.345678901234, 13);
    EXPECT_EQ(span.GetSubAttributeDouble(L"v", 0.0), 12.345678901234);
  }).join();
  EXPECT_EQ(read, L"12.3456789012340 1");
}

}  // namespace
