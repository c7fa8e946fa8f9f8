// The range-value items of steps and lift heights (texts at manholes), span numbers, span
// attributes and pipe types (texts centred on runs of spans).
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "base/text/format.h"
#include "drawing/bands/drawers/band_drawers.h"
#include "drawing/body/range_frame.h"
#include "drawing/drawing_module.h"
#include "drawing/page/page_shared.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"
#include "solver/span/route_cache.h"
#include "solver/span/span_cale.h"

// ---------------------------------------------------------------------------------------------
// Steps

int CProfileDrawPage::DrawSecInfoStep(CDrawsecinfodat* record, int, double offset) {
  // Steps are always written across the row; the record keeps the direction it was drawn in.
  if (record != nullptr) record->WriteSubAttribute(L"dsidtdir", L"1");
  // The direction is written before Load so that the settings read from the record include it. A
  // null record skips the write and makes Load fail.
  RangeFrame f(*this);
  if (!f.Load(record, offset)) return 0;
  f.Digits(L"dfphfig", L"dfphmode");
  // Each span gets a fresh calculation object, but all of them share this cache.
  dw::solver::CRouteCache& cache = SpanCaleCache();
  const auto text = [&](double value) { return f.item.dsidftext1 + f.Format(value, true) + f.item.dsidatext1; };
  // A false from the callback makes the item return 0; it stands for missing data or a text that
  // could not be drawn.
  return ForEachRangeRow(f, [&](RangeRow& row) {
    double x = row.start;
    int32_t previous = 0;
    for (size_t i = 0; i < row.spans.size(); ++i) {
      const CSpan* span = std::as_const(*m_store).GetSpanObjectOriginal(row.spans[i]);
      if (span == nullptr) return false;
      int upper = 0;
      if (!GetMholeType(static_cast<int32_t>(span->GetUpperNodeId()), &upper)) return false;
      CSpanCale cale;
      if (cale.SpanCaleInit(m_store, nullptr, row.spans[i], false, false, &cache) == 0) return false;
      // No upstream span of the row is known at its first manhole: the least step stands in.
      const int kind = i == 0 && f.item.dsidflg[0] == 2 ? 1 : f.item.dsidflg[0];
      // Writes the step at the span's upper manhole. Where GetMholeType gives a value other than
      // 0, the text appears only if dsidmmin is set.
      if ((upper == 0 || f.item.dsidmmin != 0) && !f.NodeText(row, x, text(cale.getUpperStep(kind, previous))))
        return false;
      x += f.Drawn(*span) * row.sign;
      // The next manhole's step is asked for with this span as the one above it; 0 means there is
      // none on the row.
      previous = row.spans[i];
    }
    // The loop covers upper manholes only: three spans give three places there, and the fourth
    // manhole is handled here. It is left out when the walk did not reach the row's last span.
    if (!row.reachedLast || row.spans.empty()) return true;
    // Not null, because the loop has already returned false for any span it could not find.
    const CSpan* last = std::as_const(*m_store).GetSpanObjectOriginal(row.spans.back());
    double value = 0;
    int32_t below = 0;
    // The step at the lower end is the upper step of the span below, measured against the row's
    // last span. Without a span below, the text shows 0.
    if (m_store->GetLowerSpan(row.spans.back(), below)) {
      CSpanCale cale;
      if (cale.SpanCaleInit(m_store, nullptr, below, false, false, &cache) == 0) return false;
      value = cale.getUpperStep(f.item.dsidflg[0], row.spans.back());
    }
    int lower = 0;
    if (!GetMholeType(static_cast<int32_t>(last->GetLowerNodeId()), &lower)) return false;
    // A manhole that is not to be written counts as success; otherwise the result of NodeText
    // decides.
    return (lower != 0 && f.item.dsidmmin == 0) || f.NodeText(row, x, text(value));
  }) ? 1 : 0;
}

