#pragma once
// CQtableOut: the flow-volume table (flow calculation sheet) of a list of routes of one web.
//
// The file is a sequence of records, one a line ended by CR LF, each a comma-separated list of
// fields `columnId,"value"`. Texts go to disk in code page 932. Every field is written by one of
// the value writers (Write..., PutNewLine), so the field grammar, the UNICODESCALAR escaping
// and the viewer mode live in one place (qtable_writer.cpp).
//
// The table is written into a temporary file beside the target and renamed over it only when
// the run has written everything: a failed run leaves the engineer's previous table as it was.
//
// Driven as the project document drives it: construct with the store, a ".csv" path, the route
// ids in output order; set_support; output_csvplus (kind 0 flow report, kind 1 quantity
// ledger); destroy. The writer reads the store and builds one span calculation per span
// written; it changes nothing in the store.
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "keeper/files/atomic_file.h"
#include "keeper/store/store_types.h"
#include "records/kinds/record_classes.h"
#include "solver/span/route_cache.h"

class CObjectManager;
class CSpanCale;

namespace dw {
class IProgress;
}

class CQtableOut {
 public:
  // The area totals of one span: what the span and everything upstream of it receive, by ratio
  // set (slot k is ratio-set number k + 1).
  struct tagAREAT {
    uint32_t spanId = 0;
    double inArea[20] = {};
    double inSpare[20] = {};
    double inSewageConv[20] = {};
    double inRainConv[20] = {};
    double inTotal = 0;
    double outArea[20] = {};
    double outSpare[20] = {};
    double outSewageConv[20] = {};
    double outRainConv[20] = {};
    double outTotal = 0;
    double mountRainConv = 0;
    double setSewageConv[20] = {};
    double setRainConv[20] = {};
    double peneSum = 0;
    double upPeneSum = 0;
  };

  // The sewage items of one span; all 0 when not computed.
  struct tagSEWAGERUNOFFPARAM {
    double areaSewage = 0;
    double areaSewageT = 0;
    double popSewage = 0;
    double popSewageT = 0;
    double industrial = 0;
    double industrialT = 0;
    double groundwater = 0;
    double groundwaterT = 0;
    double channel = 0;
    double channelT = 0;
    double population = 0;
    double populationT = 0;
  };

  // A value the code page could not hold, so that the table has "?" in its place: the record it
  // is in (counted from 0 over the table's non-empty lines, as a reader of the table meets them),
  // its line in the file (from 1), its column and the whole text.
  struct LostText {
    std::size_t record = 0;
    std::size_t line = 0;
    int column = 0;
    std::wstring text;
  };

  using AreaSetList = std::vector<std::unique_ptr<CAreaSet>>;
  using AreaTSetList = std::vector<std::unique_ptr<CAreatset>>;

  CQtableOut();
  // An empty path takes a new file "tblXXXXXX" of the temporary folder, made by mkstemp.
  CQtableOut(CObjectManager* store, const std::wstring& path, const dw::IdList& routeIds, bool unicodeScalar);
  virtual ~CQtableOut();
  CQtableOut(const CQtableOut&) = delete;
  CQtableOut& operator=(const CQtableOut&) = delete;

  CObjectManager* GetObjMan() const { return m_objMan; }
  void SetObjMan(CObjectManager* store) { m_objMan = store; }
  const std::wstring& GetQTableFile() const { return m_qtableFile; }
  void SetQTableFile(const std::wstring& path) { m_qtableFile = path; }
  const dw::IdList& GetOutRouteIdList() const { return m_outRouteIdList; }
  void SetOutRouteIdList(const dw::IdList& routeIds) {
    m_outRouteIdList.assign(routeIds.begin(), routeIds.end());
    m_outRouteIds.clear();
    m_outRouteIds.insert(routeIds.begin(), routeIds.end());
  }
  bool IsOutputUnicodeScalar() const { return m_outputUnicodeScalar; }
  void SetOutputUnicodeScalarFlg(bool on) { m_outputUnicodeScalar = on; }
  void SetIsMainSub(bool on) { m_isMainSub = on; }
  void set_support(const std::wstring& folder) { m_supportPath = folder; }
  void set_vdrainout(bool on) { m_viewerOut = on; }
  // A window the run moves after each route it has written (its position the routes done) and
  // pumps, so that a long table leaves the program answering; not owned, null for none. The
  // run never asks it whether to go on.
  void SetProgress(dw::IProgress* progress) { m_progress = progress; }
  // The records (non-empty lines) the last run wrote.
  std::size_t RecordsWritten() const { return m_recordsDone; }

