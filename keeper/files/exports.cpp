// The selective exports: one web with what depends on it, the pipe-section catalogue, single
// kinds, and the drawing format with new ids.
#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "base/app/user_interface.h"
#include "keeper/files/project_writer.h"
#include "keeper/files/xml/file_strings.h"
#include "keeper/store/keeper_module.h"
#include "keeper/store/keeper_resource_override.h"
#include "keeper/store/object_manager.h"
#include "records/base/file_output.h"

namespace {

constexpr uint32_t kIdsExportWeb = 158;
constexpr uint32_t kIdsExportManhole = 159;
constexpr uint32_t kIdsExportSect = 160;
// The two intention values end up in the header's "intention" sub-attribute: 14 from
// ExportWebData, 17 from ExportDrawFigureData.
constexpr int32_t kIntentionWebExport = 14;
constexpr int32_t kIntentionDrawFigure = 17;

using IdSet = std::unordered_set<int32_t>;

// False has two sources: FileOut returned it, or the writer threw CFileWriteError. Only the throw
// adds a message here. The exception stops at this function, so callers need to test nothing but
// the result.
bool WriteRecord(const CPipeObject& record, dw::CEncodedWriter& file, int32_t dataVersion) {
  try {
    return record.FileOut(file, dataVersion, false);
  } catch (const dw::CFileWriteError& error) {
    // The caller finds the system's text in the file-output messages, as for a whole-store save.
    dw::AddFileOutErrorString(error.Description());
    return false;
  }
}

// One record export: writes the selected records and moves the progress for every record it
// examines.
class CExportRun {
 public:
  // The range is the number of Examine calls the bar is laid out for, so it has to count the
  // records looked at, not only those written. The writer is held by reference and must outlive
  // the run.
  CExportRun(uint32_t titleId, int32_t range, dw::CEncodedWriter& file, int32_t dataVersion)
      : m_file(file), m_dataVersion(dataVersion) {
    m_progress = dw::GetUserInterface().CreateProgress(dw::xml::LoadFileString(titleId));
    m_progress->SetRange(0, range);
  }

  // 0 to go on, or the export's result: -1 a failed write, 1 a cancel.
  int32_t Examine(const CPipeObject* record, bool selected) {
    // The write comes before the progress step, so a failed record returns at once and the bar
    // does not move for it. With selected false the record is not touched and the call only moves
    // the bar and asks for a cancel.
    if (selected && !WriteRecord(*record, m_file, m_dataVersion)) return CObjectManager::kExportFailed;
    // The position is set before it is incremented: three records show 0, 1 and 2. It belongs to
    // the run, so it carries on from one kind to the next.
    m_progress->SetPos(m_position);
    m_progress->PeekAndPump();
    ++m_position;
    // A cancel is noticed only here, after the record has been written in full, so the export
    // stops between records.
    return m_progress->IsContinue() ? 0 : CObjectManager::kExportCancelled;
  }

  // Every record of the kind; stops at the first result that is not 0.
  template <class Db, class Select>
  int32_t Kind(const Db& db, Select select) {
    for (auto* record : db) {
      // The selector runs for each record before Examine does. ExportWebData relies on this: some
      // of its selectors also collect ids that a later kind is chosen by.
      if (const int32_t result = Examine(record, select(record))) return result;
    }
    return 0;
  }
  template <class Db>
  int32_t Whole(const Db& db) {
    return Kind(db, [](const auto*) { return true; });
  }

  // Writes without moving the bar or asking for a cancel, for records that are not reached through
  // Examine, such as the header or a node fetched by its id.
  bool Write(const CPipeObject& record) { return WriteRecord(record, m_file, m_dataVersion); }

 private:
  dw::CEncodedWriter& m_file;
  int32_t m_dataVersion;
  // Owned by the run, so the bar is released on every way out of an export, early returns
  // included.
  std::unique_ptr<dw::IProgress> m_progress;
  int32_t m_position = 0;
};

template <class Db>
int32_t ExportOneKind(const Db& db, uint32_t titleId, dw::CEncodedWriter& file, int32_t dataVersion) {
  CExportRun run(titleId, static_cast<int32_t>(db.GetCount()), file, dataVersion);
  return run.Whole(db);
}

// The sets hold signed ids while many records hand theirs out unsigned; the cast brings both to
// one type.
bool In(const IdSet& set, uint32_t id) { return set.count(static_cast<int32_t>(id)) != 0; }

}  // namespace

