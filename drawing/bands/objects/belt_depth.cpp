// The level and depth band base and its bands: invert and section levels, depth to the invert,
// excavation depth and cover.
#include "drawing/bands/objects/belt_depth.h"

#include <algorithm>
#include <cmath>
#include <list>

#include "base/numeric/compare.h"
#include "drawing/bands/belt_registry.h"
#include "drawing/entities/ent_text.h"
#include "drawing/entities/layout_dat.h"
#include "drawing/bands/belt_pass_cache.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"
#include "solver/span/gradient_stats.h"
#include "solver/span/span_cale.h"
#include "solver/span/span_state_cache.h"

namespace {

// Works out levels and depths at manholes, ground-change points and interval positions and turns
// them into band texts. CBeltDepthBase gathers grounds, inverts and section sizes from a span's
// cached state and leaves the formula to CalcValue, so a derived band consists of little more than
// that formula and its reading of the flags. Load and then SetLayout must have run before texts
// are made. Averages take a side path: SetItemAverage stores the number in the item,
// MakeNodeTextEnts queues it as an entity, and PlaceTexts writes it once the row has passed its x.
// The three functions that make item texts answer 1 for done, also with nothing to write, and 0
// for failure.
constexpr double kDepthEps = 1e-5;

// An exact comparison is right here, since the marker is assigned and never the result of
// arithmetic.
bool DepthIsSet(double v) { return v != kBeltDepthUnset; }

// Null when the entity is not a text. The pending averages are made as texts in MakeNodeTextEnts,
// which is why PlaceTexts uses the result without a test.
CProfileEntText* AsDepthText(const std::unique_ptr<CProfileEntBase>& entity) {
  return dynamic_cast<CProfileEntText*>(entity.get());
}

}  // namespace

// The same flag means opposite things in the two bands. With dbdflg2 = 1 the depth band measures
// from the planned ground and the cover band from the existing one; with 0 it is the other way
// round. Without settings both take the planned ground.
bool BeltDepthIsPlannedGl(const CBeltDat* settings) { return settings == nullptr || settings->dbdflg2 != 0; }
bool BeltCoverIsPlannedGl(const CBeltDat* settings) { return settings == nullptr || settings->dbdflg2 != 1; }

CBeltDepthBase::CBeltDepthBase(CObjectManager* store, CProfileDrawPage* page, const CDrawformdat* format,
                               const CDrawbeltdat* band)
    : CBelt(store, page, format, band) {}

CBeltDepthBase::~CBeltDepthBase() = default;

// Prefers the cache of the drawing pass, so bands on one page share the span states, and falls
// back to a private cache built on first use. The pointer belongs to the cache, so callers must
// not delete it. Null means there is no store or no state for the span.
CSpanCale* CBeltDepthBase::SpanState(const CSpan& span) {
  if (m_store == nullptr) return nullptr;
  CBeltPassCache* pass = m_page != nullptr ? m_page->GetBeltPassCache() : nullptr;
  if (pass != nullptr) return pass->SpanStates(m_store).Get(static_cast<int32_t>(span.GetObjectId()));
  if (!m_states) m_states = std::make_unique<dw::solver::CSpanStateCache>(m_store);
  return m_states->Get(static_cast<int32_t>(span.GetObjectId()));
}

// A band from outside this family passes on its CBelt part alone. Pending averages and the private
// span cache are left out, as they belong to the row and the band that made them.
void CBeltDepthBase::Copy(const CBelt& other) {
  CBelt::Copy(other);
  if (const auto* depth = dynamic_cast<const CBeltDepthBase*>(&other)) {
    m_calcFig = depth->m_calcFig;
    m_calcRounding = depth->m_calcRounding;
    m_average = depth->m_average;
  }
}

// The base load comes first, as it provides the settings that the switches below are read from.
bool CBeltDepthBase::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBelt::Load(rows) || !m_settings) return false;
  m_ordinaryNodes = true;
  m_drawMask = kNodes;
  // Manholes are drawn in any case. Ground changes join when their line is switched on: kind 0
  // adds the planned points, 1 the existing ones and any other kind both sorts under kGlChanges.
  // MakeGlChangeTexts filters by the same kind, so the two have to agree.
  if (m_settings->GcVLineFlg.DrawFlg) {
    const int kind = GetGlKind(m_settings.get());
    m_drawMask |= kind == 0 ? kGlPlanned : kind == 1 ? kGlExisting : kGlChanges;
  }
  if (m_settings->KdVLineFlg.DrawFlg) m_drawMask |= kKukan;
  m_alwaysKindPositions = true;
  m_centreTexts = false;
  m_keepEmptyValues = true;
  m_mergeEqualValues = true;
  m_textsAtRowEnd = true;
  m_dimension = false;
  m_routeNumBand = false;
  // The text pairs are crossed on purpose: the alongside value uses the third pair and the average
  // the second.
  m_value2.SetPrefix(m_settings->dbdftext3);
  m_value2.SetSuffix(m_settings->dbdatext3);
  m_average.SetPrefix(m_settings->dbdftext2);
  m_average.SetSuffix(m_settings->dbdatext2);
  return true;
}

