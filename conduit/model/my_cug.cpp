// The pipe-section catalogue grid: a tab per pipe class, a row per size, cells written into the
// records.
#include "conduit/model/my_cug.h"

#include <algorithm>
#include <unordered_set>

#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "conduit/model/conduit_doc.h"
#include "conduit/model/conduit_strings.h"
#include "conduit/model/row_check.h"
#include "keeper/store/object_manager.h"
#include "grid/model/ug_ctrl.h"
#include "records/base/pipe_object.h"

namespace dw::conduit {

namespace {

using qcgrid::QcColumnDef;

// Ties a column to its data. id is both the heading's string id and the column's identity in the
// code, and suffix follows the shape's prefix to form the attribute name. check marks the columns
// whose change starts a row calculation when calculation on input is on.
struct CugColumn {
  uint32_t id;
  const wchar_t* suffix;
  int16_t dataType;
  int32_t decimals;
  bool check;
};

// Column 2002, for instance, has the heading "Inner diameter", four decimals and the suffix dia,
// and an edit there triggers the check. The order column has no suffix because WriteOrder saves it
// under the plain name "order". Each id that ShapeColumns lists needs an entry here, since
// CugTables uses the found pointer without testing it.
constexpr CugColumn kCugColumns[] = {
    {2000, L"", 2, 0, false},         {2001, L"name", 1, 0, false},      {2002, L"dia", 2, 4, true},
    {2003, L"dia2", 2, 4, false},     {2004, L"thick", 2, 4, true},      {2005, L"base", 2, 4, false},
    {2006, L"nv", 2, 4, true},        {2007, L"rate", 2, 0, false},      {2008, L"wamng", 2, 9, false},
    {2009, L"wpmng", 2, 9, false},    {2010, L"newmarginmng", 2, 9, false}, {2011, L"oldmarginmng", 2, 9, false},
    {2012, L"stdslantmng", 2, 9, false}, {2013, L"minslantmng", 2, 9, false}, {2014, L"maxslantmng", 2, 9, false},
    {2015, L"waktr", 2, 9, false},    {2016, L"wpktr", 2, 9, false},     {2017, L"newmarginktr", 2, 9, false},
    {2018, L"oldmarginktr", 2, 9, false}, {2019, L"stdslantktr", 2, 9, false}, {2020, L"minslantktr", 2, 9, false},
    {2021, L"maxslantktr", 2, 9, false}, {2022, L"width", 2, 4, true},  {2023, L"height", 2, 4, true},
    {2024, L"brad", 2, 4, true},      {2025, L"trad", 2, 4, true},       {2026, L"thunch", 2, 4, true},
    {2027, L"bhunch", 2, 4, true},    {2028, L"thunchr", 2, 4, true},    {2029, L"bhunchr", 2, 4, true},
    {2030, L"bthick", 2, 4, true},    {2031, L"tthick", 2, 4, true},     {2032, L"bnv", 2, 4, true},
    {2033, L"snv", 2, 4, true},       {2034, L"tnv", 2, 4, true},        {2035, L"twidth", 2, 4, true},
    {2036, L"bwidth", 2, 4, true},    {2123, L"vacminq", 2, 4, false},   {2124, L"pene", 2, 4, false},
};

// Returns nullptr for an id without an entry. ColumnSuffix and IsCheckColumn turn that into an
// empty suffix and false.
const CugColumn* CugFind(uint32_t id) {
  for (const CugColumn& c : kCugColumns)
    if (c.id == id) return &c;
  return nullptr;
}

// Appends the 14 columns 2008 to 2021 behind a shape's own columns. Since 2124 is the last of
// those own columns in each list, it has the same distance from the end for all shapes, and
// AssignInfiltration finds it by counting back from the end.
std::vector<uint32_t> CugWithResults(std::vector<uint32_t> ids) {
  for (uint32_t id = 2008; id <= 2021; ++id) ids.push_back(id);
  return ids;
}

void CugMessage(uint32_t id, MsgIcon icon) {
  GetUserInterface().MessageBox(LoadConduitString(id), std::wstring(), MsgButtons::Ok, icon, MsgResult::Ok);
}

// Indexed by shape number, as is the table below, so the entries must keep the order of the shape
// constants. The shape has to be in range before either is read.
constexpr uint32_t kCugReadFailed[kQcShapeCount] = {IDS_GET_PIPE_FAILED, IDS_GET_CBOX_FAILED, IDS_GET_OBOX_FAILED,
                                                    IDS_GET_UBOX_FAILED, IDS_GET_EGG_FAILED};
constexpr uint32_t kCugCreateFailed[kQcShapeCount] = {IDS_CREATE_PIPE_FAILED, IDS_CREATE_CBOX_FAILED,
                                                      IDS_CREATE_OBOX_FAILED, IDS_CREATE_UBOX_FAILED,
                                                      IDS_CREATE_EGG_FAILED};

// Builds one table per shape, with the shape number as index. Columns keep the order of
// ShapeColumns, so one column number fits both the grid and that list.
std::vector<std::vector<QcColumnDef>> CugTables() {
  std::vector<std::vector<QcColumnDef>> tables;
  for (int32_t shape = 0; shape < kQcShapeCount; ++shape) {
    std::vector<QcColumnDef> table;
    for (uint32_t id : CMyCug::ShapeColumns(shape)) {
      const CugColumn* c = CugFind(id);
      QcColumnDef def;
      def.heading = id;
      def.dataType = c->dataType;
      def.decimals = c->decimals;
      // Only the input order is read-only (and any cell type but the plain and check box).
      def.readOnly = id == 2000 || (def.cellType != 0 && def.cellType != 2) ? 1 : 0;
      table.push_back(def);
    }
    tables.push_back(std::move(table));
  }
  return tables;
}

// The string id also goes in as the item's number, so a label and its command can't drift apart.
UGMenuItem CugItem(uint32_t id) { return UGMenuItem{static_cast<int>(id), LoadConduitString(id), {}}; }

}  // namespace

qcgrid::QcGridProfile ConduitGridProfile() {
  qcgrid::QcGridProfile profile;
  profile.formatPrefix = "qc";
  profile.text = [](uint32_t id) { return LoadConduitString(id); };
  profile.menuEdit = {CugItem(IDS_MENU_CUT),        CugItem(IDS_MENU_COPY),       CugItem(IDS_MENU_PASTE),
                      CugItem(IDS_MENU_REMOVE),     UGMenuItem{},                 CugItem(IDS_MENU_SELECT_ALL),
                      CugItem(IDS_MENU_SELECT_ROW),
                      UGMenuItem{0, LoadConduitString(IDS_MENU_FIND),
                                 {CugItem(IDS_MENU_FIND_ALL), CugItem(IDS_MENU_FIND_COLUMN)}},
                      UGMenuItem{},                 CugItem(IDS_MENU_LOCK)};
  profile.menuInsert = {CugItem(IDS_MENU_INSERT_ROW)};
  return profile;
}

// Gives the column ids of a shape from left to right. The lists are built once and returned by
// reference. Pipe and egg share one, and an unknown shape gets an empty list. The order and the
// section code lead each list, which is why GotoCell(1, row) lands on the code whatever the shape.
const std::vector<uint32_t>& CMyCug::ShapeColumns(int32_t shape) {
  static const std::vector<uint32_t> round = CugWithResults({2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2123, 2124});
  static const std::vector<uint32_t> cbox = CugWithResults(
      {2000, 2001, 2022, 2023, 2024, 2025, 2026, 2027, 2028, 2029, 2030, 2031, 2005, 2032, 2033, 2034, 2007, 2123, 2124});
  static const std::vector<uint32_t> obox = CugWithResults(
      {2000, 2001, 2035, 2036, 2023, 2024, 2027, 2029, 2030, 2031, 2005, 2032, 2033, 2007, 2123, 2124});
  static const std::vector<uint32_t> ubox =
      CugWithResults({2000, 2001, 2035, 2036, 2023, 2029, 2030, 2031, 2005, 2032, 2033, 2007, 2123, 2124});
  static const std::vector<uint32_t> none;
  switch (shape) {
    case kQcShapePipe:
    case kQcShapeEgg: return round;
    case kQcShapeCBox: return cbox;
    case kQcShapeOBox: return obox;
    case kQcShapeUBox: return ubox;
    default: return none;
  }
}

const wchar_t* CMyCug::ColumnSuffix(uint32_t id) {
  const CugColumn* c = CugFind(id);
  return c ? c->suffix : L"";
}

bool CMyCug::IsCheckColumn(uint32_t id) {
  const CugColumn* c = CugFind(id);
  return c && c->check;
}

CMyCug::CMyCug(CDwconduitDoc* doc) : qcgrid::CQcCmnGrid(ConduitGridProfile()), m_doc(doc) {}

CMyCug::~CMyCug() = default;

// OnSetup and AddClassTab store the class's record id as the tab's value, and this reads it back
// for the current tab.
int32_t CMyCug::CurrentClassId() const { return GetTab()->GetValue(CurrentTabIndex()); }

// Tells whether a line's position on the screen stands for its order number, which decides how
// added and pasted rows are numbered.
bool CMyCug::SortedByOrder() const {
  return GetTab()->GetSortCol(CurrentTabIndex()) == kOrderColumn;
}

// ---- set-up

void CMyCug::OnSetup() {
  // The set-up runs in a fixed sequence: column tables, then a tab for each class with its shape
  // and column count, then the base class's set-up, and the rows last. The rows need the sheets
  // and their columns to exist already.
  SetColumnTables(CugTables(), std::vector<int>(kQcShapeCount, 2));
  CreateTabBar();
  CObjectManager* store = m_doc->GetStore();
  IdList ids;
  if (store) store->GetSectionIdList(ids);
  m_doc->SortSectionIds(ids);
  if (ids.size() > static_cast<size_t>(kMaxClasses)) {
    // Classes beyond the limit get no tab but stay in the store, and the message tells the user
    // about the cut.
    ids.resize(kMaxClasses);
    GetUserInterface().MessageBox(FormatW(LoadConduitString(IDS_TOO_MANY_CLASSES).c_str(), kMaxClasses, kMaxClasses),
                                  std::wstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
  }
  int tabs = 0;
  for (int32_t id : ids) {
    CQcSection section;
    if (!m_doc->ReadSection(id, section)) {
      CugMessage(IDS_GET_CLASS_FAILED, MsgIcon::Error);
      // Stops at the first class that can't be read. The tabs made so far are kept, and tabs
      // counts just those.
      break;
    }
    AddTab(section.GetSekeyword(), tabs);
    GetTab()->SetTabState(tabs, tabs, section.GetType(), id,
                          static_cast<int>(ShapeColumns(section.GetType()).size()));
    ++tabs;
  }
  SetSheetCount(tabs);
  // Painting stays off until the rows are in, so half-filled sheets aren't drawn.
  SetPaintMode(false);
  CQcCmnGrid::OnSetup();
  for (int tab = 0; tab < tabs; ++tab) {
    SetSheetNumber(tab);
    IdList rows;
    m_doc->GetSortedRowIds(GetTab()->GetValue(tab), rows);
    SetNumberRows(static_cast<long>(rows.size()));
    long row = 0;
    for (int32_t id : rows) {
      // The key has to be set before the row is filled, because FillRowFromRecord finds the record
      // through it.
      SetRowKey(row, id);
      FillRowFromRecord(GetTab()->GetTable(tab), row);
      ++row;
    }
    GotoCell(1, 0);
  }
  if (tabs > 0) SetCurrentTab(0);
  SetPaintMode(true);
}

// ---- cells from records

bool CMyCug::SetColumnValue(CQcPipeParent& values, int col, long row) {
  // The table is chosen by the record's own type, so col has to be a column of that shape.
  const std::vector<QcColumnDef>& table = GetColumnTable(values.GetType());
  if (col < 0 || col >= static_cast<int>(table.size())) return false;
  const uint32_t id = table[col].heading;
  if (id == 2000) return QuickSetNumber(col, row, values.GetOrder()) == UG_SUCCESS;
  if (id == 2001) return QuickSetText(col, row, values.GetName()) == UG_SUCCESS;
  // The order and the name are handled above. The rest are numbers found by suffix, and a suffix
  // the record doesn't know gives null and so false.
  const double* value = values.FindNumber(ColumnSuffix(id));
  return value && QuickSetNumber(col, row, *value) == UG_SUCCESS;
}

// An unreadable record gets the message for its shape, provided the shape is in range. The result
// says whether the record was read, not whether each cell was set.
bool CMyCug::FillRowFromRecord(int32_t shape, long row) {
  std::unique_ptr<CQcPipeParent> values = m_doc->ReadRowByShape(shape, GetRowKey(row));
  if (!values) {
    if (shape >= 0 && shape < kQcShapeCount) CugMessage(kCugReadFailed[shape], MsgIcon::Error);
    return false;
  }
  for (int col = 0; col < static_cast<int>(ShapeColumns(shape).size()); ++col) SetColumnValue(*values, col, row);
  return true;
}

// sheet is the shape number here, not the position of a tab: AssignInfiltration passes the class's
// type, and the record is read with it. The Commit methods below test it against the number of
// shapes as well.
bool CMyCug::RefreshCell(int sheet, int col, long row, int32_t) {
  std::unique_ptr<CQcPipeParent> values = m_doc->ReadRowByShape(sheet, GetRowKey(row));
  if (!values) return false;
  return SetColumnValue(*values, col, row);
}

bool CMyCug::RefreshRow(long row, int mode, int32_t key, const std::wstring& text) {
  // Mode 1 is left to the base class. For other modes the cells are filled again from the stored
  // record.
  if (mode == 1) return CQcCmnGrid::RefreshRow(row, mode, key, text);
  std::unique_ptr<CQcPipeParent> values = m_doc->ReadRowByShape(CurrentShape(), GetRowKey(row));
  if (!values) return false;
  bool result = true;
  for (int col = 0; col < CurrentColCount(); ++col) result = SetColumnValue(*values, col, row);
  return result;
}

// The key goes in first, since the fill reads the record through it. The row must be on the
// current tab, whose shape is used.
bool CMyCug::BindRowToRecord(long row, int32_t id) {
  SetRowKey(row, id);
  FillRowFromRecord(CurrentShape(), row);
  SetGridChanged();
  return true;
}

// Shows the message itself, so callers can just return when it fails.
bool CMyCug::GetCurrentClass(CQcSection& section) {
  if (!m_doc->ReadSection(CurrentClassId(), section)) {
    CugMessage(IDS_GET_CLASS_FAILED, MsgIcon::Error);
    return false;
  }
  return true;
}

// ---- commits

bool CMyCug::CommitText(int sheet, int col, long row, const std::wstring& text) {
  if (sheet < 0 || sheet >= kQcShapeCount) return false;
  m_doc->SetModifiedFlag();
  const QcColumnDef* def = ColumnDef(sheet, col);
  // The section code is the one text column that is saved. Other columns are accepted without a
  // write.
  if (!def || def->heading != 2001) return true;
  return m_doc->WriteRowText(sheet, GetRowKey(row), std::wstring(QcShapePrefix(sheet)) + L"name", text);
}

bool CMyCug::CommitInteger(int sheet, int col, long row, int32_t value) {
  if (sheet < 0 || sheet >= kQcShapeCount) return false;
  m_doc->SetModifiedFlag();
  const QcColumnDef* def = ColumnDef(sheet, col);
  // Only column 2007 is written as a whole number. Other columns return true and leave the record
  // as it was.
  if (!def || def->heading != 2007) return true;
  return m_doc->WriteRowInt(sheet, GetRowKey(row), std::wstring(QcShapePrefix(sheet)) + L"rate", value);
}

// Stores the number first and checks the row afterwards, because CheckRow reads the row back from
// the store and would otherwise work with the old value. The returned result is that of the write,
// so a failed calculation warns the user but the typed value remains.
bool CMyCug::CommitDouble(int sheet, int col, long row, double value) {
  if (sheet < 0 || sheet >= kQcShapeCount) return false;
  m_doc->SetModifiedFlag();
  SetGridChanged();
  const QcColumnDef* def = ColumnDef(sheet, col);
  if (!def) return true;
  const std::wstring suffix = ColumnSuffix(def->heading);
  bool result = true;
  if (!suffix.empty() && suffix != L"name")
    result = m_doc->WriteRowNumber(sheet, GetRowKey(row), std::wstring(QcShapePrefix(sheet)) + suffix, value);
  if (IsCheckColumn(def->heading) && m_calcOnInput == 1) {
    CQcSection section;
    if (!GetCurrentClass(section)) return false;
    std::wstring message;
    if (m_busy) m_busy(true);
    const bool checked = CheckRow(section, row, message);
    if (m_busy) m_busy(false);
    if (!checked) {
      GetUserInterface().MessageBox(FormatW(LoadConduitString(IDS_CALCULATION_FAILED).c_str(), static_cast<int>(row + 1)),
                                    std::wstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
    }
    // The check may have changed the calculated columns, so the whole row is filled again.
    RefreshRow(row, 0, 0, std::wstring());
    RedrawRow(row);
  }
  return result;
}

// ---- input order

void CMyCug::WriteOrder(long row, int32_t order) {
  // A key of 0 or less marks a line without a record, which is passed over. Otherwise the record
  // and the visible cell are changed together, so the two keep the same number.
  const int32_t key = GetRowKey(row);
  if (key <= 0) return;
  m_doc->WriteRowInt(CurrentShape(), key, L"order", order);
  QuickSetNumber(kOrderColumn, row, order);
}

// Gives each line the number that matches its place on the screen. With three rows an ascending
// sort gives 1, 2, 3 and a descending one 3, 2, 1. It makes sense only while the tab is sorted by
// order, so callers ask SortedByOrder first.
void CMyCug::RenumberAllRows() {
  const long rows = GetNumberRows();
  const bool ascending = GetTab()->GetSortAscending(CurrentTabIndex());
  for (long r = 0; r < rows; ++r) WriteOrder(r, static_cast<int32_t>(ascending ? r + 1 : rows - r));
}

// Makes the record for a grid line that already exists. The record is created with order 0, its id
// becomes the line's key, and only then can WriteOrder reach it. If the tab is sorted by order,
// the new line takes the number of its place and the others shift. Otherwise it gets the row
// count, which already includes it and so puts it last.
bool CMyCug::OnRowAdded(long row) {
  CQcSection section;
  if (!GetCurrentClass(section)) return false;
  const int32_t shape = CurrentShape();
  std::unique_ptr<CQcPipeParent> values = QcNewShapeObject(shape);
  if (!values) return false;
  m_doc->LoadRowDefaults(*values);
  // Rows belong to their class through this keyword, so it has to be set before the record is
  // created.
  values->SetSectionkey(section.GetSekeyword());
  if (!m_doc->CreateRowByShape(shape, 0, *values)) {
    CugMessage(kCugCreateFailed[shape], MsgIcon::Error);
    return false;
  }
  SetRowKey(row, values->GetId());
  if (SortedByOrder()) RenumberAllRows();
  else WriteOrder(row, static_cast<int32_t>(GetNumberRows()));
  RedrawAll();
  FillRowFromRecord(shape, row);
  GotoCell(1, row);
  m_doc->SetModifiedFlag();
  return true;
}

// Answers true only when the line's record has left the store.
bool CMyCug::OnRowDeleting(long row) { return !DeleteRecordsOfRows({row}).empty(); }

// Deletes the records but leaves the grid lines in place, and returns the lines whose records are
// gone. A line that can't be deleted is reported and left out, and the rest still go on.
std::vector<long> CMyCug::DeleteRecordsOfRows(const std::vector<long>& rows) {
  const int32_t shape = CurrentShape();
  if (shape < 0 || shape >= kQcShapeCount) return {};
  // Each record goes first; only when the store took it does its order leave the numbering.
  std::vector<long> deleted;
  std::vector<int32_t> goneOrders;
  for (long row : rows) {
    const int32_t key = GetRowKey(row);
    const CPipeObject* record = m_doc->RowRecordOriginal(shape, key);
    if (!record) {
      CugMessage(kCugReadFailed[shape], MsgIcon::Error);
      continue;
    }
    // Read before the delete, because the record can't be asked afterwards.
    const int32_t order = QcTextToInt(record->GetSubAttribute(L"order"));
    if (!m_doc->DeleteRowByShape(shape, key)) {
      CugMessage(IDS_REMOVE_PIPE_FAILED, MsgIcon::Error);
      continue;
    }
    // The line is still in the grid, and the cleared key makes the renumbering loop below skip it.
    SetRowKey(row, 0);
    deleted.push_back(row);
    goneOrders.push_back(order);
    m_doc->SetModifiedFlag();
  }
  if (goneOrders.empty()) return deleted;
  // The remaining rows close up once: each loses one for every deleted order below its own.
  std::sort(goneOrders.begin(), goneOrders.end());
  const long count = GetNumberRows();
  for (long r = 0; r < count; ++r) {
    const int32_t key = GetRowKey(r);
    if (key < 1) continue;
    const CPipeObject* record = m_doc->RowRecordOriginal(shape, key);
    if (!record) continue;
    const int32_t order = QcTextToInt(record->GetSubAttribute(L"order"));
    // The position in the sorted list is the number of deleted orders below this one. If 2 and 4
    // go from 1 to 5, then 1, 3 and 5 have none, one and two below them and become 1, 2 and 3.
    // This uses the stored orders, so it works under any sorting of the tab.
    const auto below = std::lower_bound(goneOrders.begin(), goneOrders.end(), order) - goneOrders.begin();
    if (below > 0) WriteOrder(r, order - static_cast<int32_t>(below));
  }
  return deleted;
}

// ---- the row clipboard

void CMyCug::CopyRowToRowClipboard(long row) {
  std::unique_ptr<CQcPipeParent> values = m_doc->ReadRowByShape(CurrentShape(), GetRowKey(row));
  if (!values) {
    if (CurrentShape() >= 0 && CurrentShape() < kQcShapeCount) CugMessage(kCugReadFailed[CurrentShape()], MsgIcon::Error);
    return;
  }
  // Adds to the queue without clearing it, so several calls collect several rows, which are pasted
  // in the same sequence.
  m_rowClipboard.push_back(values->Clone());
}

// Inserts copies of the queued rows from the given line on and creates a new record for each. A
// negative line means the top, and one past the end appends. The queue isn't emptied, so the same
// rows can be pasted again.
void CMyCug::PasteRowClipboardAt(long row) {
  if (m_rowClipboard.empty()) return;
  CQcSection section;
  if (!GetCurrentClass(section)) return;
  const int32_t shape = CurrentShape();
  // The first queued row stands for all of them: its shape has to match the tab's, since the
  // columns of another shape wouldn't fit.
  const int32_t copied = m_rowClipboard.front()->GetType();
  if (copied != shape) {
    const std::vector<std::wstring> names = CUGCtrl::SplitDropList(LoadConduitString(IDS_SHAPE_NAMES));
    const auto name = [&](int32_t s) { return s >= 0 && s < static_cast<int32_t>(names.size()) ? names[s] : std::wstring(); };
    GetUserInterface().MessageBox(
        FormatConduitTexts(IDS_SHAPE_MISMATCH, name(copied), name(shape)),
        std::wstring(), MsgButtons::Ok, MsgIcon::None, MsgResult::Ok);
    return;
  }
  const bool byOrder = SortedByOrder();
  long at = row < 0 ? 0 : row;
  SetPaintMode(false);
  for (const std::unique_ptr<CQcPipeParent>& queued : m_rowClipboard) {
    if (at >= GetNumberRows()) AppendRow();
    else InsertRow(at);
    std::unique_ptr<CQcPipeParent> values = queued->Clone();
    // The copy still names the class it was taken from, so the keyword of the current class
    // replaces it.
    values->SetSectionkey(section.GetSekeyword());
    if (!m_doc->CreateRowByShape(shape, 0, *values)) {
      CugMessage(kCugCreateFailed[shape], MsgIcon::Error);
      break;
    }
    SetRowKey(at, values->GetId());
    FillRowFromRecord(shape, at);
    // Outside the order sort a pasted row goes to the end of the numbering: two rows pasted into
    // ten get 11 and 12. Under the order sort one renumbering after the loop does the work for all
    // lines.
    if (!byOrder) WriteOrder(at, static_cast<int32_t>(GetNumberRows()));
    ++at;
  }
  if (byOrder) RenumberAllRows();
  SetPaintMode(true);
  RedrawAll();
  SetGridChanged();
  m_doc->SetModifiedFlag();
}

// ---- tabs for pipe classes

bool CMyCug::AddClassTab(CQcSection section, bool addFirstRow) {
  // Refuses a class beyond the limit or with an unknown shape before anything in the grid has
  // changed.
  if (GetNumberTabs() >= kMaxClasses || section.GetType() < 0 || section.GetType() >= kQcShapeCount) return false;
  // A grid without tabs and sheets begins with sheet 0. Otherwise the new sheet goes behind the
  // last one, so with three sheets it becomes number 3.
  const int sheet = GetSheetCount() == 0 && GetNumberTabs() == 0 ? 0 : GetNumberSheets();
  SetNumberSheets(sheet + 1);
  SetSheetCount(sheet + 1);
  AddTab(section.GetSekeyword(), sheet);
  // The tab learns its shape, class id and column count before SheetSetup is called for the sheet.
  GetTab()->SetTabState(GetNumberTabs() - 1, sheet, section.GetType(), section.GetId(),
                        static_cast<int>(ShapeColumns(section.GetType()).size()));
  // The window must not draw the new sheet before it has its columns.
  SetPaintMode(false);
  SheetSetup(sheet);
  SetCurrentTab(sheet);
  if (addFirstRow) {
    // AppendRow adds just the grid line. OnRowAdded then gives it a record, for which the new tab
    // must already be current.
    AppendRow();
    OnRowAdded(0);
  }
  SetPaintMode(true);
  RedrawAll();
  if (addFirstRow) GotoCell(1, 0);
  SetGridChanged();
  m_doc->SetModifiedFlag();
  return true;
}

// Rows refer to their class by keyword, so a new keyword is written into each row's record as well
// as onto the tab. It works on the current tab, which therefore has to be the tab of the given
// class.
bool CMyCug::RenameClassTab(const CQcSection& section) {
  const int32_t shape = CurrentShape();
  const std::wstring key = std::wstring(QcShapePrefix(shape)) + L"sectionkey";
  for (long r = 0; r < GetNumberRows(); ++r)
    if (CPipeObject* record = m_doc->RowRecordOriginal(shape, GetRowKey(r))) record->WriteSubAttribute(key, section.GetSekeyword());
  SetTabLabel(GetCurrentTab(), section.GetSekeyword());
  SetGridChanged();
  m_doc->SetModifiedFlag();
  return true;
}

// Removes the rows and the tab of the current class but not the class record, which the caller
// deletes. A failure halfway leaves some rows already deleted, so the caller wraps the call in a
// store transaction and makes the grid again after an abort.
bool CMyCug::RemoveClassTab() {
  if (GetNumberTabs() == 0) return false;
  const int32_t shape = CurrentShape();
  for (long r = 0; r < GetNumberRows(); ++r) {
    const int32_t key = GetRowKey(r);
    if (key > 0 && !m_doc->DeleteRowByShape(shape, key)) {
      CugMessage(IDS_REMOVE_SECTION_FAILED, MsgIcon::Error);
      return false;
    }
  }
  SetNumberRows(0);
  const int index = CurrentTabIndex();
  DeleteTab(GetCurrentTab());
  m_doc->SetModifiedFlag();
  SetGridChanged();
  // Selects the tab that moved into the freed place, or the new last one. Of four tabs, removing
  // index 1 selects index 1 again, and removing index 3 selects index 2.
  if (GetNumberTabs() > 0) SetCurrentTab(GetTabId(std::min(index, GetNumberTabs() - 1)));
  for (int i = 0; i < GetNumberTabs(); ++i) {
    CQcSection section;
    if (!m_doc->ReadSection(GetTab()->GetValue(i), section)) {
      CugMessage(IDS_GET_CLASS_FAILED, MsgIcon::Warning);
      return false;
    }
    // The remaining classes are numbered 1, 2, 3 and so on by tab position, which closes the gap.
    section.SetOrder(i + 1);
    if (!m_doc->UpdateSectionRecord(section)) {
      CugMessage(IDS_UPDATE_CLASS_FAILED, MsgIcon::Warning);
      return false;
    }
  }
  RedrawAll();
  return true;
}

// ---- the hydraulic check

bool CMyCug::CheckRow(CQcSection section, long row, std::wstring& message) {
  // Calculates from the stored row, not from the cells, so an edit has to be written before this
  // is called.
  std::unique_ptr<CQcPipeParent> values = m_doc->ReadRowByShape(section.GetType(), GetRowKey(row));
  if (!values) return false;
  const bool ok = ComputeRowHydraulics(section, *values);
  // This is the only failure that sets a message. An unreadable row or a failed write returns
  // false and leaves it as it was.
  if (!ok) message = FormatW(LoadConduitString(IDS_CALCULATION_FAILED).c_str(), static_cast<int>(row + 1));
  // The results go back also after a failure, unchanged then.
  if (!m_doc->WriteRowResults(*values)) return false;
  m_doc->SetModifiedFlag();
  RefreshRow(row, 0, 0, std::wstring());
  return ok;
}

// Stops at the first row that fails. The rows before it keep their new results, and the message
// names the failing line if its calculation was the cause. A class without rows counts as done.
bool CMyCug::CalculateAllRows(const CQcSection& section, std::wstring& message) {
  SetGridChanged();
  for (long r = 0; r < GetNumberRows(); ++r)
    if (!CheckRow(section, r, message)) return false;
  RedrawAll();
  message = LoadConduitString(IDS_CALCULATION_DONE);
  return true;
}

// ---- the specific infiltration

bool CMyCug::AssignInfiltration(double value) {
  CQcSection section;
  if (!m_doc->ReadSection(CurrentClassId(), section)) {
    CugMessage(IDS_GET_CLASS_FAILED, MsgIcon::Error);
    return false;
  }
  const int32_t shape = section.GetType();
  // Counted back from the end, because the shapes have different numbers of columns in front of
  // the infiltration column.
  const int target = static_cast<int>(ShapeColumns(shape).size()) - GetProfile().percolationFromEnd;
  const std::wstring key = std::wstring(QcShapePrefix(shape)) + L"pene";
  int col = 0;
  long row = 0;
  for (int ok = EnumFirstSelected(&col, &row); ok == UG_SUCCESS; ok = EnumNextSelected(&col, &row)) {
    // The selection may cover other columns too. Only its cells in the infiltration column receive
    // the value.
    if (col != target) continue;
    const int32_t id = GetRowKey(row);
    if (!m_doc->WriteRowNumber(shape, id, key, value)) return false;
    // The cell is filled from the record just written, so it shows what the store holds.
    RefreshCell(shape, col, row, id);
  }
  RedrawCol(target);
  m_doc->SetModifiedFlag();
  return true;
}

}  // namespace dw::conduit

namespace dw::conduit {

// Tells the user which entry was turned down and why. The column's heading id also serves as
// string id for its caption, and a column without a definition gives an empty one. The message
// receives the line counted from 1, the caption and the typed text, so its markers have to come in
// that order.
void CMyCug::OnValueRefused(int sheet, int col, long row, const std::wstring& text, Refusal why) {
  const qcgrid::QcColumnDef* def = ColumnDef(sheet, col);
  const std::wstring caption = def ? LoadConduitString(def->heading) : std::wstring();
  const uint32_t id = why == Refusal::Negative ? IDS_VALUE_NEGATIVE : IDS_VALUE_NOT_A_NUMBER;
  GetUserInterface().MessageBox(FormatW(LoadConduitString(id).c_str(), static_cast<int>(row + 1), caption.c_str(), text.c_str()),
                                std::wstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
}

}  // namespace dw::conduit
