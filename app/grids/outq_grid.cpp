// The outflow data view's grid: a web's regional and fixed outflows on two sheets, created and
// deleted by the grid.
#include "app/grids/outq_grid.h"

#include <algorithm>
#include <set>

#include "app/document/doc_catalogues.h"
#include "app/document/doc_network.h"
#include "app/document/doc_ports.h"
#include "app/grids/data_grid_strings.h"
#include "base/app/user_interface.h"
#include "base/files/message_box.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_web.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/macros/macro_manager.h"
#include "keeper/store/object_manager.h"
#include "platform/ini/profile.h"

namespace dw {

namespace {

using platform::ini::GetPrivateProfileInt;
using platform::ini::GetPrivateProfileString;
using ZunColumn = ::dw::_COLATTRIBUTE;
using ShellColumn = shell::_COLATTRIBUTE;

// The field order is part of the contract: Columns() fills these by position, so moving a field
// silently changes the meaning of each table entry. A 0 in unit or entries means the column has no
// unit or no drop list choices.
struct OutqColumn {
  int heading, unit, cellType, entries, dataType, decimals;
};
constexpr int kOutqStr = UGCELLDATA_STRING, kOutqNum = UGCELLDATA_NUMBER;
constexpr int kButtonCell = 7;

// Builds the column table behind a settings id. 2607 gives eight columns with a runoff that can be
// typed. Every other id gives nine, where the quantity is households for 3243 and area otherwise,
// followed by the button column for the area sets. The position in the returned list is the
// column's position when none is hidden, and OnCellChange counts on the quantity's neighbours.
std::vector<OutqColumn> Columns(int32_t settingsId) {
  const OutqColumn order{IDS_DG_INPUT_ORDER, 0, UGCT_NORMAL, 0, kOutqNum, 0};
  const OutqColumn route{IDS_DG_LEAK_ROUTE, 0, UGCT_NORMAL, 0, kOutqStr, 0};
  const OutqColumn span{IDS_DG_LEAK_SPAN, 0, UGCT_NORMAL, 0, kOutqNum, 0};
  const OutqColumn code{IDS_DG_PIPE_CODE, 0, UGCT_NORMAL, 0, kOutqStr, 0};
  const OutqColumn bottom{IDS_DG_PIPE_BOTTOM, IDS_DG_UNIT_M, UGCT_NORMAL, 0, kOutqNum, 4};
  const OutqColumn reference{IDS_DG_PIPE_REFERENCE, 0, UGCT_DROPLIST, IDS_DG_REFERENCE_ENTRIES, kOutqStr, 0};
  const OutqColumn leader{IDS_DG_LEADER, 0, UGCT_NORMAL, 0, kOutqStr, 0};
  if (settingsId == 2607)
    return {order, route, span, {IDS_DG_RUNOFF, IDS_DG_UNIT_M3S, UGCT_NORMAL, 0, kOutqNum, 4}, code, bottom, reference, leader};
  const OutqColumn quantity = settingsId == 3243 ? OutqColumn{IDS_DG_HOUSEHOLDS, IDS_DG_UNIT_HOUSES, UGCT_NORMAL, 0, kOutqNum, 4}
                                                 : OutqColumn{IDS_DG_AREA, IDS_DG_UNIT_HA, UGCT_NORMAL, 0, kOutqNum, 4};
  return {order, route, span, quantity, code, bottom, reference, leader,
          {IDS_DG_SET_NUMBER, 0, kButtonCell, 0, kOutqStr, 0}};
}

// These two quantities come from the outflow's area sets, so OnSetup makes them read-only and
// UpdateCell fills them together with the set column.
bool IsAreaQuantity(int heading) { return heading == IDS_DG_AREA || heading == IDS_DG_HOUSEHOLDS; }
// Both headings stand for the same column: OnSetup may put IDS_DG_SET in place of
// IDS_DG_SET_NUMBER. Code that looks for the set column has to go through this test, or it misses
// the column under one of its two headings.
bool IsSetColumn(int heading) { return heading == IDS_DG_SET_NUMBER || heading == IDS_DG_SET; }

// By "order", smallest first: each element compared with every later one and exchanged
// when the later one is smaller.
template <class Record>
std::vector<CPipeObject*> SortByOrder(const RecordPtrList<Record>& list) {
  // Works on a copy of the pointers, so the store's list keeps its order. Orders 3, 1, 2 become 1,
  // 3, 2 after the first pass and 1, 2, 3 after the second. Records with equal orders may change
  // places: 2a, 2b, 1 ends as 1, 2b, 2a.
  std::vector<CPipeObject*> sorted(list.begin(), list.end());
  for (std::size_t i = 0; i < sorted.size(); ++i)
    for (std::size_t j = i + 1; j < sorted.size(); ++j)
      if (sorted[j]->GetSubAttributeInt(L"order", 0) < sorted[i]->GetSubAttributeInt(L"order", 0))
        std::swap(sorted[i], sorted[j]);
  return sorted;
}

// Takes either kind of outflow, and null as well, because dynamic_cast of a null pointer gives
// null. The result 0 therefore means "no record or no route", which lets callers pass the record
// of a placeholder row directly.
int32_t RouteOf(const CPipeObject* record) {
  if (const auto* area = dynamic_cast<const CAreaOutq*>(record)) return static_cast<int32_t>(area->GetRouteId());
  if (const auto* fixed = dynamic_cast<const COutq*>(record)) return static_cast<int32_t>(fixed->GetRouteId());
  return 0;
}

}  // namespace

// Sheet 1 uses the same table for every web, while the first sheet's table depends on the web's
// disposal type: 1 gives 3243 with households, anything else 3237 with area. OnSetup must know the
// disposal type before it asks.
int32_t COutqGrid::GridSettingsId(int sheet, int32_t disposalType) {
  if (sheet == 1) return 2607;
  return disposalType == 1 ? 3243 : 3237;
}

// Puts the internal table into the form of the column settings with every column shown. OnSetup
// falls back on it for a sheet whose columns were not set.
std::vector<ShellColumn> COutqGrid::FullColumnTable(int32_t settingsId) {
  std::vector<ShellColumn> table;
  for (const OutqColumn& o : Columns(settingsId)) {
    ShellColumn c;
    c.show = 1;
    c.headingId = o.heading;
    c.unitId = o.unit;
    c.cellType = o.cellType;
    c.choicesId = o.entries;
    c.dataType = o.dataType;
    c.decimals = o.decimals;
    table.push_back(c);
  }
  return table;
}

// The two default records become the templates that CreateRowObject copies for new outflows.
// Without the definition manager, or without an entry for the type, a template stays as it was
// constructed.
COutqGrid::COutqGrid(doc::CHxDoc& document, int32_t webId, std::wstring settingsFile)
    : m_doc(document), m_webId(webId), m_settingsFile(std::move(settingsFile)) {
  SetTextLookup([](int id) { return LoadDataGridString(static_cast<uint32_t>(id)); });
  SetPrivateClipboardFormat("areaoutq");
  CAttributeMap defaults;
  if (gpObDefManager != nullptr && gpObDefManager->GetDefValue(L"areaoutq", defaults)) m_defaultArea.Initialize(defaults);
  // Emptied between the two lookups so that no value of the regional defaults gets into the fixed
  // ones.
  defaults = {};
  if (gpObDefManager != nullptr && gpObDefManager->GetDefValue(L"outq", defaults)) m_defaultFixed.Initialize(defaults);
}

COutqGrid::~COutqGrid() = default;

// Has to be called before OnSetup, which reads the lists once to build the columns. The separate
// flag tells "set to an empty list" from "never set"; only the latter brings in the full table.
// Sheet numbers other than 0 and 1 are ignored.
void COutqGrid::SetVisibleColumns(int sheet, const std::vector<ShellColumn>& columns) {
  if (sheet < 0 || sheet > 1) return;
  m_visible[sheet] = columns;
  m_visibleSet[sheet] = true;
}

// Gives -1 for a column that is hidden or that the sheet does not have, so callers test for it
// before they touch a cell. Either set heading finds the set column, whichever of the two it
// currently carries.
int COutqGrid::FindColumn(int sheet, int headingId) const {
  for (int c = 0; c < GetSheetColumnCount(sheet); ++c) {
    const int heading = GetColumn(sheet, c)->heading;
    if (heading == headingId || (IsSetColumn(headingId) && IsSetColumn(heading))) return c;
  }
  return -1;
}

bool COutqGrid::IsSheetReadOnly() const { return false; }

// Asks the store and not the rows, since a sheet without outflows still shows one placeholder row.
// The current sheet decides which kind is counted.
bool COutqGrid::SheetHasOutflows() const {
  CObjectManager* store = m_doc.GetObjectManager();
  if (store == nullptr) return false;
  if (GetSheetNumber() == 0) {
    RecordPtrList<CAreaOutq> list;
    return store->GetAreaOutqObjectListFromWeb(m_webId, list) && !list.empty();
  }
  RecordPtrList<COutq> list;
  return store->GetOutqObjectListFromWeb(m_webId, list) && !list.empty();
}

// Order matters here: the disposal type picks the column tables, the columns must exist before
// their positions are looked up, and the rows are filled only after the base's setup. Without a
// store or without the web's record nothing is set up.
void COutqGrid::OnSetup() {
  CObjectManager* store = m_doc.GetObjectManager();
  if (store == nullptr || store->GetWebObjectOriginal(m_webId) == nullptr) return;
  m_doc.Network().GetWebDisposalType(m_webId, m_disposalType);
  const bool full = Settings().m_bMasterMode;

  SetNumberSheets(2);
  for (int sheet = 0; sheet < 2; ++sheet) {
    const int32_t setting = GridSettingsId(sheet, m_disposalType);
    if (!m_visibleSet[sheet]) m_visible[sheet] = FullColumnTable(setting);
    std::vector<ZunColumn> columns;
    for (const ShellColumn& in : m_visible[sheet]) {
      if (in.show == 0) continue;
      ZunColumn c;
      c.heading = in.headingId;
      // Only the shown heading changes; the read-only rule below still tests the setting's own id.
      if (sheet == 0 && in.headingId == IDS_DG_SET_NUMBER && Settings().m_bDisplayRatiosetComment) c.heading = IDS_DG_SET;
      c.unit = in.unitId;
      c.cellType = in.cellType;
      c.entries = in.choicesId;
      c.dataType = in.dataType;
      c.decimals = in.decimals;
      const bool leak = in.headingId == IDS_DG_LEAK_ROUTE || in.headingId == IDS_DG_LEAK_SPAN;
      // Order numbers follow the rows, drop lists are set by index, and quantities and sets change
      // through the area set dialog, so none of them is typed. On the fixed sheet, route and span
      // are also closed outside master mode, which keeps OpenPlaceholderRoute from opening the
      // route cell there.
      c.readOnly = in.headingId == IDS_DG_INPUT_ORDER || in.cellType == UGCT_DROPLIST || IsAreaQuantity(in.headingId) ||
                           IsSetColumn(in.headingId) || (sheet == 1 && !full && leak)
                       ? 1
                       : 0;
      columns.push_back(c);
    }
    SetSheetColumns(sheet, columns);
    AddTab(LoadDataGridString(sheet == 0 ? IDS_DG_REGIONAL_SHEET : IDS_DG_FIXED_SHEET), sheet);
  }
  // Positions are kept per sheet because hidden columns shift them; each is -1 when its column is
  // hidden. With the full tables only one of the households and area columns exists.
  m_rowNumberCols[0] = FindColumn(0, IDS_DG_INPUT_ORDER);
  m_rowNumberCols[1] = FindColumn(1, IDS_DG_INPUT_ORDER);
  m_householdsCol = FindColumn(0, IDS_DG_HOUSEHOLDS);
  m_areaCol = FindColumn(0, IDS_DG_AREA);
  m_setsCol = FindColumn(0, IDS_DG_SET_NUMBER);

  RecordPtrList<CAreaOutq> areaList;
  store->GetAreaOutqObjectListFromWeb(m_webId, areaList);
  const std::vector<CPipeObject*> areas = SortByOrder(areaList);
  RecordPtrList<COutq> fixedList;
  store->GetOutqObjectListFromWeb(m_webId, fixedList);
  const std::vector<CPipeObject*> fixed = SortByOrder(fixedList);

  m_insertRowAllowed = true;
  m_insertAtCursorAllowed = false;
  m_rowDeleteAllowed = true;
  m_rowMovesAllowed = true;
  m_addRowOnEnter = true;
  CZunGridX::OnSetup();  // both sheets' headings and the base's setup of each
  for (int sheet = 0; sheet < 2; ++sheet) {
    SetSheetNumber(sheet);
    m_rowNumberColumn = m_rowNumberCols[sheet];
    const std::vector<CPipeObject*>& records = sheet == 0 ? areas : fixed;
    // A sheet without outflows gets a single row that has no record. Its route cell may be opened
    // so that typing a route there creates the first outflow.
    if (records.empty()) {
      SetupEmptyRow();
      OpenPlaceholderRoute();
      continue;
    }
    SetNumberRows(static_cast<long>(records.size()));
    for (long r = 0; r < static_cast<long>(records.size()); ++r) {
      CPipeObject* record = records[static_cast<std::size_t>(r)];
      // The row heading's param ties the row to the store's record by plain pointer; the grid does
      // not own it. Code that removes a record must clear this param.
      SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(record));
      ApplyColDefaultsToRow(r);
      // Renumbers the stored orders to 1..n in the sorted sequence, which closes gaps and splits
      // duplicates: 2, 5, 5 becomes 1, 2, 3. It comes before RefreshRow because the order cell
      // shows the stored value.
      record->WriteSubAttributeInt(L"order", static_cast<int32_t>(r + 1));
      RefreshRow(r);
    }
    if (m_rowNumberColumn >= 0) SetSortColumn(m_rowNumberColumn, 1, true);
  }
  m_firstEditCol = 1;
  AddPopupMenuItems(14);
  AddPopupMenuItems(full ? 22 : 19);
  // The loop above ends on the second sheet. This brings back the first one along with its
  // clipboard format and row number column.
  OnTabSelected(0);
}