// The selection spreads outward from the web: its routes, their spans, the nodes of those spans,
// then the records that refer to any of these. Each id set must be complete before a kind that
// tests it is run, so the order of the steps matters.
int32_t CObjectManager::ExportWebData(int32_t webId, dw::CEncodedWriter& file, int32_t dataVersion) {
  CDwkeeperResourceOverride resources;
  CExportRun run(kIdsExportWeb, ExportWebDataCount(), file, dataVersion);

  // The maximum id and the intention are set on this local header and not on m_profile. The
  // records keep their own ids here, so the store's current m_nObjectId goes in as the maximum.
  CFileProfile header = m_profile;
  header.SetMaxObjectId(m_nObjectId);
  header.WriteSubAttributeInt(L"intention", kIntentionWebExport);
  if (!run.Write(header)) return kExportFailed;
  // An id that matches no web ends as a failed export, not as an empty one; the header is already
  // in the file by then.
  const CWeb* web = m_dbWeb.FindObject(webId);
  if (web == nullptr || !run.Write(*web)) return kExportFailed;

  IdSet routes, spans, nodes, inflows, outflows, facilities;
  for (const CRoute* route : m_dbRoute) {
    const bool selected = static_cast<int32_t>(route->GetWebId()) == webId;
    if (selected) routes.insert(dw::ObjectIdOf(*route));
    if (const int32_t result = run.Examine(route, selected)) return result;
  }
  // The span is written directly so that its upper node can follow it. The Examine call at the end
  // of the loop therefore passes false: it only counts the span and would otherwise write it
  // twice.
  for (const CSpan* span : m_dbSpan) {
    const bool selected = In(routes, span->GetRouteId());
    if (selected) {
      if (!run.Write(*span)) return kExportFailed;
      spans.insert(dw::ObjectIdOf(*span));
      // A node above several spans is written once: the reader refuses an id it has seen.
      const auto upper = static_cast<int32_t>(span->GetUpperNodeId());
      // insert reports whether the id is new. If spans 5 and 6 both have upper node 9, span 5
      // writes the node and span 6 skips it. An upper node id that is not in the store fails the
      // export.
      if (nodes.insert(upper).second) {
        const CNode* node = m_dbNode.FindObject(upper);
        if (node == nullptr || !run.Write(*node)) return kExportFailed;
      }
    }
    if (const int32_t result = run.Examine(span, false)) return result;
  }
  int32_t flowEnd = 0;
  if (!GetFlowEndNodeId(webId, flowEnd)) return kExportFailed;
  // The loop above gathers upper nodes only, so the node at the flow end is added separately. It
  // goes through the same set and is not repeated if some span already brought it.
  if (nodes.insert(flowEnd).second) {
    const CNode* node = m_dbNode.FindObject(flowEnd);
    if (node == nullptr || !run.Write(*node)) return kExportFailed;
  }

  int32_t result = 0;
  auto byWeb = [webId](uint32_t id) { return static_cast<int32_t>(id) == webId; };
  // The assignment inside the condition is intended: any result other than 0, failure or cancel,
  // is kept and returned at once.
  if ((result = run.Kind(m_dbAreaSet, [&](const CAreaSet* r) { return In(spans, r->GetSpanId()); }))) return result;
  if ((result = run.Kind(m_dbAreatset, [&](const CAreatset* r) { return In(spans, r->GetSpanId()); }))) return result;
  if ((result = run.Kind(m_dbGlChange, [&](const CGlChange* r) { return In(routes, r->GetRouteId()); }))) return result;
  if ((result = run.Kind(m_dbLateral, [&](const CLateral* r) { return In(routes, r->GetRouteId()); }))) return result;
  // Fills inflows while it selects, so it has to run before m_dbInareaset. With route 3 chosen, a
  // record 12 on that route is written and 12 is noted; the next step then takes the records whose
  // area inflow id is 12.
  if ((result = run.Kind(m_dbAreaInq, [&](const CAreaInq* r) {
         const bool selected = In(routes, r->GetRouteId());
         if (selected) inflows.insert(dw::ObjectIdOf(*r));
         return selected;
       })))
    return result;
  if ((result = run.Kind(m_dbInareaset, [&](const CInareaset* r) { return In(inflows, r->GetAreaInqId()); })))
    return result;
  // Below data version 14 both outflow kinds are left out, and their records do not move the bar
  // either. From 14 on they work as the inflow pair does, through outflows.
  if (dataVersion >= 14) {
    if ((result = run.Kind(m_dbAreaOutq, [&](const CAreaOutq* r) {
           const bool selected = In(routes, static_cast<uint32_t>(r->GetRouteId()));
           if (selected) outflows.insert(dw::ObjectIdOf(*r));
           return selected;
         })))
      return result;
    if ((result = run.Kind(m_dbOutareaset, [&](const COutareaset* r) { return In(outflows, r->GetAreaOutqId()); })))
      return result;
  }
  if ((result = run.Kind(m_dbFixInq, [&](const CFixInq* r) { return In(routes, r->GetRouteId()); }))) return result;
  // Chosen by node, so it depends on nodes holding both the upper nodes and the flow end.
  if ((result = run.Kind(m_dbIcpInq, [&](const CIcpInq* r) { return nodes.count(r->GetNodeID()) != 0; })))
    return result;
  if ((result = run.Kind(m_dbMountInq, [&](const CMountInq* r) { return In(routes, r->GetRouteId()); }))) return result;
  if ((result = run.Kind(m_dbOutq, [&](const COutq* r) { return In(routes, r->GetRouteId()); }))) return result;
  // Either side of the record may be the route; the other side is noted as a facility. With route
  // 3 chosen, the pairs (3, 40) and (41, 3) are both written and note 40 and 41. If both sides are
  // chosen routes, the first test wins and the second id is noted.
  if ((result = run.Kind(m_dbIntPos, [&](const CIntPos* r) {
         if (In(routes, r->GetObj1Id())) {
           facilities.insert(static_cast<int32_t>(r->GetObj2Id()));
           return true;
         }
         if (In(routes, r->GetObj2Id())) {
           facilities.insert(static_cast<int32_t>(r->GetObj1Id()));
           return true;
         }
         return false;
       })))
    return result;
  // Needs the facilities gathered from m_dbIntPos just before, so the two steps can't change
  // places.
  if ((result = run.Kind(m_dbInters, [&](const CInters* r) { return facilities.count(dw::ObjectIdOf(*r)) != 0; })))
    return result;
  // The records from here to m_dbSheetfig carry the web id themselves and need none of the sets.
  if ((result = run.Kind(m_dbDivideSpanRec, [&](const CDivideSpanRec* r) { return byWeb(r->GetWebId()); }))) return result;
  if ((result = run.Kind(m_dbSubSecRec, [&](const CSubSecRec* r) { return byWeb(r->GetWebId()); }))) return result;
  if ((result = run.Kind(m_dbCalcfig, [&](const CCalcfig* r) { return byWeb(r->GetWebId()); }))) return result;
  if ((result = run.Kind(m_dbDrawfig, [&](const CDrawfig* r) { return byWeb(r->GetWebId()); }))) return result;
  if ((result = run.Kind(m_dbSheetfig, [&](const CSheetfig* r) { return byWeb(r->GetWebId()); }))) return result;
  // The calculation catalogues go whole, whatever web is chosen.
  if ((result = run.Whole(m_dbRaitoSet)) || (result = run.Whole(m_dbSvperarea)) ||
      (result = run.Whole(m_dbSvperpopula)) || (result = run.Whole(m_dbSvyokohama)) ||
      (result = run.Whole(m_dbQrrational)) || (result = run.Whole(m_dbQrexperiment)) ||
      (result = run.Whole(m_dbQrmulti)) || (result = run.Whole(m_dbQrmultidat)) || (result = run.Whole(m_dbQrline)) ||
      (result = run.Whole(m_dbQrriver)) || (result = run.Whole(m_dbAreasupve)) ||
      (result = run.Whole(m_dbQrrivertime)) || (result = run.Whole(m_dbCombi)) || (result = run.Whole(m_dbRural)))
    return result;
  return kExportDone;
}

