// The depth-curve walk: row by row, span by span, manholes, change points, interval positions and
// span averages written as the walk reaches them.
#include "drawing/bands/objects/belt_dep.h"

#include <cmath>

#include "base/numeric/compare.h"
#include "drawing/entities/ent_line.h"
#include "drawing/entities/ent_text.h"
#include "drawing/entities/layout_dat.h"
#include "drawing/bands/belt_pass_cache.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"
#include "solver/span/span_cale.h"

namespace {

// Tolerance for distances along a span, used when a profile is read at a change point and when a
// point is compared with the span's middle.
constexpr double kDepEps = 1e-5;

// Exact comparison is enough here, because an unset value is the assigned marker itself and not
// the result of a calculation.
bool DepIsSet(double v) { return v != kBeltDepUnset; }

}  // namespace

// What the change-point walk of one span reads and hands back.
struct CBeltDep::GlWalk {
  // Starts at the span's first value and goes to DrawGlChangeValue by reference, so one change
  // point can leave a value for the next.
  double lastValue = kBeltDepUnset;
  // Set once the average has been written between two change points, so that DrawLayout does not
  // write it again at the next manhole or the end of the row.
  bool averageWritten = false;
  // The average still waiting to be written. It has to outlive the span, since average and
  // averageX are overwritten for the next span before the manhole between the two is drawn.
  double pendingAverage = 0, pendingX = 0;
  double average = 0, averageX = 0;
  // When DrawGlChangeValue sets this, newLower and newLowerAlongside take the place of the span's
  // lower-end values in DrawLayout.
  bool replace = false;
  double newLower = kBeltDepUnset, newLowerAlongside = kBeltDepUnset;
  int32_t spanId = 0;
};

// The result of Load is not kept here; LoadSettings does the same work and returns it.
CBeltDep::CBeltDep(const CDrawformdat* format, const CDrawbeltdat* band) : m_settings(std::make_unique<CBeltDat>()) {
  m_settings->Load(format, band);
}

CBeltDep::~CBeltDep() = default;

// Gives the five pens their numbers from the page. A pen type of 0 fails the whole band. Number 0
// means switched off to the rest of the class, so this must run before the line questions such as
// IsLineAtMhole are asked.
bool CBeltDep::LoadPens(const CProfileDrawPage& page) {
  for (CPenNumberPenType* pen : {&m_textPen, &m_mholeLinePen, &m_glLinePen, &m_plannedPen, &m_existingPen}) {
    if (pen->GetType() == 0) return false;
    int number = 1;
    DrawPenType type = pen->GetType();
    if (page.GetDrawPen(pen->GetType(), &number, &type)) {
      pen->SetNo(number);
    } else {
      // Reported unless the page checks; the element is drawn with pen 1.
      page.ErrOutPen(pen->GetType());
      pen->SetNo(1);
    }
  }
  return true;
}

// The answer is left in m_openSection. False means that the pipe's data could not be read, not
// that the section is closed, and m_openSection then keeps its former value.
bool CBeltDep::CheckOpenSection(const CObjectManager& store, const CSpan& span) {
  std::wstring shape;
  if (!CProfileDrawPage::GetPipeInfo(&store, span.GetSubAttribute(L"spsecrecname"), nullptr, nullptr, nullptr, nullptr,
                                     nullptr, &shape))
    return false;
  m_openSection = shape == L"obox" || shape == L"ubox";
  return true;
}

// After this the band has no settings, and its methods answer false or empty text until
// LoadSettings or SetSettings is called. Pen numbers go to 0, which is off, until the next
// LoadPens.
void CBeltDep::Initialize() {
  m_settings.reset();
  m_store = nullptr, m_page = nullptr;
  m_titleDrawn[0] = m_titleDrawn[1] = false;
  for (CPenNumberPenType* pen : {&m_textPen, &m_mholeLinePen, &m_glLinePen, &m_plannedPen, &m_existingPen})
    pen->SetNo(0);
  m_origin = m_gapEnd = CProfileEntPos();
  m_prefix.clear(), m_suffix.clear(), m_alongPrefix.clear(), m_alongSuffix.clear(), m_avePrefix.clear(),
      m_aveSuffix.clear();
  m_rounding.Initialize();
  m_reversed = m_targetPipe = m_groundChoice = m_changeChoice = 0;
  m_openSection = m_coverBand = false;
  m_firstSpan = m_lastSpan = 0;
}