// The clipboard format differs per sheet because the clipboard carries bare ids, and OnEditPaste
// looks them up among regional or fixed outflows depending on the sheet. The row number column has
// to follow the sheet as well, as its position can differ.
void COutqGrid::OnTabSelected(int sheet) {
  SetSheetNumber(sheet);
  SetPrivateClipboardFormat(sheet == 1 ? "outq" : "areaoutq");
  m_rowNumberColumn = m_rowNumberCols[sheet == 1 ? 1 : 0];
}

int COutqGrid::OnMenuStart(int, long, int) { return SheetHasOutflows(); }

long COutqGrid::GetRowObjectId(long row) {
  const CPipeObject* record = GetRowRecord(row);
  return record != nullptr ? static_cast<long>(record->GetObjectId()) : 0;
}

long COutqGrid::GetObjectIdOfParam(CUGCell::Param param) {
  const auto* record = reinterpret_cast<const CPipeObject*>(param);
  return record != nullptr ? static_cast<long>(record->GetObjectId()) : 0;
}

// -1 marks a row without a record, while 0 is what a record without an order attribute gives.
int COutqGrid::GetRowOrder(long row) {
  const CPipeObject* record = GetRowRecord(row);
  return record != nullptr ? record->GetSubAttributeInt(L"order", 0) : -1;
}

