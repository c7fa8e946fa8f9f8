/*
 * Turns the page's layout rows into bands by walking each row's spans downstream and handing each
 * one to the derived drawer. Run loads the settings, pens and line flags, calls Prepare, sends
 * each layout record through RunRow and ends with Finish. RunRow works out the row's geometry and
 * figures, then calls BeginRow, DrawSpan per span and EndRow after the last. The text helpers
 * share the row's previous centre and width, so texts must be drawn in walking order. A false from
 * a step ends the run at once, and nothing here takes back entities already appended.
 */
#include "drawing/bands/drawers/belt_run.h"

#include <cmath>

#include "base/text/format.h"
#include "drawing/bands/objects/belt.h"
#include "drawing/entities/layout_dat.h"
#include "drawing/bands/belt_pass_cache.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"
#include "solver/span/route_cache.h"
#include "solver/span/span_cale.h"

namespace dw::drawing {

CBeltRun::CBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset)
    : m_page(page), m_band(band), m_index(index), m_offset(offset) {}

// The key pointers are kept as they come, not copied, so the strings must outlive the run;
// literals do. A non-null figKey makes RunRow read figures, and figModeKey is then used without a
// check of its own.
CBeltRun::CBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset, const wchar_t* figKey,
                   const wchar_t* figModeKey)
    : CBeltRun(page, band, index, offset) {
  m_figKey = figKey;
  m_figModeKey = figModeKey;
}

// Defined here because the header only forward-declares CRouteCache, and destroying the unique_ptr
// to it needs the complete type.
CBeltRun::~CBeltRun() = default;

bool CBeltRun::UpperNodeType(const BeltSpan& span, int& type) const {
  return CProfileDrawPage::GetMholeType(Store(), span.upperNode, &type);
}

// Without IG the page is not asked at all and true comes back, so true alone does not mean that
// the page's current list belongs to this span.
bool CBeltRun::ChangePointsForLines(const BeltSpan& span) {
  return !m_IG || m_page.get_glchangelist(span.routeId, span.id);
}

// The choice between band and format is itself read from the format. The mode goes out through sum
// exactly as recorded, even when the lines are on; a caller that wants another value then must set
// it.
CProfileDrawPage::VLineCodeZero CBeltRun::OwnCodeZeroSettings(int& sum) const {
  const CDrawformdat* format = m_page.GetFormat();
  const bool onBand = format->GetSubAttributeInt(L"settingcodezeromholebeltline", 1) != 0;
  const CPipeObject& from = onBand ? static_cast<const CPipeObject&>(m_band) : *format;
  CProfileDrawPage::VLineCodeZero zero;
  zero.line = from.GetSubAttributeInt(L"drawcodezeromholebeltline", 1) != 0;
  zero.edgeLine = from.GetSubAttributeInt(L"drawcodezeromholebeltedgeline", 1) != 0;
  zero.interitem = m_index != 0 && from.GetSubAttributeInt(L"drawcodezeromholebeltinteritemline", 1) != 0;
  zero.edgeInteritem = m_index != 0 && from.GetSubAttributeInt(L"drawcodezeromholebeltedgeinteritemline", 1) != 0;
  sum = from.GetSubAttributeInt(L"sumcodezeromholemode", 0);
  return zero;
}

// The caller must empty previousSubnum at the start of a row and then call this once per span in
// walking order. On a false return bits and previousSubnum are left as they were, though the node
// types may already be written.
bool CBeltRun::CodeZeroSpanLines(const BeltRow& row, const BeltSpan& span,
                                 const CProfileDrawPage::VLineCodeZero& zero, int mode, std::wstring& previousSubnum,
                                 int& upperType, int& lowerType, CProfileDrawPage::VLineSpanOut& lines,
                                 uint8_t& bits) {
  const CObjectManager& store = *Store();
  const CRoute* route = store.GetRouteObjectOriginal(span.routeId);
  if (route == nullptr || store.GetNodeObjectOriginal(span.upperNode) == nullptr ||
      store.GetNodeObjectOriginal(span.lowerNode) == nullptr)
    return false;
  if (!CProfileDrawPage::GetMholeType(&store, span.upperNode, &upperType) ||
      !CProfileDrawPage::GetMholeType(&store, span.lowerNode, &lowerType))
    return false;
  const std::wstring subnum = route->GetSubAttribute(L"subnum");
  bits = m_page.GetVLineDrawSetting(span.id, row.firstSpan, row.lastSpan, span.upperNode, upperType, span.lowerNode,
                                    lowerType, previousSubnum, subnum, m_M, m_IM, zero, mode, lines);
  // Stored only after the call above has compared the old value with this span's; set earlier, the
  // two would always be equal.
  previousSubnum = subnum;
  return true;
}

