// Bands of texts that are no rounded values: span numbers (type 43, one text in the middle of
// every span), span attributes (type 44, one text over each run of spans with one stored
// "spattrib") and range texts (type 45, one text over each run of range records of one group
// that carry one text and join end to start).
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <optional>

#include "base/text/format.h"
#include "drawing/bands/belt_pass_cache.h"
#include "drawing/bands/belt_registry.h"
#include "drawing/bands/drawers/band_drawers.h"
#include "drawing/bands/drawers/belt_run.h"
#include "drawing/drawing_module.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"

namespace dw::drawing {

// The first "[M:DLTXSECTIONLENG]" of a text replaced by a length; later ones stay.
std::wstring ReplaceSectionLength(const std::wstring& text, double length, int digits, int mode) {
  static const std::wstring kPlaceholder = L"[M:DLTXSECTIONLENG]";
  const size_t at = text.find(kPlaceholder);
  if (at == std::wstring::npos) return text;
  std::wstring out = text;
  out.replace(at, kPlaceholder.size(), dw::FormatW(L"%.*f", digits, CProfileDrawPage::FRoundCol(length, digits, mode)));
  return out;
}

namespace {

class CSpannoBeltRun : public CBeltRun {
 public:
  CSpannoBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset)
      : CBeltRun(page, band, index, offset) {
    m_revised = false;
  }

 protected:
  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    if (!ChangePointsForLines(span)) return false;
    if (IM()) InterItemLine(row, span.x, 14);
    if (!span.first && !DrawNumber(row, span.x)) return false;
    m_number = span.record->GetSubAttribute(L"spno");
    m_start = span.x;
    ChangePointLines(row, span);
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (IM()) InterItemLine(row, span.endX, 14);
    return DrawNumber(row, span.endX);
  }

 private:
  bool DrawNumber(BeltRow& row, double end) {
    return MidText(row, m_start, end, Settings().dbdftext1 + m_number + Settings().dbdatext1, M());
  }

  std::wstring m_number;
  double m_start = 0;
};

class CSpanAttBeltRun : public CBeltRun {
 public:
  CSpanAttBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset)
      : CBeltRun(page, band, index, offset) {
    m_revised = false;
  }

 protected:
  bool Prepare() override {
    m_single = Settings().dbdftext1.empty() ? LoadDrawingString(188) : Settings().dbdftext1;
    m_subsidized = Settings().dbdatext1.empty() ? LoadDrawingString(189) : Settings().dbdatext1;
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    const int attribute = span.record->GetSubAttributeInt(L"spattrib", 0);
    if (!ChangePointsForLines(span)) return false;
    if (IM()) InterItemLine(row, span.x, 14);
    if (span.first) {
      m_attribute = attribute, m_start = span.x;
    } else if (attribute != m_attribute) {
      // Runs compare the stored value: 1 and 2 are both subsidized and still two runs.
      if (!DrawRun(row, span.x)) return false;
      m_attribute = attribute, m_start = span.x;
    }
    ChangePointLines(row, span);
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (IM()) InterItemLine(row, span.endX, 14);
    return DrawRun(row, span.endX);
  }

 private:
  bool DrawRun(BeltRow& row, double end) {
    return MidText(row, m_start, end, m_attribute != 0 ? m_subsidized : m_single, M());
  }

  std::wstring m_single, m_subsidized;
  int m_attribute = 0;
  double m_start = 0;
};

// The range group's digits of the length come from the figures of the row's own web (or the
// band's override), so a page of several webs shows each with its own.
class CKukanTxBeltRun : public CBeltRun {
 public:
  CKukanTxBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset)
      : CBeltRun(page, band, index, offset, L"dfroutelenfig", L"dfroutelenmode") {
    m_revised = false;
  }

 protected:
  bool Prepare() override {
    // The leading number of the group text: "2;4" is group 2.
    m_group = static_cast<int>(std::wcstol(Settings().dbdkdgrnum.c_str(), nullptr, 10));
    return true;
  }

  bool BeginRow(BeltRow&) override {
    m_open = false;
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    if (!ChangePointsForLines(span)) return false;
    if (IM()) InterItemLine(row, span.x, 14);
    // The band pass lists the web's range records once; outside a pass the page asks the store.
    dw::IdList ids;
    CBeltPassCache* cache = Page().GetBeltPassCache();
    const int found = cache != nullptr ? cache->Intervals(span.id, {std::to_wstring(m_group)}, ids)
                                       : Page().get_kukandat(span.id, m_group, ids);
    if (found < 0) return false;
    for (int32_t id : ids) {
      const CDrawbelttx* record = std::as_const(*Store()).GetDrawbelttxObjectOriginal(id);
      if (record == nullptr) return false;
      const double s = record->GetSubAttributeDouble(L"dbtstdist", 0) * 1000 / Scale();
      const double e = std::fmin(span.length, record->GetSubAttributeDouble(L"dbtenddist", 0)) * 1000 / Scale();
      if (!std::isfinite(s) || !std::isfinite(e)) return false;
      if (!m_open) {
        m_open = true, m_startX = span.x + s * row.dir;
      } else if (!Page().IsContinuekukan(m_last, id)) {
        if (!DrawRange(row)) return false;
        m_startX = span.x + s * row.dir;
      }
      m_last = id;
      m_endX = span.x + e * row.dir;
    }
    ChangePointLines(row, span);
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (!m_open) return true;
    if (IM()) InterItemLine(row, span.endX, 14);
    return DrawRange(row);
  }

 private:
  bool DrawRange(BeltRow& row) {
    const CDrawbelttx* record = std::as_const(*Store()).GetDrawbelttxObjectOriginal(m_last);
    if (record == nullptr) return false;
    std::wstring text = Settings().dbdftext1 + record->GetSubAttribute(L"dbttext") + Settings().dbdatext1;
    // The viewer's output names the stretch length as an interval length.
    if (Page().IsVDrainOut()) {
      static const std::wstring kIntervalLength = L"[M:KUKANLENG]";
      static const std::wstring kSectionLength = L"[M:DLTXSECTIONLENG]";
      for (size_t at = text.find(kIntervalLength); at != std::wstring::npos;
           at = text.find(kIntervalLength, at + kSectionLength.size()))
        text.replace(at, kIntervalLength.size(), kSectionLength);
    }
    text = ReplaceSectionLength(text, std::fabs(m_endX - m_startX) / 1000 * Scale(), row.digits, row.mode);
    return MidText(row, m_startX, m_endX, text, M());
  }

  int m_group = 0;
  bool m_open = false;
  int32_t m_last = 0;
  double m_startX = 0, m_endX = 0;
};

const CBeltRegistration kSpanTextRegistrations[] = {
    {BeltTable::First, 43, &RunBeltDrawer<CSpannoBeltRun>},
    {BeltTable::First, 44, &RunBeltDrawer<CSpanAttBeltRun>},
    {BeltTable::First, 45, &RunBeltDrawer<CKukanTxBeltRun>},
};

}  // namespace
}  // namespace dw::drawing
