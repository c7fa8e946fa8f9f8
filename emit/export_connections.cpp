// House connections (kind 8) and vacuum joints (kind 11): a connection pipe from a house inlet
// or vacuum unit to a route's span. For the calling application 1 they carry the unit's
// values, the side of the span the inlet lies on, the positions of both ends and the names of
// the plots the unit serves.
#include <cmath>

#include "emit/export_internal.h"

using dw::emit::CCsvTextFile;
using dw::emit::detail::CLegacyLine;
using dw::emit::detail::Id;
using namespace dw::emit;

namespace {

// Key line of the 16 columns written for a house connection. The position is what ties a key to
// its value: the columns table in LateralExport2 and the sequence of calls in LateralExport must
// keep this order, and so must caption 23. Names can differ from the attribute read, as "spno" is
// filled from "laspannum".
const std::vector<std::wstring_view> kLateralKeys{
    L"order", L"webname", L"routenum", L"spno", L"mholeno", L"ladistdir", L"laindist", L"lahilevel",
    L"lainhi", L"lasecrecname", L"latgap", L"labgap", L"lawidthdefflg", L"laprofiledefflg", L"ladrawflg",
    L"laouttext"};
// Further 14 keys, written when the calling application is 1. The first nine match the extra table
// in LateralExport2; the last five are appended by WriteLateralCSV. There "csx" and "csy" take the
// unit's position, "cex" and "cey" the position of the connection's last point.
const std::vector<std::wstring_view> kLateralExtendedKeys{
    L"laleng", L"laslant", L"lainletcover", L"lainletinv", L"lucode", L"ludepth", L"luhi",
    L"lunum", L"luhouse", L"ladir", L"csx", L"csy", L"cex", L"cey"};
// All 22 keys of a vacuum joint in one list: ten match the columns table in VjointExport2, the
// next seven its extra table, and the last five the side and the two positions that
// WriteLateralCSV appends.
const std::vector<std::wstring_view> kVjointKeys{
    L"order", L"webname", L"routenum", L"spno", L"mholeno", L"vjindist", L"vjspinv", L"vjsecrecname",
    L"vjdrawflg", L"vjouttext", L"vjleng", L"vjvuinv", L"vucode", L"vudepth", L"vuhi", L"vunum",
    L"vuhouse", L"ladir", L"csx", L"csy", L"cex", L"cey"};

// The side of point P to a span: for a straight span 1 when P lies right of the direction of
// flow (negative cross product), for an arc 1 when P lies outside the arc turning one way
// ("sparcdir" 0) or inside it turning the other; else 0.
int32_t SideOf(const CSpan& span, double px, double py) {
  // A span without a radius reads as 0.0 and is treated as straight; the small threshold does the
  // same for a radius that is zero but for rounding.
  const double radius = span.GetSubAttributeDouble(L"spradt", 0.0);
  if (radius > 1e-10) {
    // Distance from the arc's centre. With the centre at (0,0) and radius 10, the point (12,0) has
    // d = 12 and gives 1 for "sparcdir" 0 and 0 otherwise. Both comparisons are strict, so a point
    // exactly on the arc gives 0 either way.
    const double d = std::hypot(px - span.GetSubAttributeDouble(L"cx", 0.0), py - span.GetSubAttributeDouble(L"cy", 0.0));
    if (span.GetSubAttributeInt(L"sparcdir", 0) == 0) return d > radius ? 1 : 0;
    return d < radius ? 1 : 0;
  }
  const double sx = span.GetSubAttributeDouble(L"csx", 0.0);
  const double sy = span.GetSubAttributeDouble(L"csy", 0.0);
  const double dx = span.GetSubAttributeDouble(L"cex", 0.0) - sx;
  const double dy = span.GetSubAttributeDouble(L"cey", 0.0) - sy;
  // For a span from (0,0) to (10,0), the point (3,-2) gives 10 * -2 - 3 * 0 = -20 and so 1, while
  // (3,2) gives 20 and so 0. A point on the line, or a span of zero length, gives 0.
  return dx * (py - sy) - (px - sx) * dy < 0.0 ? 1 : 0;
}

}  // namespace