  // The CSV-plus layout (kind 0 flow report, 1 quantity ledger). False, with the reason shown
  // in an error box (none for unsuitable settings), when the table could not be written whole;
  // the target is then untouched.
  bool output_csvplus(int kind, bool unicodeScalar, const CPipeObject* settings);
  // The classic layout of the flow report. False, with the reason shown in an error box (none
  // for unsuitable settings), when the table could not be written whole; the target is then
  // untouched.
  bool Output(bool unicodeScalar, const CPipeObject* settings);
  // After a run that wrote the table: a descriptor open for reading on the file it wrote, for
  // reading the table back without opening its name again (someone may have put another file or
  // a link there since); the caller closes it. -1 when no table was written or it can't be had.
  int TakeWrittenTable();

  // The values of the last run that the table could not hold whole, in the order written (none
  // in the UNICODESCALAR mode, which escapes every such character).
  const std::vector<LostText>& LostTexts() const { return m_lostTexts; }
  std::vector<LostText> TakeLostTexts() { return std::move(m_lostTexts); }

 protected:
  // ---- the writer (qtable_writer.cpp) ----
  bool initialization(const CPipeObject* settings);
  // Opens the temporary file beside the target; false with message 101 when it cannot.
  bool OpenFile();
  // Renames the written file over the target; false with message 101 when that fails.
  bool CommitFile();
  // Drops what was written; the target keeps its earlier content.
  void DiscardFile();

  bool WriteInt(int value, int colId);
  bool WriteDouble(double value, int colId, int digits);
  bool WriteDouble(double& value, int colId, int digits, int mode);
  bool WriteDouble2(double value, int colId, const wchar_t* digitsKey);
  bool WriteString(const wchar_t* text, int colId);
  bool WriteString2(const wchar_t* text, int colId);
  bool WriteString(const std::wstring& text, int colId) { return WriteString(text.c_str(), colId); }
  bool WriteString2(const std::wstring& text, int colId) { return WriteString2(text.c_str(), colId); }
  bool Write(const wchar_t* text);
  // The same, with the number of characters the code page could not hold.
  bool Write(const wchar_t* text, std::size_t* unmappable);
  bool PutNewLine();
  bool PutEnd() { return true; }

  double FRoundCol(double value, int digits, int mode) const;
  double FRoundColF(double value, const wchar_t* digitsKey, const wchar_t* modeKey, bool sheet) const;

  virtual bool OnPreFileOutput();
  virtual bool OnPostFileOutput();
  virtual bool OnPreRecordOutput();
  virtual bool OnPostRecordOutput(bool noFlowTo);
  virtual bool OnPostRecordOutput2(bool noFlowTo);
  virtual bool OnPreFieldOutput();
  virtual bool OnPostFieldOutput();

  // ---- header and page block (qtable_page.cpp) ----
  // The page line (classic) or record (CSV-plus) of the web of m_webId, with the first-span
  // items of the first listed route, or of firstRouteId when given.
  bool OnPageOutput(int32_t firstRouteId = 0);
  bool output_header();
  bool output_page(int32_t firstRouteId = 0);
  // A report over several webs (qtable_webs.cpp): before the first route of each web after the
  // first, the page line or record of that web (its names, its first span's items), so that each
  // web's rows stand under its own. A report of one web has its one page record only.
  bool WritePageOfNextWeb(uint32_t& pageWebId, const CRoute& route, int32_t routeId, bool classic);
  bool WritePageItem(const CSpan* span, CSpanCale* cale);
  bool WriteFirstSpanItems(int32_t spanId, bool classic);
  uint32_t GetMultiFuncId(uint32_t multiId, std::wstring& kind, double area) const;
  // The calculation-method record of that kind ("qrrational", "combi", ...) and id; null when
  // there is none.
  const CPipeObject* GetMethodRecord(const std::wstring& kind, uint32_t id) const;
  // Sets m_disposalType and the three kind flags from a web's disposal type; returns the id of
  // the type's text.
  uint32_t SetDisposalType(int type);

