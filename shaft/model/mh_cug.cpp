// The manhole catalogue grid: one row per manhole type, one column per stored value.
#include "shaft/model/mh_cug.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "grid/model/ug_cell.h"
#include "grid/model/ug_ctrl.h"
#include "grid/ug_clipboard.h"
#include "records/base/pipe_object.h"
#include "shaft/model/shaft_doc.h"
#include "shaft/model/shaft_strings.h"

namespace dw::shaft {

namespace {

using qcgrid::QcColumnDef;

// The check box drawn as a check mark.
constexpr int32_t kMhCheckMark = 512;

void MhMessage(uint32_t id) {
  GetUserInterface().MessageBox(LoadShaftString(id), std::wstring(), MsgButtons::Ok, MsgIcon::Error, MsgResult::Ok);
}

// Each caption from Columns() must have an entry in the field table, because the looked-up field
// is used without a null test. Kind decides the column: texts become strings, numbers get 4 shown
// decimals, the order is a read-only number. The remaining integers and the flags both become
// check boxes, for example captions 2060 and 2108.
std::vector<QcColumnDef> MhColumnTable() {
  std::vector<QcColumnDef> table;
  for (uint32_t caption : MyCug::Columns()) {
    const MhField* f = MhFieldOfCaption(caption);
    QcColumnDef def;
    def.heading = caption;
    if (f->kind == MhKind::Text) {
      def.dataType = UGCELLDATA_STRING;
    } else if (f->kind == MhKind::Number) {
      def.dataType = UGCELLDATA_NUMBER;
      def.decimals = 4;
    } else if (caption == IDS_COL_ORDER) {
      def.dataType = UGCELLDATA_NUMBER;
      def.readOnly = 1;
    } else {
      def.cellType = UGCT_CHECKBOX;
      def.cellTypeEx = kMhCheckMark;
      def.dataType = UGCELLDATA_NUMBER;
    }
    table.push_back(def);
  }
  return table;
}

UGMenuItem MhItem(uint32_t id, int command) { return UGMenuItem{command, LoadShaftString(id), {}}; }

}  // namespace

// The prefix "mh" is joined to clipboard format names, which is how "checkbox" becomes
// "mhcheckbox". Menu texts are loaded while the profile is built, whereas other texts stay as ids
// to be resolved through the text callback.
qcgrid::QcGridProfile ShaftGridProfile() {
  namespace qg = qcgrid;
  qg::QcGridProfile profile;
  profile.formatPrefix = "mh";
  profile.text = [](uint32_t id) { return LoadShaftString(id); };
  profile.idsClearValue = IDS_CLEAR_VALUE;
  profile.idsDeleteRow = IDS_DELETE_ROW;
  profile.idsLockPanes = IDS_LOCK_PANES;
  profile.idsUnlockPanes = IDS_UNLOCK_PANES;
  profile.idsFindTitle = IDS_FIND_TITLE;
  profile.idsFindNotFound = IDS_FIND_NOT_FOUND;
  // The menu items carry the grid base's command numbers, which the frame maps to this
  // program's menu ids.
  profile.menuEdit = {MhItem(IDS_MENU_CUT, qg::kQcCmdCut),
                      MhItem(IDS_MENU_COPY, qg::kQcCmdCopy),
                      MhItem(IDS_MENU_PASTE, qg::kQcCmdPaste),
                      MhItem(IDS_MENU_REMOVE, qg::kQcCmdDelete),
                      UGMenuItem{},
                      MhItem(IDS_MENU_SELECT_ALL, qg::kQcCmdSelectAll),
                      MhItem(IDS_MENU_SELECT_ROW, qg::kQcCmdSelectRow),
                      UGMenuItem{0, LoadShaftString(IDS_MENU_FIND),
                                 {MhItem(IDS_MENU_FIND_ALL, qg::kQcCmdFindAll),
                                  MhItem(IDS_MENU_FIND_COLUMN, qg::kQcCmdFindColumn)}},
                      UGMenuItem{},
                      MhItem(IDS_MENU_LOCK, qg::kQcCmdLockPanes)};
  profile.menuInsert = {MhItem(IDS_MENU_INSERT_ROW_POPUP, qg::kQcCmdInsertRow)};
  // Width mode 1: 75 at least, a heading's extent less 40.
  profile.defaultColWidth = 75;
  profile.headingAllowance = 40;
  // Counted back from the column count: 32 - 2 = 30, and Columns()[30] is caption 2090, the
  // "mhpene" value. Adding or moving columns at the right end means adjusting this number, since
  // SetInfiltrationOfSelection finds its column by it.
  profile.percolationFromEnd = 2;
  profile.tabs = false;
  return profile;
}

// Position in this list is the grid column number. Caption 2048 must stay first because
// kOrderColumn is 0, and the length must equal kColumnCount, which bounds the fill loops. Caption
// 2094 ("mhcomment") has a field but no column, hence 32 columns for 33 fields.
const std::vector<uint32_t>& MyCug::Columns() {
  static const std::vector<uint32_t> columns = {2048, 2049, 2050, 2051, 2052, 2053, 2054, 2108, 2055, 2056, 2111,
                                                2092, 2057, 2058, 2059, 2095, 2096, 2060, 2088, 2061, 2097, 2098,
                                                2062, 2099, 2100, 2063, 2101, 2102, 2064, 2065, 2090, 2093};
  return columns;
}

MyCug::MyCug(CDwshaftDoc* doc) : qcgrid::CQcCmnGrid(ShaftGridProfile()), m_doc(doc) {}

MyCug::~MyCug() = default;

// Gives 0 for a column without a definition. No field has caption 0, so ShowValue then shows
// nothing and the document's writers refuse the write.
uint32_t MyCug::CaptionOfColumn(int col) const {
  const QcColumnDef* def = ColumnDef(0, col);
  return def ? def->heading : 0;
}

// Decides the numbering scheme throughout: while this holds, a row's position on screen determines
// its order; otherwise a new row simply takes the highest number.
bool MyCug::SortedByOrder() const { return GetTab()->GetSortCol(0) == kOrderColumn; }

// ---- set-up

void MyCug::OnSetup() {
  // The column tables must be in place before the base set-up and the loop below, which both work
  // from the column definitions.
  SetColumnTables({MhColumnTable()}, {kLockedColumns});
  SetSheetCount(1);
  // One sheet: its state (sorted by the order ascending, panes locked) at position 0.
  GetTab()->SetTabState(0, 0, 0, 0, kColumnCount);
  CQcCmnGrid::OnSetup();
  // The label goes into the column default, so it is set once per check column instead of once per
  // cell.
  for (int col = 0; col < kColumnCount; ++col) {
    const QcColumnDef* def = ColumnDef(0, col);
    if (!def || def->cellType != UGCT_CHECKBOX) continue;
    CUGCell cell;
    GetColDefault(col, &cell);
    cell.SetLabelText(LoadShaftString(IDS_CHECK_LABEL));
    SetColDefault(col, &cell);
  }
  SetPaintMode(false);
  // The list stays empty when there is no store or the store reports no ids, and the grid then
  // starts with no rows.
  IdList ids;
  CObjectManager* store = m_doc->GetStore();
  if (store && store->GetManHoleIdList(ids)) m_doc->SortIdsByOrder(ids);
  SetNumberRows(static_cast<long>(ids.size()));
  long row = 0;
  for (int32_t id : ids) {
    // The key comes before FillRow, which finds the record through the row's key.
    SetRowKey(row, id);
    FillRow(row);
    ++row;
  }
  // Column 1 is the first editable one, since column 0 holds the read-only order.
  GotoCell(1, 0);
  SetPaintMode(true);
}

// ---- the cell clipboard

bool MyCug::CopyCell() {
  int col = 0;
  long row = 0;
  // Nothing is copied without a clipboard or a selected cell.
  if (!m_clipboard || !FirstSelected(&col, &row)) return false;
  CUGCell cell;
  GetCell(col, row, &cell);
  if (GetCellKind(cell) != qcgrid::kQcKindCheck) return CQcCmnGrid::CopyCell();
  // The text form is built while the selection still exists; ClearSelections further down would
  // leave nothing to build it from.
  const std::wstring selection = CreateSelectedString();
  const int32_t state = MhTextToInt(cell.GetText());
  // The block is the raw 4 bytes of the int32_t state in the machine's own byte order, so a reader
  // of this format must copy them back the same way.
  std::string bytes(4, '\0');
  std::memcpy(bytes.data(), &state, 4);
  // On failure the selection is kept, so the person can try the copy again.
  if (!m_clipboard->SetBlocks({{FormatName("checkbox"), bytes}}, &selection)) return false;
  ClearSelections();
  RedrawAll();
  return true;
}

// ---- cells from records

bool MyCug::ShowValue(const CMhManhole& manhole, int col, long row) {
  const MhField* f = MhFieldOfCaption(CaptionOfColumn(col));
  if (!f) return false;
  switch (f->kind) {
    case MhKind::Text: return QuickSetText(col, row, manhole.*f->text) == UG_SUCCESS;
    case MhKind::Number: return QuickSetNumber(col, row, manhole.*f->number) == UG_SUCCESS;
    case MhKind::Integer:
      // Among the integer fields only the order is shown as a number. The others fall through to
      // the check box case, so a stored "mhsubsecflg" of 2 shows as checked, just like 1.
      if (f->integer == &CMhManhole::order) return QuickSetNumber(col, row, manhole.order) == UG_SUCCESS;
      [[fallthrough]];
    case MhKind::Flag: return QuickSetBool(col, row, manhole.*f->integer != 0) == UG_SUCCESS;
  }
  return false;
}

// Reads the record once and spreads it over all columns, so the row's key must be set beforehand.
// It returns false only when the record can't be read, and the cells then keep what they had.
bool MyCug::FillRow(long row) {
  CMhManhole manhole;
  if (!m_doc->ReadManholeRecord(GetRowKey(row), manhole)) {
    MhMessage(IDS_READ_MANHOLE_FAILED);
    return false;
  }
  for (int col = 0; col < kColumnCount; ++col) ShowValue(manhole, col, row);
  return true;
}

// The record is found through the row's own key; the sheet and key arguments are not used. The
// whole record is read even though one cell is shown.
bool MyCug::RefreshCell(int, int col, long row, int32_t) {
  CMhManhole manhole;
  if (!m_doc->ReadManholeRecord(GetRowKey(row), manhole)) {
    MhMessage(IDS_READ_MANHOLE_FAILED);
    return false;
  }
  ShowValue(manhole, col, row);
  return true;
}

bool MyCug::RefreshRow(long row, int mode, int32_t key, const std::wstring& text) {
  // A refresh reads the record once for all the row's cells.
  if (mode == 1) return CQcCmnGrid::RefreshRow(row, mode, key, text);
  return FillRow(row);
}

// ---- commits

bool MyCug::CommitText(int, int col, long row, const std::wstring& text) {
  // Row and column are translated to record id and caption here, so the document never needs to
  // know grid positions. The writers don't touch the modified flag, which is why each commit sets
  // it.
  m_doc->WriteTextAttribute(GetRowKey(row), CaptionOfColumn(col), text);
  m_doc->SetModifiedFlag();
  return true;
}

bool MyCug::CommitDouble(int, int col, long row, double value) {
  m_doc->WriteDoubleAttribute(GetRowKey(row), CaptionOfColumn(col), value);
  m_doc->SetModifiedFlag();
  return true;
}

bool MyCug::CommitInteger(int, int col, long row, int32_t value) {
  const QcColumnDef* def = ColumnDef(0, col);
  // Check cells arrive as their state; a stored flag is 0 or 1.
  if (def && def->cellType == UGCT_CHECKBOX) return SetCellCheckValue(col, row, value);
  m_doc->WriteIntAttribute(GetRowKey(row), CaptionOfColumn(col), value);
  m_doc->SetModifiedFlag();
  return true;
}

bool MyCug::SetCellCheckValue(int col, long row, int32_t state) {
  m_doc->WriteIntAttribute(GetRowKey(row), CaptionOfColumn(col), state != 0 ? 1 : 0);
  m_doc->SetModifiedFlag();
  return true;
}

int MyCug::OnCellTypeNotify(long, int col, long row, long msg, long param) {
  // Key 0 marks a row without a record, such as one whose record DeleteRecordsOfRows has just
  // removed, so there is nowhere to store the state.
  if (GetRowKey(row) == 0) return false;
  if (msg == UGCT_CHECKBOXSET) return SetCellCheckValue(col, row, static_cast<int32_t>(param));
  return false;
}

// ---- mouse and Delete

void MyCug::OnLClicked(int col, long row, int updn, bool) { CQcCmnGrid::OnLClicked(col, row, updn, false); }

void MyCug::OnDClicked(int col, long row, bool processed) {
  if (!processed) CQcCmnGrid::OnDClicked(col, row, processed);
}

int MyCug::OnMenuStart(int col, long row, int section) {
  // Clicks outside the row headings, or on a heading beyond the existing rows, get the base's menu
  // handling.
  if (section != UG_SIDEHEADING || row < 0 || row >= GetNumberRows()) return CQcCmnGrid::OnMenuStart(col, row, section);
  if (!IsHighlightRow()) {
    SetHighlightRow(true);
    GotoRow(row);
    ClearSelections();
  } else if (!IsSelected(0, row)) {
    GotoRow(row);
    ClearSelections();
  }
  SelectRange(0, row, GetNumberCols() - 1, row);
  RedrawAll();
  return true;
}

void MyCug::OnEditDelete() {
  if (!CanDelete()) return;
  const QcColumnDef* def = ColumnDef(0, GetCurrentCol());
  // Whole-row deletion takes priority over clearing a box: with a row selection active, the base
  // deals with Delete even if the current cell is a check cell.
  if (IsRowSelectionActive() || !def || def->cellType != UGCT_CHECKBOX) return CQcCmnGrid::OnEditDelete();
  const long row = GetCurrentRow();
  QuickSetBool(GetCurrentCol(), row, false);
  if (SetCellValue(0, GetCurrentCol(), row, 1, 0, L"0")) {
    ClearSelections();
    SetPaintMode(true);
  }
}

// ---- input order

void MyCug::WriteOrder(long row, int32_t order) {
  const int32_t key = GetRowKey(row);
  if (key <= 0) return;
  m_doc->WriteIntAttribute(key, IDS_COL_ORDER, order);
  QuickSetNumber(kOrderColumn, row, order);
}

// Makes the orders follow the rows as they stand on screen: with three rows they become 1, 2, 3
// when ascending and 3, 2, 1 when descending. Under any other sort the positions say nothing about
// the order, so nothing is done.
void MyCug::RenumberAllRows() {
  if (!SortedByOrder()) return;
  const long rows = GetNumberRows();
  const bool ascending = GetTab()->GetSortAscending(0);
  for (long r = 0; r < rows; ++r) WriteOrder(r, static_cast<int32_t>(ascending ? r + 1 : rows - r));
  RedrawCol(kOrderColumn);
}

// The grid row already exists here. Its record is made from the defaults with a provisional order
// of 0, which is replaced at once.
bool MyCug::OnRowAdded(long row) {
  CMhManhole manhole;
  if (!m_doc->CreateManholeRecord(0, manhole, false)) {
    MhMessage(IDS_CREATE_MANHOLE_FAILED);
    return false;
  }
  // Must precede the numbering, because WriteOrder skips a row whose key is not positive.
  SetRowKey(row, manhole.GetId());
  if (SortedByOrder()) RenumberAllRows();
  else WriteOrder(row, static_cast<int32_t>(GetNumberRows()));
  // Runs after the numbering so that the order read back from the record is the final one.
  FillRow(row);
  GotoCell(1, row);
  m_doc->SetModifiedFlag();
  return true;
}

// The deletion may go ahead only if the row's record was really removed.
bool MyCug::OnRowDeleting(long row) { return !DeleteRecordsOfRows({row}).empty(); }

std::vector<long> MyCug::DeleteRecordsOfRows(const std::vector<long>& rows) {
  // Each record goes first; only an order whose record went leaves the numbering, and the
  // rows left close up once at the end.
  std::vector<long> deleted;
  std::vector<int32_t> goneOrders;
  for (long row : rows) {
    const int32_t key = GetRowKey(row);
    const CPipeObject* record = m_doc->ManholeRecord(key);
    if (!record) {
      MhMessage(IDS_READ_MANHOLE_FAILED);
      continue;
    }
    // Read before the deletion, since the record can no longer be asked afterwards.
    const int32_t order = MhTextToInt(record->GetSubAttribute(L"order"));
    if (!m_doc->DeleteManholeRecord(key)) {
      MhMessage(IDS_REMOVE_MANHOLE_FAILED);
      continue;
    }
    // Clearing the key makes the closing pass below skip this row, which is still counted in the
    // grid.
    SetRowKey(row, 0);
    deleted.push_back(row);
    goneOrders.push_back(order);
    m_doc->SetModifiedFlag();
  }
  if (goneOrders.empty()) return deleted;
  std::sort(goneOrders.begin(), goneOrders.end());
  const long count = GetNumberRows();
  for (long r = 0; r < count; ++r) {
    const CPipeObject* record = m_doc->ManholeRecord(GetRowKey(r));
    if (!record) continue;
    const int32_t order = MhTextToInt(record->GetSubAttribute(L"order"));
    // Counts the removed orders smaller than this one and shifts down by that many. With 2 and 4
    // gone from 1 to 5, order 1 stays, 3 becomes 2 and 5 becomes 3. It works from stored orders,
    // not screen positions, so it holds under any sort; lower_bound needs the sorted list.
    const auto below = std::lower_bound(goneOrders.begin(), goneOrders.end(), order) - goneOrders.begin();
    if (below > 0) WriteOrder(r, order - static_cast<int32_t>(below));
  }
  return deleted;
}

// ---- the held rows

void MyCug::CopyRowToRowClipboard(long row) {
  // A value copy is held, so later edits to the record, or its deletion, don't change what is
  // pasted. Each call adds one row to the queue.
  auto manhole = std::make_unique<CMhManhole>();
  if (!m_doc->ReadManholeRecord(GetRowKey(row), *manhole)) {
    MhMessage(IDS_READ_MANHOLE_FAILED);
    return;
  }
  m_held.push_back(std::move(manhole));
}

void MyCug::PasteRowClipboardAt(long row) {
  if (m_held.empty()) return;
  const bool byOrder = SortedByOrder();
  // A negative row means the top; a row at or past the end makes the held rows append.
  long at = row < 0 ? 0 : row;
  SetPaintMode(false);
  for (const std::unique_ptr<CMhManhole>& held : m_held) {
    if (at >= GetNumberRows()) AppendRow();
    else InsertRow(at);
    // Creating the record writes the new id into its argument. Working on a copy leaves the held
    // row unchanged, so it can be pasted again.
    CMhManhole values = *held;
    if (!m_doc->CreateManholeRecord(0, values, true)) {
      MhMessage(IDS_CREATE_MANHOLE_FAILED);
      break;
    }
    SetRowKey(at, values.GetId());
    if (!byOrder) WriteOrder(at, static_cast<int32_t>(GetNumberRows()));
    FillRow(at);
    // Moving on by one keeps the pasted rows in the order they were copied.
    ++at;
  }
  // Renumbering once at the end is enough, since the final positions settle all orders.
  if (byOrder) RenumberAllRows();
  SetPaintMode(true);
  RedrawAll();
  SetGridChanged();
  m_doc->SetModifiedFlag();
}

// ---- the view's operations

bool MyCug::AppendRecordRows(const IdList& ids) {
  SetPaintMode(false);
  for (int32_t id : ids) {
    CMhManhole manhole;
    if (!m_doc->ReadManholeRecord(id, manhole)) {
      MhMessage(IDS_READ_MANHOLE_FAILED);
      // Painting was switched off above and has to come back on before this early exit too.
      SetPaintMode(true);
      return false;
    }
    AppendRow();
    const long row = GetNumberRows() - 1;
    SetRowKey(row, id);
    for (int col = 0; col < kColumnCount; ++col) ShowValue(manhole, col, row);
  }
  // The imported records carry the next higher orders, which fits rows added at the bottom of an
  // ascending grid. In a descending one the sequence breaks: 3, 2, 1 followed by 4, 5 is
  // renumbered to 5, 4, 3, 2, 1.
  if (SortedByOrder() && !GetTab()->GetSortAscending(0)) RenumberAllRows();
  SetPaintMode(true);
  RedrawAll();
  m_doc->SetModifiedFlag();
  return true;
}

bool MyCug::SetInfiltrationOfSelection(double k) {
  // 32 - 2 = 30, the column of "mhpene".
  const int target = kColumnCount - GetProfile().percolationFromEnd;
  int col = 0;
  long row = 0;
  for (int ok = EnumFirstSelected(&col, &row); ok == UG_SUCCESS; ok = EnumNextSelected(&col, &row)) {
    if (col != target) continue;
    const int32_t key = GetRowKey(row);
    // Stops at the first row without a record; rows handled before it keep their new value.
    if (!m_doc->ManholeRecord(key)) return false;
    m_doc->WriteDoubleAttribute(key, CaptionOfColumn(target), k);
    // Shows the value as read back from the record, after its trip through text with 13 decimals.
    RefreshCell(0, target, row, key);
  }
  RedrawCol(target);
  m_doc->SetModifiedFlag();
  return true;
}

}  // namespace dw::shaft

namespace dw::shaft {

void MyCug::OnValueRefused(int sheet, int col, long row, const std::wstring& text, Refusal why) {
  const qcgrid::QcColumnDef* def = ColumnDef(sheet, col);
  const std::wstring caption = def ? LoadShaftString(def->heading) : std::wstring();
  const uint32_t id = why == Refusal::Negative ? IDS_VALUE_NEGATIVE : IDS_VALUE_NOT_A_NUMBER;
  // The row is shown counting from 1. The loaded text serves as the format, so its placeholders
  // must take a row number, a caption and the refused text in that order.
  GetUserInterface().MessageBox(FormatW(LoadShaftString(id).c_str(), static_cast<int>(row + 1), caption.c_str(), text.c_str()),
                                std::wstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
}

}  // namespace dw::shaft
