// The gradient-line band: for each run of spans of one route, one section and (in the span
// slope modes) one slope, the gradient line across the band with its slope, drop, invert and
// length texts.
#include <algorithm>
#include <cmath>

#include "base/numeric/compare.h"
#include "drawing/bands/belt_registry.h"
#include "drawing/bands/objects/belt_describe.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"

namespace {

// Both marks mean unset, so a comparison with one alone would let the other through as a real
// elevation.
bool SlantLineSet(double v) { return v != kBeltUnsetLow && v != kBeltUnsetHigh; }

}  // namespace

// Items are made as the derived type, which the casts in MakeLengthText, MergeSameValues and
// DrawPosition depend on. m_items owns the item; the caller gets a borrowed pointer.
CBeltItem* CBeltSlantLine::NewItem() {
  m_items.push_back(std::make_unique<CBeltSlantLineItem>());
  return m_items.back().get();
}

bool CBeltSlantLine::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBeltLengBase::Load(rows) || !m_settings || m_settings->Drawformdat == nullptr) return false;
  CBeltDat& s = *m_settings;
  m_ordinaryNodes = true;
  s.MidMholeVLineFlg.DrawFlg = true;
  s.KdVLineFlg.DrawFlg = false;
  // Change points are worked on only for their inter-item line. The flag is copied into DrawFlg
  // first, since the draw mask below is built from it.
  s.GcVLineFlg.DrawFlg = s.GcVLineFlg.BeltFlg.InteritemLineFlg;
  s.GcVLineFlg.BeltFlg.LineFlg = false;
  s.KdVLineFlg.BeltFlg.LineFlg = false;
  m_drawMask = kNodes;
  if (s.GcVLineFlg.DrawFlg) m_drawMask |= kGlChanges;
  m_groupMask = kNodes;
  m_centreTexts = true;
  m_keepEmptyValues = false;
  m_mergeEqualValues = true;
  m_textsAtRowEnd = false;
  m_dimension = false;
  m_routeNumBand = false;
  m_reverseTextOrder = false;
  m_slopeOn = s.dbdflg1 != 0;
  m_slopeValue.SetPrefix(s.dbdftext1), m_slopeValue.SetSuffix(s.dbdatext1), m_slopeValue.SetRevision(s.Revision1);
  m_dropOn = s.dbdflg2 != 0;
  m_dropValue.SetPrefix(s.dbdftext2), m_dropValue.SetSuffix(s.dbdatext2), m_dropValue.SetRevision(s.Revision2);
  m_invertOn = s.dbdflg3 != 0;
  m_upperInvertOnly = s.dbdflg3 == 1;
  m_invertValue.SetRevision(s.Revision3);
  m_lengthOn = s.dbdflg4 != 0;
  // The length takes the third pair of texts but the fourth revision, because the invert between
  // them has no prefix or suffix.
  m_lengthValue.SetPrefix(s.dbdftext3), m_lengthValue.SetSuffix(s.dbdatext3), m_lengthValue.SetRevision(s.Revision4);
  return m_slant.Load(s);
}

// Rounding comes from the band's own settings when dbddtfigflg is 1, otherwise from the figure
// record found for m_firstSpan. It must be in place before merging, since IsSameRun compares
// slopes as formatted text. Without a figure record the layout fails.
bool CBeltSlantLine::SetLayout(double y, const CProfileLayoutDat& row) {
  if (!CBeltLengBase::SetLayout(y, row) || !m_settings || m_settings->Drawbeltdat == nullptr) return false;
  const CBeltDat& s = *m_settings;
  if (s.dbddtfigflg == 1) {
    m_slopeValue.SetRounding(s.DataRounding1);
    m_dropValue.SetRounding(s.DataRounding2);
    m_invertValue.SetRounding(s.DataRounding3);
    m_lengthValue.SetRounding(s.DataRounding4);
    return true;
  }
  const CDrawfig* figures = nullptr;
  const CCalcfig* calc = nullptr;
  if (!CProfileDrawPage::GetDrawFig(m_store, m_firstSpan, &figures, &calc) || figures == nullptr) return false;
  // A missing digits attribute counts as 4 and a missing mode as 0.
  auto rounding = [&](const wchar_t* digits, const wchar_t* mode) {
    CRounding r;
    r.Set(figures->GetSubAttributeInt(digits, 4), figures->GetSubAttributeInt(mode, 0));
    return r;
  };
  m_slopeValue.SetRounding(rounding(L"dfslfig", L"dfslmode"));
  m_dropValue.SetRounding(rounding(L"dfphfig", L"dfphmode"));
  // Inverts share the digits and mode of the drop, so a drop and the two inverts it comes from are
  // rounded by the same rule.
  m_invertValue.SetRounding(rounding(L"dfphfig", L"dfphmode"));
  m_lengthValue.SetRounding(rounding(L"dfroutelenfig", L"dfroutelenmode"));
  return true;
}

