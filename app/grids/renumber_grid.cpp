// The grid of the three number-transfer dialogs: current numbers, the Target check and the new
// numbers.
#include "app/grids/renumber_grid.h"

#include <algorithm>

#include "base/app/module.h"
#include "base/numeric/compare.h"
#include "keeper/store/object_manager.h"

namespace dw {

namespace {

// Shows one row per renumbered route, extended number or manhole and works out the new numbers as
// the cells are displayed. OnSetup chooses the columns by mode and ties each grid row to its data
// object; UpdateCellValue then fills the cells, drawing the running index of the new numbers from
// a shared counter that restarts at row 0, so the rows have to be updated from the top down. A
// typed number or the Fix command marks a row as fixed, which keeps its number out of that
// sequence. Sorting reorders the list of data objects and then loads the grid from it again.
// Validation leaves a message id in the cells it rejects, and OnHint turns that id into text.
enum : int {
  kRnOrder = 2070,
  kRnInputOrder = 3029,
  kRnRoutenum = 2005,
  kRnConnectnum = 2006,
  kRnClass = 2007,
  kRnAttribute = 2008,
  kRnLength = 2061,
  kRnSpno = 2014,
  kRnManholeCode = 2018,
  kRnTarget = 3260,
  kRnCurrentRoutenum = 3257,
  kRnNewRoutenum = 3258,
  kRnCurrentMholeno = 3261,
  kRnNewMholeno = 3262,
  kRnCurrentSubnum = 3265,
  kRnNewSubnum = 3266,
  kRnUnitMetre = 3301,
  // The next three ids must stay consecutive and in this order: the cells add a stored value of 0,
  // 1 or 2 to kRnNew to find the text.
  kRnNew = 2756,
  kRnExisting = 2757,
  kRnPlanned = 2758,
  kRnMainLine = 2759,
  kRnBranchLine = 2760,
  // These three values are also the marks ValidateRenumberRouteNumbers returns, which OnHint looks
  // up as text ids; the two sides must change together.
  kRnEnterRoutenum = 2079,
  kRnReservedFlowEnd = 2299,
  kRnDuplicateRoutenum = 2481,
};

constexpr int kRnFixMenu = 3;  // "Fix\tF10" of the grid menu resource
// In this grid the fix kind is only tested for being nonzero, in CanFixCurrent.
constexpr int kRnFixKindNew = 2;

// Each entry holds the id, the Japanese text and the English text. The "%1" in the fix menu texts
// and in the reserved-name message is filled in by RnReplaceArg when the text is shown, so both
// languages need to keep it.
constexpr StringResource kRenumberGridStrings[] = {
    {kRnOrder, L"順序", L"Order"},
    {kRnInputOrder, L"入力順", L"Input order"},
    {kRnRoutenum, L"ルート番号", L"Route number"},
    {kRnConnectnum, L"接続ルート番号", L"Connecting route number"},
    {kRnClass, L"種別", L"Class"},
    {kRnAttribute, L"属性", L"Attribute"},
    {kRnLength, L"流末までのルート延長", L"Route length to the flow end"},
    {kRnSpno, L"スパン番号", L"Span number"},
    {kRnManholeCode, L"マンホールコード", L"Manhole code"},
    {kRnTarget, L"対象", L"Target"},
    {kRnCurrentRoutenum, L"現在のルート番号", L"Current route number"},
    {kRnNewRoutenum, L"振替後のルート番号", L"Route number after transfer"},
    {kRnCurrentMholeno, L"現在のマンホール番号", L"Current manhole number"},
    {kRnNewMholeno, L"振替後のマンホール番号", L"Manhole number after transfer"},
    {kRnCurrentSubnum, L"現在の拡張番号", L"Current extended number"},
    {kRnNewSubnum, L"振替後の拡張番号", L"Extended number after transfer"},
    {kRnUnitMetre, L"m", L"m"},
    {kZunUnitFormatId, L"[%1]", L"[%1]"},
    {kRnNew, L"新設", L"New"},
    {kRnExisting, L"既設", L"Existing"},
    {kRnPlanned, L"計画", L"Planned"},
    {kRnMainLine, L"幹線", L"Main line"},
    {kRnBranchLine, L"枝線", L"Branch line"},
    {kZunFixMenuId, L"%1の固定\tF10", L"Fixing %1\tF10"},
    {kZunUnfixMenuId, L"%1の固定解除\tF10", L"Unfixing %1\tF10"},
    {kRnEnterRoutenum, L"路線番号を入力してください。", L"Enter the route number."},
    {kRnReservedFlowEnd,
     L"指定された路線番号 %1 は流末名として予約されています。流末名と重複しない名前を入力してください。",
     L"The specified route number %1 is reserved as the flow end point name. Please enter a name that does not "
     L"duplicate the flow end point name."},
    {kRnDuplicateRoutenum, L"路線番号が重複しています。重複しない路線番号を入力してください。",
     L"Duplicate route number. Please enter a unique route number."},
};

_COLATTRIBUTE RnColumn(int heading, int dataType, int decimals = 0, int unit = 0) {
  _COLATTRIBUTE c;
  c.heading = heading;
  c.dataType = dataType;
  c.decimals = decimals;
  c.unit = unit;
  return c;
}

_COLATTRIBUTE RnTargetColumn() {
  _COLATTRIBUTE c = RnColumn(kRnTarget, UGCELLDATA_LONG);
  c.cellType = UGCT_CHECKBOX;
  c.cellTypeEx = 0x1000;
  return c;
}

// The fix kind makes this the one column where the Fix command is available.
_COLATTRIBUTE RnNewNumberColumn(int heading) {
  _COLATTRIBUTE c = RnColumn(heading, UGCELLDATA_STRING);
  c.fixKind = kRnFixKindNew;
  return c;
}

// The column order on screen for each mode; any mode other than route or extended number gets the
// manhole columns. The new number comes last, so when a row is filled from left to right its other
// cells are done first.
std::vector<_COLATTRIBUTE> RnColumnsOf(int mode) {
  _COLATTRIBUTE order = RnColumn(kRnOrder, UGCELLDATA_NUMBER);
  // Set here because OnSetup handles the order column in a branch of its own and does not reach
  // the one that makes the remaining columns read-only.
  order.readOnly = 1;
  const _COLATTRIBUTE input = RnColumn(kRnInputOrder, UGCELLDATA_NUMBER);
  const _COLATTRIBUTE length = RnColumn(kRnLength, UGCELLDATA_NUMBER, 4, kRnUnitMetre);
  const _COLATTRIBUTE text[] = {RnColumn(kRnRoutenum, UGCELLDATA_STRING), RnColumn(kRnConnectnum, UGCELLDATA_STRING),
                                RnColumn(kRnClass, UGCELLDATA_STRING), RnColumn(kRnAttribute, UGCELLDATA_STRING)};
  switch (mode) {
    case CRenumberGrid::kRoutenum:
      return {order, input, text[1], text[2], text[3], length, RnTargetColumn(),
              RnColumn(kRnCurrentRoutenum, UGCELLDATA_STRING), RnNewNumberColumn(kRnNewRoutenum)};
    case CRenumberGrid::kSubnum:
      return {order, input, text[0], text[1], text[2], text[3], length, RnTargetColumn(),
              RnColumn(kRnCurrentSubnum, UGCELLDATA_STRING), RnNewNumberColumn(kRnNewSubnum)};
    default:
      return {order,
              input,
              text[0],
              RnColumn(kRnSpno, UGCELLDATA_NUMBER),
              RnColumn(kRnManholeCode, UGCELLDATA_STRING),
              text[2],
              RnTargetColumn(),
              RnColumn(kRnCurrentMholeno, UGCELLDATA_STRING),
              RnNewNumberColumn(kRnNewMholeno)};
  }
}

int RnNewNumberHeading(int mode) {
  if (mode == CRenumberGrid::kRoutenum) return kRnNewRoutenum;
  return mode == CRenumberGrid::kSubnum ? kRnNewSubnum : kRnNewMholeno;
}

bool RnIsCurrentHeading(int heading) {
  return heading == kRnCurrentRoutenum || heading == kRnCurrentSubnum || heading == kRnCurrentMholeno;
}

// Replaces only the first "%1" and does not scan the inserted text, so a number that itself
// contains "%1" is shown as typed. Text without the mark is returned unchanged.
std::wstring RnReplaceArg(std::wstring text, const std::wstring& arg) {
  const auto mark = text.find(L"%1");
  if (mark != std::wstring::npos) text.replace(mark, 2, arg);
  return text;
}

int RnCompareInt(long long a, long long b) { return a < b ? -1 : (a > b ? 1 : 0); }

// The route-level fields a row has for the sort keys, by mode.
const CRenumberRoutenumGridData* RnRoute(const CRenumberGridData* row) {
  // Also answers for extended-number rows, which are route rows with a route number added; a row
  // of another kind gives null, which the callers test.
  return dynamic_cast<const CRenumberRoutenumGridData*>(row);
}
const CRenumberMholenoGridData* RnManhole(const CRenumberGridData* row) {
  return dynamic_cast<const CRenumberMholenoGridData*>(row);
}

// A plain route row has no separate route number field and gives an empty text; its own number is
// in "current", and the route mode has no such column.
std::wstring RnRoutenumOf(const CRenumberGridData* row) {
  if (const auto* sub = dynamic_cast<const CRenumberSubnumGridData*>(row)) return sub->routenum;
  if (const auto* manhole = RnManhole(row)) return manhole->routenum;
  return {};
}

}  // namespace

namespace {
// Built on first use and then shared by both string loaders.
const CModule& RenumberGridModule() {
  static const CModule module("DrainWrightRenumberGrid", kRenumberGridStrings);
  return module;
}
}  // namespace

std::wstring LoadRenumberGridString(std::uint32_t id) { return LoadResString(&RenumberGridModule(), id); }

// Takes the language from the caller instead of leaving the choice to LoadResString.
std::wstring LoadRenumberGridString(std::uint32_t id, bool english) {
  std::wstring text;
  RenumberGridModule().FindString(id, english ? Language::English : Language::Japanese, text);
  return text;
}

CRenumberGrid::CRenumberGrid(CObjectManager* store, std::vector<CRenumberGridData*> rows, const CRenumberArg& arg,
                             std::int32_t webId, int mode)
    : m_store(store), m_rows(std::move(rows)), m_mode(mode), m_arg(arg), m_webId(webId) {
  // Headings, class names and messages are asked for by id through LookupText, so the lookup is
  // installed before OnSetup needs any of them.
  SetTextLookup([](int id) { return LoadRenumberGridString(static_cast<std::uint32_t>(id)); });
}

// Gives -1 for a heading the mode does not show, such as the attribute in the manhole mode;
// callers test for that before using the index.
int CRenumberGrid::FindColumn(int heading) const {
  const auto it = std::find(m_headings.begin(), m_headings.end(), heading);
  return it == m_headings.end() ? -1 : static_cast<int>(it - m_headings.begin());
}

void CRenumberGrid::OnSetup() {
  std::vector<_COLATTRIBUTE> columns = RnColumnsOf(m_mode);
  const int newHeading = RnNewNumberHeading(m_mode);
  // m_headings runs parallel to the columns and is how later code learns what a column index
  // means, so it is rebuilt together with them.
  m_headings.clear();
  for (std::size_t col = 0; col < columns.size(); ++col) {
    _COLATTRIBUTE& column = columns[col];
    m_headings.push_back(column.heading);
    const int index = static_cast<int>(col);
    if (column.heading == kRnOrder) m_rowNumberColumn = index;
    else if (column.heading == newHeading) m_newCol = index;
    else if (column.heading == kRnTarget) m_targetCol = m_firstEditCol = index;
    else column.readOnly = 1;
  }
  // The column table is moved away here, so everything needed from it has to be collected in the
  // loop above.
  SetColumns(std::move(columns), 0);
  m_addRowAllowed = m_addRowOnEnter = false;
  m_rowMovesAllowed = false;
  CZunDlgGrid::OnSetup();
  AddPopupMenuItems(kRnFixMenu);
  for (int heading : {kRnClass, kRnAttribute, kRnTarget}) {
    const int col = FindColumn(heading);
    if (col < 0) continue;
    SetColMinWidth(col, 30);
    SetColMaxWidth(col, 50);
    SetColWidth(col, GetColWidth(col));
  }
  if (const int col = FindColumn(kRnInputOrder); col >= 0) {
    SetColMinWidth(col, 40);
    SetColMaxWidth(col, 60);
    SetColWidth(col, GetColWidth(col));
  }
  // Enter goes down the new numbers whatever the person's cell move mode.
  GetEditClass()->SetCursorDir(UG_EDIT_DOWN);
  SetNumberRows(static_cast<long>(m_rows.size()));
  m_counter = 0;
  for (std::size_t r = 0; r < m_rows.size(); ++r) {
    const long row = static_cast<long>(r);
    // The parameter of column -1 holds the row's data object. It has to be set before the row is
    // refreshed, since UpdateCellValue shows nothing for a row without data.
    SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(m_rows[r]));
    RefreshRow(row, 0, false, {}, true);
  }
  GotoCell(m_newCol, 0);
  UseHints(true);
}