int32_t CObjectManager::ExportSectData(dw::CEncodedWriter& file, int32_t dataVersion) {
  CExportRun run(kIdsExportSect, ExportSectDataCount(), file, dataVersion);
  int32_t result = 0;
  // The chain stops at the first result that is not 0, and result keeps it: a cancel during
  // m_dbPipe means m_dbObox and the kinds after it are not started. One run serves them all, so
  // the bar does not restart for each kind.
  if ((result = run.Whole(m_dbSection)) || (result = run.Whole(m_dbPipe)) || (result = run.Whole(m_dbObox)) ||
      (result = run.Whole(m_dbCbox)) || (result = run.Whole(m_dbUbox)) || (result = run.Whole(m_dbEgg)) ||
      (result = run.Whole(m_dbSectGroup)) || (result = run.Whole(m_dbSectGroupRec)))
    return result;
  return kExportDone;
}

int32_t CObjectManager::ExportManHoleData(dw::CEncodedWriter& file, int32_t dataVersion) {
  return ExportOneKind(m_dbManHole, kIdsExportManhole, file, dataVersion);
}
int32_t CObjectManager::ExportPublineData(dw::CEncodedWriter& file, int32_t dataVersion) {
  // The number is the string id that the run loads as its progress title; the exports below differ
  // only in that id and in their container.
  return ExportOneKind(m_dbPubline, 206, file, dataVersion);
}
int32_t CObjectManager::ExportGllineData(dw::CEncodedWriter& file, int32_t dataVersion) {
  return ExportOneKind(m_dbGlline, 207, file, dataVersion);
}
int32_t CObjectManager::ExportIntersData(dw::CEncodedWriter& file, int32_t dataVersion) {
  return ExportOneKind(m_dbInters, 208, file, dataVersion);
}
int32_t CObjectManager::ExportUsedareaData(dw::CEncodedWriter& file, int32_t dataVersion) {
  return ExportOneKind(m_dbUsedarea, 209, file, dataVersion);
}
int32_t CObjectManager::ExportNoareaData(dw::CEncodedWriter& file, int32_t dataVersion) {
  return ExportOneKind(m_dbNoarea, 210, file, dataVersion);
}
int32_t CObjectManager::ExportDivideData(dw::CEncodedWriter& file, int32_t dataVersion) {
  return ExportOneKind(m_dbDivide, 211, file, dataVersion);
}
int32_t CObjectManager::ExportBorderData(dw::CEncodedWriter& file, int32_t dataVersion) {
  return ExportOneKind(m_dbBorder, 212, file, dataVersion);
}

