// The longitudinal layout dialog's page-layout grid: one row per layout row of the page, edited in
// place.
#include "app/grids/profile_layout_grid.h"

#include <algorithm>
#include <cwchar>

#include "app/document/doc_network.h"
#include "app/grids/dialog_grid_column.h"
#include "app/grids/layout_grid_strings.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"
#include "records/kinds/span.h"
#include "base/text/number_text.h"

namespace dw {

namespace {

// All bits set, so it equals the -1 of a failed span lookup once that is cast to unsigned.
// ApplySpan stores such a result directly, and SpanCountOf and ValidateRows treat it as no route
// or span.
constexpr uint32_t kNoId = static_cast<uint32_t>(-1);
// The sub-menu of the grid menu resource with the Fix command.
constexpr int kFixSubMenu = 3;

// A typed whole number: digits with an optional sign and nothing else.
bool ParseWhole(const std::wstring& text, long* value) {
  // An empty text is refused here, and one with anything after the digits is refused below: "12"
  // gives 12, "12a" and "1.5" fail. On failure *value keeps what the caller put there.
  if (text.empty()) return false;
  wchar_t* end = nullptr;
  const long v = std::wcstol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != L'\0') return false;
  *value = v;
  return true;
}

}  // namespace

// The heading string id of a column is also its identity: the setters switch on it and FindColumn
// searches for it, so a heading may appear once at most. The lookup turns these ids into text.
CProfileLayoutGrid::CProfileLayoutGrid() {
  SetTextLookup([](int id) { return LoadLayoutGridString(static_cast<uint32_t>(id)); });
  constexpr int N = UGCELLDATA_NUMBER, S = UGCELLDATA_STRING;
  SetColumns({DialogGridColumn(IDS_LG_ORDER, UGCT_NORMAL, N, true),
              DialogGridColumn(IDS_LG_PAGE, UGCT_NORMAL, N, false),
              DialogGridColumn(IDS_LG_WEB_NAME, UGCT_DROPLIST, S, false),
              DialogGridColumn(IDS_LG_DIRECTION, UGCT_DROPLIST, S, false, 0, 0, IDS_LG_DIRECTION_ENTRIES),
              DialogGridColumn(IDS_LG_FIRST_ROUTE, UGCT_NORMAL, S, false),
              DialogGridColumn(IDS_LG_FIRST_SPAN, UGCT_SPIN, N, false),
              DialogGridColumn(IDS_LG_LAST_ROUTE, UGCT_NORMAL, S, false),
              DialogGridColumn(IDS_LG_LAST_SPAN, UGCT_SPIN, N, false),
              DialogGridColumn(IDS_LG_COLUMN_SETTING, UGCT_DROPLIST, S, false, 0, 0, IDS_LG_COLUMN_ENTRIES),
              DialogGridColumn(IDS_LG_ADD_DIST, UGCT_NORMAL, N, false, IDS_LG_UNIT_M, 4),
              DialogGridColumn(IDS_LG_START_POS, UGCT_NORMAL, N, false, IDS_LG_UNIT_MM, 4),
              DialogGridColumn(IDS_LG_LENGTH, UGCT_NORMAL, N, true, IDS_LG_UNIT_MM, 4),
              DialogGridColumn(IDS_LG_END_POS, UGCT_NORMAL, N, true, IDS_LG_UNIT_MM, 4),
              DialogGridColumn(IDS_LG_DL_HEIGHT, UGCT_SPIN, N, false, IDS_LG_UNIT_M, 0, 0, 2)});
}

CProfileLayoutGrid::~CProfileLayoutGrid() = default;

int CProfileLayoutGrid::FindColumn(int headingId) const {
  // GetColumn gives null past the last column, which ends the search; -1 then tells the caller
  // that the grid has no such column.
  for (int c = 0; const _COLATTRIBUTE* column = GetColumn(c); ++c)
    if (column->heading == headingId) return c;
  return -1;
}

// Fills the web name list from m_webs, one name per line and in the same order, because
// SetCellListIndex uses the chosen index straight into m_webs. The direction and column setting
// lists take their entries from the string named in their column definition.
void CProfileLayoutGrid::GetDropListEntries(int col, std::wstring* entries) {
  entries->clear();
  const _COLATTRIBUTE* column = GetColumn(col);
  if (column == nullptr || column->heading != IDS_LG_WEB_NAME) return;
  for (const CKeyValue& web : m_webs) *entries += web.GetValueRef() + L"\n";
}