// The settings are duplicated, so the two bands can change theirs independently. Store, page,
// title flags and line flags are left out because Draw and DrawLayout set them anew.
void CBeltDep::Copy(const CBeltDep& other) {
  m_settings = other.m_settings ? std::make_unique<CBeltDat>(*other.m_settings) : nullptr;
  m_textPen = other.m_textPen, m_mholeLinePen = other.m_mholeLinePen, m_glLinePen = other.m_glLinePen;
  m_plannedPen = other.m_plannedPen, m_existingPen = other.m_existingPen;
  m_origin = other.m_origin, m_gapEnd = other.m_gapEnd;
  m_prefix = other.m_prefix, m_suffix = other.m_suffix, m_alongPrefix = other.m_alongPrefix;
  m_alongSuffix = other.m_alongSuffix, m_avePrefix = other.m_avePrefix, m_aveSuffix = other.m_aveSuffix;
  m_rounding = other.m_rounding;
  m_reversed = other.m_reversed, m_targetPipe = other.m_targetPipe, m_groundChoice = other.m_groundChoice;
  m_changeChoice = other.m_changeChoice;
  m_openSection = other.m_openSection, m_coverBand = other.m_coverBand;
  m_firstSpan = other.m_firstSpan, m_lastSpan = other.m_lastSpan;
}

bool CBeltDep::LoadSettings(const CDrawformdat* format, const CDrawbeltdat* band) {
  m_settings = std::make_unique<CBeltDat>();
  return m_settings->Load(format, band);
}

bool CBeltDep::SetSettings(const CBeltDat& settings) {
  m_settings = std::make_unique<CBeltDat>(settings);
  return true;
}

// Without settings, these questions all answer no.
bool CBeltDep::IsDrawAtGlChange() const { return m_settings && m_settings->GcVLineFlg.DrawFlg; }
bool CBeltDep::IsDrawAtMidMhole() const { return m_settings && m_settings->MidMholeVLineFlg.DrawFlg; }
// A line needs both its setting and a pen number other than 0, so the answer holds only after
// LoadPens.
bool CBeltDep::IsGapLineAtGlChange() const {
  return m_settings && m_settings->GcVLineFlg.BeltFlg.InteritemLineFlg && m_glLinePen.GetNo() != 0;
}
bool CBeltDep::IsLineAtGlChange() const {
  return m_settings && m_settings->GcVLineFlg.BeltFlg.LineFlg && m_glLinePen.GetNo() != 0;
}
bool CBeltDep::IsGapLineAtMhole() const {
  return m_settings && m_settings->MholeVLineFlg.BeltFlg.InteritemLineFlg && m_mholeLinePen.GetNo() != 0;
}
bool CBeltDep::IsLineAtMhole() const {
  return m_settings && m_settings->MholeVLineFlg.BeltFlg.LineFlg && m_mholeLinePen.GetNo() != 0;
}
bool CBeltDep::IsDrawAlongside() const { return m_settings && m_settings->dbdflg4 != 0; }
bool CBeltDep::IsDrawAtKukan() const { return m_settings && m_settings->KdVLineFlg.DrawFlg; }
bool CBeltDep::IsDrawAverage() const { return m_settings && m_settings->dbdaveflg != 0; }
bool CBeltDep::IsDrawAverageTitle() const { return m_settings && m_settings->dbdavetl != 0; }

