// The kinds that hang on a span of a route by span number and are written alike: area inflows
// (2) and area outflows (13) with their area groups, fixed inflows (3), mountain inflows (4)
// and fixed outflows (5). Columns 1 to 5 are shared (order, web name, route number, span
// number, manhole number of the span's upper node); each kind adds its own, then the position
// and placement angle for the calling application 1.
#include "emit/export_internal.h"

using dw::emit::CCsvTextFile;
using dw::emit::detail::CLegacyLine;
using dw::emit::detail::Id;
using namespace dw::emit;

namespace dw::emit::detail {

// A column of the kind's own: its key and value type (0 text, 1 whole number, 2 real as
// stored). The legacy layout writes a text as stored and a number as stored, "0" when empty.
struct OwnColumn {
  const wchar_t* key;
  int32_t type;
};

// The header and both line layouts are driven from one row of this type, so a column added to a
// row appears in the key line and in the data lines at the same position.
struct RouteKind {
  int32_t slot;
  // The header gets this number as it is, while the data lines carry it with 100 added: 2 gives
  // lines that start with 102, 13 gives 113.
  uint32_t keyCode;
  uint32_t captionId;
  uint32_t startMessage;
  uint32_t failMessage;
  // Also decides whether the header has area-group columns, so it must be nonzero exactly for the
  // kinds whose pass hands over a set list.
  uint32_t noAreaMessage;        // 0: the kind has no area groups
  const wchar_t* spanNumberKey;  // the kind's span-number attribute, written under "spno"
  std::vector<OwnColumn> columns;
  const wchar_t* groupKeys[4];
};

// Pairs the record, seen as its base type, with the route id read while its concrete type was
// still known; the shared code below needs nothing else of that type.
struct RouteObject {
  const CPipeObject* object = nullptr;
  int32_t routeId = 0;
};

}  // namespace dw::emit::detail

namespace {
using dw::emit::detail::OwnColumn;
using dw::emit::detail::RouteKind;

const RouteKind kAreaInqKind{CCsvExport::kAreaInq, 2, IDS_CAP_AREAINQ, IDS_AREAINQ_START, IDS_AREAINQ_FAILED,
                         IDS_AREAINQ_NO_AREA, L"arspannum",
                         {{L"arsecrecname", 0}, {L"arinv", 2}, {L"arsecdefflg", 1}, {L"artlsetflg", 1},
                          {L"ararrivetime", 2}, {L"arlength", 2}, {L"arouttext", 0}},
                         {L"iasratiosetnum", L"iasarea", L"iashouser", L"iashousel"}};
const RouteKind kAreaOutqKind{CCsvExport::kAreaOutq, 13, IDS_CAP_AREAOUTQ, IDS_AREAOUTQ_START, IDS_AREAOUTQ_FAILED,
                          IDS_AREAOUTQ_NO_AREA, L"aospannum",
                          {{L"aosecrec", 0}, {L"aoinv", 2}, {L"aosecdefflg", 1}, {L"aoouttext", 0}},
                          {L"oasratiosetnum", L"oasarea", L"oashouser", L"oashousel"}};
const RouteKind kFixInqKind{CCsvExport::kFixInq, 3, IDS_CAP_FIXINQ, IDS_FIXINQ_START, IDS_FIXINQ_FAILED, 0, L"fxspannum",
                        {{L"fxinq", 2}, {L"fxsecrecname", 0}, {L"fxinv", 2}, {L"fxsecdefflg", 1}, {L"fxouttext", 0}},
                        {}};
const RouteKind kMountInqKind{CCsvExport::kMountInq, 4, IDS_CAP_MOUNTINQ, IDS_MOUNTINQ_START, IDS_MOUNTINQ_FAILED, 0,
                          L"mtspannum",
                          {{L"mtarea", 2}, {L"mtlength", 2}, {L"mtslant", 2}, {L"mtrainratio", 2},
                           {L"mtlateratio", 2}, {L"mtouttext", 0}},
                          {}};
const RouteKind kOutqKind{CCsvExport::kOutq, 5, IDS_CAP_OUTQ, IDS_OUTQ_START, IDS_OUTQ_FAILED, 0, L"oqspannum",
                      {{L"oqoutq", 2}, {L"oqsecrecname", 0}, {L"oqinv", 2}, {L"oqsecdefflg", 1}, {L"oqouttext", 0}},
                      {}};

}  // namespace

namespace {

template <class Record>
dw::emit::detail::RouteObject RouteObjectOf(const Record* record) {
  // A null record gives a null object and route 0. Sorting then counts it as order 0, and the pass
  // fails when it reaches that id.
  return {record, record != nullptr ? Id(record->GetRouteId()) : 0};
}

}  // namespace