// The web list and the page have to be in place before this runs: the column width is measured
// from m_webs and the rows come from m_page.
void CProfileLayoutGrid::OnSetup() {
  // Column 0 is the order column, which is read-only and numbered by the grid, so editing starts
  // at column 1. Moving the order column in the constructor's list means changing this too.
  m_firstEditCol = 1;
  m_firstEditRow = 0;
  m_rowNumberColumn = FindColumn(IDS_LG_ORDER);
  m_addRowAllowed = m_addRowOnEnter = true;
  m_insertAtCursorAllowed = true;
  m_rowDeleteAllowed = true;
  CZunDlgGrid::OnSetup();
  // The web names are as wide as the widest of them, with room for the drop button.
  if (const int webCol = FindColumn(IDS_LG_WEB_NAME); webCol >= 0) {
    int widest = GetColWidth(webCol);
    std::vector<std::wstring> names;
    names.reserve(m_webs.size());
    for (const CKeyValue& web : m_webs) names.push_back(web.GetValueRef());
    widest = std::max(widest, WidestCellText(names, 3));
    SetColWidth(webCol, widest + 100);
  }
  // The two fixed lists keep room for their drop button beside the widest entry.
  for (const int heading : {IDS_LG_DIRECTION, IDS_LG_COLUMN_SETTING})
    if (const int col = FindColumn(heading); col >= 0) SetColWidth(col, GetColWidth(col) + 24);
  LoadRows(false);
  // The context menu offers Fix (F10) for the datum line elevations.
  AddPopupMenuItems(kFixSubMenu);
}

// Builds the grid rows from the page's layout, row r showing layout entry r. With clear set, the
// old rows go first, and m_ready stays false until the new ones are complete. Without a page the
// grid ends up empty.
void CProfileLayoutGrid::LoadRows(bool clear) {
  if (clear) {
    SetNumberRows(0);
    m_ready = false;
  }
  const long count = m_page != nullptr ? m_page->GetLayoutSize() : 0;
  SetNumberRows(count);
  for (long r = 0; r < count; ++r) {
    if (m_rowLoadStep) m_rowLoadStep(r, count);
    // The row keeps a plain pointer to the page's own object, so an edit changes the page
    // directly. It is set before the row is refreshed, since UpdateCellValue leaves a row without
    // an object blank.
    SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(m_page->GetLayoutDat(static_cast<int>(r))));
    ApplyColDefaultsToRow(r);
    RefreshRow(r, 0, false, {}, true);
  }
  RedrawAll();
  m_ready = true;
  m_rowsFilled += count;
}

// Returns false in every case, so that a setter can refuse a value with a single return statement.
// The text is kept in m_refusalText even when interactive is false and neither beep nor message is
// given.
bool CProfileLayoutGrid::Refuse(const std::wstring& text, bool interactive) {
  m_refusalText = text;
  if (interactive) {
    GetMessageOutput().Beep();
    GetMessageOutput().ShowMessage(text);
  }
  return false;
}

// Looks the number up within the row's own web, so the same number in another web does not count.
// Returns 0 when there is no document or no such route.
int32_t CProfileLayoutGrid::FindRoute(const CProfileLayoutDat& row, const std::wstring& number) const {
  int32_t routeId = 0;
  if (m_doc == nullptr || m_doc->Network().FindRouteIdByRoutenum(static_cast<int32_t>(row.GetWebID()), number, routeId, 0) == 0)
    return 0;
  return routeId;
}

// Gives 0 for a missing document and for both forms of "no route", 0 and kNoId. Callers store the
// count as the upper limit for span numbers, so 0 leaves no number that can be accepted.
int32_t CProfileLayoutGrid::SpanCountOf(uint32_t routeId) const {
  IdList spans;
  if (m_doc == nullptr || routeId == 0 || routeId == kNoId) return 0;
  m_doc->Network().GetSortSpanIdList(static_cast<int32_t>(routeId), spans);
  return static_cast<int32_t>(spans.size());
}

// Brings one cell back in line with the row's object after a setter has changed a field other than
// the one being edited. A heading the grid lacks is ignored.
void CProfileLayoutGrid::ShowCell(int headingId, long row) {
  const int col = FindColumn(headingId);
  if (col < 0) return;
  UpdateCellValue(col, row, false);
  RedrawCell(col, row);
}

