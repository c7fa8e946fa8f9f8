// The route, span, design-result and manhole blocks of the calculation data list.
#include <cmath>

#include "keeper/store/object_manager.h"
#include "solver/datalist/datalist_strings.h"
#include "solver/datalist/list_helpers.h"
#include "solver/datalist/log_data.h"
#include "solver/datalist/span_figures.h"
#include "solver/span/route_cache.h"

namespace {

using dw::solver::Decimals;

// Ids of the words written in the type columns. They go through the WriteString overload that
// takes an id, so none of these numbers appears in the list.
constexpr uint32_t kMainRoute = 2452, kBranchRoute = 2453;
// Routes and manholes share these words, but only a route can come out as planned; a manhole is
// either new or existing.
constexpr uint32_t kNew = 2454, kExisting = 2455, kPlanned = 2456;
constexpr uint32_t kFix = 2461, kNonFixed = 2462;
constexpr uint32_t kNoSubsidy = 2618, kSubsidy = 2619;

}  // namespace

// Writes one line for the route, mixing its stored record with the figures of its first span.
// Returns 1 when the block is off, so a switched-off block does not count as a failure, and 0 when
// the spans, the first span's figures or the route record can't be had. A route without spans also
// gives 0 here, whereas the other blocks of this file return 1 for it.
int CLogData::PutRoot(int32_t routeId, const CSheetfig* fig, int32_t index) {
  if (!m_route) return 1;
  const std::vector<int32_t>* spans = nullptr;
  if (!RouteSpans(routeId, spans) || spans->empty()) return 0;
  // Must be the front span: the route's area and length are filled in for that span only and stay
  // 0.0 in the figures of the others.
  const dw::solver::SpanFigures* first = Figures(spans->front());
  if (first == nullptr) return 0;
  const CRoute* route = m_store->GetRouteObjectOriginal(routeId);
  if (route == nullptr) return 0;
  // Written only after every check above has passed, so a route that fails leaves neither a
  // heading nor part of a line.
  if (HeadingDue(index)) PutHeader(dw::solver::IDS_DL_HEAD_ROUTE);
  WriteInt(route->GetSubAttributeInt(L"order", 0), 1);
  PutRouteNo(route->GetSubAttribute(L"routenum").c_str(), 1);
  PutRouteNo(route->GetSubAttribute(L"connectnum").c_str(), 1);
  WriteString(route->GetSubAttributeInt(L"rttype", 0) == 0 ? kMainRoute : kBranchRoute, 1);
  const int32_t attrib = route->GetSubAttributeInt(L"rtattrib", 0);
  // 0 is new, 1 is existing and any other value counts as planned.
  WriteString(attrib == 0 ? kNew : attrib == 1 ? kExisting : kPlanned, 1);
  // A rural web keeps the column but shows 0.0, so the fields after it stay in place.
  WriteDouble(m_rural ? 0.0 : first->routeArea, 1, Decimals(fig, L"sfareafig"));
  WriteDouble(first->routeLength, 1, Decimals(fig, L"sfroutelenfig"));
  WriteInt(static_cast<int32_t>(spans->size()), 1);
  // Ground levels at the upper end of the first span, which is the top of the route.
  WriteDouble(first->highOldGl, 1, Decimals(fig, L"sfdhfig"));
  WriteDouble(first->highNewGl, 1, Decimals(fig, L"sfdhfig"));
  // The last field takes no separator; the line end follows it directly.
  WriteString(route->GetSubAttribute(L"rtcomment"), 0);
  OnEndOfLine();
  return 1;
}

