// The manhole data view's grid: one row per span of the web with its upstream manhole and ground
// levels.
#include "app/grids/node_grid.h"

#include <algorithm>
#include <optional>
#include <set>

#include "app/document/doc_catalogues.h"
#include "app/document/doc_network.h"
#include "app/document/doc_ports.h"
#include "app/grids/data_grid_strings.h"
#include "base/app/user_interface.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"

namespace dw {

namespace {

using ZunColumn = ::dw::_COLATTRIBUTE;
using ShellColumn = shell::_COLATTRIBUTE;

constexpr int kTextCol = UGCELLDATA_STRING;
constexpr int kNumberCol = UGCELLDATA_NUMBER;

// The full table of setting 2606: heading, unit, cell type, entries, data type, decimals.
struct NodeColumn {
  // The table leaves out read-only and fixable, which ToGridColumn works out from the heading.
  int heading, unit, cellType, entries, dataType, decimals;
};
// The order here is the default column order. The first three are read-only, which is why OnSetup
// puts the first edit column at 3.
constexpr NodeColumn kNodeColumns[] = {
    {IDS_DG_INPUT_ORDER, 0, UGCT_NORMAL, 0, kNumberCol, 0},
    {IDS_DG_ROUTE_NUMBER, 0, UGCT_NORMAL, 0, kTextCol, 0},
    {IDS_DG_SPAN_NUMBER, 0, UGCT_NORMAL, 0, kNumberCol, 0},
    {IDS_DG_MANHOLE_CODE, 0, UGCT_NORMAL, 0, kTextCol, 0},
    {IDS_DG_MANHOLE_NUMBER, 0, UGCT_NORMAL, 0, kTextCol, 0},
    {IDS_DG_PLANNED_DEPTH, IDS_DG_UNIT_M, UGCT_NORMAL, 0, kNumberCol, 4},
    {IDS_DG_EXISTING_DEPTH, IDS_DG_UNIT_M, UGCT_NORMAL, 0, kNumberCol, 4},
    {IDS_DG_CLASS, 0, UGCT_DROPLIST, IDS_DG_CLASS_ENTRIES, kTextCol, 0},
    {IDS_DG_STATION_NUMBER, 0, UGCT_NORMAL, 0, kTextCol, 0},
    {IDS_DG_EXISTING_GL, IDS_DG_UNIT_M, UGCT_NORMAL, 0, kNumberCol, 4},
    {IDS_DG_PLANNED_GL, IDS_DG_UNIT_M, UGCT_NORMAL, 0, kNumberCol, 4},
    {IDS_DG_INFLOW_PIPES, 0, UGCT_NORMAL, 0, kNumberCol, 0},
    {IDS_DG_COMMENT, 0, UGCT_NORMAL, 0, kTextCol, 0},
};

// Must name the same headings as the cases of GetCellFixFlag and SetCellFixFlag. A heading added
// only here would take the fixable mark but always read as not fixed.
bool IsFixable(int heading) {
  return heading == IDS_DG_EXISTING_GL || heading == IDS_DG_PLANNED_GL || heading == IDS_DG_MANHOLE_CODE ||
         heading == IDS_DG_PLANNED_DEPTH || heading == IDS_DG_EXISTING_DEPTH;
}

bool IsReadOnly(int heading) {
  return heading == IDS_DG_ROUTE_NUMBER || heading == IDS_DG_SPAN_NUMBER || heading == IDS_DG_INFLOW_PIPES ||
         heading == IDS_DG_INPUT_ORDER;
}

// Fixable and read-only come from the heading, not from the setting, so a stored setting cannot
// make the inflow count editable. Drop lists are marked read-only too; their choice arrives as an
// index in SetCellListIndex.
ZunColumn ToGridColumn(const ShellColumn& in) {
  ZunColumn c;
  c.heading = in.headingId;
  c.unit = in.unitId;
  c.cellType = in.cellType;
  c.entries = in.choicesId;
  c.dataType = in.dataType;
  c.decimals = in.decimals;
  c.fixKind = IsFixable(in.headingId) ? 1 : 0;
  c.readOnly = IsReadOnly(in.headingId) || in.cellType == UGCT_DROPLIST ? 1 : 0;
  return c;
}

}  // namespace

std::vector<ShellColumn> CNodeGrid::FullColumnTable() {
  std::vector<ShellColumn> table;
  for (const NodeColumn& n : kNodeColumns) {
    ShellColumn c;
    c.show = 1;
    c.headingId = n.heading;
    c.unitId = n.unit;
    c.cellType = n.cellType;
    c.choicesId = n.entries;
    c.dataType = n.dataType;
    c.decimals = n.decimals;
    table.push_back(c);
  }
  return table;
}

// The defaults of a manhole are read only when the definition manager exists and knows the kind;
// otherwise m_default stays as constructed. All columns are visible until SetVisibleColumns
// narrows them.
CNodeGrid::CNodeGrid(doc::CHxDoc& document, int32_t webId) : m_doc(document), m_webId(webId) {
  SetTextLookup([](int id) { return LoadDataGridString(static_cast<uint32_t>(id)); });
  SetPrivateClipboardFormat("node");
  CAttributeMap defaults;
  if (gpObDefManager != nullptr && gpObDefManager->GetDefValue(L"node", defaults)) m_default.Initialize(defaults);
  m_visible = FullColumnTable();
}

CNodeGrid::~CNodeGrid() = default;

// Only stores the choice. The sheet takes it at the next OnSetup, which also finds the cached
// column numbers again.
void CNodeGrid::SetVisibleColumns(const std::vector<ShellColumn>& columns) { m_visible = columns; }

int CNodeGrid::FindColumn(int headingId) const {
  for (int c = 0; c < GetSheetColumnCount(0); ++c)
    if (GetColumn(0, c)->heading == headingId) return c;
  return -1;
}

// Counts the spans that end at each manhole, keyed by the lower node's id. A first mention starts
// from zero, so two spans ending at manhole 7 give 2, and removing one gives 1. The floor at zero
// keeps a removal that was never counted from showing a negative number.
void CNodeGrid::IndexSpan(const CSpan& span, bool add) {
  int32_t& count = m_inflows[static_cast<int32_t>(span.GetLowerNodeId())];
  count = std::max(0, count + (add ? 1 : -1));
}

// Reads the whole web, not the rows, so a pipe counts even when its span has no row in the grid.
// With no store the index is simply empty.
void CNodeGrid::RebuildInflowIndex() {
  m_inflows.clear();
  RecordPtrList<CSpan> all;
  if (CObjectManager* store = m_doc.GetObjectManager(); store != nullptr && store->GetSpanFromWeb(m_webId, all))
    for (const CSpan* span : all) IndexSpan(*span, true);
}

// Both indexes are renewed before the base refresh, because the cells it fills read the inflow
// counts.
void CNodeGrid::Refresh() {
  DropRowIndex();
  RebuildInflowIndex();
  CZunGridX::Refresh();
}

// Uses find so that asking about a manhole without inflow adds no entry to the map.
int32_t CNodeGrid::CountInflowPipes(int32_t nodeId) const {
  const auto it = m_inflows.find(nodeId);
  return it == m_inflows.end() ? 0 : it->second;
}

// Order matters here: the columns first, then the indexes, then the base setup, then the rows,
// whose cells need all three. Row adding, inserting, deleting and moving by the user are off,
// since rows follow the document's spans through OnObjectHint.
void CNodeGrid::OnSetup() {
  std::vector<ZunColumn> columns;
  for (const ShellColumn& c : m_visible)
    if (c.show != 0) columns.push_back(ToGridColumn(c));
  DropRowIndex();
  SetSheetColumns(0, columns);
  // Looked up once the sheet has its columns; each is -1 when the column is hidden, and the users
  // of these numbers test for that.
  m_plannedGlCol = FindColumn(IDS_DG_PLANNED_GL);
  m_spanNumberCol = FindColumn(IDS_DG_SPAN_NUMBER);
  m_rowNumberColumn = FindColumn(IDS_DG_INPUT_ORDER);

  RecordPtrList<CSpan> spanList;
  m_doc.Network().GetSpanListsOfWeb(m_webId, spanList, true, true, true);
  // Copied into a vector so that the row number can index the spans directly.
  const std::vector<CSpan*> spans(spanList.begin(), spanList.end());
  RebuildInflowIndex();

  m_addRowAllowed = false;
  m_insertRowAllowed = m_insertAtCursorAllowed = false;
  m_rowDeleteAllowed = false;
  m_rowMovesAllowed = false;
  m_firstEditCol = 3;
  CZunGridX::OnSetup();  // adding on Enter, then the headings and the base's setup
  CObjectManager* store = m_doc.GetObjectManager();
  if (spans.empty() || store == nullptr) {
    SetupEmptyRow();
  } else {
    SetNumberRows(static_cast<long>(spans.size()));
    // The manhole current in the view, or 0 for none; its first row becomes the starting row.
    const int32_t current = m_view != nullptr ? m_view->GetCurrentManholeId() : 0;
    long start = -1;
    for (long r = 0; r < static_cast<long>(spans.size()); ++r) {
      CSpan* span = spans[static_cast<std::size_t>(r)];
      CNode* node = store->GetNodeObjectOriginal(static_cast<int32_t>(span->GetUpperNodeId()));
      ApplyColDefaultsToRow(r);
      // Each row carries two records: the span as the parameter of column 0 and its upstream
      // manhole as that of the row heading, column -1. GetRowSpan, GetRowNode and the row indexes
      // depend on this pairing.
      SetCellParam(0, r, reinterpret_cast<CUGCell::Param>(span));
      SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(node));
      // Numbers the manholes from 1 in row order, so row 0 gets order 1. Written before RefreshRow
      // because the input order column shows the manhole's stored order.
      if (node != nullptr) node->WriteSubAttribute(L"order", std::to_wstring(r + 1));
      if (start < 0 && node != nullptr && current != 0 && static_cast<int32_t>(node->GetObjectId()) == current) start = r;
      RefreshRow(r);
    }
    // Without a current manhole start is still -1, and the cursor goes to row 0.
    GotoCell(std::max(m_firstEditCol, 0), std::max(start, 0L));
  }
  AddPopupMenuItems(14);
  AddPopupMenuItems(8);
}