// Takes over one row's direction, span range, rounding and texts. For a reversed row the two end
// spans change places, so the walk starts at the row's end span and x falls as it goes on.
bool CBeltDep::SetLayout(const CObjectManager& store, const CProfileLayoutDat& row, const std::wstring& figKey,
                         const std::wstring& modeKey) {
  if (!m_settings) return false;
  const CBeltDat& s = *m_settings;
  m_reversed = row.GetDir() != 0 ? 1 : 0;
  m_firstSpan = static_cast<int32_t>(m_reversed ? row.GetEndSpanID() : row.GetSTSpanID());
  m_lastSpan = static_cast<int32_t>(m_reversed ? row.GetSTSpanID() : row.GetEndSpanID());
  const CDrawfig* figures = nullptr;
  const CCalcfig* calc = nullptr;
  // The figures come from the first span walked and serve the whole row.
  if (!CProfileDrawPage::GetDrawFig(&store, m_firstSpan, &figures, &calc) || figures == nullptr) return false;
  // The band's own digits and rounding mode win when its flag is set and its record is there;
  // otherwise the figures' values under the band's two keys apply.
  if (s.dbddtfigflg != 0 && s.Drawbeltdat != nullptr)
    m_rounding.Set(s.Drawbeltdat->GetSubAttributeInt(L"dbddtfig", 0), s.Drawbeltdat->GetSubAttributeInt(L"dbddtfigmode", 0));
  else
    m_rounding.Set(figures->GetSubAttributeInt(figKey.c_str(), 0), figures->GetSubAttributeInt(modeKey.c_str(), 0));
  m_targetPipe = s.dbdflg9;
  // 1 chooses the existing ground; any other value chooses the planned one in DrawGlChanges.
  m_groundChoice = s.dbdflg2;
  m_changeChoice = s.dbdflg3;
  m_prefix = s.dbdftext1, m_suffix = s.dbdatext1;
  m_alongPrefix = s.dbdftext3, m_alongSuffix = s.dbdatext3;
  m_avePrefix = s.dbdftext2, m_aveSuffix = s.dbdatext2;
  return true;
}

// Succeeds without touching the average, which DrawLayout has already set to 0.
bool CBeltDep::CalcSpanAverage(CProfileDrawPage&, CObjectManager&, const CSpan&, double&) { return true; }

// The four values are the upper end, its alongside value, the lower end and its alongside value.
// Here all stay unset, and unset values give no text.
bool CBeltDep::CalcSpanValues(CObjectManager&, const CSpan&, CSpanCale&, int, Values& values) {
  values.fill(kBeltDepUnset);
  return true;
}

// Puts the two pairs that meet at a manhole in order of rising x. With 2.10 at the previous span's
// lower end and 2.35 at this span's upper end, a forward row gives 2.10 then 2.35, a reversed row
// 2.35 then 2.10.
bool CBeltDep::MakeMholeValues(double previousLower, double previousLowerAlongside, const Values& span,
                               Values& out) const {
  if (m_reversed)
    out = {span[0], span[1], previousLower, previousLowerAlongside};
  else
    out = {previousLower, previousLowerAlongside, span[0], span[1]};
  return true;
}

// Unset gives an empty text, which DrawValueTexts takes as a sign to leave out the whole pair.
std::wstring CBeltDep::ValueText(double value) const {
  if (!DepIsSet(value) || !m_settings) return L"";
  return CDrawBeltDoubleItem::FormatDrawValue(value, m_rounding, m_settings->GetRevision(), m_prefix, m_suffix);
}

std::wstring CBeltDep::AlongsideText(double value) const {
  if (!DepIsSet(value) || !m_settings) return L"";
  return CDrawBeltDoubleItem::FormatDrawValue(value, m_rounding, m_settings->Revision2, m_alongPrefix, m_alongSuffix);
}

// Unlike the two methods above, this has no test for an unset value: whatever number comes in is
// formatted, 0 included.
std::wstring CBeltDep::AverageText(double value) const {
  if (!m_settings) return L"";
  return CDrawBeltDoubleItem::FormatDrawValue(value, m_rounding, m_settings->GetRevision(), m_settings->dbdftext2,
                                              m_settings->dbdatext2);
}

// Places a text with regard to the last one written in the row, whose position and width are in
// the context. Texts must therefore be written in walking order.
double CBeltDep::PlaceX(const CBeltDepFuncArg& context, double wanted, double width) const {
  return calc_value_text_pos(m_reversed, context.x, context.textWidth, wanted, width);
}