  // ---- flow computations (qtable_flows.cpp) ----
  double UnitRainfall(const CSpan* span, CSpanCale* cale, double seconds);
  double getRainRatioByArea(CSpanCale* cale);
  double getRainRatio(CSpanCale* cale);
  double getRainRatioT(CSpanCale* cale);
  double getTanRainRatio(CSpanCale* cale);
  double getRainRatioRoute(CSpanCale* cale);
  double getTanRainRatioRoute(CSpanCale* cale);
  double getSewageRatio(CSpanCale* cale, const std::wstring& key);
  double getQinVol(uint32_t routeId, uint32_t spanId) const;
  double getIcpQinVol(uint32_t routeId, uint32_t spanId) const;
  double getQoutVol(uint32_t routeId, uint32_t spanId) const;
  bool GetRouteUnitPopulation(const dw::IdList& spanIds, double* houses, double* population);
  bool GetPopulation(bool spanUnit, CSpanCale& cale, const dw::IdList& spanIds, double& population);
  double GetTimeinSpan(CSpanCale* cale, CSpanCale* routeCale);
  bool GetSewageRunoffParam(bool spanUnit, CSpanCale& cale, AreaSetList* areaSets, AreaTSetList* areaTSets,
                            double perArea, const dw::IdList& spanIds, tagSEWAGERUNOFFPARAM& out);
  bool GetSewageRunoffParam2(bool spanUnit, CSpanCale& cale, AreaSetList* areaSets, const dw::IdList& spanIds,
                             double& flow);
  template <class Record>
  double SumAtSpan(const dw::IdList& ids, Record* (CObjectManager::*get)(int32_t), const wchar_t* spanKey,
                   const wchar_t* amountKey, uint32_t spanId) const;
  bool FRoundEachAndTotalRunoff(int disposalType, int multiDigits, int multiMode, int qrDigits, int qrMode,
                                double& each, double& total) const;

  // ---- text builders (qtable_texts.cpp) ----
  std::wstring GetOutText(const std::wstring& outText, const std::wstring& sectionName) const;
  bool GetSectionString(CPipeSection::tagSPEC& spec, std::wstring& dimensions, std::wstring& mark,
                        std::wstring& sheetFile, std::wstring& subDimensions, std::wstring& keyword, int& code) const;
  std::wstring GetKansenString(int routeType, const std::wstring& routeNumber) const;

  // ---- span area totals (qtable_areat.cpp) ----
  static void InitAREAT(tagAREAT& areat, bool clearKey);
  // The sewage-side ratio of a ratio set for the span's sewage kind (1 per area, 2 and 3 per
  // population, 4 per household; 0 for any other).
  static double SewageRatioOf(const CPipeObject& ratioSet, int sewageKind);
  // Adds every total of `from` into `to`.
  static void AddAREAT(tagAREAT& to, const tagAREAT& from);
  bool get_areaTdat(uint32_t spanId, tagAREAT& areat) const;
  bool get_upareaTdat(uint32_t webId, uint32_t spanId, tagAREAT& areat) const;
  bool get_areaTall(uint32_t webId);

  // ---- CSV-plus record section and span record (qtable_records.cpp, qtable_span.cpp) ----
  bool output_record();
  bool init_outworkdata(uint32_t webId, uint32_t routeId, uint32_t spanId);
  bool output_record_main(bool lastSpan);
  bool output_record_span(bool lastSpan);
  // The stored manhole of a node by its "manholecode"; null when it has none.
  const CManHole* get_manhole(const CNode* node) const;

