#include "base/registry/reg_detail.h"

#include <cwctype>
#include <limits>

#include "platform/registry/registry.h"
#include "platform/text/codepage.h"

namespace dw::registry_detail {

namespace {

template <class T>
T ParseLeading(const wchar_t* text) {
  if (!text) return 0;
  const wchar_t* p = text;
  while (*p == L' ' || (*p >= L'\t' && *p <= L'\r')) ++p;
  bool negative = false;
  if (*p == L'+' || *p == L'-') negative = *p++ == L'-';
  // Accumulate as a negative number so that the minimum of T fits.
  T value = 0;
  bool clamped = false;
  for (; *p >= L'0' && *p <= L'9'; ++p) {
    const T digit = static_cast<T>(*p - L'0');
    if (value < (std::numeric_limits<T>::min() + digit) / 10) {
      clamped = true;
      break;
    }
    value = static_cast<T>(value * 10 - digit);
  }
  if (clamped) return negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
  if (negative) return value;
  return value == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : static_cast<T>(-value);
}

}  // namespace

int32_t Wtoi(const wchar_t* text) { return ParseLeading<int32_t>(text); }
int64_t Wtoi64(const wchar_t* text) { return ParseLeading<int64_t>(text); }

std::wstring TextFromBytes(std::span<const uint8_t> bytes) {
  std::string units;
  for (size_t i = 0; i < bytes.size(); i += 2) {
    const uint8_t low = bytes[i];
    const uint8_t high = i + 1 < bytes.size() ? bytes[i + 1] : 0;
    if (low == 0 && high == 0) break;
    units.push_back(static_cast<char>(low));
    units.push_back(static_cast<char>(high));
  }
  return platform::text::FromUtf16Le(units);
}

std::vector<uint8_t> BytesFromText(const std::wstring& text) { return platform::registry::StringBytes(text); }

}  // namespace dw::registry_detail