bool COutqGrid::SetRowOrder(long row, int order) {
  if (CPipeObject* record = GetRowRecord(row)) record->WriteSubAttributeInt(L"order", order);
  return true;
}

// The record comes from the param and the row is ignored, so this works for a record whatever row
// it stands in. A zero param changes nothing and still reports success.
bool COutqGrid::SetObjectOrder(long, CUGCell::Param object, int order) {
  if (auto* record = reinterpret_cast<CPipeObject*>(object)) record->WriteSubAttributeInt(L"order", order);
  return true;
}

// Creates the outflow for a new row from the sheet's defaults, taking route and span from the
// remembered row where there is one. It returns null, leaving the row without a record, when the
// store is absent, when inserting has no row to go by, or when the creation fails.
void* COutqGrid::CreateRowObject(int, long row, bool inserting) {
  CObjectManager* store = m_doc.GetObjectManager();
  if (store == nullptr) return nullptr;
  CPipeObject* current = static_cast<CPipeObject*>(GetRememberedRowObject());
  // The remembered pointer may be out of date, so it is first compared with the rows' params as a
  // bare value and dropped when no row holds it. It must not be dereferenced before this test.
  if (current != nullptr && FindRowByParam(reinterpret_cast<CUGCell::Param>(current), -1) < 0) current = nullptr;
  if (inserting && current == nullptr) return nullptr;
  // An inserted outflow takes over the order of the row it is inserted at; an appended one takes
  // the row count. On a sheet with only the placeholder row the count is 1, so the first outflow
  // gets order 1.
  const int32_t order = inserting ? current->GetSubAttributeInt(L"order", 0) : static_cast<int32_t>(GetNumberRows());
  int32_t routeId = current != nullptr ? RouteOf(current) : 0;
  // The route is chosen in this sequence: the one typed into the placeholder, that of the
  // remembered row, the web's current route, and last the web's lowest route.
  if (m_routeOfNewRow != 0) {
    routeId = m_routeOfNewRow;
  } else if (current == nullptr) {
    routeId = m_doc.Network().GetWeb(m_webId).GetWebcurrentrouteid();
    if (routeId == 0) routeId = m_doc.Network().GetLowestRouteId(m_webId);
  }
  const bool area = IsAreaSheet();
  const wchar_t* numberKey = area ? L"aospannum" : L"oqspannum";
  const wchar_t* idKey = area ? L"aospanid" : L"oqspanid";
  int32_t spanNo = current != nullptr ? current->GetSubAttributeInt(numberKey, 0)
                                      : (area ? m_defaultArea.GetSpannum() : m_defaultFixed.GetSpannum());
  // A span number of 0 means none was given, so the new outflow starts at span 1.
  if (spanNo == 0) spanNo = 1;
  int32_t spanId = current != nullptr ? current->GetSubAttributeInt(idKey, 0)
                                      : (area ? m_defaultArea.GetSpanid() : m_defaultFixed.GetSpanid());
  // With a typed route, a span id taken from the remembered row could belong to another route. The
  // id is then looked up again from the route and the span number.
  if (spanId == 0 || m_routeOfNewRow != 0) spanId = m_doc.Network().GetSpanIdByNo(routeId, spanNo);
  CPipeObject* created = nullptr;
  if (area) {
    // The work wrapper is overwritten with the defaults each time, so nothing of the previously
    // created outflow carries over.
    m_workArea = m_defaultArea;
    m_workArea.SetSpannum(spanNo);
    m_workArea.SetSpanid(spanId);
    m_workArea.SetOrder(order);
    m_workArea.SetRouteid(routeId);
    created = m_doc.Network().CreateAreaOutq(m_workArea);
  } else {
    m_workFixed = m_defaultFixed;
    m_workFixed.SetSpannum(spanNo);
    m_workFixed.SetSpanid(spanId);
    m_workFixed.SetOrder(order);
    m_workFixed.SetRouteid(routeId);
    created = m_doc.Network().CreateOutq(m_workFixed);
  }
  if (created == nullptr) return nullptr;
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(created));
  return created;
}

