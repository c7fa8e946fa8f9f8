#pragma once
// CCsvOut: the network CSV. One line per record, the first field a numeric record code:
//   50 header text, 1 project, 2 web, 3 route, 4 span, 5 upper node of a span, 6 last node,
//   7 crossing, 8 house connection, 9 its unit, 10 vacuum joint, 11 its unit, 12 household of a
//   unit, 13 ground-level change point, 14/15 inflow from outside the district and its area
//   sets, 16 fixed inflow, 17 inflow from the mountains, 18 outflow, 19 section valve,
//   20 access hole, 21 node unit of an upper node, 22 area set, 23 increasing-area set,
//   24 size row of a pipe class, 25 manhole type, 26 inlet-box type, 27 vacuum inlet-box type,
//   28 coefficient set, 29 node unit of the last node.
// Fields are the records' stored texts unchanged (empty when missing), joined by single commas,
// never quoted; a line always has its record's number of fields. Lines end with CR LF; the text
// is code page 932.
//
// Use: construct with the store, the file name (empty: a new "tblXXXXXX" file of the
// temporary folder) and the header text; SetOutList with the route ids; Output. A caller that
// wants the catalogue lines too calls OnPreFileOutput, OnFileOutput and OnOneDBOutput in the
// order it wants the blocks, then OnPostFileOutput. The file is written beside the target and
// replaces it only when every step succeeded; any failure leaves the previous file as it was.
// The header line, the project line and each catalogue group are written once per writer.
//
// Points along a route (crossings, house connections, vacuum joints, ground-level change
// points) say where they lie by a span number and a distance in that span, or, with span
// number 0, by a distance along the route. Each route's points are listed once and handed to
// the span they lie on: a route distance x from a span's upper end belongs to the span when
// 1e-10 <= x <= its length + 1e-10 (on the route's first span from -1e-10, so that a point at
// the route's start is not lost); a point on a node goes with the span ending there.
//
// Operations returning int give nonzero for success. The store is read only; it must not
// change while a writer runs. One thread at a time.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "flowtable/csvout/csv_file.h"
#include "keeper/store/store_types.h"
#include "records/kinds/record_classes.h"

class CObjectManager;

class CCsvOut {
 public:
  CCsvOut();
  CCsvOut(CObjectManager* store, std::wstring fileName, std::wstring headerText);
  virtual ~CCsvOut();
  CCsvOut(const CCsvOut&) = delete;
  CCsvOut& operator=(const CCsvOut&) = delete;

  // The file written (the temporary name chosen when none was given).
  const std::wstring& GetFileName() const noexcept { return m_fileName; }
  int SetOutList(const dw::IdList& routeIds);

  int Output();
  // Opens the file, writes the header and project lines; 0 with message 101 when the file
  // cannot be made, 0 without a message when the store has no project.
  int OnPreFileOutput();
  int OnFileOutput();
  int OnOneDBOutput();
  // Puts the file in place when every step succeeded; otherwise drops it and returns 0.
  int OnPostFileOutput();
  int OnKoukuOutput();
  int OnProjectRecordOutput(int32_t projectId);

  // ---- web, route, span and node records ----
  int OnWebRecordOutput(int32_t webId);
  int OnRouteRecordOutput(int32_t routeId);
  int OnSpanRecordOutput(int32_t spanId);
  int OnNodeRecordOutput(int32_t nodeId);
  // spanId 0: the ground levels come from the node.
  int OnLastNodeRecordOutput(int32_t nodeId, int32_t spanId);
  int NodeunitRecordControl(int32_t nodeId, int lastNode);
  int OnNodeunitRecordOutput(const CNodeunit* unit, int lastNode);

  // ---- points along a span ----
  int IntersRecordControl(int32_t routeId, int32_t spanId);
  int OnIntersRecordOutput(const CIntPos* point, const CInters* facility, double distance);
  int LateralRecordControl(int32_t routeId, int32_t spanId);
  int OnLateralRecordOutput(const CLateral* lateral, double distance);
  int OnLaunitRecordOutput(int32_t unitId);
  int VjointRecordControl(int32_t routeId, int32_t spanId);
  int OnVjointRecordOutput(const CVjoint* joint, double distance);
  int OnVacunitRecordOutput(int32_t unitId);
  int OnAttuserRecordOutput(int32_t householdId);
  int GlChangeRecordControl(int32_t routeId, int32_t spanId);
  int OnGlChangeRecordOutput(const CGlChange* point, double distance);

  // ---- inflows, outflows and areas ----
  int InAreaRecordControl(int32_t routeId, int32_t spanId);
  int OnInAreaRecordOutput(const CAreaInq* inflow);
  int OnInAreasetRecordOutput(int32_t areaSetId);
  int InFixRecordControl(int32_t routeId, int32_t spanId);
  int OnInFixRecordOutput(const CFixInq* inflow);
  int InMountRecordControl(int32_t routeId, int32_t spanId);
  int OnInMountRecordOutput(const CMountInq* inflow);
  int OutqRecordControl(int32_t routeId, int32_t spanId);
  int OnOutqRecordOutput(const COutq* outflow);
  int SecvalRecordControl(int32_t spanId);
  int OnSecvalRecordOutput(const CSecvalve* valve);
  int OhaulRecordControl(int32_t spanId);
  int OnOhaulRecordOutput(const COhaul* hole);
  int AreaSetRecordControl(int32_t spanId);
  int OnAreaSetRecordOutput(int32_t areaSetId);
  int AreaTSetRecordControl(int32_t spanId);
  int OnAreaTSetRecordOutput(int32_t areaTSetId);

