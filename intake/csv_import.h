#pragma once
// CCsvImport: reads keyed-CSV files (the exporter's format, current or legacy layout) back into
// a project's store.
//
// Use: construct, set the message output, the options, the kinds and their file names, call
// ImportCSV once with the store, read the new, deleted and changed ids, destroy. ImportCSV
// returns 0 when it ran to its end and -1 when it was refused (the project's intention value is
// 50 or more), a kind failed, a file could not be read, a value lay outside its field's range
// or the person cancelled. A run that returns -1 leaves the store as it was before it (its
// changes are rolled back, its lists of ids emptied); the SIMA and the ledger import alike.
//
// A real number of a data line is checked against its field's range (records/base/value_ranges.h)
// before the line is applied: one outside it (1e308, a negative length, "inf") stops the import
// with a message naming the file, the line, the column and the range.
//
// Every kind is read from its own file (one file may serve all kinds, since a kind takes only
// the key line and the data lines of its own codes): the key line first, then, from the start
// again, every data line. A file without the kind's key line is reported and passed over; a
// data line with more values than the key line has keys ends the kind, without its delete step.
//
// The importer works on the store's own records. Its lists of new, deleted and changed records
// hold object ids: a record the import deleted is gone from the store and must not be reached
// through a list.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "intake/csv_line_file.h"
#include "intake/id_order_list.h"
#include "intake/key_index.h"
#include "intake/check_indexes.h"
#include "intake/network_index.h"
#include "keeper/store/object_manager.h"
#include "records/base/value_ranges.h"

namespace dw {
class IMessageOutput;
class IProgress;
namespace intake {
class CReusedPairs;
struct CRouteObjectKind;
struct RouteValueColumn;
}  // namespace intake
}  // namespace dw

class CCsvImport {
 public:
  // Kind slots, in the order they are imported.
  enum Slot : int32_t {
    kWeb, kAreaInq, kAreaOutq, kFixInq, kMountInq, kOutq, kInters, kGlchange, kLateral, kBelttx, kSpdxfin, kVjoint,
    kSlotCount
  };
  // A project whose intention value is this or more is not imported into.
  static constexpr int32_t kIntentionRefused = 50;

  CCsvImport();
  virtual ~CCsvImport();
  CCsvImport(const CCsvImport&) = delete;
  CCsvImport& operator=(const CCsvImport&) = delete;

  // ---- settings: each stores its argument as given ----
  void SetCallApp(int32_t code) { m_nCallApp = code; }
  void SetImportMode(int32_t mode) { m_nImportMode = mode; }
  void SetAreaNum(int32_t count) { m_nAreaNum = count; }
  void SetAttuserNum(int32_t count) { m_nAttuserNum = count; }
  void SetUpdateonly(bool updateOnly) { m_bUpdateOnly = updateOnly; }
  void SetHxfFname(const std::wstring& name) { m_strHxfName = name; }
  // Where log lines go (not owned); null sends none, beeps then sound on the process's output.
  void SetOutputhandle(dw::IMessageOutput* output) { m_pOutput = output; }

  // The import and delete setters switch the kind on; nothing switches it off. The web kind has
  // no delete step: DelteWeb is accepted and changes nothing.
  void ImportWeb() { m_slots[kWeb].import = true; }
  void ImportAreainq() { m_slots[kAreaInq].import = true; }
  void ImportAreaoutq() { m_slots[kAreaOutq].import = true; }
  void ImportFixinq() { m_slots[kFixInq].import = true; }
  void ImportMountinq() { m_slots[kMountInq].import = true; }
  void ImportOutq() { m_slots[kOutq].import = true; }
  void ImportInters() { m_slots[kInters].import = true; }
  void ImportGlchange() { m_slots[kGlchange].import = true; }
  void ImportLateral() { m_slots[kLateral].import = true; }
  void ImportBelttx() { m_slots[kBelttx].import = true; }
  void ImportSpdxfin() { m_slots[kSpdxfin].import = true; }
  void ImportVjoint() { m_slots[kVjoint].import = true; }
  void DelteWeb() {}
  void DelteAreainq() { m_slots[kAreaInq].remove = true; }
  void DelteAreaoutq() { m_slots[kAreaOutq].remove = true; }
  void DelteFixinq() { m_slots[kFixInq].remove = true; }
  void DelteMountinq() { m_slots[kMountInq].remove = true; }
  void DelteOutq() { m_slots[kOutq].remove = true; }
  void DelteInters() { m_slots[kInters].remove = true; }
  void DelteGlchange() { m_slots[kGlchange].remove = true; }
  void DelteLateral() { m_slots[kLateral].remove = true; }
  void DelteBelttx() { m_slots[kBelttx].remove = true; }
  void DelteSpdxfin() { m_slots[kSpdxfin].remove = true; }
  void DelteVjoint() { m_slots[kVjoint].remove = true; }
  void SetWebCsv(const std::wstring& name) { m_slots[kWeb].fileName = name; }
  void SetAreaInqCsv(const std::wstring& name) { m_slots[kAreaInq].fileName = name; }
  void SetAreaOutqCsv(const std::wstring& name) { m_slots[kAreaOutq].fileName = name; }
  void SetFixInqCsv(const std::wstring& name) { m_slots[kFixInq].fileName = name; }
  void SetMountInqCsv(const std::wstring& name) { m_slots[kMountInq].fileName = name; }
  void SetOutqCsv(const std::wstring& name) { m_slots[kOutq].fileName = name; }
  void SetIntersCsv(const std::wstring& name) { m_slots[kInters].fileName = name; }
  void SetGlchangeCsv(const std::wstring& name) { m_slots[kGlchange].fileName = name; }
  void SetLateralCsv(const std::wstring& name) { m_slots[kLateral].fileName = name; }
  void SetBelttxCsv(const std::wstring& name) { m_slots[kBelttx].fileName = name; }
  void SetSpdxfinCsv(const std::wstring& name) { m_slots[kSpdxfin].fileName = name; }
  void SetVjointCsv(const std::wstring& name) { m_slots[kVjoint].fileName = name; }

