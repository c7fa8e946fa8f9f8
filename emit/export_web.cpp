// The web kind (key code 1): one line per span with its web's, route's, span's and upper node's
// values and its area groups, routes in "order", each route's spans from its top down; then
// one flow-end line (code 110) per node at which the web's flow ends.
#include "emit/export_internal.h"

using dw::emit::CCsvTextFile;
using dw::emit::detail::CLegacyLine;
using dw::emit::detail::Id;
using namespace dw::emit;

namespace {

// Names the record a column is read from; WebRecords::Of turns it into the object for the current
// line.
enum class Src { Web, Route, Span, Upper, Lower };
// Legacy forms: the stored text; "0" for an empty text; ",%.4f" of the text read as a real.
enum class Legacy { Text, Zero, Fixed4, Time };

// One row describes a column for the header, the current layout and the legacy layout. Key and
// attribute are separate because two columns can read the same attribute: uppermholeno and
// lowermholeno both take mholeno, from different nodes.
struct WebColumn {
  const wchar_t* key;   // in the key line
  const wchar_t* attr;  // in the record
  Src src;
  int32_t type;
  // Used by the current layout; the legacy layout has its four places built into Fixed4.
  int32_t decimals;
  Legacy legacy;
};

// Columns 2 to 53 (column 1, the disposal type, is the web's member, not an attribute).
const WebColumn kColumns[] = {
    {L"webname", L"webname", Src::Web, 0, -1, Legacy::Text},
    {L"wbareasetflg", L"wbareasetflg", Src::Web, 1, -1, Legacy::Zero},
    {L"routenum", L"routenum", Src::Route, 0, -1, Legacy::Text},
    {L"connectid", L"connectnum", Src::Route, 0, -1, Legacy::Text},
    {L"rttype", L"rttype", Src::Route, 1, -1, Legacy::Zero},
    {L"rtattrib", L"rtattrib", Src::Route, 1, -1, Legacy::Zero},
    {L"subnum", L"subnum", Src::Route, 0, -1, Legacy::Text},
    {L"rtcomment", L"rtcomment", Src::Route, 0, -1, Legacy::Text},
    {L"spno", L"spno", Src::Span, 1, -1, Legacy::Text},
    {L"spattrib", L"spattrib", Src::Span, 1, -1, Legacy::Zero},
    {L"splength", L"splength", Src::Span, 2, -1, Legacy::Zero},
    {L"minstep", L"minstep", Src::Span, 2, -1, Legacy::Zero},
    {L"newgl", L"newgl", Src::Span, 2, -1, Legacy::Zero},
    {L"oldgl", L"oldgl", Src::Span, 2, -1, Legacy::Zero},
    {L"spsecrecname", L"spsecrecname", Src::Span, 0, -1, Legacy::Text},
    {L"spslant", L"spslant", Src::Span, 2, 4, Legacy::Fixed4},
    {L"uppercentinv", L"uppercentinv", Src::Span, 2, -1, Legacy::Zero},
    {L"lowercentinv", L"lowercentinv", Src::Span, 2, -1, Legacy::Zero},
    {L"uppercentcover", L"uppercentcover", Src::Span, 2, -1, Legacy::Zero},
    {L"lowercentcover", L"lowercentcover", Src::Span, 2, -1, Legacy::Zero},
    {L"subsecfai", L"subsecfai", Src::Span, 2, -1, Legacy::Zero},
    {L"spoutminus", L"spoutminus", Src::Span, 2, -1, Legacy::Zero},
    {L"spinminus", L"spinminus", Src::Span, 2, -1, Legacy::Zero},
    {L"splengthfix", L"splengthfix", Src::Span, 1, -1, Legacy::Zero},
    {L"minstepfixflg", L"minstepfixflg", Src::Span, 1, -1, Legacy::Zero},
    {L"newglfixflg", L"newglfixflg", Src::Span, 1, -1, Legacy::Zero},
    {L"oldglfixflg", L"oldglfixflg", Src::Span, 1, -1, Legacy::Zero},
    {L"secrecfixflg", L"secrecfixflg", Src::Span, 1, -1, Legacy::Zero},
    {L"slantfixflg", L"slantfixflg", Src::Span, 1, -1, Legacy::Zero},
    {L"upperinvfixflg", L"upperinvfixflg", Src::Span, 1, -1, Legacy::Zero},
    {L"lowerinvfixflg", L"lowerinvfixflg", Src::Span, 1, -1, Legacy::Zero},
    {L"uppercoverfixflg", L"uppercoverfixflg", Src::Span, 1, -1, Legacy::Zero},
    {L"lowercoverfixflg", L"lowercoverfixflg", Src::Span, 1, -1, Legacy::Zero},
    {L"subsecfaifixflg", L"subsecfaifixflg", Src::Span, 1, -1, Legacy::Zero},
    {L"spoutminusfix", L"spoutminusfix", Src::Span, 1, -1, Legacy::Zero},
    {L"spinminusfix", L"spinminusfix", Src::Span, 1, -1, Legacy::Zero},
    {L"sptimet", L"sptimet", Src::Span, 2, 4, Legacy::Time},
    {L"sptimetfix", L"sptimetfix", Src::Span, 1, -1, Legacy::Zero},
    {L"spsecrecnamesub", L"spsecrecnamesub", Src::Span, 0, -1, Legacy::Text},
    {L"spslantsub", L"spslantsub", Src::Span, 2, 4, Legacy::Fixed4},
    {L"upperinvsub", L"upperinvsub", Src::Span, 2, -1, Legacy::Zero},
    {L"lowerinvsub", L"lowerinvsub", Src::Span, 2, -1, Legacy::Zero},
    {L"spcommentf", L"spcommentf", Src::Span, 0, -1, Legacy::Text},
    {L"uppermholeno", L"mholeno", Src::Upper, 0, -1, Legacy::Text},
    {L"lowermholeno", L"mholeno", Src::Lower, 0, -1, Legacy::Text},
    {L"manholecode", L"manholecode", Src::Upper, 0, -1, Legacy::Text},
    {L"mholedepth", L"mholedepth", Src::Upper, 2, -1, Legacy::Zero},
    {L"ndtype", L"ndtype", Src::Upper, 1, -1, Legacy::Zero},
    {L"ndstationno", L"ndstationno", Src::Upper, 0, -1, Legacy::Text},
    {L"mholefixflg", L"mholefixflg", Src::Upper, 1, -1, Legacy::Zero},
    {L"ndfixdepthflg", L"ndfixdepthflg", Src::Upper, 1, -1, Legacy::Zero},
    {L"ndcommentf", L"ndcommentf", Src::Upper, 0, -1, Legacy::Text},
};
constexpr int32_t kColumnCount = static_cast<int32_t>(std::size(kColumns));
// Guards the positions that other code relies on: kConnectColumn is taken by index, and
// WebLastNodeExport writes runs of bare commas by column number. When a column is added or
// removed, adapt those together with this count.
static_assert(kColumnCount == 52);
// The route's destination: written from the route it drains into, not from an attribute.
const WebColumn& kConnectColumn = kColumns[3];

// A text column's value as the current layout writes it: quoted, a quote doubled.
void AppendQuotedWebText(std::wstring& line, const std::wstring& text) {
  // The comma belongs to the value, so this cannot start a line. The text A"1 becomes ,"A""1" and
  // an empty text becomes ,"".
  line += L",\"";
  for (const wchar_t c : text) {
    if (c == L'"') line += L'"';
    line += c;
  }
  line += L'"';
}

// The coordinate columns, written only for the calling application 1.
const WebColumn kCoordinates[] = {
    {L"csx", L"cx", Src::Upper, 2, -1, Legacy::Text},   {L"csy", L"cy", Src::Upper, 2, -1, Legacy::Text},
    {L"cex", L"cx", Src::Lower, 2, -1, Legacy::Text},   {L"cey", L"cy", Src::Lower, 2, -1, Legacy::Text},
    {L"cx", L"cx", Src::Span, 2, -1, Legacy::Text},     {L"cy", L"cy", Src::Span, 2, -1, Legacy::Text},
    {L"sprad", L"sprad", Src::Span, 2, -1, Legacy::Text}, {L"sparcdir", L"sparcdir", Src::Span, 1, -1, Legacy::Zero},
};

// The order fixes the sequence within an area group, for the header and for both layouts.
const wchar_t* const kGroupKeys[4] = {L"asratiosetnum", L"asarea", L"ashouser", L"ashousel"};

// The records behind one line. For a flow-end line route, span and lower are null, and the node
// stands in as upper.
struct WebRecords {
  const CWeb* web;
  const CRoute* route;
  const CSpan* span;
  const CNode* upper;
  const CNode* lower;
  const CPipeObject* Of(Src src) const {
    switch (src) {
      case Src::Web: return web;
      case Src::Route: return route;
      case Src::Span: return span;
      case Src::Upper: return upper;
      case Src::Lower: return lower;
    }
    // Reached just for a value outside the enumeration; the switch handles every named one.
    return nullptr;
  }
};

// Time of flow: stored in seconds, written in minutes for storm and combined webs only.
double TimeOfFlow(const CWeb& web, const CSpan* span) {
  // A stored 150 seconds gives 2.5, written as ",2.5000". Other disposal types, or no span, give 0
  // and so ",0.0000" whatever is stored.
  const int32_t type = web.GetDisposalType();
  if ((type == 2 || type == 3) && span != nullptr) return span->GetSubAttributeDouble(L"sptimet", 0.0) / 60.0;
  return 0.0;
}

}  // namespace