// The id is the manhole's, not the span's; a row without a manhole gives 0.
long CNodeGrid::GetRowObjectId(long row) {
  const CNode* node = GetRowNode(row);
  return node != nullptr ? static_cast<long>(node->GetObjectId()) : 0;
}

long CNodeGrid::GetObjectIdOfParam(CUGCell::Param param) {
  const auto* record = reinterpret_cast<const CPipeObject*>(param);
  return record != nullptr ? static_cast<long>(record->GetObjectId()) : 0;
}

// The order belongs to the manhole, so the row number is not needed; a null object is passed over
// without an error.
bool CNodeGrid::SetObjectOrder(long, CUGCell::Param object, int order) {
  if (auto* node = reinterpret_cast<CNode*>(object)) node->WriteSubAttribute(L"order", std::to_wstring(order));
  return true;
}

// Returns false in every case so that a setter can return its result directly. An empty text
// stands for the general invalid-input message. The text is kept even when nothing is shown, so a
// caller that works silently can still fetch the reason.
bool CNodeGrid::Refuse(bool interactive, const std::wstring& text) {
  m_refusalText = text.empty() ? LoadDataGridString(IDS_DG_INVALID_INPUT) : text;
  if (interactive) {
    GetMessageOutput().Beep();
    GetMessageOutput().ShowMessage(m_refusalText);
  }
  return false;
}