  // ---- the SIMA survey file: its ground levels into one web's routes ----
  void ImportSimaRavid() { m_bSimaRavid = true; }
  void SetSIMARavid(const std::wstring& name) { m_strSimaFile = name; }
  // 0: the project's active web.
  void SetSimaWebID(int32_t webId) { m_nSimaWebId = webId; }
  // 0: a route is named by the text of field 3 of its H00 line; else by the integer of field 2.
  void SetSimaSeekmode(int32_t mode) { m_nSimaSeekmode = mode; }
  // Only points of this type (field 6 of an H01 line); 0: every point.
  void SetSimaTargetType(int32_t type) { m_nSimaTargetType = type; }
  void SetSimaPointName() { m_bSimaPointName = true; }
  // 0: the design ground level only, 1: the existing one only, else both.
  void SetSimaGlSetMode(int32_t mode) { m_nSimaGlSetMode = mode; }
  // 0: the level of field 4, else field 5.
  void SetSimaGlSetVale(int32_t selector) { m_nSimaGlSetValue = selector; }
  void SetSimaNodeSeekDist(double tolerance) { m_dSimaNodeSeekDist = tolerance; }
  void SetSimaGlchangeSeekDist(double tolerance) { m_dSimaGlchangeSeekDist = tolerance; }
  // Reads the SIMA file when asked to; 0 when it ran to its end, -1 otherwise.
  int32_t ImportSIMA(CObjectManager& store);

  // ---- the municipal sewer-ledger CSV: webs built from its stretches ----
  void set_Nagasakicsv(const std::wstring& name) { m_strNagasakiFile = name; }
  // 0 when the file was read and joined, -1 otherwise (what was made before stays).
  int32_t ImportNagasaki(CObjectManager& store);

  // Imports every selected kind; 0 when the import ran to its end, -1 otherwise.
  int32_t ImportCSV(CObjectManager& store, bool legacy);

  // The ids of the records created, deleted and changed, in the order of the first event; the
  // list is emptied first. A record created and deleted by one import is in none of them.
  void GetNewObj(dw::IdList& ids) const;
  void GetDelObj(dw::IdList& ids) const;
  void GetChObj(dw::IdList& ids) const;

 protected:
  // What the driver of a kind does with one data line: false aborts the import.
  using LineHandler = std::function<bool()>;
  // A kind's delete step, run at the end of its file when its delete flag is set.
  using DeleteStep = std::function<bool()>;

  struct KindSlot {
    bool import = false;
    bool remove = false;
    std::wstring fileName;
  };

  // False, with the refusal in the log, when the name holds a character the project file cannot
  // keep apart (a control character, or none of XML's).
  bool NameCharactersHeld(const std::wstring& name, uint32_t message) const;

  // ---- the run's transaction ----
  // The store's transaction over one import run: AbortRun puts the store back as at BeginRun and
  // empties the lists of ids, and says so in the log.
  void BeginRun();
  void CommitRun();
  void AbortRun();
  bool m_runOpen = false;

  // ---- the range check of a data line ----
  // False, with the message in the log, when a number field of the current data line is no
  // number read whole (a full-width one is rewritten in its plain form) or a real number lies
  // outside its field's range; `fileName` names the file in the message.
  bool LineValuesInRange(const std::wstring& fileName);
  struct RangedColumn {
    std::size_t position;
    const dw::ValueRange* range;  // null: a whole-number column
  };
  uint64_t m_rangedKeyLine = 0;  // the key line m_rangedColumns belong to; 0: none
  std::vector<RangedColumn> m_rangedColumns;
  // The line number (from 1) of the first line of the current data line, and its fields as
  // written (empty ones at its end counted).
  std::size_t m_recordLine = 0;
  std::size_t m_recordFields = 0;
  // Names the current data line when it has fewer fields than its key line: its missing values
  // are read as empty, and the log says so. True for such a line.
  bool NoteShortLine(const std::wstring& fileName) const;
  // True, with the line named and counted as not taken, when the current data line is the file's
  // last, the file ends inside it and it has fewer fields than `fields`: a file cut short, whose
  // last value may be cut too.
  bool CutAtTheEnd(const std::wstring& fileName, std::size_t fields);