// Writes one line per span in flow order. The ground levels and lengths come from the calculated
// figures, the sub-section columns further on from the stored span record. If a span can't be set
// up the method returns 0 at once, with the lines of the spans before it already written.
int CLogData::PutSpanInRoot(int32_t routeId, const CSheetfig* fig, int32_t index) {
  if (!m_span) return 1;
  const std::vector<int32_t>* spans = nullptr;
  if (!RouteSpans(routeId, spans)) return 0;
  const std::wstring routeNum = RouteNum(routeId);
  const int32_t dh = Decimals(fig, L"sfdhfig"), ph = Decimals(fig, L"sfphfig");
  for (size_t i = 0; i < spans->size(); ++i) {
    const dw::solver::SpanFigures* f = Figures((*spans)[i]);
    if (f == nullptr) return 0;
    const CSpan* span = m_store->GetSpanObjectOriginal((*spans)[i]);
    // Tied to the first span, so the heading comes once per call at most, and a route with no
    // spans gets none.
    if (i == 0 && HeadingDue(index))
      PutHeader(m_rural ? dw::solver::IDS_DL_HEAD_SPAN_RURAL : dw::solver::IDS_DL_HEAD_SPAN);
    WriteInt(span->GetSubAttributeInt(L"order", 0), 1);
    PutRouteNo(routeNum.c_str(), 1);
    WriteInt(span->GetSubAttributeInt(L"spno", 0), 1);
    WriteString(span->GetSubAttributeInt(L"spattrib", 0) == 0 ? kNoSubsidy : kSubsidy, 1);
    WriteDouble(f->spanLength, 1, Decimals(fig, L"sfspanlenfig"));
    // Rural webs list two house figures where others list one area, so the line is one field
    // longer; the heading is chosen by the same flag and has to change together with this. The
    // cast drops any fraction: 3.9 is written as 3.
    if (m_rural) {
      WriteInt(static_cast<int32_t>(f->houseL), 1);
      WriteInt(static_cast<int32_t>(f->houseR), 1);
    } else {
      WriteDouble(f->areaAll, 1, Decimals(fig, L"sfareafig"));
    }
    WriteDouble(f->subSecFai, 1, 4);
    WriteDouble(f->minStep, 1, ph);
    WriteDouble(f->highOldGl, 1, dh);
    WriteDouble(f->highNewGl, 1, dh);
    WriteDouble(f->lowOldGl, 1, dh);
    WriteDouble(f->lowNewGl, 1, dh);
    WriteString(span->GetSubAttribute(L"spsecrecnamesub"), 1);
    WriteDouble(span->GetSubAttributeDouble(L"spslantsub", 0.0), 1, Decimals(fig, L"sfslfig"));
    WriteDouble(span->GetSubAttributeDouble(L"upperinvsub", 0.0), 1, ph);
    WriteDouble(span->GetSubAttributeDouble(L"lowerinvsub", 0.0), 1, ph);
    WriteString(span->GetSubAttribute(L"spcommentf"), 0);
    OnEndOfLine();
  }
  return 1;
}