// Writes up to two value pairs at m_origin. Even places hold the values, odd places their
// alongside values. False means only that settings or page are absent.
bool CBeltDep::DrawValueTexts(const Values& values, CBeltDepFuncArg& context, bool drawLine, uint8_t mask,
                              bool avoidOverlap) {
  if (!m_settings || m_page == nullptr) return false;
  std::vector<std::wstring> texts, seconds;
  bool firstMade = false;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i % 2 == 0) {
      const std::wstring text = ValueText(values[i]);
      firstMade = !text.empty();
      if (firstMade) texts.push_back(text);
    } else if (firstMade) {
      // An alongside text is added even when empty, which keeps seconds in step with texts. With
      // {2.10, unset, unset, 3.00} there is one value text and one empty second; 3.00 is dropped
      // because its own value is unset.
      seconds.push_back(AlongsideText(values[i]));
    }
  }
  const double width = m_page->GetTextDrawWid(m_settings.get(), texts, seconds);
  const double x = avoidOverlap ? PlaceX(context, m_origin.GetX(), width) : context.x;
  // Type 0 stands for no line. If both masks are given and both lines are on, the manhole pen wins
  // because it is tested last.
  DrawPenType linePen = 0;
  if ((mask & kGlChangeMask) != 0 && IsLineAtGlChange()) linePen = m_glLinePen.GetType();
  if ((mask & kMholeMask) != 0 && IsLineAtMhole()) linePen = m_mholeLinePen.GetType();
  const bool wrote = CProfileDrawPage::DrawMholeText(m_settings.get(), m_origin, CProfileEntPos(x, m_origin.GetY()),
                                                     texts, seconds, m_textPen.GetNo() != 0, m_textPen.GetType(),
                                                     drawLine, linePen, context.entities);
  // Only a text really written becomes the neighbour for the next PlaceX; a blank one leaves the
  // earlier neighbour in force.
  if (wrote) context.x = x, context.textWidth = width;
  // Nothing to write (no value, or the text pen switched off) is no failure.
  return true;
}

// Joins m_origin and m_gapEnd, so the caller must have moved both to the wanted x first. A pen
// type of 0 draws nothing.
void CBeltDep::DrawGapVLine(EntArray& out, uint8_t mask) const {
  DrawPenType pen = 0;
  if ((mask & kMholeMask) != 0) pen = m_mholeLinePen.GetType();
  else if ((mask & kGlChangeMask) != 0) pen = m_glLinePen.GetType();
  if (pen == 0) return;
  out.push_back(std::make_unique<CProfileEntLine>(m_origin, m_gapEnd, pen));
}

// The result goes into m_titleDrawn: an empty title counts as done, while a switched-off pen gives
// false and lets a later row of the same tier try again.
bool CBeltDep::DrawAverageTitle(EntArray& out) {
  if (m_textPen.GetNo() == 0 || !m_settings) return false;
  const CBeltDat& s = *m_settings;
  if (s.dbdavetltx.empty()) return true;
  CProfileFontDat font = s.DataFontDat;
  // The x comes from the band's title area and not from the row: with a left gap of 10, a title
  // width of 30 and a margin of 5 it is 45. The y is the middle of the data height.
  double x = s.beltlgap + s.belttlwid + s.beltmrgwid, y = m_origin.GetY() + s.dbddathi * 0.5, angle = 0;
  // Direction 0 is level text, lowered by half its size. Any other direction turns it by 90
  // degrees and moves it sideways by the font's line gap.
  if (s.dbdavetldir == 0) {
    font.SetCdchpos(0), font.SetCdcvpos(8);
    y -= font.GetDftsize() / 2;
  } else {
    font.SetCdchpos(6), font.SetCdcvpos(8);
    angle = 90;
    x += font.GetDftlgap();
  }
  out.push_back(std::make_unique<CProfileEntText>(CProfileEntPos(x, y), s.dbdavetltx, angle, font, m_textPen.GetType()));
  return true;
}

bool CBeltDep::DrawAverage(double value, double x, CBeltDepFuncArg& context) {
  if (!m_settings || m_page == nullptr) return false;
  const std::wstring text = AverageText(value);
  const double width = m_page->GetTextDrawWid(m_settings.get(), text, true);
  const double placed = PlaceX(context, x, width);
  CProfileDrawPage::DrawMholeAve(m_settings.get(), placed, m_origin.GetY(), text, m_textPen.GetNo(),
                                 m_textPen.GetType(), context.entities);
  // The average counts as the neighbour for the next text, so a following value is placed with
  // regard to it.
  context.x = placed, context.textWidth = width;
  return true;
}

