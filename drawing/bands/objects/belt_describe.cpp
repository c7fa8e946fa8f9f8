// The describe band: settings, the values of each span, runs of spans, and the block of one run
// (route number, section, route distance, slope) with its dimension line.
#include "drawing/bands/objects/belt_describe.h"

#include <algorithm>
#include <cmath>

#include "base/app/user_interface.h"
#include "base/numeric/compare.h"
#include "drawing/bands/belt_registry.h"
#include "drawing/drawing_module.h"
#include "drawing/entities/ent_text.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"

namespace {

// Turns the spans along the drawing into labelled blocks, one for each run of alike spans. Load
// fixes the display orders and SetLayout the rounding; MakeLengthText then fills an item with its
// span's values, MergeSameValues joins neighbouring items into runs, and DrawPosition measures the
// parts, picks an arrangement that fits and moves them into place. Merging needs the filled items,
// and drawing needs the run ends and slope totals that merging leaves in them. While a block is
// drawn, m_current tells the pen choice which route applies, and m_pendingWidth hands the
// section's full width to StackTexts.
constexpr double kDescribeEps = 1e-5;

void DescribeMove(CBelt::EntArray& entities, double dx, double dy) {
  if (dx == 0 && dy == 0) return;
  for (auto& entity : entities) entity->Move(dx, dy);
}

// The largest text width of a list of text entities.
double DescribeTextWidth(const CProfileDrawPage& page, const CProfileFontDat& font, const CBelt::EntArray& texts) {
  double width = 0;
  // Entities that are not texts are passed over, and a list without texts gives 0.
  for (const auto& entity : texts)
    if (const auto* text = dynamic_cast<const CProfileEntText*>(entity.get()))
      width = std::max(width, page.MeasureTextWidth(font, text->GetText()));
  return width;
}

}  // namespace

void display_describe_order_error(uint32_t messageId, uint32_t nameId) {
  const std::wstring text = dw::drawing::ReplaceArguments(dw::drawing::LoadDrawingString(messageId),
                                                          {dw::drawing::LoadDrawingString(nameId)});
  dw::IMessageOutput& pane = dw::GetMessageOutput();
  pane.ShowMessage(text);
  pane.Beep();
}

// The item type matters: MakeLengthText, MergeSameValues and DrawPosition cast back to it, and
// each gives up early when the cast fails.
CBeltItem* CBeltDescribe::NewItem() {
  m_items.push_back(std::make_unique<CBeltDescribeRoutenumItem>());
  return m_items.back().get();
}

// False while no item is current, so an unset route is not taken for type 0.
bool CBeltDescribe::IsTrunkRoute() const { return m_current != nullptr && m_current->routeType == 0; }

// Depends on m_current, so DrawPosition sets that member before it asks for the pen. Without a
// current item the pen is that of attribute 0. The value -1 stands for no subsidy attribute: it is
// passed when subsidy pens are off or the span has no such attribute.
CPenNumberPenType CBeltDescribe::GetDataTextPen() const {
  if (m_current == nullptr) return m_routenum.Pen(0, -1);
  int subsidy = -1;
  if (m_slant.subsidyPens && m_current->span != nullptr) subsidy = m_current->span->GetSubAttributeInt(L"spattrib", -1);
  return m_routenum.Pen(m_current->routeAttribute, m_slant.subsidyPens ? subsidy : -1);
}

// A section order alone does not make the band non-empty: with no display slot set there is
// nothing of the section to draw.
bool CBeltDescribe::IsEmptyBand() const {
  return m_routenum.mode == 0 && m_distanceOrder == 0 && m_slopeOrder == 0 &&
         (m_sectionOrder == 0 || !m_sections.AnySlot());
}

bool CBeltDescribe::LoadPens() {
  if (!CBelt::LoadPens() || m_page == nullptr) return false;
  return m_routenum.LoadPens(*m_page);
}