// Fills one cell from the row's data object. An update of row 0, whatever the column, restarts the
// numbering, and each unfixed target row shown after it takes the next index. Cells with no data
// or no known heading are left alone and still answer true.
bool CRenumberGrid::UpdateCellValue(int col, long row, bool) {
  if (row == 0) m_counter = 0;  // shown from the top: the sequence starts again
  CRenumberGridData* data = RowData(row);
  if (data == nullptr || col < 0 || col >= static_cast<int>(m_headings.size())) return true;
  const int heading = m_headings[static_cast<std::size_t>(col)];
  switch (heading) {
    case kRnOrder:
      QuickSetNumber(col, row, data->order);
      return true;
    case kRnInputOrder:
      QuickSetNumber(col, row, data->inputOrder);
      return true;
    case kRnTarget:
      QuickSetBool(col, row, data->target);
      return true;
    default:
      break;
  }
  if (RnIsCurrentHeading(heading)) {
    CUGCell cell;
    // The whole cell is read, changed and written back, so that its other properties survive the
    // new text and the bold font.
    GetCell(col, row, &cell);
    cell.SetText(data->current);
    cell.SetFont(GetBoldFont());
    SetCell(col, row, &cell);
    return true;
  }
  if (col == m_newCol) {
    ShowNewNumber(col, row, *data);
    return true;
  }
  // The row types differ by mode. When the cast fails the cell keeps what it had.
  if (m_mode == kMholeno) {
    if (const auto* manhole = RnManhole(data)) ShowMholenoCell(col, row, heading, *manhole);
  } else if (m_mode == kSubnum) {
    if (const auto* sub = dynamic_cast<const CRenumberSubnumGridData*>(data)) ShowSubnumCell(col, row, heading, *sub);
  } else if (const auto* route = RnRoute(data)) {
    ShowRoutenumCell(col, row, heading, *route);
  }
  return true;
}

