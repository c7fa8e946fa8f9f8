// Underground facility crossings (kind 6) and ground-level change points (kind 7): objects on
// a route's span found by span number, or by span id when the number is 0.
#include <unordered_map>

#include "emit/export_internal.h"

using dw::emit::CCsvTextFile;
using dw::emit::detail::CLegacyLine;
using dw::emit::detail::Id;
using namespace dw::emit;

namespace {

// The 23 keys must match, position by position, the column table in IntersExport2 and the calls in
// IntersExport. Two names differ from the attributes behind them: "spno" holds ipspannum, and
// "spsecrecname" holds the facility's inwidth.
const std::vector<std::wstring_view> kIntersKeys{
    L"order", L"webname", L"routenum", L"spno", L"mholeno", L"ipdistdir", L"ipindist", L"iphilevel",
    L"ipinhi", L"ittype", L"shape", L"spsecrecname", L"inwidth", L"inheight", L"itcol", L"itrow",
    L"iptgap", L"ipbgap", L"widthdefflg", L"ipprofiledefflg", L"defbase", L"ipdrawflg", L"ipouttext"};

// The 14 keys follow the same order as the columns of GlchangeExport2 and GlchangeExport; "spno"
// is filled from glspannum.
const std::vector<std::wstring_view> kGlchangeKeys{
    L"order", L"webname", L"routenum", L"spno", L"mholeno", L"gldistdir", L"glindist",
    L"glhilevel", L"glinhi", L"gltype", L"glgap", L"glouttext", L"glstationno", L"glfixflg"};

}  // namespace

// ---- underground facilities -------------------------------------------------------------

namespace {

// A crossing with the two objects it joins. Route and facility can each be null while the crossing
// is not, and the line is then still written.
struct Crossing {
  const CIntPos* crossing = nullptr;
  const CRoute* route = nullptr;
  const CInters* facility = nullptr;
};

// The route is obj1id when that names a route, else obj2id; the facility is the other one.
Crossing Resolve(const CObjectManager& store, const CIntPos* crossing) {
  Crossing c;
  c.crossing = crossing;
  if (crossing == nullptr) return c;
  // The two ids carry no sign of which is the route, so the lookup decides. With ids 12 and 40, if
  // 12 names a route then 40 is looked up as the facility; otherwise 40 is tried as the route and
  // 12 as the facility.
  const int32_t obj1 = Id(crossing->GetObj1Id());
  const int32_t obj2 = static_cast<int32_t>(crossing->GetObj2Id());
  if (const CRoute* route = store.GetRouteObjectOriginal(obj1)) {
    c.route = route;
    c.facility = store.GetIntersObjectOriginal(obj2);
  } else {
    // This lookup can fail as well; the route is then null, and obj1 is still tried as a facility.
    c.route = store.GetRouteObjectOriginal(obj2);
    c.facility = store.GetIntersObjectOriginal(obj1);
  }
  return c;
}

}  // namespace