// Prepares what changes from row to row. The base must run first, because m_rounding and
// m_firstSpan are read below.
bool CBeltDepthBase::SetLayout(double y, const CProfileLayoutDat& row) {
  if (!CBelt::SetLayout(y, row)) return false;
  // Averages not placed in the last row belong to it.
  m_pendingAverages.clear();
  if (IsDrawAverage(m_settings.get())) m_average.SetRounding(m_rounding);
  if (m_store == nullptr) return false;
  // Cleared before the look-up so that a row without calculation figures does not go on using
  // those of the row before. A failed look-up is no error: m_calcFig stays null and FormatValue
  // leaves out the first rounding.
  m_calcFig = nullptr;
  const std::wstring figKey = GetCalcFigKey(), modeKey = GetCalcFigModeKey();
  if (!figKey.empty() && !modeKey.empty()) {
    const CDrawfig* figures = nullptr;
    const CCalcfig* calc = nullptr;
    // The figures are looked up for the first span and then serve the whole row, later spans
    // included.
    if (CProfileDrawPage::GetDrawFig(m_store, m_firstSpan, &figures, &calc) && calc != nullptr) {
      m_calcFig = calc;
      m_calcRounding.Set(calc->GetSubAttributeInt(figKey.c_str(), 4), calc->GetSubAttributeInt(modeKey.c_str(), 0));
    }
  }
  return true;
}

bool CBeltDepthBase::DrawHead(double, EntArray& out) {
  if (!m_settings) return false;
  if (IsDrawAverageTitle(m_settings.get())) return DrawAverageTitle(out);
  return true;
}

// Places the title at the left, after the gap, the title column and the margin: 5 + 40 + 2 gives x
// = 47. Vertically it starts from the middle of the data area. An empty title counts as success.
bool CBeltDepthBase::DrawAverageTitle(EntArray& out) {
  if (!m_settings) return false;
  const CBeltDat& s = *m_settings;
  if (s.dbdavetltx.empty()) return true;
  CProfileFontDat font = s.DataFontDat;
  const double pitch = font.GetDftlgap(), size = font.GetDftsize();
  double x = s.beltlgap + s.belttlwid + s.beltmrgwid;
  double y = m_origin.GetY() + s.dbddathi * 0.5;
  double angle = 0;
  // Direction 0 writes the title level and lowers it by half the text size to centre it. Any other
  // direction turns it by 90 degrees, and it is then moved sideways by one character pitch.
  if (s.dbdavetldir == 0) {
    font.SetCdchpos(0), font.SetCdcvpos(8);
    y -= size / 2;
  } else {
    font.SetCdchpos(6), font.SetCdcvpos(8);
    angle = 90;
    x += pitch;
  }
  // The measured width is corrected by pitch minus size, as in PlaceAverageText: 20 measured with
  // pitch 4 and size 3 gives 21.
  const double width = (m_page != nullptr ? m_page->MeasureTextWidth(font, s.dbdavetltx) : 0) + pitch - size;
  out.push_back(std::make_unique<CProfileEntText>(CProfileEntPos(x, y), s.dbdavetltx, angle, font,
                                                  m_pens[PEN_TEXT].GetType()));
  // The first value of the row keeps clear of the title.
  if (m_reversed == 0) m_previousTextX = x, m_previousTextWidth = width;
  return true;
}

// Lets the base make items for every manhole and then tones down the intermediate ones that are
// not to be shown. They lose their line; with averages on they become extra items, which
// MakeNodeTexts uses for the average alone, and with averages off they are silent. Working on a
// local list keeps items already collected out of the change.
bool CBeltDepthBase::CollectNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan* next,
                                     int32_t nodeId, int role, Items& items) {
  // Intermediate manholes always make items: an average stands between every two nodes.
  Items made;
  bool shown = false;
  if (!CollectEveryNodeItem(x, before, after, next, nodeId, role, made, shown)) return false;
  const bool averages = IsDrawAverage(m_settings.get());
  for (CBeltItem* item : made) {
    if (!shown && item->subkind == 1) {
      item->rowLine = false;
      if (averages) {
        item->extra = true;
        item->validity |= CBeltItem::kValidExtra;
      } else {
        item->noText = true;
      }
    }
    items.push_back(item);
  }
  return true;
}

// Decides which interval texts survive where items share an x. A manhole that writes a value or
// draws its line silences them all, since its figure already stands there; otherwise the first
// interval item keeps its text. Extra items do not count as written, because their average stands
// elsewhere.
bool CBeltDepthBase::ArrangePositions(Positions& positions, Positions&, Positions&, Positions&) {
  for (const auto& position : positions) {
    bool written = false;
    for (const CBeltItem* item : position->items)
      if (item->kind == CBeltItem::KIND_NODE && !item->extra && (!item->noText || item->rowLine)) written = true;
    bool first = true;
    for (CBeltItem* item : position->items) {
      if (item->kind != CBeltItem::KIND_KUKAN) continue;
      if (written || !first) item->noText = true;
      first = false;
    }
  }
  return true;
}