// Writes the same values as DrawSecInfoStep, but spaces the texts itself through place and can
// pass over manholes of code zero. Once the settings are loaded, the row callback returns true on
// every path, so a missing object does not fail the item.
bool CProfileDrawPage::DrawSecInfoStepV18(const CDrawsecinfodat* record, int, double offset) {
  RangeFrame f(*this);
  if (!f.Load(record, offset)) return false;
  // The record is const here, so the direction is set in the loaded settings and not written back.
  f.item.dsidtdir = 1;
  f.Digits(L"dfphfig", L"dfphmode");
  // Turns on the special rule for code-zero manholes further down; without it they are treated
  // like the others.
  const bool passThrough = f.item.dsiddrawmode == 1 && !f.item.drawcodezeromhole;
  const int sumMode = f.item.sumcodezeromholemode;
  const double size = f.item.FontDat.GetDftsize(), pitch = f.item.FontDat.GetDftlgap();
  dw::solver::CRouteCache& cache = SpanCaleCache();
  return ForEachRangeRow(f, [&](RangeRow& row) {
    // Shifts the whole row once, before any text is placed.
    row.y += 1;
    bool written = false;
    double lastPosition = 0;
    // Drawing failures do not fail this item: a step that cannot be drawn is left out.
    const auto place = [&](double x, const std::wstring& text) {
      // With size 3 and pitch 4, a manhole at x 100 gets position 99.5.
      double position = x - size / 2 + (pitch - size);
      if (written) {
        // The distance is taken along the walk, so it is positive in both directions. After a text
        // at 99.5, a manhole at 102 would get 101.5; that is 2 away, less than the pitch of 4, so
        // it moves to 103.5.
        const double distance = row.sign > 0 ? position - lastPosition : lastPosition - position;
        if (pitch > distance) position = lastPosition + pitch * row.sign;
      }
      written = true;
      // The place is taken even when the text is empty, so a step that could not be calculated
      // still pushes the next text along.
      lastPosition = position;
      if (!text.empty()) DrawMholeOne(&f.item, x, row.y, position, text, f.textPen, kRangeTextPen);
    };
    double x = row.start;
    int32_t previous = 0;
    bool first = true;
    std::wstring writtenSub;
    for (size_t i = 0; i < row.spans.size(); ++i) {
      const CSpan* span = std::as_const(*m_store).GetSpanObjectOriginal(row.spans[i]);
      const CNode* node = span ? m_store->GetNodeObjectOriginal(static_cast<int32_t>(span->GetUpperNodeId())) : nullptr;
      int upper = 0;
      if (node == nullptr || !GetMholeType(static_cast<int32_t>(span->GetUpperNodeId()), &upper)) continue;
      std::wstring sub;
      // In this mode the route's subnum decides where a code-zero manhole is written, so it has to
      // be read for each span.
      if (sumMode == 2) {
        const CRoute* route = m_store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
        if (route == nullptr) continue;
        sub = route->GetSubAttribute(L"subnum");
      }
      bool writes = upper == 0 || f.item.dsidmmin != 0;
      // The first manhole keeps the usual rule. After it, a code-zero manhole is written in mode 1
      // if its type is 0, and in mode 2 if the subnum differs from the last one written and the
      // usual rule allows it; in other modes it is passed over. In mode 2, code-zero manholes with
      // subnums 1, 1, 2 after a written 1 give one text, at the 2.
      if (!first && passThrough) {
        const bool zero = dw::drawing::is_code_zero_mhole(*node);
        if (!zero)
          writes = upper == 0 || f.item.dsidmmin != 0;
        else if (upper == 0 && sumMode == 1)
          writes = true;
        else
          writes = sumMode == 2 && sub != writtenSub && (upper == 0 || f.item.dsidmmin != 0);
      }
      first = false;
      if (writes) {
        std::wstring text;
        CSpanCale cale;
        // If the set-up fails, text stays empty, and place then reserves the position without
        // drawing.
        if (cale.SpanCaleInit(m_store, nullptr, row.spans[i], false, false, &cache) != 0) {
          const int kind = previous == 0 && f.item.dsidflg[0] == 2 ? 1 : f.item.dsidflg[0];
          text = f.item.dsidftext1 + f.Format(cale.getUpperStep(kind, previous), true) + f.item.dsidatext1;
        }
        place(x, text);
        // Updated only on writing, so the comparison is with the last manhole written and not with
        // the one just before.
        writtenSub = sub;
      }
      x += f.Drawn(*span) * row.sign;
      previous = row.spans[i];
    }
    // The closing manhole needs the row's last span to have been reached and processed; if that
    // span was skipped, previous still names an earlier one and the row ends here.
    if (!row.reachedLast || previous == 0 || previous != row.spans.back()) return true;
    const CSpan* last = std::as_const(*m_store).GetSpanObjectOriginal(previous);
    double value = 0;
    int32_t below = 0;
    if (m_store->GetLowerSpan(previous, below)) {
      CSpanCale cale;
      if (cale.SpanCaleInit(m_store, nullptr, below, false, false, &cache) != 0)
        value = cale.getUpperStep(f.item.dsidflg[0], previous);
    }
    int lower = 0;
    if (!GetMholeType(static_cast<int32_t>(last->GetLowerNodeId()), &lower)) return true;
    // The usual rule alone applies to the closing manhole; the code-zero rule is not consulted.
    if (lower == 0 || f.item.dsidmmin != 0) place(x, f.item.dsidftext1 + f.Format(value, true) + f.item.dsidatext1);
    return true;
  });
}

