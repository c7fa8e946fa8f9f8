#include "intake/import_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cwchar>
#include <random>
#include <string>
#include <vector>

#include "base/text/format.h"
#include "intake/intake_module.h"
#include "records/base/record_text.h"

namespace dw::intake {
namespace {

// What a column's number reads as and is written as, by the general rules the shortcut stands in
// for: the leading number of the text, formatted with 13 decimals.
void ExpectAsTheGeneralRules(const std::wstring& text) {
  const double general = dw::ReadLeadingDouble(text.c_str());
  const double read = ReadNumber(text);
  EXPECT_EQ(std::signbit(general), std::signbit(read)) << text;
  EXPECT_EQ(general, read) << text;
  std::wstring written = L"left over from the value before";
  const double value = NumberTextFrom(written, text);
  EXPECT_EQ(dw::FormatFixedW(general, 13), written) << text;
  EXPECT_EQ(general, value) << text;
  EXPECT_EQ(written, NumberTextOf(text)) << text;
}

// The texts the exporter writes and every near miss of their form: leading zeros, no integer
// digits, a bare point, signs, exponents, trailing text, more than 13 decimals, digits beyond
// 2^53, and the ends of the magnitude below which the text is its own 13-decimal form.
TEST(ImportValues, ColumnNumbersReadAndWriteAsTheGeneralRules) {
  const std::vector<std::wstring> texts = {
      L"0.1250000000000", L"12.3450000000000", L"600.0000000000000", L"-3.2000000000000", L"25", L"0", L"-0",
      L"-0.0", L"2.0", L"0.0000000000001", L"0.00000000000005", L"511.9999999999999", L"512.0000000000000",
      L"-511.9999999999999", L"999.9999999999999", L"1000.5", L"123456789012.5", L"9007199254740991",
      L"9007199254740993", L"1234567890123456", L"12345678901234567", L"0.12345678901234567", L"007.5", L"00",
      L".5", L"5.", L"-.5", L"+1.5", L" 1.5", L"1.5 ", L"1.5x", L"1e3", L"1.5E-3", L"-", L"", L"abc", L"1.2.3",
      L"0x10", L"１.５", L"3.14159265358979323846", L"100.0000000000000", L"255.9999999999999"};
  for (const std::wstring& text : texts) ExpectAsTheGeneralRules(text);

  // Plain decimals of every length of both parts, near the magnitude limit too.
  std::mt19937_64 random(11);
  for (int i = 0; i < 20000; ++i) {
    const int integerDigits = std::uniform_int_distribution<int>(1, 4)(random);
    const int decimals = std::uniform_int_distribution<int>(0, 15)(random);
    std::wstring text = i % 3 == 0 ? L"-" : L"";
    for (int d = 0; d < integerDigits; ++d) {
      const int low = d == 0 && integerDigits > 1 ? 1 : 0;
      text += static_cast<wchar_t>(L'0' + std::uniform_int_distribution<int>(low, 9)(random));
    }
    if (i % 5 == 0) text = i % 2 == 0 ? L"511" : L"-512";
    if (decimals > 0) text += L'.';
    for (int d = 0; d < decimals; ++d) text += static_cast<wchar_t>(L'0' + std::uniform_int_distribution<int>(0, 9)(random));
    ExpectAsTheGeneralRules(text);
  }
}

TEST(ImportValues, ChangeLinesAreWhatPrintfWrote) {
  for (const auto& [from, to] : std::vector<std::pair<double, double>>{
           {0.0, 1.5}, {-0.0, 2.5}, {0.0078125, 1234.5}, {1e-7, -1e-7}, {1e20, 3.0}, {0.1, 0.2}}) {
    wchar_t expected[256];
    std::swprintf(expected, 256, L" %f -> %f ", from, to);
    EXPECT_EQ(std::wstring(expected), NumberChange(from, to));
  }
  for (const auto& [from, to] : std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {-7, 12}, {INT32_MIN, INT32_MAX}}) {
    wchar_t expected[64];
    std::swprintf(expected, 64, L" %d -> %d ", from, to);
    EXPECT_EQ(std::wstring(expected), IntChange(from, to));
  }
}

TEST(ImportValues, MessagePatternsTakeTheirTwoTexts) {
  struct Case {
    const wchar_t* pattern;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {L"", L""},
      {L"no place", L"no place"},
      {L"%1", L"A"},
      {L"route %1 span %2.", L"route A span B."},
      {L"%2 before %1", L"B before A"},
      {L"%1%2%1", L"ABA"},
      {L"100%", L"100%"},
      {L"%3 %%1 %", L"%3 %A %"},
      {L"路線%1の区間%2", L"路線Aの区間B"},
  };
  for (const Case& c : cases) EXPECT_EQ(std::wstring(c.expected), FormatMessage2(c.pattern, L"A", L"B")) << c.pattern;
  EXPECT_EQ(L"x %1 y", FormatMessage2(L"x %2 y", L"unused", L"%1"));
}

}  // namespace
}  // namespace dw::intake