// Returns 0 or 1 from SideOf, or -1 when the connection, its points or its span cannot be found.
// Both line routines call it just for calling application 1, so other exports do not fail on
// missing geometry here.
int32_t CCsvExport::GetLateralDir(int32_t id) {
  const CLateral* lateral = m_pStore->GetLateralObjectOriginal(id);
  if (lateral == nullptr) return -1;
  dw::RecordPtrList<CGeometry> points;
  if (!m_pStore->GetGeometryObjectList(id, points) || points.empty()) return -1;
  // Without its span the side cannot be told; the callers fail the line on -1.
  const CSpan* span = m_pStore->GetSpanObjectOriginal(lateral->GetSubAttributeInt(L"laspanid", 0));
  if (span == nullptr) return -1;
  // The side is judged at the first point of the connection. The line routines take the last point
  // as the end on the main pipe, so the two ends must not be swapped.
  return SideOf(*span, points.front()->GetSubAttributeDouble(L"cx", 0.0), points.front()->GetSubAttributeDouble(L"cy", 0.0));
}

// Works as GetLateralDir does, but finds the span through "vjspid". -1 is its one failure value,
// which is why the callers can compare with it directly.
int32_t CCsvExport::GetVjointDir(int32_t id) {
  const CVjoint* joint = m_pStore->GetVjointObjectOriginal(id);
  if (joint == nullptr) return -1;
  dw::RecordPtrList<CGeometry> points;
  if (!m_pStore->GetGeometryObjectList(id, points) || points.empty()) return -1;
  const CSpan* span = m_pStore->GetSpanObjectOriginal(joint->GetSubAttributeInt(L"vjspid", 0));
  if (span == nullptr) return -1;
  return SideOf(*span, points.front()->GetSubAttributeDouble(L"cx", 0.0), points.front()->GetSubAttributeDouble(L"cy", 0.0));
}

// Shared by both kinds for the current layout. The whole line is put together in memory and
// written in one call at the end, so a missing unit or end point leaves no partial line in the
// file.
bool CCsvExport::WriteLateralCSV(CCsvTextFile& file, int32_t mode, uint32_t code, const tagSUBATTRIBTAG* columns,
                                 int32_t count, const tagSUBATTRIBTAG* extra, int32_t extraCount,
                                 const CPipeObject* unit, const CPipeObject* geometry, int32_t side,
                                 const std::vector<const CPipeObject*>& users) const {
  // The code is 100 plus the kind number given to the header: 108 for kind 8, 111 for kind 11.
  std::wstring line = CreateCSVRecord(mode, code, columns, count, extra, extraCount);
  if (mode == 1) {
    // Both records are needed for the four coordinates below. For other modes they may be null:
    // LateralExport2 leaves them so unless the calling application is 1.
    if (unit == nullptr || geometry == nullptr) {
      SendMess(IDS_CSV_FAILED, 1);
      return false;
    }
    line += dw::FormatW(L",%d", side);
    line += CreateCSVStr({L"cx", unit, 2, -1});
    line += CreateCSVStr({L"cy", unit, 2, -1});
    line += CreateCSVStr({L"cx", geometry, 2, -1});
    line += CreateCSVStr({L"cy", geometry, 2, -1});
    // Counts the names written, not the users visited, so a null entry is skipped without using up
    // a column.
    int32_t written = 0;
    for (const CPipeObject* user : users) {
      // The number of name columns is fixed by the header; users beyond it are dropped. With three
      // columns and five users, the first three found are written.
      if (written >= m_nAttuserNum) break;
      if (user == nullptr) continue;
      line += CreateCSVStr({L"auname", user, 0, -1});
      ++written;
    }
    // Fills the remaining name columns with quoted empty fields so that the line keeps the
    // header's column count: one user and three columns add two of them.
    for (; written < m_nAttuserNum; ++written) line += L",\"\"";
  }
  line += m_strReturn;
  return Guarded([&] { file.Write(line); });
}

// ---- house connections --------------------------------------------------------------------

namespace {
// Stands in where a record has no unit. It lives at namespace scope, so pointers and references to
// it stay valid through the whole export.
const std::vector<const CPipeObject*> kNoUsers;
}

