// The interval-text range-value item: for each run of intervals of one text number that carry
// the same text and join end to start, one text centred over the run, the run's length put in
// place of its placeholder, and a line down to the band block at each end of the run.
#include <cmath>
#include <cwchar>

#include "base/text/format.h"
#include "drawing/body/range_frame.h"
#include "drawing/entities/ent_line.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"

namespace {

constexpr DrawPenType kIntervalLinePen = 40;
// The placeholder that drawRun fills with a length. The interval placeholder is first turned into
// this one when m_bVPipeOut is set, and is otherwise left in the text.
constexpr wchar_t kRunLength[] = L"[M:DLTXSECTIONLENG]";
constexpr wchar_t kIntervalLength[] = L"[M:KUKANLENG]";

// The search resumes behind the inserted text, so a replacement that contains the searched text
// cannot loop. The searched text must not be empty.
void ReplaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to) {
  for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

int CProfileDrawPage::DrawSecInfoKukanTx(const CDrawsecinfodat* record, int, double offset) {
  RangeFrame f(*this);
  if (!f.Load(record, offset)) return 0;
  const int linePen = PenNumber(kIntervalLinePen);
  const double arrowWidth = m_pDrawformdat->GetSubAttributeDouble(L"beltarwwid", 0);
  const bool linesToRows = m_pDrawformdat->GetSubAttributeInt(L"drawsecinfoleaderbase", 0) == 1;
  f.Digits(L"dfroutelenfig", L"dfroutelenmode");
  const CObjectManager& store = *m_store;
  return ForEachRangeRow(f, [&](RangeRow& row) {
    const bool upper = row.dat.GetSteps() != CProfileLayoutDat::COLUMNSETTING_LOWER;
    const double base = upper ? m_dBeltFrameTop2 : m_dBeltFrameTop;
    const double lineBottom = linesToRows ? base + f.dlvgap : base;
    // Holds the latest interval of the open run, so each new one is compared with its direct
    // neighbour. It outlives the span loop's steps, which lets a run cross manholes, but not rows.
    const CDrawbelttx* pending = nullptr;
    double runStart = 0, runEnd = 0;
    const auto drawRun = [&]() {
      std::wstring text = pending->GetSubAttribute(L"dbttext");
      if (m_bVPipeOut) ReplaceAll(text, kIntervalLength, kRunLength);
      text = f.item.dsidftext1 + text + f.item.dsidatext1;
      const size_t at = text.find(kRunLength);
      if (at != std::wstring::npos) {
        // Paper length back to metres: a run of 40 mm at scale 500 is 20 m.
        const double metres = std::fabs(runEnd - runStart) / 1000.0 * f.xScale;
        text.replace(at, std::wcslen(kRunLength), f.Format(metres, false));
      }
      if (!f.RunText(row, runStart, runEnd, text)) return false;
      if (linePen != 0 && f.item.dsidcline) {
        const double top = row.y + f.item.dsiddathi * 0.5 + arrowWidth;
        for (double x : {runStart, runEnd})
          AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(x, top), CProfileEntPos(x, lineBottom),
                                                   kIntervalLinePen, 0u));
      }
      return true;
    };
    double x0 = row.start;
    for (size_t i = 0; i < row.spans.size(); ++i) {
      const CSpan* span = store.GetSpanObjectOriginal(row.spans[i]);
      if (span == nullptr) return false;
      dw::IdList ids;
      get_kukandat(row.spans[i], f.item.dsidgcin, ids);
      for (int32_t id : ids) {
        const CDrawbelttx* interval = store.GetDrawbelttxObjectOriginal(id);
        if (interval == nullptr) continue;
        // Distances count from the span's start: 15 m at scale 500 is 30 mm, which is subtracted
        // from x0 on a row where x falls.
        const double s = interval->GetSubAttributeDouble(L"dbtstdist", 0) * 1000.0 / f.xScale;
        const double e = interval->GetSubAttributeDouble(L"dbtenddist", 0) * 1000.0 / f.xScale;
        if (pending == nullptr || !IsContinuekukan(static_cast<int32_t>(pending->GetObjectId()), id)) {
          // The finished run must be drawn before runStart and runEnd change, because drawRun
          // reads them by reference.
          if (pending != nullptr && !drawRun()) return false;
          runStart = x0 + s * row.sign;
        }
        pending = interval;
        runEnd = x0 + e * row.sign;
      }
      // No later interval can close the run at the row's last span, so it is drawn here. A row
      // without intervals succeeds with nothing drawn.
      if (row.IsLast(i)) return pending == nullptr || drawRun();
      x0 += f.Drawn(*span) * row.sign;
    }
    return true;
  }) ? 1 : 0;
}