// The format editor gets the message in any case; elsewhere it is held back while IsKakunin is
// true. Load corrects the order whether or not a message appears.
void CBeltDescribe::ReportOrderConflict(uint32_t nameId) const {
  const bool editor = m_page->GetCallApp() == CProfileDrawPage::CALLAPP_LAYOUTER;
  if (editor || !m_page->IsKakunin()) display_describe_order_error(editor ? 220 : 219, nameId);
}

bool CBeltDescribe::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBeltLengBase::Load(rows) || !m_settings || m_settings->Drawformdat == nullptr || m_page == nullptr)
    return false;
  // A reference, not a copy: the flag changes below are written into the band's own settings,
  // where CollectGlChangeItems reads them again.
  CBeltDat& s = *m_settings;
  m_ordinaryNodes = true;
  s.MidMholeVLineFlg.DrawFlg = true;
  s.KdVLineFlg.DrawFlg = false;
  s.GcVLineFlg.DrawFlg = s.GcVLineFlg.BeltFlg.InteritemLineFlg;
  s.GcVLineFlg.BeltFlg.LineFlg = false;
  s.KdVLineFlg.BeltFlg.LineFlg = false;
  m_drawMask = kNodes;
  // Ground level changes are drawn only when the inter-item line is on, since DrawFlg was just
  // taken from that flag.
  if (s.GcVLineFlg.DrawFlg) m_drawMask |= kGlChanges;
  m_groupMask = kNodes;
  m_centreTexts = true;
  m_keepEmptyValues = true;
  m_mergeEqualValues = true;
  m_textsAtRowEnd = false;
  m_dimension = true;
  m_routeNumBand = false;
  m_reverseTextOrder = false;
  m_dimensionPlacement = 0;
  // A value outside 0 to 2 leaves the arrangement as it was; the display orders below are guarded
  // in the same way with 0 to 3.
  if (s.dbdaveflg >= 0 && s.dbdaveflg <= 2) m_arrangement = s.dbdaveflg;
  m_routenum.Load(s);
  SetRouteParam();
  if (s.dbdflg2 >= 0 && s.dbdflg2 <= 3) m_sectionOrder = s.dbdflg2;
  m_sectionText.SetPrefix(s.dbdftext1), m_sectionText.SetSuffix(s.dbdatext1);
  m_sections.Load(s);
  // Gives the lowest display position not held by a or b. With two positions excluded out of
  // three, one is left, so the final 0 is not reached.
  auto firstFree = [](int32_t a, int32_t b) {
    for (int32_t order = 1; order <= 3; ++order)
      if (order != a && order != b) return order;
    return 0;
  };
  if (s.dbdflg4 >= 0 && s.dbdflg4 <= 3) m_distanceOrder = s.dbdflg4;
  // Distance is settled before slope, because the slope check compares with the corrected
  // distance. With section 1, distance 1 and slope 2, distance moves to 2, slope then collides and
  // moves to 3. Order 0 means not shown and cannot conflict. DrawPosition relies on the shown
  // parts having different orders, as it uses them as array indexes.
  if (m_distanceOrder != 0 && m_distanceOrder == m_sectionOrder) {
    ReportOrderConflict(217);
    m_distanceOrder = firstFree(m_sectionOrder, 0);
  }
  m_distanceValue.SetPrefix(s.dbdftext3), m_distanceValue.SetSuffix(s.dbdatext3);
  m_distanceValue.SetRevision(s.Revision2);
  if (s.dbdflg3 >= 0 && s.dbdflg3 <= 3) m_slopeOrder = s.dbdflg3;
  if (m_slopeOrder != 0 && (m_slopeOrder == m_sectionOrder || m_slopeOrder == m_distanceOrder)) {
    ReportOrderConflict(218);
    m_slopeOrder = firstFree(m_sectionOrder, m_distanceOrder);
  }
  m_slopeValue.SetPrefix(s.dbdftext2), m_slopeValue.SetSuffix(s.dbdatext2);
  m_slopeValue.SetRevision(s.Revision1);
  return m_slant.Load(s);
}