// Id and order are read first because the record cannot be used after the store has deleted it,
// and the param is cleared before the deletion so that the row never points at a deleted record.
// The order goes back to the caller; -1 means there was no record or no store.
int COutqGrid::DeleteRowObject(long row) {
  CPipeObject* record = GetRowRecord(row);
  CObjectManager* store = m_doc.GetObjectManager();
  if (record == nullptr || store == nullptr) return -1;
  const int32_t id = static_cast<int32_t>(record->GetObjectId());
  const int order = record->GetSubAttributeInt(L"order", 0);
  SetCellParam(-1, row, 0);
  const bool deleted = IsAreaSheet() ? store->DeleteAreaOutqObject(id) : store->DeleteOutqObject(id);
  if (deleted) m_doc.SetModifiedFlag();
  // The clipboard holds ids, so one that names the deleted outflow would lead a later paste to a
  // record that is gone.
  ClearClipboardIfHolds(id);
  return order;
}

void COutqGrid::ShowPlaceholderIfEmpty() {
  if (GetNumberRows() > 0) return;
  SetNumberRows(1);
  SetupEmptyRow();
  OpenPlaceholderRoute();
}

// Opens only the route cell, and only when the sheet consists of one row without a record, a row
// may be created here, and the route column is visible and not read-only. In the other cases the
// row stays as SetupEmptyRow left it.
void COutqGrid::OpenPlaceholderRoute() {
  if (GetNumberRows() != 1 || RowHasObject(0) || !MayCreateRowHere()) return;
  const int col = FindColumn(GetSheetNumber(), IDS_DG_LEAK_ROUTE);
  const ZunColumn* column = col >= 0 ? GetColumn(GetSheetNumber(), col) : nullptr;
  if (column == nullptr || column->readOnly != 0) return;
  QuickSetReadOnly(col, 0, false);
}

// Uses the same conditions as OpenPlaceholderRoute, asked for one cell. Double click, Enter and
// the end of editing all rely on it to tell the placeholder's route cell from ordinary ones.
bool COutqGrid::IsPlaceholderRouteCell(int col, long row) {
  if (row < 0 || row >= GetNumberRows() || RowHasObject(row) || !MayCreateRowHere()) return false;
  const ZunColumn* column = GetColumn(GetSheetNumber(), col);
  return column != nullptr && column->heading == IDS_DG_LEAK_ROUTE && column->readOnly == 0;
}

void COutqGrid::OnDClicked(int col, long row, bool processed) {
  if (processed || !IsPlaceholderRouteCell(col, row)) {
    CZunGridX::OnDClicked(col, row, processed);
    return;
  }
  // The outflow waits for its route: it is made when a known route number is typed.
  if (GotoCell(col, row) == UG_SUCCESS) StartEdit();
}

void COutqGrid::OnKeyDown(int* vcKey, bool processed) {
  // 13 is the Enter key. On the placeholder's route cell it starts editing instead of going to the
  // base, since OnSetup has turned on adding rows with Enter and an outflow here needs its route
  // first.
  if (*vcKey == 13 && !processed && IsPlaceholderRouteCell(GetCurrentCol(), GetCurrentRow())) {
    if (GotoCell(GetCurrentCol(), GetCurrentRow()) == UG_SUCCESS) StartEdit();
    return;
  }
  CZunGridX::OnKeyDown(vcKey, processed);
}

// Handles only an uncancelled edit of the placeholder's route cell; all else goes to the base. An
// unknown route number is reported and returns false, and no outflow is created until the number
// has been resolved to a route id.
int COutqGrid::OnEditFinish(int col, long row, CGridEdit* edit, const std::wstring& text, bool cancelled) {
  if (cancelled || !IsPlaceholderRouteCell(col, row)) return CZunGridX::OnEditFinish(col, row, edit, text, cancelled);
  if (m_host && !m_host->AcceptsEdits()) return false;
  // Nothing typed leaves the sheet without an outflow.
  if (text.find_first_not_of(L" \t") == std::wstring::npos) return true;
  int32_t routeId = 0;
  m_doc.Network().FindRouteIdByRoutenum(m_webId, text, routeId, 0);
  if (routeId == 0) {
    ReportRefusal(LoadDataGridString(IDS_DG_ROUTE_NOT_FOUND, text));
    return false;
  }
  // The member hands the typed route to CreateRowObject, whose parameters have no place for it. It
  // is set back to 0 straight after the call, before the result is tested, so that rows added
  // later do not inherit this route.
  m_routeOfNewRow = routeId;
  void* made = AddObjectRow(false, -1);
  m_routeOfNewRow = 0;
  if (made == nullptr) return false;
  SetModifiedFlag();
  ShowRowFromObject(row);
  return true;
}

// The text is kept in m_refusalText in either case; beep and message appear only for interactive
// input.
void COutqGrid::ReportRefusal(const std::wstring& text, bool interactive) {
  m_refusalText = text;
  if (!interactive) return;
  GetMessageOutput().Beep();
  GetMessageOutput().ShowMessage(text);
}

// Heading 0 gives the general text without a column name, for commands that work on several rows.
void COutqGrid::ReportInvalidInput(int headingId, bool interactive) {
  ReportRefusal(headingId != 0 ? LoadDataGridString(IDS_DG_INVALID_FOR, LoadDataGridString(static_cast<uint32_t>(headingId)))
                               : LoadDataGridString(IDS_DG_INVALID_INPUT),
                interactive);
}