bool CBeltSlantLine::CollectGlChangeItems(double x, const CSpan* before, const CSpan* span, const CSpan* after,
                                          Items& items) {
  if (!m_settings) return false;
  const size_t first = items.size();
  if (!CBeltKukanBase::CollectGlChangeItems(x, before, span, after, items)) return false;
  if (m_settings->GcVLineFlg.DrawFlg)
    for (size_t i = first; i < items.size(); ++i) items[i]->rowLine = false;
  return true;
}

bool CBeltSlantLine::CollectNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan* next,
                                     int32_t nodeId, int role, Items& items) {
  const size_t first = items.size();
  if (!CBeltLengBase::CollectNodeItem(x, before, after, next, nodeId, role, items)) return false;
  BeltCodeZeroRowLines(*this, items, first);
  return true;
}

// Copies the figures of one span into its item without making any text; MergeSameValues combines
// them over a run and DrawPosition formats them. A missing store, route or slope returns 0,
// whereas an item of another kind or the end of the row returns 2.
int CBeltSlantLine::MakeLengthText(double, double, double, const Items&, int32_t kind, CBeltItem& item,
                                   std::vector<std::wstring>&, std::vector<std::wstring>&) {
  auto* line = dynamic_cast<CBeltSlantLineItem*>(&item);
  if (kind != CBeltItem::KIND_NODE || line == nullptr || item.role == CBeltItem::ROLE_END) return 2;
  if (item.span == nullptr) return 2;
  if (m_store == nullptr) return 0;
  if (IsEmptyBand()) return 1;
  const CSpan& span = *item.span;
  const CRoute* route = std::as_const(*m_store).GetRouteObjectOriginal(static_cast<int32_t>(span.GetRouteId()));
  if (route == nullptr) return 0;
  line->routeId = span.GetRouteId();
  line->routeType = route->GetSubAttributeInt(L"rttype", 0);
  line->routeAttribute = route->GetSubAttributeInt(L"rtattrib", 0);
  line->routeNumber = route->GetSubAttribute(L"routenum");
  line->subNumber = route->GetSubAttribute(L"subnum");
  line->sectionName = span.GetSubAttribute(L"spsecrecname");
  double value = 0;
  bool pressure = false;
  if (!BeltSpanSlope(m_store, RouteCache(), span, m_slant, L"", false, value, pressure)) return 0;
  line->pressure = pressure;
  line->pressureText = pressure ? m_slant.pressureText : std::wstring();
  // A pressure span stores 0 here, and that 0 is what the comparison in IsSameRun and the running
  // sums see.
  line->slope = pressure ? 0 : value;
  if (m_dropOn || m_invertOn) {
    line->upperInvert = span.GetSubAttributeDouble(L"uppercentinv", 0);
    line->lowerInvert = span.GetSubAttributeDouble(L"lowercentinv", 0);
    line->drop = line->upperInvert - line->lowerInvert;
  }
  // Mode 2 needs the length as a weight even when the band shows no length.
  if (m_lengthOn || m_slant.mode == 2) line->length = span.GetSubAttributeDouble(L"splength", 0);
  return 1;
}

// Says whether two spans may share one gradient line, whatever manhole lies between them. Route
// numbers decide when zero-manhole lines are drawn or the code-zero mode is 1, sub numbers when it
// is 2, and otherwise routes are not compared. The section must match in every case.
bool CBeltSlantLine::IsSameRun(const CBeltSlantLineItem* item, const CBeltSlantLineItem* other) const {
  if (item == nullptr || other == nullptr || !m_settings) return false;
  const CBeltDat& s = *m_settings;
  if (s.ZeroMholeVLineFlg.DrawFlg) {
    if (item->routeNumber != other->routeNumber) return false;
  } else if (s.sumcodezeromholemode == 1) {
    if (item->routeNumber != other->routeNumber) return false;
  } else if (s.sumcodezeromholemode == 2) {
    if (item->subNumber != other->subNumber) return false;
  }
  if (item->sectionName != other->sectionName) return false;
  // Slopes are compared as printed, so a difference lost in rounding does not split a run; the
  // other modes merge spans of different slope.
  if (m_slant.mode == 0 || m_slant.mode == 4)
    return m_slopeValue.FormatDrawValue(item->slope, true) == m_slopeValue.FormatDrawValue(other->slope, true);
  return true;
}