  // ---- the column groups of the span record and the other record kinds ----
  // (qtable_col_*.cpp, qtable_rec_*.cpp). A column group writes into the open span record and
  // never ends the line; false ends the record section.
  virtual bool output_record_vqu(bool lastSpan);
  virtual bool output_record_hi(bool lastSpan);
  virtual bool output_record_areasyuhi(bool lastSpan);
  virtual bool output_record_area(bool lastSpan);
  virtual bool output_record_arearain(bool lastSpan);
  virtual bool output_record_areasewage(bool lastSpan);
  virtual bool output_record_Q(bool lastSpan);
  virtual bool output_record_mw(bool lastSpan);
  virtual bool output_record_vac(bool lastSpan);
  virtual bool output_record_danmen(bool lastSpan);
  // Reads one section of a span (which 0: the main section, writing its dimension columns; 1:
  // the sub section; 2: the main section without columns). True with empty texts when the code
  // names no shape; false when the shape's section key names no section record.
  virtual bool get_danmen(const CSpan* span, int which, std::wstring& sectionKey, std::wstring& sizeText,
                          std::wstring& extraText, std::wstring& planeText);
  // The text with the dimension macros ("[M:DIAMM]", ...) of the shape replaced.
  bool ch_pipemacro(const std::wstring& text, uint32_t shapeId, const std::wstring& kind, std::wstring& result) const;
  // The second block of velocity columns, in span unit and in route unit.
  bool output_record_vquSpan(bool lastSpan);
  bool output_record_vquRoute(bool lastSpan);
  // The flows of the current span's area-T sets by ratio set.
  bool output_record_areasetT(bool lastSpan);
  bool get_osui_sewage(double& q);
  // The daily sewage per person of the span's calculation style, per second; false when the
  // style names no sewage method.
  bool SewagePerPersonDay(double& qpp) const;
  bool get_osui_syuhi(double& q);
  bool get_sabuntimet(double& difference);
  // The span's sewage ratios (columns 109 to 114), each only where it is above zero.
  void WriteSewageRatios();
  // What flows into the current route's first span from the listed routes: by ratio set
  // (arrays of 20) and in total.
  void get_upmainroutearea(double* area, double* house);
  void get_upmainrouteareaKei(double& area, double& house);
  bool is_outrouteid(uint32_t routeId) const;
  // Calls visit with a fresh calculation state of each span of a listed route that flows into
  // the current route's first span.
  template <class Visit>
  void ForUpstreamListedSpans(Visit visit);
  // The area-set list of the record (the span's own, or the route's in route unit) and its
  // area-T-set list (the span's, or the route's last span's).
  std::vector<const CAreaSet*> RecordAreaSets() const;
  AreaTSetList* RecordAreaTSets() const;

  // ---- helpers of the column groups (qtable_col_common.cpp) ----
  // R(x; stem): x rounded by the sheet digits "sf" + stem + "fig"/"mode" and printed with them.
  double RoundSheet(double value, const wchar_t* stem) const;
  bool WriteR(double value, int column, const wchar_t* stem);
  // Rc(x; stem): x rounded by the calculation digits "cf" + stem + "fig"/"mode" of a state.
  double RoundCalc(const CSpanCale& cale, double value, const wchar_t* stem) const;
  // The catalogue shape a section code names, with its kind word and id; null when none.
  const CPipeObject* GetShape(const std::wstring& code, std::wstring& kind, uint32_t& id) const;
  // The section record of a shape (by its section key); null when none.
  const CSection* GetShapeSection(const CPipeObject& shape, const std::wstring& kind) const;
  // The picture file of a section mark: the stored path, or the program's mark of that name
  // beside the support folder when the stored one does not exist.
  std::wstring FindMarkFile(const std::wstring& stored) const;
  // The ratio set of a number; null when the store has none.
  const CPipeObject* RatioSet(int number) const;
  // True when no listed route continues below the current span.
  bool IsLastspan() const;
  // The side of its span a lateral lies on (0 or 1); -1 without a coordinate record.
  int get_lateraldir(const CLateral* lateral);
  virtual std::wstring get_inqouttext(const std::wstring& outText, const std::wstring& sectionName);
  // ownRecord 0: the object's own record; 1: its columns inside the span record.
  virtual bool output_record_areainq(const CAreaInq* inflow, int ownRecord);
  virtual bool output_record_areaoutq(const CAreaOutq* outflow, int ownRecord);
  // The twins above: an area inflow (inflow true) or area outflow.
  bool output_record_areaflow(const CPipeObject& object, bool inflow, int form);
  // The first two fields of an inflow's or outflow's own record: its code and an empty column 1.
  void OwnRecordHead(int code);
  virtual bool output_record_mountinq(const CMountInq* inflow, int ownRecord);
  virtual bool output_record_fixinq(const CFixInq* inflow, int ownRecord);
  virtual bool output_record_icpinq(const CIcpInq* inflow, int ownRecord);
  virtual bool output_record_outq(const COutq* outflow, int ownRecord);
  // which 0: the current span's upper node; 1: its lower node.
  virtual bool output_record_node(int which);
  virtual bool output_record_late(const CLateral* lateral);
 public:
  struct ShapeColumns;
 protected:
  // The dimension and pipe-class columns of the cross-section a code names (column + slot);
  // nothing when the catalogue has no such section.
  void WriteShapeColumns(const std::wstring& code, const ShapeColumns& columns, int slot);