bool CBeltDescribe::SetLayout(double y, const CProfileLayoutDat& row) {
  if (!CBeltLengBase::SetLayout(y, row)) return false;
  // Drops the item pointer left from an earlier drawing, since DrawPosition keeps it set after a
  // block is completed.
  m_current = nullptr;
  if (m_store == nullptr || !m_settings) return false;
  const CBeltDat& s = *m_settings;
  if (s.Drawbeltdat == nullptr) return true;
  // With flag 1 both values share the band's own rounding; otherwise slope and distance each take
  // theirs from the drawing's figure settings for the first span.
  if (s.dbddtfigflg == 1) {
    m_distanceValue.SetRounding(s.DataRounding);
    m_slopeValue.SetRounding(s.DataRounding);
    return true;
  }
  const CDrawfig* figures = nullptr;
  const CCalcfig* calc = nullptr;
  if (!CProfileDrawPage::GetDrawFig(m_store, m_firstSpan, &figures, &calc) || figures == nullptr) return false;
  CRounding slope, distance;
  slope.Set(figures->GetSubAttributeInt(L"dfslfig", 4), figures->GetSubAttributeInt(L"dfslmode", 0));
  distance.Set(figures->GetSubAttributeInt(L"dfroutelenfig", 4), figures->GetSubAttributeInt(L"dfroutelenmode", 0));
  m_slopeValue.SetRounding(slope);
  m_distanceValue.SetRounding(distance);
  return true;
}

bool CBeltDescribe::CollectGlChangeItems(double x, const CSpan* before, const CSpan* span, const CSpan* after,
                                         Items& items) {
  if (!m_settings) return false;
  // Remembers where this call's items start, so that items already in the list keep their row
  // lines.
  const size_t first = items.size();
  if (!CBeltKukanBase::CollectGlChangeItems(x, before, span, after, items)) return false;
  if (m_settings->GcVLineFlg.DrawFlg)
    for (size_t i = first; i < items.size(); ++i) items[i]->rowLine = false;
  return true;
}

bool CBeltDescribe::CollectNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan* next,
                                    int32_t nodeId, int role, Items& items) {
  if (!m_settings) return false;
  const size_t first = items.size();
  if (!CBeltLengBase::CollectNodeItem(x, before, after, next, nodeId, role, items)) return false;
  BeltCodeZeroRowLines(*this, items, first);
  return true;
}

// The values go into the item, not into the texts, which are only set to four blanks; DrawPosition
// formats them later. Returns 2 for an item this band does not fill, 0 when the store, route or
// slope cannot be had, and 1 otherwise, including an empty band.
int CBeltDescribe::MakeLengthText(double, double, double, const Items&, int32_t kind, CBeltItem& item,
                                  std::vector<std::wstring>& texts, std::vector<std::wstring>&) {
  auto* describe = dynamic_cast<CBeltDescribeRoutenumItem*>(&item);
  if (kind != CBeltItem::KIND_NODE || describe == nullptr) return 2;
  if (IsEmptyBand()) return 1;
  if (item.span == nullptr) return 2;
  if (m_store == nullptr) return 0;
  const CSpan& span = *item.span;
  const CRoute* route = std::as_const(*m_store).GetRouteObjectOriginal(static_cast<int32_t>(span.GetRouteId()));
  if (route == nullptr) return 0;
  describe->routeId = span.GetRouteId();
  texts.assign(4, std::wstring());
  describe->routeType = route->GetSubAttributeInt(L"rttype", 0);
  describe->routeAttribute = route->GetSubAttributeInt(L"rtattrib", 0);
  // With mode 0 the number stays unread, so it cannot separate runs in MergeSameValues.
  if (m_routenum.mode == 1) describe->routeNumber = route->GetSubAttribute(L"routenum");
  else if (m_routenum.mode == 2) describe->routeNumber = route->GetSubAttribute(L"subnum");
  // Read for route number mode 2 even when no section is shown, because a change of section name
  // ends a run.
  if (m_sectionOrder > 0 || m_routenum.mode == 2) describe->sectionName = span.GetSubAttribute(L"spsecrecname");
  double value = 0;
  bool pressure = false;
  if (!BeltSpanSlope(m_store, RouteCache(), span, m_slant, L"", false, value, pressure)) return 0;
  describe->pressure = pressure;
  describe->pressureText = pressure ? m_slant.pressureText : std::wstring();
  describe->slope = pressure ? 0 : value;
  // Slope mode 2 needs the length as the weight of the mean, even when the distance is not
  // printed.
  if (m_distanceOrder > 0 || m_slant.mode == 2) describe->length = span.GetSubAttributeDouble(L"splength", 0);
  return 1;
}

