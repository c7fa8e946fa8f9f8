/*
 * Turns one calculated span and the records around it into the texts, drawing figures and level
 * range that a dialog shows. CollectStepSpan empties the result and hands it to a Collector, whose
 * four steps fill that one object. Their order matters: the ground and invert levels read first
 * serve the manhole depths, and the pipe figures read second serve the clearances. GetSectSize
 * supplies section dimensions; a lateral or crossing without a size gets no row, while an
 * inflowing span keeps its row. RegisterStepRows later takes the finished rows and gives the
 * listed objects their display entries.
 */
#include "solver/stepreview/step_collect.h"

#include <algorithm>

#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/solver_module.h"
#include "solver/span/span_cale.h"
#include "solver/stepreview/stepreview_strings.h"

namespace dw::solver {

namespace {

int32_t IdOf(const CPipeObject* record) { return static_cast<int32_t>(record->GetObjectId()); }

std::wstring Number(double v) { return ListNumber(v); }

// Both figures stay 0 when the section cannot be read; the clearances are then measured from the
// bare invert.
struct PipeFigures {
  double topDepth = 0;  // invert to outer top
  double below = 0;     // under the invert: bottom wall, and the foundation unless the web says not
};

// Holds references only, so the store, the span and the result must outlive it; CollectStepSpan
// creates one for a single run.
class Collector {
 public:
  Collector(CObjectManager& store, CSpanCale& span, CStepSpanData& out) : m_store(store), m_span(span), m_out(out) {}

  // The level range is emptied first and then only widened, so the previous block's inverts count
  // only when that block is present.
  void Run(const CSpanBlock& previous) {
    m_out.levels = {};
    if (previous.Present()) {
      m_out.levels.Widen(previous.upperInvert);
      m_out.levels.Widen(previous.lowerInvert);
    }
    Values();
    Picture();
    Clearances();
    Inlets();
  }

 private:
  void Values() {
    CStepPicture& p = m_out.picture;
    const CNode* upper = m_store.GetNodeObjectOriginal(m_span.GetUpperNodeID());
    // A missing upper node is treated like ndtype 0 and gives text 2454.
    m_out.values[0] = LoadSolverString(upper && upper->GetSubAttributeInt(L"ndtype", 0) != 0 ? 2455 : 2454);
    p.length = m_span.GetSpanLen();
    p.upperInvert = m_span.GetUpperCentInv();
    p.lowerInvert = m_span.GetLowCentInv();
    p.upperPlannedGround = m_span.GetNewgl();
    p.upperExistingGround = m_span.GetOldgl();
    p.lowerPlannedGround = m_span.getSpanLowEndNewGl();
    p.lowerExistingGround = m_span.getSpanLowEndOldGl();
    // These nine figures land in values[1] to values[9], behind the manhole class in values[0].
    // The order here is the order of the array, which has room for exactly ten texts, so another
    // figure needs a larger array.
    const double shown[] = {p.length, m_span.GetSpVe(), m_span.GetQu(), m_span.GetQrAll(false), m_span.GetMargin(),
                            p.upperPlannedGround, p.upperExistingGround, p.lowerPlannedGround, p.lowerExistingGround};
    for (size_t i = 0; i < std::size(shown); ++i) m_out.values[i + 1] = Number(shown[i]);
    m_out.levels.Widen(p.upperInvert);
    m_out.levels.Widen(p.lowerInvert);

    const CWeb* web = m_store.GetWebObjectOriginal(m_span.GetClacWebID());
    const CSpan* stored = m_store.GetSpanObjectOriginal(m_span.GetCalcSpanID());
    // A web or span that the store does not find leaves an empty name or a span number of 0 in the
    // title instead of stopping the collection.
    m_out.title = FormatPositional(LoadSolverString(IDS_SR_TITLE),
                                   {web ? web->GetSubAttribute(L"webname") : std::wstring(), m_span.GetRouteNum(),
                                    std::to_wstring(stored ? stored->GetSubAttributeInt(L"spno", 0) : 0)});
  }