bool CCsvExport::WebHeaderExport() {
  // The disposal type has no row in kColumns, so its key is put in front here, as the lines put
  // its value in front.
  std::vector<std::wstring_view> keys{L"disposaltype"};
  for (const WebColumn& c : kColumns) keys.emplace_back(c.key);
  if (m_nCallApp == 1)
    for (const WebColumn& c : kCoordinates) keys.emplace_back(c.key);
  // The lists are named so that the arrays behind them last until WriteHeader has returned; the
  // conditional copies only a reference to them.
  std::initializer_list<uint32_t> none{};
  std::initializer_list<uint32_t> coords{IDS_CAP_WEB_COORDS};
  return Guarded([&] {
    WriteHeader(FileOf(kWeb), IDS_CAP_WEB, m_nCallApp == 1 ? coords : none, m_nAreaNum, 1, keys, kGroupKeys, 0);
  });
}

std::wstring CCsvExport::RouteConnection(const CRoute& route) const {
  // The destination's present number has precedence over the stored one. If the route drains into
  // a route numbered 12 while its own connectnum says 9, the result is 12; with a connection id of
  // 0, or one that finds no route, it is 9.
  if (const uint32_t into = route.GetConnectId(); into != 0)
    if (const CRoute* destination = m_pStore->GetRouteObjectOriginal(Id(into))) return destination->GetSubAttribute(L"routenum");
  return route.GetSubAttribute(L"connectnum");
}

