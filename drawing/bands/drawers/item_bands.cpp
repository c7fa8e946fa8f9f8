// The item bands: timbering, construction method, retaining wall and foundation. Each names the
// catalogue item that the band texts of its kind give along the spans, one text per run from one
// band text to the next of another number, the run's length put into the name where it asks for
// it. The four are one walk; they differ in the band texts they take and the catalogue they read.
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

// What sets one item band apart: its two band-text types ("dbttype", the second the first + 10),
// which are also the kind of catalogue its numbers name. The construction bands let a run of
// number 0 hold its place among the row's texts, unwritten, so that the next text keeps clear of
// where it would have stood; the timbering band does not.
struct ItemKind {
  int type;
  bool silentRunsHoldPlace = true;
};

const ItemKind kTimber{3, false};
const ItemKind kExecution{1};
const ItemKind kRetain{2};
const ItemKind kFoundation{4};

class CItemBeltRun : public CBeltRun {
 public:
  // The figures are those of the row's own web: the length's digits never come from whatever
  // record an earlier band left on the page.
  CItemBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset, const ItemKind& kind)
      : CBeltRun(page, band, index, offset, L"dfroutelenfig", L"dfroutelenmode"), m_kind(kind) {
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
        // The span where the number changes gets a line at its upstream end as well.
        if (M()) BandLine(row, span.x, 14);
        if (!DrawRun(row, pointX)) return false;
        Open(number, pointX);
      }
      ++m_count;
    }
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (IM()) InterItemLine(row, span.endX, 14);
    if (M()) BandLine(row, span.endX, 14);
    return DrawRun(row, span.endX);
  }

 private:
  void Open(int number, double x) {
    m_number = number, m_start = x;
    m_text.clear();
    // No catalogue item: an empty name, without prefix or suffix.
    const std::wstring name = ItemNameOf(*Store(), m_kind.type, number);
    if (!name.empty()) m_text = Settings().dbdftext1 + name + Settings().dbdatext1;
  }

  // A run of number 0 writes nothing, but it still ends the run before it.
  bool DrawRun(BeltRow& row, double end) {
    if (m_number == 0 && !m_kind.silentRunsHoldPlace) return true;
    const std::wstring text = ReplaceSectionLength(m_text, std::fabs(end - m_start) / 1000 * Scale(), row.digits,
                                                   row.mode);
    if (m_number != 0) return MidText(row, m_start, end, text, M());
    const double width = TextWidth(text);
    Placed(row, Place(row, (m_start + end) / 2, width), width);
    return true;
  }

  // The band texts of the kind on the span in distance order; the web's band texts are listed
  // once per web and call.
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
        if (type == m_kind.type || type == m_kind.type + 10)
          m_bySpan[record->GetSubAttributeInt(L"dbtspanid", 0)].push_back(id);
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

  const ItemKind& m_kind;
  int m_number = 0, m_count = 0;
  double m_start = 0;
  std::wstring m_text;
  std::map<int32_t, bool> m_listedWebs;
  std::map<int32_t, std::vector<int32_t>> m_bySpan;
};

int DrawItems(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset, const ItemKind& kind) {
  CItemBeltRun drawer(page, band, index, offset, kind);
  return drawer.Run() ? 1 : 0;
}

}  // namespace

std::wstring ItemNameOf(const CObjectManager& store, int kind, int number) {
  auto name = [](const auto* record, const wchar_t* key) {
    return record != nullptr ? record->GetSubAttribute(key) : std::wstring();
  };
  int32_t id = 0;
  switch (kind) {
    case 1: return (id = store.GetExecutionId(number)) != 0 ? name(store.GetExecutionObjectOriginal(id), L"ecname") : L"";
    case 2: return (id = store.GetRetainId(number)) != 0 ? name(store.GetRetainObjectOriginal(id), L"ername") : L"";
    case 3: return (id = store.GetTimberId(number)) != 0 ? name(store.GetTimberObjectOriginal(id), L"tbname") : L"";
    case 4:
      return (id = store.GetFoundationId(number)) != 0 ? name(store.GetFoundationObjectOriginal(id), L"fdname") : L"";
    default: return L"";
  }
}

int32_t ItemIdOf(const CObjectManager& store, int kind, int number) {
  switch (kind) {
    case 1: return store.GetExecutionId(number);
    case 2: return store.GetRetainId(number);
    case 3: return store.GetTimberId(number);
    case 4: return store.GetFoundationId(number);
    default: return 0;
  }
}

int DrawBeltTimber(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset) {
  return DrawItems(page, band, index, offset, kTimber);
}
int DrawBeltExecution(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset) {
  return DrawItems(page, band, index, offset, kExecution);
}
int DrawBeltRetain(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset) {
  return DrawItems(page, band, index, offset, kRetain);
}
int DrawBeltFoundation(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset) {
  return DrawItems(page, band, index, offset, kFoundation);
}

}  // namespace dw::drawing
