// The short ways of the record accessors' number texts against the standard library's exact
// conversions: the fixed-notation writer must give to_chars' text for every value it takes on,
// and the plain reader from_chars' double for every text, both bit for bit, rounding ties and
// all; the stored-number formatter and the write-and-read-back of the engines must give what
// the C library's printf and wcstod give. Random values are drawn from a fixed seed, so every
// run checks the same cases.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <system_error>

#include "base/text/format.h"
#include "records/base/record_text.h"
#include "records/base/refused_numbers.h"

namespace {

std::string ToChars(double value, int decimals) {
  char buffer[400];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  EXPECT_EQ(std::errc(), error);
  return std::string(buffer, end);
}

// The writer's text, or "(declined)" when it leaves the value to to_chars.
std::string Plain(double value, int decimals) {
  char buffer[dw::kPlainFixedRoom];
  const char* end = dw::WritePlainFixed(buffer, value, decimals);
  return end == nullptr ? std::string("(declined)") : std::string(static_cast<const char*>(buffer), end);
}

double Bits(uint64_t bits) {
  double value = 0.0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

uint64_t BitsOf(double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

TEST(PlainFixed, EdgeValuesGiveToCharsText) {
  const double smallest = std::numeric_limits<double>::denorm_min();
  struct Case {
    double value;
    int decimals;
  } const cases[] = {
      // ties, rounded to even as the exact binary value asks: 2^-14 = 0.00006103515625
      {0.5, 0}, {1.5, 0}, {2.5, 0}, {-2.5, 0}, {0.125, 2}, {0.375, 2}, {std::ldexp(1.0, -14), 13},
      {3 * std::ldexp(1.0, -14), 13}, {std::ldexp(1.0, -20), 19}, {2.675, 2}, {1.0005, 3},
      // zero and its sign, a negative value that rounds to zero, the smallest values
      {0.0, 13}, {-0.0, 13}, {-0.0, 0}, {-1e-20, 13}, {-4e-14, 13}, {5e-14, 13}, {smallest, 22}, {-smallest, 0},
      {std::numeric_limits<double>::min(), 13},
      // the largest the writer takes, and the stored forms of the design
      {std::nextafter(std::ldexp(1.0, 52), 0.0), 0}, {-std::nextafter(std::ldexp(1.0, 52), 0.0), 2},
      {10.0000000000005, 13}, {25.0, 13}, {2.0 + 3 * 0.5, 13}, {1.0 / 3, 13}, {-1.0 / 3, 22}, {123456.789, 13},
      {999999.99999999999, 13}, {1e6, 13}, {4503599627370495.5, 22}, {0.1, 22}, {9.999999999999999e-23, 22},
      // whole numbers, written without the rounding: every count, up to the longest text there is
      {1.0, 22}, {-3.0, 21}, {7.0, 8}, {12.0, 1}, {420.0, 0}, {-0.0, 22}, {-4503599627370495.0, 22},
      {std::ldexp(1.0, 51), 16}, {1e15, 9}};
  for (const Case& c : cases) EXPECT_EQ(ToChars(c.value, c.decimals), Plain(c.value, c.decimals)) << c.value << " at " << c.decimals;

  // What it declines goes to to_chars: not finite, 2^52 and beyond, more than 22 decimals.
  for (const Case& c : {Case{std::numeric_limits<double>::infinity(), 2}, Case{std::nan(""), 2},
                        Case{std::ldexp(1.0, 52), 0}, Case{1e300, 3}, Case{1.5, 23}, Case{1.5, -1}})
    EXPECT_EQ("(declined)", Plain(c.value, c.decimals)) << c.value << " at " << c.decimals;
}

TEST(PlainFixed, RandomValuesGiveToCharsText) {
  std::mt19937_64 random(20261227);
  int taken = 0;
  for (int i = 0; i < 400000; ++i) {
    double value = 0.0;
    switch (i % 4) {
      case 0:  // any bit pattern below 2^52 in magnitude, every exponent alike
        value = Bits((random() & 0x800FFFFFFFFFFFFFull) | (random() % 1075) << 52);
        break;
      case 1:  // levels, lengths and flows of a network
        value = std::uniform_real_distribution<double>(-2000.0, 2000.0)(random);
        break;
      case 2:  // values the writer stores, read back and changed a little
        value = std::round(std::uniform_real_distribution<double>(0.0, 500.0)(random) * 1e13) / 1e13;
        value = Bits(BitsOf(value) + (random() % 5) - 2);
        break;
      default:  // ties at the last decimal: an odd multiple of a power of two
        value = std::ldexp(static_cast<double>(random() % 100000 * 2 + 1), -static_cast<int>(random() % 60));
        break;
    }
    if (!std::isfinite(value)) continue;
    const int decimals = i % 3 == 0 ? 13 : static_cast<int>(random() % 23);
    const std::string plain = Plain(value, decimals);
    if (plain == "(declined)") continue;
    ++taken;
    ASSERT_EQ(ToChars(value, decimals), plain) << std::hexfloat << value << " at " << decimals;
  }
  EXPECT_GT(taken, 390000);  // nearly every value is the writer's own, not to_chars'

}

double FromChars(const std::string& text) {
  double value = -123.0;
  std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  return value;
}

// Both readings as bits (so that -0.0 and 0.0 differ); the plain reading "(declined)" when it
// sends the text to the general rules.
std::string Readings(const std::string& text) {
  double plain = -123.0;
  const bool read = dw::ReadPlainDouble(reinterpret_cast<const unsigned char*>(text.data()), text.size(), plain);
  return std::to_string(BitsOf(FromChars(text))) + " / " + (read ? std::to_string(BitsOf(plain)) : "(declined)");
}

TEST(PlainDecimalReading, TextsReadAsFromCharsReadsThem) {
  for (const char* text : {"0", "-0", "-0.0000000000000", "5.", ".5", "-.5", "25.0000000000000", "0.1", "0.3",
                           "123456789012345678", "1234567890123456789", "12345678901234567890", "9007199254740993",
                           "9007199254740992.0", "4503599627370497.5", "0.0000000000000000000001",
                           "0.00000000000000000000001", "1000.0000000000001", "99999999999999999999.0",
                           "000000000000000000000000001.5", "1e5", "1.5e-3", "2.5x", "1.2.3", "3.14159265358979",
                           // 8 to 16 decimals, taken as two words: whole numbers, a stray character
                           "1.00000000", "-0.000000000", "25.0000000000000", "7.0000000000000000",
                           "9999999999.000000000", "99999999999.000000000", "9007199254740993.000",
                           "1.2345678x9", "1.23456789-", "0.0000000000001", "-0.1000000000000001"}) {
    const std::string readings = Readings(text);
    const std::string same = std::to_string(BitsOf(FromChars(text)));
    EXPECT_TRUE(readings == same + " / " + same || readings == same + " / (declined)") << text << ": " << readings;
  }
  // The stored forms read the short way, not by the general rules.
  for (const char* text : {"-0.0000000000000", "10.1000000000000", "1999.9999999999998", "0.0001000000000", "7",
                           "25.0000000000000", "1.00000000", "9999999999.000000000"}) {
    double value = 0.0;
    EXPECT_TRUE(dw::ReadPlainDouble(reinterpret_cast<const unsigned char*>(text), std::strlen(text), value)) << text;
  }
}

TEST(PlainDecimalReading, RandomDecimalTextsReadAsFromChars) {
  std::mt19937_64 random(1227);
  for (int i = 0; i < 300000; ++i) {
    std::string text;
    if (i % 2 == 0) {
      // digits with a point anywhere (or none), leading and trailing zeros included
      if (random() % 3 == 0) text += '-';
      const int digits = 1 + static_cast<int>(random() % 24);
      const int point = static_cast<int>(random() % (digits + 2));
      for (int k = 0; k < digits; ++k) {
        if (k == point) text += '.';
        const uint64_t r = random() % 10;
        text += static_cast<char>('0' + (k == 0 && random() % 2 ? 0 : r));
      }
    } else {
      // the writer's own texts of any value and count it takes
      const double value = std::uniform_real_distribution<double>(-5000.0, 5000.0)(random);
      text = ToChars(value, static_cast<int>(random() % 23));
    }
    const std::string same = std::to_string(BitsOf(FromChars(text)));
    const std::string readings = Readings(text);
    ASSERT_TRUE(readings == same + " / " + same || readings == same + " / (declined)") << text << ": " << readings;
  }
}

TEST(PlainFixed, StoredTextsAndReadBacksAreTheCLibrarys) {
  std::mt19937_64 random(2712);
  const double specials[] = {0.0, -0.0, 0.5, 2.5, -1e-20, 1e-300, 4503599627370496.0, 1e300, -1e300,
                             std::numeric_limits<double>::denorm_min()};
  for (int i = 0; i < 60000; ++i) {
    double value = i < 10 ? specials[i] : std::uniform_real_distribution<double>(-3000.0, 3000.0)(random);
    if (i % 3 == 1) value = value / 7.0 / 60.0;  // the quotients the time rounding reads back
    if (i % 5 == 2) value = std::round(value);
    const int decimals = i % 2 == 0 ? 13 : static_cast<int>(random() % 25) - 1;
    const std::wstring text = dw::FormatW(L"%.*f", decimals, value);
    ASSERT_EQ(text, dw::FormatStoredDouble(value, decimals, L"v")) << value << " at " << decimals;
    const double back = dw::WcstodC(text.c_str(), nullptr);
    ASSERT_EQ(BitsOf(back), BitsOf(dw::ReadBackFixed(value, decimals))) << value << " at " << decimals;
  }
  // Not finite: read back as the C library reads its text ("inf", "nan").
  EXPECT_TRUE(std::isinf(dw::ReadBackFixed(std::numeric_limits<double>::infinity(), 13)));
  EXPECT_TRUE(std::isnan(dw::ReadBackFixed(std::nan(""), 13)));
}

}  // namespace