void CNodeGrid::RepaintFixed(int col, long row) { SetCellFixedColor(col, row, GetCellFixFlag(row, col)); }

bool CNodeGrid::SetCellDouble(int col, long row, double value, bool interactive) {
  CNode* nodeRecord = GetRowNode(row);
  CSpan* spanRecord = GetRowSpan(row);
  const ZunColumn* column = GetColumn(0, col);
  // A cell with no records behind it has nothing to store, and that counts as handled, not as a
  // refusal.
  if (nodeRecord == nullptr || spanRecord == nullptr || column == nullptr) return true;
  CHxNode node(nodeRecord);
  CHxSpan span(spanRecord);
  switch (column->heading) {
    case IDS_DG_EXISTING_GL:
      // Ground levels go through the document, with this grid named as the sender, and return from
      // their own cases; they do not reach the manhole's flush below.
      if (m_doc.Network().SetSpanOldgl(value, this, span) == 0) return Refuse(interactive);
      RepaintFixed(col, row);
      // Reads the planned level again after an existing level was entered, so that a change the
      // document made to it shows at once.
      if (m_plannedGlCol >= 0) {
        UpdateCellValue(m_plannedGlCol, row, false);
        RedrawCell(m_plannedGlCol, row);
      }
      return true;
    case IDS_DG_PLANNED_GL:
      if (m_doc.Network().SetSpanNewgl(value, this, span) == 0) return Refuse(interactive);
      RepaintFixed(col, row);
      return true;
    case IDS_DG_PLANNED_DEPTH:
      if (node.SetMholedepth(value) == 0) return Refuse(interactive);
      // A depth typed by hand is marked as fixed, but only after the manhole accepted the value.
      node.SetNdfixdepthflg(1);
      break;
    case IDS_DG_EXISTING_DEPTH:
      if (node.SetOldmholedepth(value) == 0) return Refuse(interactive);
      node.SetNdfixolddepthflg(1);
      break;
    default:
      return true;
  }
  // The wrapper's changes reach the record here. A refusal has already returned, so a rejected
  // value is never flushed. The repaint follows because it reads the fix flag back from the
  // record.
  node.flush();
  RepaintFixed(col, row);
  return true;
}

