// The lift-height and loss bands of vacuum sewers (types 33 to 41): one drawer for the nine
// types, which differ only in the span value they show and where it stands. The lift height
// stands at the span's upstream manhole, and the row's last manhole gets nothing; the losses
// stand in the middle of their span, each written once the walk has reached the span's end, so
// the manhole line between two spans is drawn twice (by the span ending there and the one
// starting there).
#include <cmath>
#include <string>

#include "drawing/bands/belt_registry.h"
#include "drawing/bands/drawers/belt_run.h"
#include "drawing/page/draw_page.h"
#include "records/kinds/record_classes.h"

namespace dw::drawing {
namespace {

struct VacuumBandRow {
  int type;
  const wchar_t* key;  // null: the friction loss rate
  bool atManhole;
};

constexpr VacuumBandRow kVacuumBands[] = {
    {33, L"splifthi", true}, {34, nullptr, false}, {35, L"sphs", false},  {36, L"sphst", false},  {37, L"sphd", false},
    {38, L"sphdt", false},   {39, L"sphf", false}, {40, L"sphfd", false}, {41, L"sphfdt", false},
};

const VacuumBandRow& VacuumBandOf(int type) {
  for (const VacuumBandRow& row : kVacuumBands)
    if (row.type == type) return row;
  return kVacuumBands[0];
}

class CVacuumBeltRun : public CBeltRun {
 public:
  CVacuumBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset)
      : CBeltRun(page, band, index, offset, L"dfphfig", L"dfphmode"),
        m_kind(VacuumBandOf(band.GetSubAttributeInt(L"dbdtype", 33))) {}

 protected:
  bool BeginRow(BeltRow&) override {
    m_pending.clear();
    m_start = 0;
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    double value = 0;
    if (m_kind.key != nullptr) {
      value = span.record->GetSubAttributeDouble(m_kind.key, 0);
    } else {
      const double hf = span.record->GetSubAttributeDouble(L"sphf", 0);
      value = span.length > 1e-10 ? hf / span.length * 100 : 0;
    }
    const std::optional<std::wstring> text = ValueText(row, value);
    if (!text) return false;
    if (!ChangePointsForLines(span)) return false;
    if (IM()) InterItemLine(row, span.x, 14);
    if (m_kind.atManhole) {
      if (!NodeText(row, span.x, *text, M())) return false;
    } else {
      if (!span.first && !MidText(row, m_start, span.x, m_pending, M())) return false;
      m_pending = *text;
      m_start = span.x;
    }
    ChangePointLines(row, span);
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    // The lift band closes nothing: the row's last manhole gets neither text nor line.
    if (m_kind.atManhole) return true;
    if (IM()) InterItemLine(row, span.endX, 14);
    return MidText(row, m_start, span.endX, m_pending, M());
  }

 private:
  const VacuumBandRow& m_kind;
  std::wstring m_pending;
  double m_start = 0;
};

const CBeltRegistration kVacuumRegistrations[] = {
    {BeltTable::First, 33, &RunBeltDrawer<CVacuumBeltRun>}, {BeltTable::First, 34, &RunBeltDrawer<CVacuumBeltRun>},
    {BeltTable::First, 35, &RunBeltDrawer<CVacuumBeltRun>}, {BeltTable::First, 36, &RunBeltDrawer<CVacuumBeltRun>},
    {BeltTable::First, 37, &RunBeltDrawer<CVacuumBeltRun>}, {BeltTable::First, 38, &RunBeltDrawer<CVacuumBeltRun>},
    {BeltTable::First, 39, &RunBeltDrawer<CVacuumBeltRun>}, {BeltTable::First, 40, &RunBeltDrawer<CVacuumBeltRun>},
    {BeltTable::First, 41, &RunBeltDrawer<CVacuumBeltRun>},
};

}  // namespace
}  // namespace dw::drawing
