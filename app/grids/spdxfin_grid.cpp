// The grid of the DXF figures a web's longitudinal section places at spans.
#include "app/grids/spdxfin_grid.h"

#include <algorithm>
#include <filesystem>

#include "app/document/doc_network.h"
#include "app/grids/setting_grid_strings.h"
#include "base/files/path_chooser.h"
#include "base/files/path_text.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"

namespace dw {

namespace {

// Shows the DXF figure entries of a web as grid rows and keeps each entry's span id in step with
// its typed route and span number. OnSetup ties the entries to rows through the parameter of
// column -1, and the cell setters write into them directly. Entries made here sit in two lists:
// m_rows for the host and m_made for ownership. A wrong route or span number is accepted while
// typing and only reported by ValidateRows, which has to run before the span ids are relied on.
// TakeRows ends the grid's hold on the entries.
_COLATTRIBUTE FigureColumn(int heading, int unit, int cellType, int entries, int dataType, int decimals) {
  _COLATTRIBUTE c;
  c.heading = heading;
  c.unit = unit;
  c.cellType = cellType;
  c.entries = entries;
  c.dataType = dataType;
  c.decimals = decimals;
  return c;
}

}  // namespace

CSpdxfinGrid::CSpdxfinGrid() {
  SetTextLookup([](int id) { return LoadSettingGridString(static_cast<uint32_t>(id)); });
}

// Null without a document, so a non-null store also proves that m_doc is set.
CObjectManager* CSpdxfinGrid::Store() const { return m_doc != nullptr ? m_doc->GetObjectManager() : nullptr; }

std::list<CHxSpdxfin*> CSpdxfinGrid::TakeRows() {
  for (long r = 0; r < GetNumberRows(); ++r) SetCellParam(-1, r, 0);
  // Releasing loses nothing: the same pointers are still in m_rows, which goes to the caller.
  // Without it, the grid's destructor would free entries the host now owns.
  for (auto& made : m_made) (void)made.release();
  m_made.clear();
  return std::move(m_rows);
}

// Returns 0 for a column that does not exist, which falls to the default branch in the switches
// below.
int CSpdxfinGrid::HeadingOf(int col) const {
  const _COLATTRIBUTE* column = GetColumn(col);
  return column != nullptr ? column->heading : 0;
}

void CSpdxfinGrid::OnSetup() {
  std::vector<_COLATTRIBUTE> columns = {
      FigureColumn(IDS_SG_ORDER, 0, UGCT_NORMAL, 0, UGCELLDATA_NUMBER, 0),
      FigureColumn(IDS_SG_ROUTE_NUMBER, 0, UGCT_NORMAL, 0, UGCELLDATA_STRING, 0),
      FigureColumn(IDS_SG_SPAN_NUMBER, 0, UGCT_NORMAL, 0, UGCELLDATA_NUMBER, 0),
      FigureColumn(IDS_SG_DISTANCE, IDS_SG_UNIT_M, UGCT_NORMAL, 0, UGCELLDATA_NUMBER, 4),
      FigureColumn(IDS_SG_HEIGHT_MODE, 0, UGCT_DROPLIST, 0, UGCELLDATA_STRING, 0),
      FigureColumn(IDS_SG_HEIGHT, 0, UGCT_NORMAL, 0, UGCELLDATA_NUMBER, 4),
      FigureColumn(IDS_SG_ANGLE_MODE, 0, UGCT_DROPLIST, IDS_SG_ANGLE_MODE_ENTRIES, UGCELLDATA_STRING, 0),
      FigureColumn(IDS_SG_ANGLE, IDS_SG_UNIT_DEGREE, UGCT_NORMAL, 0, UGCELLDATA_NUMBER, 4),
      FigureColumn(IDS_SG_SCALE, 0, UGCT_NORMAL, 0, UGCELLDATA_NUMBER, 4),
      FigureColumn(IDS_SG_DRAW_FIGURE, 0, UGCT_DROPLIST, IDS_SG_DRAW_ENTRIES, UGCELLDATA_STRING, 0),
      FigureColumn(IDS_SG_FOLDER, 0, UGCT_NORMAL, 0, UGCELLDATA_STRING, 0),
      FigureColumn(IDS_SG_FILE_NAME, 0, UGCT_BUTTON2, 0, UGCELLDATA_STRING, 0),
  };
  // Only the order and the height mode (chosen from its list) are not typed.
  columns[0].readOnly = 1;
  // Set by position, like m_heightModeCol: a column added before the height mode means changing
  // both index 4s. Its table entry names no list text, because GetDropListEntries builds the list.
  columns[4].readOnly = 1;
  m_rowNumberColumn = 0;
  m_heightModeCol = 4;
  SetColumns(std::move(columns));
  // Editing starts at the route number, as column 0 holds the read-only order.
  m_firstEditCol = 1;
  m_firstEditRow = 0;
  m_addRowAllowed = true;
  m_insertRowAllowed = false;
  m_insertAtCursorAllowed = true;
  CZunDlgGrid::OnSetup();
  SetNumberRows(static_cast<long>(m_rows.size()));
  long r = 0;
  for (CHxSpdxfin* entry : m_rows) {
    SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(entry));
    ApplyColDefaultsToRow(r);
    RefreshRow(r);
    ++r;
  }
  // Sorted by order once the rows are filled, since the host's list may come in another sequence.
  SetSortColumn(0, 1, true);
}