// Collects the section sizes CalcValue needs. For the existing pipe the "sub" section name is
// used, or the design name when that is empty. An unknown section gives an inner height of 0 and
// the result is still true, which is why callers do not test it.
bool CBeltDepthBase::GetSectionInfo(const CSpan& span, bool designPipe, CSpanCale& cale,
                                    CBeltSectionInfo& info) const {
  info = CBeltSectionInfo();
  info.name = span.GetSubAttribute(L"spsecrecname");
  if (!designPipe) {
    const std::wstring sub = span.GetSubAttribute(L"spsecrecnamesub");
    if (!sub.empty()) info.name = sub;
  }
  double w = 0, hu = 0, hb = 0, tt = 0, tb = 0;
  int32_t id = 0;
  if (!cale.get_secinfo(info.name, &w, &hu, &hb, &id, &info.innerHeight, &tt, &tb)) info.innerHeight = 0;
  info.underDepth = designPipe ? cale.getSectUnder(1) : cale.getSectUnderSub(1);
  info.outsideHeight = designPipe ? cale.getSectDepth(1) : cale.getSectDepthSub(1);
  return true;
}

// Works out one or both ends of a span. False means there is no span state; an end that was not
// asked for, or that CalcValue refuses, is reported through the unset marker instead, so callers
// must test the value as well as the result.
bool CBeltDepthBase::CalcSpanEndValues(const CSpan& span, bool plannedGl, bool designPipe, bool wantUpper,
                                       bool wantLower, double& upper, double& lower) {
  upper = lower = kBeltDepthUnset;
  CSpanCale* cale = SpanState(span);
  if (cale == nullptr) return false;
  CBeltSectionInfo info;
  GetSectionInfo(span, designPipe, *cale, info);
  const double upperInvert = designPipe ? cale->getSpanHighHeight(0) : cale->getSpanSubHighHeight(0);
  const double lowerInvert = designPipe ? cale->getSpanLowHeight(0) : cale->getSpanSubLowHeight(0);
  const double upperGround = plannedGl ? cale->getSpanHighEndNewGl() : cale->getSpanHighEndOldGl();
  const double lowerGround = plannedGl ? cale->getSpanLowEndNewGl() : cale->getSpanLowEndOldGl();
  if (wantUpper && !CalcValue(upperGround, upperInvert, info, upper)) upper = kBeltDepthUnset;
  if (wantLower && !CalcValue(lowerGround, lowerInvert, info, lower)) lower = kBeltDepthUnset;
  return true;
}

// With calculation figures the value is rounded twice, first as the design calculation does and
// then as the band writes it. The order matters: rounding half up, 1.2346 becomes 1.235 at three
// places and then 1.24 at two, while rounding once to two places gives 1.23.
std::wstring CBeltDepthBase::FormatValue(double value, const CDrawBeltDoubleItem& item) const {
  if (m_calcFig != nullptr) value = m_calcRounding.CalcRounding(value);
  return item.FormatDrawValue(value, true);
}

// True with an empty text means the end has no value, which is different from failure. The
// alongside text is the same calculation with the ground choice turned round, and is made only for
// a double-value band.
bool CBeltDepthBase::MakeSpanEndTexts(const CSpan* span, bool upperEnd, std::wstring& text, std::wstring& alongside) {
  text.clear(), alongside.clear();
  if (span == nullptr || m_store == nullptr || !m_settings) return false;
  const bool planned = IsPlannedGl(m_settings.get()), design = IsDesignPipe(m_settings.get());
  double upper = 0, lower = 0;
  if (!CalcSpanEndValues(*span, planned, design, upperEnd, !upperEnd, upper, lower)) return false;
  const double value = upperEnd ? upper : lower;
  if (DepthIsSet(value)) text = FormatValue(value, m_value1);
  if (!IsDoubleValue(*m_settings)) return true;
  if (!CalcSpanEndValues(*span, !planned, design, upperEnd, !upperEnd, upper, lower)) return false;
  const double other = upperEnd ? upper : lower;
  if (DepthIsSet(other)) alongside = FormatValue(other, m_value2);
  return true;
}

