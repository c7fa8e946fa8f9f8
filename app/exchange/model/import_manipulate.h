#pragma once
// CImportWebManipulate: File > Import Data. It runs the entry dialog and the dialog of the chosen
// mode, opens the source file into a second store beside the project's, keeps the choices and
// runs the copy steps in one fixed order: pipe-section DB, manhole DB, coefficient sets, the ten
// flow-calculation methods, then webs, appended routes and calculation parameters. The first
// step that fails stops the import; nothing is rolled back (what the earlier steps wrote stays),
// and the caller refreshes nothing then.
//
// Catalogue and method records are matched by their key texts (section keyword, record name,
// group name, manhole code, set number, method name), never by id. Each step builds its key
// lookups once over the destination and keeps them current as it creates records, so a step
// costs one pass over each store, not a walk of the destination per source record.
//
// Coefficient sets imported without overwrite are numbered after the destination's; the old to
// new numbers are kept for the run, and every method this import writes (and, later, every area
// set of an imported web) names the set by its new number.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/exchange/model/import_types.h"
#include "keeper/store/store_types.h"

class CObjectManager;
class CProject;

namespace dw::exchange {

// The message pane with the information beep: the string with its "%1" filled by the argument.
void ShowFormattedResourceTextInOutputPane(uint32_t id, const std::wstring& argument, bool beep);
// The message pane with the information beep: the string as it stands.
void ShowExchangeTextInOutputPane(uint32_t id);

class CImportWebManipulate {
 public:
  // Created-id list indexes.
  enum NewIdKind : std::size_t {
    kNewWeb, kNewRoute, kNewSpan, kNewNode, kNewAreaInq, kNewFixInq, kNewMountInq, kNewAreaOutq, kNewOutq,
    kNewInters, kNewGlChange, kNewLateral, kNewAreaSet, kNewRaitoSet, kNewIdKinds
  };

  CImportWebManipulate(CObjectManager* destination, IImportDialogs& dialogs);
  virtual ~CImportWebManipulate();
  CImportWebManipulate(const CImportWebManipulate&) = delete;
  CImportWebManipulate& operator=(const CImportWebManipulate&) = delete;

  // The whole run; true when every step that ran succeeded.
  bool Import();