bool CNodeGrid::SetCellText(int col, long row, const std::wstring& text, bool interactive) {
  CNode* nodeRecord = GetRowNode(row);
  const ZunColumn* column = GetColumn(0, col);
  if (nodeRecord == nullptr || GetRowSpan(row) == nullptr || column == nullptr) return true;
  CHxNode node(nodeRecord);
  bool relabel = false;
  switch (column->heading) {
    case IDS_DG_MANHOLE_CODE:
      if (node.SetManholecode(text) == 0) return Refuse(interactive);
      // Entering a code fixes it, while clearing the text leaves the fix flag as it was.
      if (!text.empty()) node.SetMholefixflg(1);
      relabel = true;
      break;
    case IDS_DG_MANHOLE_NUMBER:
      if (node.SetMholeno(text) == 0) return Refuse(interactive);
      relabel = true;
      break;
    case IDS_DG_STATION_NUMBER:
      if (node.SetNdstationno(text) == 0) return Refuse(interactive);
      break;
    case IDS_DG_COMMENT:
      if (node.SetCommentf(text) == 0) return Refuse(interactive);
      break;
    default:
      return true;
  }
  node.flush();
  if (column->heading == IDS_DG_MANHOLE_CODE) RepaintFixed(col, row);
  // Sent after the flush, so that the view finds the new code or number in the record. Station
  // number and comment leave relabel false and send nothing.
  if (relabel && m_view != nullptr) m_view->NotifyNodeRelabel(*nodeRecord);
  return true;
}

bool CNodeGrid::SetCellListIndex(int col, long row, int index, bool interactive) {
  CNode* nodeRecord = GetRowNode(row);
  const ZunColumn* column = GetColumn(0, col);
  if (nodeRecord == nullptr || GetRowSpan(row) == nullptr || column == nullptr || column->heading != IDS_DG_CLASS)
    return true;
  CHxNode node(nodeRecord);
  // The index is the place of the entry in the class list, counted from 0, and is stored as the
  // type number itself; the order of that list therefore must not change.
  if (node.SetNdtype(index) == 0) return Refuse(interactive);
  node.flush();
  return true;
}

bool CNodeGrid::RefreshRow(long row, int kind, bool byText, const std::wstring& text, bool go) {
  if (kind != 0) return CZunGridX::RefreshRow(row, kind, byText, text, go);
  // One pair of wrappers serves all cells of the row, where each cell would otherwise build its
  // own. They are copies of the records' state, so they are dropped before and after the refresh;
  // kept longer, they would show values from before a later edit.
  m_rowWrappers.reset();
  CNode* nodeRecord = GetRowNode(row);
  CSpan* spanRecord = GetRowSpan(row);
  if (nodeRecord != nullptr && spanRecord != nullptr) {
    m_rowWrappers = std::make_unique<RowWrappers>();
    m_rowWrappers->node = nodeRecord;
    m_rowWrappers->span = spanRecord;
    m_rowWrappers->nodeWrapper = *nodeRecord;
    m_rowWrappers->spanWrapper = *spanRecord;
  }
  // While this call runs, UpdateCellValue and GetCellFixFlag find the wrappers in m_rowWrappers.
  const bool result = CZunGridX::RefreshRow(row, kind, byText, text, go);
  m_rowWrappers.reset();
  return result;
}

bool CNodeGrid::UpdateCellValue(int col, long row, bool) {
  CNode* nodeRecord = GetRowNode(row);
  CSpan* spanRecord = GetRowSpan(row);
  const ZunColumn* column = GetColumn(0, col);
  if (nodeRecord == nullptr || spanRecord == nullptr || column == nullptr) return true;
  // The cached pair is used only when both records match this row. Outside RefreshRow there is no
  // cache, and the cell builds its own wrappers.
  const bool cached = m_rowWrappers && m_rowWrappers->node == nodeRecord && m_rowWrappers->span == spanRecord;
  std::optional<CHxNode> ownNode;
  std::optional<CHxSpan> ownSpan;
  // The optional is declared outside the expression so that a wrapper built here lives as long as
  // the reference to it.
  const CHxNode& node = cached ? m_rowWrappers->nodeWrapper : ownNode.emplace(nodeRecord);
  const CHxSpan& span = cached ? m_rowWrappers->spanWrapper : ownSpan.emplace(spanRecord);
  switch (column->heading) {
    case IDS_DG_INPUT_ORDER: QuickSetNumber(col, row, node.GetOrder()); break;
    case IDS_DG_ROUTE_NUMBER: QuickSetText(col, row, m_doc.Network().GetRoute(span.GetRouteid()).GetRoutenum()); break;
    case IDS_DG_SPAN_NUMBER: QuickSetNumber(col, row, span.GetSpno()); break;
    case IDS_DG_MANHOLE_CODE: QuickSetText(col, row, node.GetManholecode()); break;
    case IDS_DG_MANHOLE_NUMBER: QuickSetText(col, row, node.GetMholeno()); break;
    case IDS_DG_PLANNED_DEPTH: QuickSetNumber(col, row, node.GetMholedepth()); break;
    case IDS_DG_EXISTING_DEPTH: QuickSetNumber(col, row, node.GetOldmholedepth()); break;
    case IDS_DG_CLASS: SetDropListByIndex(col, row, node.GetNdtype()); break;
    case IDS_DG_STATION_NUMBER: QuickSetText(col, row, node.GetNdstationno()); break;
    case IDS_DG_EXISTING_GL: QuickSetNumber(col, row, span.GetOldgl()); break;
    case IDS_DG_PLANNED_GL: QuickSetNumber(col, row, span.GetNewgl()); break;
    case IDS_DG_INFLOW_PIPES:
      // The count is stored in no record; it comes from the index, which therefore has to be up to
      // date before a row is refreshed.
      QuickSetNumber(col, row, CountInflowPipes(static_cast<int32_t>(nodeRecord->GetObjectId())));
      break;
    case IDS_DG_COMMENT: QuickSetText(col, row, node.GetCommentf()); break;
    default: break;
  }
  // The fixed colour is set with every value, so a flag changed elsewhere shows at the next
  // refresh.
  if (IsFixable(column->heading)) SetCellFixedColor(col, row, GetCellFixFlag(row, col));
  return true;
}