// A route number given to a row by any way: found in the row's web it brings its span count and
// the span at the drawing direction's end; not found it leaves the row for the validation.
void CProfileLayoutGrid::ApplyRoute(CProfileLayoutDat& row, bool first, const std::wstring& number) {
  const int32_t routeId = FindRoute(row, number);
  // Direction 1 runs from the highest span number down to 1. For a route of 5 spans the first span
  // becomes 5 and the last becomes 1; in the other direction they are 1 and 5.
  const bool upward = row.GetDir() == 1;
  if (first) {
    row.SetStRouteName(number.c_str());
    if (routeId != 0) {
      const int32_t count = SpanCountOf(static_cast<uint32_t>(routeId));
      row.SetStRouteID(static_cast<uint32_t>(routeId));
      row.SetStMaxSpanNum(count);
      row.SetStSpanNum(upward ? count : 1);
      // The span id is looked up from the number stored just above, so the number has to be set
      // first. The same holds for the last span below.
      row.SetSTSpanID(static_cast<uint32_t>(m_doc->Network().GetSpanIdByNo(routeId, row.GetStSpanNum())));
    } else {
      // The name stays as given while the ids are set to kNoId, which ValidateRows later reports
      // as a missing route. The maximum of 0 also makes SetCellInt refuse span numbers until a
      // route is found.
      row.SetStRouteID(kNoId);
      row.SetStSpanNum(0);
      row.SetSTSpanID(kNoId);
      row.SetStMaxSpanNum(0);
    }
  } else {
    row.SetEndRouteName(number.c_str());
    if (routeId != 0) {
      const int32_t count = SpanCountOf(static_cast<uint32_t>(routeId));
      row.SetEndRouteID(static_cast<uint32_t>(routeId));
      row.SetEndMaxSpanNum(count);
      row.SetEndSpanNum(upward ? 1 : count);
      row.SetEndSpanID(static_cast<uint32_t>(m_doc->Network().GetSpanIdByNo(routeId, row.GetEndSpanNum())));
    } else {
      row.SetEndRouteID(kNoId);
      row.SetEndSpanNum(1);
      row.SetEndSpanID(kNoId);
      row.SetEndMaxSpanNum(0);
    }
  }
}

// Stores a span number together with the matching span id, so the two stay in step. The number is
// not checked here: SetCellInt tests the range and SetCellSpin wraps it before calling.
void CProfileLayoutGrid::ApplySpan(CProfileLayoutDat& row, bool first, int32_t number) {
  const uint32_t routeId = first ? row.GetStRouteID() : row.GetEndRouteID();
  const int32_t spanId =
      m_doc != nullptr && routeId != kNoId ? m_doc->Network().GetSpanIdByNo(static_cast<int32_t>(routeId), number) : -1;
  if (first) {
    row.SetStSpanNum(number);
    row.SetSTSpanID(static_cast<uint32_t>(spanId));
  } else {
    row.SetEndSpanNum(number);
    row.SetEndSpanID(static_cast<uint32_t>(spanId));
  }
}

// Creates the layout entry behind a new grid row, starting from m_template. Web and page follow
// the remembered row if there is one, otherwise the first web and page 1. Null means that nothing
// was added to the page.
void* CProfileLayoutGrid::CreateRowObject(int, long row, bool inserting) {
  if (m_page == nullptr) return nullptr;
  auto object = std::make_unique<CProfileLayoutDat>(m_template);
  const auto* from = static_cast<const CProfileLayoutDat*>(GetRememberedRowObject());
  if (inserting && from != nullptr) {
    // An inserted row takes the order number of the remembered row, while an appended one is
    // numbered from the grid's row count.
    object->SetOrder(from->GetOrder());
  } else {
    object->SetOrder(static_cast<int32_t>(GetNumberRows()));
  }
  if (from != nullptr) {
    object->SetWebID(from->GetWebID());
    object->SetWebName(from->GetWebName().c_str());
    object->SetPage(from->GetPage());
  } else {
    if (!m_webs.empty()) {
      // The web list holds its ids as decimal text in the key, with the name as value; a key "12"
      // becomes web id 12.
      object->SetWebID(static_cast<uint32_t>(std::wcstoul(m_webs.front().GetKeyRef().c_str(), nullptr, 10)));
      object->SetWebName(m_webs.front().GetValueRef().c_str());
    }
    object->SetPage(1);
  }
  // The plain pointer is taken before the move below hands the object to the page. Afterwards the
  // page owns it and the unique_ptr is empty, so the grid row can be linked through raw alone.
  CProfileLayoutDat* raw = object.get();
  // The position is held between 0 and the layout size, so a row past the end is appended: with 4
  // entries, row 9 goes in at index 4.
  const int index = std::clamp(static_cast<int>(row), 0, m_page->GetLayoutSize());
  if (m_page->InsertLayoutDat(std::move(object), index) != 0) return nullptr;
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(raw));
  return raw;
}