// Writes the design result of each span on its own line: calculated levels, covers and flows from
// the span's figures, and the flow shares, margin and water levels from its stored record.
int CLogData::PutCalcsInRoot(int32_t routeId, const CSheetfig* fig, int32_t index) {
  if (!m_calc) return 1;
  const std::vector<int32_t>* spans = nullptr;
  if (!RouteSpans(routeId, spans)) return 0;
  if (spans->empty()) return 1;
  // Read once, through the first span, and used for the whole route. It stays 0 when the span or
  // web record is missing, which makes the time column 0.0.
  int32_t disposal = 0;
  if (const CSpan* first = m_store->GetSpanObjectOriginal(spans->front()))
    if (const CWeb* web = m_store->GetWebObjectOriginal(m_store->GetWebIdFromSpan(first)))
      disposal = web->GetDisposalType();
  const std::wstring routeNum = RouteNum(routeId);
  const int32_t ph = Decimals(fig, L"sfphfig"), cover = Decimals(fig, L"sfcoverfig"), qr = Decimals(fig, L"sfqrfig");
  const int32_t depth = Decimals(fig, L"sfpdepthfig"), wdepth = Decimals(fig, L"sfwdepthfig"), sl = Decimals(fig, L"sfslfig");
  for (size_t i = 0; i < spans->size(); ++i) {
    const dw::solver::SpanFigures* f = Figures((*spans)[i]);
    if (f == nullptr) return 0;
    const CSpan* span = m_store->GetSpanObjectOriginal((*spans)[i]);
    if (i == 0 && HeadingDue(index)) PutHeader(dw::solver::IDS_DL_HEAD_DESIGN);
    WriteInt(span->GetSubAttributeInt(L"order", 0), 1);
    PutRouteNo(routeNum.c_str(), 1);
    WriteInt(span->GetSubAttributeInt(L"spno", 0), 1);
    WriteString(span->GetSubAttribute(L"spsecrecname"), 1);
    WriteDouble(f->slant, 1, sl);
    WriteDouble(f->highInvert, 1, ph);
    WriteDouble(f->lowInvert, 1, ph);
    WriteDouble(f->upCoverNew, 1, cover);
    WriteDouble(f->upCoverOld, 1, cover);
    WriteDouble(f->lowCoverNew, 1, cover);
    WriteDouble(f->lowCoverOld, 1, cover);
    // Only disposal types 2 and 3 show a time. It is the state's value divided by 60, so 90 is
    // written as 1.5.
    WriteDouble(disposal == 2 || disposal == 3 ? f->timeT / 60.0 : 0.0, 1, Decimals(fig, L"sftimefig"));
    WriteDouble(f->velocity, 1, Decimals(fig, L"sfvfig"));
    WriteDouble(f->capacity, 1, Decimals(fig, L"sfqufig"));
    WriteDouble(f->outflow, 1, qr);
    WriteDouble(span->GetSubAttributeDouble(L"sewageqrall", 0.0), 1, qr);
    WriteDouble(span->GetSubAttributeDouble(L"rainqrall", 0.0), 1, qr);
    WriteDouble(span->GetSubAttributeDouble(L"spmargin", 0.0), 1, 3);
    // Excavation depths: ground level down to the bottom of the foundation.
    const bool section = f->hasSection;
    // With ground at 10.0, invert at 8.0 and 0.2 of section and foundation below the invert, the
    // bottom lies at 7.8 and the depth is 2.2. Without a section that lower part is unknown, so
    // all four depths are 0.0.
    WriteDouble(section ? f->highNewGl - (f->highInvert - f->sectUnder) : 0.0, 1, depth);
    WriteDouble(section ? f->highOldGl - (f->highInvert - f->sectUnder) : 0.0, 1, depth);
    WriteDouble(section ? f->lowNewGl - (f->lowInvert - f->sectUnder) : 0.0, 1, depth);
    WriteDouble(section ? f->lowOldGl - (f->lowInvert - f->sectUnder) : 0.0, 1, depth);
    // The water-level columns hold values only when the span is flagged as calculated. Otherwise
    // three empty fields take their place, which keeps the infiltration column aligned and tells
    // "not calculated" from a real zero.
    if (span->GetSubAttributeInt(L"mwcalcflg", 0) != 0) {
      WriteDouble(span->GetSubAttributeDouble(L"mwhigh", 0.0), 1, wdepth);
      WriteDouble(span->GetSubAttributeDouble(L"mwlow", 0.0), 1, wdepth);
      // The stored gradient is a plain ratio and is written per thousand: 0.003 becomes 3.0.
      WriteDouble(span->GetSubAttributeDouble(L"mwgradient", 0.0) * 1000.0, 1, sl);
    } else {
      Empty(3);
    }
    WriteDouble(f->infiltration, 1, qr);
    int32_t lowerId = 0;
    const CSpan* lower = m_cache->LowerSpan(*m_store, (*spans)[i], lowerId) ? m_store->GetSpanObjectOriginal(lowerId)
                                                                            : nullptr;
    // The drop from this span's lower invert to the upper level stored on the next span: 5.20
    // against 5.15 gives 0.05. At the end of the flow there is no next span, and the line simply
    // ends after the separator, leaving this last column empty.
    if (lower != nullptr) WriteDouble(f->lowInvert - lower->GetSubAttributeDouble(L"uppercentinv", 0.0), 0, ph);
    OnEndOfLine();
  }
  return 1;
}