bool CCsvExport::IntersExport2(int32_t id) {
  const Crossing c = Resolve(*m_pStore, m_pStore->GetIntPosObjectOriginal(id));
  // Just a crossing that is not found ends the export. Without a route there is no route id to
  // search by, so the manhole column gets no node.
  if (c.crossing == nullptr) {
    SendMess(IDS_CSV_FAILED, 1);
    return false;
  }
  const CWeb* web = WebOfRoute(c.route);
  // Zero here, stored or by default, makes the node search rely on the span id passed beside it.
  const int32_t spanNo = c.crossing->GetSubAttributeInt(L"ipspannum", 0);
  const CNode* node =
      c.route ? UpperNodeBySpan(dw::ObjectIdOf(*c.route), spanNo,
                                c.crossing->GetSubAttributeInt(L"ipspanid", 0))
              : nullptr;
  // Picks which size columns get the facility as their record. Shape 3 with inwidth 2 and inheight
  // 1.5 fills width and height; shape 1 fills the width alone; shape 0 puts the 2 in the
  // section-code column.
  const int32_t shape = c.facility ? c.facility->GetSubAttributeInt(L"shape", 0) : 0;
  const CPipeObject* f = c.facility;
  const CPipeObject* x = c.crossing;
  // The facility's size goes to the section-code column for shape 0 (or less), to the width
  // column otherwise; the height column carries a value for the rectangle (3) only.
  const tagSUBATTRIBTAG columns[23] = {
      {L"order", x, 1, -1},           {L"webname", web, 0, -1},          {L"routenum", c.route, 0, -1},
      {L"ipspannum", x, 1, -1},       {L"mholeno", node, 0, -1},         {L"ipdistdir", x, 1, -1},
      {L"ipindist", x, 2, -1},        {L"iphilevel", x, 1, -1},          {L"ipinhi", x, 2, -1},
      {L"ittype", f, 1, -1},          {L"shape", f, 1, -1},              {L"inwidth", shape <= 0 ? f : nullptr, 0, -1},
      {L"inwidth", shape >= 1 ? f : nullptr, 0, -1}, {L"inheight", shape == 3 ? f : nullptr, 0, -1},
      {L"itcol", f, 1, -1},           {L"itrow", f, 1, -1},              {L"iptgap", x, 2, -1},
      {L"ipbgap", x, 2, -1},          {L"widthdefflg", x, 1, -1},        {L"ipprofiledefflg", x, 1, -1},
      {L"defbase", x, 1, -1},         {L"ipdrawflg", x, 1, -1},          {L"ipouttext", x, 0, -1}};
  // The code is 100 plus the key code 6 of the header. The count must equal the table's size, and
  // there are no additional columns for a calling application.
  return WriteCSV(FileOf(kInters), m_nCallApp, 106, columns, 23, nullptr, 0);
}

bool CCsvExport::IntersExport(int32_t id) {
  const Crossing c = Resolve(*m_pStore, m_pStore->GetIntPosObjectOriginal(id));
  if (c.crossing == nullptr) {
    SendMess(IDS_CSV_FAILED, 1);
    return false;
  }
  const CWeb* web = WebOfRoute(c.route);
  const CPipeObject* x = c.crossing;
  const CPipeObject* f = c.facility;
  const int32_t spanNo = x->GetSubAttributeInt(L"ipspannum", 0);
  const CNode* node =
      c.route ? UpperNodeBySpan(dw::ObjectIdOf(*c.route), spanNo, x->GetSubAttributeInt(L"ipspanid", 0)) : nullptr;
  // The calls below are the column order itself; there is no table to check them against, so a
  // column added here needs its key in kIntersKeys and an entry in IntersExport2.
  return Guarded([&] {
    CLegacyLine out(FileOf(kInters));
    out.Code(106);
    out.Text(x, L"order");
    out.Text(web, L"webname");
    out.Text(c.route, L"routenum");
    out.Int(spanNo);
    out.Text(node, L"mholeno");
    out.Zero(x, L"ipdistdir");
    out.Zero(x, L"ipindist");
    out.Zero(x, L"iphilevel");
    out.Zero(x, L"ipinhi");
    if (f == nullptr) {
      // Without a facility its seven columns, ittype to itrow, are still written as ", " each, so
      // that iptgap and what follows keep their positions.
      for (int32_t i = 10; i <= 16; ++i) out.Text(std::wstring());
    } else {
      // For a facility of ittype 1, shape 3, width 2 and height 1.5 the five columns from ittype
      // on read ", 1,3, , 2, 1.5": the shape is a computed number without a blank, and the section
      // code is left empty.
      const int32_t shape = f->GetSubAttributeInt(L"shape", 0);
      out.Zero(f, L"ittype");
      out.Int(shape);
      if (shape == 0) out.Text(f, L"inwidth"); else out.Text(std::wstring());
      if (shape >= 1) out.Zero(f, L"inwidth"); else out.Text(std::wstring());
      if (shape == 3) out.Zero(f, L"inheight"); else out.Text(std::wstring());
      out.Zero(f, L"itcol");
      out.Zero(f, L"itrow");
    }
    out.Zero(x, L"iptgap");
    out.Zero(x, L"ipbgap");
    out.Zero(x, L"widthdefflg");
    out.Zero(x, L"ipprofiledefflg");
    out.Zero(x, L"defbase");
    out.Zero(x, L"ipdrawflg");
    out.Text(x, L"ipouttext");
    out.Raw(m_strReturn);
  });
}