void CSpdxfinGrid::GetDropListEntries(int col, std::wstring* entries) {
  entries->clear();
  if (HeadingOf(col) != IDS_SG_HEIGHT_MODE) return;
  const std::wstring names = LoadSettingGridString(IDS_SG_HEIGHT_MODE_ENTRIES);
  if (!Settings().m_bDisplayHeaderUnit) {
    *entries = names;
    return;
  }
  // Heights in metres for the first three references, millimetres for the last two.
  std::wstring format = LoadSettingGridString(IDS_SG_UNIT_FORMAT);
  int line = 0;
  for (std::size_t start = 0, end; (end = names.find(L'\n', start)) != std::wstring::npos; start = end + 1, ++line) {
    std::wstring unit = format;
    if (const auto mark = unit.find(L"%1"); mark != std::wstring::npos)
      unit.replace(mark, 2, LoadSettingGridString(line < 3 ? IDS_SG_UNIT_M : IDS_SG_UNIT_MM));
    // The separator goes in front of each name but the first, so the built list has no line feed
    // at its end.
    if (!entries->empty()) *entries += L"\n";
    *entries += names.substr(start, end - start) + L" " + unit;
  }
}

bool CSpdxfinGrid::UpdateCellValue(int col, long row, bool) {
  const CHxSpdxfin* entry = RowData(row);
  if (entry == nullptr) return true;
  switch (HeadingOf(col)) {
    case IDS_SG_ORDER: QuickSetNumber(col, row, entry->GetOrder()); break;
    case IDS_SG_ROUTE_NUMBER: QuickSetText(col, row, entry->get_Rname()); break;
    case IDS_SG_SPAN_NUMBER: QuickSetNumber(col, row, entry->get_Spno()); break;
    case IDS_SG_DISTANCE: QuickSetNumber(col, row, entry->get_Sdidist()); break;
    // The stored mode is itself the index into the drop list, so the order of the list's names
    // must match the stored values.
    case IDS_SG_HEIGHT_MODE: SetDropListByIndex(col, row, entry->get_Sdihimode()); break;
    case IDS_SG_HEIGHT: QuickSetNumber(col, row, entry->get_Sdihigh()); break;
    case IDS_SG_ANGLE_MODE: SetDropListByIndex(col, row, entry->get_Sdiangmode()); break;
    case IDS_SG_ANGLE: QuickSetNumber(col, row, entry->get_Sdiang()); break;
    case IDS_SG_SCALE: QuickSetNumber(col, row, entry->get_Sdiscl()); break;
    case IDS_SG_DRAW_FIGURE: SetDropListByIndex(col, row, entry->get_Sdidflg()); break;
    case IDS_SG_FOLDER: QuickSetText(col, row, entry->get_Sdipath()); break;
    case IDS_SG_FILE_NAME: QuickSetText(col, row, entry->get_Sdifname()); break;
    default: break;
  }
  return true;
}

// Looks up the span id from the entry's web, route number and span number. When the route or the
// span is not found, the entry keeps its former span id, so that id can lag behind the typed text
// until ValidateRows passes the row.
void CSpdxfinGrid::ResolveSpan(CHxSpdxfin& entry) const {
  if (m_doc == nullptr) return;
  int32_t route = 0;
  if (m_doc->Network().FindRouteIdByRoutenum(entry.get_Sdiwebid(), entry.get_Rname(), route, 0) == 0) return;
  const int32_t span = m_doc->Network().GetSpanIdByNo(route, entry.get_Spno());
  if (span > 0) entry.set_Sdispanid(span);
}

bool CSpdxfinGrid::SetCellInt(int col, long row, long value, bool) {
  CHxSpdxfin* entry = RowData(row);
  if (entry == nullptr) return true;
  if (HeadingOf(col) == IDS_SG_SPAN_NUMBER) {
    entry->set_Spno(static_cast<int32_t>(value));
    // Done after storing the number, because the look-up reads it from the entry.
    ResolveSpan(*entry);
  } else if (HeadingOf(col) == IDS_SG_ORDER) {
    entry->SetOrder(static_cast<int32_t>(value));
  }
  return true;
}