bool CCsvExport::RouteKindHeaderExport(const RouteKind& kind) {
    // These five must stay in the order in which RouteKindExport writes its shared columns. The
    // fourth is "spno" for every kind, although the value comes from the kind's own span-number
    // attribute.
    std::vector<std::wstring_view> keys{L"order", L"webname", L"routenum", L"spno", L"mholeno"};
    for (const OwnColumn& c : kind.columns) keys.emplace_back(c.key);
    if (m_nCallApp == 1)
      for (const wchar_t* key : {L"cx", L"cy", L"ang"}) keys.emplace_back(key);
    const bool groups = kind.noAreaMessage != 0;
    // Both lists are named variables because the array behind an initializer_list lives as long as
    // the list it was made for. The conditional below copies just the handle, so a list written
    // inline there could refer to an array already gone.
    std::initializer_list<uint32_t> none{};
    std::initializer_list<uint32_t> coords{IDS_CAP_COORDS};
    return Guarded([&] {
      WriteHeader(FileOf(kind.slot), kind.captionId, m_nCallApp == 1 ? coords : none, groups ? m_nAreaNum : 0,
                  kind.keyCode, keys, kind.groupKeys, 0);
    });
  }

bool CCsvExport::RouteKindExport(const RouteKind& kind, const dw::emit::detail::RouteObject& item, bool legacy,
                                 const std::vector<const CPipeObject*>* sets) {
    // Returning false stops the whole pass, so it is kept for a null record and for failed
    // writing. A route, web or node that is not found does not stop the legacy layout: its column
    // gets ", " and an empty text.
    const CPipeObject* object = item.object;
    if (object == nullptr) {
      SendMess(IDS_CSV_FAILED, 1);
      return false;
    }
    // A null list means a kind without groups, an empty one an object without any. The latter is
    // reported and gets no line, yet the result is true so that the remaining objects are still
    // exported.
    if (sets != nullptr && sets->empty()) {
      SendMess(kind.noAreaMessage, 2);
      return true;
    }
    const CRoute* route = m_pStore->GetRouteObjectOriginal(item.routeId);
    const CWeb* web = WebOfRoute(route);
    const int32_t spanNo = object->GetSubAttributeInt(kind.spanNumberKey, 0);
    const CNode* node = GetUpNodeDat(item.routeId, spanNo);
    if (legacy) {
      // Every value goes to the file as soon as it is formed, so an error in the middle can leave
      // part of a line behind. With order 3, web A, route 1, span 2 and manhole M1, an area inflow
      // starts "102, 3, A, 1,2, M1"; the span number has no blank because it is written as a
      // computed number.
      return Guarded([&] {
        CCsvTextFile& file = FileOf(kind.slot);
        CLegacyLine out(file);
        out.Code(100 + kind.keyCode);
        out.Text(object, L"order");
        out.Text(web, L"webname");
        out.Text(route, L"routenum");
        out.Int(spanNo);
        out.Text(node, L"mholeno");
        for (const OwnColumn& c : kind.columns) {
          if (c.type == 0)
            out.Text(object, c.key);
          else
            out.Zero(object, c.key);
        }
        // The same test as in the header, so keys and values agree. An object without an angle
        // gets ", 0.000000", whereas empty coordinates stay empty.
        if (m_nCallApp == 1) {
          out.Text(object, L"cx");
          out.Text(object, L"cy");
          out.Angle(object);
        }
        if (sets != nullptr) WriteLegacyGroups(file, sets, kind.groupKeys);
        out.Raw(m_strReturn);
      });
    }
    // Each entry names the attribute, the record it is read from, its type and its decimals. A
    // fixed sequence of five is followed by the kind's own columns, as in the header.
    std::vector<tagSUBATTRIBTAG> columns{{L"order", object, 1, -1},
                                         {L"webname", web, 0, -1},
                                         {L"routenum", route, 0, -1},
                                         {kind.spanNumberKey, object, 1, -1},
                                         {L"mholeno", node, 0, -1}};
    for (const OwnColumn& c : kind.columns) columns.push_back({c.key, object, c.type, -1});
    // Handed over without a test here; m_nCallApp goes along in both calls below.
    const tagSUBATTRIBTAG extra[3] = {{L"cx", object, 2, -1}, {L"cy", object, 2, -1}, {L"ang", object, 2, -1}};
    if (sets == nullptr)
      return WriteCSV(FileOf(kind.slot), m_nCallApp, 100 + kind.keyCode, columns.data(),
                      static_cast<int32_t>(columns.size()), extra, 3);
    std::wstring line =
        CreateCSVRecord(m_nCallApp, 100 + kind.keyCode, columns.data(), static_cast<int32_t>(columns.size()), extra, 3);
    // The groups have to come before the line end, so the record is built as a string and finished
    // here. The file then receives the whole line in one write, unlike the legacy branch.
    AppendGroups(line, sets, kind.groupKeys);
    line += m_strReturn;
    return Guarded([&] { FileOf(kind.slot).Write(line); });
  }

