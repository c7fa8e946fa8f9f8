// The pipes that join a row at its manholes (DrawInPipe) and the inflows and outflows attached to
// its spans (DrawInqPipe), both drawn as cross sections at the manhole.
//
// A joining pipe's section stands at its own lower invert on the manhole's vertical; the span
// in front of a row (GetStInPipe) and the span below its last manhole are drawn shortened
// (DrawStOmitPipe, DrawEndOmitPipe). Each joining pipe may get a leader: its text block is
// placed (GetLeaderEndPos) clear of the blocks already placed on the row, in tenths of a
// millimetre as whole numbers so that blocks that only touch do not collide.
//
// The inflow/outflow sections stand over the band block's top without "dlvgap": they mark the
// invert they stand for relative to the block, not to the datum line.
#include <algorithm>
#include <utility>

#include "drawing/page/draw_page.h"
#include "drawing/page/span_walk.h"
#include "keeper/store/object_manager.h"

namespace {

double InflowKey(const CDrawformdat& f, const wchar_t* key) { return f.GetSubAttributeDouble(key, 0); }

// The format stores the leader sides 1 and 2 the other way round.
int InflowLeaderSide(int stored) { return stored == 1 ? 2 : stored == 2 ? 1 : stored; }

int RouteFloworder(const CObjectManager& store, const CSpan& span) {
  const CRoute* route = store.GetRouteObjectOriginal(static_cast<int32_t>(span.GetRouteId()));
  return route ? route->GetSubAttributeInt(L"floworder", 0) : 0;
}

bool RectsMeet(CProfileDrawPage::InPipeRect a, CProfileDrawPage::InPipeRect b) {
  auto normal = [](CProfileDrawPage::InPipeRect& r) {
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
  };
  normal(a), normal(b);
  return std::max(a.left, b.left) < std::min(a.right, b.right) && std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// Draws each record of the list that belongs to the span number, at its own invert.
template <class Record>
bool DrawFlowSections(CProfileDrawPage& page, const std::vector<const Record*>& list, const wchar_t* spanKey,
                      const wchar_t* nameKey, const wchar_t* invertKey, const CProfileEntPos& start, int penNo,
                      DrawPenType pen, double threshold, int spanNo, double dl, double ky) {
  for (const Record* record : list) {
    const int number = record->GetSubAttributeInt(spanKey, 0);
    const std::wstring name = record->GetSubAttribute(nameKey);
    if (number == 0 || number != spanNo || name.empty()) continue;
    const CProfileEntPos at(start.GetX(), start.GetY() + (record->GetSubAttributeDouble(invertKey, 0) - dl) * ky);
    if (!page.DrawSection(at, name.c_str(), 0, penNo, pen, threshold, 1, true)) return false;
  }
  return true;
}

}  // namespace

int32_t CProfileDrawPage::GetStInPipe(int32_t spanId) {
  const CSpan* span = m_store ? std::as_const(*m_store).GetSpanObjectOriginal(spanId) : nullptr;
  if (span == nullptr) return 0;
  const CRoute* route = m_store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
  if (route == nullptr) return 0;
  // The web's spans by lower manhole, indexed once per store state.
  dw::IdList candidates = FlowInSpans(static_cast<int32_t>(route->GetWebId()), *span), sorted;
  GetSpanInvList(*m_store, candidates, sorted);
  return sorted.empty() ? 0 : sorted.front();
}

bool CProfileDrawPage::GetLeaderEndPos(int32_t spanId, int side, int countSide2, int countOther, double yDL, double yS,
                                       const CProfileEntPos& lastSide2, const CProfileEntPos& lastOther,
                                       const CProfileEntPos& start, const std::vector<InPipeRect>& placed,
                                       CProfileEntPos& end, InPipeRect& rect, int upperInvert) {
  double ha = 0, hb = 0, w = 0;
  if (!GetInPipeDrawWid(spanId, &ha, &hb, &w, upperInvert)) return false;
  const CDrawformdat& f = *GetFormat();
  const double gapX = InflowKey(f, L"lleadwidgap"), gapY = InflowKey(f, L"lleadhigap");
  const bool left = side == 2;
  auto rectOf = [&](const CProfileEntPos& e) {
    InPipeRect r;
    r.top = static_cast<int>((e.GetY() + ha) * 10);
    r.bottom = static_cast<int>((e.GetY() - hb) * 10);
    r.left = static_cast<int>((left ? e.GetX() - w : e.GetX()) * 10);
    r.right = static_cast<int>((left ? e.GetX() : e.GetX() + w) * 10);
    return r;
  };
  CProfileEntPos e(left ? start.GetX() - gapX : start.GetX() + gapX, start.GetY() - gapY);
  // A block that straddles the main pipe's invert goes below it.
  if (yS - (e.GetY() - hb) > 1e-5 && (e.GetY() + ha) - yS > 1e-5) e.SetY(yS - ha);
  const CProfileEntPos first = e;
  rect = rectOf(e);
  const InPipeRect firstRect = rect;
  const int sameSideCount = left ? countSide2 : countOther;
  const CProfileEntPos& sameSideLast = left ? lastSide2 : lastOther;
  for (int attempt = 1; attempt <= 15; ++attempt) {
    bool meets = false;
    for (const InPipeRect& other : placed)
      if (RectsMeet(rect, other)) {
        meets = true;
        break;
      }
    if (!meets) {
      end = e;
      return true;
    }
    if (attempt == 1) {
      if (sameSideCount > 0) e.Set(sameSideLast.GetX(), sameSideLast.GetY() - (ha + hb));
    } else {
      e.SetY(e.GetY() - (ha + hb));
      if (yDL - (e.GetY() - hb) > 1e-5)
        e.Set(left ? e.GetX() - gapX : e.GetX() + gapX, start.GetY() - (ha + gapY));
    }
    rect = rectOf(e);
  }
  end = first;
  rect = firstRect;
  return true;
}

bool CProfileDrawPage::DrawInPipe() {
  const CDrawformdat& f = *m_pDrawformdat;
  // The outline pens of every pipe kind, looked up once (with their reports).
  PipePen pens[4][2];
  for (int kind = 0; kind < 4; ++kind)
    for (int attrib = 0; attrib < 2; ++attrib) {
      DrawPenType specific = 0, fallback = 0;
      PipeOutlinePenTypes(kind == 3 ? 0 : kind, attrib, kind == 3, specific, fallback);
      pens[kind][attrib] = ResolvePipePen(specific, fallback);
    }
  const double kx = 1000.0 / InflowKey(f, L"dfdxacale"), ky = 1000.0 / InflowKey(f, L"dfdyscale");
  const double dlvgap = InflowKey(f, L"dlvgap"), threshold = InflowKey(f, L"scalepipe");
  const bool omitted = f.GetSubAttributeInt(L"comittype", 0) != 0;
  const int leaderMode = f.GetSubAttributeInt(L"lleadon", 0);
  const bool leaders = leaderMode == 1 || leaderMode == 3;
  const bool halves = f.GetSubAttributeInt(L"inpipehalf", 0) != 0;
  const int inSide = InflowLeaderSide(f.GetSubAttributeInt(L"lleadinpipedir", 0));
  const int outSide = InflowLeaderSide(f.GetSubAttributeInt(L"lleadoutpipedir", 0));
  const bool pressurePens = f.GetSubAttributeInt(L"pressspen", 0) == 1;
  const CObjectManager& store = *m_store;

  for (const CProfilelayout* record : m_listLayout) {
    CProfileLayoutDat row;
    if (!row.SetLayout(m_store, record, false)) return false;
    const double yDL = StepBase(row.GetSteps() != 0 ? 1 : 0) + dlvgap;
    const bool down = row.GetDir() == CProfileLayoutDat::LAYOUTDIR_DOWNSTREAM;
    const double s = down ? 1.0 : -1.0;
    double x = down ? row.GetStPosition() : row.GetEndPosition();
    const auto first = static_cast<int32_t>(down ? row.GetSTSpanID() : row.GetEndSpanID());
    const auto last = static_cast<int32_t>(down ? row.GetEndSpanID() : row.GetSTSpanID());
    double dl = row.GetDlhi();
    dw::IdList chain;
    dw::drawing::WalkSpansDown(store, first, last, [&](const CSpan& span) {
      chain.push_back(static_cast<int32_t>(span.GetObjectId()));
      return true;
    });
    const int32_t front = GetStInPipe(first);
    // The span in front of the row ends at the row's first manhole: it is drawn on the datum
    // that manhole is drawn on, the row's own lowered where the row's first span lowers it (a
    // deep first pipe), so that it meets the pipe leaving the manhole and stays over the datum
    // line with its leader.
    double frontDl = dl;
    if (front != 0) {
      if (!chain.empty()) {
        const CSpan& leaving = *store.GetSpanObjectOriginal(chain.front());
        frontDl = RebaseDatum(dl, leaving.GetSubAttributeDouble(L"lowercentinv", 0),
                              leaving.GetSubAttributeDouble(L"newgl", 0));
      }
      chain.push_front(front);
      x -= store.GetSpanObjectOriginal(front)->GetSubAttributeDouble(L"splength", 0) * kx * s;
    }
    std::vector<InPipeRect> placed;
    int counts[2] = {0, 0};  // leaders at the manhole on side 2 and on the other side
    CProfileEntPos lastEnds[2];
    // Places and draws one leader from start and counts it on its side.
    auto leader = [&](int32_t spanId, int side, const CProfileEntPos& start, double yS, int upperInvert) {
      CProfileEntPos end;
      InPipeRect rect;
      if (!GetLeaderEndPos(spanId, side, counts[0], counts[1], yDL, yS, lastEnds[0], lastEnds[1], start, placed, end,
                           rect, upperInvert))
        return false;
      placed.push_back(rect);
      if (!DrawInPipeLeader(start, end, spanId, side, upperInvert)) return false;
      const int at = side == 2 ? 0 : 1;
      lastEnds[at] = end;
      ++counts[at];
      return true;
    };
    const auto direction = row.GetDir();
    const auto steps = row.GetSteps();
    for (int32_t spanId : chain) {
      const CSpan& span = *store.GetSpanObjectOriginal(spanId);
      const bool isFront = spanId == front;
      const double L = span.GetSubAttributeDouble(L"splength", 0) * kx;
      const double lowerInvert = span.GetSubAttributeDouble(L"lowercentinv", 0);
      if (!isFront) dl = RebaseDatum(dl, lowerInvert, span.GetSubAttributeDouble(L"newgl", 0));
      const double spanDl = isFront ? frontDl : dl;
      const double yS = (lowerInvert - spanDl) * ky + yDL;
      counts[0] = counts[1] = 0;
      // The manhole end of the span in front: where the shortened pipe meets the row's first
      // manhole, and where its leader starts whether the pipe is drawn or not.
      CProfileEntPos frontEnd;
      if (isFront) {
        double upper = 0, lower = 0;
        get_centerinv(spanId, upper, lower);
        frontEnd.Set(x + L * s, (lower - frontDl) * ky + yDL);
        if (omitted && DrawStOmitPipe(spanId, direction, steps, x, frontDl, frontEnd) == 0) return false;
      }
      dw::IdList connected, sorted;
      const auto lowerNode = static_cast<int32_t>(span.GetLowerNodeId());
      if (!store.GetConnectALlSpanToNode(lowerNode, connected)) return false;
      GetSpanInvList(store, connected, sorted);
      for (int32_t joinId : sorted) {
        if (joinId == spanId && !isFront) continue;
        const CSpan* join = store.GetSpanObjectOriginal(joinId);
        if (join == nullptr || static_cast<int32_t>(join->GetUpperNodeId()) == lowerNode) continue;
        CProfileEntPos start = frontEnd;
        int side = 0;
        if (joinId == front) {
          side = inSide == 0 || inSide == 3 ? (s > 0 ? 2 : 1) : inSide;
        } else {
          double upper = 0, lower = 0;
          get_centerinv(joinId, upper, lower);
          start.Set(x + L * s, (lower - spanDl) * ky + yDL);
          const bool lowerOrder = RouteFloworder(store, span) < RouteFloworder(store, *join);
          const int half = halves ? (lowerOrder ? 2 : 1) : 0;
          const CRoute* route = store.GetRouteObjectOriginal(static_cast<int32_t>(join->GetRouteId()));
          const std::wstring name = join->GetSubAttribute(L"spsecrecname");
          // A pipe without a section yet (still being designed) has nothing to show.
          if (name.empty()) continue;
          const int routeAttrib = route ? route->GetSubAttributeInt(L"rtattrib", 0) : 0;
          const bool pressure = pressurePens && get_sectionId(name) != 0 && IsPresspipe(name) == 1;
          const PipePen& pen = pens[pressure ? 3 : routeAttrib == 0 ? 0 : routeAttrib == 1 ? 1 : 2]
                                   [join->GetSubAttributeInt(L"spattrib", 0) == 0 ? 0 : 1];
          if (!DrawSection(start, name.c_str(), half, pen.number, pen.type, threshold, 0, true)) return false;
          side = inSide == 0 ? (s > 0 ? 2 : 1) : inSide == 3 ? (lowerOrder ? 2 : 1) : inSide;
        }
        if (leaders && !leader(joinId, side, start, yS, 0)) return false;
      }
      x += L * s;
    }
    int32_t below = 0;
    if (!chain.empty() && store.GetLowerSpan(chain.back(), below) && omitted) {
      CProfileEntPos end;
      if (!DrawEndOmitPipe(below, direction, steps, x, dl, end)) return false;
      const CSpan& lastSpan = *store.GetSpanObjectOriginal(chain.back());
      const double yS = (lastSpan.GetSubAttributeDouble(L"lowercentinv", 0) - dl) * ky + yDL;
      const int side = outSide == 0 || outSide == 3 ? (s > 0 ? 1 : 2) : outSide;
      if (leaders && !leader(below, side, end, yS, 1)) return false;
    }
  }
  return true;
}

bool CProfileDrawPage::DrawAreainq(const std::vector<const CAreaInq*>& list, const CProfileEntPos& start, int penNo,
                                   DrawPenType pen, double threshold, int spanNo, double dl, double ky) {
  return DrawFlowSections(*this, list, L"arspannum", L"arsecrecname", L"arinv", start, penNo, pen, threshold, spanNo,
                          dl, ky);
}

bool CProfileDrawPage::DrawFixinq(const std::vector<const CFixInq*>& list, const CProfileEntPos& start, int penNo,
                                  DrawPenType pen, double threshold, int spanNo, double dl, double ky) {
  return DrawFlowSections(*this, list, L"fxspannum", L"fxsecrecname", L"fxinv", start, penNo, pen, threshold, spanNo,
                          dl, ky);
}

bool CProfileDrawPage::DrawAreaoutq(const std::vector<const CAreaOutq*>& list, const CProfileEntPos& start, int penNo,
                                    DrawPenType pen, double threshold, int spanNo, double dl, double ky) {
  return DrawFlowSections(*this, list, L"aospannum", L"aosecrec", L"aoinv", start, penNo, pen, threshold, spanNo, dl,
                          ky);
}

bool CProfileDrawPage::DrawOutq(const std::vector<const COutq*>& list, const CProfileEntPos& start, int penNo,
                                DrawPenType pen, double threshold, int spanNo, double dl, double ky) {
  return DrawFlowSections(*this, list, L"oqspannum", L"oqsecrecname", L"oqinv", start, penNo, pen, threshold, spanNo,
                          dl, ky);
}

bool CProfileDrawPage::DrawInqPipe() {
  constexpr DrawPenType kMarkerPen = 7;
  const int penNo = PenNumber(kMarkerPen);
  const CDrawformdat& f = *m_pDrawformdat;
  const double kx = 1000.0 / InflowKey(f, L"dfdxacale"), ky = 1000.0 / InflowKey(f, L"dfdyscale");
  const double threshold = InflowKey(f, L"scalepipe");
  const CObjectManager& store = *m_store;
  for (const CProfilelayout* record : m_listLayout) {
    if (record == nullptr) continue;
    CProfileLayoutDat row;
    if (!row.SetLayout(m_store, record, false)) return false;
    CProfileEntPos point;
    int32_t first = 0, last = 0;
    double s = 1;
    GetPoint_Base(row, m_dBeltFrameTop, m_dBeltFrameTop2, 0, point, first, last, s);
    // The markers at the row's last manhole belong to the span below it.
    int32_t below = 0;
    if (store.GetLowerSpan(last, below)) last = below;
    double dl = row.GetDlhi();
    int32_t previousRoute = 0;
    RouteFlows flows;
    bool failed = false;
    dw::drawing::WalkSpansDown(store, first, last, [&](const CSpan& span) {
      // A span without a known section (the pipes left it out with their message) is passed
      // over; its markers stay undrawn, the page goes on.
      const bool known =
          GetPipeInfo(span.GetSubAttribute(L"spsecrecname"), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
      dl = RebaseDatum(dl, span.GetSubAttributeDouble(L"lowercentinv", 0), span.GetSubAttributeDouble(L"newgl", 0));
      const auto routeId = static_cast<int32_t>(span.GetRouteId());
      if (routeId != previousRoute) flows = RouteFlows(), GetQIdList(routeId, flows), previousRoute = routeId;
      const int spanNo = span.GetSubAttributeInt(L"spno", 0);
      if (known && (!DrawAreainq(flows.areaInflows, point, penNo, kMarkerPen, threshold, spanNo, dl, ky) ||
                    !DrawFixinq(flows.fixedInflows, point, penNo, kMarkerPen, threshold, spanNo, dl, ky) ||
                    !DrawAreaoutq(flows.areaOutflows, point, penNo, kMarkerPen, threshold, spanNo, dl, ky) ||
                    !DrawOutq(flows.outflows, point, penNo, kMarkerPen, threshold, spanNo, dl, ky)))
        return failed = true, false;
      point.Set(point.GetX() + span.GetSubAttributeDouble(L"splength", 0) * kx * s, point.GetY());
      return true;
    });
    if (failed) return false;
  }
  return true;
}