// Makes the texts for a point at a distance along the span. A caller that knows a level passes it
// in; an unset level is read from the ground line at that distance. If the pipe height or the
// level is still unset after that, the result is true and the text stays empty.
bool CBeltDepthBase::MakePointTexts(const CSpan* span, double distance, double ground, double alongsideGround,
                                    std::wstring& text, std::wstring& alongside) {
  text.clear(), alongside.clear();
  if (span == nullptr || m_store == nullptr || !m_settings) return false;
  CSpanCale* cale = SpanState(*span);
  if (cale == nullptr) return false;
  const bool planned = IsPlannedGl(m_settings.get()), design = IsDesignPipe(m_settings.get());
  double height = 0;
  if (!(design ? cale->SpanHeightAt(distance, &height) : cale->SpanHeightAtSub(distance, &height))) return false;
  if (!DepthIsSet(height)) return true;
  // A level that the point does not carry comes from the ground line at its distance.
  auto profile = [&](bool plannedLine, double& level) {
    return (plannedLine ? cale->getSpanNewGlPt(distance, 0, &level, 1, kDepthEps)
                        : cale->getSpanOldGlPt(distance, 0, &level, 1, kDepthEps)) != 0;
  };
  if (!DepthIsSet(ground) && !profile(planned, ground)) return false;
  if (!DepthIsSet(ground)) return true;
  CBeltSectionInfo info;
  GetSectionInfo(*span, design, *cale, info);
  double value = 0;
  // Here a refused calculation is written as 0, whereas at a span end it leaves no text.
  if (!CalcValue(ground, height, info, value)) value = 0;
  text = FormatValue(value, m_value1);
  if (!IsDoubleValue(*m_settings)) return true;
  if (!DepthIsSet(alongsideGround) && !profile(!planned, alongsideGround)) return false;
  if (!DepthIsSet(alongsideGround)) return true;
  // The pipe height is the one found for the first value; only the ground changes between the two.
  if (!CalcValue(alongsideGround, height, info, value)) value = 0;
  alongside = FormatValue(value, m_value2);
  return true;
}

// Adds a text and its alongside text together, so that an index means the same value in both
// lists. For that reason an empty alongside text is added too. An end without a value, or one that
// failed, adds nothing and is not reported.
void CBeltDepthBase::AppendSpanEndTexts(const CSpan* span, bool upperEnd, std::vector<std::wstring>& texts,
                                        std::vector<std::wstring>& seconds) {
  std::wstring text, alongside;
  if (!MakeSpanEndTexts(span, upperEnd, text, alongside) || text.empty()) return;
  texts.push_back(text);
  if (m_settings && IsDoubleValue(*m_settings)) seconds.push_back(alongside);
}

// Finds the manhole position at the item's x and lists the code-zero manholes that follow it
// without a break. False means that no manhole stands at that x.
bool CBeltDepthBase::FindAverageRun(const CBeltItem& item, size_t& index, std::vector<size_t>& codeZero) const {
  codeZero.clear();
  // The positions are sorted in drawing direction, and multiplying by m_direction lets one
  // comparison serve both ways. For x values 300, 200, 100 and direction -1, a search for 200
  // gives (300 - 200) * -1 = -100 and moves on, then 0 at 200 and stops.
  const auto at = std::lower_bound(m_nodePositions.begin(), m_nodePositions.end(), item.x,
                                   [&](const auto& position, double value) {
                                     return (position->x - value) * m_direction < -kDepthEps;
                                   });
  if (at == m_nodePositions.end() || !zun_is_zero((*at)->x - item.x, kDepthEps)) return false;
  index = static_cast<size_t>(at - m_nodePositions.begin());
  for (size_t i = index + 1; i < m_nodePositions.size(); ++i) {
    const Items& items = m_nodePositions[i]->items;
    // The test for an empty list is needed because all_of is true for one, which would carry the
    // run across a position without manhole items.
    if (items.empty() || !std::all_of(items.begin(), items.end(), [](const CBeltItem* c) { return c->codeZero; }))
      break;
    codeZero.push_back(i);
  }
  return true;
}

// Passes the band's flag readings to its own CalcSpanAverage. On failure the value is reset to the
// marker, so no half-made number can be drawn.
bool CBeltDepthBase::CalcNodeAverage(int32_t spanId, double& value) {
  const CBeltDat* s = m_settings.get();
  if (!CalcSpanAverage(spanId, IsConsiderGlChange(s), IsPlannedGl(s), IsDesignPipe(s), value)) {
    value = kBeltDepthUnset;
    return false;
  }
  return true;
}

// Averages over several spans as if the code-zero manholes between them were not there. For
// manholes A, b, c, D with b and c code-zero, the spans are A-b, b-c and c-D, and positions
// receives b, c and D. The manhole that ends the run is included, as the caller needs its x.
bool CBeltDepthBase::CalcRunAverage(const CBeltItem& item, size_t index, double& value,
                                    std::vector<CBeltItemPosition*>& positions) {
  positions.clear();
  if (item.spanAfter == nullptr || m_store == nullptr || !m_settings) return false;
  const CBeltDat* s = m_settings.get();
  const bool consider = IsConsiderGlChange(s), planned = IsPlannedGl(s), design = IsDesignPipe(s);
  std::vector<const CSpan*> spans{item.spanAfter};
  std::vector<CGlChange*> points;
  // Ground-change points are gathered span by span along with the run. A span for which none are
  // returned simply adds nothing.
  auto addPoints = [&](const CSpan* span) {
    if (!consider || span == nullptr) return;
    std::vector<CGlChange*> found;
    if (m_store->GetAllGlChangeObjectArrayFromSpan(span, found, nullptr, true, GetGlKind(s)))
      points.insert(points.end(), found.begin(), found.end());
  };
  addPoints(item.spanAfter);
  for (size_t i = index + 1; i < m_nodePositions.size(); ++i) {
    CBeltItemPosition* position = m_nodePositions[i].get();
    // Added before the code-zero test, so that the closing manhole gets into the list.
    positions.push_back(position);
    const Items& items = position->items;
    const bool allCodeZero =
        !items.empty() && std::all_of(items.begin(), items.end(), [](const CBeltItem* c) { return c->codeZero; });
    if (!allCodeZero) break;
    const CSpan* next = items.front()->spanAfter;
    if (next == nullptr) break;
    spans.push_back(next);
    addPoints(next);
  }
  double upper = 0, lower = 0, unused = 0;
  // The average needs the two outer ends of the run. A single span supplies both in one call; a
  // longer run takes the upper end from its first span and the lower end from its last, and the
  // inner ends go to unused.
  if (!CalcSpanEndValues(*spans.front(), planned, design, true, spans.size() == 1, upper, spans.size() == 1 ? lower
                                                                                                          : unused))
    return false;
  if (spans.size() > 1 && !CalcSpanEndValues(*spans.back(), planned, design, false, true, unused, lower)) return false;
  return CalcRangeAverage(spans, points, consider, upper, lower, design, m_rounding.GetNumOfDigit(),
                          m_rounding.GetRoundingInt(), value);
}

