// The manholes of a page (DrawMhole): at every node of every layout row a vertical line from the
// datum line up to the manhole's ground, the elevation marks at the row ends and where the datum
// level has to drop, and, when the format asks for it, each manhole to scale (DrawRealMhole).
//
// Symbols: kx = 1000 / "dfdxacale", ky = 1000 / "dfdyscale"; yDL = the row tier's base height +
// "dlvgap". A row of direction 0 walks downstream from its start position with x growing; any
// other direction walks from its end position with x shrinking, so its marks still stand at the
// left and right ends of the row on paper.
#include <cmath>

#include "base/numeric/compare.h"
#include "drawing/entities/ent_line.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/page_shared.h"
#include "drawing/page/span_walk.h"
#include "keeper/store/object_manager.h"

namespace {

constexpr DrawPenType kMhPen = 14;

double MhKey(const CDrawformdat& f, const wchar_t* key) { return f.GetSubAttributeDouble(key, 0); }
int MhKeyInt(const CDrawformdat& f, const wchar_t* key) { return f.GetSubAttributeInt(key, 0); }

// The ground a manhole stands on for a ground mode: mode 2 lets the route's "rtglmode" choose
// (a missing route counts as 0); 0 is the planned ground, anything else the existing one.
int MhGroundMode(int mode, const CRoute* route) {
  if (mode != 2) return mode;
  return route ? route->GetSubAttributeInt(L"rtglmode", 0) : 0;
}

}  // namespace

double CProfileDrawPage::RebaseDatum(double dl, double lowerInvert, double ground) const {
  // The datum line must stay "pipedlgap" - 0.5 m under the span's lower invert; each drawing step
  // passes the ground of its own choice (manholes the ground of "mholeglmode", pipes and ground
  // lines the planned ground), so rows may re-base differently per step.
  const double gap = m_pDrawformdat ? MhKey(*m_pDrawformdat, L"pipedlgap") : 0.0;
  if (gap > lowerInvert + 0.5 - dl) return GetNewDl(dl, ground, 0.0);
  return dl;
}

int CProfileDrawPage::DrawRealMhole(int32_t nodeId, double x, double y, int groundMode) {
  const CDrawformdat& f = *m_pDrawformdat;
  int penNo = 1;
  DrawPenType penType = kMhPen;
  if (GetDrawPen(kMhPen, &penNo, &penType)) {
    if (penNo == 0) return 1;
  } else {
    ErrOutPen(kMhPen);
  }
  const CNode* node = m_store->GetNodeObjectOriginal(nodeId);
  if (node == nullptr) return 0;
  const double depth = node->GetSubAttributeDouble(groundMode == 1 ? L"oldmholedepth" : L"mholedepth", 0);
  const uint32_t manholeId = m_store->GetManHoleId(node->GetSubAttribute(L"manholecode"));
  if (manholeId == 0) return 1;
  const CManHole* manhole = m_store->GetManHoleObjectOriginal(static_cast<int32_t>(manholeId));
  if (manhole == nullptr) return 0;
  const double kx = 1000.0 / MhKey(f, L"dfdxacale"), ky = 1000.0 / MhKey(f, L"dfdyscale");
  const double w = manhole->GetSubAttributeDouble(L"mhheight", 0) / 2 * kx;
  const double e = depth * ky;
  auto line = [&](double x1, double y1, double x2, double y2) {
    AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(x1, y1), CProfileEntPos(x2, y2), kMhPen, 0u));
  };
  line(x - w, y - e, x - w, y);
  line(x + w, y - e, x + w, y);
  line(x - w, y - e, x + w, y - e);
  line(x - w, y, x + w, y);
  return 1;
}