bool CNodeGrid::GetCellFixFlag(long row, int col) {
  CNode* nodeRecord = GetRowNode(row);
  CSpan* spanRecord = GetRowSpan(row);
  const ZunColumn* column = GetColumn(0, col);
  if (nodeRecord == nullptr || spanRecord == nullptr || column == nullptr) return false;
  const bool cached = m_rowWrappers && m_rowWrappers->node == nodeRecord && m_rowWrappers->span == spanRecord;
  std::optional<CHxNode> ownNode;
  std::optional<CHxSpan> ownSpan;
  const CHxNode& node = cached ? m_rowWrappers->nodeWrapper : ownNode.emplace(nodeRecord);
  const CHxSpan& span = cached ? m_rowWrappers->spanWrapper : ownSpan.emplace(spanRecord);
  // The ground level flags lie on the span and the other three on the manhole, so two rows that
  // share a manhole share its code and depth flags but not those of the levels.
  switch (column->heading) {
    case IDS_DG_EXISTING_GL: return span.GetOldglfixflg() != 0;
    case IDS_DG_PLANNED_GL: return span.GetNewglfixflg() != 0;
    case IDS_DG_MANHOLE_CODE: return node.GetMholefixflg() != 0;
    case IDS_DG_PLANNED_DEPTH: return node.GetNdfixdepthflg() != 0;
    case IDS_DG_EXISTING_DEPTH: return node.GetNdfixolddepthflg() != 0;
    default: return false;
  }
}

void CNodeGrid::SetCellFixFlag(bool fix, long row, int col) {
  CNode* nodeRecord = GetRowNode(row);
  CSpan* spanRecord = GetRowSpan(row);
  const ZunColumn* column = GetColumn(0, col);
  if (nodeRecord == nullptr || spanRecord == nullptr || column == nullptr || !IsFixable(column->heading)) return;
  // An unchanged flag writes nothing to the record.
  if (GetCellFixFlag(row, col) == fix) return;
  const int32_t flag = fix ? 1 : 0;
  CHxNode node(nodeRecord);
  CHxSpan span(spanRecord);
  switch (column->heading) {
    // Only the wrapper that holds the flag is flushed; the other has no change to write.
    case IDS_DG_EXISTING_GL: span.SetOldglfixflg(flag); span.flush(); break;
    case IDS_DG_PLANNED_GL: span.SetNewglfixflg(flag); span.flush(); break;
    case IDS_DG_MANHOLE_CODE: node.SetMholefixflg(flag); node.flush(); break;
    case IDS_DG_PLANNED_DEPTH: node.SetNdfixdepthflg(flag); node.flush(); break;
    case IDS_DG_EXISTING_DEPTH: node.SetNdfixolddepthflg(flag); node.flush(); break;
    default: break;
  }
  RepaintFixed(col, row);
}

void CNodeGrid::OnCellChange(int oldcol, int newcol, long oldrow, long newrow) {
  CZunGridX::OnCellChange(oldcol, newcol, oldrow, newrow);
  // During set-up the cursor moves without the user choosing a row, so the document's current
  // route is left alone then. A move within one row keeps the route as well.
  if (!IsSetupComplete() || oldrow == newrow) return;
  if (const CSpan* span = GetRowSpan(newrow))
    m_doc.SetCurrentRoute(this, static_cast<int32_t>(span->GetRouteId()), false);
}

long CNodeGrid::GetCurrentRouteId() {
  const CSpan* span = GetRowSpan(GetCurrentRow());
  return span != nullptr ? static_cast<long>(span->GetRouteId()) : 0;
}