bool CCsvExport::WriteWebCSV(CCsvTextFile& file, uint32_t code, const CWeb* web, const CRoute* route,
                             const CSpan* span, const CNode* upper, const CNode* lower,
                             const std::vector<const CPipeObject*>* areaSets) const {
  // Serves span lines (101) and flow-end lines (110). The web must not be null, since its disposal
  // type is read at once; the other records may be.
  const WebRecords records{web, route, span, upper, lower};
  std::wstring line;
  line.reserve(dw::emit::detail::kLineRoom);
  line += dw::FormatW(L"%u,%d", code, web->GetDisposalType());
  // The loop has to bind by reference: the connection column is recognised by its address in
  // kColumns, and a copy would never match.
  for (const WebColumn& c : kColumns) {
    tagSUBATTRIBTAG column{c.attr, records.Of(c.src), c.type, c.decimals};
    // Tested first, so a flow-end line takes neither the time nor the connection branch. Three
    // columns get another source: the route number shows the web's wbendrname, and the two ground
    // levels come from the node because there is no span.
    if (code == 110) {
      const std::wstring_view key = c.key;
      if (key == L"routenum") column = {L"wbendrname", web, 0, -1};
      if (key == L"newgl") column = {L"ndnewgl", upper, 2, -1};
      if (key == L"oldgl") column = {L"ndoldgl", upper, 2, -1};
    } else if (c.legacy == Legacy::Time) {
      // Computed rather than stored, so it bypasses CreateCSVStr and uses the column's own 4
      // decimals.
      line += dw::FormatW(L",%.*f", c.decimals, TimeOfFlow(*web, span));
      continue;
    } else if (&c == &kConnectColumn && route != nullptr) {
      // Needs a route, which span lines have; the value is quoted here because it does not pass
      // through a column description.
      AppendQuotedWebText(line, RouteConnection(*route));
      continue;
    }
    line += CreateCSVStr(column);
  }
  if (m_nCallApp == 1)
    for (const WebColumn& c : kCoordinates) line += CreateCSVStr({c.attr, records.Of(c.src), c.type, c.decimals});
  // A flow-end line passes null here. The groups must follow the coordinates, as in the header.
  AppendGroups(line, areaSets, kGroupKeys);
  line += m_strReturn;
  // The line goes out in a single write, so a failure while it is being put together leaves
  // nothing of it in the file.
  return Guarded([&] { file.Write(line); });
}