// The page deletes the layout row at the row's order; a row whose order does not name it there
// is refused before the grid removes anything, so that grid and page stay in step.
bool CProfileLayoutGrid::CanDeleteRow(int, long row) {
  const CProfileLayoutDat* object = RowData(row);
  if (object == nullptr || m_page == nullptr) return false;
  // Orders count from 1 and layout indexes from 0, so order 3 names entry 2. The entry found there
  // must be this very object, not merely one with the same values.
  const int index = object->GetOrder() - 1;
  if (index >= 0 && index < m_page->GetLayoutSize() && m_page->GetLayoutDat(index) == object) return true;
  GetUserInterface().MessageBox(LoadLayoutGridString(IDS_LG_DELETE_FAILED), LoadLayoutGridString(IDS_LG_CAPTION),
                                MsgButtons::Ok, MsgIcon::Error, MsgResult::Ok);
  return false;
}

// Returns the order of the deleted entry, 0 when the page refuses the deletion, and -1 when the
// row has no object or there is no page.
int CProfileLayoutGrid::DeleteRowObject(long row) {
  const CProfileLayoutDat* object = RowData(row);
  if (object == nullptr || m_page == nullptr) return -1;
  // The order is copied out first, because object must not be used once the page has deleted the
  // entry. The row's pointer is cleared for the same reason.
  const int order = object->GetOrder();
  SetCellParam(-1, row, 0);
  if (m_page->DeleteLayoutDat(order - 1) != 0) {
    GetUserInterface().MessageBox(LoadLayoutGridString(IDS_LG_DELETE_FAILED), LoadLayoutGridString(IDS_LG_CAPTION),
                                  MsgButtons::Ok, MsgIcon::Error, MsgResult::Ok);
    return 0;
  }
  return order;
}

// Takes whole numbers for the page, the span numbers and the datum line. False means that the
// value was refused and the object is unchanged; a column not handled here returns true without
// storing anything.
bool CProfileLayoutGrid::SetCellInt(int col, long row, long value, bool interactive) {
  CProfileLayoutDat* object = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (object == nullptr || column == nullptr) return true;
  switch (column->heading) {
    case IDS_LG_PAGE:
      if (value <= 0) return Refuse(LoadLayoutGridString(IDS_LG_PAGE_ABOVE_ZERO), interactive);
      object->SetPage(static_cast<int32_t>(value));
      return true;
    case IDS_LG_FIRST_SPAN:
    case IDS_LG_LAST_SPAN: {
      const bool first = column->heading == IDS_LG_FIRST_SPAN;
      const int32_t count = first ? object->GetStMaxSpanNum() : object->GetEndMaxSpanNum();
      // The limits come from the route last applied to this end of the range. While no route is
      // known the count is 0, and every number is refused.
      if (value < 1 || value > count)
        return Refuse(LayoutGridRangeText(static_cast<uint32_t>(column->heading), 1, count), interactive);
      ApplySpan(*object, first, static_cast<int32_t>(value));
      return true;
    }
    case IDS_LG_DL_HEIGHT:
      object->SetDlhi(static_cast<double>(value));
      // Entering a datum line elevation also fixes it, and the cell takes the fixed colour at
      // once. SetCellSpin does the same for the spin buttons.
      object->SetDlFixFlg(true);
      SetCellFixedColor(col, row, true);
      return true;
    default:
      return true;
  }
}