// Lists the manhole at the upper end of each span, since every span has exactly one there. The
// inflowing spans follow on the same line and on continuation lines, and the manhole below the
// last span is added by PutTerminalHole when nothing flows on from it.
int CLogData::PutHoleInRoot(int32_t routeId, const CSheetfig* fig, int32_t index) {
  if (!m_node) return 1;
  const std::vector<int32_t>* spans = nullptr;
  if (!RouteSpans(routeId, spans)) return 0;
  const std::wstring routeNum = RouteNum(routeId);
  const int32_t lenFig = Decimals(fig, L"sfspanlenfig");
  // The four columns of one inflowing span, each followed by ",".
  const auto inflowFields = [&](int32_t n, int32_t inflowId) {
    // A missing span record still produces all four fields, with an empty route number and zeros,
    // so the column count holds.
    const CSpan* in = m_store->GetSpanObjectOriginal(inflowId);
    WriteInt(n, 1);
    PutRouteNo(in ? RouteNum(static_cast<int32_t>(in->GetRouteId())).c_str() : L"", 1);
    WriteInt(in ? in->GetSubAttributeInt(L"spno", 0) : 0, 1);
    WriteDouble(in ? in->GetSubAttributeDouble(L"spinminus", 0.0) : 0.0, 1, lenFig);
    // Each inflow closes its own line, so the caller must not end the line again after calling
    // this.
    OnEndOfLine();
  };
  for (size_t i = 0; i < spans->size(); ++i) {
    const int32_t spanId = (*spans)[i];
    const dw::solver::SpanFigures* f = Figures(spanId);
    if (f == nullptr) return 0;
    const CSpan* span = m_store->GetSpanObjectOriginal(spanId);
    const auto nodeId = static_cast<int32_t>(span->GetUpperNodeId());
    const CNode* node = m_store->GetNodeObjectOriginal(nodeId);
    // These two helpers let a span without a node record go through the same columns, giving empty
    // text and 0.
    const auto nodeText = [&](const wchar_t* key) { return node ? node->GetSubAttribute(key) : std::wstring(); };
    const auto nodeInt = [&](const wchar_t* key) { return node ? node->GetSubAttributeInt(key, 0) : 0; };
    if (i == 0 && HeadingDue(index))
      PutHeader(m_xrp ? dw::solver::IDS_DL_HEAD_MANHOLE_EXTENDED : dw::solver::IDS_DL_HEAD_MANHOLE);
    WriteInt(span->GetSubAttributeInt(L"order", 0), 1);
    PutRouteNo(routeNum.c_str(), 1);
    WriteInt(span->GetSubAttributeInt(L"spno", 0), 1);
    WriteString(nodeText(L"manholecode"), 1);
    // The fix flag counts only together with a manhole code; a flagged node with an empty code is
    // listed as not fixed.
    WriteString(nodeInt(L"mholefixflg") != 0 && !nodeText(L"manholecode").empty() ? kFix : kNonFixed, 1);
    PutRouteNo(nodeText(L"mholeno").c_str(), 1);
    WriteDouble(f->manholeDepth, 1, Decimals(fig, L"sfpdepthfig"));
    WriteString(nodeInt(L"ndfixdepthflg") != 0 ? kFix : kNonFixed, 1);
    WriteString(nodeInt(L"ndtype") == 0 ? kNew : kExisting, 1);
    WriteInt(static_cast<int32_t>(
                 m_cache->Ids(*m_store, dw::solver::CRouteCache::Related::kIcpInqOfNode, nodeId).size()),
             1);
    WriteString(nodeText(L"ndcommentf"), 1);
    // Both branches fill two fields. Node id 0 leaves them empty, while a non-zero id whose record
    // is missing writes 0.0 twice.
    if (m_xrp) {
      if (nodeId != 0) {
        WriteDouble(node ? node->GetSubAttributeDouble(L"cx", 0.0) : 0.0, 1, 13);
        WriteDouble(node ? node->GetSubAttributeDouble(L"cy", 0.0) : 0.0, 1, 13);
      } else {
        Empty(2);
      }
    }
    const std::vector<int32_t> inflows = InflowSpans(spanId);
    WriteInt(static_cast<int32_t>(inflows.size()), 1);
    WriteString(nodeText(L"ndstationno"), 1);
    WriteDouble(f->outMinus, 1, lenFig);
    // With no inflow nothing else would end the line.
    if (inflows.empty()) OnEndOfLine();
    for (size_t n = 0; n < inflows.size(); ++n) {
      // The first inflow continues the manhole's line; later ones start a new line and skip the
      // columns before the inflow fields. Those are 11 up to the comment and 3 from the inflow
      // count on, 14 in all, or 16 with X and Y. Three inflows give three lines. A column added
      // above must be added to these counts too.
      if (n > 0) Empty(m_xrp ? 16 : 14);
      inflowFields(static_cast<int32_t>(n + 1), inflows[n]);
    }
  }
  if (!spans->empty()) {
    int32_t lowerId = 0;
    // Only a route that ends the flow needs this; elsewhere the lower manhole is the upper one of
    // the next span and is listed there.
    if (!m_cache->LowerSpan(*m_store, spans->back(), lowerId)) PutTerminalHole(spans->back(), fig);
  }
  return 1;
}