// Must choose the extended columns by the same test, m_nCallApp == 1, as the line routines, or
// keys and values would no longer line up.
bool CCsvExport::LateralHeaderExport() {
  // A copy, because the extended keys are appended to it and the shared list has to stay as it is
  // for the next header.
  std::vector<std::wstring_view> keys = kLateralKeys;
  const bool extended = m_nCallApp == 1;
  if (extended) keys.insert(keys.end(), kLateralExtendedKeys.begin(), kLateralExtendedKeys.end());
  // A braced list cannot be an operand of ?:, so both choices get names. Being named also keeps
  // their elements alive until the function returns, past the WriteHeader call.
  std::initializer_list<uint32_t> none{};
  std::initializer_list<uint32_t> more{IDS_CAP_LATERAL_EXT};
  return Guarded([&] {
    WriteHeader(FileOf(kLateral), IDS_CAP_LATERAL, extended ? more : none, 0, 8, keys, nullptr,
                extended ? m_nAttuserNum : 0);
  });
}

// Gathers the records one line draws on, such as route, web, upper node and unit, and leaves the
// writing to WriteLateralCSV. Failures found here are reported before anything is written.
bool CCsvExport::LateralExport2(int32_t id) {
  const CLateral* lateral = m_pStore->GetLateralObjectOriginal(id);
  if (lateral == nullptr) {
    SendMess(IDS_CSV_FAILED, 1);
    return false;
  }
  const int32_t routeId = Id(lateral->GetRouteId());
  const CRoute* route = m_pStore->GetRouteObjectOriginal(routeId);
  const CWeb* web = WebOfRoute(route);
  const CNode* node = UpperNodeBySpan(routeId, lateral->GetSubAttributeInt(L"laspannum", 0),
                                      lateral->GetSubAttributeInt(L"laspanid", 0));
  const CPipeObject* unit = nullptr;
  const CPipeObject* mainEnd = nullptr;
  int32_t side = 0;
  const std::vector<const CPipeObject*>* users = &kNoUsers;
  std::vector<const CPipeObject*> unitUsers;
  if (m_nCallApp == 1) {
    unit = m_pStore->GetLaunitObjectOriginal(lateral->GetSubAttributeInt(L"launitid", 0));
    dw::RecordPtrList<CGeometry> points;
    // The main-pipe end is accepted only from exactly two points. GetLateralDir is content with
    // one or more, so a connection with three points passes the side test and is then refused by
    // WriteLateralCSV for its null end.
    if (m_pStore->GetGeometryObjectList(id, points) && points.size() == 2) mainEnd = points.back();
    side = GetLateralDir(id);
    if (side < 0) {
      SendMess(IDS_CSV_FAILED, 1);
      return false;
    }
    if (unit != nullptr) {
      unitUsers = AttusersOf(dw::ObjectIdOf(*unit));
      // unitUsers is declared outside this block so that the pointer is still good at the final
      // call.
      users = &unitUsers;
    }
  }
  const CPipeObject* x = lateral;
  // One entry per key of kLateralKeys, in that order. The counts 16 and 9 are passed by hand
  // below, so a new column means changing the key list, the table, the count, the caption and
  // LateralExport together.
  const tagSUBATTRIBTAG columns[16] = {
      {L"order", x, 1, -1},        {L"webname", web, 0, -1},      {L"routenum", route, 0, -1},
      {L"laspannum", x, 1, -1},    {L"mholeno", node, 0, -1},     {L"ladistdir", x, 1, -1},
      {L"laindist", x, 2, -1},     {L"lahilevel", x, 1, -1},      {L"lainhi", x, 2, -1},
      {L"lasecrecname", x, 0, -1}, {L"latgap", x, 2, -1},         {L"labgap", x, 2, -1},
      {L"lawidthdefflg", x, 1, -1}, {L"laprofiledefflg", x, 1, -1}, {L"ladrawflg", x, 1, -1},
      {L"laouttext", x, 0, -1}};
  const tagSUBATTRIBTAG extra[9] = {{L"laleng", x, 2, -1},   {L"laslant", x, 2, -1}, {L"lainletcover", x, 2, -1},
                                    {L"lainletinv", x, 2, -1}, {L"lucode", unit, 1, -1}, {L"ludepth", unit, 2, -1},
                                    {L"luhi", unit, 2, -1},     {L"lunum", unit, 0, -1}, {L"luhouse", unit, 2, -1}};
  return WriteLateralCSV(FileOf(kLateral), m_nCallApp, 108, columns, 16, extra, 9, unit, mainEnd, side, *users);
}