bool CProfileLayoutGrid::SetCellDouble(int col, long row, double value, bool interactive) {
  CProfileLayoutDat* object = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (object == nullptr || column == nullptr) return true;
  if (column->heading == IDS_LG_ADD_DIST) {
    object->SetAddDist(value);
  } else if (column->heading == IDS_LG_START_POS) {
    if (value < 0) return Refuse(LoadLayoutGridString(IDS_LG_START_POS_NEGATIVE), interactive);
    object->SetStPosition(value);
    // The end position is derived from start and length and has a read-only column, so it is
    // rewritten with each new start: length 180 and start 20 give 200.
    object->SetEndPosition(object->GetLength() + value);
    ShowCell(IDS_LG_END_POS, row);
    RedrawAll();
  }
  return true;
}

// Handles the two route number columns; text for other columns is accepted without effect. A route
// that is found also resets the span number at that end, which is why the span cell is shown
// again.
bool CProfileLayoutGrid::SetCellText(int col, long row, const std::wstring& text, bool interactive) {
  CProfileLayoutDat* object = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (object == nullptr || column == nullptr) return true;
  if (column->heading != IDS_LG_FIRST_ROUTE && column->heading != IDS_LG_LAST_ROUTE) return true;
  const bool first = column->heading == IDS_LG_FIRST_ROUTE;
  // The typed number in its plain form; one the row's web does not have is refused, with what
  // was typed, before it reaches the row.
  const std::wstring number = PlainTypedName(text);
  if (FindRoute(*object, number) == 0)
    return Refuse(LoadLayoutGridString(first ? IDS_LG_NO_START_ROUTE : IDS_LG_NO_END_ROUTE) + L" (" + text + L")",
                  interactive);
  ApplyRoute(*object, first, number);
  ShowCell(first ? IDS_LG_FIRST_SPAN : IDS_LG_LAST_SPAN, row);
  RedrawAll();
  return true;
}

bool CProfileLayoutGrid::SetCellListIndex(int col, long row, int index, bool) {
  CProfileLayoutDat* object = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (object == nullptr || column == nullptr || index < 0) return true;
  switch (column->heading) {
    case IDS_LG_WEB_NAME: {
      if (index >= static_cast<int>(m_webs.size())) return true;
      // Routes, spans and positions belong to the old web, so the whole entry goes back to the
      // template. Order and page are saved first because they describe the row's place in the
      // layout and must survive the change.
      const int32_t order = object->GetOrder(), page = object->GetPage();
      *object = m_template;
      object->SetOrder(order);
      object->SetPage(page);
      const CKeyValue& web = m_webs[static_cast<std::size_t>(index)];
      object->SetWebID(static_cast<uint32_t>(std::wcstoul(web.GetKeyRef().c_str(), nullptr, 10)));
      object->SetWebName(web.GetValueRef().c_str());
      for (int heading : {IDS_LG_ORDER, IDS_LG_PAGE, IDS_LG_WEB_NAME, IDS_LG_FIRST_ROUTE, IDS_LG_LAST_ROUTE,
                          IDS_LG_FIRST_SPAN, IDS_LG_LAST_SPAN, IDS_LG_ADD_DIST, IDS_LG_START_POS, IDS_LG_LENGTH,
                          IDS_LG_DL_HEIGHT})
        ShowCell(heading, row);
      RedrawAll();
      return true;
    }
    case IDS_LG_DIRECTION: {
      // The list index is cast straight to the enum, and UpdateCellValue casts it back. The
      // entries in the string resource must therefore stand in the order of the enum values; the
      // column setting below depends on the same match.
      const auto dir = static_cast<CProfileLayoutDat::LAYOUTDIR>(index);
      // Choosing the direction already set must stop here, as going on would swap the two ends of
      // the range again.
      if (object->GetDir() == dir) return true;
      // The direction is stored before the range is reversed, because ApplyRoute reads it to
      // choose the span at each end.
      object->SetDir(dir);
      ReverseRouteRange(object, row);
      return true;
    }
    case IDS_LG_COLUMN_SETTING:
      object->SetSteps(static_cast<CProfileLayoutDat::COLUMNSETTING>(index));
      return true;
    default:
      return true;
  }
}

