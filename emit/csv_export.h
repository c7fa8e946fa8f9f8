#pragma once
// CCsvExport: writes the selected webs of a project, kind by kind, as keyed CSV.
//
// A keyed-CSV file is a sequence of blocks, one per web and kind: a caption line ("0," and the
// captions), a key line (the kind code and each column's attribute key) and one data line per
// object (100 + the kind code, then the values). Two layouts exist: the current one quotes
// texts (inner quotes doubled) and writes values from column descriptors; the legacy one writes
// ", " and the stored text unquoted, value by value. Files are code page 932, lines end in the
// line-end text ("\n" written as CR LF).
//
// Use: construct, set the message output, the webs, the mode, the file names and the kinds,
// call ExportOrder once with the store, destroy. ExportOrder returns 0 when every web was
// written, -1 when a kind failed, a file could not be opened or created, or the person
// cancelled; the files at the CSV names are then as they were before the call (each file is
// written beside its name and takes it only when the whole export ends well, csv_text_file.h),
// and what the log said before the failure stays. The open counters are set only by the
// constructor: a second ExportOrder in individual mode appends to the files of the first.
//
// The exporter borrows the store for the call and only reads it. The records of one owner (the
// area sets of a span or an inflow, the user attributes of a unit) come from the store's indexes;
// a route's spans by number are listed once per route.
#include <array>
#include <initializer_list>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "emit/csv_text_file.h"
#include "keeper/store/object_manager.h"

namespace dw {
class IMessageOutput;
class IProgress;
}  // namespace dw
namespace dw::emit::detail {
struct RouteKind;
struct RouteObject;
}  // namespace dw::emit::detail

// One column of a current-layout data line: the attribute key, the record that holds it (null
// when missing or not applicable), the value type (1 whole number, 2 real, other text) and the
// decimals of a real (negative: as stored). The descriptor borrows the record and the key.
struct tagSUBATTRIBTAG {
  std::wstring_view key;
  const CPipeObject* object = nullptr;
  int32_t type = 0;
  int32_t decimals = -1;
};

class CCsvExport {
 public:
  // Kind slots, in the order of the passes.
  enum Slot : int32_t {
    kWeb, kAreaInq, kAreaOutq, kFixInq, kMountInq, kOutq, kInters, kGlchange, kLateral, kBelttx, kSpdxfin, kVjoint,
    kSlotCount
  };
  // Stored radians times this are the written degrees (a constant the files were always made with).
  static constexpr double kRadToDeg = 57.295779513082;

  CCsvExport();
  virtual ~CCsvExport();
  CCsvExport(const CCsvExport&) = delete;
  CCsvExport& operator=(const CCsvExport&) = delete;

  // ---- settings: each stores its argument as given ----
  void SetCallApp(int32_t code) { m_nCallApp = code; }
  void SetReturnCode(const std::wstring& text) { m_strReturn = text; }
  void SetWriteMode(int32_t mode) { m_nWriteMode = mode; }
  void SetAreaNum(int32_t count) { m_nAreaNum = count; }
  void SetAttuserNum(int32_t count) { m_nAttuserNum = count; }
  void SetHxfFname(const std::wstring& name) { m_strHxfName = name; }
  // Where log lines go (not owned); null sends none, beeps then sound on the process's output.
  void SetOutputhandle(dw::IMessageOutput* output) { m_pOutput = output; }
  void SetExportWebID(const dw::IdList& webIds) { m_listWebId = webIds; }

  void ExportWeb() { m_slots[kWeb].selected = true; }
  void ExportAreainq() { m_slots[kAreaInq].selected = true; }
  void ExportAreaoutq() { m_slots[kAreaOutq].selected = true; }
  void ExportFixinq() { m_slots[kFixInq].selected = true; }
  void ExportMountinq() { m_slots[kMountInq].selected = true; }
  void ExportOutq() { m_slots[kOutq].selected = true; }
  void ExportInters() { m_slots[kInters].selected = true; }
  void ExportGlchange() { m_slots[kGlchange].selected = true; }
  void ExportLateral() { m_slots[kLateral].selected = true; }
  void ExportBelttx() { m_slots[kBelttx].selected = true; }
  void ExportSpdxfin() { m_slots[kSpdxfin].selected = true; }
  void ExportVjoint() { m_slots[kVjoint].selected = true; }

  // The kind's file; in batch mode the web kind's name is the one file of every kind.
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

  // Writes every selected kind of every selected web; 0 when all were written, -1 otherwise.
  int32_t ExportOrder(CObjectManager& store, bool legacy);