  // ---- what a run took ----
  // A run that takes nothing (no data line applied, no record made, changed or deleted) is
  // refused: the project is not written. Why each file gave nothing is noted while it is open,
  // the strongest reason of a file kept: an empty file, one holding NUL bytes (UTF-16 or
  // binary), one with key lines but no data line, one without a key line of the kinds read.
  enum class FileFault { None, NoKeyLine, NoDataLine, NulBytes, Empty };
  struct FileFaultNote {
    FileFault fault = FileFault::None;
    std::size_t line = 0;           // the NUL byte's line
    std::size_t lines = 0;          // the file's lines
    std::vector<int32_t> codes;     // the key or data codes looked for in vain
  };
  // Notes the fault of the open file `fileName` when it gives no line for the code: `keyFound`
  // says whether its key line was there.
  void NoteFileFault(const std::wstring& fileName, int32_t code, bool keyFound);
  // True when the run has taken nothing: the refusal's reasons are then in the log.
  bool RefusedAsEmpty();
  int32_t m_linesTaken = 0;  // data lines applied
  int32_t m_linesShort = 0;  // of them, lines short of their key line's fields
  std::map<std::wstring, FileFaultNote> m_fileFaults;
  // The webs an update-only import named that the project lacks, each said once.
  std::vector<std::wstring> m_websNotFound;

  // ---- log and progress ----
  // The data lines of the run passed over with a word (no web or span for them, a short ledger
  // line): the last line of the log says whether every line was taken.
  int32_t m_linesNotTaken = 0;
  void SendImportDone() const;
  // Names the current data line of the kind's file as not taken, after the reason, and counts it.
  void LineNotTaken();
  std::wstring m_kindFileName;  // the file of the kind now read
  // Beep 1 the warning beep, 2 the information beep, other none; then the line, when an output is set.
  void SendMess(const std::wstring& text, int32_t beep) const;
  void SendMess(uint32_t id, int32_t beep) const;
  // The same with the text made by `makeText` only when an output is set to show it; the beep
  // sounds either way. The lines of every span and object made cost as much to word as some of
  // the work they tell of, and an import run without an output would word them for nobody.
  bool ShowsMessages() const { return m_pOutput != nullptr; }
  template <typename MakeText>
  void SendMessMade(const MakeText& makeText, int32_t beep) const {
    if (m_pOutput != nullptr) {
      SendMess(makeText(), beep);
    } else if (beep == 1 || beep == 2) {
      SoundBeep();
    }
  }
  void SoundBeep() const;
  void InitProgre();
  bool StepProgre();
  // Moves the bar within its step as `done` of the step's `lines` are read, or of its webs gone
  // through by a check after the lines (a cancel is acted upon at the next step), and lets the
  // window repaint; EndProgress fills it when the import has ended.
  void ShowLineProgress(std::size_t done, std::size_t lines);
  // Lets the progress window answer and repaint when a twentieth of a second has passed since it
  // last did, the bar where it is (a pass within a step whose bar is full).
  void KeepAnswering();
  void EndProgress();

  // ---- the record lists ----
  void AddNewObj(int32_t id);
  // Not listed when the record is new or already changed.
  void AddChObj(int32_t id);
  // A new record leaves the new list and is listed nowhere; otherwise it leaves the changed list
  // and joins the deleted one.
  void AddDelObj(int32_t id);
  int32_t IsNewObj(int32_t id) const { return m_newObjs.Contains(id) ? 1 : 0; }
  int32_t IsDelObj(int32_t id) const { return m_delObjs.Contains(id) ? 1 : 0; }
  int32_t IsChObj(int32_t id) const { return m_chObjs.Contains(id) ? 1 : 0; }