// Writes the same columns in the legacy layout, field by field through CLegacyLine. Unlike
// LateralExport2 it finds a missing unit or end point while the line is under way.
bool CCsvExport::LateralExport(int32_t id) {
  const CLateral* lateral = m_pStore->GetLateralObjectOriginal(id);
  if (lateral == nullptr) {
    SendMess(IDS_CSV_FAILED, 1);
    return false;
  }
  const int32_t routeId = Id(lateral->GetRouteId());
  const CRoute* route = m_pStore->GetRouteObjectOriginal(routeId);
  const CWeb* web = WebOfRoute(route);
  const int32_t spanNo = lateral->GetSubAttributeInt(L"laspannum", 0);
  const CNode* node = UpperNodeBySpan(routeId, spanNo, lateral->GetSubAttributeInt(L"laspanid", 0));
  const bool extended = m_nCallApp == 1;
  const CPipeObject* unit = nullptr;
  const CPipeObject* mainEnd = nullptr;
  int32_t side = 0;
  const std::vector<const CPipeObject*>* users = &kNoUsers;
  std::vector<const CPipeObject*> unitUsers;
  if (extended) {
    unit = m_pStore->GetLaunitObjectOriginal(lateral->GetSubAttributeInt(L"launitid", 0));
    dw::RecordPtrList<CGeometry> points;
    if (m_pStore->GetGeometryObjectList(id, points) && points.size() == 2) mainEnd = points.back();
    side = GetLateralDir(id);
    // Gives up without a message of its own; LateralExportWeb still hands IDS_LATERAL_FAILED to
    // FailPass.
    if (side < 0) return false;
    if (unit != nullptr) {
      unitUsers = AttusersOf(dw::ObjectIdOf(*unit));
      users = &unitUsers;
    }
  }
  // A return inside the lambda leaves just the lambda, so this flag carries the news of a missing
  // record out to the final result, next to the success that Guarded reports.
  bool complete = true;
  const bool written = Guarded([&] {
    CLegacyLine out(FileOf(kLateral));
    const CPipeObject* x = lateral;
    out.Code(108);
    out.Text(x, L"order");
    out.Text(web, L"webname");
    out.Text(route, L"routenum");
    out.Int(spanNo);
    out.Text(node, L"mholeno");
    // The order of keys in these loops is the column order.
    for (const wchar_t* key : {L"ladistdir", L"laindist", L"lahilevel", L"lainhi"}) out.Zero(x, key);
    out.Text(x, L"lasecrecname");
    for (const wchar_t* key : {L"latgap", L"labgap", L"lawidthdefflg", L"laprofiledefflg", L"ladrawflg"})
      out.Zero(x, key);
    out.Text(x, L"laouttext");
    if (extended) {
      for (const wchar_t* key : {L"laleng", L"laslant", L"lainletcover", L"lainletinv"}) out.Zero(x, key);
      // A missing unit or main-pipe end stops the line where it is, as files of this layout
      // always did; the pass then fails.
      if (unit == nullptr) {
        complete = false;
        return;
      }
      out.Zero(unit, L"lucode");
      out.Zero(unit, L"ludepth");
      out.Zero(unit, L"luhi");
      out.Text(unit, L"lunum");
      out.Zero(unit, L"luhouse");
      out.BlankInt(side);
      out.Text(unit, L"cx");
      out.Text(unit, L"cy");
      // Tested after the unit's values and position, so a line without its main-pipe end breaks
      // off later than one without its unit.
      if (mainEnd == nullptr) {
        complete = false;
        return;
      }
      out.Text(mainEnd, L"cx");
      out.Text(mainEnd, L"cy");
      out.UserNames(*users, m_nAttuserNum);
    }
    out.Raw(m_strReturn);
  });
  return written && complete;
}