// Showing the cell also computes the number: the result is written to data.newNumber, which
// sorting uses later. A target row takes the next index, another row repeats its current number,
// and a fixed row keeps its number without using up an index. With format "#", start 1 and three
// target rows of which the middle one is fixed at "X", the column reads 1, X, 2.
void CRenumberGrid::ShowNewNumber(int col, long row, CRenumberGridData& data) {
  if (!data.fixed) {
    if (data.target) data.newNumber = MakeNewNumber(m_counter++, data.current, data);
    else data.newNumber = data.current;
  }
  const auto& s = Settings();
  QuickSetText(col, row, data.newNumber);
  // Clears a mark left by validation, together with its background colour below, so that OnHint no
  // longer shows a message for the cell.
  SetCellParam(col, row, 0);
  QuickSetBackColor(col, row, s.m_clrGridBk);
  QuickSetTextColor(col, row, data.fixed ? s.m_clrGridFix : s.m_clrGridText);
  QuickSetHTextColor(col, row, data.fixed ? s.m_clrGridFix : s.m_clrGridText);
}

// Answers whether the heading belongs to a route row. A class or attribute outside the known range
// writes nothing into the cell.
bool CRenumberGrid::ShowRoutenumCell(int col, long row, int heading, const CRenumberRoutenumGridData& data) {
  switch (heading) {
    case kRnConnectnum:
      QuickSetText(col, row, data.connectnum);
      return true;
    case kRnClass:
      if (data.routeClass == 0 || data.routeClass == 1)
        QuickSetText(col, row, LookupText(data.routeClass == 0 ? kRnMainLine : kRnBranchLine));
      return true;
    case kRnAttribute:
      // Attribute 1 gives id 2757, "Existing"; the range test keeps other values from reaching
      // unrelated texts.
      if (data.attribute >= 0 && data.attribute <= 2) QuickSetText(col, row, LookupText(kRnNew + data.attribute));
      return true;
    case kRnLength:
      QuickSetNumber(col, row, data.length);
      return true;
    default:
      return false;
  }
}