// Swaps the two ends of the row's range. First route A with span 2 and last route B with span 7
// become first route B with span 7 and last route A with span 2.
void CProfileLayoutGrid::ReverseRouteRange(CProfileLayoutDat* object, long row) {
  if (object == nullptr) return;
  // All four values are copied before anything is written, since the first ApplyRoute call already
  // overwrites the start route and its span number.
  const std::wstring firstRoute = object->GetStRouteName(), lastRoute = object->GetEndRouteName();
  const int32_t firstSpan = object->GetStSpanNum(), lastSpan = object->GetEndSpanNum();
  ApplyRoute(*object, true, lastRoute);
  ApplyRoute(*object, false, firstRoute);
  const int firstSpanCol = FindColumn(IDS_LG_FIRST_SPAN), lastSpanCol = FindColumn(IDS_LG_LAST_SPAN);
  // ApplyRoute has just set the span numbers to the ends of the routes, so the earlier numbers are
  // put back afterwards. By then each end has the span count of its new route, which SetCellInt
  // needs for its range test.
  SetCellInt(firstSpanCol, row, lastSpan, true);
  SetCellInt(lastSpanCol, row, firstSpan, true);
  for (int heading : {IDS_LG_FIRST_ROUTE, IDS_LG_LAST_ROUTE, IDS_LG_FIRST_SPAN, IDS_LG_LAST_SPAN}) ShowCell(heading, row);
  RedrawRow(row);
}

// Spin cells: the buttons step by one and wrap round the span count; a typed number is held to
// the range as a typed value in any number cell is.
bool CProfileLayoutGrid::SetCellSpin(int col, long row, int step, const std::wstring& text, bool interactive) {
  CProfileLayoutDat* object = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (object == nullptr || column == nullptr) return true;
  long typed = 0;
  // Step 2 means a typed text, 0 the button that adds one, and any other value the button that
  // takes one away. The text is parsed for step 2 alone.
  if (step == 2 && !ParseWhole(text, &typed)) return false;
  if (column->heading == IDS_LG_FIRST_SPAN || column->heading == IDS_LG_LAST_SPAN) {
    const bool first = column->heading == IDS_LG_FIRST_SPAN;
    if (step == 2) {
      if (!SetCellInt(col, row, typed, interactive)) return false;
    } else {
      const int32_t count = first ? object->GetStMaxSpanNum() : object->GetEndMaxSpanNum();
      // Without a known route there is nothing to step through, so the buttons leave the row as it
      // is.
      if (count <= 0) return true;
      int32_t number = (first ? object->GetStSpanNum() : object->GetEndSpanNum()) + (step == 0 ? 1 : -1);
      // With 3 spans, stepping up from 3 gives 1 and stepping down from 1 gives 3. Stepping up
      // from 0 gives 1.
      if (number > count) number = 1;
      if (number < 1) number = count;
      ApplySpan(*object, first, number);
    }
    ShowCell(column->heading, row);
    return true;
  }
  if (column->heading == IDS_LG_DL_HEIGHT) {
    // The buttons add to the stored elevation and keep its fraction, 12.5 becoming 13.5, whereas a
    // typed text has to be a whole number.
    const double value = step == 2 ? static_cast<double>(typed) : object->GetDlhi() + (step == 0 ? 1 : -1);
    object->SetDlhi(value);
    object->SetDlFixFlg(true);
    ShowCell(column->heading, row);
    return true;
  }
  return true;
}

// Copies one field of the row's object into its cell, the opposite way to the setters. It changes
// nothing in the object, so it can be called again whenever a cell may be out of date.
bool CProfileLayoutGrid::UpdateCellValue(int col, long row, bool) {
  const CProfileLayoutDat* object = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (object == nullptr || column == nullptr) return true;
  switch (column->heading) {
    case IDS_LG_ORDER: QuickSetNumber(col, row, object->GetOrder()); break;
    case IDS_LG_PAGE: QuickSetNumber(col, row, object->GetPage()); break;
    case IDS_LG_WEB_NAME: {
      // The name shown is looked up by web id and not read from the name stored in the entry.
      QuickSetText(col, row, m_webNames.NameOf(std::to_wstring(object->GetWebID())));
      break;
    }
    case IDS_LG_DIRECTION: SetDropListByIndex(col, row, static_cast<int>(object->GetDir())); break;
    case IDS_LG_FIRST_ROUTE: QuickSetText(col, row, object->GetStRouteName()); break;
    case IDS_LG_FIRST_SPAN: QuickSetNumber(col, row, object->GetStSpanNum()); break;
    case IDS_LG_LAST_ROUTE: QuickSetText(col, row, object->GetEndRouteName()); break;
    case IDS_LG_LAST_SPAN: QuickSetNumber(col, row, object->GetEndSpanNum()); break;
    case IDS_LG_COLUMN_SETTING: SetDropListByIndex(col, row, static_cast<int>(object->GetSteps())); break;
    case IDS_LG_ADD_DIST: QuickSetNumber(col, row, object->GetAddDist()); break;
    case IDS_LG_START_POS: QuickSetNumber(col, row, object->GetStPosition()); break;
    case IDS_LG_LENGTH: QuickSetNumber(col, row, object->GetLength()); break;
    case IDS_LG_END_POS: QuickSetNumber(col, row, object->GetEndPosition()); break;
    case IDS_LG_DL_HEIGHT:
      QuickSetNumber(col, row, object->GetDlhi());
      // The colour follows the stored flag, so a reloaded row shows its fixed state without a
      // separate step.
      SetCellFixedColor(col, row, object->IsDlFix());
      break;
    default: break;
  }
  return true;
}