  // ---- the line readers ----
  // Reads the key line of the code from the current position: the number of lines of the file
  // plus 1 when found, 0 when there is none, -1 after a read error (reported).
  int32_t GetKeyData(int32_t keyCode);
  // The next data line of the code, legacy layout (ReadCsvData) or current layout (ReadCsvData2):
  // 1 a line with no more values than keys, 0 a line with more, 2 end of file, -1 read error
  // (reported).
  int32_t ReadCsvData(int32_t dataCode);
  int32_t ReadCsvData2(int32_t dataCode);
  // The value of the current data line under the key's first occurrence; empty when the key is
  // unknown or the line is shorter.
  std::wstring GetCsvData(const std::wstring& key) const;
  // The same without a copy: the field itself (valid until the next line is read) or an empty text.
  const std::wstring& CsvField(std::wstring_view key) const;
  // The same by the key's position, which KeyPositions gives for a list of keys once per key line
  // (the lines of one key line ask the same columns over and over).
  const std::wstring& CsvFieldAt(size_t position) const {
    return position < m_arrayData.size() && position < m_arrayKey.size() ? m_arrayData[position] : kNoField;
  }
  static inline const std::wstring kNoField;  // what a missing field reads as
  // The positions of the keys (past every field when a key is missing), remembered in `positions`
  // until the next key line is taken.
  struct KeyPositionCache {
    uint64_t keyLine = 0;  // the key line they belong to; 0: none
    std::vector<size_t> at;
  };
  const std::vector<size_t>& KeyPositions(KeyPositionCache& positions, const wchar_t* const* keys, size_t count) const;
  std::wstring GetFileData(int32_t index) const;
  // A line of the current layout continues across a line end inside a quoted field; the line
  // break stays in the field. `rawCode` is the first field as written. False at the end of the file.
  bool ReadCurrentRecord(std::vector<std::wstring>& fields, std::wstring& rawCode);
  // The same for a record whose first line the caller has read.
  void ReadCurrentRecord(const std::wstring* line, std::vector<std::wstring>& fields, std::wstring& rawCode);
  // Passes over the record that begins with the line (and its continuation lines) when its
  // code, plainly written, is not dataCode; false, nothing read, otherwise.
  bool SkipRecordOtherThan(const std::wstring& line, int32_t dataCode);
  // Where the records passed over end, by the place of their first line: the lines of a
  // reading of the file (its number in `reading`) are passed over by several kinds and by the
  // flow-end lines' search, and a web-file line is long. 0: not known yet; else the lines the
  // record takes, its continuation lines included.
  struct SkippedRecords {
    std::uint64_t reading = 0;
    std::vector<std::uint32_t> lines;
  };
  SkippedRecords m_skipped;

  // ---- the driver ----
  // The loop of one kind: opens the kind's file, reads its key line, then every data line of its
  // data code, handing each to `handle`; at the end of the file runs `deleteStep` when the kind's
  // delete flag is set. False aborts the import.
  bool RunKind(int32_t slot, int32_t keyCode, int32_t dataCode, uint32_t startMessage, bool legacy,
               const LineHandler& handle, const DeleteStep& deleteStep);
  // The driver of one selected kind; false aborts the import.
  bool RunSlot(int32_t slot, bool legacy);
  // Deletes the area sets whose span is gone.
  void areaInspection();

  // ---- network lookups and on-span positions ----
  // The web of the name (exact); an empty name chooses the store's only web (only storm or
  // combined web with `stormOnly`) and says so. 0 when none.
  int32_t SelectWeb(const std::wstring& name, bool stormOnly);
  // The first web, by "order", of exactly that name; `stormOnly` passes over the sanitary and
  // agricultural types. 0 when none.
  int32_t GetWebID(const std::wstring& name, bool stormOnly);
  // Route and span by route number and span number, or else by the manhole at the span's upper
  // end; true when both were found.
  bool SelectRouteSpan(int32_t webId, const std::wstring& routeNum, const std::wstring& spanNo,
                       const std::wstring& mholeNo, int32_t& routeId, int32_t& spanId);
  // The first span of the route (stored order) whose "spno" reads as the number; null for none.
  CSpan* GetSpanDat(int32_t routeId, int32_t spanNo);
  // The first route of the web (stored order) with that "routenum"; 0 for none.
  int32_t GetRouteIdFromNum(const std::wstring& routeNum, int32_t webId);
  // The span of the web that starts at the first node (stored order) carrying the manhole number.
  bool GetMholeRouteSpanID(const std::wstring& mholeNo, int32_t webId, int32_t& routeId, int32_t& spanId);
  // The span at a position of the route: span number n > 0 names the n-th span from the top and
  // the distance lies in it; n = 0 counts the distance from the route's top.
  bool GetSpanID(int32_t routeId, int32_t spanNo, double distance, double& inSpan, int32_t& spanId);
  // The plan point at a distance along the span (a distance beyond its length gives its start).
  bool GetOnSpanPos(int32_t spanId, double distance, double& x, double& y);
  // That point and a segment across the span through it, half-length 1000 / "dwgdrawunit" * size;
  // (x1, y1) lies to the left of the direction of flow.
  bool GetOnSpanHigePos(int32_t spanId, double distance, double size, double& x1, double& y1, double& x2,
                        double& y2, double& px, double& py);
  // Places the route's ground-level change points on its spans ("glspanid", "gldist") and keeps
  // the placed ones as the working list; a point that cannot be placed gets "glspanid" "0".
  bool GetSortGlchange(int32_t routeId);
  // Adds the working list's points of the span to `points`, sorted by "gldist" then "order";
  // the list's count.
  int32_t GetGlchangeSpan(int32_t spanId, dw::RecordPtrList<CGlChange>& points);
  // Whether the current kind's file has created or updated the record.
  bool IsUpdate(int32_t id) const { return m_handledIds.count(id) != 0; }
  // Makes the web's flow-end node line (code 110) the current line; the Multi form also needs
  // its "csx", "csy" within 1e-6 of the point. Read in the layout of the import, since the
  // current layout quotes the web name that selects the line; the file's lines are read once
  // after its key line (flow_end_lines.cpp).
  bool ReadLastNodeData(int32_t webId);
  bool ReadLastNodeDataMulti(int32_t webId, double x, double y);