// Walks the node positions once, comparing each item with the head of the current run rather than
// with its neighbour, so small slope differences within the tolerance cannot add up along a run. A
// joined item normally loses its text and the head's end moves to the end of the run. With subsidy
// pens the items keep their own texts and share only the slope figures.
bool CBeltDescribe::MergeSameValues(Positions&, Positions& nodePositions, Positions&, Positions&) {
  CBeltDescribeRoutenumItem* head = nullptr;
  std::vector<CBeltDescribeRoutenumItem*> members;
  int merged = 0;
  double lowest = 0, highest = 0, sumLength = 0, sumProduct = 0;
  const bool slopeShown = m_slopeOrder > 0;
  // Gathers the run's slope range and, in mode 2, the sums for a mean weighted by length. The
  // first item resets the figures. Lengths 20 and 30 with slopes 3 and 5 give (60 + 150) / 50 =
  // 4.2.
  auto track = [&](const CBeltDescribeRoutenumItem& item, bool first) {
    if (!slopeShown || head->pressure) return;
    lowest = first ? item.slope : std::min(lowest, item.slope);
    highest = first ? item.slope : std::max(highest, item.slope);
    if (m_slant.mode == 2) {
      sumLength = (first ? 0 : sumLength) + item.length;
      sumProduct = (first ? 0 : sumProduct) + item.length * item.slope;
    }
  };
  // Writes the gathered figures into the members of the run. It has to run before start, which
  // overwrites the sums and the member list. A total length of zero leaves the mean untouched,
  // avoiding a division by zero.
  auto settle = [&]() {
    if (head == nullptr || !slopeShown || head->pressure) return;
    for (CBeltDescribeRoutenumItem* member : members) {
      member->lowest = lowest, member->highest = highest;
      if (m_slant.mode == 2 && !zun_is_zero(sumLength, 1e-12)) member->mean = sumProduct / sumLength;
    }
  };
  auto start = [&](CBeltDescribeRoutenumItem* item) {
    head = item;
    members.assign(1, item);
    track(*item, true);
  };
  auto slopesDiffer = [](const CBeltDescribeRoutenumItem& a, const CBeltDescribeRoutenumItem& b) {
    if (a.pressure != b.pressure) return true;
    if (a.pressure) return a.pressureText != b.pressureText;
    return std::fabs(a.slope - b.slope) > kDescribeEps;
  };
  for (const auto& position : nodePositions) {
    if (position->items.empty()) continue;
    auto* item = dynamic_cast<CBeltDescribeRoutenumItem*>(position->items.front());
    if (item == nullptr) return true;
    // The end item closes the last run and supplies its right end; it is not compared or added
    // itself.
    if (item->role == CBeltItem::ROLE_END) {
      settle();
      if (head != nullptr && merged > 0) head->SetEnd(item->x, m_centreTexts);
      break;
    }
    if (head == nullptr) {
      start(item);
      continue;
    }
    // In modes 0 and 4 a change of slope ends the run; in the others spans of different slope may
    // join, which is why the range and mean are tracked.
    const bool spanSlope = m_slant.mode == 0 || m_slant.mode == 4;
    // The pressure test stands with the slope tests: a pressure span and a sloped one do not share
    // a run when the slope is shown, nor do pressure spans with different texts. Mode 0 compares
    // slopes even when the slope is not shown.
    const bool breaks =
        item->routeNumber != head->routeNumber || item->sectionName != head->sectionName ||
        (slopeShown && (item->pressure != head->pressure ||
                        (item->pressure && item->pressureText != head->pressureText) ||
                        (spanSlope && !item->pressure && std::fabs(item->slope - head->slope) > kDescribeEps))) ||
        (m_routenum.mode == 0 && item->subkind == 0 && !item->codeZero) ||
        (m_slant.mode == 0 && slopesDiffer(*item, *head));
    if (!breaks) {
      // Subsidy pens depend on each span's own attribute, so these spans keep their text and line
      // instead of being folded into the head.
      if (!m_slant.subsidyPens) {
        item->noText = true, item->rowLine = false;
        ++merged;
        // The head's length grows to the run's total, which is what DrawPosition prints as the
        // distance.
        if (m_distanceOrder > 0 || m_slant.mode == 2) head->length += item->length;
      } else {
        members.push_back(item);
      }
      track(*item, false);
      continue;
    }
    // A run of one span keeps the end it already has. The old head must be closed here, before
    // start replaces it.
    if (merged > 0) head->SetEnd(item->x, m_centreTexts);
    merged = 0;
    settle();
    start(item);
  }
  return true;
}