bool CNodeGrid::GotoRouteRow(long routeId) {
  for (long r = 0; r < GetNumberRows(); ++r) {
    const CSpan* span = GetRowSpan(r);
    // The first row of the route in the present row order is taken; after a sort this need not be
    // the route's first span.
    if (span != nullptr && static_cast<long>(span->GetRouteId()) == routeId) return GotoRow(r) == UG_SUCCESS;
  }
  return false;
}

void CNodeGrid::OnDClicked(int col, long row, bool processed) {
  const ZunColumn* column = GetColumn(0, col);
  // Only a double click that nobody handled yet opens the reduction dialog. The cursor moves
  // first, because the command works on the current row.
  if (!processed && column != nullptr && column->heading == IDS_DG_INFLOW_PIPES && GetRowNode(row) != nullptr) {
    GotoCell(col, row);
    EditPipeLengthReductionOfCurrentRow();
    return;
  }
  CZunGridX::OnDClicked(col, row, processed);
}

void CNodeGrid::EditPipeLengthReductionOfCurrentRow() {
  const CNode* node = GetRowNode(GetCurrentRow());
  if (node == nullptr || GetRowSpan(GetCurrentRow()) == nullptr || node->GetObjectId() == 0) return;
  m_doc.Network().EditPipeLengthReduction(static_cast<int32_t>(node->GetObjectId()));
  // Several rows can show the same manhole, so all of them are filled again, not just the current
  // one.
  for (long r = 0; r < GetNumberRows(); ++r) {
    if (GetRowNode(r) == node) RefreshRow(r);
  }
}

void CNodeGrid::OnSelectManholeCode() {
  if (IsHighlightRow()) return;
  std::vector<unsigned> cols, rows;
  GetSelectedColsAndRows(&cols, &rows);
  if (rows.empty()) return;
  std::wstring code;
  // The catalogue is asked once, and the chosen code goes to every selected row. Any result other
  // than 1 ends the command with nothing changed.
  if (m_doc.Catalogues().EditManholeDb(code) != 1) return;
  const int codeCol = FindColumn(IDS_DG_MANHOLE_CODE);
  std::set<long> done;
  for (const unsigned r : rows) {
    const long row = static_cast<long>(r);
    // The selection can name a row more than once, for instance once for each selected cell, and
    // the set lets each row be written a single time.
    if (!done.insert(row).second) continue;
    CNode* record = GetRowNode(row);
    if (record == nullptr || GetRowSpan(row) == nullptr || code.empty()) continue;
    CHxNode node(record);
    if (node.SetManholecode(code) == 0) {
      // A refused row is reported and skipped; the remaining rows still get the code.
      Refuse(true);
      continue;
    }
    node.SetMholefixflg(1);
    node.flush();
    if (codeCol >= 0) UpdateCellValue(codeCol, row, false);
  }
  if (codeCol >= 0) RedrawCol(codeCol);
}

void CNodeGrid::OnUpdateSelectManholeCode(HxCmdState* state) {
  RecordPtrList<CSpan> spans;
  bool enable = m_doc.Network().GetSpanListsOfWeb(m_webId, spans, false, false, false) && !spans.empty() && !IsHighlightRow();
  if (enable) {
    const int codeCol = FindColumn(IDS_DG_MANHOLE_CODE);
    std::vector<unsigned> cols, rows;
    GetSelectedColsAndRows(&cols, &rows);
    // Every selected column must be the manhole code column. A block that reaches into the manhole
    // number disables the command.
    enable = std::all_of(cols.begin(), cols.end(), [codeCol](unsigned c) { return static_cast<int>(c) == codeCol; });
  }
  state->Enable(enable);
}

void CNodeGrid::RebuildRowIndex() const {
  m_spanRows.clear();
  m_nodeRows.clear();
  const long rows = GetNumberRows();
  m_spanRows.reserve(static_cast<std::size_t>(rows));
  m_nodeRows.reserve(static_cast<std::size_t>(rows));
  for (long r = 0; r < rows; ++r) {
    // Rows without a record are left out, as a null key would stand for many rows. When a record
    // appears in several rows, emplace keeps the first, which is the row a walk from the top would
    // find.
    if (const CUGCell::Param span = GetCellParam(0, r); span != 0) m_spanRows.emplace(span, r);
    if (const CUGCell::Param node = GetCellParam(-1, r); node != 0) m_nodeRows.emplace(node, r);  // the first row
  }
  // The row count is stored as a cheap test for a stale index; FindIndexedRow compares it with the
  // grid's at each lookup.
  m_indexedRowCount = rows;
  m_rowIndexValid = true;
}