bool CCsvExport::WebExport2(int32_t webId, int32_t routeId, int32_t spanId) {
  const CWeb* web = m_pStore->GetWebObjectOriginal(webId);
  const CRoute* route = m_pStore->GetRouteObjectOriginal(routeId);
  const CSpan* span = m_pStore->GetSpanObjectOriginal(spanId);
  // Both nodes come from the span, so without a span neither can be looked up.
  const CNode* upper = span ? m_pStore->GetNodeObjectOriginal(Id(span->GetUpperNodeId())) : nullptr;
  const CNode* lower = span ? m_pStore->GetNodeObjectOriginal(Id(span->GetLowerNodeId())) : nullptr;
  // All five records are required; one that is not found makes the web's whole export fail.
  if (!web || !route || !span || !upper || !lower) {
    SendMess(IDS_CSV_FAILED, 1);
    return false;
  }
  const std::vector<const CPipeObject*>& sets = AreaSetsOfSpan(spanId);
  // A span without area groups is reported and left out, and true lets the pass go on with the
  // next span.
  if (sets.empty()) {
    SendMess(IDS_NO_AREA, 2);
    return true;
  }
  return WriteWebCSV(FileOf(kWeb), 101, web, route, span, upper, lower, &sets);
}

bool CCsvExport::WebExport(int32_t webId, int32_t routeId, int32_t spanId) {
  const CWeb* web = m_pStore->GetWebObjectOriginal(webId);
  const CRoute* route = m_pStore->GetRouteObjectOriginal(routeId);
  const CSpan* span = m_pStore->GetSpanObjectOriginal(spanId);
  const CNode* upper = span ? m_pStore->GetNodeObjectOriginal(Id(span->GetUpperNodeId())) : nullptr;
  const CNode* lower = span ? m_pStore->GetNodeObjectOriginal(Id(span->GetLowerNodeId())) : nullptr;
  // The writing below relies on this check: the route is dereferenced for the connection, and the
  // records are dereferenced for the columns with four decimals.
  if (!web || !route || !span || !upper || !lower) {
    SendMess(IDS_CSV_FAILED, 1);
    return false;
  }
  const std::vector<const CPipeObject*>& sets = AreaSetsOfSpan(spanId);
  if (sets.empty()) {
    SendMess(IDS_NO_AREA, 2);
    return true;
  }
  const WebRecords records{web, route, span, upper, lower};
  return Guarded([&] {
    CCsvTextFile& file = FileOf(kWeb);
    CLegacyLine out(file);
    out.Code(101);
    out.Int(web->GetDisposalType());
    // Used for the span columns and for the coordinates alike. It takes the row by reference so
    // that the address test for the connection column works.
    auto write = [&](const WebColumn& c) {
      const CPipeObject* record = records.Of(c.src);
      if (&c == &kConnectColumn) {
        out.Text(RouteConnection(*route));
        return;
      }
      switch (c.legacy) {
        case Legacy::Text: out.Text(record, c.attr); break;
        case Legacy::Zero: out.Zero(record, c.attr); break;
        // The number is read as a real and formatted anew, unlike the other columns, which copy
        // the stored text. A slope of 0.0025 gives ",0.0025" and an empty one ",0.0000".
        case Legacy::Fixed4: out.Fixed4(record->GetSubAttributeDouble(c.attr, 0.0)); break;
        case Legacy::Time: out.Fixed4(TimeOfFlow(*web, span)); break;
      }
    };
    for (const WebColumn& c : kColumns) write(c);
    if (m_nCallApp == 1)
      for (const WebColumn& c : kCoordinates) write(c);
    // Written after the coordinates and before the line end; the list is not empty at this point.
    WriteLegacyGroups(file, &sets, kGroupKeys);
    out.Raw(m_strReturn);
  });
}