bool CCsvExport::IntersExportWeb(int32_t webId, bool legacy) {
  CDwemitResourceOverride guard;
  dw::IdList ids;
  // No list of crossings means nothing to export, which counts as success and leaves the file
  // untouched.
  if (!m_pStore->GetIntPosIdListFromWeb(webId, ids)) return true;
  dw::emit::detail::SortIdsByOrder(ids, [&](int32_t id) { return m_pStore->GetIntPosObjectOriginal(id); });
  if (!OpenKindFile(kInters, IDS_INTERS_START)) return false;
  // The header is written under Guarded so that a file error becomes a message and a false result
  // here, and the pass ends in the same way as for a failed line.
  if (!Guarded([&] { WriteHeader(FileOf(kInters), IDS_CAP_INTERS, {}, 0, 6, kIntersKeys, nullptr, 0); }))
    return FailPass(kInters, IDS_INTERS_FAILED);
  for (int32_t id : ids)
    if (!(legacy ? IntersExport(id) : IntersExport2(id))) return FailPass(kInters, IDS_INTERS_FAILED);
  // The count below is made after the file has been closed, so its notice concerns a finished
  // export and cannot spoil it.
  if (!CloseKindFile(kInters)) return false;
  // A line is one crossing with its facility's values: the file names no facility, nor its own
  // text. What a reading into a project without them cannot give back is said here.
  std::unordered_map<int32_t, int32_t> crossingsOf;
  int32_t texts = 0;
  for (int32_t id : ids) {
    int32_t route = 0, facility = 0;
    // Crossings without a resolved facility are left out; otherwise facility 0 would be counted as
    // one shared by all of them.
    if (!m_pStore->GetIdFromIntpos(static_cast<uint32_t>(id), &route, &facility, nullptr) || facility == 0) continue;
    // The counter rises before the test, so each further crossing is counted while the facility's
    // text is looked at once. If facility 7 has three crossings and facility 9 one, and 9 alone
    // has a text, the result is one shared facility and one text.
    if (++crossingsOf[facility] > 1) continue;
    const CInters* record = m_pStore->GetIntersObjectOriginal(facility);
    if (record != nullptr && !record->GetSubAttribute(L"itouttext").empty()) ++texts;
  }
  int32_t shared = 0;
  for (const auto& [facility, count] : crossingsOf)
    if (count > 1) ++shared;
  // Nothing is said when both counts are 0. The message text must take two whole numbers, first
  // the shared facilities and then the texts; the result stays true either way.
  if (shared > 0 || texts > 0)
    SendMess(dw::FormatW(LoadEmitString(IDS_INTERS_NOT_CARRIED).c_str(), shared, texts), 2);
  return true;
}

// ---- ground-level change points ---------------------------------------------------------