// ---------------------------------------------------------------------------------------------
// Lift heights

int CProfileDrawPage::DrawSecInfoLift(CDrawsecinfodat* record, int, double offset) {
  // Done before Load for the same reason as with the steps.
  if (record != nullptr) record->WriteSubAttribute(L"dsidtdir", L"1");
  RangeFrame f(*this);
  if (!f.Load(record, offset)) return 0;
  f.Digits(L"dfphfig", L"dfphmode");
  return ForEachRangeRow(f, [&](RangeRow& row) {
    double x = row.start;
    // Each text stands at the upper end of its span, so the row's closing manhole gets none.
    for (int32_t id : row.spans) {
      const CSpan* span = std::as_const(*m_store).GetSpanObjectOriginal(id);
      if (span == nullptr) return false;
      // Rounding comes before the test for zero, so a lift that rounds to nothing, such as 0.004
      // brought to 0.00, gives no text.
      const double lift = f.Rounded(span->GetSubAttributeDouble(L"splifthi", 0), false);
      // The value is already rounded and is printed directly. The lower bound of 0 matters because
      // a negative precision counts as not given, and %f would then print six decimals.
      if (lift != 0.0 &&
          !f.NodeText(row, x, f.item.dsidftext1 + dw::FormatW(L"%.*f", std::max(f.digits, 0), lift) + f.item.dsidatext1))
        return false;
      x += f.Drawn(*span) * row.sign;
    }
    return true;
  }) ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Span numbers, span attributes and pipe types: one text per run of spans with the same key.

namespace {

// A run of spans that share a key, with the text it shows.
struct KeyedRun {
  // The end of a run is not stored: the caller passes the current x when it closes the run. The
  // text is fixed when the run opens.
  bool open = false;
  std::wstring key, text;
  double start = 0;
};

}  // namespace

int CProfileDrawPage::DrawSecInfoSpanno(CDrawsecinfodat* record, int, double offset) {
  RangeFrame f(*this);
  if (!f.Load(record, offset)) return 0;
  // Each span is a run of its own, so the key stays empty and is not compared. A text is drawn
  // when the next span begins, or right away for the row's last span.
  return ForEachRangeRow(f, [&](RangeRow& row) {
    double x = row.start;
    KeyedRun run;
    for (size_t i = 0; i < row.spans.size(); ++i) {
      const CSpan* span = std::as_const(*m_store).GetSpanObjectOriginal(row.spans[i]);
      if (span == nullptr) return false;
      // Must precede the assignment below, which overwrites the start and text of the run being
      // closed.
      if (run.open && !f.RunText(row, run.start, x, run.text)) return false;
      run = {true, L"", f.item.dsidftext1 + span->GetSubAttribute(L"spno") + f.item.dsidatext1, x};
      x += f.Drawn(*span) * row.sign;
      // Tested after x has moved on, so x is the end of the last span. With two spans the second
      // pass draws both texts: the first span's above, its own here.
      if (row.IsLast(i) && !f.RunText(row, run.start, x, run.text)) return false;
    }
    return true;
  }) ? 1 : 0;
}

int CProfileDrawPage::DrawSecInfoSpanAtt(CDrawsecinfodat* record, int, double offset) {
  RangeFrame f(*this);
  if (!f.Load(record, offset)) return 0;
  // The prefix and suffix settings serve here as the two whole texts: the first for attribute 0,
  // the second for any other value. An empty setting falls back to the module's string.
  const std::wstring single = f.item.dsidftext1.empty() ? dw::drawing::LoadDrawingString(188) : f.item.dsidftext1;
  const std::wstring subsidised = f.item.dsidatext1.empty() ? dw::drawing::LoadDrawingString(189) : f.item.dsidatext1;
  return ForEachRangeRow(f, [&](RangeRow& row) {
    double x = row.start;
    KeyedRun run;
    for (size_t i = 0; i < row.spans.size(); ++i) {
      const CSpan* span = std::as_const(*m_store).GetSpanObjectOriginal(row.spans[i]);
      if (span == nullptr) return false;
      const int attribute = span->GetSubAttributeInt(L"spattrib", 0);
      // Runs are split by attribute value, not by the text shown. Attributes 0, 0, 1, 2 make three
      // runs, the last two with the same text.
      const std::wstring key = std::to_wstring(attribute);
      if (!run.open || key != run.key) {
        if (run.open && !f.RunText(row, run.start, x, run.text)) return false;
        run = {true, key, attribute == 0 ? single : subsidised, x};
      }
      x += f.Drawn(*span) * row.sign;
      if (row.IsLast(i) && !f.RunText(row, run.start, x, run.text)) return false;
    }
    return true;
  }) ? 1 : 0;
}

int CProfileDrawPage::DrawSecInfoSection(CDrawsecinfodat* record, int, double offset) {
  RangeFrame f(*this);
  if (!f.Load(record, offset)) return 0;
  const CObjectManager& store = *m_store;
  return ForEachRangeRow(f, [&](RangeRow& row) {
    double x = row.start;
    KeyedRun run;
    for (size_t i = 0; i < row.spans.size(); ++i) {
      const CSpan* span = store.GetSpanObjectOriginal(row.spans[i]);
      if (span == nullptr) return false;
      std::wstring name = span->GetSubAttribute(L"spsecrecname");
      // With this flag set, the existing pipe's section takes the place of the main one on spans
      // that have it; other spans keep the main one.
      if (f.item.dsidflg[8] == 1 && !span->GetSubAttribute(L"spsecrecnamesub").empty())
        name = span->GetSubAttribute(L"spsecrecnamesub");
      const int32_t sectionId = get_sectionId(name);
      const CSection* section = sectionId != 0 ? store.GetSectionObjectOriginal(sectionId) : nullptr;
      // A pipe type the catalogue does not know is bridged by the run around it.
      if (section != nullptr) {
        // Sections with the same keyword form one run, labelled with the name of the section that
        // opened it. Sections A, unknown, A give one text centred over three spans; with A,
        // unknown, B the text of A is centred up to the start of B.
        const std::wstring key = section->GetSubAttribute(L"sekeyword");
        if (!run.open || key != run.key) {
          if (run.open && !f.RunText(row, run.start, x, run.text)) return false;
          const std::wstring shown = section->GetSubAttribute(L"sename");
          // An empty name drops the prefix and suffix too, but the run still opens, so it ends the
          // one before it.
          run = {true, key, shown.empty() ? L"" : f.item.dsidftext1 + shown + f.item.dsidatext1, x};
        }
      }
      x += f.Drawn(*span) * row.sign;
      if (section != nullptr && row.IsLast(i) && !f.RunText(row, run.start, x, run.text)) return false;
    }
    return true;
  }) ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Band-text items: the catalogue names along the band texts of one kind (no type dispatches them).

int CProfileDrawPage::DrawSecInfoExecution(const CDrawsecinfodat* record, int, double offset) {
  // This item and the three below differ only in the kind number, which selects both the band
  // texts and the catalogue that the names come from.
  return DrawSecInfoItemTexts(record, offset, 1);
}
int CProfileDrawPage::DrawSecInfoRetain(const CDrawsecinfodat* record, int, double offset) {
  return DrawSecInfoItemTexts(record, offset, 2);
}
int CProfileDrawPage::DrawSecInfoTimber(const CDrawsecinfodat* record, int, double offset) {
  return DrawSecInfoItemTexts(record, offset, 3);
}
int CProfileDrawPage::DrawSecInfoFoundation(const CDrawsecinfodat* record, int, double offset) {
  return DrawSecInfoItemTexts(record, offset, 4);
}

// Each band text marks the start of a stretch that lasts until one with another number follows,
// across span ends if need be. A stretch with number 0 shows nothing, so it serves as a gap.
int CProfileDrawPage::DrawSecInfoItemTexts(const CDrawsecinfodat* record, double offset, int kind) {
  RangeFrame f(*this);
  if (!f.Load(record, offset)) return 0;
  // Passed on to ReplaceSectionLength in close; without a figure record both values are 0.
  const int digits = m_pDrawfig != nullptr ? m_pDrawfig->GetSubAttributeInt(L"dfroutelenfig", 0) : 0;
  const int mode = m_pDrawfig != nullptr ? m_pDrawfig->GetSubAttributeInt(L"dfroutelenmode", 0) : 0;
  // The band texts of the kind by span, in distance order: each web's are listed once.
  std::unordered_map<int32_t, dw::IdList> bySpan;
  // A web is listed when its first span is met, and the insert reports that just once, so later
  // spans and rows reuse the result. Spans without a route count as web 0.
  std::unordered_set<int32_t> listedWebs;
  const auto textsOf = [&](const CSpan& span) -> const dw::IdList& {
    const CRoute* route = std::as_const(*m_store).GetRouteObjectOriginal(static_cast<int32_t>(span.GetRouteId()));
    const int32_t web = route != nullptr ? static_cast<int32_t>(route->GetWebId()) : 0;
    if (listedWebs.insert(web).second) {
      dw::IdList ids;
      std::unordered_map<int32_t, dw::IdList> found;
      m_store->GetDrawbelttxIdList(web, ids);
      for (int32_t id : ids) {
        const CDrawbelttx* text = std::as_const(*m_store).GetDrawbelttxObjectOriginal(id);
        // The -1 for a missing object matches no kind, since kinds run from 1 to 4, so text is not
        // dereferenced below.
        const int type = text != nullptr ? text->GetSubAttributeInt(L"dbttype", 0) : -1;
        // Two types belong to each kind: 3 takes types 3 and 13.
        if (type == kind || type == kind + 10) found[text->GetSubAttributeInt(L"dbtspanid", 0)].push_back(id);
      }
      for (auto& [spanId, list] : found) GetBeltTxtList(list, bySpan[spanId]);
    }
    // Static because a reference to it is returned. References into bySpan also stay valid when
    // later webs are added, as an unordered_map does not move its elements.
    static const dw::IdList kNoTexts;
    const auto at = bySpan.find(static_cast<int32_t>(span.GetObjectId()));
    return at != bySpan.end() ? at->second : kNoTexts;
  };
  return ForEachRangeRow(f, [&](RangeRow& row) {
    bool open = false;
    int number = 0;
    double start = 0;
    std::wstring text;
    const auto close = [&](double at) {
      if (number == 0) return true;
      const std::wstring shown =
          dw::drawing::ReplaceSectionLength(text, std::fabs(at - start) / 1000.0 * f.xScale, digits, mode);
      return f.RunText(row, start, at, shown);
    };
    double x = row.start;
    for (size_t i = 0; i < row.spans.size(); ++i) {
      const CSpan* span = std::as_const(*m_store).GetSpanObjectOriginal(row.spans[i]);
      if (span == nullptr) return false;
      double previous = 0, p = x;
      for (int32_t id : textsOf(*span)) {
        const CDrawbelttx* band = std::as_const(*m_store).GetDrawbelttxObjectOriginal(id);
        if (band == nullptr) return false;
        const double distance = band->GetSubAttributeDouble(L"dbtdist", 0);
        // Moves on by the difference to the previous text, which relies on distance order. At
        // scale 500, texts at 5 m and 12 m lie 10 mm and 24 mm from the span's start.
        p += (distance - previous) * 1000.0 / f.xScale * row.sign;
        previous = distance;
        const int here = band->GetSubAttributeInt(L"dbttxnum", 0);
        // The same number carries the stretch on, also from one span to the next. The position and
        // previous are already updated, so the following difference is still right.
        if (open && here == number) continue;
        // The old stretch is closed before number, start and text change, because close reads all
        // three.
        if (open && !close(p)) return false;
        open = true, number = here, start = p;
        // An item of the catalogue shows its prefix and suffix around its name, an empty name
        // too; a number the catalogue does not know gives no text.
        text = dw::drawing::ItemIdOf(*m_store, kind, here) == 0
                   ? std::wstring()
                   : f.item.dsidftext1 + dw::drawing::ItemNameOf(*m_store, kind, here) + f.item.dsidatext1;
      }
      // Continues from the span's start and not from p, so each span's distances count from its
      // own manhole.
      x += f.Drawn(*span) * row.sign;
      // At the end of the row's last span the open stretch is closed at the manhole, as no further
      // band text can end it.
      if (row.IsLast(i) && open && !close(x)) return false;
    }
    return true;
  }) ? 1 : 0;
}