int CProfileLayoutGrid::GetRowOrder(long row) {
  const CProfileLayoutDat* object = RowData(row);
  return object != nullptr ? object->GetOrder() : -1;
}

bool CProfileLayoutGrid::SetRowOrder(long row, int order) {
  if (CProfileLayoutDat* object = RowData(row)) object->SetOrder(order);
  return true;
}

// Sets the state of the Fix command and also decides what OnFix will do next: m_fixAction is the
// flag value that OnFix writes to the selected rows.
void CProfileLayoutGrid::OnUpdateFix(HxCmdState* state) {
  const int dlCol = FindColumn(IDS_LG_DL_HEIGHT);
  if (dlCol < 0 || GetNumberRows() == 0) {
    state->Enable(false);
    return;
  }
  state->Enable(true);
  std::wstring text = LoadLayoutGridString(IDS_LG_FIXING);
  // The menu text carries a %1 where the name of the value belongs; a text without it is used
  // unchanged.
  if (const auto at = text.find(L"%1"); at != std::wstring::npos) text.replace(at, 2, LoadLayoutGridString(IDS_LG_DATUM_LINE));
  state->SetText(text);
  std::vector<unsigned> cols, rows;
  GetSelectedColsAndRows(&cols, &rows);
  int fixed = 0, loose = 0;
  for (const unsigned r : rows)
    if (const CProfileLayoutDat* object = RowData(static_cast<long>(r))) ++(object->IsDlFix() ? fixed : loose);
  // A selection mixing both keeps the state and the action as they were.
  if (fixed > 0 && loose == 0) {
    m_fixChecked = true;
    m_fixAction = false;
  } else if (fixed == 0) {
    // This branch also covers a selection with no usable rows, where both counts are 0: the
    // command then shows unchecked and would fix.
    m_fixChecked = false;
    m_fixAction = true;
  }
  state->SetCheck(m_fixChecked);
}

// Applies the action chosen by the last OnUpdateFix to every selected row, whichever columns are
// selected.
void CProfileLayoutGrid::OnFix() {
  const int dlCol = FindColumn(IDS_LG_DL_HEIGHT);
  if (dlCol < 0) return;
  std::vector<unsigned> cols, rows;
  GetSelectedColsAndRows(&cols, &rows);
  // Sorting brings equal row numbers together so that unique can drop them, and each row is then
  // handled once.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (const unsigned r : rows) {
    const long row = static_cast<long>(r);
    CProfileLayoutDat* object = RowData(row);
    if (object == nullptr) continue;
    object->SetDlFixFlg(m_fixAction);
    SetCellFixedColor(dlCol, row, m_fixAction);
    RedrawRow(row);
    SetModified(true);
    RefreshRow(row);
  }
}