bool CCsvExport::GlchangeExport2(int32_t id) {
  // A change point knows its route directly, so there is no pair of ids to resolve as for a
  // crossing. A point that is not found ends the pass.
  const CGlChange* point = m_pStore->GetGlChangeObjectOriginal(id);
  if (point == nullptr) {
    SendMess(IDS_CSV_FAILED, 1);
    return false;
  }
  const int32_t routeId = Id(point->GetRouteId());
  const CRoute* route = m_pStore->GetRouteObjectOriginal(routeId);
  const CWeb* web = WebOfRoute(route);
  // The span number is tried with the span id as its substitute for 0, as for the crossings.
  const CNode* node = UpperNodeBySpan(routeId, point->GetSubAttributeInt(L"glspannum", 0),
                                      point->GetSubAttributeInt(L"glspanid", 0));
  const tagSUBATTRIBTAG columns[14] = {
      {L"order", point, 1, -1},      {L"webname", web, 0, -1},    {L"routenum", route, 0, -1},
      {L"glspannum", point, 1, -1},  {L"mholeno", node, 0, -1},   {L"gldistdir", point, 1, -1},
      {L"glindist", point, 2, -1},   {L"glhilevel", point, 1, -1}, {L"glinhi", point, 2, -1},
      {L"gltype", point, 1, -1},     {L"glgap", point, 2, -1},    {L"glouttext", point, 0, -1},
      {L"glstationno", point, 0, -1}, {L"glfixflg", point, 1, -1}};
  return WriteCSV(FileOf(kGlchange), m_nCallApp, 107, columns, 14, nullptr, 0);
}

bool CCsvExport::GlchangeExport(int32_t id) {
  const CGlChange* point = m_pStore->GetGlChangeObjectOriginal(id);
  if (point == nullptr) {
    SendMess(IDS_CSV_FAILED, 1);
    return false;
  }
  const int32_t routeId = Id(point->GetRouteId());
  const CRoute* route = m_pStore->GetRouteObjectOriginal(routeId);
  const CWeb* web = WebOfRoute(route);
  // Read once and used twice, for the node search and for the column. The column is written as a
  // number, so a point without a span number shows ",0".
  const int32_t spanNo = point->GetSubAttributeInt(L"glspannum", 0);
  const CNode* node = UpperNodeBySpan(routeId, spanNo, point->GetSubAttributeInt(L"glspanid", 0));
  return Guarded([&] {
    CLegacyLine out(FileOf(kGlchange));
    out.Code(107);
    out.Text(point, L"order");
    out.Text(web, L"webname");
    out.Text(route, L"routenum");
    out.Int(spanNo);
    out.Text(node, L"mholeno");
    // Six neighbouring columns with the same rule; their order here is their order in
    // kGlchangeKeys.
    for (const wchar_t* key : {L"gldistdir", L"glindist", L"glhilevel", L"glinhi", L"gltype", L"glgap"})
      out.Zero(point, key);
    // The two texts stay empty when nothing is stored, while the flag after them becomes "0".
    out.Text(point, L"glouttext");
    out.Text(point, L"glstationno");
    out.Zero(point, L"glfixflg");
    out.Raw(m_strReturn);
  });
}

bool CCsvExport::GlchangeExportWeb(int32_t webId, bool legacy) {
  CDwemitResourceOverride guard;
  dw::IdList ids;
  if (!m_pStore->GetGlChangeIdListFromWeb(webId, ids)) return true;
  // Sorted before the file is opened; a point that cannot be fetched counts as order 0 and fails
  // the pass when its turn comes.
  dw::emit::detail::SortIdsByOrder(ids, [&](int32_t id) { return m_pStore->GetGlChangeObjectOriginal(id); });
  if (!OpenKindFile(kGlchange, IDS_GLCHANGE_START)) return false;
  if (!Guarded([&] { WriteHeader(FileOf(kGlchange), IDS_CAP_GLCHANGE, {}, 0, 7, kGlchangeKeys, nullptr, 0); }))
    return FailPass(kGlchange, IDS_GLCHANGE_FAILED);
  // The layout is chosen line by line, but the header above is the same for both. The first
  // failure stops the loop.
  for (int32_t id : ids)
    if (!(legacy ? GlchangeExport(id) : GlchangeExport2(id))) return FailPass(kGlchange, IDS_GLCHANGE_FAILED);
  return CloseKindFile(kGlchange);
}