  // ---- catalogues ----
  int PipeRecordControl();
  int CBoxRecordControl();
  int OBoxRecordControl();
  int UBoxRecordControl();
  int EggRecordControl();
  int OnPipeRecordOutput(const CSection* section, const CPipe* row);
  int OnCBoxRecordOutput(const CSection* section, const CCbox* row);
  int OnOBoxRecordOutput(const CSection* section, const CObox* row);
  int OnUBoxRecordOutput(const CSection* section, const CUbox* row);
  int OnEggRecordOutput(const CSection* section, const CEgg* row);
  int ManholeRecordControl();
  int OnManholeRecordOutput(const CManHole* manhole);
  int AttBoxRecordControl();
  int OnAttBoxRecordOutput(const CAttBox* box);
  int AttBoxVuRecordControl();
  int OnAttBoxVuRecordOutput(const CAttBoxvu* box);
  int RatioSetRecordControl();
  int OnRatioSetRecordOutput(const CRaitoSet* set);

 private:
  // One point of a route with where it lies.
  struct Point {
    const CPipeObject* record = nullptr;
    const CInters* facility = nullptr;  // crossings only
    int32_t spanNumber = 0;
    double distance = 0;
  };
  // The points of one kind of one route, indexed for the position rule.
  struct PointList {
    std::vector<Point> points;                                // store order
    std::unordered_map<int32_t, std::vector<size_t>> bySpan;  // span number -> indexes
    std::vector<size_t> byDistance;                           // span number 0, by distance
    void Index();
  };
  // A route-bound load (inflow, outflow) with its span number.
  struct Load {
    const CPipeObject* record = nullptr;
    int32_t spanNumber = 0;
  };
  struct RouteData {
    int32_t routeId = 0;
    PointList inters, laterals, vjoints, glchanges;
    std::vector<Load> areaInq, fixInq, mountInq, outq;  // "order" order
  };

  // Writes one composed line; 0 when the file is not open.
  int Put(const dw::flowtable::csv::CCsvLine& line);
  // Adds each attribute's stored text as a field.
  static void AddAttributes(dw::flowtable::csv::CCsvLine& line, const CPipeObject& record,
                            std::initializer_list<const wchar_t*> names);
  // The points of the kind on the span being written (store order), with their distances
  // from its upper end.
  std::vector<std::pair<const Point*, double>> PointsOnSpan(const PointList& list, int32_t spanId) const;
  const RouteData& Route(int32_t routeId);
  int LoadControl(const std::vector<Load> RouteData::*kind, int32_t routeId, int32_t spanId,
                  int (*write)(CCsvOut&, const Load&));
  // The ids of the records of a kind by a key, from the run's index (built once per run) or,
  // outside a run, from the store.
  std::vector<int32_t> NodeunitsOf(int32_t nodeId);
  std::vector<int32_t> HouseholdsOf(int32_t unitId);
  std::vector<int32_t> ValvesOf(int32_t spanId);
  std::vector<int32_t> AccessHolesOf(int32_t spanId);
  template <class Row>
  int SectionRows(bool (CObjectManager::*list)(dw::IdList&) const, Row* (CObjectManager::*get)(int32_t),
                  const wchar_t* keyName, int (CCsvOut::*write)(const CSection*, const Row*));
  int SectionRow(const CSection* section, const CPipeObject* row, const wchar_t* const* names);
  void EndRun();

  std::wstring m_fileName;
  dw::flowtable::csv::CCsvFile m_file;
  std::wstring m_headerText;
  dw::IdList m_outList;
  CObjectManager* m_store = nullptr;
  // Distance from the current route's upper end to the lower end of the span last written.
  double m_routeLength = 0;
  double m_spanLength = 0;       // of the span last written
  int32_t m_spansInRoute = 0;    // span lines since the last route line
  bool m_headerWritten = false;
  bool m_projectWritten = false;
  bool m_sectionsWritten = false;
  bool m_manholesWritten = false;
  bool m_inletBoxesWritten = false;
  bool m_vacuumBoxesWritten = false;
  bool m_ratioSetsWritten = false;
  // A step of the present file failed: the file is not put in place.
  bool m_failed = false;
  // Inside OnFileOutput: the store does not change, so lists taken once serve the whole run.
  bool m_inRun = false;
  // An area set of an inflow from outside the district could not be written.
  bool m_areaSetFailed = false;
  std::unique_ptr<RouteData> m_route;
  std::unique_ptr<std::unordered_map<int32_t, std::vector<int32_t>>> m_nodeunits, m_households, m_valves, m_holes,
      m_crossings;
};