  // ---- the catalogue and method steps; false stops the import (the step said why) ----
  bool ImportPipeSectionDB();
  bool ImportSections();
  bool ImportPipes();
  bool ImportCboxes();
  bool ImportOboxes();
  bool ImportUboxes();
  bool ImportEggs();
  bool ImportSectGroups();
  bool ImportManHoles();
  bool ImportRaitoSets();
  bool ImportSvperareas();
  bool ImportSvperpopulas();
  bool ImportSvyokohamas();
  bool ImportQrrationals();
  bool ImportQrexperiments();
  bool ImportQrmultis();
  bool ImportQrlines();
  bool ImportQrrivers();
  bool ImportCombis();
  bool ImportRurals();
  // ---- webs, routes and calculation parameters ----
  bool ImportWebs(const IdList& sourceWebIds);
  bool AppendRoutes();
  bool ImportCalculationParameters(int32_t sourceWebId, const IdList& destWebIds);
  // Copies the routes into the destination web, each first hung at the attach node, then joins
  // them: a route whose connect number names another route of this call joins that route's top
  // node; the others (and one route of any loop among them) join the attach node.
  bool ImportRoutes(const IdList& sourceRouteIds, int32_t destWebId, int32_t attachNodeId);
  // The route's spans from downstream to upstream, the lowest ending at the given node.
  bool ImportSpans(int32_t sourceRouteId, int32_t newRouteId, int32_t lowerNodeId);
  // ---- calculation parameters (source web, destination web unless said) ----
  bool CopyProjectCalculationSettings();
  bool CopySpanCalculationTypes(int32_t sourceWebId, int32_t destWebId);
  bool CopyMinimumCover(int32_t sourceWebId, int32_t destWebId);
  bool CopySectionGroupNames(int32_t sourceWebId, int32_t destWebId);
  bool CopyRouteUnitSettings(int32_t sourceWebId, int32_t destWebId);
  // ---- the web's settings records: the source web's replace the destination web's ----
  bool CopySplitSpanSettings(int32_t sourceWebId, int32_t destWebId);
  bool CopyDropPipeSettings(int32_t sourceWebId, int32_t destWebId);
  bool CopyCalculationDigits(int32_t sourceWebId, int32_t destWebId);
  bool CopyProfileDigits(int32_t sourceWebId, int32_t destWebId);
  bool CopyFlowReportDigits(int32_t sourceWebId, int32_t destWebId);
  bool CopyEarthRetainingSettings(int32_t sourceWebId, int32_t destWebId);
  bool CopyShoringSettings(int32_t sourceWebId, int32_t destWebId);
  bool CopyFoundationBySectionSettings(int32_t sourceWebId, int32_t destWebId);
  bool CopyFoundationByCoverSettings(int32_t sourceWebId, int32_t destWebId);
  // ---- layouts of an imported web (source web, new web) ----
  bool ImportLongitudinalLayouts(int32_t sourceWebId, int32_t newWebId);
  bool ImportFlowReportLayouts(int32_t sourceWebId, int32_t newWebId);
  // ---- what hangs on a span (source span, new span) ----
  bool ImportAreaSets(int32_t sourceSpanId, int32_t newSpanId);
  bool ImportRangeData(int32_t sourceSpanId, int32_t newSpanId);
  bool ImportGraphicData(int32_t sourceSpanId, int32_t newSpanId);
  // ---- what hangs on a route (source route, destination web) ----
  struct AttachedKind;  // one kind of route-attached record (import_attached.cpp)
  bool ImportOutOfAreaInflows(int32_t sourceRouteId, int32_t destWebId);
  bool ImportFixedInflows(int32_t sourceRouteId, int32_t destWebId);
  bool ImportMountainInflows(int32_t sourceRouteId, int32_t destWebId);
  bool ImportRegionalOutflows(int32_t sourceRouteId, int32_t destWebId);
  bool ImportFixedOutflows(int32_t sourceRouteId, int32_t destWebId);
  bool ImportUndergroundFacilities(int32_t sourceRouteId, int32_t destWebId);
  bool ImportGroundLevelChanges(int32_t sourceRouteId, int32_t destWebId);
  bool ImportHouseConnections(int32_t sourceRouteId, int32_t destWebId);

  // ---- what the run chose and made (readable after Import) ----
  const IdList& GetNewIdList(NewIdKind kind) const { return m_listNewId[kind]; }
  const std::vector<std::string>& StepsRun() const { return m_stepsRun; }
  // Source set number to the number the set got here (sets imported without overwrite).
  const std::map<int32_t, int32_t>& RaitoSetNumbers() const { return m_mapRaitoSetNum; }

