// The HPGL writer of a drawing page. The plotter comes from the system setting file: "Control"
// "ActivePlotter" names maker and model, the model's entry "PL<model>" of section "PM<maker>"
// names the plotter's section after its first comma, and that section gives the unit, the
// origin and the plotter's initialisation and termination strings. Every value is taken to
// its first 63 characters, the size the plotter definitions have always been read with.
#include <cwchar>

#include "base/files/path_text.h"
#include "base/text/format.h"
#include "drawing/drawing_module.h"
#include "drawing/page/draw_page.h"
#include "drawing/writers/hpgl_file.h"
#include "drawing/writers/writer_shared.h"
#include "keeper/files/atomic_file.h"
#include "platform/ini/profile.h"
#include "platform/text/codepage.h"

namespace {

constexpr size_t kPlotterValueChars = 63;

std::wstring PlotterValue(const std::wstring& section, const std::wstring& key, const std::wstring& file) {
  std::wstring value = dw::platform::ini::GetPrivateProfileString(section, key, L"", file);
  if (value.size() > kPlotterValueChars) value.resize(kPlotterValueChars);
  return value;
}

// "%ld,%ld": two integers and a comma between them.
bool TwoNumbers(const std::wstring& text, long* a, long* b) { return std::swscanf(text.c_str(), L"%ld,%ld", a, b) == 2; }

}  // namespace

int CProfileDrawPage::HpglOutProfile(const std::wstring& output, const std::wstring& settingFile, dw::CDC* dc) {
  CProfileDrawRcOverride guard;
  long maker = 0, model = 0;
  if (!TwoNumbers(PlotterValue(L"Control", L"ActivePlotter", settingFile), &maker, &model)) return 0;
  const std::wstring entry =
      PlotterValue(dw::FormatW(L"PM%ld", maker), dw::FormatW(L"PL%ld", model), settingFile);
  const size_t comma = entry.find(L',');
  if (comma == std::wstring::npos) return 0;
  const std::wstring plotter = entry.substr(comma + 1);
  const int unit = static_cast<int>(std::wcstol(PlotterValue(plotter, L"UNIT", settingFile).c_str(), nullptr, 10));
  long ox = 0, oy = 0;
  if (!TwoNumbers(PlotterValue(plotter, L"Offset", settingFile), &ox, &oy)) return 0;
  const std::wstring origin = PlotterValue(plotter, L"Pt", settingFile);
  const std::string start = dw::platform::text::ToCp932(PlotterValue(plotter, L"ENTRY", settingFile));
  const std::string term = dw::platform::text::ToCp932(PlotterValue(plotter, L"TERM", settingFile));

  const CDrawformdat* format = dw::drawing::WriterFormat(m_store);
  if (format == nullptr) return 0;
  const double width = format->GetSubAttributeDouble(L"dfdpaperwidth", 0);
  const double height = format->GetSubAttributeDouble(L"dfdpaperhight", 0);
  if (!origin.empty() && origin[0] == L'C') {
    ox -= static_cast<long>(width * 0.5);
    oy -= static_cast<long>(height * 0.5);
  }
  m_plotUnit = unit;
  m_plotLeft = static_cast<int32_t>(unit * ox);
  m_plotBottom = static_cast<int32_t>(unit * oy);
  m_plotRight = static_cast<int32_t>(unit * (ox + static_cast<long>(width)));
  m_plotTop = static_cast<int32_t>(unit * (oy + static_cast<long>(height)));
  const dw::CRect rect(m_plotLeft, m_plotTop, m_plotRight, m_plotBottom);

  CHpglFile plot;
  plot.PutText(start);
  HpglPlotState state;
  for (auto& entity : m_entities)
    if (entity->HpglOut(plot, unit, rect, dc, state) == 0) return 0;
  plot.PutText(term);

  std::wstring why;
  dw::CAtomicFile out;
  if (!out.Open(dw::AbsolutePathFromText(output), why)) return 0;
  try {
    out.WriteBytes(plot.Bytes());
  } catch (const std::exception&) {
    return 0;
  }
  return out.Commit(why) ? 1 : 0;
}