  // ---- the classic layout (qtable_classic_records.cpp, qtable_classic_span.cpp,
  // qtable_classic_flows.cpp) ----
  using AreaInqList = std::vector<CAreaInq*>;
  using AreaSetPtrs = std::vector<const CAreaSet*>;
  // What one classic group hands its SPAN record: the route, the span and the route's last span
  // L with their calculation states S and T, and the inflows and mountain sums of the group.
  struct ClassicGroup {
    const CWeb* web = nullptr;
    const CRoute* route = nullptr;
    const CSpan* span = nullptr;
    const CSpan* lastSpan = nullptr;
    dw::IdList routeSpanIds;
    int spanIndex = 0;
    bool isLastSpan = false;
    uint32_t prevRouteId = 0;
    CSpanCale* S = nullptr;
    CSpanCale* T = nullptr;
    double mountArea = 0;
    double mountConvArea = 0;
    std::wstring connectText;
    int glMode = 0;
    AreaInqList areaInflows;
    AreaInqList writtenAreaInflows;
    // Built by the SPAN record: the area sets of every span of the route, and (route unit, for
    // the sewage computations) copies of them.
    AreaSetPtrs routeAreaSets;
    AreaSetList routeAreaSetCopies;
    bool spanUnit = false;
    // The per-unit state: S in span unit, T in route unit.
    CSpanCale* D() const { return spanUnit ? S : T; }
  };
  virtual bool OnFileOutput();
  bool OnRecordOutput(const CRoute* route, const CSpan* span, int spanIndex, bool lastSpan, uint32_t prevRouteId);
  bool get_areaT(uint32_t webId, uint32_t routeId, uint32_t spanId, CSpanCale* cale);
  int get_NextRouteList(uint32_t routeId, dw::IdList& routeIds);
  static void GetOutqType(int disposalType, bool& hasSewage, bool& hasRain, bool& isRural);
  // The area totals of one route's own inflows, outflows, mountain inflows and span area sets
  // up to span number `limit`, added into `into` (get_areaT's step for one route).
  bool AddRouteAreaT(uint32_t routeId, int limit, CSpanCale* cale, tagAREAT& into);
  // The totals of everything upstream of the route (not the route itself), kept per route for
  // the run.
  bool UpstreamAreaT(uint32_t webId, uint32_t routeId, CSpanCale* cale, tagAREAT& into);
  // Lists the web's routes by the route they flow into (in the web's route order), once per
  // web and run.
  bool EnsureRouteConnections(uint32_t webId);