bool CRenumberGrid::ShowSubnumCell(int col, long row, int heading, const CRenumberSubnumGridData& data) {
  if (heading == kRnRoutenum) {
    QuickSetText(col, row, data.routenum);
    return true;
  }
  // Apart from the route number, an extended-number row shows the same fields as a route row.
  return ShowRoutenumCell(col, row, heading, data);
}

bool CRenumberGrid::ShowMholenoCell(int col, long row, int heading, const CRenumberMholenoGridData& data) {
  switch (heading) {
    case kRnRoutenum:
      QuickSetText(col, row, data.routenum);
      return true;
    case kRnSpno:
      QuickSetNumber(col, row, data.spno);
      return true;
    case kRnManholeCode:
      QuickSetText(col, row, data.manholeCode);
      return true;
    case kRnClass:
      // Here the class column means new (0) or existing (1), not main or branch line as it does
      // for routes.
      if (data.nodeClass == 0 || data.nodeClass == 1) QuickSetText(col, row, LookupText(kRnNew + data.nodeClass));
      return true;
    default:
      return false;
  }
}

// Formats the number, then in the manhole mode lets the resolver work on the result if both a
// macro argument and a resolver are present. In every other case the formatted text is final.
std::wstring CRenumberGrid::MakeNewNumber(int index, const std::wstring& current, const CRenumberGridData& row) const {
  std::wstring text = MakeRenumberNumber(m_arg.format, index, current);
  if (m_mode != kMholeno || m_arg.macroArg == nullptr || !m_resolver) return text;
  const auto* manhole = RnManhole(&row);
  if (manhole == nullptr) return text;
  // The resolver works on a copy, so when it answers false the formatted text is used unchanged,
  // whatever it wrote.
  std::wstring resolved = text;
  if (m_resolver(manhole->routeId, manhole->spanId, manhole->id, *m_arg.macroArg, resolved)) text = resolved;
  return text;
}

