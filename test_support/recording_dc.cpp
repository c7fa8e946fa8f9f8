/*
 * Turns each drawing call into a record and answers text measurements by arithmetic on the font's
 * height and width alone. Trace appends to one list in call order, and the filtering getters copy
 * from it, so a test can compare calls as structures or as strings. Text widths and font metrics
 * come from the same two helpers, which keeps them consistent.
 */
#include "test_support/recording_dc.h"

#include <algorithm>

#include "base/text/format.h"
#include "platform/text/codepage.h"

namespace dw::platform::device {

namespace {

constexpr double kDefaultEm = 16;

bool IsHalfWidth(wchar_t c) { return c < 0x100 || (c >= 0xFF61 && c <= 0xFF9F); }

// A height of zero or below gives the default em; a negative height is not taken by its magnitude.
double Em(const CDeviceFont& font) { return font.height > 0 ? font.height : kDefaultEm; }

double HalfAdvance(const CDeviceFont& font) { return font.width > 0 ? font.width : Em(font) / 2; }

}  // namespace

std::string CDCCall::ToString() const {
  std::string s = op + "(";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) s += ",";
    s += FormatA("%.10g", args[i]);
  }
  // An empty TextOut still shows its quotes, as in TextOut(5,7,""), while other calls without text
  // end after their numbers.
  if (!text.empty() || op == "TextOut") {
    if (!args.empty()) s += ",";
    s += '"';
    s += platform::text::ToUtf8(text);
    s += '"';
  }
  return s + ")";
}

CRecordingDC::CRecordingDC(double widthPx, double heightPx, double dpi, bool printing)
    : CDC(widthPx, heightPx, dpi, printing) {}

std::vector<CDCCall> CRecordingDC::GetCalls(std::string_view op) const {
  std::vector<CDCCall> out;
  for (const CDCCall& c : m_calls)
    if (c.op == op) out.push_back(c);
  return out;
}

std::vector<std::string> CRecordingDC::GetCallStrings(
    std::initializer_list<std::string_view> ops) const {
  std::vector<std::string> out;
  for (const CDCCall& c : m_calls)
    if (ops.size() == 0 || std::find(ops.begin(), ops.end(), c.op) != ops.end())
      out.push_back(c.ToString());
  return out;
}

double CRecordingDC::MeasureText(const CDeviceFont& font, std::wstring_view text) const {
  const double half = HalfAdvance(font);
  double width = 0;
  // With height 20 and width 0, an ASCII letter and a kanji measure 10 + 20 = 30.
  for (wchar_t c : text) width += IsHalfWidth(c) ? half : 2 * half;
  return width;
}

CDeviceFontMetrics CRecordingDC::MeasureFont(const CDeviceFont& font) const {
  const double em = Em(font);
  CDeviceFontMetrics m;
  m.ascent = 0.8 * em;
  m.descent = 0.2 * em;
  m.aveCharWidth = HalfAdvance(font);
  m.maxCharWidth = 2 * HalfAdvance(font);
  return m;
}

void CRecordingDC::Trace(std::string_view op, std::span<const double> args, std::wstring_view text) {
  m_calls.push_back(CDCCall{std::string(op), std::vector<double>(args.begin(), args.end()),
                           std::wstring(text), State()});
}

}  // namespace dw::platform::device