bool COutqGrid::SetCellInt(int col, long row, long value, bool interactive) {
  CPipeObject* record = GetRowRecord(row);
  const ZunColumn* column = GetColumn(GetSheetNumber(), col);
  if (record == nullptr || column == nullptr) return true;
  // The two wrapper classes offer setters of the same names, so one generic lambda serves both
  // sheets. A setter that returns 0 has refused the value, and flush() is then skipped so that the
  // record stays unchanged.
  const auto apply = [&](auto& wrapper) {
    if (column->heading == IDS_DG_LEAK_SPAN) {
      if (wrapper.SetSpannum(static_cast<int32_t>(value)) == 0) {
        ReportInvalidInput(column->heading, interactive);
        return false;
      }
      // The outflow stores both the span's number and its id. The id is looked up after the new
      // number is set, otherwise it would still name the old span.
      wrapper.SetSpanid(m_doc.Network().GetSpanIdByNo(wrapper.GetRouteid(), wrapper.GetSpannum()));
    }
    wrapper.flush();
    return true;
  };
  if (IsAreaSheet()) {
    CHxAreaoutq wrapper(static_cast<CAreaOutq*>(record));
    return apply(wrapper);
  }
  CHxOutq wrapper(static_cast<COutq*>(record));
  return apply(wrapper);
}

// Only the pipe bottom, and on the fixed sheet also the runoff, can be set as a number. Other
// columns report success and change nothing; a refused value is not flushed.
bool COutqGrid::SetCellDouble(int col, long row, double value, bool interactive) {
  CPipeObject* record = GetRowRecord(row);
  const ZunColumn* column = GetColumn(GetSheetNumber(), col);
  if (record == nullptr || column == nullptr) return true;
  int ok = 1;
  if (IsAreaSheet()) {
    CHxAreaoutq wrapper(static_cast<CAreaOutq*>(record));
    if (column->heading != IDS_DG_PIPE_BOTTOM) return true;
    if ((ok = wrapper.SetInv(value)) != 0) wrapper.flush();
  } else {
    CHxOutq wrapper(static_cast<COutq*>(record));
    if (column->heading == IDS_DG_RUNOFF) ok = wrapper.SetOutq(value);
    else if (column->heading == IDS_DG_PIPE_BOTTOM) ok = wrapper.SetInv(value);
    else return true;
    if (ok != 0) wrapper.flush();
  }
  if (ok == 0) ReportInvalidInput(column->heading, interactive);
  return ok != 0;
}

// Shared by both sheets: the wrapper's real type selects the instance of the lambda. The final
// static_cast relies on callers passing nothing but the two outflow wrappers. Columns that take no
// text return true before the flush.
bool COutqGrid::ApplyText(CHxObject& object, int heading, const std::wstring& text, bool interactive) {
  const auto apply = [&](auto& wrapper) {
    int ok = 1;
    switch (heading) {
      case IDS_DG_LEAK_ROUTE: {
        if (text.empty()) {
          ReportRefusal(LoadDataGridString(IDS_DG_ENTER_ROUTENUM), interactive);
          return false;
        }
        int32_t routeId = 0;
        m_doc.Network().FindRouteIdByRoutenum(m_webId, text, routeId, 0);
        if (routeId == 0) {
          ReportRefusal(LoadDataGridString(IDS_DG_ROUTE_NOT_FOUND, text), interactive);
          return false;
        }
        ok = wrapper.SetRouteid(routeId);
        // The span number is kept and its id is looked up in the new route: an outflow on span 3
        // of one route moves to span 3 of the other.
        if (ok != 0) wrapper.SetSpanid(m_doc.Network().GetSpanIdByNo(routeId, wrapper.GetSpannum()));
        break;
      }
      case IDS_DG_PIPE_CODE:
        // A code the catalogue does not have would leave the outflow without a section.
        if (!text.empty() && !m_doc.Catalogues().FindSectionRecord(text, nullptr, nullptr, nullptr)) {
          ReportRefusal(InsertMessageArgs(LoadDataGridString(IDS_DG_CODE_NOT_IN_CATALOGUE),
                                          LoadDataGridString(IDS_DG_PIPE_CODE).c_str(), text.c_str()),
                        interactive);
          return false;
        }
        ok = wrapper.SetSecrecname(text);
        break;
      case IDS_DG_LEADER: ok = wrapper.SetOuttext(text); break;
      default: return true;
    }
    if (ok == 0) {
      ReportInvalidInput(heading, interactive);
      return false;
    }
    wrapper.flush();
    return true;
  };
  if (auto* area = dynamic_cast<CHxAreaoutq*>(&object)) return apply(*area);
  return apply(static_cast<CHxOutq&>(object));
}

bool COutqGrid::SetCellText(int col, long row, const std::wstring& text, bool interactive) {
  CPipeObject* record = GetRowRecord(row);
  const ZunColumn* column = GetColumn(GetSheetNumber(), col);
  if (record == nullptr || column == nullptr) return true;
  if (IsAreaSheet()) {
    CHxAreaoutq wrapper(static_cast<CAreaOutq*>(record));
    return ApplyText(wrapper, column->heading, text, interactive);
  }
  CHxOutq wrapper(static_cast<COutq*>(record));
  return ApplyText(wrapper, column->heading, text, interactive);
}

bool COutqGrid::SetCellListIndex(int col, long row, int index, bool) {
  CPipeObject* record = GetRowRecord(row);
  const ZunColumn* column = GetColumn(GetSheetNumber(), col);
  if (record == nullptr || column == nullptr || column->heading != IDS_DG_PIPE_REFERENCE) return true;
  // The list index and the flag run opposite ways: index 0 stores 1, any other index stores 0.
  // UpdateCell reverses this when it shows the flag, so the two must change together.
  record->WriteSubAttributeInt(IsAreaSheet() ? L"aosecdefflg" : L"oqsecdefflg", index == 0 ? 1 : 0);
  return true;
}

bool COutqGrid::UpdateCellValue(int col, long row, bool) { return UpdateCell(col, row); }