bool CBeltRun::SetUpSpan(CSpanCale& cale, int32_t spanId) {
  // The store does not change while a band is drawn, so one cache serves the whole call.
  // Inside a band pass the pass's cache serves every band of the pass (and of a page run).
  if (!m_routeCache) m_routeCache = std::make_unique<dw::solver::CRouteCache>();
  CBeltPassCache* pass = Page().GetBeltPassCache();
  // The pass's cache takes precedence over the drawer's own. A zero result means failure, and the
  // span is then noted on the page before false goes back.
  if (cale.SpanCaleInit(Store(), nullptr, spanId, false, false, pass != nullptr ? &pass->RouteCache() : m_routeCache.get()) != 0)
    return true;
  m_page.NoteFailedSpan(spanId);
  return false;
}

// The value is filed under routeId, so cale must be set up for a span of that very route. A
// failure is not stored: the next span of the route asks again. The map is not cleared by Run and
// lasts as long as the drawer.
bool CBeltRun::RouteLength(const CSpanCale& cale, int32_t routeId, double& length) {
  auto known = m_routeLengths.find(routeId);
  if (known == m_routeLengths.end()) {
    double value = 0;
    if (cale.GetRouteLen(&value) == 0) return false;
    known = m_routeLengths.emplace(routeId, value).first;
  }
  length = known->second;
  return true;
}

// Fills minimum, maximum and average but leaves the length member at 0; RouteLength gives that.
// All three must be had, or nothing is stored and the caller's values stay untouched.
bool CBeltRun::RouteGradients(const CSpanCale& cale, int32_t routeId, RouteValues& values) {
  auto known = m_routeGradients.find(routeId);
  if (known == m_routeGradients.end()) {
    RouteValues found;
    if (cale.getRouteMinGradient(&found.minimum, false) == 0 || cale.getRouteMaxGradient(&found.maximum, false) == 0 ||
        cale.getRouteAveGradient(&found.average, 0, false) == 0)
      return false;
    known = m_routeGradients.emplace(routeId, found).first;
  }
  values = known->second;
  return true;
}

CObjectManager* CBeltRun::Store() const { return m_page.GetStore(); }

// The fallback 1 applies to a type missing from m_penTypes. A listed type returns what the page
// gave, which may be 0, and LoadSettings treats 0 as a reason to draw no such lines.
int CBeltRun::Pen(DrawPenType type) const {
  for (const auto& [t, number] : m_pens)
    if (t == type) return number;
  return 1;
}

int CBeltRun::BandInt(const wchar_t* key, int fallback) const { return m_band.GetSubAttributeInt(key, fallback); }

// The order matters: the band settings come first, then the pens, since the flags below depend on
// Pen(14) and Pen(40). RunRow and the text helpers rely on the values checked here.
bool CBeltRun::LoadSettings() {
  const CDrawformdat* format = m_page.GetFormat();
  if (!m_settings.Load(format, &m_band)) return false;
  // Every call looks the pens up again and reports a missing one again.
  m_pens.clear();
  for (DrawPenType type : m_penTypes) m_pens.emplace_back(type, m_page.PenNumber(type));
  m_scale = format->GetSubAttributeDouble(L"dfdxacale", 0);
  m_gap = format->GetSubAttributeDouble(L"beltbgap", 0);
  m_gap2 = format->GetSubAttributeDouble(L"beltbgap2", 0);
  // The scale is a divisor in RunRow, so one within 0.00001 of zero is refused along with
  // non-finite numbers.
  if (!std::isfinite(m_scale) || std::fabs(m_scale) < kBeltRunZero || !std::isfinite(m_gap) || !std::isfinite(m_gap2))
    return false;
  if (!std::isfinite(m_offset) || !std::isfinite(m_settings.dbddathi) || !std::isfinite(m_settings.dbdgaphi))
    return false;

  const bool firstBand = m_index == 0;
  const int manholePen = Pen(14), changePen = Pen(40);
  // For a drawer with m_changeValues set, change-point lines need at least one of the two value
  // switches; other drawers depend on the line switches and the pen alone.
  const bool changeWanted = !m_changeValues || BandInt(L"dbdgcin") != 0 || BandInt(L"dbdkdin") != 0;
  m_M = BandInt(L"dbddtmline") != 0 && manholePen != 0;
  m_IM = BandInt(L"dbddtumline") != 0 && manholePen != 0 && !firstBand;
  m_G = BandInt(L"dbddtgline") != 0 && changePen != 0 && changeWanted;
  m_IG = BandInt(L"dbddtugline") != 0 && changePen != 0 && !firstBand && changeWanted;

  m_revise = m_revised && BandInt(L"dbdflg6") != 0;
  m_revisionOperation = BandInt(L"dbdflg7");
  m_revisionMode = BandInt(L"dbdflg8");
  m_revision = m_band.GetSubAttributeDouble(L"dbdrevision", 0);
  // Only operation 3 refuses an amount near zero; the other operations accept 0. With the revision
  // off the amount is not checked, because FramedText then never uses it.
  if (m_revise && (!std::isfinite(m_revision) || (m_revisionOperation == 3 && std::fabs(m_revision) < kBeltRunZero)))
    return false;
  m_figFlag = BandInt(L"dbddtfigflg");
  m_bandDigits = BandInt(L"dbddtfig");
  m_bandMode = BandInt(L"dbddtfigmode");
  return true;
}