bool CBeltDescribe::StackTexts(EntArray& texts, double& width, EntArray& out, bool) {
  if (texts.empty()) return false;
  // The width set by DrawPosition for a whole section is used once and then cleared, so later
  // calls keep the width they were given.
  if (m_pendingWidth != kBeltUnsetLow) {
    width = m_pendingWidth;
    m_pendingWidth = kBeltUnsetLow;
  }
  for (auto& entity : texts) {
    auto* text = dynamic_cast<CProfileEntText*>(entity.get());
    // Blank texts and other entities are not moved to the output; the clear below discards them.
    if (text == nullptr || text->GetText().empty()) continue;
    m_previousTextX = text->GetInsPosX();
    out.push_back(std::move(entity));
  }
  texts.clear();
  return true;
}

std::wstring CBeltDescribe::SlopeText(const CBeltDescribeRoutenumItem& item) const {
  return BeltRunSlopeText(m_slopeValue, m_slant, item);
}

// Draws the node line first, then builds the parts around the centre of the run, measures them,
// chooses an arrangement and shifts them to their final places. Returns 0 on failure, and 1 also
// when there is nothing to write. Order matters: the parts' widths decide the arrangement, and the
// arrangement decides the shifts.
int CBeltDescribe::DrawPosition(double, double x, double, const Items& items, EntArray& out) {
  if (!m_settings || m_page == nullptr) return 0;
  const CBeltDat& s = *m_settings;
  const CBeltItem* firstNode = DrawRunHead(x, items, out);
  if (firstNode == nullptr) return 1;
  m_current = dynamic_cast<const CBeltDescribeRoutenumItem*>(firstNode);
  if (m_current == nullptr) return 0;
  const CBeltDescribeRoutenumItem& item = *m_current;
  const bool empty = IsEmptyBand();
  if (DrawNodeVLine(1, x, false, true, item.rowLine && !empty, item.gapLine, out) == 0) {
    m_current = nullptr;
    return 0;
  }
  // Joined items and the end item leave here, after their vertical line has been handled, since
  // the text belongs to the head of the run.
  if (item.noText || item.role == CBeltItem::ROLE_END || empty) {
    m_current = nullptr;
    return 1;
  }
  const CProfileFontDat& font = s.DataFontDat;
  const double h = font.GetDftsize(), p = font.GetDftlgap();
  const double x0 = item.x, x1 = item.endX, length = std::fabs(x1 - x0);
  // From x, half the run's length along the drawing direction: x 100, an end 40 away and direction
  // 1 give 120.
  const double xc = length / 2 * m_direction + x;
  const double yc = m_origin.GetY() + s.dbddathi / 2;
  const bool vertical = s.dbddtdir == 1;
  // Here g is the outer margin and q the gap between parts. Both become 0 for a route number on
  // its own and for the stacked arrangement; a frame sets g alone to 0.
  double g = 1.0, q = 1.0;
  const double savedX = m_previousTextX, savedWidth = m_previousTextWidth;
  // Puts back the values from before this block, so that a part is not stacked against another
  // part of the same block.
  auto restore = [&] { m_previousTextX = savedX, m_previousTextWidth = savedWidth; };
  const bool routeOn = m_routenum.mode != 0;
  // A span without a section yet (a web not designed) shows the other parts only.
  const bool sectionOn = m_sectionOrder > 0 && m_sections.AnySlot() && !item.sectionName.empty();
  const bool distanceOn = m_distanceOrder > 0, slopeOn = m_slopeOrder > 0;
  EntArray routeEnts, sectionEnts, distanceEnts, slopeEnts;
  double wr = 0, hr = 0, ws = 0, wd = 0, wk = 0;
  // The route number and its frame in the pen of the route's attribute; the other parts in the
  // band's value-text pen.
  const CPenNumberPenType valuePen = m_pens[PEN_TEXT];
  m_pens[PEN_TEXT] = GetDataTextPen();
  if (routeOn) {
    if (!sectionOn && !distanceOn && !slopeOn) g = q = 0;
    std::vector<std::wstring> lines;
    if (!s.GetRoutenumDivider().GetSampleString(item.routeNumber, s.dbdrtfraex, lines)) lines.clear();
    EntArray texts, seconds;
    CreateValueTexts(kNodes, lines, {}, xc, s.dbddathi, vertical ? 90 : 0, texts, seconds, 6, 8);
    const double longest = DescribeTextWidth(*m_page, font, texts);
    restore();
    double stacked = 0;
    if (!texts.empty() && CBelt::StackTexts(texts, stacked, routeEnts, false)) {
      wr = stacked;
      if (!vertical && wr > 3) wr -= 2;
    }
    // Line pitch times lines, less the gap after the last one: two lines with pitch 5 and text
    // height 3 take 10 - 2 = 8. Turned text uses its longest line as the height.
    const double stackedHeight = vertical ? longest : (lines.empty() ? 0 : lines.size() * p - (p - h));
    if (s.dbdrttype != 0) {
      g = 0;
      m_routeNumBand = true;
      double frameWidth = 0;
      DrawRoutenumFrame(xc, routeEnts, frameWidth, routeEnts);
      m_routeNumBand = false;
    }
    double fw = s.dbdrtwsize, fh = s.dbdrthsize;
    // Turned text needs the room's width and height exchanged.
    if (vertical) std::swap(fw, fh);
    if (s.dbdrttype != 0 || sectionOn || distanceOn || slopeOn) {
      wr = vertical || lines.size() < 2 ? std::max(wr, fw) : fw;
      // A route number wider than the room the format gives it takes its own width: the parts
      // beside it move along instead of printing over it. Without a frame the room keeps the
      // margin clear on either side of the number, so that a number as wide as the room does not
      // run into the pipe size beside it ("T-1-1" "600" read "T-1-1600").
      if (!vertical) wr = std::max(wr, longest + (s.dbdrttype == 0 ? 2 * q : 0));
      hr = std::max(stackedHeight, fh);
    } else {
      hr = stackedHeight;
    }
  }
  // Must come before the value parts are created, or they would take the route's pen.
  m_pens[PEN_TEXT] = valuePen;
  // An empty text leaves the part's list empty and its width 0; the placing loops below skip such
  // a part.
  auto valuePart = [&](const std::wstring& text, EntArray& ents, double& width) {
    if (text.empty()) return;
    EntArray texts, seconds;
    CreateValueTexts(kNodes, {text}, {}, xc, s.dbddathi, 0, texts, seconds, 6, 8);
    restore();
    double placed = 0;
    if (!texts.empty() && CBelt::StackTexts(texts, placed, ents, false)) width = DescribeTextWidth(*m_page, font, ents);
  };
  if (slopeOn) valuePart(SlopeText(item), slopeEnts, wk);
  if (distanceOn) valuePart(m_distanceValue.FormatDrawValue(item.length, true), distanceEnts, wd);
  if (sectionOn) {
    CBeltSectionRow row;
    if (!BeltLoadSectionRow(*m_page, s, item.sectionName, m_sectionText.GetPrefix(), m_sectionText.GetSuffix(), row)) {
      m_current = nullptr;
      return 0;
    }
    // The pieces run from the left edge of the whole section, each centred in its own width.
    // Widths 4 and 6 around 50 start at 45, so their centres lie at 47 and 52.
    ws = row.Width(m_sections.slots);
    m_pendingWidth = ws;
    double runX = xc - ws / 2;
    const double textY = yc - h / 2;
    auto piece = [&](const std::wstring& text, double width) {
      EntArray texts, seconds;
      CreateValueTexts(kNodes, {text}, {}, 0, s.dbddathi, 0, texts, seconds, 6, 8);
      for (auto& entity : texts)
        if (auto* t = dynamic_cast<CProfileEntText*>(entity.get())) t->SetInsPos(runX + width / 2, textY);
      restore();
      double placed = 0;
      if (!texts.empty()) PlaceTexts(items, x, texts, placed, sectionEnts, false);
      runX += width;
    };
    if (!row.front.empty()) piece(row.front, row.frontWidth);
    for (int32_t slot : m_sections.slots) {
      // The mark figure is drawn from its left edge, unlike the texts, and advances runX by itself
      // because it does not go through piece.
      if (slot == 1) {
        BeltDrawMarkFigure(*m_page, s, row.markFile, runX, textY + (font.GetDftvtr() == 0 ? 0.2 : 0), 0, sectionEnts);
        runX += row.PieceWidth(1);
      } else if (slot == 2 || slot == 3) {
        piece(slot == 2 ? row.planeText : row.markText, row.PieceWidth(slot));
      }
    }
    if (!row.after.empty()) piece(row.after, row.afterWidth);
    // Cleared here too, in case no text piece used it; otherwise the next run could take over this
    // section's width.
    m_pendingWidth = kBeltUnsetLow;
  }
  // The parts by display position.
  enum Part { NONE, SECTION, DISTANCE, SLOPE };
  // Indexed by display order 1 to 3; entry 0 stays unused.
  Part at[4] = {NONE, NONE, NONE, NONE};
  int n = 0;
  if (sectionOn) at[m_sectionOrder] = SECTION, ++n;
  if (distanceOn) at[m_distanceOrder] = DISTANCE, ++n;
  if (slopeOn) at[m_slopeOrder] = SLOPE, ++n;
  const double wmax = std::max({ws, wd, wk});
  double k = g;
  if (routeOn) k = wr + q + g;
  int arrangement = m_arrangement;
  // Beside the number, the stacked parts need the widest one, while a single row needs the sum.
  // With number 12, section 20, distance 15 and gaps of 1, arrangement 0 takes 35 and arrangement
  // 2 takes 50.
  if (!(routeOn && n == 0)) {
    if (arrangement == 0) k += wmax + q;
    else if (arrangement == 2) k += (n - 1) * q + ws + wk + wd;
  }
  // A block that does not fit with some room to spare falls back to stacking, whatever the
  // settings ask. In the example above, a run of 40 cannot hold the row of 50, so k becomes max(20
  // + 1, 12) = 21. The stacked width is not tested against the run again.
  if (!(length > k + kDescribeEps) || arrangement == 1) {
    g = q = 0;
    k = std::max(wmax + 1, wr);
    arrangement = 1;
  }
  // Margin and gap differ when a frame has removed the margin but parts follow; the text width
  // then leaves out both. With k 34, g 0 and q 1, d is 16.5 and the text width 33.
  const bool even = std::fabs(g - q) < kDescribeEps;
  const double d = even ? k / 2 : (k - g - q) / 2 - g;
  const double left = xc - d;
  const double textWidth = even ? k : k - g - q;
  auto partEnts = [&](Part part) -> EntArray& {
    return part == SECTION ? sectionEnts : part == DISTANCE ? distanceEnts : slopeEnts;
  };
  auto partWidth = [&](Part part) { return part == SECTION ? ws : part == DISTANCE ? wd : wk; };
  // Value texts stand centred on their x: a part that starts at a left edge moves by half its width.
  auto moveTo = [&](Part part, double leftX, double dy) {
    DescribeMove(partEnts(part), leftX + partWidth(part) / 2 - xc, dy);
  };
  if (arrangement == 1) {
    // Centres the whole stack on yc, number on top. With two parts, pitch 5, text height 3 and
    // number height 4, the top is 7 above yc, the number's centre 5 above, and the rows lie at
    // -0.5 and -5.5, ending at -7.
    const double top = yc + (n * p + hr) / 2;
    DescribeMove(routeEnts, 0, top - hr / 2 - yc);
    if (n != 0) {
      // Half of the extra 1 that k holds beyond the widest part, so the rows start just inside the
      // left edge.
      const double xs = xc - d + 0.5;
      double dy = top - hr - (h / 2 + (p - h)) - yc;
      for (int i = 1; i <= 3; ++i) {
        if (at[i] == NONE || partEnts(at[i]).empty()) continue;
        moveTo(at[i], xs, dy);
        dy -= p;
      }
    }
  } else if (arrangement == 2) {
    DescribeMove(routeEnts, g + wr / 2 - d, (hr - p) / 2);
    if (n != 0) {
      double runX = left + (routeOn ? wr + q : 0);
      for (int i = 1; i <= 3; ++i) {
        if (at[i] == NONE || partEnts(at[i]).empty()) continue;
        moveTo(at[i], runX, 0);
        // The section is followed by a double gap, the other parts by a single one.
        runX += partWidth(at[i]) + (at[i] == SECTION ? 2 * q : q);
      }
    }
  } else {
    DescribeMove(routeEnts, g + wr / 2 - d, 0);
    if (n != 0) {
      const double partsX = left + q + (routeOn ? wr : 0);
      // Centres the rows on the number: three rows with pitch 5 lie at 5, 0 and -5.
      double dy = (n - 1) * p / 2;
      for (int i = 1; i <= 3; ++i) {
        if (at[i] == NONE || partEnts(at[i]).empty()) continue;
        moveTo(at[i], partsX, dy);
        dy -= p;
      }
    }
  }
  // Ownership passes to the output here, so shifts of the parts have to be done before this point.
  for (EntArray* part : {&routeEnts, &sectionEnts, &distanceEnts, &slopeEnts})
    for (auto& entity : *part) out.push_back(std::move(entity));
  m_lastBlockWidth = k;
  m_lastArrangement = arrangement;
  bool line = false, arrows = false;
  GetDimensionFlags(line, arrows);
  // Drawn last because it needs the final text width and gaps, which the fallback to stacking may
  // have changed.
  if (m_dimension && !DrawDimensionLine(x0, x1, textWidth, g, q, line, arrows, out)) {
    m_current = nullptr;
    return 0;
  }
  // Replaces the width left by the single parts with that of the whole block.
  m_previousTextWidth = k;
  return 1;
}

namespace {

std::unique_ptr<CBelt> MakeBeltDescribe(int, CObjectManager* store, CProfileDrawPage* page, const CDrawformdat* format,
                                        const CDrawbeltdat* band) {
  return std::make_unique<CBeltDescribe>(store, page, format, band);
}

// Constructed during static initialisation, which ties band type 1 to the factory above without
// any call by name.
const dw::drawing::CBeltRegistration kBeltDescribeRegistration(1, &MakeBeltDescribe);

}  // namespace