  bool OnRecordAreainqOutput(int spanIndex, CSpanCale* S, CSpanCale* T, AreaInqList& inflows, AreaInqList& written);
  bool OnRecordInAreaOutput(CAreaInq* inflow, CSpanCale* S, CSpanCale* T);
  bool OnRecordFixinqOutput(int spanIndex, CSpanCale* S);
  bool OnRecordInVolOutput(const CFixInq* inflow, CSpanCale* S);
  bool OnRecordIcpinqOutput(int spanIndex, uint32_t upperNodeId, CSpanCale* S);
  bool OnRecordIcpInVolOutput(const CIcpInq* inflow, CSpanCale* S);
  bool OnRecordOutqOutput(int spanIndex, CSpanCale* S);
  bool OnRecordOutVolOutput(const COutq* outflow, CSpanCale* S);
  bool OnRecordMountinqOutput(int spanIndex, CSpanCale* S, double& areaSum, double& convAreaSum);
  bool OnRecordInMountOutput(const CMountInq* inflow, CSpanCale* S, double& area, double& convArea);
  double GetConvertMountArea(CSpanCale* S);
  bool WriteVolumeRecord(const wchar_t* code, bool ownRecord, double value, int valueColumn, int hourColumn,
                         const std::wstring& outText, int textColumn);
  // The section of the span an interceptor inflow enters at (empty for none); false when that
  // span is named but missing.
  bool IcpSectionName(const CIcpInq* inflow, std::wstring& section) const;

  bool OnRecordSpanOutput(ClassicGroup& g);
  bool WriteConnectnum(bool lastSpan, uint32_t routeId, uint32_t connectId, std::wstring text);
  bool WriteFlowinRoutenum(uint32_t webId, uint32_t prevRouteId, uint32_t routeId);
  bool WriteManholeNoAndComment(bool upper, uint32_t nodeId, uint32_t lastNodeId, int numberColumn, int commentColumn);
  bool WriteArea(ClassicGroup& g);
  bool WriteKanzanArea(ClassicGroup& g, int digits, int mode);
  bool WriteAreaset(CSpanCale* S, const AreaSetPtrs* sets, double sewageBase, int sewageType, int areaDigits,
                    int convDigits, int areaMode);
  bool WriteAreatset(const AreaTSetList* sets, int digits, int mode);
  bool WriteAreaRainType(ClassicGroup& g);
  bool WriteAreaRainQuantity(const CSpan* span, CSpanCale& cale, int flowDigits, int flowMode, int areaDigits,
                             int areaMode);
  bool WriteAreaSewageType(ClassicGroup& g, double sewageBase);
  bool putMenT(CSpanCale* S, CSpanCale* T);
  bool WritePopulation(ClassicGroup& g);
  bool WriteLength(ClassicGroup& g);
  bool WriteQ(ClassicGroup& g, double& designFlow);
  bool putAreaSetT(CSpanCale* S, const std::wstring& calcStyleName);
  bool WriteSection(const CSpan* span, std::wstring& kind);
  bool WriteSlant(CSpanCale* S, uint32_t routeId, const CSpan* span, uint32_t& minSpanId, uint32_t& maxSpanId);
  bool WriteFlowVelocity(CSpanCale* S, CSpanCale* minC, CSpanCale* maxC, const CSpan* span, double& actual,
                         double& actualMin, double& actualMax);
  bool WriteBottomAndGroundLevel(ClassicGroup& g, const std::wstring& kind);
  bool WriteDepth(CSpanCale* S, CSpanCale* minC, CSpanCale* maxC, double designFlow, double actual, double actualMin,
                  double actualMax);
  bool WriteMarginratio(ClassicGroup& g, CSpanCale* minC, CSpanCale* maxC);
  bool WriteMarginratio(int marginColumn, int ratioColumn, double capacity, double flow, int digits, int mode);
  bool WriteRatio(ClassicGroup& g);
  bool WriteHydraulic(ClassicGroup& g);
  bool WriteHydraulicVac(const CSpan* span, const dw::IdList& spanIds, int digits, int mode);
  // Classic value writers: the value rounded with the sheet keys "sf<stem>fig" and
  // "sf<stem>mode" and printed with those digits (the rounded value is returned), or printed
  // with the digits of "sf<stem>fig" only.
  double WriteSheetRounded(double value, int colId, const wchar_t* stem);
  void WriteSheetDigits(double value, int colId, const wchar_t* stem);
  int SheetInt(const wchar_t* key) const;
  // Sets up a span calculation for the classic layout: with the run's route cache and the
  // web's spans by lower node (so that its questions about inflowing spans do not walk the
  // store). False when it cannot be set up.
  bool InitClassicCale(CSpanCale& cale, int32_t spanId);