// Folds each joining span into the head of its run, so afterwards the head carries figures for the
// whole run while the folded items are silenced.
bool CBeltSlantLine::MergeSameValues(Positions&, Positions& nodePositions, Positions&, Positions&) {
  CBeltSlantLineItem* head = nullptr;
  int merged = 0;
  double lowest = 0, highest = 0, sumLength = 0, sumProduct = 0;
  auto restart = [&](CBeltSlantLineItem* item) {
    head = item, merged = 0;
    lowest = highest = item->slope;
    sumLength = item->length, sumProduct = item->length * item->slope;
  };
  // Moves the running figures into the head. Mode 2 weights by length: 40 at 3 and 60 at 8 give
  // 600 / 100 = 6. With a total length near zero, mean is left alone.
  auto settle = [&]() {
    if (!m_slopeOn || head == nullptr) return;
    head->lowest = lowest, head->highest = highest;
    if (m_slant.mode == 2 && !zun_is_zero(sumLength, 1e-12)) head->mean = sumProduct / sumLength;
  };
  for (const auto& position : nodePositions) {
    if (position->items.empty()) continue;
    auto* item = dynamic_cast<CBeltSlantLineItem*>(position->items.front());
    if (item == nullptr) return true;
    if (item->role == CBeltItem::ROLE_END) {
      settle();
      if (head != nullptr && merged > 0) head->SetEnd(item->x, m_centreTexts);
      break;
    }
    if (head == nullptr) {
      restart(item);
      continue;
    }
    const bool ordinary = item->subkind == 0 && !item->codeZero;
    const bool joins = IsSameRun(item, head) && !ordinary &&
                       !(m_slant.mode == 0 && m_slopeValue.FormatDrawValue(item->slope, true) !=
                                                  m_slopeValue.FormatDrawValue(head->slope, true));
    if (joins) {
      item->noText = true, item->rowLine = false;
      ++merged;
      if (m_lengthOn || m_slant.mode == 2) head->length += item->length;
      if (m_slopeOn) {
        lowest = std::min(lowest, item->slope), highest = std::max(highest, item->slope);
        sumLength += item->length, sumProduct += item->length * item->slope;
      }
      if (m_dropOn || m_invertOn) {
        // Taking the lower invert of the newest span makes the drop cover the whole run, steps at
        // the manholes between included: 12.50 to 12.20 followed by 12.10 to 11.90 gives 0.60, not
        // 0.50.
        head->lowerInvert = item->lowerInvert;
        if (SlantLineSet(head->upperInvert) && SlantLineSet(head->lowerInvert))
          head->drop = head->upperInvert - head->lowerInvert;
      }
      continue;
    }
    if (merged > 0) head->SetEnd(item->x, m_centreTexts);
    settle();
    restart(item);
  }
  return true;
}

std::wstring CBeltSlantLine::SlopeText(const CBeltSlantLineItem& item) const {
  // A pressure span shows its pressure text, framed like a slope, as the describe band does.
  return BeltRunSlopeText(m_slopeValue, m_slant, item);
}

int CBeltSlantLine::DrawPosition(double, double x, double, const Items& items, EntArray& out) {
  if (!m_settings || m_page == nullptr) return 0;
  const CBeltDat& s = *m_settings;
  const CBeltItem* firstNode = DrawRunHead(x, items, out);
  if (firstNode == nullptr) return 1;
  const auto* item = dynamic_cast<const CBeltSlantLineItem*>(firstNode);
  if (item == nullptr) return 0;
  const bool empty = IsEmptyBand();
  if (DrawNodeVLine(1, x, false, true, item->rowLine && !empty, item->gapLine, out) == 0) return 0;
  // Leaves after the manhole line is drawn: a folded or end item has no cell of its own.
  if (item->noText || item->role == CBeltItem::ROLE_END || empty) return 1;
  const std::wstring slope = m_slopeOn ? SlopeText(*item) : std::wstring();
  const std::wstring drop = m_dropOn ? m_dropValue.FormatDrawValue(item->drop, true) : std::wstring();
  std::wstring upper, lower;
  if (m_invertOn) {
    // An unset invert leaves its text empty instead of printing the mark as a number.
    if (SlantLineSet(item->upperInvert)) upper = m_invertValue.FormatDrawValue(item->upperInvert, false);
    if (SlantLineSet(item->lowerInvert)) lower = m_invertValue.FormatDrawValue(item->lowerInvert, false);
  }
  const std::wstring length = m_lengthOn ? m_lengthValue.FormatDrawValue(item->length, true) : std::wstring();
  const CPenNumberPenType& pen = m_pens[PEN_DIMENSION];
  EntArray cell;
  // One call draws the line and its texts for the whole run from x to endX, which MergeSameValues
  // may have stretched. The entities gather in cell and reach out only when the call succeeds.
  if (!m_page->DrawSlantLine(&s, item->x, item->endX, m_origin.GetY(), m_slopeOn, m_dropOn, m_lengthOn, s.dbdflg3,
                             slope, drop, length, upper, lower, pen.GetNo(), pen.GetType(), cell, s.dbddtcline != 0))
    return 0;
  for (auto& entity : cell) out.push_back(std::move(entity));
  return 1;
}

namespace {

std::unique_ptr<CBelt> MakeBeltSlantLine(int, CObjectManager* store, CProfileDrawPage* page,
                                         const CDrawformdat* format, const CDrawbeltdat* band) {
  return std::make_unique<CBeltSlantLine>(store, page, format, band);
}

// Ties band number 42 to the factory above through a constructor that runs at program start-up.
const dw::drawing::CBeltRegistration kBeltSlantLineRegistration(42, &MakeBeltSlantLine);

}  // namespace