// Stores the average to be drawn from this manhole onwards. When code-zero manholes have no line
// of their own and at least one follows, the spans up to the next ordinary manhole share one
// average; otherwise the next span has its own. The valid flag is set only for a usable number,
// and MakeNodeTextEnts draws nothing without it.
void CBeltDepthBase::SetItemAverage(CBeltItem& item) {
  size_t index = 0;
  std::vector<size_t> codeZero;
  const bool found = FindAverageRun(item, index, codeZero);
  double value = kBeltDepthUnset;
  if (found && !m_settings->ZeroMholeVLineFlg.DrawFlg && !codeZero.empty()) {
    std::vector<CBeltItemPosition*> run;
    if (CalcRunAverage(item, index, value, run) && DepthIsSet(value)) {
      item.value = value;
      item.validity |= CBeltItem::kValidValue;
      // Stretches the item to the end of the run, so that the text is centred over the whole run
      // and not over its first span.
      if (run.size() > 1) item.endX = run.back()->x;
    }
    // A failed run average ends here without falling back to a single span, whose figure would
    // stand for a stretch it does not cover.
    return;
  }
  if (item.spanAfter != nullptr && CalcNodeAverage(static_cast<int32_t>(item.spanAfter->GetObjectId()), value) &&
      DepthIsSet(value)) {
    item.value = value;
    item.validity |= CBeltItem::kValidValue;
  }
}

// A manhole can carry two values, the lower end of the span before it and the upper end of the
// span after it, added in that order. The row's start has no span before it and its end none after
// it, so those sides are left out. The end starts no average for the same reason.
int CBeltDepthBase::MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts,
                                  std::vector<std::wstring>& seconds) {
  if (item.noText) return 1;
  if (m_store == nullptr || !m_settings) return 0;
  if (!item.extra) {
    if (item.role != CBeltItem::ROLE_START) AppendSpanEndTexts(item.spanBefore, false, texts, seconds);
    if (item.role != CBeltItem::ROLE_END) AppendSpanEndTexts(item.spanAfter, true, texts, seconds);
  }
  if (item.role != CBeltItem::ROLE_END && IsDrawAverage(m_settings.get())) SetItemAverage(item);
  return 1;
}

// A point belonging to the ground line that the settings leave out is passed over as success. The
// level comes from the point's own record; the alongside level is left unset, so MakePointTexts
// reads it from the other ground line.
int CBeltDepthBase::MakeGlChangeTexts(CBeltItem& item, std::vector<std::wstring>& texts,
                                      std::vector<std::wstring>& seconds) {
  if (item.noText) return 1;
  if (!m_settings) return 0;
  const int kind = GetGlKind(m_settings.get());
  if ((kind == 0 && item.subkind == 1) || (kind == 1 && item.subkind == 0)) return 1;
  if (item.span == nullptr || item.record == nullptr) return 0;
  std::wstring text, alongside;
  // For change and interval items, value holds the distance along the span, while SetItemAverage
  // uses the same field of a manhole item for the average.
  if (!MakePointTexts(item.span, item.value, item.record->GetSubAttributeDouble(L"glelev", 0), kBeltDepthUnset, text,
                      alongside))
    return 0;
  if (!text.empty()) {
    texts.push_back(text);
    if (IsDoubleValue(*m_settings)) seconds.push_back(alongside);
  }
  return 1;
}

// An interval position has no level of its own, so both are passed unset and read from the ground
// lines.
int CBeltDepthBase::MakeKukanTexts(CBeltItem& item, std::vector<std::wstring>& texts,
                                   std::vector<std::wstring>& seconds) {
  if (item.noText) return 1;
  if (!m_settings) return 0;
  if (item.span == nullptr) return 0;
  std::wstring text, alongside;
  if (!MakePointTexts(item.span, item.value, kBeltDepthUnset, kBeltDepthUnset, text, alongside)) return 0;
  if (!text.empty()) {
    texts.push_back(text);
    if (IsDoubleValue(*m_settings)) seconds.push_back(alongside);
  }
  return 1;
}