  // The group being written (route number and span index name a failed group).
  std::wstring m_classicRouteNum;
  int m_classicSpanIndex = 0;
  // Where the run first met a value that is not a finite number ("route / span position,
  // column"), empty while none: such a value is written as an empty field and the table is
  // not committed (no reader can take "inf" or "nan" back).
  std::wstring m_notFiniteAt;
  bool m_classicRun = false;
  // The text of a value field: its digits, or empty with the place noted when not finite.
  std::wstring ValueText(double value, int colId, int digits);
  // get_areaT's kept totals: each route's own totals and its upstream totals, and the web's
  // routes by the route they flow into. Cleared by Output.
  std::unordered_map<uint32_t, tagAREAT> m_routeOwnAreaT;
  std::unordered_map<uint32_t, tagAREAT> m_routeUpAreaT;
  uint32_t m_connectionsWebId = 0;
  dw::IdListMap m_routesFlowingInto;
  // The spans of the web of m_spanMapWebId by their lower node, for the span calculations.
  uint32_t m_spanMapWebId = 0;
  dw::IdListMap m_classicSpansByLowerNode;
  // When set, get_areaT walks every upstream route again for every span instead of using the
  // kept totals (the two give the same numbers; the plain walk is the reference).
  bool m_areaTPlainWalk = false;

  // ---- the writer's state ----
  // Counts the lines of what was written, for the places of lost texts.
  void CountLines(std::string_view bytes);
  std::vector<LostText> m_lostTexts;
  std::size_t m_recordsDone = 0;  // the non-empty lines ended so far
  dw::IProgress* m_progress = nullptr;
  int32_t m_routesDone = 0;  // the routes the run has written, for the progress window
  std::size_t m_linesDone = 0;    // the lines ended so far
  bool m_lineHasText = false;
  dw::CAtomicFile m_file;
  bool m_fileOpen = false;
  int m_writtenTable = -1;  // TakeWrittenTable's, once committed
  std::wstring m_qtableFile;
  CObjectManager* m_objMan = nullptr;
  uint32_t m_webId = 0;
  dw::IdList m_outRouteIdList;
  std::unordered_set<int32_t> m_outRouteIds;  // the same routes, looked up per span
  int m_disposalType = 0;
  int m_routeOrder = 0;
  int m_flowToRecord = 0;
  std::wstring m_flowToText;
  bool m_spanUnit = false;
  bool m_flowToDue = false;
  int m_fieldCount = 0;
  bool m_waterLevelOut = true;
  bool m_hasRain = false;
  bool m_hasSewage = false;
  bool m_isRural = false;
  bool m_omitLevels = false;
  bool m_omitOpenCover = false;
  bool m_areaInflowRec = false;
  bool m_fixInflowRec = false;
  bool m_fixOutflowRec = false;
  bool m_areaOutflowRec = false;
  bool m_icpInflowRec = false;
  double m_minQr = 0;
  bool m_minQrSet = false;
  bool m_qrAllMargin = false;
  bool m_realVelocity = false;
  bool m_realVelocityCalcRowOnly = false;
  bool m_omitAddArea = false;
  bool m_isMainSub = false;
  bool m_flowInLiter = false;
  bool m_stepInCm = false;
  bool m_dropInCm = false;
  int m_waterDepthUnit = 0;
  std::wstring m_workText;
  tagAREAT m_areaT;
  std::wstring m_supportPath;
  bool m_viewerOut = false;
  int m_sheetKind = 0;
  bool m_outputUnicodeScalar = false;
  // Set by every error box the run shows, so that a failure is reported once.
  bool m_messageShown = false;