bool COutqGrid::UpdateCell(int col, long row) {
  CPipeObject* record = GetRowRecord(row);
  const ZunColumn* column = GetColumn(GetSheetNumber(), col);
  if (record == nullptr || column == nullptr) return true;
  // Shows the columns that both kinds of outflow share. Headings without a case, such as the
  // quantities, fall through here and are filled below.
  const auto show = [&](const auto& wrapper) {
    switch (column->heading) {
      case IDS_DG_INPUT_ORDER: QuickSetNumber(col, row, record->GetSubAttributeInt(L"order", 0)); break;
      case IDS_DG_LEAK_ROUTE: QuickSetText(col, row, m_doc.Network().GetRoutenum(wrapper.GetRouteid())); break;
      case IDS_DG_LEAK_SPAN: QuickSetNumber(col, row, wrapper.GetSpannum()); break;
      case IDS_DG_PIPE_CODE: QuickSetText(col, row, wrapper.GetSecrecname()); break;
      case IDS_DG_PIPE_BOTTOM: QuickSetNumber(col, row, wrapper.GetInv()); break;
      case IDS_DG_PIPE_REFERENCE: SetDropListByIndex(col, row, wrapper.GetSecdefflg() != 0 ? 0 : 1); break;
      case IDS_DG_LEADER: QuickSetText(col, row, wrapper.GetOuttext()); break;
      default: break;
    }
  };
  if (IsAreaSheet()) {
    const CHxAreaoutq wrapper(static_cast<CAreaOutq*>(record));
    show(wrapper);
    // One call gives households, area and the sets' text, so the quantity cells are written along
    // with the set column. When the call fails, all three keep what they show.
    if (IsSetColumn(column->heading)) {
      double houses = 0, area = 0;
      std::wstring text;
      if (m_doc.Network().GetAreaOutqHouseArea(static_cast<int32_t>(record->GetObjectId()), houses, area, text)) {
        if (m_householdsCol >= 0) QuickSetNumber(m_householdsCol, row, houses);
        if (m_areaCol >= 0) QuickSetNumber(m_areaCol, row, area);
        QuickSetCellTypeEx(col, row, 4);
        QuickSetText(col, row, text);
      }
    }
  } else {
    const CHxOutq wrapper(static_cast<COutq*>(record));
    show(wrapper);
    if (column->heading == IDS_DG_RUNOFF) QuickSetNumber(col, row, wrapper.GetOutq());
  }
  return true;
}

// Steps over the read-only quantity cell while the cursor moves along a row. With the quantity in
// column 3, going from 2 to 3 continues to 4, and going from 4 to 3 continues to 2. Arriving from
// any other column, as with a click, leaves the cursor on it.
void COutqGrid::OnCellChange(int oldcol, int newcol, long oldrow, long newrow) {
  CZunGridX::OnCellChange(oldcol, newcol, oldrow, newrow);
  if (IsAreaSheet() && oldrow == newrow) {
    const int quantity = m_disposalType == 1 ? m_householdsCol : m_areaCol;
    if (quantity >= 0 && newcol == quantity) {
      if (oldcol == quantity - 1 && quantity + 1 < GetNumberCols()) GotoCell(quantity + 1, newrow);
      else if (oldcol == quantity + 1 && quantity > 0) GotoCell(quantity - 1, newrow);
    }
  }
  // The document learns the current route only when the row changes, and not while setup is still
  // filling the grid. Rows without a record or route leave the current route as it is.
  if (!IsSetupComplete() || oldrow == newrow) return;
  if (const CPipeObject* record = GetRowRecord(newrow); record != nullptr && RouteOf(record) > 0)
    m_doc.SetCurrentRoute(this, RouteOf(record), false);
}

long COutqGrid::GetCurrentRouteId() { return RouteOf(GetRowRecord(GetCurrentRow())); }

// Goes to the first row of the current sheet with that route; false means that the sheet has none
// or the move failed.
bool COutqGrid::GotoRouteRow(long routeId) {
  for (long r = 0; r < GetNumberRows(); ++r)
    if (RouteOf(GetRowRecord(r)) == routeId) return GotoRow(r) == UG_SUCCESS;
  return false;
}

// A click on the set button lets the dialog edit wrappers of the outflow's area sets, and the
// result is then written to the store set by set. Other cells and messages go to the base. An
// outflow without sets opens no dialog.
int COutqGrid::OnCellTypeNotify(long id, int col, long row, long msg, long param) {
  const ZunColumn* column = GetColumn(GetSheetNumber(), col);
  if (!IsAreaSheet() || msg != kButtonClicked || column == nullptr || !IsSetColumn(column->heading))
    return CZunGridX::OnCellTypeNotify(id, col, row, msg, param);
  CPipeObject* record = GetRowRecord(row);
  CObjectManager* store = m_doc.GetObjectManager();
  if (record == nullptr || store == nullptr || m_areaSetDialog == nullptr) return true;
  const int32_t outflowId = static_cast<int32_t>(record->GetObjectId());
  IdList ids;
  store->GetOutareasetIdList(outflowId, ids);
  store->SortOutareasetIdList(ids);
  std::vector<std::unique_ptr<CHxOutareaset>> sets;
  for (const int32_t setId : ids)
    if (COutareaset* set = store->GetOutareasetObjectOriginal(setId)) sets.push_back(std::make_unique<CHxOutareaset>(set));
  if (sets.empty()) return true;
  int32_t disposal = 0;
  m_doc.Network().GetWebDisposalType(m_webId, disposal);
  // The dialog gets the vector itself, so it can add sets as well as change them. When it returns
  // false, the wrappers are dropped without a flush.
  if (!m_areaSetDialog->EditAreaSets(m_doc, outflowId, disposal, 1, sets)) return true;
  bool ok = true;
  // The id tells stored sets from new ones: a stored set is deleted when marked so and flushed
  // otherwise, while id 0 means the set has yet to be created for this outflow.
  for (const auto& set : sets) {
    if (set->id() != 0 && set->IsLogicalDelete()) {
      ok = store->DeleteOutareasetObject(set->id());
    } else if (set->id() != 0) {
      set->flush();
    } else {
      std::vector<CKeyValue> pairs;
      set->GetSubAttrib(pairs);
      KeyValueArray attributes;
      for (const CKeyValue& p : pairs) attributes.push_back(p);
      int32_t newId = 0;
      ok = store->CreateOutareaset(outflowId, attributes, &newId);
      if (ok) set->set_id(newId);
    }
  }
  if (ok || sets.empty()) {
    // Updating the set cell also brings the households and area cells up to date, so no separate
    // call is needed for them.
    if (m_setsCol >= 0) UpdateCell(m_setsCol, row);
    RedrawRow(row);
    m_doc.SetModifiedFlag();
  }
  return true;
}

void COutqGrid::OnUpdateEditCut(HxCmdState* state) {
  if (!SheetHasOutflows() || IsSheetReadOnly()) {
    state->Enable(false);
    return;
  }
  CZunGridX::OnUpdateEditCut(state);
}