  // Gives 0 for an empty code, for a code the store does not know (id 0) and for an id without a
  // record.
  double ManholeWidth(const std::wstring& code) const {
    const uint32_t id = code.empty() ? 0 : m_store.GetManHoleId(code);
    const CManHole* hole = id != 0 ? m_store.GetManHoleObjectOriginal(static_cast<int32_t>(id)) : nullptr;
    return hole ? hole->GetSubAttributeDouble(L"mhwidth", 0.0) : 0.0;
  }

  // Needs the planned ground and lower invert that Values has put in the picture, and leaves
  // m_pipe ready for Clearances.
  void Picture() {
    CStepPicture& p = m_out.picture;
    p.gradient = m_span.GetSlant();
    // Without a known section the inner height keeps the value it had from the cleared picture.
    if (const auto size = GetSectSize(m_store, m_span.GetSecRecName())) p.innerHeight = size->height;
    p.upperManholeSize = ManholeWidth(m_span.GetMholeCode());
    p.upperManholeDepth = m_span.GetMholeDepth();
    p.lowerManholeSize = ManholeWidth(m_span.GetLowerMholeCode());
    // A lower manhole with the depth flag set shows its own depth. Otherwise the depth runs from
    // planned ground to invert: ground 12.50 and invert 9.80 give 2.70.
    p.lowerManholeDepth =
        m_span.GetLowNdFixDepthFlg() != 0 ? m_span.GetMholeLowDepth() : p.lowerPlannedGround - p.lowerInvert;
    double depth = 0;
    // Here a nonzero return means success, whereas get_secinfo_noerror below reports success with
    // 0.
    if (m_span.calcWaterDepth(&depth) != 0) p.waterDepth = depth;
    double w = 0, hu = 0, hb = 0, hi = 0, tt = 0, tb = 0, foundation = 0;
    int32_t shapeId = 0, attrib = 0;
    if (m_span.get_secinfo_noerror(m_span.GetSecRecName(), &w, &hu, &hb, &shapeId, &hi, &tt, &tb, &foundation,
                                   &attrib) == 0) {
      m_pipe.topDepth = hu;
      // With a bottom wall of 0.10 and a foundation of 0.15, below is 0.25, or 0.10 when the pipe
      // base setting is nonzero.
      m_pipe.below = m_span.GetPipebaseDefine() != 0 ? hb : foundation + hb;
    }
  }

  // Empty when the span calculation gives no height at that distance; callers have to handle this
  // case.
  std::optional<double> InvertAt(double distance) {
    double level = 0;
    if (!m_span.SpanHeightAt(distance, &level)) return std::nullopt;
    return level;
  }

  // The inside bottom of an object of that section code sitting at its outer bottom h.
  std::wstring InsideBottom(const std::wstring& code, double h) {
    // Without a section code there is no wall to add, so the outer bottom is shown as it is.
    if (code.empty()) return Number(h);
    double w = 0, hu = 0, hb = 0, hi = 0, tt = 0, tb = 0, foundation = 0;
    int32_t shapeId = 0, attrib = 0;
    if (m_span.get_secinfo_noerror(code, &w, &hu, &hb, &shapeId, &hi, &tt, &tb, &foundation, &attrib) != 0)
      return L"-";
    // An outer bottom at 5.00 with a bottom wall of 0.10 shows 5.10.
    return Number(h + hb);
  }

  // Builds the row shared by crossings and house connections. The second cell shows the section
  // code when there is one and the figure text otherwise, and the cell order must match that of
  // the change point rows.
  void ClearanceRow(int32_t id, int32_t kind, const std::wstring& type, const std::wstring& figure,
                    const std::wstring& code, const CStepOuterSize& size, double distance, double elevation,
                    bool widthFlag) {
    CClearanceInput in{distance, size.width, size.height, elevation, widthFlag, m_span.GetSlant(), m_pipe.topDepth,
                       m_pipe.below};
    // The callback lets the offset calculation ask for this span's invert at whatever distances it
    // needs.
    const auto offset = ClearanceOffset(in, [this](double d) { return InvertAt(d); });
    m_out.clearanceRows.push_back({id, kind,
                                   {type, code.empty() ? figure : code, Number(size.width), Number(size.height),
                                    Number(distance), Number(elevation), InsideBottom(code, elevation),
                                    ListNumber(offset)}});
  }

