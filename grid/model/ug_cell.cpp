/*
 * Keeps a cell's text and number in step: setting a number renders it as text at the current
 * decimals, and setting a text drops the number.
 */
#include "grid/model/ug_cell.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace dw {

const std::wstring& CUGSharedText::Empty() {
  static const std::wstring empty;
  return empty;
}

void CUGSharedText::Set(std::wstring text) {
  // The same text again keeps the buffer the other cells share.
  if (text == Get()) return;
  m_text = text.empty() ? nullptr : std::make_shared<const std::wstring>(std::move(text));
}

void CUGCell::SetText(std::wstring text) {
  m_text = std::move(text);
  m_hasNumber = false;
}

namespace {
std::wstring NumberText(double value, int decimals) {
  char buf[64];
  std::to_chars_result r{};
  if (decimals >= 0)
    r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  else
    r = std::to_chars(buf, buf + sizeof buf, value);
  // A value that does not fit the 64 characters gives an empty text: 1e100 with two decimals needs
  // 104.
  if (r.ec != std::errc()) return L"";
  return std::wstring(buf, r.ptr);
}
}  // namespace

void CUGCell::SetNumber(double number) {
  m_number = number;
  m_hasNumber = true;
  m_text = NumberText(number, m_decimals);
}

void CUGCell::SetNumberDecimals(int decimals) {
  m_decimals = decimals;
  if (m_hasNumber) m_text = NumberText(m_number, m_decimals);
}

double CUGCell::GetNumberOrText() const {
  if (m_hasNumber) return m_number;
  std::string narrow;
  for (wchar_t c : m_text) {
    if (c > 127) return 0;
    narrow.push_back(static_cast<char>(c));
  }
  double value = 0;
  const char* begin = narrow.data();
  while (begin != narrow.data() + narrow.size() && *begin == ' ') ++begin;
  // from_chars accepts no leading plus sign, so it is skipped here. It then reads the longest
  // number at the front, so "+12.5 kg" gives 12.5, and a text with no number there gives 0.
  if (begin != narrow.data() + narrow.size() && *begin == '+') ++begin;
  auto r = std::from_chars(begin, narrow.data() + narrow.size(), value);
  return r.ec == std::errc() && std::isfinite(value) ? value : 0;
}

}  // namespace dw