// DrawMholeValues calls this with the last two values unset, so at most one pair is written.
bool CBeltDep::DrawMholePair(const Values& values, bool drawLine, CBeltDepFuncArg& context) {
  return DrawValueTexts(values, context, drawLine, kMholeMask, true);
}
bool CBeltDep::DrawMholeQuad(const Values& values, bool drawLine, CBeltDepFuncArg& context) {
  return DrawValueTexts(values, context, drawLine, kMholeMask, true);
}
// The three interval methods use the change-point mask, so their vertical line follows the
// change-point setting and pen, not the manhole's.
bool CBeltDep::DrawKukanFirst(const Values& values, bool drawLine, CBeltDepFuncArg& context) {
  return DrawValueTexts(values, context, drawLine, kGlChangeMask, true);
}
bool CBeltDep::DrawKukanSecond(const Values& values, bool drawLine, CBeltDepFuncArg& context) {
  return DrawValueTexts(values, context, drawLine, kGlChangeMask, true);
}
bool CBeltDep::DrawKukanBoth(const Values& values, bool drawLine, CBeltDepFuncArg& context) {
  return DrawValueTexts(values, context, drawLine, kGlChangeMask, true);
}

bool CBeltDep::DrawMholeValues(const Values& values, bool previousSkipped, bool thisSkipped, bool drawLine,
                               CBeltDepFuncArg& context) {
  // DrawLayout passes over an open span that follows a skipped one, so at most one of the two
  // flags is set when the call comes from there.
  if (!previousSkipped && !thisSkipped) return DrawMholeQuad(values, drawLine, context);
  // The pair of the span that is not skipped.
  const bool firstPair = (!m_reversed && thisSkipped) || (m_reversed && previousSkipped);
  // Forward order is previous span then this span, reversed order the opposite. If this span is
  // skipped in a forward row, values 0 and 1 are kept; in a reversed row, values 2 and 3.
  const Values pair = firstPair ? Values{values[0], values[1], kBeltDepUnset, kBeltDepUnset}
                                : Values{values[2], values[3], kBeltDepUnset, kBeltDepUnset};
  return DrawMholePair(pair, drawLine, context);
}

bool CBeltDep::DrawOrdinaryMhole(const Values& values, bool previousSkipped, bool thisSkipped, bool drawLine,
                                 CBeltDepFuncArg& context) {
  return DrawMholeValues(values, previousSkipped, thisSkipped, drawLine, context);
}

// The result steers DrawGlChanges: 1 ends the walk of this span without failure, a negative value
// fails the band, and anything else goes on to the next point. Here the walk ends at the first
// point that gets this far.
int CBeltDep::DrawGlChangeValue(double, double, CSpanCale&, double, double, int32_t, bool, bool, bool&, double&,
                                double&, double&, CBeltDepFuncArg&) {
  return 1;
}

bool CBeltDep::DrawKukanValues(const Values& values, int32_t previousSpan, int32_t span, bool drawLine,
                               CBeltDepFuncArg& context) {
  if (!m_settings) return false;
  // The page decides from the group numbers which of the two neighbouring spans counts. The four
  // values are passed on in full in each case, and any other answer writes nothing and still
  // succeeds.
  switch (CProfileDrawPage::chk_kukandata(m_store, previousSpan, span, m_settings->KdGroupNumbers)) {
    case 1: return DrawKukanFirst(values, drawLine, context);
    case 2: return DrawKukanSecond(values, drawLine, context);
    case 3: return DrawKukanBoth(values, drawLine, context);
    default: return true;
  }
}

// Receives the span's own four values, not pairs made by MakeMholeValues. There is no earlier text
// to keep clear of, so it is written at the row's starting x.
bool CBeltDep::DrawFirstMhole(const Values& values, bool drawLine, CBeltDepFuncArg& context) {
  return DrawValueTexts(values, context, drawLine, kMholeMask, false);
}

// Type 1 manholes are written only on request, and the setting for them comes before the interval
// setting: with both on, the ordinary manhole values are written and the interval test is not
// made.
bool CBeltDep::DrawMhole(const Values& values, int type, bool previousSkipped, bool thisSkipped, int32_t previousSpan,
                         int32_t span, bool drawLine, CBeltDepFuncArg& context) {
  if (type != 1) return DrawOrdinaryMhole(values, previousSkipped, thisSkipped, drawLine, context);
  if (IsDrawAtMidMhole()) return DrawMholeValues(values, previousSkipped, thisSkipped, drawLine, context);
  if (IsDrawAtKukan()) return DrawKukanValues(values, previousSpan, span, drawLine, context);
  return true;
}