bool CSpdxfinGrid::SetCellDouble(int col, long row, double value, bool) {
  CHxSpdxfin* entry = RowData(row);
  if (entry == nullptr) return true;
  switch (HeadingOf(col)) {
    case IDS_SG_DISTANCE: entry->set_Sdidist(value); break;
    case IDS_SG_HEIGHT: entry->set_Sdihigh(value); break;
    case IDS_SG_ANGLE: entry->set_Sdiang(value); break;
    case IDS_SG_SCALE: entry->set_Sdiscl(value); break;
    default: break;
  }
  return true;
}

bool CSpdxfinGrid::SetCellText(int col, long row, const std::wstring& text, bool) {
  CHxSpdxfin* entry = RowData(row);
  if (entry == nullptr) return true;
  switch (HeadingOf(col)) {
    case IDS_SG_ROUTE_NUMBER:
      entry->set_Rname(text);
      // The span number typed earlier is now looked up in the new route: with span 3 and route
      // changed from "1" to "2", the entry moves to span 3 of route "2" if there is one. Route and
      // number can thus be typed in either order.
      ResolveSpan(*entry);
      break;
    case IDS_SG_FOLDER: entry->set_Sdipath(text); break;
    case IDS_SG_FILE_NAME: entry->set_Sdifname(text); break;
    default: break;
  }
  return true;
}

bool CSpdxfinGrid::SetCellListIndex(int col, long row, int index, bool) {
  CHxSpdxfin* entry = RowData(row);
  if (entry == nullptr) return true;
  switch (HeadingOf(col)) {
    case IDS_SG_DRAW_FIGURE:
      // An index outside the list, such as -1, leaves the stored value as it was; the same holds
      // for the two modes below.
      if (index == 0 || index == 1) entry->set_Sdidflg(index);
      break;
    case IDS_SG_HEIGHT_MODE:
      if (index >= 0 && index <= 4) entry->set_Sdihimode(index);
      break;
    case IDS_SG_ANGLE_MODE:
      if (index >= 0 && index <= 4) entry->set_Sdiangmode(index);
      break;
    default: break;
  }
  return true;
}

// Returns false and leaves the entry unchanged when the row has no entry or the choice is
// cancelled.
bool CSpdxfinGrid::BrowseFile(long row) {
  CHxSpdxfin* entry = RowData(row);
  if (entry == nullptr) return false;
  std::wstring chosen;
  if (!GetPathChooser().ChooseFile(LoadSettingGridString(IDS_SG_FILE_NAME), LoadSettingGridString(IDS_SG_DXF_FILTER),
                                   entry->get_Sdipath(), true, chosen))
    return false;
  const std::filesystem::path path = PathFromText(chosen);
  // For example, "dxf/gate.dxf" gives the folder "dxf" and the file name "gate.dxf". Both cells
  // change, so the whole row is refreshed and not just the one with the button.
  entry->set_Sdipath(TextFromPath(path.parent_path()));
  entry->set_Sdifname(TextFromPath(path.filename()));
  RefreshRow(row);
  RedrawRow(row);
  return true;
}

int CSpdxfinGrid::OnCellTypeNotify(long id, int col, long row, long msg, long param) {
  if (msg == UGCT_BUTTONCLICK && HeadingOf(col) == IDS_SG_FILE_NAME && RowData(row) != nullptr) {
    BrowseFile(row);
    // The click counts as handled even when no file was chosen.
    return 1;
  }
  return CZunDlgGrid::OnCellTypeNotify(id, col, row, msg, param);
}

// Makes an entry next to the remembered row's figure, taking over its web, span and folder.
// Without such a row it starts at the first span of the current web. Null means that no entry was
// made.
void* CSpdxfinGrid::CreateRowObject(int, long row, bool inserting) {
  const auto* reference = static_cast<const CHxSpdxfin*>(GetRememberedRowObject());
  CObjectManager* store = Store();
  if (store == nullptr) return nullptr;
  int32_t webId = 0, spanId = 0;
  std::wstring folder;
  if (reference != nullptr) {
    webId = reference->get_Sdiwebid();
    spanId = reference->get_Sdispanid();
    folder = reference->get_Sdipath();
  } else {
    webId = m_doc->GetCurWebId();
    IdList spans;
    store->GetSpanFromWeb(webId, spans);
    if (spans.empty()) return nullptr;  // a web without spans has no place for a figure
    spanId = spans.front();
  }
  auto made = std::make_unique<CHxSpdxfin>();
  // An inserted entry takes the order of the row it refers to; otherwise the order is the grid's
  // row count, so a count of 4 gives order 4.
  made->SetOrder(inserting && reference != nullptr ? reference->GetOrder() : static_cast<int32_t>(GetNumberRows()));
  made->set_Sdiwebid(webId);
  made->set_Sdispanid(spanId);
  // Route and span number are read back from the span, so that the typed fields agree with the
  // span id from the start.
  if (const CSpan* span = store->GetSpanObjectOriginal(spanId)) {
    made->set_Spno(span->GetSubAttributeInt(L"spno", 1));
    if (const CRoute* route = store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())))
      made->set_Rname(route->GetSubAttribute(L"routenum"));
  }
  made->set_Sdipath(folder);
  made->set_Sdidflg(1);
  // Taken before the move, which leaves the unique pointer empty.
  CHxSpdxfin* entry = made.get();
  m_made.push_back(std::move(made));
  m_rows.push_back(entry);
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(entry));
  return entry;
}

