#pragma once
// A drawing device for tests: it draws nothing and keeps every call, with its arguments and the
// device state in force, so that tests can check what a drawing asked for. Text is measured by a
// fixed rule (below), independent of the installed fonts.
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/dc.h"

namespace dw::platform::device {

struct CDCCall {
  std::string op;            // the public function, e.g. "MoveTo", "SelectPen", "TextOut"
  std::vector<double> args;  // its numeric arguments as passed (points flattened x, y, x, y...)
  std::wstring text;         // the text of TextOut, the face of SelectFont
  CDCState state;            // the device state after the call

  // "LineTo(12,20)", "TextOut(5,7,\"abc\")" (the text as UTF-8); numbers in the shortest form.
  std::string ToString() const;
};

class CRecordingDC : public CDC {
 public:
  explicit CRecordingDC(double widthPx = 1000, double heightPx = 1000, double dpi = 96,
                        bool printing = false);

  const std::vector<CDCCall>& GetCalls() const { return m_calls; }
  // The calls of one function, in order.
  std::vector<CDCCall> GetCalls(std::string_view op) const;
  // Every call's ToString, or those of the listed functions only.
  std::vector<std::string> GetCallStrings(std::initializer_list<std::string_view> ops = {}) const;
  void Clear() { m_calls.clear(); }

 protected:
  void RenderPath(const CGraphicsPath&, const CBrush*, int32_t, const CDeviceStroke*,
                  bool) override {}
  void RenderText(const CDeviceFont&, std::wstring_view, PointF, double, COLORREF,
                  const COLORREF*) override {}
  // The em is the font height (16 device pixels for the default height); a character below
  // U+0100 or a half-width katakana advances half an em (or the requested average width),
  // any other character a whole em (or twice that width). Ascent 0.8 em, descent 0.2 em.
  double MeasureText(const CDeviceFont& font, std::wstring_view text) const override;
  CDeviceFontMetrics MeasureFont(const CDeviceFont& font) const override;
  void Trace(std::string_view op, std::span<const double> args, std::wstring_view text) override;

 private:
  std::vector<CDCCall> m_calls;
};

}  // namespace dw::platform::device