// Goes through all rows from 0 so that the counter restarts and the indexes follow the order on
// screen. Before setup there is no new-number column and nothing happens.
void CRenumberGrid::ShowNewNumbers() {
  if (m_newCol < 0) return;
  for (long r = 0; r < GetNumberRows(); ++r) UpdateCellValue(m_newCol, r, false);
  RedrawCol(m_newCol);
}

void CRenumberGrid::SetRenumberArg(const CRenumberArg& arg) {
  m_arg = arg;
  // Applies the new format to the whole column at once; fixed rows keep their numbers.
  ShowNewNumbers();
}

// Ties the grid rows to the data objects again in the present order of m_rows and refreshes them.
// A negative sortCol leaves the heading's sort state as the caller set it; otherwise the old sort
// column is cleared first and the given one set at the end.
void CRenumberGrid::LoadRows(int sortCol, int direction) {
  SetPaintMode(false);
  if (sortCol >= 0 && GetSortColumn() >= 0) SetSortColumn(GetSortColumn(), 0, false);
  ClearSelections();
  SetNumberRows(static_cast<long>(m_rows.size()));
  for (std::size_t r = 0; r < m_rows.size(); ++r) {
    const long row = static_cast<long>(r);
    // After a sort the same grid row stands for another object, so each pointer is set again
    // before its row is refreshed.
    SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(m_rows[r]));
    RefreshRow(row, 0, false, {}, false);
  }
  if (sortCol >= 0) SetSortColumn(sortCol, direction, direction != 0);
  if (m_newCol >= 0) GotoCell(m_newCol, 0);
  // Painting was switched off at the top, so the reload appears in one step; an early return added
  // between the two calls would leave the grid unpainted.
  SetPaintMode(true);
}