long CNodeGrid::FindIndexedRow(CUGCell::Param record, int col) const {
  // No record: the first row without one, as a walk finds it (not indexed: rare).
  if (record == 0) return FindRowByParam(record, col);
  // Column 0 looks among the spans; any other column, in practice -1, looks among the manholes.
  const auto& index = col == 0 ? m_spanRows : m_nodeRows;
  const auto lookUp = [&]() -> long {
    const auto it = index.find(record);
    return it == index.end() ? -1 : it->second;
  };
  bool fresh = false;
  // Rebuilds when the index was dropped or the number of rows changed. A change that keeps the
  // count, such as replacing a row's record, is not seen here, so code that makes one must call
  // DropRowIndex.
  if (!m_rowIndexValid || m_indexedRowCount != GetNumberRows()) {
    RebuildRowIndex();
    fresh = true;
  }
  const long row = lookUp();
  // A found row is checked against the cell itself. If the rows were reordered and the record
  // moved from row 3 to row 8, row 3 now holds another record and the index is built again below.
  // A record missing from the index returns -1 straight away.
  if (row < 0 || GetCellParam(col, row) == record) return row;
  // An index built a moment ago cannot be improved by building it again.
  if (fresh) return -1;
  RebuildRowIndex();
  return lookUp();
}

long CNodeGrid::FindRowOfSpan(const CSpan* span) const {
  return FindIndexedRow(reinterpret_cast<CUGCell::Param>(span), 0);
}

long CNodeGrid::FindRowOfNode(const CNode* node) const {
  return FindIndexedRow(reinterpret_cast<CUGCell::Param>(node), -1);
}

void CNodeGrid::RefreshObjectRow(const void* record) {
  // The record is a manhole here, looked for in the row headings, and only its first row is
  // refreshed.
  const long row = FindIndexedRow(reinterpret_cast<CUGCell::Param>(record), -1);
  if (row < 0) return;
  for (int c = 0; c < GetNumberCols(); ++c) ApplyEditedValue(c, row, 0, false, {}, true);
  RedrawRow(row);
}

void CNodeGrid::OnTH_DClicked(int col, long row, bool processed) {
  CZunGridX::OnTH_DClicked(col, row, processed);
  // A double click on a heading may sort the rows. The row count stays the same then, so the index
  // has to be dropped explicitly.
  DropRowIndex();
}

void CNodeGrid::InsertSpanRow(const CHxSpan& span) {
  CSpan* spanRecord = static_cast<CSpan*>(span.object());
  CObjectManager* store = m_doc.GetObjectManager();
  if (spanRecord == nullptr || store == nullptr) return;
  CNode* node = store->GetNodeObjectOriginal(static_cast<int32_t>(spanRecord->GetUpperNodeId()));
  // An empty grid still has one placeholder row without a span, so a count of 1 alone does not
  // mean that there is data.
  const bool empty = GetNumberRows() == 0 || (GetNumberRows() == 1 && GetRowSpan(0) == nullptr);
  // After the span it was inserted behind, when that span has a row; else at the end.
  long row = -1;
  int order = 0;
  if (const auto* after = reinterpret_cast<const CSpan*>(span.GetXData()); after != nullptr && !empty) {
    const long afterRow = FindRowOfSpan(after);
    if (afterRow >= 0) {
      row = afterRow + 1;
      const CNode* afterNode = GetRowNode(afterRow);
      // The new order follows that of the span before it. If that span is in row 4 and its manhole
      // has order 5, the new row is 5 with order 6. Without a manhole the row position is used: 4
      // + 1 + 1 also gives 6.
      order = (afterNode != nullptr ? CHxNode(const_cast<CNode*>(afterNode)).GetOrder() : afterRow + 1) + 1;
    }
  }
  if (empty) {
    row = 0;
    order = 1;
    CanCreateRow(0, 0, false);  // the placeholder row becomes the first real one
    SetupColumnHeadings(0);
    // The placeholder's cells are unlocked before the column defaults are applied, so that the
    // defaults decide which stay read-only.
    for (int c = 0; c < GetNumberCols(); ++c) QuickSetReadOnly(c, 0, false);
    ApplyColDefaultsToRow(0);
  } else if (row < 0) {
    row = GetNumberRows();
    AppendRow();
    // Read after the row was appended: with 10 rows before, the new row is 10 and its order 11.
    order = static_cast<int>(GetNumberRows());
    ApplyColDefaultsToRow(row);
  } else {
    InsertRow(row);
    ApplyColDefaultsToRow(row);
  }
  SetCellParam(0, row, reinterpret_cast<CUGCell::Param>(spanRecord));
  if (node != nullptr) node->WriteSubAttribute(L"order", std::to_wstring(order));
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(node));
  // The row's records have changed, and for the placeholder the row count did not, so the lookup
  // could not notice it by itself.
  DropRowIndex();
  if (m_rowNumberColumn >= 0) QuickSetNumber(m_rowNumberColumn, row, order);
  // Counted before the rows are refreshed, so that the downstream manhole's row already shows the
  // additional pipe.
  IndexSpan(*spanRecord, true);
  // A new last row has no rows after it whose order would have to move.
  if (row + 1 < GetNumberRows()) ShiftOrders(row, order, true, -1);
  // The inflow count of the span's lower manhole may be shown on another row.
  for (long r = 0; r < GetNumberRows(); ++r) {
    const CNode* shown = GetRowNode(r);
    if (r == row || (shown != nullptr && shown->GetObjectId() == spanRecord->GetLowerNodeId())) RefreshRow(r);
  }
  RedrawRow(row);
  ClearSelections();
}