template <class FetchFn, class SetsFn>
bool CCsvExport::RouteKindExportWeb(const RouteKind& kind, dw::IdList ids, bool legacy, FetchFn fetch, SetsFn setsOf) {
    // Declared first and therefore destroyed last, so the messages of opening, writing and failing
    // are all sent while it is in force.
    CDwemitResourceOverride guard;
    // The list is a copy of the caller's, so sorting it here changes nothing outside. Each record
    // is fetched for its key now and again when its line is written.
    dw::emit::detail::SortIdsByOrder(ids, [&](int32_t id) { return fetch(id).object; });
    // Before this point nothing is open, so a failure just returns; from here on errors leave
    // through FailPass with the kind's own message.
    if (!OpenKindFile(kind.slot, kind.startMessage)) return false;
    if (!RouteKindHeaderExport(kind)) return FailPass(kind.slot, kind.failMessage);
    for (int32_t id : ids) {
      const dw::emit::detail::RouteObject item = fetch(id);
      if (!RouteKindExport(kind, item, legacy, setsOf(id))) return FailPass(kind.slot, kind.failMessage);
    }
    // Closing can fail too, and its result decides whether the pass succeeded.
    return CloseKindFile(kind.slot);
}

bool CCsvExport::AreaInqExportWeb(int32_t webId, bool legacy) {
  dw::IdList ids;
  // Without an id list the pass counts as done and no file is opened; the other four kinds do the
  // same.
  if (!m_pStore->GetAreaInqIdListFromWeb(webId, ids)) return true;
  return RouteKindExportWeb(
      kAreaInqKind, std::move(ids), legacy, [&](int32_t id) { return RouteObjectOf(m_pStore->GetAreaInqObjectOriginal(id)); },
      [&, sets = std::vector<const CPipeObject*>()](int32_t id) mutable {
        // The vector lives in the lambda, which RouteKindExportWeb holds for the whole pass. The
        // returned pointer stays valid, but the next call replaces the contents, so a line must be
        // finished before the next id is asked for.
        sets = InareasetsOf(id);
        return &sets;
      });
}

bool CCsvExport::AreaOutqExportWeb(int32_t webId, bool legacy) {
  dw::IdList ids;
  if (!m_pStore->GetAreaOutqIdListFromWeb(webId, ids)) return true;
  return RouteKindExportWeb(
      kAreaOutqKind, std::move(ids), legacy,
      [&](int32_t id) { return RouteObjectOf(m_pStore->GetAreaOutqObjectOriginal(id)); },
      [&, sets = std::vector<const CPipeObject*>()](int32_t id) mutable {
        // Never a null pointer, so an outflow without groups takes the path that reports it and
        // writes no line.
        sets = OutareasetsOf(id);
        return &sets;
      });
}

bool CCsvExport::FixInqExportWeb(int32_t webId, bool legacy) {
  dw::IdList ids;
  // The null pointer returned for the sets below marks a kind without groups. An empty vector
  // instead would make RouteKindExport skip every object.
  if (!m_pStore->GetFixInqIdListFromWeb(webId, ids)) return true;
  return RouteKindExportWeb(
      kFixInqKind, std::move(ids), legacy, [&](int32_t id) { return RouteObjectOf(m_pStore->GetFixInqObjectOriginal(id)); },
      [](int32_t) { return static_cast<const std::vector<const CPipeObject*>*>(nullptr); });
}

bool CCsvExport::MountInqExportWeb(int32_t webId, bool legacy) {
  dw::IdList ids;
  if (!m_pStore->GetMountInqIdListFromWeb(webId, ids)) return true;
  return RouteKindExportWeb(
      kMountInqKind, std::move(ids), legacy,
      [&](int32_t id) { return RouteObjectOf(m_pStore->GetMountInqObjectOriginal(id)); },
      [](int32_t) { return static_cast<const std::vector<const CPipeObject*>*>(nullptr); });
}

bool CCsvExport::OutqExportWeb(int32_t webId, bool legacy) {
  dw::IdList ids;
  if (!m_pStore->GetOutqIdListFromWeb(webId, ids)) return true;
  return RouteKindExportWeb(
      kOutqKind, std::move(ids), legacy, [&](int32_t id) { return RouteObjectOf(m_pStore->GetOutqObjectOriginal(id)); },
      [](int32_t) { return static_cast<const std::vector<const CPipeObject*>*>(nullptr); });
}