void CRenumberGrid::OnSheetSetup(int sheet) {
  CZunDlgGrid::OnSheetSetup(sheet);
  // The grid starts unsorted: heading clicks sort only once the dialog has loaded its rows with
  // a sort column and direction.
  if (m_rowNumberColumn >= 0) SetSortColumn(m_rowNumberColumn, 0, false);
}

// Sorts by the heading: ascending (1) the first time, descending (2) when the same column is
// already ascending, and ascending again after that. A click already processed, an empty grid, an
// unsorted state or a position outside the columns does nothing.
void CRenumberGrid::OnTH_DClicked(int col, long, bool processed) {
  if (processed || GetNumberRows() == 0 || GetSortState() == 0 || col < 0 ||
      col >= static_cast<int>(m_headings.size()))
    return;
  ClearSelections();
  const int old = GetSortColumn();
  if (old >= 0) QuickSetCellType(old, -1, UGCT_NORMAL);
  const int direction = (col == old && GetSortState() == 1) ? 2 : 1;
  SetSortColumn(col, direction, false);
  // The list must be sorted before LoadRows ties rows to objects. The -1 keeps the sort column set
  // just above.
  SortRows(col, direction);
  LoadRows(-1, direction);
}

// Reorders m_rows only; the grid shows the result after LoadRows. Keys that the rows of a mode do
// not have compare as equal, which leaves those rows in their present order.
void CRenumberGrid::SortRows(int col, int direction) {
  const int heading = m_headings[static_cast<std::size_t>(col)];
  const std::size_t count = static_cast<std::size_t>(GetNumberRows());
  // The row count picks natural or plain text order once for the whole sort; changing between them
  // midway would make the comparisons contradict each other.
  const auto text = [count](const std::wstring& a, const std::wstring& b) { return CompareRenumberText(a, b, count); };
  const auto compare = [&](const CRenumberGridData* a, const CRenumberGridData* b) -> int {
    const auto* ra = RnRoute(a);
    const auto* rb = RnRoute(b);
    switch (heading) {
      case kRnOrder: return RnCompareInt(a->order, b->order);
      case kRnInputOrder: return RnCompareInt(a->inputOrder, b->inputOrder);
      case kRnRoutenum: return text(RnRoutenumOf(a), RnRoutenumOf(b));
      case kRnConnectnum: return ra && rb ? text(ra->connectnum, rb->connectnum) : 0;
      case kRnClass:
        // Route rows compare line class and manhole rows node class, as the class column shows
        // them.
        if (ra && rb) return RnCompareInt(ra->routeClass, rb->routeClass);
        if (RnManhole(a) && RnManhole(b)) return RnCompareInt(RnManhole(a)->nodeClass, RnManhole(b)->nodeClass);
        return 0;
      case kRnAttribute: return ra && rb ? RnCompareInt(ra->attribute, rb->attribute) : 0;
      case kRnSpno: return RnManhole(a) && RnManhole(b) ? RnCompareInt(RnManhole(a)->spno, RnManhole(b)->spno) : 0;
      case kRnManholeCode:
        return RnManhole(a) && RnManhole(b) ? text(RnManhole(a)->manholeCode, RnManhole(b)->manholeCode) : 0;
      // zun_compare_double answers -1 when the first is the greater: negated, the shorter
      // length comes first in ascending order like every other key.
      case kRnLength: return ra && rb ? -zun_compare_double(ra->length, rb->length, 1e-5) : 0;
      // Unchecked rows come first in ascending order.
      case kRnTarget: return RnCompareInt(a->target ? 1 : 0, b->target ? 1 : 0);
      case kRnCurrentRoutenum:
      case kRnCurrentSubnum:
      case kRnCurrentMholeno: return text(a->current, b->current);
      case kRnNewRoutenum:
      case kRnNewSubnum:
      case kRnNewMholeno: return text(a->newNumber, b->newNumber);
      default: return 0;
    }
  };
  // A merge sort: a comparison that is not a strict order (lengths equal within a tolerance)
  // then only leaves such rows in some order, never outside the list.
  std::stable_sort(m_rows.begin(), m_rows.end(), [&](const CRenumberGridData* a, const CRenumberGridData* b) {
    const int c = compare(a, b);
    // Descending swaps the test rather than reversing the result, so rows with equal keys keep
    // their earlier order in both directions.
    return direction == 2 ? c > 0 : c < 0;
  });
}