// Writes one web's house connections: sort, open, header, lines, close. A web for which no list is
// obtained counts as success and opens no file. The first line that fails ends the pass through
// FailPass, and later connections are not tried.
bool CCsvExport::LateralExportWeb(int32_t webId, bool legacy) {
  // Stays in force until the function returns, early returns included.
  CDwemitResourceOverride guard;
  dw::IdList ids;
  if (!m_pStore->GetLateralIdListFromWeb(webId, ids)) return true;
  dw::emit::detail::SortIdsByOrder(ids, [&](int32_t id) { return m_pStore->GetLateralObjectOriginal(id); });
  if (!OpenKindFile(kLateral, IDS_LATERAL_START)) return false;
  if (!LateralHeaderExport()) return FailPass(kLateral, IDS_LATERAL_FAILED);
  for (int32_t id : ids)
    if (!(legacy ? LateralExport(id) : LateralExport2(id))) return FailPass(kLateral, IDS_LATERAL_FAILED);
  return CloseKindFile(kLateral);
}

// ---- vacuum joints ------------------------------------------------------------------------

bool CCsvExport::VjointHeaderExport() {
  return Guarded([&] {
    // No further caption ids are given, because caption 50 already covers all 22 keys.
    WriteHeader(FileOf(kVjoint), IDS_CAP_VJOINT, {}, 0, 11, kVjointKeys, nullptr, m_nAttuserNum);
  });
}

// The current layout's header has the same lines; the two routines are kept apart because the
// layouts' line routines are.
bool CCsvExport::VjointHeaderExport2() { return VjointHeaderExport(); }

// Unlike LateralExport2, it looks up unit, side and users whatever the calling application is, so
// a joint whose side cannot be told fails in each mode.
bool CCsvExport::VjointExport2(int32_t id) {
  const CVjoint* joint = m_pStore->GetVjointObjectOriginal(id);
  if (joint == nullptr) {
    SendMess(IDS_CSV_FAILED, 1);
    return false;
  }
  const int32_t routeId = Id(joint->GetRouteId());
  const CRoute* route = m_pStore->GetRouteObjectOriginal(routeId);
  const CWeb* web = WebOfRoute(route);
  const CNode* node =
      UpperNodeBySpan(routeId, joint->GetSubAttributeInt(L"vjspnum", 0), joint->GetSubAttributeInt(L"vjspid", 0));
  const CPipeObject* unit = m_pStore->GetVacunitObjectOriginal(joint->GetSubAttributeInt(L"vjinletid", 0));
  dw::RecordPtrList<CGeometry> points;
  // One point is enough here, where a house connection needs exactly two.
  const CPipeObject* lastPoint = m_pStore->GetGeometryObjectList(id, points) && !points.empty() ? points.back() : nullptr;
  const int32_t side = GetVjointDir(id);
  if (side == -1) {
    SendMess(IDS_CSV_FAILED, 1);
    return false;
  }
  const std::vector<const CPipeObject*>& users = unit != nullptr ? AttusersOf(dw::ObjectIdOf(*unit)) : kNoUsers;
  const CPipeObject* x = joint;
  // The first ten keys of kVjointKeys in order; "spno" takes its value from the joint's "vjspnum".
  const tagSUBATTRIBTAG columns[10] = {
      {L"order", x, 1, -1},     {L"webname", web, 0, -1},   {L"routenum", route, 0, -1}, {L"vjspnum", x, 1, -1},
      {L"mholeno", node, 0, -1}, {L"vjindist", x, 2, -1},   {L"vjspinv", x, 2, -1},      {L"vjsecrecname", x, 0, -1},
      {L"vjdrawflg", x, 1, -1}, {L"vjouttext", x, 0, -1}};
  const tagSUBATTRIBTAG extra[7] = {{L"vjleng", x, 2, -1},   {L"vjvuinv", x, 2, -1}, {L"vucode", unit, 1, -1},
                                    {L"vudepth", unit, 2, -1}, {L"vuhi", unit, 2, -1},   {L"vunum", unit, 0, -1},
                                    {L"vuhouse", unit, 2, -1}};
  return WriteLateralCSV(FileOf(kVjoint), m_nCallApp, 111, columns, 10, extra, 7, unit, lastPoint, side, users);
}

