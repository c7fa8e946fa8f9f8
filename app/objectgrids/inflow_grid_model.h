#pragma once
// The headless rules of the external inflow grid: its sheets (out-of-area, fixed and, in storm
// and combined webs, mountain inflows), the column set of each, the rows of each sheet ("order"
// 1..n), the writers with their checks, the mountain flow length, new and deleted inflows, the
// sums of an out-of-area inflow's area sets, the caller's side of the area-set dialog, and
// Auto-generate Strings from the automatic string settings file.
#include <cstdint>
#include <string>
#include <vector>

#include "app/objectgrids/area_grid_model.h"
#include "app/objectgrids/objectgrid_common.h"

class CPipeObject;
class CHxAreaSet;
class CHxObject;

namespace dw::doc {
class CHxDoc;
}

namespace dw::objectgrids {

enum : int { kSheetAreaInq = 0, kSheetFixInq = 1, kSheetMountInq = 2 };
// Column keys of the inflow sheets.
inline constexpr int32_t kColInflowRoute = 2087, kColInflowSpan = 2088, kColHouses = 2157, kColPipeCode = 2089,
                         kColPipeBottom = 2090, kColPipeReference = 2091, kColArriveTime = 3292, kColExtension = 2094,
                         kColInheritance = 3136, kColLeader = 2095, kColInletFlow = 2097, kColFlowLength = 2098,
                         kColGradient = 2038, kColRunoff = 2100, kColRetardation = 2101;

// Two sheets for sanitary and agricultural webs, three for storm and combined.
int InflowSheetCount(int32_t disposalType);
// 2615 (3244 agricultural), 2616, 2617.
int32_t InflowColumnSetId(int sheet, int32_t disposalType);
// The sheet's columns with the read-only rule (order and drop lists always; route and span
// number in slave mode; sheet 0's area or households always).
std::vector<ObjectColumn> InflowColumnSet(int sheet, int32_t disposalType, bool showComment, bool slave);
// The flow length of a hillside catchment of `area` ha and gradient `slant`, rounded to four
// decimals; false (and 0) when area or cos(atan(slant)) is below 1e-10.
bool MountainFlowLength(double area, double slant, double* length);

class CInflowGridModel {
 public:
  CInflowGridModel(doc::CHxDoc& doc, int32_t webId, const void* sender);
  // The view whose hints these are (the document names it as the sender of the model's edits,
  // and the model skips its own); the grid until a view sets itself.
  void SetSender(const void* sender) { m_sender = sender; }
  const void* GetSender() const { return m_sender; }
  void Setup(bool showComment);

  int32_t GetDisposalType() const { return m_disposalType; }
  int GetSheetCount() const { return InflowSheetCount(m_disposalType); }
  long GetRowCount(int sheet) const;
  CPipeObject* RecordAt(int sheet, long row) const;
  int32_t IdAt(int sheet, long row) const;
  std::wstring CellText(int sheet, long row, int32_t key) const;
  // Sheet 0's summed households, area and coefficient-set text of an inflow's area sets.
  void GetAreaSetSums(int32_t areaInqId, double* houses, double* area, std::wstring* text) const;

  // Writers: failures are stored and always shown; a success marks the document modified.
  bool SetCellInt(int sheet, long row, int32_t key, long value);
  bool SetCellDouble(int sheet, long row, int32_t key, double value);
  bool SetCellText(int sheet, long row, int32_t key, const std::wstring& text);
  bool SetCellListIndex(int sheet, long row, int32_t key, int index);
  const std::wstring& GetLastMessage() const { return m_lastMessage; }

  // A new inflow next to the anchor (or at the end without one); its row, -1 when refused.
  // Without a route it takes the anchor's, else the web's current or lowest route.
  long CreateRow(int sheet, long anchorRow, bool inserting, int32_t routeId = 0);
  // The route of a typed route number in the web; 0 with the message shown when the text is
  // empty or names no route of the web.
  int32_t RouteOfTypedNumber(const std::wstring& text);
  // A new inflow at the end of the sheet on the route typed into its empty row; its row, or -1
  // with the message shown and nothing created when the route is unknown.
  long CreateRowOnTypedRoute(int sheet, const std::wstring& text);
  bool DeleteRows(int sheet, std::vector<long> rows);
  // Copies of the sheet's records with the ids, appended; the rows made.
  std::vector<long> PasteObjects(int sheet, const std::vector<int32_t>& ids);

  // The area-set dialog's list applied to the row's inflow after OK; the document is marked
  // modified when the last operation succeeded (or nothing was listed). The wrappers stay the
  // caller's.
  bool ApplyAreaSetDialog(long row, const std::vector<CHxAreaSet*>& list);

  // Auto-generate Strings: each listed row (once) gets its macro text of the settings file
  // resolved as its leader string. The number of leader texts that changed.
  int AutoGenerateStrings(int sheet, const std::vector<long>& rows, const std::wstring& iniPath);

  // The document's hint (not sent by this view): a deleted route takes its inflows with it.
  void OnUpdate(const void* sender, uint32_t code, const CHxObject* object);
  int32_t GetRouteOfRow(int sheet, long row) const;

 private:
  struct Row {
    CPipeObject* record;
    int32_t id;
  };
  void Report(const std::wstring& text, bool beep = true);
  void Renumber(int sheet, long from);
  void ListSheet(int sheet, std::vector<CPipeObject*>& records) const;
  bool DeleteRecord(int sheet, int32_t id);
  CPipeObject* CreateRecord(int sheet, const CPipeObject* source, int32_t routeId, int32_t order);
  bool WriteFlowLength(CPipeObject* record);

  doc::CHxDoc& m_doc;
  int32_t m_webId;
  const void* m_sender;
  int32_t m_disposalType = 0;
  bool m_showComment = true;
  std::vector<RATIOSETCOMBODATA> m_ratiosets;
  std::vector<Row> m_rows[3];
  std::wstring m_lastMessage;
};

}  // namespace dw::objectgrids