// Stores a typed new number and fixes the row, so that later renumbering leaves it alone. Other
// columns answer true with nothing stored.
bool CRenumberGrid::SetCellText(int col, long row, const std::wstring& text, bool) {
  if (col != m_newCol) return true;
  CRenumberGridData* data = RowData(row);
  // Leaving the cell with its text unchanged must not fix the row, or just passing through with
  // Enter would take it out of the sequence.
  if (data == nullptr || text == QuickGetText(col, row)) return true;
  const auto& s = Settings();
  QuickSetText(col, row, text);
  SetCellParam(col, row, 0);
  QuickSetBackColor(col, row, s.m_clrGridBk);
  QuickSetTextColor(col, row, s.m_clrGridFix);
  QuickSetHTextColor(col, row, s.m_clrGridFix);
  data->newNumber = text;
  data->fixed = true;
  return true;
}

// Stores the check and renumbers the whole column, since the index of every later target row can
// shift. With three rows numbered 1, 2, 3, clearing the middle check gives 1, its current number,
// 2.
bool CRenumberGrid::SetCellCheck(int col, long row, bool checked, bool) {
  if (col != m_targetCol) return false;
  CRenumberGridData* data = RowData(row);
  if (data == nullptr) return false;
  data->target = checked;
  ShowNewNumbers();
  return true;
}

// The condition shared by the Fix command and its menu state. Both use RowData without a null test
// after it answers true, so the test for a data object has to stay here.
bool CRenumberGrid::CanFixCurrent() const {
  if (IsHighlightRow()) return false;
  const _COLATTRIBUTE* column = GetColumn(GetCurrentCol());
  return column != nullptr && column->fixKind != 0 && RowData(GetCurrentRow()) != nullptr;
}