  // ---- the value writers of the current layout ----
  // One value with its leading comma: a null record gives `,""` for text and `,` otherwise;
  // whole numbers ",%d"; reals ",%.*f" or, with negative decimals, the stored text ("0" when
  // empty); texts quoted with inner quotes doubled (`,""` when empty).
  std::wstring CreateCSVStr(const tagSUBATTRIBTAG& column) const;
  // "0" for an empty text, else the text.
  std::wstring GetZeroAttribute(std::wstring text) const;
  // A data line without its line end: the code, the columns and, only when callApp is 1, the
  // extra columns (a column keyed "ang" becomes whole degrees).
  std::wstring CreateCSVRecord(int32_t callApp, uint32_t code, const tagSUBATTRIBTAG* columns, int32_t count,
                               const tagSUBATTRIBTAG* extra, int32_t extraCount) const;
  // Writes CreateCSVRecord's line and the line end in one piece; false (logged) after a file error.
  bool WriteCSV(dw::emit::CCsvTextFile& file, int32_t callApp, uint32_t code, const tagSUBATTRIBTAG* columns,
                int32_t count, const tagSUBATTRIBTAG* extra, int32_t extraCount) const;

 protected:
  struct KindSlot {
    bool selected = false;
    std::wstring fileName;
    dw::emit::CCsvTextFile file;
    int32_t openCount = 0;
  };

  // ---- log and progress ----
  // Beep 1 the warning beep, 2 the information beep, other none; then the line, when an output is set.
  void SendMess(const std::wstring& text, int32_t beep) const;
  void SendMess(uint32_t id, int32_t beep) const;
  void SoundBeep() const;
  void InitProgre();
  bool StepProgre();

  // ---- shared lookups ----
  // The first span of the route (store order) whose "spno" is the number; null when none.
  const CSpan* GetSpanDat(int32_t routeId, int32_t spanNo);
  // The upper node of that span; null when there is no such span or node.
  const CNode* GetUpNodeDat(int32_t routeId, int32_t spanNo);
  // Area sets of a span, inareasets of an area inflow, outareasets of an area outflow and the
  // user attributes of a unit, in store order.
  std::vector<const CPipeObject*> AreaSetsOfSpan(int32_t spanId) const;
  std::vector<const CPipeObject*> InareasetsOf(int32_t areaInqId) const;
  std::vector<const CPipeObject*> OutareasetsOf(int32_t areaOutqId) const;
  std::vector<const CPipeObject*> AttusersOf(int32_t unitId) const;
  // The span by number (not 0) or else by id, and the "mholeno" owner: its upper node.
  const CNode* UpperNodeBySpan(int32_t routeId, int32_t spanNo, int32_t spanId);
  const CWeb* WebOfRoute(const CRoute* route) const;

  // ---- the pass frame ----
  // The pass of the slot's kind for one web.
  bool RunPass(int32_t slot, int32_t webId, bool legacy);
  // Closes and opens the kind's file (batch file in batch mode; created at the kind's first
  // opening in individual mode, appended to later) and logs the start lines.
  bool OpenKindFile(int32_t slot, uint32_t startMessage);
  // Closes the kind's file; a failed close is logged (its text and string 30) and gives false.
  bool CloseKindFile(int32_t slot);
  // The common end of a failed header or line: close, the kind's failure message, false.
  bool FailPass(int32_t slot, uint32_t failMessage);
  // Writes a header or a legacy line piece by piece; a file error is logged (text, string 30).
  template <class Body>
  bool Guarded(Body body) const;

  // Caption and key lines of the common shapes.
  void WriteHeader(dw::emit::CCsvTextFile& file, uint32_t captionId, std::initializer_list<uint32_t> moreCaptions,
                   int32_t areaGroups, uint32_t keyCode, const std::vector<std::wstring_view>& keys,
                   const wchar_t* const* groupKeys, int32_t userAttributes) const;
  // The area groups of a line from the object's sets (as many as the area count; fillers after).
  void AppendGroups(std::wstring& line, const std::vector<const CPipeObject*>* sets, const wchar_t* const* keys) const;
  void WriteLegacyGroups(dw::emit::CCsvTextFile& file, const std::vector<const CPipeObject*>* sets,
                         const wchar_t* const* keys) const;