int CProfileDrawPage::DrawMhole() {
  const CDrawformdat& f = *m_pDrawformdat;
  // The manhole pen is looked up for its report only: its number does not switch the lines off.
  {
    int penNo = 1;
    DrawPenType penType = kMhPen;
    if (!GetDrawPen(kMhPen, &penNo, &penType)) ErrOutPen(kMhPen);
  }
  const double kx = 1000.0 / MhKey(f, L"dfdxacale"), ky = 1000.0 / MhKey(f, L"dfdyscale");
  const double dlvgap = MhKey(f, L"dlvgap");
  const int glMode = MhKeyInt(f, L"mholeglmode");
  const bool real = MhKeyInt(f, L"realmhole") != 0;
  const int realGlMode = real ? MhKeyInt(f, L"realmholeglmode") : 0;
  const int leadBase = MhKeyInt(f, L"mleadbase");
  const double leadGap = MhKey(f, L"mleadgap");
  const bool joinMark = MhKeyInt(f, L"lvlmkby") != 0;
  const int changeMark = MhKeyInt(f, L"lvlmkcng");
  const double gap1 = MhKey(f, L"lvlmkgap1"), gap2 = MhKey(f, L"lvlmkgap2"), gap3 = MhKey(f, L"lvlmkgap3");
  const bool gap1Draw = f.GetSubAttributeBool(L"lvlmkgap1draw", true);
  const bool gap3Draw = f.GetSubAttributeBool(L"lvlmkgap3draw", false);
  const bool zeroLine = f.GetSubAttributeBool(L"drawcodezeromholeline", true);
  const bool zeroEdgeLine = f.GetSubAttributeBool(L"drawcodezeromholeedgeline", true);

  int rowsOfStep[2] = {0, 0};
  for (const CProfilelayout* record : m_listLayout)
    ++rowsOfStep[record->GetSubAttributeInt(L"ploutsteps", 0) != 0 ? 1 : 0];
  int seenOfStep[2] = {0, 0};

  for (const CProfilelayout* record : m_listLayout) {
    CProfileLayoutDat row;
    if (!row.SetLayout(m_store, record, false)) return 0;
    const int step = row.GetSteps() != 0 ? 1 : 0;
    const int nth = ++seenOfStep[step];
    const bool firstOfStep = nth == 1, lastOfStep = nth == rowsOfStep[step];
    const bool down = row.GetDir() == CProfileLayoutDat::LAYOUTDIR_DOWNSTREAM;
    const double s = down ? 1.0 : -1.0;
    double x = down ? row.GetStPosition() : row.GetEndPosition();
    const int32_t first = static_cast<int32_t>(down ? row.GetSTSpanID() : row.GetEndSpanID());
    const int32_t last = static_cast<int32_t>(down ? row.GetEndSpanID() : row.GetSTSpanID());
    const double yDL = StepBase(step) + dlvgap;
    double dl = row.GetDlhi();
    bool failed = false;

    auto baseHeight = [&](double z) {
      if (leadBase == 0) return (m_dPageMaxGl - m_dPageMaxGlDl) * ky + leadGap;
      if (leadBase == 1) return leadGap;
      return (z - dl) * ky + leadGap;
    };
    // The marks at the left end of a row: the start mark on the first row of a step, else the
    // join mark or datum-level text left of the manhole.
    auto leftEndMarks = [&](double b) {
      if (!firstOfStep) {
        const CProfileEntPos at(x - gap2, yDL);
        return joinMark ? DrawLevel(at, dl, b, LEVELMARK_INSIDE, LEVELMARK_ORDINARY) : DrawDlText(at, dl) != 0;
      }
      if (gap1Draw) return DrawLevel(CProfileEntPos(gap1, yDL), dl, b, LEVELMARK_START, LEVELMARK_ORDINARY);
      return true;
    };
    auto rightEndMark = [&](double b) {
      if (lastOfStep && gap3Draw) return DrawLevel(CProfileEntPos(x + gap3, yDL), dl, b, LEVELMARK_END, LEVELMARK_ORDINARY);
      return true;
    };
    auto manholeLine = [&](const CNode& node, int32_t nodeId, double z, bool excused) {
      if (!zeroLine && dw::drawing::is_code_zero_mhole(node) && !excused) return false;
      AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(x, yDL), CProfileEntPos(x, yDL + (z - dl) * ky),
                                               kMhPen, static_cast<uint32_t>(nodeId)));
      return true;
    };
    auto scaled = [&](int32_t nodeId, const CRoute* route, double newGl, double oldGl) {
      const int g = MhGroundMode(realGlMode, route);
      return DrawRealMhole(nodeId, x, yDL + ((g == 0 ? newGl : oldGl) - dl) * ky, g) != 0;
    };

    int index = 0;
    const CSpan* lastDrawn = nullptr;
    dw::drawing::WalkSpansDown(*m_store, first, last, [&](const CSpan& span) {
      const double newGl = span.GetSubAttributeDouble(L"newgl", 0);
      const double oldGl = span.GetSubAttributeDouble(L"oldgl", 0);
      const CRoute* route = m_store->GetRouteObjectOriginal(static_cast<int32_t>(span.GetRouteId()));
      const double z = MhGroundMode(glMode, route) == 0 ? newGl : oldGl;
      const double oldDl = dl;
      dl = RebaseDatum(dl, span.GetSubAttributeDouble(L"lowercentinv", 0), z);
      const bool changed = !zun_same_double(oldDl, dl, 1e-5);
      const double b = baseHeight(z);
      const int32_t nodeId = static_cast<int32_t>(span.GetUpperNodeId());
      const CNode* node = m_store->GetNodeObjectOriginal(nodeId);
      if (node == nullptr) return failed = true, false;
      const bool drawn = manholeLine(*node, nodeId, z, index == 0 && zeroEdgeLine);
      if (index == 0 && !(down ? leftEndMarks(b) : rightEndMark(b))) return failed = true, false;
      if (changed) {
        const CProfileEntPos foot(x, yDL);
        const double shown = down ? dl : oldDl;
        const bool ok = changeMark == 0 ? DrawDlText(foot, shown) != 0
                                        : DrawLevel(foot, shown, b, LEVELMARK_INSIDE,
                                                    changeMark == 2 ? LEVELMARK_ORDINARY : LEVELMARK_DLCHANGE);
        if (!ok) return failed = true, false;
      }
      if (real && drawn && !scaled(nodeId, route, newGl, oldGl)) return failed = true, false;
      x += s * span.GetSubAttributeDouble(L"splength", 0) * kx;
      lastDrawn = &span;
      ++index;
      return true;
    });
    if (failed) return 0;
    if (lastDrawn == nullptr) continue;  // the row's first span is gone: nothing to stand on

    // The node at the end of the walk, with the grounds of the span below it when there is one.
    int32_t lowerId = 0, endNodeId = 0;
    double newGl = 0, oldGl = 0;
    const CRoute* route = nullptr;
    const CSpan* lower = m_store->GetLowerSpan(static_cast<int32_t>(lastDrawn->GetObjectId()), lowerId)
                             ? m_store->GetSpanObjectOriginal(lowerId)
                             : nullptr;
    const CNode* endNode = nullptr;
    if (lower != nullptr) {
      newGl = lower->GetSubAttributeDouble(L"newgl", 0), oldGl = lower->GetSubAttributeDouble(L"oldgl", 0);
      endNodeId = static_cast<int32_t>(lower->GetUpperNodeId());
      route = m_store->GetRouteObjectOriginal(static_cast<int32_t>(lower->GetRouteId()));
      endNode = m_store->GetNodeObjectOriginal(endNodeId);
    } else {
      endNodeId = static_cast<int32_t>(lastDrawn->GetLowerNodeId());
      endNode = m_store->GetNodeObjectOriginal(endNodeId);
      if (endNode != nullptr)
        newGl = endNode->GetSubAttributeDouble(L"ndnewgl", 0), oldGl = endNode->GetSubAttributeDouble(L"ndoldgl", 0);
      route = m_store->GetRouteObjectOriginal(static_cast<int32_t>(lastDrawn->GetRouteId()));
    }
    if (endNode == nullptr) return 0;
    const double z = MhGroundMode(glMode, route) == 0 ? newGl : oldGl;
    const double b = baseHeight(z);
    const bool drawn = manholeLine(*endNode, endNodeId, z, zeroEdgeLine);
    if (!(down ? rightEndMark(b) : leftEndMarks(b))) return 0;
    if (real && drawn && !scaled(endNodeId, route, newGl, oldGl)) return 0;
  }
  return 1;
}