// Without a highlighted row this is a paste into cells and goes directly to CHxGrid. With one, and
// in master mode only, the outflows named on the clipboard are copied to the end of the sheet.
void COutqGrid::OnEditPaste() {
  if (!IsHighlightRow()) {
    CHxGrid::OnEditPaste();
    return;
  }
  if (!Settings().m_bMasterMode) return;
  CObjectManager* store = m_doc.GetObjectManager();
  if (store == nullptr) return;
  const std::vector<std::int32_t> words = GetClipboardIds();
  if (words.empty()) return;
  // The first word is the number of ids and the ids follow: 2, 15, 18 pastes outflows 15 and 18. A
  // negative count pastes nothing, and the loop also stops at the end of the list should the count
  // be larger than what is there.
  const std::size_t count = static_cast<std::size_t>(std::max(0, words[0]));
  for (std::size_t i = 1; i <= count && i < words.size(); ++i) {
    const int32_t order = static_cast<int32_t>(GetNumberRows()) + 1;
    CPipeObject* created = nullptr;
    if (IsAreaSheet()) {
      CAreaOutq* source = store->GetAreaOutqObjectOriginal(words[i]);
      // An outflow deleted since it was copied has no record any more and is passed over; the
      // remaining ids are still pasted.
      if (source == nullptr) continue;
      // The wrapper starts with the source's values and serves as the template for the new
      // outflow. It is not flushed, so the new order stays out of the source record.
      CHxAreaoutq copy(source);
      copy.SetOrder(order);
      created = m_doc.Network().CreateAreaOutq(copy);
    } else {
      COutq* source = store->GetOutqObjectOriginal(words[i]);
      if (source == nullptr) continue;
      CHxOutq copy(source);
      copy.SetOrder(order);
      created = m_doc.Network().CreateOutq(copy);
    }
    if (created == nullptr) continue;
    long row = GetNumberRows();
    // When only the placeholder row is there, the copy takes that row instead of a new one. The
    // order computed above was then 1 + 1 = 2, and the write below corrects it to row 0 + 1 = 1.
    if (row == 1 && GetRowRecord(0) == nullptr) {
      row = 0;
      CanCreateRow(0, 0, false);
    } else {
      AppendRow();
    }
    ApplyColDefaultsToRow(row);
    SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(created));
    created->WriteSubAttributeInt(L"order", static_cast<int32_t>(row + 1));
    ShiftOrders(row, static_cast<int>(row + 1), true, -1);
    RefreshRow(row);
  }
  ClearSelections();
}

// A row can be reported more than once, and the commands must treat it once. The first mention
// keeps its place: 4, 4, 2 gives 4, 2. The const_cast is there because the base's query is not
// const.
std::vector<long> COutqGrid::SelectedRows() const {
  std::vector<unsigned> cols, rows;
  const_cast<COutqGrid*>(this)->GetSelectedColsAndRows(&cols, &rows);
  std::vector<long> result;
  std::set<long> seen;
  for (const unsigned r : rows)
    if (seen.insert(static_cast<long>(r)).second) result.push_back(static_cast<long>(r));
  return result;
}

// One choice in the catalogue dialog is applied to every selected row. The rows are collected
// before the dialog opens, and any result other than 1 leaves them alone.
void COutqGrid::OnSelectPipeSectionCode() {
  if (IsSheetReadOnly()) return;
  const std::vector<long> rows = SelectedRows();
  if (rows.empty()) return;
  std::wstring code;
  if (m_doc.Catalogues().EditPipeSectionDb(code) != 1) return;
  const int codeCol = FindColumn(GetSheetNumber(), IDS_DG_PIPE_CODE);
  for (const long row : rows) {
    CPipeObject* record = GetRowRecord(row);
    if (record == nullptr) continue;
    int ok = 0;
    if (IsAreaSheet()) {
      CHxAreaoutq wrapper(static_cast<CAreaOutq*>(record));
      if ((ok = wrapper.SetSecrecname(code)) != 0) wrapper.flush();
    } else {
      CHxOutq wrapper(static_cast<COutq*>(record));
      if ((ok = wrapper.SetSecrecname(code)) != 0) wrapper.flush();
    }
    if (ok == 0) ReportInvalidInput(0);
    // Updated after a refusal too, so that the cell shows what the record really holds.
    if (codeCol >= 0) UpdateCell(codeCol, row);
  }
  if (codeCol >= 0) RedrawCol(codeCol);
}

void COutqGrid::OnUpdateSelectPipeSectionCode(HxCmdState* state) {
  const int codeCol = FindColumn(GetSheetNumber(), IDS_DG_PIPE_CODE);
  std::vector<unsigned> cols, rows;
  GetSelectedColsAndRows(&cols, &rows);
  // Available only while the selection stays within the code column. With no column selected,
  // all_of is true and the selection does not block the command.
  state->Enable(SheetHasOutflows() && !IsSheetReadOnly() &&
                std::all_of(cols.begin(), cols.end(), [codeCol](unsigned c) { return static_cast<int>(c) == codeCol; }));
}

// Generates each selected row's leader text from the macro of the active note in the settings
// file. The note number is part of the section name, so number 2 reads the macro from
// AreaoutqNotesEx2 or OutqNotesEx2.
void COutqGrid::OnAutoGenerateStrings() {
  if (IsSheetReadOnly()) return;
  CObjectManager* store = m_doc.GetObjectManager();
  const int leaderCol = FindColumn(GetSheetNumber(), IDS_DG_LEADER);
  for (const long row : SelectedRows()) {
    const long id = GetRowObjectId(row);
    CPipeObject* record = GetRowRecord(row);
    if (id == 0 || record == nullptr) continue;
    std::wstring text;
    bool resolved = false;
    if (IsAreaSheet()) {
      // The regional sheet reads the active note as a number and takes 1 when the key is absent;
      // the fixed sheet reads it as text and converts it.
      const int32_t n = GetPrivateProfileInt(L"AreaoutqControl", L"ActiveNoteEx", 1, m_settingsFile);
      const std::wstring section = L"AreaoutqNotesEx" + std::to_wstring(n);
      const std::wstring macro = GetPrivateProfileString(section, L"OutqMacro", L"", m_settingsFile);
      resolved = XRCMacroManager::ResolveAreaoutqMacro(store, m_settingsFile, macro, static_cast<uint32_t>(id), n, text);
    } else {
      const std::wstring active = GetPrivateProfileString(L"OutqControl", L"ActiveNoteEx", L"", m_settingsFile);
      const int32_t n = HxReadInt(active);
      const std::wstring section = L"OutqNotesEx" + std::to_wstring(n);
      const std::wstring macro = GetPrivateProfileString(section, L"OutqMacro", L"", m_settingsFile);
      resolved = XRCMacroManager::ResolveOutqMacro(store, m_settingsFile, macro, static_cast<uint32_t>(id), text);
    }
    // A macro that cannot be resolved leaves the stored leader text as it was.
    if (resolved) {
      int ok = 0;
      if (IsAreaSheet()) {
        CHxAreaoutq wrapper(static_cast<CAreaOutq*>(record));
        if ((ok = wrapper.SetOuttext(text)) != 0) wrapper.flush();
      } else {
        CHxOutq wrapper(static_cast<COutq*>(record));
        if ((ok = wrapper.SetOuttext(text)) != 0) wrapper.flush();
      }
      if (ok == 0) ReportInvalidInput(0);
    }
    if (leaderCol >= 0) UpdateCell(leaderCol, row);
  }
  if (leaderCol >= 0) RedrawCol(leaderCol);
}