// Like the first manhole, this gets the last span's own four values, but it is placed with regard
// to the text before it.
bool CBeltDep::DrawLastMhole(const Values& values, bool drawLine, CBeltDepFuncArg& context) {
  return DrawValueTexts(values, context, drawLine, kMholeMask, true);
}

// Walks the change points and interval positions of one span, moving m_origin along with them.
// DrawLayout must have set m_origin to the span's start, and it sets it again afterwards.
bool CBeltDep::DrawGlChanges(CProfileDrawPage& page, const CSpan& span, double length, CSpanCale& cale, GlWalk& walk,
                             CBeltDepFuncArg& context) {
  if (!m_settings) return false;
  const int32_t spanId = static_cast<int32_t>(span.GetObjectId());
  // The list belongs to the page and is filled per span, so it is cleared before this span's
  // change points and then its interval positions are put in.
  page.clear_glchangelist();
  if (!page.get_glchangelist(static_cast<int32_t>(span.GetRouteId()), spanId)) return false;
  if (!page.add_kukandata(spanId, m_settings->KdGroupNumbers)) return false;
  if (!page.is_glchpoint() && !page.is_kukanpoint()) return true;
  // In an open section that the band does not draw, the values are held back although gap lines
  // are still drawn.
  const bool write = IsDrawAtGlChange() && (!m_openSection || IsDrawOpenSection());
  const bool kukan = IsDrawAtKukan();
  const double sign = m_reversed ? -1.0 : 1.0;
  const bool existingChosen = m_groundChoice == 1;
  const bool chosenPen = (existingChosen ? m_existingPen : m_plannedPen).GetNo() != 0;
  double x = m_origin.GetX(), previous = 0;
  bool ok = true;
  for (;;) {
    double distance = 0, level = 0;
    int32_t id = 0;
    int kind = 0;
    const bool more = kukan ? page.get_nextglchangeplus(0, 1, true, &distance, &level, &id, &kind)
                            : page.get_nextglchange(0, true, &distance, &level, &id, &kind);
    if (!more) break;
    // Distances count from the span's start, so the step from the last point is added. At a scale
    // of 500, points at 12 and 20 move x by 24 and then 16. This comes before any point is passed
    // over, which keeps later positions right.
    x += (distance - previous) * 1000 / m_settings->dfdxacale * sign;
    previous = distance;
    double ground = level, alongside = kBeltDepUnset;
    // Reads the planned or the existing ground at this distance. A profile with no value there
    // gives unset, so that no text appears.
    auto profile = [&](bool planned) {
      double value = 0;
      const int32_t found = planned ? cale.getSpanNewGlPt(distance, 0, &value, 1, kDepEps)
                                    : cale.getSpanOldGlPt(distance, 0, &value, 1, kDepEps);
      return found != 0 ? value : kBeltDepUnset;
    };
    // Kind 0 is a point of the planned ground and kind 1 of the existing one. Each counts only if
    // its ground is chosen and its pen is on; the other ground is read only when alongside values
    // are wanted.
    if (kind == 0) {
      if (m_plannedPen.GetNo() == 0 || existingChosen) continue;
      if (IsDrawAlongside()) alongside = profile(false);
    } else if (kind == 1) {
      if (m_existingPen.GetNo() == 0 || !existingChosen) continue;
      if (IsDrawAlongside()) alongside = profile(true);
    } else if (kind == 2) {
      if (!chosenPen) continue;
      alongside = level;
    } else if (kind == 3) {
      // Kind 3 does not use the level handed back; both grounds are read from the profiles at its
      // distance.
      if (!chosenPen) continue;
      ground = profile(!existingChosen);
      alongside = profile(existingChosen);
    } else {
      continue;
    }
    m_origin.SetX(x), m_gapEnd.SetX(x);
    if (m_gapAtGl) DrawGapVLine(context.entities, kGlChangeMask);
    if (!write && !kukan) continue;
    // The average stands at the middle, so it must be written before the first value beyond it to
    // keep the texts in order. In a span of 30 with points at 10, 15 and 22 it comes just before
    // 22; with none beyond 15 it is left to DrawLayout.
    if (IsDrawAverage() && !walk.averageWritten && distance > length / 2 + kDepEps) {
      DrawAverage(walk.pendingAverage, walk.pendingX, context);
      walk.pendingAverage = walk.average, walk.pendingX = walk.averageX;
      walk.averageWritten = true;
    }
    const int r = DrawGlChangeValue(ground, alongside, cale, distance, length, spanId, write, m_lineAtGl, walk.replace,
                                    walk.newLower, walk.newLowerAlongside, walk.lastValue, context);
    if (r == 1) break;
    if (r < 0) {
      ok = false;
      break;
    }
  }
  // Matches the reading by get_nextglchangeplus, and is reached after a failure too because the
  // loop breaks instead of returning.
  if (kukan) page.free_glchangeplus();
  return ok;
}