  // ---- the kinds ----
  bool WebExportWeb(int32_t webId, bool legacy);
  bool WebHeaderExport();
  bool WebExport(int32_t webId, int32_t routeId, int32_t spanId);
  bool WebExport2(int32_t webId, int32_t routeId, int32_t spanId);
  bool WebLastNodeExport(int32_t webId, int32_t nodeId);
  bool WebLastNodeExport2(int32_t webId, int32_t nodeId);
  // The route number of the route this one drains into: the destination the store links it to
  // (a route held only by that link, as the programs connect them, has no "connectnum"), else
  // its "connectnum" (the web's flow-end name, or a destination not in the store).
  std::wstring RouteConnection(const CRoute& route) const;
  bool WriteWebCSV(dw::emit::CCsvTextFile& file, uint32_t code, const CWeb* web, const CRoute* route,
                   const CSpan* span, const CNode* upper, const CNode* lower,
                   const std::vector<const CPipeObject*>* areaSets) const;

  // The kinds that hang on a route's span by number, written alike (detail::RouteKind).
  bool RouteKindHeaderExport(const dw::emit::detail::RouteKind& kind);
  // One line; `sets` is null for the kinds without area groups, empty for an object without sets.
  bool RouteKindExport(const dw::emit::detail::RouteKind& kind, const dw::emit::detail::RouteObject& item, bool legacy,
                       const std::vector<const CPipeObject*>* sets);
  template <class FetchFn, class SetsFn>
  bool RouteKindExportWeb(const dw::emit::detail::RouteKind& kind, dw::IdList ids, bool legacy, FetchFn fetch,
                          SetsFn setsOf);
  // Area inflows (kind 2) and area outflows (kind 13).
  bool AreaInqExportWeb(int32_t webId, bool legacy);
  bool AreaOutqExportWeb(int32_t webId, bool legacy);
  // Fixed inflows (3), mountain inflows (4), fixed outflows (5).
  bool FixInqExportWeb(int32_t webId, bool legacy);
  bool MountInqExportWeb(int32_t webId, bool legacy);
  bool OutqExportWeb(int32_t webId, bool legacy);
  bool IntersExportWeb(int32_t webId, bool legacy);
  bool IntersExport(int32_t id);
  bool IntersExport2(int32_t id);
  bool GlchangeExportWeb(int32_t webId, bool legacy);
  bool GlchangeExport(int32_t id);
  bool GlchangeExport2(int32_t id);
  bool LateralExportWeb(int32_t webId, bool legacy);
  bool LateralHeaderExport();
  bool LateralExport(int32_t id);
  bool LateralExport2(int32_t id);
  // Writes a current-layout house-connection or vacuum-joint line; in mode 1 it appends the
  // side, the unit's and the geometry's position and the user-attribute names itself.
  bool WriteLateralCSV(dw::emit::CCsvTextFile& file, int32_t mode, uint32_t code, const tagSUBATTRIBTAG* columns,
                       int32_t count, const tagSUBATTRIBTAG* extra, int32_t extraCount, const CPipeObject* unit,
                       const CPipeObject* geometry, int32_t side, const std::vector<const CPipeObject*>& users) const;
  // The side of a house connection's inlet to its span: 0 or 1; -1 without geometry or span.
  int32_t GetLateralDir(int32_t id);
  bool VjointExportWeb(int32_t webId, bool legacy);
  bool VjointHeaderExport();
  bool VjointHeaderExport2();
  bool VjointExport(int32_t id);
  bool VjointExport2(int32_t id);
  int32_t GetVjointDir(int32_t id);
  bool BelttxExportWeb(int32_t webId, bool legacy);
  bool BelttxExport(int32_t id, int32_t rowNumber);
  bool BelttxExport2(int32_t id, int32_t rowNumber);
  bool SpdxfinExportWeb(int32_t webId, bool legacy);
  bool SpdxfinExport(int32_t id);
  bool SpdxfinExport2(int32_t id);

  dw::emit::CCsvTextFile& FileOf(int32_t slot) { return m_slots[slot].file; }

  CObjectManager* m_pStore = nullptr;
  std::unique_ptr<dw::IProgress> m_pProgress;
  int32_t m_nProgreMax = 1;
  int32_t m_nProgrePos = 1;
  int32_t m_nCallApp = 0;
  dw::IMessageOutput* m_pOutput = nullptr;
  dw::IdList m_listWebId;
  std::wstring m_strReturn = L"\n";
  int32_t m_nWriteMode = 0;
  int32_t m_nAreaNum = 20;
  int32_t m_nAttuserNum = 5;
  std::wstring m_strHxfName;
  // The new files of the export, renamed over their names when it ends well (declared before the
  // slots, so that their files are closed before it discards what is left).
  dw::emit::CCsvStaging m_staging;
  std::array<KindSlot, kSlotCount> m_slots;
  bool m_bBatchCreated = false;

 private:
  void ClearIndexes();

  std::unordered_map<int32_t, std::unordered_map<int32_t, const CSpan*>> m_spansByNumber;
};