bool CObjectManager::ExportDrawFigureData(dw::CEncodedWriter& file, int32_t dataVersion) {
  std::wstring ignored;
  if (!StartWritePipeData(file, ignored, dataVersion)) return false;
  // The order of this list is the order of the kinds in the file and of the new ids. GetContainer
  // must return a container for each of them, as the result is used unchecked.
  constexpr int32_t kKinds[] = {52, 53, 54, 55, 56, 57, 58};
  std::size_t count = 0;
  for (int32_t kind : kKinds) count += GetContainer(kind)->GetCount();
  CFileProfile header = m_profile;
  // The header goes out before the records, so the total is counted beforehand. Five records get
  // the ids 1 to 5 and the header says 6, the value nextId has when the loops end.
  header.SetMaxObjectId(static_cast<int32_t>(count) + 1);
  header.WriteSubAttributeInt(L"intention", kIntentionDrawFigure);
  if (!WriteRecord(header, file, dataVersion)) return false;

  // Declared outside the loop over the kinds so that no two records in the file share an id: if
  // kind 52 has three records, kind 53 starts at 4.
  uint32_t nextId = 1;
  for (int32_t kind : kKinds) {
    const dw::CObjectContainer* container = GetContainer(kind);
    std::vector<const CPipeObject*> records;
    records.reserve(container->GetCount());
    for (const auto& record : container->GetObjectList()) records.push_back(record.get());
    // Sorting by the old id makes the new ids follow the old order whatever order the container
    // keeps: 30, 7 and 12 become 3, 1 and 2. Only the borrowed pointers are moved, not the
    // container's records.
    std::stable_sort(records.begin(), records.end(), [](const CPipeObject* a, const CPipeObject* b) {
      return dw::ObjectIdOf(*a) < dw::ObjectIdOf(*b);
    });
    for (const CPipeObject* record : records) {
      // The new id is set on a copy, so the record in the store keeps its own. The copy lasts for
      // one turn of the loop.
      std::unique_ptr<CPipeObject> copy = container->CopyRecord(*record);
      copy->SetObjectId(nextId++);
      if (!WriteRecord(*copy, file, dataVersion)) return false;
    }
  }
  // A file whose closing lines were not written is not a drawing format: the failure is told.
  if (!EndWritePipeData(file, ignored, dataVersion)) {
    dw::AddFileOutErrorString(ignored);
    return false;
  }
  return true;
}