  // Appends change points, then crossings, then house connections, each group sorted by distance.
  // The list is not sorted across the groups.
  void Clearances() {
    CStepPicture& p = m_out.picture;
    m_out.levels.Widen(p.upperPlannedGround);
    m_out.levels.Widen(p.upperExistingGround);

    // A reference, not a copy: the sort reorders the span calculation's own list. Points at equal
    // distance keep their order.
    auto& points = *m_span.GetlstGlChangeSpan();
    std::stable_sort(points.begin(), points.end(), [](const CGlChange* a, const CGlChange* b) {
      return a->GetSubAttributeDouble(L"gldist", 0.0) < b->GetSubAttributeDouble(L"gldist", 0.0);
    });
    for (const CGlChange* g : points) {
      const double d = g->GetSubAttributeDouble(L"gldist", 0.0), level = g->GetSubAttributeDouble(L"glelev", 0.0);
      const int32_t type = g->GetSubAttributeInt(L"gltype", 0);
      // The picture takes the point before the invert is tested, so a point without an invert is
      // still drawn but adds no row and does not widen the levels.
      p.changePoints.push_back({IdOf(g), type, d, level});
      const auto invert = InvertAt(d);
      if (!invert) continue;
      const uint32_t typeText = ChangePointTypeText(type);
      // The last cell is the height of the point above the pipe's outer top: level 12.00, invert
      // 9.00 and top depth 0.60 give 2.40.
      m_out.clearanceRows.push_back({IdOf(g), kStepChangePoint,
                                     {LoadSolverString(IDS_SR_CHANGE_POINT), typeText ? LoadSolverString(typeText) : L"",
                                      L"-", L"-", Number(d), Number(level), L"-",
                                      Number(level - (*invert + m_pipe.topDepth))}});
      m_out.levels.Widen(level);
    }

    // The span calculation pairs each intersection with the object that crosses the span.
    std::vector<std::pair<CIntPos*, CPipeObject*>> crossings;
    // The two lists match by position only, so they are paired before sorting; sorting one of them
    // alone would join points to the wrong objects. If the objects run out, the remaining points
    // get null, which Crossing skips.
    auto object = m_span.GetlstIntersSpan()->begin();
    for (CIntPos* point : *m_span.GetlstInterPosSpan()) {
      CPipeObject* crossing = object != m_span.GetlstIntersSpan()->end() ? *object++ : nullptr;
      crossings.emplace_back(point, crossing);
    }
    std::stable_sort(crossings.begin(), crossings.end(), [](const auto& a, const auto& b) {
      return a.first->GetSubAttributeDouble(L"ipdist", 0.0) < b.first->GetSubAttributeDouble(L"ipdist", 0.0);
    });
    for (const auto& [point, crossing] : crossings) Crossing(*point, crossing);

    // Sorted in a copy, so the span's own lateral list keeps its order.
    std::vector<CLateral*> laterals(m_span.GetlstLateralSpan()->begin(), m_span.GetlstLateralSpan()->end());
    std::stable_sort(laterals.begin(), laterals.end(), [](const CLateral* a, const CLateral* b) {
      return a->GetSubAttributeDouble(L"ladist", 0.0) < b->GetSubAttributeDouble(L"ladist", 0.0);
    });
    for (const CLateral* l : laterals) {
      const std::wstring code = l->GetSubAttribute(L"lasecrecname");
      const auto size = GetSectSize(m_store, code);
      // A lateral whose section has no known size is left out of the rows, the picture and the
      // levels.
      if (!size) continue;
      const double d = l->GetSubAttributeDouble(L"ladist", 0.0), h = l->GetSubAttributeDouble(L"laelev", 0.0);
      const CStepOuterSize outer{size->OuterWidth(), size->OuterHeight(), false};
      m_out.levels.Widen(h);
      // Bottom and outer top both count, so that the level range covers the whole pipe.
      m_out.levels.Widen(h + outer.height);
      ClearanceRow(IdOf(l), kStepHouse, LoadSolverString(IDS_SR_HOUSE_CONNECTION), L"", code, outer, d, h,
                   l->GetSubAttributeInt(L"lawidthdefflg", 0) != 0);
      p.houseConnections.push_back({IdOf(l), d, h, outer.width, outer.height, false, true});
    }
  }

