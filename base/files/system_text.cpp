#include "base/files/system_text.h"

#include <cstring>
#include <ctime>
#include <new>

#include "platform/text/codepage.h"

std::optional<std::vector<uint8_t>> zun_make_gmemblock(const void* data, uint32_t size) {
  if (!data && size) return std::nullopt;
  try {
    std::vector<uint8_t> block(size, 0);
    if (size) std::memcpy(block.data(), data, size);
    return block;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::wstring zun_errorcode_to_errormsg(uint32_t code) {
  char buf[256];
  // The GNU strerror_r returns the text, which may or may not be buf.
  const char* text = strerror_r(static_cast<int>(code), buf, sizeof buf);
  if (!text || std::strncmp(text, "Unknown error", 13) == 0) return std::wstring();
  return dw::platform::text::FromUtf8(text);
}

bool zun_ConvertSec2Day(int32_t seconds, bool fromNow, std::wstring& text) {
  text.clear();
  int64_t value = seconds;
  if (fromNow) value += static_cast<int64_t>(std::time(nullptr));
  // The range the Windows run time converts: from 1970 to the end of the year 3000.
  constexpr int64_t kLast = 32535215999;
  if (value < 0 || value > kLast) return false;
  const std::time_t t = static_cast<std::time_t>(value);
  std::tm local{};
  if (!localtime_r(&t, &local)) return false;
  char buf[139];
  const size_t n = std::strftime(buf, sizeof buf, "%F %R", &local);
  if (n == 0) return false;
  text = dw::platform::text::FromUtf8(std::string_view(buf, n));
  return true;
}

uint32_t zun_GetSysColor(int32_t /*colorIndex*/, void* /*window*/, const wchar_t* /*classList*/) { return 0xDCDCDC; }

bool zun_IsSizeEmpty(const dw::SIZE* size) { return !size || (size->cx == 0 && size->cy == 0); }