// Corrects the alongside texts where a planned and an existing change point form a pair. It
// replaces texts that are already there, so the items' texts must have been made before; a point
// without an alongside text is left alone. A band with single values has nothing to do here.
int CBeltDepthBase::BeginPosition(double&, double&, double&, const Items& items) {
  if (!m_settings || !IsDoubleValue(*m_settings)) return 1;
  Items changes;
  for (CBeltItem* item : items)
    if (item->kind == CBeltItem::KIND_GLCHANGE) changes.push_back(item);
  std::vector<size_t> used;
  for (size_t i = 0; i < changes.size(); ++i) {
    CBeltItem* partner = nullptr;
    if (!FindGlChangePair(changes, i, partner, used) || partner == nullptr || partner == changes[i]) continue;
    if (partner->record == nullptr) continue;
    // The alongside value of a paired point is the partner's own level, not the ground line's.
    std::wstring text, alongside;
    // The main text made by this call is dropped; just the alongside one is taken over.
    if (!MakePointTexts(partner->span, partner->value, kBeltDepthUnset,
                        partner->record->GetSubAttributeDouble(L"glelev", 0), text, alongside))
      return 0;
    if (!alongside.empty() && !changes[i]->seconds.empty()) changes[i]->seconds.front() = alongside;
  }
  return 1;
}

// After the base has made the manhole's own texts, builds the average as a separate entity and
// queues it. It cannot be written now, because its x lies further along the row and overlap is
// resolved in the order of writing.
int CBeltDepthBase::MakeNodeTextEnts(double xBefore, double x, double xAfter, CBeltItem& item, bool& made,
                                     EntArray& outTexts, EntArray& outSeconds) {
  const int result = CBelt::MakeNodeTextEnts(xBefore, x, xAfter, item, made, outTexts, outSeconds);
  if (result != 1) return result;
  if (!m_settings) return 0;
  if (!IsDrawAverage(m_settings.get()) || (item.validity & CBeltItem::kValidValue) == 0 || item.spanAfter == nullptr)
    return 1;
  CProfileFontDat font = m_settings->DataFontDat;
  font.SetCdchpos(6), font.SetCdcvpos(8);
  CProfileEntPos at = GetTextPos();
  // Halfway between the manhole and the end of its span or run: 100 and 180 give 140.
  at.SetX((item.x + item.endX) / 2);
  auto text = std::make_unique<CProfileEntText>(at, m_average.FormatDrawValue(item.value, true), 0, font,
                                                m_pens[PEN_TEXT].GetType());
  text->SetParentId(item.spanAfter->GetObjectId());
  m_pendingAverages.push_back(std::move(text));
  return 1;
}

// The base is called last, so the texts of this position are pushed clear of the averages written
// before them.
bool CBeltDepthBase::PlaceTexts(const Items& items, double x, EntArray& texts, double& width, EntArray& out,
                                bool withSpacing) {
  // An average is written just before the texts of the first position beyond it. A position
  // that places nothing (all its items silent) leaves its average to the next one, so every
  // average lying before this position goes now.
  while (!m_pendingAverages.empty()) {
    // With direction 1, an average at 140 waits while the position at 100 is placed (40 is not
    // negative) and goes out ahead of the one at 180 (-40). Checking the front alone is enough as
    // long as averages are queued in drawing order.
    const double at = AsDepthText(m_pendingAverages.front())->GetInsPosX();
    if ((at - x) * m_direction >= -kDepthEps) break;
    double averageWidth = 0;
    // Ownership is taken before the erase, which would otherwise destroy the text.
    std::unique_ptr<CProfileEntBase> text = std::move(m_pendingAverages.front());
    m_pendingAverages.erase(m_pendingAverages.begin());
    if (!PlaceAverageText(std::move(text), averageWidth, out)) return false;
  }
  return CBelt::PlaceTexts(items, x, texts, width, out, withSpacing);
}

// Moves the text along the row if the one before it is in the way, lowers it by half the text size
// to centre it, and records it as the previous text so that the next one clears it. The raw
// pointer stays usable after the move, because the entity itself stays where it is and only its
// owner changes.
bool CBeltDepthBase::PlaceAverageText(std::unique_ptr<CProfileEntBase> entity, double& width, EntArray& out) {
  CProfileEntText* text = AsDepthText(entity);
  if (text == nullptr || !m_settings) return false;
  const CProfileFontDat& font = m_settings->DataFontDat;
  const double measured = m_page != nullptr ? m_page->MeasureTextWidth(font, text->GetText()) : 0;
  width = measured + (font.GetDftlgap() - font.GetDftsize());
  const double x = CalcTextPos(m_previousTextX, m_previousTextWidth, text->GetInsPosX(), width);
  text->SetInsPos(x, text->GetInsPosY() - font.GetDftsize() / 2);
  out.push_back(std::move(entity));
  m_previousTextX = x, m_previousTextWidth = width;
  return true;
}

// ---- the level bands

bool CBeltInv::IsDesignPipe(const CBeltDat* settings) const { return settings == nullptr || settings->dbdflg9 == 0; }