bool CCsvExport::VjointExport(int32_t id) {
  const CVjoint* joint = m_pStore->GetVjointObjectOriginal(id);
  if (joint == nullptr) return false;
  const int32_t routeId = Id(joint->GetRouteId());
  const CRoute* route = m_pStore->GetRouteObjectOriginal(routeId);
  const CWeb* web = WebOfRoute(route);
  const int32_t spanNo = joint->GetSubAttributeInt(L"vjspnum", 0);
  const CNode* node = UpperNodeBySpan(routeId, spanNo, joint->GetSubAttributeInt(L"vjspid", 0));
  const CPipeObject* unit = m_pStore->GetVacunitObjectOriginal(joint->GetSubAttributeInt(L"vjinletid", 0));
  dw::RecordPtrList<CGeometry> points;
  const CPipeObject* lastPoint = m_pStore->GetGeometryObjectList(id, points) && !points.empty() ? points.back() : nullptr;
  const int32_t side = GetVjointDir(id);
  // Past this test the point list is known to be obtainable and not empty, so lastPoint can be
  // used below without a check of its own.
  if (side == -1) return false;
  const std::vector<const CPipeObject*>& users = unit != nullptr ? AttusersOf(dw::ObjectIdOf(*unit)) : kNoUsers;
  bool complete = true;
  const bool written = Guarded([&] {
    CLegacyLine out(FileOf(kVjoint));
    const CPipeObject* x = joint;
    out.Code(111);
    out.Text(x, L"order");
    out.Text(web, L"webname");
    out.Text(route, L"routenum");
    out.Int(spanNo);
    out.Text(node, L"mholeno");
    out.Zero(x, L"vjindist");
    out.Zero(x, L"vjspinv");
    out.Text(x, L"vjsecrecname");
    out.Zero(x, L"vjdrawflg");
    out.Text(x, L"vjouttext");
    out.Zero(x, L"vjleng");
    out.Zero(x, L"vjvuinv");
    // The joint's own twelve columns are already out at this point; without a unit the line ends
    // there, lacking its line ending, and the joint counts as failed.
    if (unit == nullptr) {
      complete = false;
      return;
    }
    out.Zero(unit, L"vucode");
    out.Zero(unit, L"vudepth");
    out.Zero(unit, L"vuhi");
    out.Text(unit, L"vunum");
    out.Zero(unit, L"vuhouse");
    out.BlankInt(side);
    out.Text(unit, L"cx");
    out.Text(unit, L"cy");
    out.Text(lastPoint, L"cx");
    out.Text(lastPoint, L"cy");
    out.UserNames(users, m_nAttuserNum);
    out.Raw(m_strReturn);
  });
  return written && complete;
}

// Joints are listed by route, not by web, so the ids are gathered over the web's routes first and
// then sorted together: "order" runs across the web, not within a route.
bool CCsvExport::VjointExportWeb(int32_t webId, bool legacy) {
  CDwemitResourceOverride guard;
  dw::IdList routes;
  if (!m_pStore->GetRouteIdList(webId, routes)) return true;
  dw::IdList ids;
  for (int32_t routeId : routes) m_pStore->GetVjointIdList(routeId, ids);
  // Leaves before OpenKindFile, so a web without joints opens no file and is no failure.
  if (ids.empty()) return true;
  dw::emit::detail::SortIdsByOrder(ids, [&](int32_t id) { return m_pStore->GetVjointObjectOriginal(id); });
  if (!OpenKindFile(kVjoint, IDS_VJOINT_START)) return false;
  if (!(legacy ? VjointHeaderExport() : VjointHeaderExport2())) return FailPass(kVjoint, IDS_VJOINT_FAILED);
  for (int32_t id : ids)
    if (!(legacy ? VjointExport(id) : VjointExport2(id))) return FailPass(kVjoint, IDS_VJOINT_FAILED);
  return CloseKindFile(kVjoint);
}