  // Handles a facility or another span; a crossing object of any other type is dropped.
  void Crossing(const CIntPos& point, CPipeObject* crossing) {
    // An intersection counts only when its profile is flagged as defined and an object was paired
    // with it.
    if (point.GetSubAttributeInt(L"ipprofiledefflg", 0) == 0 || crossing == nullptr) return;
    const double d = point.GetSubAttributeDouble(L"ipdist", 0.0), h = point.GetSubAttributeDouble(L"ipinv", 0.0);
    std::optional<CStepOuterSize> size;
    std::wstring type, figure, code;
    const bool facility = dynamic_cast<const CInters*>(crossing) != nullptr;
    if (facility) {
      const int32_t shape = crossing->GetSubAttributeInt(L"shape", 0);
      std::optional<CStepOuterSize> catalogue;
      // For shape 0 the inwidth attribute is tried as a section code first, and danmencode
      // replaces it when the catalogue does not know it. If that fails too, the catalogue size
      // stays empty.
      if (shape == 0) {
        std::wstring kind;
        code = crossing->GetSubAttribute(L"inwidth");
        if (m_store.GetSectRecId(code, kind, nullptr) == 0) code = crossing->GetSubAttribute(L"danmencode");
        if (const auto s = GetSectSize(m_store, code)) catalogue = CStepOuterSize{s->OuterWidth(), s->OuterHeight()};
      }
      size = FacilityOuterSize(shape, crossing->GetSubAttributeDouble(L"inwidth", 0.0),
                               crossing->GetSubAttributeDouble(L"inheight", 0.0),
                               crossing->GetSubAttributeDouble(L"itcol", 0.0),
                               crossing->GetSubAttributeDouble(L"itrow", 0.0), catalogue);
      const uint32_t typeText = FacilityTypeText(crossing->GetSubAttributeInt(L"ittype", 0));
      const uint32_t shapeText = FacilityShapeText(shape);
      type = typeText ? LoadSolverString(typeText) : L"";
      figure = shapeText ? LoadSolverString(shapeText) : L"";
    } else if (const auto* other = dynamic_cast<const CSpan*>(crossing)) {
      code = other->GetSubAttribute(L"spsecrecname");
      if (const auto s = GetSectSize(m_store, code)) size = CStepOuterSize{s->OuterWidth(), s->OuterHeight()};
      const CWeb* web = m_store.GetWebObjectOriginal(m_store.GetWebIdFromSpan(other));
      // Disposal type 2 reads as storm; any other type, or a web that is not found, reads as
      // sanitary.
      type = LoadSolverString(web && web->GetDisposalType() == 2 ? IDS_SR_STORM : IDS_SR_SANITARY);
    } else {
      return;
    }
    // Widened before the size test, so a crossing without a size still counts with its bottom
    // level although it gets no row.
    m_out.levels.Widen(h);
    if (!size) return;
    m_out.levels.Widen(h + size->height);
    ClearanceRow(IdOf(crossing), kStepCrossing, type, figure, code, *size, d, h,
                 point.GetSubAttributeInt(L"widthdefflg", 0) != 0);
    // A crossing sewer is listed for its clearance but not drawn.
    m_out.picture.crossings.push_back({IdOf(crossing), d, h, size->width, size->height, size->circular, facility});
  }

  // Ids without a span record are dropped while the order is built, which is why the second loop
  // can use its lookup unchecked.
  void Inlets() {
    dw::IdList ids;
    m_store.GetFlowInSpanToSpan(m_span.GetClacWebID(), m_span.GetCalcSpanID(), ids);
    std::vector<std::pair<int32_t, double>> order;
    for (int32_t id : ids)
      if (const CSpan* s = m_store.GetSpanObjectOriginal(id))
        order.emplace_back(id, s->GetSubAttributeDouble(L"lowercentinv", 0.0));
    // This order also decides which span RegisterStepRows makes visible, because that is the first
    // row.
    OrderInletsByInvert(order);
    for (const auto& [id, invert] : order) {
      const CSpan* s = m_store.GetSpanObjectOriginal(id);
      const CRoute* route = m_store.GetRouteObjectOriginal(static_cast<int32_t>(s->GetRouteId()));
      const std::wstring code = s->GetSubAttribute(L"spsecrecname");
      m_out.inletRows.push_back({id, kStepSpan,
                                 {route ? route->GetSubAttribute(L"routenum") : std::wstring(),
                                  std::to_wstring(s->GetSubAttributeInt(L"spno", 0)), code, Number(invert),
                                  Number(s->GetSubAttributeDouble(L"lowercentcover", 0.0))}});
      m_out.levels.Widen(invert);
      CStepInlet inlet{id, s->GetSubAttributeDouble(L"splength", 0.0), s->GetSubAttributeDouble(L"uppercentinv", 0.0),
                       invert, std::nullopt};
      // An unknown section leaves the inner height empty; the inlet stays in the list and the
      // picture.
      if (const auto size = GetSectSize(m_store, code)) inlet.innerHeight = size->height;
      m_out.picture.inlets.push_back(inlet);
    }
  }