  // ---- node and span import (the span part of a web-file line) ----
  // The node at the span's upper end (0) or lower end (1) from the current line: its id, 0 when
  // it could not be made.
  int32_t CreateNode(int32_t end);
  // Writes the current line's values for that end into the stored node; always true.
  bool UpdateNode(int32_t nodeId, int32_t end);
  // The current line's span in the route, its end nodes found by span number (matching 1) or by
  // manhole number (2) among the route's spans, or made; its covers, geometry and area sets. The
  // new span's id, 0 on failure (reported).
  int32_t CreateSpan(int32_t webId, int32_t routeId, int32_t matching);
  // Reports that the current line's span would start and end at one node (label: its span or
  // manhole number) as a fault of the line; 0.
  int32_t RefuseSpanOnOneNode(const std::wstring& label);
  // Writes the current line's values into the stored span, its end nodes and area sets; false on
  // failure (reported).
  bool UpdateSpan(int32_t spanId, int32_t webId);
  // The span's route number and span number, "%s-%s", as change lines name a span.
  std::wstring SpanLabel(int32_t spanId) const;

  // ---- the web kind: webs and routes, the network checks, the disposal and area-set steps ----
  // The web kind's driver. Every data line names one span with its route and web, created or
  // updated; at the end of the file the network is joined (the connection checks by route
  // numbers or by manhole numbers, then the flow-end nodes) and every web brought into line with
  // its disposal type and area distribution. False aborts the import.
  bool WebImport(bool legacy);
  // The web of the current line: its id, 0 after a failure (reported).
  int32_t CreateWeb();
  bool UpdateWeb(int32_t webId);
  // The route of the current line in the web: its id, 0 after a failure.
  int32_t CreateRoute(int32_t webId);
  bool UpdateRoute(int32_t routeId, int32_t webId);
  // Moves every span's end points onto its nodes' positions; false for a span of no length in plan.
  bool WebPositionChk();
  // Connection checks. They walk every web of the store; false after a contradiction.
  bool MholeNoChk();
  bool RouteNumConnectChk();
  // A web's connections form a tree: a route whose destination chain comes back to itself (1 -> 2
  // -> 1) is reported (58, with its bottom manhole number) and flows nowhere ("rtstate" "0").
  void BreakRouteLoops(const dw::IdList& routes);
  bool SpanNoConnectChk(int32_t routeId);
  bool MholeNoConnectChk();
  bool SpanMholeNoConnectChk(int32_t routeId);
  bool NodeConnectChk();
  bool is_multinode(int32_t webId);
  bool MultiNodeConnectChk(int32_t webId);
  // Disposal type and area distribution of every web.
  bool DisposalChange();
  bool AreasetChange();
  int32_t create_errarea(int32_t spanId);