// Carries the additional distance on from row to row, starting from the value in the first row,
// which stays as it is. Nothing changes if the dialog is cancelled, no row is selected or the page
// gives no scale.
void CProfileLayoutGrid::EditAdditionalDistance(CObjectManager* store) {
  if (!m_addDistanceDialog || m_page == nullptr) return;
  int32_t mode = m_addMode;
  // The dialog works on a local copy of the mode, so cancelling it leaves m_addMode untouched.
  if (!m_addDistanceDialog(mode)) return;
  m_addMode = mode;
  std::vector<unsigned> cols, selected;
  GetSelectedColsAndRows(&cols, &selected);
  std::vector<long> rows;
  for (const unsigned r : selected)
    if (std::find(rows.begin(), rows.end(), static_cast<long>(r)) == rows.end()) rows.push_back(static_cast<long>(r));
  if (rows.empty()) return;
  // One row alone has no previous row to carry on from, so the user is asked whether to take all
  // rows instead; any answer but Yes ends the command.
  if (rows.size() == 1) {
    if (GetUserInterface().MessageBox(LoadLayoutGridString(IDS_LG_ALL_ROWS), LoadLayoutGridString(IDS_LG_CAPTION),
                                      MsgButtons::YesNo, MsgIcon::Question, MsgResult::No) != MsgResult::Yes)
      return;
    rows.clear();
    for (long r = 0; r < GetNumberRows(); ++r) rows.push_back(r);
  }
  double xScale = 0, yScale = 0;
  if (store == nullptr || m_page->GetDrawFormatScale(store, &xScale, &yScale) == 0) return;
  const int col = cols.empty() ? FindColumn(IDS_LG_ADD_DIST) : static_cast<int>(cols.front());
  const CProfileLayoutDat* previous = nullptr;
  for (const long row : rows) {
    CProfileLayoutDat* object = RowData(row);
    if (object == nullptr) continue;
    if (previous != nullptr) {
      // The length on paper is in millimetres, so dividing by 1000 and multiplying by the scale
      // gives metres on the ground: 100 mm at a scale of 500 is 50 m. A start of 10 then gives the
      // next row 60, or -40 when the mode subtracts.
      const double step = previous->GetLength() / 1000.0 * xScale;
      object->SetAddDist(previous->GetAddDist() + (m_addMode == 0 ? step : -step));
      ShowCell(IDS_LG_ADD_DIST, row);
      RedrawCell(col, row);
    }
    previous = object;
  }
  SetModified(true);
}

// Checks the page's entries in order and stops at the first that fails, putting the cursor on the
// cell at fault. The message is filled in only on failure, and message may be null.
bool CProfileLayoutGrid::ValidateRows(std::wstring* message) {
  CObjectManager* store = m_doc != nullptr ? m_doc->GetObjectManager() : nullptr;
  // The span exists and lies on a route of the row's web.
  const auto spanOfWeb = [store](uint32_t spanId, uint32_t webId) {
    // Rules out both forms of "no span" and ids that would be negative once signed, before the
    // store is asked.
    if (store == nullptr || spanId == 0 || spanId == kNoId || static_cast<int32_t>(spanId) < 0) return false;
    const CSpan* span = store->GetSpanObjectOriginal(static_cast<int32_t>(spanId));
    if (span == nullptr) return false;
    const CRoute* route = store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
    return route != nullptr && route->GetWebId() == webId;
  };
  // The page's rows, which the grid shows when it is filled; a grid emptied while the page was
  // checked is filled again only to show a failing row.
  const long count = m_page != nullptr ? m_page->GetLayoutSize() : 0;
  bool valid = true;
  for (long row = 0; row < count && valid; ++row) {
    const CProfileLayoutDat* object = m_page->GetLayoutDat(static_cast<int>(row));
    if (object == nullptr) continue;
    int failing = 0;
    uint32_t text = 0;
    // The tests run from page to start to end, and one fault is reported per row. A row without a
    // valid web id is reported as a missing start route.
    if (object->GetPage() < 1) {
      failing = IDS_LG_PAGE;
      text = IDS_LG_PAGE_ZERO;
    } else if (static_cast<int32_t>(object->GetWebID()) <= 0 || !spanOfWeb(object->GetSTSpanID(), object->GetWebID())) {
      failing = IDS_LG_FIRST_ROUTE;
      text = IDS_LG_NO_START_ROUTE;
    } else if (!spanOfWeb(object->GetEndSpanID(), object->GetWebID())) {
      failing = IDS_LG_LAST_ROUTE;
      text = IDS_LG_NO_END_ROUTE;
    }
    if (failing != 0) {
      if (message != nullptr) *message = LoadLayoutGridString(text);
      // The cursor can be placed only if the grid row stands for this same entry, so a differing
      // row count or pointer makes the grid load again first.
      if (GetNumberRows() != count || RowData(row) != object) LoadRows(true);
      GotoCell(FindColumn(failing), row);
      valid = false;
    }
  }
  return valid;
}

}  // namespace dw