void CNodeGrid::RemoveSpanRow(const CSpan* span, const CNode* node) {
  // The span identifies the row best, since a manhole can stand in several rows; the manhole is
  // tried only when the span is not found.
  long row = span != nullptr ? FindRowOfSpan(span) : -1;
  if (row < 0) row = FindRowOfNode(node);
  if (row < 0) return;
  // Takes the span the row really holds, which may differ from the argument when the row was found
  // by its manhole.
  if (const CSpan* shown = GetRowSpan(row)) IndexSpan(*shown, false);
  CUGCell cell;
  // The order is read from the cell while the row still exists, and the shift has to come before
  // DeleteRow for the same reason.
  if (m_rowNumberColumn >= 0 && GetCell(m_rowNumberColumn, row, &cell) == UG_SUCCESS && cell.HasNumber())
    ShiftOrders(row, static_cast<int>(cell.GetNumber()), false, -1);
  DeleteRow(row);
  DropRowIndex();
  if (GetNumberRows() == 0) {
    // Removing the last row closes the view. The method returns at once and does not touch the
    // grid again.
    if (m_view != nullptr) m_view->CloseFrame();
    return;
  }
  if (const CSpan* removed = span) {
    // The manhole the span ended at has lost an inflow pipe, so its rows are filled again from the
    // reduced count.
    for (long r = 0; r < GetNumberRows(); ++r) {
      const CNode* shown = GetRowNode(r);
      if (shown != nullptr && shown->GetObjectId() == removed->GetLowerNodeId()) RefreshRow(r);
    }
  }
}

void CNodeGrid::OnObjectHint(uint32_t code, const CHxObject* object) {
  using namespace doc;
  CObjectManager* store = m_doc.GetObjectManager();
  if (object == nullptr || store == nullptr) return;
  // Hints about other webs are dropped before any index is touched.
  if (!m_doc.Network().IsObjectInWeb(*object, m_webId)) return;
  // The low 16 bits say what kind of object the hint concerns, and the flags tested below say what
  // happened to it.
  const uint32_t kind = code & 0xFFFFu;
  // A span that now ends elsewhere moves an inflow pipe from one manhole to another.
  if ((code & kHintReconnected) != 0) RebuildInflowIndex();
  // Handles one span by the first flag that applies: changed before added before deleting. A hint
  // that carries both changed and added therefore refreshes the row and inserts none.
  const auto each = [&](CSpan* span) {
    if (span == nullptr) return;
    CNode* node = store->GetNodeObjectOriginal(static_cast<int32_t>(span->GetUpperNodeId()));
    if ((code & kHintChanged) != 0) {
      RefreshObjectRow(node);
    } else if ((code & kHintAdded) != 0) {
      CHxSpan copy(span);
      InsertSpanRow(copy);
    } else if ((code & kHintDeleting) != 0) {
      RemoveSpanRow(span, node);
    }
  };
  if (kind == kHintRoute) {
    RecordPtrList<CSpan> spans;
    // A hint about a route is carried out span by span, since the rows stand for spans and the
    // route has no row of its own.
    store->GetSpanObjectListFromRoute(static_cast<int32_t>(object->id()), false, spans, false);
    for (CSpan* span : spans) each(span);
  } else if (kind == kHintSpan) {
    const auto* wrapper = dynamic_cast<const CHxSpan*>(object);
    if ((code & kHintAdded) != 0 && wrapper != nullptr) {
      InsertSpanRow(*wrapper);  // its extra data names the span it follows
      return;
    }
    CSpan* span = store->GetSpanObjectOriginal(object->id());
    // When the store no longer finds the span by its id, the record inside the hint's wrapper is
    // used, so that its row can still be found and removed.
    if (span == nullptr && wrapper != nullptr) span = static_cast<CSpan*>(wrapper->object());
    each(span);
  } else if (kind == kHintNode) {
    CNode* node = store->GetNodeObjectOriginal(object->id());
    if ((code & kHintChanged) != 0) RefreshObjectRow(node);
    // Tested apart from the changed flag, so one hint can both refresh the manhole's row and move
    // the cursor to it.
    if ((code & kHintSelected) != 0 && node != nullptr) {
      if (const long row = FindRowOfNode(node); row >= 0) GotoRow(row);
    }
  }
}

}  // namespace dw