  // ---- the kinds that hang on a route and are matched by order number ----
  // Area inflow and outflow with their area sets (area_flow_import.cpp); fixed inflow, mountain
  // inflow and fixed outflow (fixed_flow_import.cpp). Each driver is the loop of RunKind over its
  // kind's description (route_object_import.cpp).
  bool AreaInqImport(bool legacy);
  bool AreaOutqImport(bool legacy);
  bool FixInqImport(bool legacy);
  bool MountInqImport(bool legacy);
  bool OutqImport(bool legacy);
  // The driver over the kind's description; `update`, `create` and `deleteStep`, when given,
  // replace the description's own update, creation and delete step.
  using RouteObjectUpdate = std::function<bool(int32_t id, int32_t routeId, int32_t spanId)>;
  using RouteObjectCreate = std::function<int32_t(int32_t webId, int32_t routeId, int32_t spanId)>;
  bool RouteObjectImport(const dw::intake::CRouteObjectKind& kind, bool legacy, const RouteObjectUpdate& update = {},
                         const RouteObjectCreate& create = {}, const DeleteStep& deleteStep = {});
  // The current line's non-empty values of the columns compared with the record's and written
  // where they differ, each change logged under the label; the keys written.
  std::vector<std::wstring> UpdateValueColumns(CPipeObject& record,
                                               const std::vector<dw::intake::RouteValueColumn>& columns,
                                               const std::wstring& label);
  // The web, route and span the current line names; false (reported) when the line is passed over.
  bool LocateLine(bool stormOnly, int32_t& webId, int32_t& routeId, int32_t& spanId);
  // The start of an update of a kind placed along its route: the duplicate notice, the line's
  // route, and the line's span number ("spno", 0 or more) into `spanKey` with its change line.
  // `moved` tells whether the route or the span number changed; the result is the label of the
  // change lines, "W:<web> No.<order>".
  std::wstring BeginPlacedUpdate(const dw::intake::CRouteObjectKind& kind, CPipeObject& record, int32_t routeId,
                                 const wchar_t* spanKey, uint32_t spanMessage, bool& moved);
  // The label of a new object of the web: "W:<web> No.<order>".
  std::wstring NewObjectLabel(int32_t webId, const std::wstring& order) const;
  // The delete step of a kind without area sets: every object of every web that the kind's file
  // did not name, with its plan ends first when `withEnds`; false after a refused deletion.
  bool DeleteUnnamed(const std::function<bool(int32_t webId, dw::IdList& ids)>& idsOfWeb,
                     const std::function<bool(int32_t id)>& remove, bool withEnds, uint32_t failed);
  // The owner's two plan ends, "order" 1 and 2, listed as new; false when one was refused.
  bool CreatePlanEnds(int32_t ownerId, CGeometry* ends[2]);
  // The current line's non-empty values of the columns as a creation's pairs.
  void AddValuePairs(const std::vector<dw::intake::RouteValueColumn>& columns, dw::KeyValueArray& pairs);
  void AddValuePairs(const std::vector<dw::intake::RouteValueColumn>& columns, dw::intake::CReusedPairs& pairs);
  // The web's object of the kind whose "order" is the number, the first in ascending order; 0 for
  // none. Answered from a map per web built once per kind, kept up to date by the creations.
  int32_t GetRouteObject(const dw::intake::CRouteObjectKind& kind, int32_t webId, int32_t order);
  // Applies the current line to the object; false aborts the import.
  bool UpdateRouteObject(const dw::intake::CRouteObjectKind& kind, int32_t id, int32_t routeId, int32_t spanId);
  // A new object numbered after the web's others from the current line; its id, 0 on failure.
  int32_t CreateRouteObject(const dw::intake::CRouteObjectKind& kind, int32_t webId, int32_t routeId,
                            int32_t spanId);
  // Deletes every object of the kind in every web that the kind's file did not name.
  bool DeleteRouteObjects(const dw::intake::CRouteObjectKind& kind);
  // The area groups of the current line applied to an existing or to a new object.
  bool UpdateAreaGroups(const dw::intake::CRouteObjectKind& kind, int32_t id, const std::wstring& webName,
                        const std::wstring& order, int32_t disposalType);
  bool CreateAreaGroups(const dw::intake::CRouteObjectKind& kind, int32_t id, int32_t disposalType);
  // With calling code 1: the object takes its span's upper node position and the line's angle;
  // true when either changed.
  bool UpdatePlacement(CPipeObject& object, int32_t spanId);

  // ---- underground facilities and their crossings (inters_import.cpp) ----
  // Matched by the crossing's order number; the crossing names its route and its facility.
  bool IntersImport(bool legacy);
  bool UpdateInters(int32_t intersId, int32_t intPosId, int32_t routeId, int32_t spanId);
  // The new crossing's id, 0 on failure.
  int32_t CreateInters(int32_t webId, int32_t routeId, int32_t spanId);
  // The crossing's plan point and the facility's two geometry points across the span.
  bool SetIntesrPosition(int32_t intersId, int32_t intPosId, int32_t routeId);
  bool DeleteInters();

  // ---- house connections (lateral_import.cpp) ----
  bool LateralImport(bool legacy);
  bool UpdateLateral(int32_t id, int32_t routeId, int32_t spanId);
  int32_t CreateLateral(int32_t webId, int32_t routeId, int32_t spanId);
  bool DeleteLateral();
  // The connection's span, its main-pipe point on the span and its inlet point across it, on the
  // side the line's "ladir" names; false when it cannot be placed.
  bool PlaceLateral(const CLateral& lateral, int32_t& spanId, double inlet[2], double main[2]);
  // The span at the distance along the route, the point on it and the point `size` across it on
  // the line's "ladir" side.
  bool PlaceAcrossSpan(int32_t routeId, int32_t spanNumber, double distance, double size, int32_t& spanId,
                       double inlet[2], double main[2]);
  // The unit's user attributes take the line's names by position; those beyond the count go when
  // `remove`; names beyond the stored ones make new ones. False after a refused write (reported).
  bool UpdateUserAttributes(int32_t unitId, bool remove, uint32_t deleteFailed, uint32_t createFailed);
  bool CreateUserAttributes(int32_t unitId, int32_t first, uint32_t failed);

  // ---- vacuum joints (vjoint_import.cpp), read only for calling code 1 ----
  bool VjointImport(bool legacy);
  bool UpdateVjoint(int32_t id, int32_t routeId, int32_t spanId);
  int32_t CreateVjoint(int32_t webId, int32_t routeId, int32_t spanId);
  bool DeleteVjoint();