// Draws one row by walking its spans from m_firstSpan to m_lastSpan. The manhole between two spans
// is drawn on reaching the second, when the values of both are known; the last manhole follows the
// loop's final span.
bool CBeltDep::DrawLayout(CObjectManager& store, CProfileDrawPage& page, const CProfileLayoutDat& row, int index,
                          double height, EntArray& out) {
  // The band with index 0 gets no gap lines.
  m_gapAtMhole = IsGapLineAtMhole() && index > 0;
  m_lineAtMhole = IsLineAtMhole();
  m_gapAtGl = IsGapLineAtGlChange() && index > 0;
  m_lineAtGl = IsLineAtGlChange();
  if (!m_settings) return false;
  const CBeltDat& s = *m_settings;
  double x = m_reversed ? row.GetEndPosition() : row.GetStPosition();
  const double sign = m_reversed ? -1.0 : 1.0;
  // Rows with steps 0 and other rows are two tiers, each with its own gap to the band and its own
  // average title.
  const double bandY = height + (row.GetSteps() == 0 ? s.beltbgap : s.beltbgap2);
  m_origin.Set(x, bandY);
  m_gapEnd.Set(x, bandY - s.dbdgaphi);
  CBeltDepFuncArg context;
  // A width of -1 marks that no text has been written in this row yet.
  context.x = x, context.textWidth = -1;
  const int tier = row.GetSteps() == 0 ? 0 : 1;
  if (IsDrawAverageTitle() && !m_titleDrawn[tier]) m_titleDrawn[tier] = DrawAverageTitle(context.entities);
  dw::IdList spanIds;
  if (!store.GetLowerSpanObjectList(m_firstSpan, m_lastSpan, spanIds)) {
    page.ErrOut(184);
    return false;
  }
  double previousLower = 0, previousLowerAlongside = 0;
  bool previousSkipped = false;
  // Kept for the whole row, because the pending average passes from one span to the next.
  GlWalk walk;
  int32_t previousSpan = 0;
  for (auto it = spanIds.begin(); it != spanIds.end(); ++it) {
    const int32_t id = *it;
    const bool first = it == spanIds.begin(), last = std::next(it) == spanIds.end();
    const CSpan* span = std::as_const(store).GetSpanObjectOriginal(id);
    if (span == nullptr) return false;
    const double length = span->GetSubAttributeDouble(L"splength", 0);
    // The length on paper: a length of 25 at a scale of 500 gives 50. A reversed row starting at x
    // 200 ends this span at 150, with its average at 175.
    const double dx = length * 1000 / s.dfdxacale;
    bool thisSkipped = false;
    if (m_coverBand) {
      if (!CheckOpenSection(store, *span)) return false;
      if (m_openSection && !IsDrawOpenSection()) {
        // An open span at the start of the row or after a skipped one only moves x on. Nothing is
        // drawn at its upper manhole, and if it is the last span the row ends here with what has
        // been drawn so far.
        if (previousSkipped || first) {
          if (last) break;
          previousSkipped = true;
          x += dx * sign;
          previousSpan = id;
          continue;
        }
        // The first open span after a drawn one is still processed, since its upper manhole must
        // show the lower-end value of the span before it.
        thisSkipped = true;
      }
    }
    CSpanCale cale;
    CBeltPassCache* pass = page.GetBeltPassCache();
    // The page's cache is shared between bands when there is one; otherwise the band uses its own.
    if (cale.SpanCaleInit(&store, nullptr, id, false, false, pass != nullptr ? &pass->RouteCache() : &m_routeCache) == 0)
      return false;
    walk.averageX = x, walk.average = 0;
    if (IsDrawAverage()) {
      walk.averageX = x + dx * 0.5 * sign;
      if (!CalcSpanAverage(page, store, *span, walk.average)) return false;
    }
    Values values;
    if (!CalcSpanValues(store, *span, cale, m_groundChoice, values)) return false;
    m_origin.SetX(x), m_gapEnd.SetX(x);
    if (m_gapAtMhole) DrawGapVLine(context.entities, kMholeMask);
    if (!first) {
      // This is the previous span's average, not yet written by the change-point walk. It goes
      // before the manhole's values, so the texts stay in walking order.
      if (IsDrawAverage() && !walk.averageWritten && !previousSkipped)
        DrawAverage(walk.pendingAverage, walk.pendingX, context);
      walk.averageWritten = false;
      Values manhole;
      int type = 0;
      MakeMholeValues(previousLower, previousLowerAlongside, values, manhole);
      if (!CProfileDrawPage::GetMholeType(&store, static_cast<int32_t>(span->GetUpperNodeId()), &type) ||
          !DrawMhole(manhole, type, previousSkipped, thisSkipped, previousSpan, id, m_lineAtMhole, context))
        return false;
    } else if (!DrawFirstMhole(values, m_lineAtMhole, context)) {
      return false;
    }
    walk.lastValue = values[0];
    // Must come after the previous average has been written above, as it replaces it.
    walk.pendingAverage = walk.average, walk.pendingX = walk.averageX;
    if (IsDrawAtGlChange() || IsGapLineAtGlChange() || IsDrawAtKukan()) {
      walk.replace = false;
      walk.spanId = id;
      if (!DrawGlChanges(page, *span, length, cale, walk, context)) return false;
      // Done before the values are stored as the previous span's, so the next manhole or the row's
      // end shows the replaced lower end.
      if (walk.replace) values[2] = walk.newLower, values[3] = walk.newLowerAlongside;
    }
    previousLower = values[2], previousLowerAlongside = values[3];
    previousSkipped = thisSkipped;
    previousSpan = id;
    x += dx * sign;
    m_origin.SetX(x), m_gapEnd.SetX(x);
    if (last) {
      // A skipped last span has already had its upper manhole drawn, and nothing is written at its
      // lower end.
      if (thisSkipped) break;
      if (m_gapAtMhole) DrawGapVLine(context.entities, kMholeMask);
      if (IsDrawAverage() && !walk.averageWritten) DrawAverage(walk.average, walk.averageX, context);
      DrawLastMhole(values, m_lineAtMhole, context);
    }
  }
  // Handed over only when the whole row has succeeded; the earlier returns with false leave out
  // unchanged.
  for (auto& entity : context.entities) out.push_back(std::move(entity));
  return true;
}

// Draws the rows in order into a local list, so one failing row means that out receives nothing
// from this band. The title flags are cleared once per call, not per row, which gives one average
// title per tier.
bool CBeltDep::Draw(CObjectManager* store, CProfileDrawPage* page, const std::vector<const CProfilelayout*>& rows,
                    int index, double height, EntArray& out) {
  m_titleDrawn[0] = m_titleDrawn[1] = false;
  // Set before any drawing, because the text methods measure with the page and DrawKukanValues
  // looks into the store.
  m_store = store, m_page = page;
  m_index = index;
  if (store == nullptr || page == nullptr || !LoadPens(*page)) return false;
  std::wstring figKey, modeKey;
  GetFigKeys(figKey, modeKey);
  EntArray local;
  for (const CProfilelayout* record : rows) {
    CProfileLayoutDat row;
    if (!row.SetLayout(store, record, false) || !SetLayout(*store, row, figKey, modeKey) ||
        !DrawLayout(*store, *page, row, index, height, local))
      return false;
  }
  for (auto& entity : local) out.push_back(std::move(entity));
  return true;
}