void CRenumberGrid::OnEditFix() {
  if (!CanFixCurrent()) return;
  const int col = GetCurrentCol();
  const long row = GetCurrentRow();
  CRenumberGridData* data = RowData(row);
  // Only the flag and the colour change here; the number stays as shown. Once unfixed, it is
  // computed again the next time the cell is updated.
  data->fixed = !data->fixed;
  SetCellFixedColor(col, row, data->fixed);
}

void CRenumberGrid::OnUpdateEditFix(HxCmdState* state) {
  // Disabled first, so that the early return leaves the command off.
  state->Enable(false);
  if (!CanFixCurrent()) return;
  state->Enable(true);
  const bool fixed = RowData(GetCurrentRow())->fixed;
  const std::wstring heading = LookupText(m_headings[static_cast<std::size_t>(GetCurrentCol())]);
  // The menu text names the column, for example "Fixing Route number after transfer", and offers
  // to unfix when the row is already fixed.
  state->SetText(RnReplaceArg(LookupText(fixed ? kZunUnfixMenuId : kZunFixMenuId), heading));
}

bool CRenumberGrid::ValidateNewRouteNumbers(std::int32_t webId) { return ValidateNewRouteNumbers(webId, {}); }

bool CRenumberGrid::ValidateNewRouteNumbers(const std::wstring& flowEndName) {
  return ValidateNewRouteNumbers(flowEndName, {});
}

// Takes the reserved flow-end name from the web's attribute. Without a store or a web the name
// stays empty and reserves nothing, while the empty, duplicate and kept-number checks still run.
bool CRenumberGrid::ValidateNewRouteNumbers(std::int32_t webId, const std::vector<std::wstring>& kept) {
  std::wstring reserved;
  if (m_store != nullptr)
    if (const CWeb* web = m_store->GetWebObjectOriginal(webId)) reserved = web->GetSubAttribute(L"wbendrname");
  return ValidateNewRouteNumbers(reserved, kept);
}

// Checks the numbers as the cells show them, marks each rejected cell and moves to the first one.
// True means that no row was rejected, or that there is no new-number column yet.
bool CRenumberGrid::ValidateNewRouteNumbers(const std::wstring& flowEndName, const std::vector<std::wstring>& kept) {
  if (m_newCol < 0) return true;
  std::vector<std::wstring> numbers;
  numbers.reserve(static_cast<std::size_t>(GetNumberRows()));
  for (long r = 0; r < GetNumberRows(); ++r) numbers.push_back(QuickGetText(m_newCol, r));
  const std::vector<std::uint32_t> marks = ValidateRenumberRouteNumbers(numbers, flowEndName, kept);
  long first = -1;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (marks[i] == 0) continue;
    const long row = static_cast<long>(i);
    // The mark is kept in the cell's parameter, where OnHint finds it; showing or typing a new
    // number sets it back to 0.
    SetCellParam(m_newCol, row, static_cast<CUGCell::Param>(marks[i]));
    QuickSetBackColor(m_newCol, row, GetStateColor(64));
    if (first < 0) first = row;
  }
  if (first < 0) return true;
  GotoCell(m_newCol, first);
  RedrawCol(m_newCol);
  return false;
}

// Gives the message for a cell that validation marked, and false with the text untouched for a
// cell carrying none of the three marks.
int CRenumberGrid::OnHint(int col, long row, int, std::wstring* text) {
  const CUGCell::Param mark = GetCellParam(col, row);
  if (mark == kRnEnterRoutenum || mark == kRnDuplicateRoutenum) {
    *text = LookupText(static_cast<int>(mark));
    return true;
  }
  // This message has a place for the number, so it is handled apart from the other two and filled
  // with the cell's own text.
  if (mark == kRnReservedFlowEnd) {
    *text = RnReplaceArg(LookupText(kRnReservedFlowEnd), QuickGetText(col, row));
    return true;
  }
  return false;
}

}  // namespace dw