int CSpdxfinGrid::DeleteRowObject(long row) {
  CHxSpdxfin* entry = RowData(row);
  if (entry == nullptr) return -1;
  // Kept now, because the order is negated or the entry freed before the return.
  const int order = entry->GetOrder();
  SetCellParam(-1, row, 0);
  if (entry->id() != 0) {
    // The host deletes its record: id and order negated.
    if (entry->id() > 0) {
      // Guarded by the sign so that an id already negated is not turned positive again. Id 12 with
      // order 3 becomes -12 and -3, and the method still returns 3. The entry stays in m_rows,
      // where the host finds it.
      entry->set_id(-entry->id());
      entry->SetOrder(-entry->GetOrder());
    }
    return order;
  }
  m_rows.remove(entry);
  // This frees the entry, so it must come after the pointer has left both the cell and m_rows.
  std::erase_if(m_made, [entry](const std::unique_ptr<CHxSpdxfin>& made) { return made.get() == entry; });
  return order;
}

int CSpdxfinGrid::GetRowOrder(long row) {
  const CHxSpdxfin* entry = RowData(row);
  return entry != nullptr ? entry->GetOrder() : -1;
}

bool CSpdxfinGrid::SetRowOrder(long row, int order) {
  if (CHxSpdxfin* entry = RowData(row)) entry->SetOrder(order);
  return true;
}

CSpdxfinGrid::Check CSpdxfinGrid::ValidateRows() {
  CObjectManager* store = Store();
  // Goes through the grid's rows and not m_rows, which also holds entries already removed from the
  // grid. It stops at the first bad row, so later rows may still have an old span id.
  for (long r = 0; r < GetNumberRows(); ++r) {
    CHxSpdxfin* entry = RowData(r);
    if (entry == nullptr) continue;
    Check result = kValid;
    int32_t route = 0;
    IdList spans;
    // A route without spans counts as a bad route, which also guarantees a non-empty list for the
    // number check.
    if (m_doc == nullptr || store == nullptr ||
        m_doc->Network().FindRouteIdByRoutenum(entry->get_Sdiwebid(), entry->get_Rname(), route, 0) == 0 ||
        !store->GetSortSpanInRoute(route, spans, false) || spans.empty()) {
      result = kBadRoute;
    } else if (entry->get_Spno() < 1 || entry->get_Spno() > static_cast<int32_t>(spans.size())) {
      result = kBadSpan;
    } else {
      // Span numbers count from 1 in the route's sorted spans: number 3 is two steps from the
      // beginning. The range check above keeps the step inside the list.
      const int32_t spanId = *std::next(spans.begin(), entry->get_Spno() - 1);
      // Stored before the distance is checked, so a row refused for its distance already has the
      // right span id.
      entry->set_Sdispanid(spanId);
      const CSpan* span = store->GetSpanObjectOriginal(spanId);
      // A distance equal to the span length passes. A span without a stored length counts as 0 m
      // long, which refuses a distance above 0.
      if (span != nullptr && entry->get_Sdidist() > span->GetSubAttributeDouble(L"splength", 0.0)) result = kDistanceOverSpan;
    }
    if (result == kValid) continue;
    ClearSelections();
    SelectRowAt(r);
    GotoRow(r);
    return result;
  }
  return kValid;
}

std::wstring CSpdxfinGrid::CheckMessage(Check check) {
  switch (check) {
    case kDistanceOverSpan: return LoadSettingGridString(IDS_SG_SPAN_LENGTH_EXCEEDED);
    case kBadRoute: return LoadSettingGridString(IDS_SG_INVALID_ROUTE);
    case kBadSpan: return LoadSettingGridString(IDS_SG_INVALID_SPAN);
    default: return {};
  }
}

}  // namespace dw