// A page without layout records still reaches Finish and can return true. Finish is skipped once a
// row fails, so a drawer must not count on it for cleanup.
bool CBeltRun::Run() {
  if (!LoadSettings() || !Prepare()) return false;
  const CObjectManager* store = Store();
  for (const CProfilelayout* record : m_page.GetPageLayoutRecords()) {
    CProfileLayoutDat layout;
    if (!layout.SetLayout(store, record, false)) return false;
    if (!RunRow(record, layout)) return false;
  }
  return Finish();
}

bool CBeltRun::RunRow(const CProfilelayout* record, const CProfileLayoutDat& layout) {
  CObjectManager* store = Store();
  if (store == nullptr) return false;
  BeltRow row;
  row.record = record;
  row.upperTier = layout.GetSteps() == CProfileLayoutDat::COLUMNSETTING_UPPER;
  row.base = m_offset + (row.upperTier ? m_gap2 : m_gap);
  // The chain below runs downstream whatever the direction, so a reversed row begins at the
  // layout's end span and end position and x shrinks as the walk goes on.
  const bool reversed = layout.GetDir() == CProfileLayoutDat::LAYOUTDIR_UPSTREAM;
  row.dir = reversed ? -1 : 1;
  row.firstSpan = static_cast<int32_t>(reversed ? layout.GetEndSpanID() : layout.GetSTSpanID());
  row.lastSpan = static_cast<int32_t>(reversed ? layout.GetSTSpanID() : layout.GetEndSpanID());
  row.startX = reversed ? layout.GetEndPosition() : layout.GetStPosition();
  if (m_figKey != nullptr) {
    // Figures come from the row's first span alone and hold for the whole row. The record must
    // exist even when the band's own digits replace its digits below.
    if (!CProfileDrawPage::GetDrawFig(store, row.firstSpan, &row.drawfig, &row.calcfig) || row.drawfig == nullptr)
      return false;
    row.digits = row.drawfig->GetSubAttributeInt(m_figKey, 0);
    row.mode = row.drawfig->GetSubAttributeInt(m_figModeKey, 0);
    // The comma joins both assignments under the one condition, so digits and mode switch
    // together.
    if (m_figFlag == 1) row.digits = m_bandDigits, row.mode = m_bandMode;
  }
  if (!BeginRow(row)) return false;
  // The chain is taken once per row: its length grows with the spans, not with the steps.
  dw::IdList chain;
  // The chain may run on past the row's last span; the return after EndRow stops the walk there.
  // An empty chain draws nothing and still counts as success.
  store->GetLowerSpanObjectList(row.firstSpan, chain);
  double x = row.startX;
  int32_t previous = 0;
  for (int32_t id : chain) {
    const CSpan* record = std::as_const(*store).GetSpanObjectOriginal(id);
    if (record == nullptr) return false;
    // Checked before DrawSpan so that a drawer can rely on the span's route being in the store.
    if (std::as_const(*store).GetRouteObjectOriginal(static_cast<int32_t>(record->GetRouteId())) == nullptr) return false;
    BeltSpan span;
    span.record = record;
    span.id = id;
    span.routeId = static_cast<int32_t>(record->GetRouteId());
    span.upperNode = static_cast<int32_t>(record->GetUpperNodeId());
    span.lowerNode = static_cast<int32_t>(record->GetLowerNodeId());
    span.previousId = previous;
    span.length = record->GetSubAttributeDouble(L"splength", 0);
    // Metres become paper millimetres: 30 m at scale 500 gives 30 * 1000 / 500 = 60. From x = 200
    // in a reversed row the span then ends at 140.
    span.width = span.length * 1000 / m_scale;
    span.x = x;
    span.endX = x + span.width * row.dir;
    span.first = id == row.firstSpan;
    span.last = id == row.lastSpan;
    if (!std::isfinite(span.endX)) return false;
    if (!DrawSpan(row, span)) return false;
    x = span.endX;
    previous = id;
    if (span.last) return EndRow(row, span);
  }
  return true;
}

std::optional<std::wstring> CBeltRun::ValueText(const BeltRow& row, double value) const {
  return ValueText(value, row.digits, row.mode, true);
}

