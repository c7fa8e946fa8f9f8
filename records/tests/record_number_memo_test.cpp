// The number texts that each thread remembers: a read or a write that hits a remembered answer
// gives exactly what the full reading or formatting gives, whatever was read or written before
// in the same thread, in another thread, or into the same attribute a moment ago.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "base/text/format.h"
#include "records/base/pipe_object.h"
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