// The level bands, this one and the section ones below, leave the ground unused; their figures
// depend on the pipe alone.
bool CBeltInv::CalcValue(double, double invert, const CBeltSectionInfo&, double& value) const {
  value = invert;
  return true;
}

// Replaces the base's rule for interval items with the shared one that keeps one text per
// position.
bool CBeltInv::ArrangePositions(Positions& positions, Positions&, Positions&, Positions&) {
  BeltOneTextPerPosition(positions);
  return true;
}

// Inner top of the pipe: invert 7.50 and inner height 0.60 give 8.10. If the section was not found
// the inner height is 0 and the figure equals the invert.
bool CBeltSecHi::CalcValue(double, double invert, const CBeltSectionInfo& info, double& value) const {
  value = invert + info.innerHeight;
  return true;
}

// Centre of the pipe, half the inner height above the invert: 7.50 + 0.30 = 7.80.
bool CBeltSecCent::CalcValue(double, double invert, const CBeltSectionInfo& info, double& value) const {
  value = invert + info.innerHeight * 0.5;
  return true;
}

// Outside top. The outside height is counted from the invert, so no wall thickness is added
// separately: 7.50 + 0.65 = 8.15.
bool CBeltSecTop::CalcValue(double, double invert, const CBeltSectionInfo& info, double& value) const {
  value = invert + info.outsideHeight;
  return true;
}

// Underside of the foundation: with an under-depth of 0.20, 7.50 - 0.20 = 7.30.
bool CBeltSecBase::CalcValue(double, double invert, const CBeltSectionInfo& info, double& value) const {
  value = invert - info.underDepth;
  return true;
}

bool CBeltSecDepth::IsDesignPipe(const CBeltDat* settings) const {
  return settings == nullptr || settings->dbdflg9 == 0;
}

// Ground down to the invert itself, without foundation or wall: 10.00 - 7.50 = 2.50.
bool CBeltSecDepth::CalcValue(double ground, double invert, const CBeltSectionInfo&, double& value) const {
  value = ground - invert;
  return true;
}

// ---- the excavation-depth band

bool CBeltDepth::IsDrawAverage(const CBeltDat* settings) const { return settings != nullptr && settings->dbdaveflg != 0; }
bool CBeltDepth::IsDrawAverageTitle(const CBeltDat* settings) const {
  return settings == nullptr || settings->dbdavetl != 0;
}
bool CBeltDepth::IsPlannedGl(const CBeltDat* settings) const { return BeltDepthIsPlannedGl(settings); }
bool CBeltDepth::IsDesignPipe(const CBeltDat* settings) const { return settings == nullptr || settings->dbdflg9 == 0; }
// The flag works in reverse: 0 takes the ground-change points into the average, any other value
// leaves them out.
bool CBeltDepth::IsConsiderGlChange(const CBeltDat* settings) const {
  return settings == nullptr || settings->dbdflg3 == 0;
}

// Ground down to the underside of the foundation, the same formula as CBeltDigdep::PointValue, so
// the two drawing paths agree: 10.00 - (7.50 - 0.20) = 2.70.
bool CBeltDepth::CalcValue(double ground, double invert, const CBeltSectionInfo& info, double& value) const {
  value = ground - (invert - info.underDepth);
  return true;
}

// The end values are handed over ready-made, so they must come from CalcValue of this same band.
// The pipe is passed as 0 for the design pipe and 1 for the existing one.
bool CBeltDepth::CalcRangeAverage(const std::vector<const CSpan*>& spans, const std::vector<CGlChange*>& points,
                                  bool considerChanges, double upper, double lower, bool designPipe, int32_t figures,
                                  int32_t mode, double& value) {
  if (m_store == nullptr) return false;
  return GetAveMinMaxDepth(m_store, spans, points, 0, considerChanges, upper, lower, designPipe ? 0 : 1, figures,
                           mode, value);
}

// The average comes from the page, so it is not available to a band without one.
bool CBeltDepth::CalcSpanAverage(int32_t spanId, bool considerChanges, bool plannedGl, bool designPipe,
                                 double& value) {
  if (m_page == nullptr) return false;
  // The depth figure reads the planned ground for a non-zero ground selector.
  return m_page->GetSpanDepth(m_store, spanId, 0, 0, considerChanges, plannedGl ? 1 : 0, &value, designPipe ? 0 : 1);
}

// ---- the cover band

bool CBeltCover::IsDrawAverage(const CBeltDat* settings) const { return settings != nullptr && settings->dbdaveflg != 0; }
bool CBeltCover::IsDrawAverageTitle(const CBeltDat* settings) const {
  return settings == nullptr || settings->dbdavetl != 0;
}
bool CBeltCover::IsPlannedGl(const CBeltDat* settings) const { return BeltCoverIsPlannedGl(settings); }
bool CBeltCover::IsDesignPipe(const CBeltDat* settings) const { return settings == nullptr || settings->dbdflg9 == 0; }
bool CBeltCover::IsConsiderGlChange(const CBeltDat* settings) const {
  return settings == nullptr || settings->dbdflg3 == 0;
}

