// The timbering band: the timbering kind named by the band texts of the spans, one text per
// interval from one band text to the next of another number, the interval's length put into the
// name where it asks for it.
#include <cmath>
#include <cstdint>
#include <map>

#include "drawing/bands/drawers/band_drawers.h"
#include "drawing/bands/drawers/belt_run.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"

namespace dw::drawing {
namespace {

class CTimberBeltRun : public CBeltRun {
 public:
  // The figures are those of the row's own web: the length's digits never come from whatever
  // record an earlier band left on the page.
  CTimberBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset)
      : CBeltRun(page, band, index, offset, L"dfroutelenfig", L"dfroutelenmode") {
    m_penTypes = {28, 14, 40};
    m_revised = false;
  }

 protected:
  bool BeginRow(BeltRow& row) override {
    // The band's own digits do not apply to the length.
    row.digits = row.drawfig->GetSubAttributeInt(L"dfroutelenfig", 0);
    row.mode = row.drawfig->GetSubAttributeInt(L"dfroutelenmode", 0);
    m_number = 0, m_count = 0, m_start = row.startX;
    m_text.clear();
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    if (span.first) {
      if (IM()) InterItemLine(row, span.x, 14);
      if (M()) BandLine(row, span.x, 14);
    }
    const std::vector<int32_t>* texts = TextsOf(span);
    if (texts == nullptr) return false;
    double pointX = span.x, previous = 0;
    for (int32_t id : *texts) {
      const CDrawbelttx* record = std::as_const(*Store()).GetDrawbelttxObjectOriginal(id);
      if (record == nullptr) return false;
      const int number = record->GetSubAttributeInt(L"dbttxnum", 0);
      const double distance = record->GetSubAttributeDouble(L"dbtdist", 0);
      pointX += (distance - previous) * 1000 / Scale() * row.dir;
      previous = distance;
      if (!std::isfinite(pointX)) return false;
      if (m_count == 0) {
        Open(number, pointX);
      } else if (number != m_number) {
        if (M()) BandLine(row, span.x, 14);
        if (!DrawInterval(row, pointX)) return false;
        Open(number, pointX);
      }
      ++m_count;
    }
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (IM()) InterItemLine(row, span.endX, 14);
    if (M()) BandLine(row, span.endX, 14);
    return DrawInterval(row, span.endX);
  }

 private:
  void Open(int number, double x) {
    m_number = number, m_start = x;
    m_text.clear();
    const int32_t timber = Store()->GetTimberId(number);
    if (const CTimber* record = timber != 0 ? std::as_const(*Store()).GetTimberObjectOriginal(timber) : nullptr)
      m_text = Settings().dbdftext1 + record->GetSubAttribute(L"tbname") + Settings().dbdatext1;
  }

  bool DrawInterval(BeltRow& row, double end) {
    if (m_number == 0) return true;
    const std::wstring text = ReplaceSectionLength(m_text, std::fabs(end - m_start) / 1000 * Scale(), row.digits,
                                                   row.mode);
    return MidText(row, m_start, end, text, M());
  }

  // The timbering band texts ("dbttype" 3 or 13) of the span in distance order; the web's band
  // texts are listed once per web and call.
  const std::vector<int32_t>* TextsOf(const BeltSpan& span) {
    const CRoute* route = std::as_const(*Store()).GetRouteObjectOriginal(span.routeId);
    if (route == nullptr) return nullptr;
    const int32_t web = static_cast<int32_t>(route->GetWebId());
    if (m_listedWebs.emplace(web, true).second) {
      dw::IdList ids;
      Store()->GetDrawbelttxIdList(web, ids);
      for (int32_t id : ids) {
        const CDrawbelttx* record = std::as_const(*Store()).GetDrawbelttxObjectOriginal(id);
        if (record == nullptr) continue;
        const int type = record->GetSubAttributeInt(L"dbttype", 0);
        if (type == 3 || type == 13) m_bySpan[record->GetSubAttributeInt(L"dbtspanid", 0)].push_back(id);
      }
      for (auto& [spanId, list] : m_bySpan) {
        dw::IdList source(list.begin(), list.end()), ordered;
        Page().GetBeltTxtList(source, ordered);
        list.assign(ordered.begin(), ordered.end());
      }
    }
    static const std::vector<int32_t> kNone;
    const auto found = m_bySpan.find(span.id);
    return found != m_bySpan.end() ? &found->second : &kNone;
  }

  int m_number = 0, m_count = 0;
  double m_start = 0;
  std::wstring m_text;
  std::map<int32_t, bool> m_listedWebs;
  std::map<int32_t, std::vector<int32_t>> m_bySpan;
};

}  // namespace

int DrawBeltTimber(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset) {
  CTimberBeltRun drawer(page, band, index, offset);
  return drawer.Run() ? 1 : 0;
}

}  // namespace dw::drawing