  // ---- band texts and figures of a web (band_data_import.cpp) ----
  bool BelttxImport(bool legacy);
  // The web's first band text (stored order) of the span, group and interval; 0 for none.
  int32_t GetBelttx(int32_t webId, int32_t routeId, int32_t spanId, const std::wstring& group, double from, double to);
  // 1 when the text changed, else 0; the mode and fixed flags change without counting.
  int32_t UpdateBelttx(int32_t id, int32_t routeId, int32_t spanId);
  // The new id, -1 on failure.
  int32_t CreateBelttx(int32_t webId, int32_t routeId, int32_t spanId);
  bool DeleteBelttx();
  bool SpdxfinImport(bool legacy);
  int32_t GetSpdxfin(int32_t webId, int32_t routeId, int32_t spanId, int32_t order);
  int32_t UpdateSpdxfin(int32_t id, int32_t routeId, int32_t spanId);
  int32_t CreateSpdxfin(int32_t webId, int32_t routeId, int32_t spanId);
  bool DeleteSpdxfin();

  // ---- the SIMA survey file (sima_import.cpp) ----
  bool SimaRavidImport();
  // Applies the current H01 line to the route; false (reported) stops the import. A point
  // written counts as a line taken; one passed over (no distance or level, beyond the route) is
  // named as not taken.
  bool UpdateSimaRoute(int32_t routeId);
  // The field of the current line at `index` read whole into `plain` by the typed-number rules;
  // false, with file, line, column and text in the log, when it is no number or (`attribute`
  // given) lies outside that attribute's range. An empty field gives an empty `plain`.
  bool SimaNumber(int32_t index, const wchar_t* attribute, bool whole, std::wstring& plain);
  // The reason a file of one table (SIMA, the ledger) gave nothing: empty, NUL bytes, or else
  // `otherwise` with the file's name.
  void SayWhyNothingWasRead(const std::wstring& fileName, uint32_t otherwise);
  // The next line split at commas, each field trimmed: the field count, 0 at the end of the
  // file, -1 after a read error (reported).
  int32_t ReadFileData();

  // ---- the municipal sewer-ledger CSV (municipal_import.cpp) ----
  // The store's first web, or a new web "web"; 0 on failure (reported).
  int32_t naga_GetWebID();
  // The current line's route with its span and two nodes, numbered `running`.
  bool naga_CreateRoutespan(int32_t webId, int32_t running);
  // Each route's end joined to the top of the route its connection number names.
  bool naga_Joint(int32_t webId);

  // ---- ground-level change points (glchange_import.cpp) ----
  bool GlchangeImport(bool legacy);
  bool UpdateGlchange(int32_t id, int32_t routeId, int32_t spanId);
  int32_t CreateGlchange(int32_t webId, int32_t routeId, int32_t spanId);
  // The point's plan position from its route, span number and distance; false when it cannot
  // be placed.
  bool PlaceGlchange(CGlChange& point);