// Ground down to the outside top of the pipe: 10.00 - 7.50 - 0.65 = 1.85. Unlike CBeltCoverV16,
// this band always computes the cover and does not read the stored one.
bool CBeltCover::CalcValue(double ground, double invert, const CBeltSectionInfo& info, double& value) const {
  value = ground - invert - info.outsideHeight;
  return true;
}

bool CBeltCover::CalcRangeAverage(const std::vector<const CSpan*>& spans, const std::vector<CGlChange*>& points,
                                  bool considerChanges, double upper, double lower, bool designPipe, int32_t figures,
                                  int32_t mode, double& value) {
  if (m_store == nullptr) return false;
  return GetAveMinMaxCover(m_store, spans, points, 0, considerChanges, upper, lower, designPipe ? 0 : 1, figures,
                           mode, value);
}

bool CBeltCover::CalcSpanAverage(int32_t spanId, bool considerChanges, bool plannedGl, bool designPipe,
                                 double& value) {
  if (m_page == nullptr) return false;
  // The cover figure reads the existing ground for a non-zero ground selector.
  return m_page->GetSpanCover(m_store, spanId, 0, 0, considerChanges, plannedGl ? 0 : 1, &value, designPipe ? 0 : 1);
}

// m_drawOpenCulverts must be known before items are collected, because IsOpenSection depends on
// it.
bool CBeltCover::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBeltDepthBase::Load(rows) || !m_settings) return false;
  m_drawOpenCulverts = m_settings->dbdflg1 != 0;
  return true;
}

// True means the span has no cover to write. When open culverts are drawn the answer is false for
// every span, so callers need no switch of their own. A missing span, or a section that cannot be
// looked up, counts as not open. The design section's name decides, also when the band shows the
// existing pipe.
bool CBeltCover::IsOpenSection(const CSpan* span) const {
  if (m_drawOpenCulverts || m_store == nullptr || span == nullptr || m_page == nullptr) return false;
  std::wstring shape;
  if (!m_page->GetPipeInfo(span->GetSubAttribute(L"spsecrecname"), nullptr, nullptr, nullptr, nullptr, nullptr,
                           &shape))
    return false;
  return shape == L"obox" || shape == L"ubox";
}

// The base's items go into a local list first, so that silencing touches this manhole's items and
// not those already collected.
bool CBeltCover::CollectNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan* next, int32_t nodeId,
                                 int role, Items& items) {
  Items made;
  if (!CBeltDepthBase::CollectNodeItem(x, before, after, next, nodeId, role, made)) return false;
  if (!m_drawOpenCulverts && m_store != nullptr) {
    for (CBeltItem* item : made) {
      // A side without a span counts as open: a node between open culverts (or at a row end
      // beside one) has no cover to show and no line.
      const bool openBefore = item->spanBefore == nullptr || IsOpenSection(item->spanBefore);
      const bool openAfter = item->spanAfter == nullptr || IsOpenSection(item->spanAfter);
      if (openBefore && openAfter) item->noText = true, item->rowLine = false, item->gapLine = false;
    }
  }
  items.insert(items.end(), made.begin(), made.end());
  return true;
}

// The base's logic with open spans left out side by side: between an open culvert and a closed
// pipe the pipe's cover is still written. An open span after the manhole gets no average either. A
// missing span passes the open test as not open and is then ignored by AppendSpanEndTexts.
int CBeltCover::MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) {
  if (item.noText) return 1;
  if (m_store == nullptr || !m_settings) return 0;
  if (!item.extra) {
    if (item.role != CBeltItem::ROLE_START && !IsOpenSection(item.spanBefore))
      AppendSpanEndTexts(item.spanBefore, false, texts, seconds);
    if (item.role != CBeltItem::ROLE_END && !IsOpenSection(item.spanAfter))
      AppendSpanEndTexts(item.spanAfter, true, texts, seconds);
  }
  if (item.role != CBeltItem::ROLE_END && IsDrawAverage(m_settings.get()) && !IsOpenSection(item.spanAfter))
    SetItemAverage(item);
  return 1;
}

namespace {

// The number is the band type through which a layout row finds its class, so it must match the
// stored settings. Registration happens while the program starts.
const dw::drawing::CBeltRegistration kBeltCoverRegistration(12, &MakeBeltObject<CBeltCover>);
const dw::drawing::CBeltRegistration kBeltInvRegistration(13, &MakeBeltObject<CBeltInv>);
const dw::drawing::CBeltRegistration kBeltSecHiRegistration(14, &MakeBeltObject<CBeltSecHi>);
const dw::drawing::CBeltRegistration kBeltSecCentRegistration(15, &MakeBeltObject<CBeltSecCent>);
const dw::drawing::CBeltRegistration kBeltSecTopRegistration(16, &MakeBeltObject<CBeltSecTop>);
const dw::drawing::CBeltRegistration kBeltSecBaseRegistration(17, &MakeBeltObject<CBeltSecBase>);
const dw::drawing::CBeltRegistration kBeltSecDepthRegistration(18, &MakeBeltObject<CBeltSecDepth>);
const dw::drawing::CBeltRegistration kBeltDepthRegistration(19, &MakeBeltObject<CBeltDepth>);

}  // namespace