std::optional<std::wstring> CBeltRun::ValueText(double value, int digits, int mode, bool revise) const {
  return FramedText(value, digits, mode, revise, m_settings.dbdftext1, m_settings.dbdatext1);
}

std::optional<std::wstring> CBeltRun::ValueText(const BeltRow& row, double value, const std::wstring& prefix,
                                                const std::wstring& suffix) const {
  return FramedText(value, row.digits, row.mode, true, prefix, suffix);
}

// Rounds first, then revises the rounded value, then prints with the same digits. With 1 digit, no
// revision, prefix "(" and suffix ")", 12.3 becomes "(12.3)".
std::optional<std::wstring> CBeltRun::FramedText(double value, int digits, int mode, bool revise,
                                                 const std::wstring& prefix, const std::wstring& suffix) const {
  if (!std::isfinite(value)) return std::nullopt;
  double v = CProfileDrawPage::FRoundCol(value, digits, mode);
  if (revise && m_revise) v = m_page.CalcRevision(v, m_revision, m_revisionOperation, digits, m_revisionMode);
  // Tested again because the revision can turn a finite value into a non-finite one.
  if (!std::isfinite(v)) return std::nullopt;
  return prefix + dw::FormatW(L"%.*f", digits, v) + suffix;
}

// Only computes the centre; the state changes in Placed, which the caller must call after drawing
// or the next text will ignore this one.
double CBeltRun::Place(const BeltRow& row, double wanted, double width) const {
  return calc_value_text_pos(row.dir < 0 ? 1 : 0, row.previousCentre, row.previousWidth, wanted, width);
}

double CBeltRun::TextWidth(const std::wstring& text) const { return m_page.GetTextDrawWid(&m_settings, text, false); }

double CBeltRun::PairWidth(const std::wstring& left, const std::wstring& right) const {
  return m_page.GetTextDrawWid(&m_settings, left, right);
}

bool CBeltRun::NodeText(BeltRow& row, double x, const std::wstring& text, bool line, DrawPenType lineType,
                        bool emptyIsPrevious) {
  const double width = TextWidth(text);
  const double centre = Place(row, x, width);
  if (!m_page.DrawMholeOne(&m_settings, x, row.base, centre, text, Pen(28), 28, line ? 1 : 0, Pen(lineType), lineType))
    return false;
  if (!text.empty() || emptyIsPrevious) Placed(row, centre, width);
  return true;
}

// Equal texts, two empty ones included, go through NodeText once, so the line is still drawn.
// "12.5" with an empty partner on either side prints "12.5" alone.
bool CBeltRun::NodePair(BeltRow& row, double x, const std::wstring& left, const std::wstring& right, bool line,
                        DrawPenType lineType) {
  if (left == right || right.empty()) return NodeText(row, x, left, line, lineType);
  if (left.empty()) return NodeText(row, x, right, line, lineType);
  const double width = PairWidth(left, right);
  const double centre = Place(row, x, width);
  if (!m_page.DrawMholeTwo(&m_settings, x, row.base, centre, left, right, Pen(28), 28, line ? 1 : 0, Pen(lineType),
                           lineType))
    return false;
  Placed(row, centre, width);
  return true;
}

// Unlike NodeText, an empty text is also recorded as the row's previous one.
bool CBeltRun::MidText(BeltRow& row, double x1, double x2, const std::wstring& text, bool line) {
  const double width = TextWidth(text);
  const double centre = Place(row, (x1 + x2) / 2, width);
  // An empty text is no entity: the lines are drawn all the same.
  if (!m_page.DrawMholeMidOne(&m_settings, x1, x2, row.base, centre, text, text.empty() ? 0 : Pen(28), 28, line, line,
                              Pen(14), 14))
    return false;
  Placed(row, centre, width);
  return true;
}

void CBeltRun::InterItemLine(const BeltRow& row, double x, DrawPenType type) {
  CProfileDrawPage::EntArray made;
  CProfileDrawPage::DrawBeltInteritemVLine({x, row.base}, m_settings.dbdgaphi, type, made);
  m_page.AppendDrawEnt(made);
}

void CBeltRun::BandLine(const BeltRow& row, double x, DrawPenType type) {
  CProfileDrawPage::EntArray made;
  CProfileDrawPage::DrawBeltVLine({x, row.base}, m_settings.dbddathi, type, false, made);
  m_page.AppendDrawEnt(made);
}

// Draws from the page's current list, so ChangePointsForLines must have succeeded for this same
// span first. The last argument is false: no lines through the band itself are asked for here.
void CBeltRun::ChangePointLines(const BeltRow& row, const BeltSpan& span) {
  m_page.DrawInteritemVLineGL(m_settings, span.x, row.base, m_scale, row.dir, Pen(5), Pen(6), 40, m_IG, false);
}

}  // namespace dw::drawing