void COutqGrid::OnUpdateAutoGenerateStrings(HxCmdState* state) {
  const int leaderCol = FindColumn(GetSheetNumber(), IDS_DG_LEADER);
  std::vector<unsigned> cols, rows;
  GetSelectedColsAndRows(&cols, &rows);
  state->Enable(SheetHasOutflows() && !IsSheetReadOnly() &&
                std::all_of(cols.begin(), cols.end(), [leaderCol](unsigned c) { return static_cast<int>(c) == leaderCol; }));
}

// The row functions work on the current sheet, so the regional sheet is made current for the loop
// and the previous one is restored afterwards.
void COutqGrid::RefreshAllAreaOutqRows() {
  const int sheet = GetSheetNumber();
  SetSheetNumber(0);
  for (long r = 0; r < GetNumberRows(); ++r)
    if (GetRowRecord(r) != nullptr) RefreshRow(r);
  SetSheetNumber(sheet);
}

void COutqGrid::RemoveRowsOfRoute(int32_t routeId) {
  // Runs from the bottom up so that a deletion does not move the rows still to be visited. Going
  // upwards through rows 1 and 2 of the same route, deleting 1 would move 2 into its place and the
  // loop would pass it.
  for (long r = GetNumberRows() - 1; r >= 0; --r) {
    CPipeObject* record = GetRowRecord(r);
    if (record == nullptr || RouteOf(record) != routeId) continue;
    // The order is read while the row still holds its record; the following orders close up by it.
    // The param is then cleared, so the row is no longer tied to the outflow when it is deleted.
    ShiftOrders(r, record->GetSubAttributeInt(L"order", 0), false, -1);
    SetCellParam(-1, r, 0);
    DeleteRow(r);
  }
  ShowPlaceholderIfEmpty();
}

// Expects the hint code with its kind bits already removed. Exactly kHintChanged refreshes the
// route's rows; any other combination of flags removes them. Both sheets are visited because a
// route can have outflows of both kinds, and painting stays off until the previous sheet is
// current again.
void COutqGrid::OnRouteChanged(uint32_t remainingHint, int32_t routeId) {
  const int sheet = GetSheetNumber();
  SetPaintMode(false);
  for (int s = 0; s < 2; ++s) {
    SetSheetNumber(s);
    if (remainingHint == doc::kHintChanged) {
      for (long r = 0; r < GetNumberRows(); ++r)
        if (GetRowRecord(r) != nullptr && RouteOf(GetRowRecord(r)) == routeId) RefreshRow(r);
    } else {
      // The route goes away (or moves): only the rows go; the store deletes the outflows itself
      // when it deletes the route, and a moved route keeps them.
      RemoveRowsOfRoute(routeId);
    }
  }
  SetSheetNumber(sheet);
  SetPaintMode(true);
}

void COutqGrid::OnObjectHint(uint32_t code, const CHxObject* object) {
  if (GetNumberRows() == 0 || (GetNumberRows() == 1 && !RowHasObject(0))) {
    // An empty current sheet ignores the hint, as the view always has.
    if ((code & 0xFFFFu) != doc::kHintRatioSet) return;
  }
  const uint32_t kind = code & 0xFFFFu;
  // Comes before the object test because it does not need an object: a deleted ratio set can
  // affect any regional outflow, so all their rows are shown again, whichever sheet is current.
  if (kind == doc::kHintRatioSet && (code & doc::kHintDeleting) != 0) {
    RefreshAllAreaOutqRows();
    return;
  }
  if (object == nullptr || !m_doc.Network().IsObjectInWeb(*object, m_webId)) return;
  if (kind == doc::kHintRoute && (code & (doc::kHintChanged | doc::kHintDeleting)) != 0) {
    OnRouteChanged(code & ~doc::kHintRoute, object->id());
  } else if (kind == doc::kHintAreaOutq || kind == doc::kHintOutq) {
    if ((code & doc::kHintDeleting) != 0) {
      // Only that outflow's row goes.
      const int sheet = GetSheetNumber();
      // The hint's kind decides the sheet, which need not be the one on screen; the current sheet
      // is put back before returning.
      SetSheetNumber(kind == doc::kHintAreaOutq ? 0 : 1);
      for (long r = GetNumberRows() - 1; r >= 0; --r) {
        CPipeObject* record = GetRowRecord(r);
        if (record == nullptr || static_cast<int32_t>(record->GetObjectId()) != object->id()) continue;
        ShiftOrders(r, record->GetSubAttributeInt(L"order", 0), false, -1);
        SetCellParam(-1, r, 0);
        DeleteRow(r);
      }
      ShowPlaceholderIfEmpty();
      SetSheetNumber(sheet);
      return;
    }
    if ((code & doc::kHintChanged) == 0) return;
    CObjectManager* store = m_doc.GetObjectManager();
    const CPipeObject* record = store != nullptr ? (kind == doc::kHintAreaOutq
                                                        ? static_cast<const CPipeObject*>(store->GetAreaOutqObjectOriginal(object->id()))
                                                        : store->GetOutqObjectOriginal(object->id()))
                                                 : nullptr;
    // A changed outflow is handled like a change of its route: with the kind bits removed, the
    // plain changed flag refreshes all rows of that route on both sheets. If the store no longer
    // has the outflow, nothing happens.
    if (record != nullptr) OnRouteChanged(code & ~kind, RouteOf(record));
  }
}

}  // namespace dw