  CObjectManager* m_pStore = nullptr;
  std::unique_ptr<dw::IProgress> m_pProgress;
  std::chrono::steady_clock::time_point m_lastPump{};  // the window's last pump by ShowLineProgress
  int32_t m_nProgreMax = 1;
  int32_t m_nProgrePos = 1;
  int32_t m_nCallApp = 0;
  dw::IMessageOutput* m_pOutput = nullptr;
  std::vector<std::wstring> m_arrayKey;
  dw::intake::CKeyIndex m_keyIndex;  // first position of each key of m_arrayKey
  // The positions CsvField found, by the address of the key's text: the column names are nearly
  // all literals asked for on every line, and hashing a name costs more than the rest of the
  // lookup. An entry counts for the key line it was found in and only while the key line's text
  // at the position is the key asked (the address may hold another text by then); a key the
  // line lacks is not kept.
  struct FoundField {
    const wchar_t* text = nullptr;
    std::size_t length = 0;
    std::size_t position = 0;
    uint64_t keyLine = 0;
  };
  mutable std::array<FoundField, 256> m_foundFields{};
  std::vector<std::wstring> m_arrayData;
  dw::intake::CCsvLineFile m_file;
  int32_t m_nImportMode = 0;
  int32_t m_nAreaNum = 20;
  int32_t m_nAttuserNum = 5;
  bool m_bUpdateOnly = false;
  std::wstring m_strHxfName;
  std::unordered_set<int32_t> m_handledIds;
  dw::intake::CIdOrderList m_newObjs;
  dw::intake::CIdOrderList m_delObjs;
  dw::intake::CIdOrderList m_chObjs;
  std::array<KindSlot, kSlotCount> m_slots;
  // Webs, routes, spans and manholes by the keys the lines name; forgotten when a kind starts.
  dw::intake::CNetworkIndex m_network;
  // The change points that GetSortGlchange placed, in the order of their route's list.
  std::vector<int32_t> m_glchangeWork;
  // The layout that ImportCSV was asked to read.
  bool m_bLegacyLayout = false;
  // The web kind's state: routes per web (for a new route's "order"), the checks' span index and
  // the web file's flow-end node lines.
  std::unordered_map<int32_t, int32_t> m_routeCounts;
  dw::intake::CSpanIndex m_spanIndex;
  dw::intake::CFlowEndLines m_flowEndLines;
  // Coefficient sets found by number ("rtnumber"): the import asks for every area set it makes
  // and changes no coefficient set, but a hit is checked against the store all the same.
  std::unordered_map<int32_t, int32_t> m_ratioSets;
  // The column names of the area groups, group k at k - 1 (ReadAreaGroup).
  mutable std::vector<std::array<std::wstring, 4>> m_areaColumns;
  mutable KeyPositionCache m_areaColumnPositions;  // of m_areaColumns, four a group
  mutable KeyPositionCache m_spanColumnPositions;  // of a span line's value columns
  // The pairs of the last area set made from a line (NewAreaSet): their names stay while the
  // next set has the same columns, only the values are set again. Bit i: kAreaKeys[i] present.
  dw::KeyValueArray m_newAreaSetPairs;
  uint32_t m_newAreaSetColumns = ~0u;
  dw::KeyValueArray m_newSpanPairs;  // the same for the last span made (CreateSpan)
  dw::KeyValueArray m_newRouteObjectPairs;  // and for the last object made on a route (CreateRouteObject)
  std::vector<const wchar_t*> m_newSpanKeys;         // the addresses of their names (CReusedPairs)
  std::vector<const wchar_t*> m_newRouteObjectKeys;
  dw::KeyValueArray m_newNodePairs;  // and for the last node made (CreateNode)
  std::vector<const wchar_t*> m_newNodeKeys;
  uint64_t m_keyLine = 0;                          // counts the key lines taken (SetKeys)
  std::wstring m_strNagasakiFile;
  // The SIMA options.
  bool m_bSimaRavid = false;
  std::wstring m_strSimaFile;
  int32_t m_nSimaWebId = 0;
  int32_t m_nSimaSeekmode = 0;
  int32_t m_nSimaTargetType = 0;
  bool m_bSimaPointName = false;
  int32_t m_nSimaGlSetMode = 2;
  int32_t m_nSimaGlSetValue = 0;
  double m_dSimaNodeSeekDist = 0.001;
  double m_dSimaGlchangeSeekDist = 0.001;
  // The route-object kind now importing: per web, its objects by order number and its count.
  // Those without an order number (the calculation makes its change points so) are found by
  // their place instead: route, span number, direction and distance.
  using ObjectPlace = std::tuple<int32_t, int32_t, int32_t, double>;
  struct OrderMap {
    std::unordered_map<int32_t, int32_t> byOrder;
    std::multimap<ObjectPlace, int32_t> unorderedByPlace;
    int32_t count = 0;
  };
  std::unordered_map<int32_t, OrderMap> m_orderMaps;
  OrderMap& OrderMapOf(const dw::intake::CRouteObjectKind& kind, int32_t webId);
  // The web's object of the kind without an order number at the current line's place that this
  // file has not named yet; 0 when none (or the kind has no place).
  int32_t GetUnorderedRouteObject(const dw::intake::CRouteObjectKind& kind, int32_t webId, int32_t routeId);
  // The order number of an object the current line makes: in update mode the line's own when no
  // object of the web holds it, none (0) for a line without one of a kind found by its place;
  // else the next after the web's count.
  int32_t NewRouteObjectOrder(const dw::intake::CRouteObjectKind& kind, int32_t webId);
  // Per web, band texts by (span, group, start, end) and figures by (span, order).
  using BelttxMap = std::map<std::tuple<int32_t, std::wstring, double, double>, int32_t>;
  std::unordered_map<int32_t, BelttxMap> m_belttxMaps;
  struct SpdxfinMap {
    std::map<std::pair<int32_t, int32_t>, int32_t> bySpanOrder;
    int32_t count = 0;
  };
  std::unordered_map<int32_t, SpdxfinMap> m_spdxfinMaps;
  SpdxfinMap& SpdxfinMapOf(int32_t webId);

 private:
  void SetKeys(std::vector<std::wstring> keys);
  void ReportReadError(const dw::intake::CCsvReadError& error);

  // The area groups of a span line (span_import.cpp).
  struct AreaGroup;
  bool ReadAreaGroup(int32_t k, int32_t disposalType, AreaGroup& group) const;
  // The import's area groups whose coefficient set column the key line names: no line makes more
  // area sets than these (or one, for a span that makes none).
  std::size_t AreaGroupsOfKeyLine() const;
  CAreaSet* FindAreaSet(const std::vector<int32_t>& sets, int32_t setNumber);
  void DeleteAreaSet(const CAreaSet& set);
  // The id of the set made through madeId (left as it is when none was made).
  bool NewAreaSet(int32_t spanId, const AreaGroup& group, bool announce, int32_t* madeId = nullptr);
  // Whether the store holds a coefficient set of the number.
  bool RatioSetExists(int32_t setNumber);
  // The web kind's helpers.
  bool ImportWebLine(int32_t& matching, bool& manholesChecked);
  bool ReadFlowEndLines();
  void CopyFlowEndLine(int32_t webId, int32_t nodeId, bool withEndName);
  void RelinkLower(CSpan& span, int32_t nodeId);
  void RemoveOrphanNode(int32_t nodeId);
};