  CObjectManager* m_pDestManager;
  CObjectManager* m_pSrcManager = nullptr;
  CProject* m_pDestProject = nullptr;
  int32_t m_bImportSection = 0, m_bOverwriteSection = 0;
  int32_t m_bImportManHole = 0, m_bOverwriteManHole = 0;
  int32_t m_bImportRaitoSet = 0, m_bOverwriteRaitoSet = 0;
  int32_t m_bImportCalc = 0, m_bOverwriteCalc = 0;
  IdList m_listWebId;
  int32_t m_bImportAreaInq = 0, m_bImportFixInq = 0, m_bImportMountInq = 0, m_bImportAreaOutq = 0;
  int32_t m_bImportOutq = 0, m_bImportInters = 0, m_bImportGlChange = 0, m_bImportLateral = 0;
  int32_t m_bImportRangeData = 0, m_bImportGraphic = 0;
  std::array<IdList, kNewIdKinds> m_listNewId;
  // The append-route rows, in the order they were made; the worker owns them until AppendRoutes
  // has run (m_listRouteArea points into m_ownedRouteAreas).
  std::vector<CImportRouteArea*> m_listRouteArea;
  std::map<std::wstring, std::wstring> m_mapWebName;
  // Route renumberings, per source web and destination web: a number changed for one
  // destination web says nothing of another.
  using RouteNumKey = std::tuple<int32_t, int32_t, std::wstring>;  // source web, destination web, old number
  std::map<RouteNumKey, std::wstring> m_mapRouteNum;
  // The route each source route was copied to, per destination web. A source may hold two
  // routes of one number; the number map cannot tell them apart, so the later steps find a
  // copied route by its source id first.
  std::map<std::pair<int32_t, int32_t>, int32_t> m_copiedRoute;  // (source route, destination web)
  std::array<int32_t, 14> m_bCopyCalcPara{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  int32_t m_lCalcSrcWebId = 0;
  IdList m_listCalcDestWebId;
  int32_t m_bImportProfileLayout = 0, m_bImportSheetLayout = 0;

 private:
  struct SectionRecordKind;
  struct MethodKind;
  // The routes of one destination web by number (the first of a number, as the store's look-up
  // answers), with every route this run creates added as it is made.
  struct WebRoutes {
    std::unordered_map<std::wstring, int32_t> byNumber;
  };
  // The range texts of type 0 and the figures of one source web by the span they name, and its
  // crossing points by the route they tie, each in store order.
  struct SpanIndex {
    std::unordered_map<int32_t, std::vector<int32_t>> rangeTexts;
    std::unordered_map<int32_t, std::vector<int32_t>> figures;
    std::unordered_map<int32_t, std::vector<int32_t>> crossings;
  };
  bool ImportAttached(const AttachedKind& kind, int32_t sourceRouteId, int32_t destWebId);
  bool ImportFacilities(int32_t sourceRouteId, int32_t destWebId, int32_t destRouteId, int32_t n);
  WebRoutes& DestRoutes(int32_t destWebId);
  const SpanIndex& SourceSpanIndex(int32_t sourceWebId);
  int32_t& KindCount(const AttachedKind& kind, int32_t destWebId);
  int32_t DestRouteOfSource(int32_t sourceRouteId, int32_t destWebId);
  std::wstring MappedRouteNum(int32_t sourceWebId, int32_t destWebId, const std::wstring& number) const;
  // The destination route the source route was copied to in this import, 0 when none.
  int32_t CopyOfRoute(int32_t sourceRouteId, int32_t destWebId) const;
  int32_t MappedRaitoSetNumber(int32_t number) const;
  bool DestHasSection(const std::wstring& code);
  void CheckManhole(const std::wstring& code);
  void ForgetDestinationLookups();
  void TakeFlags(const CProjectDbFlags& flags);
  bool RunChosenMode(int32_t mode);
  bool RunSteps();
  void DropSource();
  bool ImportSectionRecords(const SectionRecordKind& kind);
  bool ImportMethods(const MethodKind& kind);
  void Step(const char* name) { m_stepsRun.emplace_back(name); }

  IImportDialogs& m_dialogs;
  std::unique_ptr<CObjectManager> m_source;
  RouteAreaList m_ownedRouteAreas;
  std::map<int32_t, int32_t> m_mapRaitoSetNum;
  std::vector<std::string> m_stepsRun;
  // Look-ups over the destination and the source, built once and kept current as this run
  // creates records (so that no copy walks a whole web per record).
  std::map<int32_t, std::unique_ptr<WebRoutes>> m_destRoutes;
  std::map<int32_t, std::unique_ptr<SpanIndex>> m_sourceSpanIndex;
  std::map<std::pair<const AttachedKind*, int32_t>, int32_t> m_kindCounts;
  std::map<std::wstring, bool> m_sectionKnown;
  std::map<std::wstring, bool> m_manholeKnown;
};

}  // namespace dw::exchange