// Writes the manhole at the lower end of the last span. No span starts there, so depth and ground
// levels come from the node record instead of a span's figures.
void CLogData::PutTerminalHole(int32_t lastSpanId, const CSheetfig* fig) {
  const CSpan* last = m_store->GetSpanObjectOriginal(lastSpanId);
  if (last == nullptr) return;
  const auto nodeId = static_cast<int32_t>(last->GetLowerNodeId());
  const CNode* node = m_store->GetNodeObjectOriginal(nodeId);
  const auto text = [&](const wchar_t* key) { return node ? node->GetSubAttribute(key) : std::wstring(); };
  const auto number = [&](const wchar_t* key) { return node ? node->GetSubAttributeDouble(key, 0.0) : 0.0; };
  const auto flag = [&](const wchar_t* key) { return node ? node->GetSubAttributeInt(key, 0) : 0; };
  const CWeb* web = m_store->GetWebObjectOriginal(m_webId);
  const int32_t lenFig = Decimals(fig, L"sfspanlenfig");
  // Tests the switch directly instead of HeadingDue: these columns differ from the manhole lines
  // just above, so the heading is due whatever the route's index.
  if (!m_headerOff) PutHeader(m_xrp ? dw::solver::IDS_DL_HEAD_TERMINAL_EXTENDED : dw::solver::IDS_DL_HEAD_TERMINAL);
  Empty(1);
  // The route column carries the end name held on the web, not the number of the route being
  // listed.
  PutRouteNo(web ? web->GetSubAttribute(L"wbendrname").c_str() : L"", 1);
  WriteString(text(L"manholecode"), 1);
  PutRouteNo(text(L"mholeno").c_str(), 1);
  WriteDouble(number(L"mholedepth"), 1, Decimals(fig, L"sfpdepthfig"));
  WriteString(flag(L"ndfixdepthflg") != 0 ? kFix : kNonFixed, 1);
  WriteString(flag(L"ndtype") == 0 ? kNew : kExisting, 1);
  WriteString(text(L"ndcommentf"), 1);
  WriteDouble(number(L"ndnewgl"), 1, Decimals(fig, L"sfdhfig"));
  WriteDouble(number(L"ndoldgl"), 1, Decimals(fig, L"sfdhfig"));
  if (m_xrp) {
    WriteDouble(number(L"cx"), 1, 13);
    WriteDouble(number(L"cy"), 1, 13);
  }
  const std::vector<int32_t> connected = SpansAtNode(nodeId);
  WriteInt(static_cast<int32_t>(connected.size()), 1);
  WriteString(text(L"ndstationno"), 1);
  if (connected.empty()) OnEndOfLine();
  for (size_t n = 0; n < connected.size(); ++n) {
    // Same continuation scheme as in PutHoleInRoot, with 10 columns up to the ground levels and 2
    // for the count and station number: 12, or 14 with X and Y.
    if (n > 0) Empty(m_xrp ? 14 : 12);
    const CSpan* in = m_store->GetSpanObjectOriginal(connected[n]);
    WriteInt(static_cast<int32_t>(n + 1), 1);
    PutRouteNo(in ? RouteNum(static_cast<int32_t>(in->GetRouteId())).c_str() : L"", 1);
    WriteInt(in ? in->GetSubAttributeInt(L"spno", 0) : 0, 1);
    WriteDouble(in ? in->GetSubAttributeDouble(L"spinminus", 0.0) : 0.0, 1, lenFig);
    OnEndOfLine();
  }
}