  // ---- the CSV-plus work data ----
  uint32_t m_curWebId = 0;
  uint32_t m_prevWebId = 0;
  uint32_t m_curRouteId = 0;
  uint32_t m_prevRouteId = 0;
  uint32_t m_curSpanId = 0;
  uint32_t m_prevSpanId = 0;
  const CSheetfig* m_sheetFig = nullptr;
  const CCalcfig* m_calcFig = nullptr;
  const CSpan* m_curSpan = nullptr;
  std::unique_ptr<CSpanCale> m_curCale;
  AreaSetList* m_curAreaSets = nullptr;
  AreaTSetList* m_curAreaTSets = nullptr;
  const CRoute* m_curRoute = nullptr;
  dw::IdList m_routeSpanIds;
  std::vector<const CAreaSet*> m_areaSets;
  uint32_t m_lastSpanId = 0;
  const CSpan* m_lastSpan = nullptr;
  std::unique_ptr<CSpanCale> m_lastCale;
  // The totals of every span of the webs met so far, in the order they were computed, and
  // their index by span id (the first entry of an id wins, as a scan from the front would).
  std::vector<tagAREAT> m_areaTArray;
  std::unordered_map<uint32_t, std::size_t> m_areaTIndex;
  // While get_areaTall runs: the web's spans by their lower node, so that a span's upstream
  // spans are found without a scan of every span of the web.
  const dw::IdListMap* m_spansByLowerNode = nullptr;
  // During a run: the route orders and related-record lists every span calculation of the run
  // reads, listed once from the store instead of once per span (the run changes nothing in the
  // store that they depend on).
  std::unique_ptr<dw::solver::CRouteCache> m_routeCache;
  // The span calculation states of every span of the current route, in route order, built once
  // per route for the velocity block's route statistics and reused by each record of the route.
  std::vector<std::unique_ptr<CSpanCale>> m_routeCales;
  // The current web's spans by their lower node, lent to every span calculation of the record
  // section so that asking for a span's inflowing spans does not walk the whole store.
  dw::IdListMap m_webSpansByLowerNode;
  // The current web's routes by the id of the route they flow into, in the web's route order.
  std::unordered_map<uint32_t, dw::IdList> m_routesByConnect;
  // Initialises a span calculation with the run's route cache and the web's span map; on
  // failure the state is freed and false returned.
  bool InitSpanState(CSpanCale& cale, int32_t spanId);
  uint32_t m_routeCalesOf = 0;
  bool PrepareRouteStates();
  void ReleaseRouteStates();
  // The velocity block: the record's flows, what it knows of one span for them, and the route
  // statistics (length-weighted sums and the smallest- and largest-gradient spans).
  struct VquFlow {
    int type = 0;       // velocity type of the current span (0: the stored velocity is full-flow)
    double total = 0;   // total flow of the record span
    double design = 0;  // with the margin rate when asked, at least the minimum flow
  };
  struct VquSpan {
    double vf = 0, va = 0, qu = 0, depth = 0, margin = 0, ratio = 0;
  };
  struct VquRoute {
    double length = 0, vf = 0, va = 0, qu = 0, depth = 0, margin = 0, ratio = 0;
    std::size_t least = 0, most = 0;
    VquSpan minSpan, maxSpan;
  };
  struct VquCache {
    uint32_t routeId = 0;
    VquFlow flow;
    VquRoute route;
  } m_vquCache;
  VquFlow RecordFlow() const;
  VquSpan VquOf(CSpanCale& span, const VquFlow& flow);
  bool RouteVqu(const VquFlow& flow, VquRoute& out);
  bool ActualVelocityShown() const;

 private:
  // One error box with the text of the id (its %1 replaced by argument when given).
  // The message with its argument; the system's reason, when there is one, after it in brackets.
  void ShowError(uint32_t messageId, const std::wstring& argument = {}, const std::wstring& reason = {});
  // Writes one field (separator, column id, quoted value); the value is escaped in
  // UNICODESCALAR mode unless raw.
  bool PutField(int colId, const std::wstring& value, bool raw);
  void ClearWorkData();
  // After each route written: the progress window moved and pumped.
  void RouteWritten();
};