  CObjectManager& m_store;
  CSpanCale& m_span;
  CStepSpanData& m_out;
  PipeFigures m_pipe;
};

}  // namespace

// Returns dimensions only when the code has a record of one of the five kinds below. For round
// kinds one diameter serves as width and height: a diameter of 0.50 with a wall of 0.05 gives
// outer sizes of 0.60.
std::optional<CStepSectionSize> GetSectSize(const CObjectManager& store, const std::wstring& code) {
  if (code.empty()) return std::nullopt;
  std::wstring kind;
  CPipeSection* record = nullptr;
  if (store.GetSectRecId(code, kind, &record) == 0 || record == nullptr) return std::nullopt;
  const auto d = [record](const wchar_t* key) { return record->GetSubAttributeDouble(key, 0.0); };
  if (kind == L"pipe") return CStepSectionSize{d(L"pedia"), d(L"pedia"), d(L"pethick"), d(L"pethick")};
  if (kind == L"cbox") return CStepSectionSize{d(L"cbwidth"), d(L"cbheight"), d(L"cbtthick"), d(L"cbbthick")};
  if (kind == L"obox") return CStepSectionSize{d(L"obbwidth"), d(L"obheight"), d(L"obtthick"), d(L"obbthick")};
  if (kind == L"ubox") return CStepSectionSize{d(L"ubbwidth"), d(L"ubheight"), d(L"ubtthick"), d(L"ubbthick")};
  if (kind == L"egg") return CStepSectionSize{d(L"egdia"), d(L"egdia"), d(L"egthick"), d(L"egthick")};
  return std::nullopt;
}

void CollectStepSpan(CObjectManager& store, CSpanCale& span, const CSpanBlock& previous, CStepSpanData& out) {
  // The collector appends to the row lists, so rows left from an earlier span would otherwise
  // remain.
  out = {};
  Collector(store, span, out).Run(previous);
}

// The inlet list overrides the kind. Kinds other than change point and house connection fall to
// the crossings map.
DisplayMap& StepMapOf(tagSTEPVIEWINFO& view, int32_t kind, bool inletList) {
  if (inletList) return view.inletSpans;
  switch (kind) {
    case kStepChangePoint: return view.changePoints;
    case kStepHouse: return view.houseConnections;
    default: return view.crossings;
  }
}

void RegisterStepRows(tagSTEPVIEWINFO& view, const CStepSpanData& data) {
  for (const CStepListRow& row : data.inletRows) tagSTEPVIEWINFO::Entry(view.inletSpans, row.objectId, view.inletSpanDefault);
  // Set on each registration, so the first inflowing span becomes visible again even if its entry
  // was hidden before.
  if (!data.inletRows.empty())
    tagSTEPVIEWINFO::Entry(view.inletSpans, data.inletRows.front().objectId, view.inletSpanDefault).visible = true;
  for (const CStepListRow& row : data.clearanceRows) {
    // The default must belong to the map that StepMapOf returns for the same kind; a new kind has
    // to be added in both places.
    const tagDISPLAYINFO& deflt = row.kind == kStepChangePoint ? view.changePointDefault
                                  : row.kind == kStepHouse     ? view.houseConnectionDefault
                                                               : view.crossingDefault;
    tagSTEPVIEWINFO::Entry(StepMapOf(view, row.kind, false), row.objectId, deflt);
  }
}

}  // namespace dw::solver