bool CCsvExport::WebLastNodeExport2(int32_t webId, int32_t nodeId) {
  const CWeb* web = m_pStore->GetWebObjectOriginal(webId);
  const CNode* node = m_pStore->GetNodeObjectOriginal(nodeId);
  if (!web || !node) {
    SendMess(IDS_CSV_FAILED, 1);
    return false;
  }
  // The node is passed as the upper one, so its manhole columns and its coordinates fill the
  // places of a span's upper node.
  return WriteWebCSV(FileOf(kWeb), 110, web, nullptr, nullptr, node, nullptr, nullptr);
}

bool CCsvExport::WebLastNodeExport(int32_t webId, int32_t nodeId) {
  const CWeb* web = m_pStore->GetWebObjectOriginal(webId);
  const CNode* node = m_pStore->GetNodeObjectOriginal(nodeId);
  if (!web || !node) {
    SendMess(IDS_CSV_FAILED, 1);
    return false;
  }
  // Written by column number instead of by the table, so the bare commas below must add up to the
  // same 53 columns as a span line.
  return Guarded([&] {
    CCsvTextFile& file = FileOf(kWeb);
    CLegacyLine out(file);
    out.Code(110);
    out.Int(web->GetDisposalType());
    out.Text(web, L"webname");
    out.Zero(web, L"wbareasetflg");
    // Column 4, which holds the route number on a span line.
    out.Text(web, L"wbendrname");
    // Nine commas for columns 5 to 13, connectid to minstep, which describe a route or a span. The
    // node's ground levels then fall on columns 14 and 15.
    for (int32_t i = 5; i <= 13; ++i) out.Bare();
    out.Zero(node, L"ndnewgl");
    out.Zero(node, L"ndoldgl");
    // Twenty-nine commas for columns 16 to 44, spsecrecname to spcommentf, so that the manhole
    // number lands on column 45.
    for (int32_t i = 16; i <= 44; ++i) out.Bare();
    out.Text(node, L"mholeno");
    // Column 46, the lower manhole, stays empty because the flow ends at this node.
    out.Bare();
    // Columns 47 to 53 come from the node by the legacy rules of the span line.
    for (const WebColumn& c : kColumns) {
      const std::wstring_view key = c.key;
      // The upper manhole number was written above as column 45; without this test it would appear
      // twice and shift the rest.
      if (c.src != Src::Upper || key == L"uppermholeno") continue;
      if (c.legacy == Legacy::Zero)
        out.Zero(node, c.attr);
      else
        out.Text(node, c.attr);
    }
    // The node's position takes csx and csy; the six commas stand for the other six of the eight
    // coordinate columns.
    if (m_nCallApp == 1) {
      out.Text(node, L"cx");
      out.Text(node, L"cy");
      for (int32_t i = 0; i < 6; ++i) out.Bare();
    }
    WriteLegacyGroups(file, nullptr, kGroupKeys);
    out.Raw(m_strReturn);
  });
}

bool CCsvExport::WebExportWeb(int32_t webId, bool legacy) {
  CDwemitResourceOverride guard;
  dw::IdList routes;
  if (!m_pStore->GetRouteIdList(webId, routes)) return true;
  // Just the routes are sorted here; the spans of each keep the order in which GetSortSpanInRoute
  // returns them.
  dw::emit::detail::SortIdsByOrder(routes, [&](int32_t id) { return m_pStore->GetRouteObjectOriginal(id); });
  if (!OpenKindFile(kWeb, IDS_WEBKIND_START)) return false;
  if (!WebHeaderExport()) return FailPass(kWeb, IDS_WEB_FAILED);
  for (int32_t routeId : routes) {
    // A cancel leaves the file open; the next opening of the kind or the exporter closes it.
    if (!StepProgre()) return false;
    dw::IdList spans;
    // A route without a span list adds no line and is not an error.
    if (!m_pStore->GetSortSpanInRoute(routeId, spans, false)) continue;
    for (int32_t spanId : spans)
      if (!(legacy ? WebExport(webId, routeId, spanId) : WebExport2(webId, routeId, spanId)))
        return FailPass(kWeb, IDS_WEB_FAILED);
  }
  // Comes after all routes, so the flow-end lines close the file. If the store gives no list, the
  // file simply ends with the span lines.
  dw::IdList ends;
  if (m_pStore->GetFlowEndNodeIdList(webId, ends))
    for (int32_t nodeId : ends)
      if (!(legacy ? WebLastNodeExport(webId, nodeId) : WebLastNodeExport2(webId, nodeId)))
        return FailPass(kWeb, IDS_WEB_FAILED);
  return CloseKindFile(kWeb);
}
