// The flow-calculation method list's grid: one row per method, renames followed, add and delete.
#include "app/methods/calc_list_grid.h"

#include <algorithm>

#include "app/methods/calc_area_grid.h"
#include "app/methods/method_strings.h"
#include "entities/method/hx_rainfall.h"
#include "entities/method/hx_sewage.h"

namespace dw::methods {

namespace {

_COLATTRIBUTE ListColumn(int heading, bool readOnly) {
  _COLATTRIBUTE c;
  c.heading = heading;
  c.cellType = UGCT_NORMAL;
  c.cellTypeEx = 4;
  c.dataType = UGCELLDATA_STRING;
  c.readOnly = readOnly ? 1 : 0;
  return c;
}

// The model's column of a heading.
int ModelColumnOf(int heading) {
  switch (heading) {
    case IDS_PROCESS_NAME: return 0;
    case IDS_PROCESS_TYPE: return 1;
    case IDS_CALCULATION_FORMULA: return 2;
    case IDS_REFERENCE: return 3;
    default: return -1;
  }
}

// These are the two kinds of method whose editors are given the names of other methods.
// EditCurrentRow uses this to decide whether other rows need refreshing.
bool IsCombined(const CHxCalc& method) {
  return dynamic_cast<const CHxCombi*>(&method) != nullptr || dynamic_cast<const CHxQrmulti*>(&method) != nullptr;
}

}  // namespace

CCalcListGrid::CCalcListGrid(CObjectManager& store, ICalcListEditors& editors) : m_model(store), m_editors(editors) {
  SetTextLookup(MethodGridText);
}

CCalcListGrid::~CCalcListGrid() = default;

int CCalcListGrid::HeadingOf(int col) const {
  const _COLATTRIBUTE* column = GetColumn(col);
  return column ? column->heading : 0;
}

// Translates a grid row to the model's row through the object the grid row carries, since sorting
// can make the two orders differ. The model's row count stands for "no such row", so callers must
// compare the result with it before using it as an index.
std::size_t CCalcListGrid::ModelRow(long row) const {
  if (row < 0 || row >= GetNumberRows()) return m_model.GetRowCount();
  return m_model.FindRow(GetRowObject(row));
}

void CCalcListGrid::OnSetup() {
  SetColumns({ListColumn(IDS_PROCESS_NAME, false), ListColumn(IDS_PROCESS_TYPE, true),
              ListColumn(IDS_CALCULATION_FORMULA, true), ListColumn(IDS_REFERENCE, true)});
  m_firstEditCol = 0;
  m_addRowAllowed = true;
  m_insertRowAllowed = true;
  m_insertAtCursorAllowed = true;
  m_rowMovesAllowed = false;
  m_rowDeleteAllowed = true;
  CZunDlgGrid::OnSetup();
  const auto count = static_cast<long>(m_model.GetRowCount());
  SetNumberRows(count);
  for (long r = 0; r < count; ++r) {
    ApplyColDefaultsToRow(r);
    // Attached before the cells are filled, because UpdateCellValue reaches the model through this
    // object.
    SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(m_model.GetRowObject(static_cast<std::size_t>(r))));
    for (int c = 0; c < GetNumberCols(); ++c) UpdateCellValue(c, r, false);
  }
  // Sorted by name once, with the grid's own text sort; adds and renames keep their places.
  // Rows find their method by their object, so the grid's order need not be the model's.
  SetSortColumn(0, 1, true);
  if (count > 0) GotoCell(0, 0);
}

// A heading the model does not know gives column -1, and the cell is then left as it is.
bool CCalcListGrid::UpdateCellValue(int col, long row, bool) {
  const std::size_t index = ModelRow(row);
  const int column = ModelColumnOf(HeadingOf(col));
  if (index >= m_model.GetRowCount() || column < 0) return true;
  QuickSetText(col, row, m_model.GetCellText(column, index));
  return true;
}

// Rereads the reference column in every row, because a change to one method can alter whether
// others count as referenced. The column is looked up by its heading, not by a fixed number.
void CCalcListGrid::RefreshReferences() {
  for (int c = 0; c < GetNumberCols(); ++c) {
    if (HeadingOf(c) != IDS_REFERENCE) continue;
    for (long r = 0; r < GetNumberRows(); ++r) UpdateCellValue(c, r, false);
    RedrawCol(c);
  }
}

bool CCalcListGrid::SetCellText(int col, long row, const std::wstring& text, bool showMessage) {
  const std::size_t index = ModelRow(row);
  if (index >= m_model.GetRowCount()) return false;
  if (HeadingOf(col) != IDS_PROCESS_NAME) return true;  // the other columns take no text
  return m_model.Rename(index, text, showMessage);
}

// The kind of method decides which lists the editor receives: sanitary and storm names for
// CHxCombi, storm names alone for CHxQrmulti, and the coefficient sets for the rest.
CalcEditorRequest CCalcListGrid::RequestFor(const CHxCalc& method, bool adding,
                                            std::vector<std::wstring> otherNames) const {
  CalcEditorRequest request;
  request.title = EditorTitle(method, adding);
  request.adding = adding;
  request.otherNames = std::move(otherNames);
  request.displayComment = Settings().m_bDisplayRatiosetComment;
  if (dynamic_cast<const CHxCombi*>(&method)) {
    request.sanitaryNames = m_model.GetNameList(NameList::Sanitary);
    request.stormNames = m_model.GetStormNamesForCombined();
  } else if (dynamic_cast<const CHxQrmulti*>(&method)) {
    request.stormNames = m_model.GetStormNamesForCombinedFlow();
  } else {
    request.ratiosets = m_model.GetRatiosets();
  }
  return request;
}

// Adding runs in two steps. This one does all the asking and leaves the finished method in
// m_pending, and CreateRowObject then stores it. Cancelling either dialog returns false before
// m_pending is set, so nothing reaches the model.
bool CCalcListGrid::CanCreateRow(int, long, bool) {
  // Dropped first, so that a method left over from an earlier attempt cannot be added by a later
  // one.
  m_pending.reset();
  const std::vector<std::wstring> names = m_model.GetAllNames();
  CalcAddChoices choices;
  std::wstring name;
  if (!m_editors.ChooseNewMethod(names, &choices, &name)) return false;
  std::unique_ptr<CHxCalc> method = m_model.MakeNewMethod(choices, name);
  if (!method) return false;
  // Whether the method is a combined one is known only after it has been made, so the test stands
  // here, just before the editor would open.
  if (dynamic_cast<const CHxCombi*>(method.get()) && !m_model.CanOpenCombinedEditor()) return false;
  std::unique_ptr<CHxCalc> edited = m_editors.EditMethod(*method, RequestFor(*method, true, names));
  if (!edited) return false;
  m_pending = std::move(edited);
  return true;
}

void* CCalcListGrid::CreateRowObject(int, long row, bool) {
  if (!m_pending) return nullptr;
  // A negative row is raised to 0 before the conversion, because -1 as an unsigned size would
  // become a huge position.
  const std::size_t at = m_model.AddMethod(static_cast<std::size_t>(std::max(0L, row)), *m_pending);
  m_pending.reset();
  // A position at or past the row count means that no method was added, and the grid row gets no
  // object.
  if (at >= m_model.GetRowCount()) return nullptr;
  // The object is fetched from the position the model reports, which need not equal the grid row,
  // and is then attached to the grid row.
  CHxCalc* method = m_model.GetRowObject(at);
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(method));
  return method;
}

bool CCalcListGrid::CanDeleteRow(int, long row) {
  const std::size_t index = ModelRow(row);
  return index < m_model.GetRowCount() && m_model.CanDeleteRow(index);
}

int CCalcListGrid::DeleteRowObject(long row) {
  // Looked up before the pointer is cleared, since ModelRow finds the model's row through that
  // pointer. Clearing it before the deletion keeps the grid from holding on to a method that is
  // gone.
  const std::size_t index = ModelRow(row);
  SetCellParam(-1, row, 0);
  if (index < m_model.GetRowCount()) m_model.DeleteRows({index});
  return -1;
}

// The deleted method may have referred to others, so their reference cells are read again.
void CCalcListGrid::OnRowDeleted(int, long) { RefreshReferences(); }

long CCalcListGrid::GetRowObjectId(long row) {
  const std::size_t index = ModelRow(row);
  if (index >= m_model.GetRowCount()) return 0;
  const CHxCalc& method = m_model.GetMethod(index);
  return method.GetData() != nullptr ? method.GetData()->GetObjectId() : 0;
}

bool CCalcListGrid::CanEditCurrentRow() {
  const long row = GetCurrentRow();
  return GetNumberRows() > 0 && ModelRow(row) < m_model.GetRowCount();
}

bool CCalcListGrid::IsCurrentRowInUse() {
  const std::size_t index = ModelRow(GetCurrentRow());
  return index < m_model.GetRowCount() && m_model.GetUsage(m_model.GetMethod(index).GetName()) != 0;
}

// The editor works on a clone, so cancelling leaves the model as it was. The model takes the
// result only after the editor returns a method.
void CCalcListGrid::EditCurrentRow() {
  const long row = GetCurrentRow();
  const std::size_t index = ModelRow(row);
  if (index >= m_model.GetRowCount() || !m_model.CanEdit(index)) return;
  const CHxCalc& method = m_model.GetMethod(index);
  if (dynamic_cast<const CHxCombi*>(&method) && !m_model.CanOpenCombinedEditor()) return;
  std::unique_ptr<CHxCalc> copy = CloneMethod(method);
  std::unique_ptr<CHxCalc> edited =
      m_editors.EditMethod(*copy, RequestFor(method, false, m_model.GetAllNames(static_cast<int>(index))));
  if (!edited) return;
  // Determined before TakeEdited, because method refers to the model's own object, which that call
  // may change or replace.
  const bool combined = IsCombined(method);
  m_model.TakeEdited(index, *edited);
  for (int c = 0; c < GetNumberCols(); ++c) UpdateCellValue(c, row, false);
  RedrawRow(row);
  // Editing a combined method can change which methods it names, and that shows in other rows. For
  // the other kinds, updating the row itself is enough.
  if (combined) RefreshReferences();
}

// With a state the call only asks whether the command is available, and without one it carries the
// command out. Returning true means the command has been dealt with here.
bool CCalcListGrid::RouteCommand(int commandId, HxCmdState* state) {
  // Cut and paste are claimed and not passed on: they show as disabled, and invoking them does
  // nothing.
  if (commandId == kHxCmdEditCut || commandId == kHxCmdEditPaste) {
    if (state) state->Enable(false);
    return true;
  }
  if (commandId == kCalcListAddRow) {
    state ? state->Enable(CanAddRow()) : AddRow();
    return true;
  }
  if (commandId == kCalcListInsertAbove) {
    state ? OnUpdateInsertRow(state) : OnInsertRow(true);
    return true;
  }
  const bool routed = CZunDlgGrid::RouteCommand(commandId, state);
  // Clear counts as deleting rows only while a whole row is highlighted. Otherwise the base
  // class's answer for it stands.
  const bool deletesRows = commandId == kHxCmdDeleteRow || (commandId == kHxCmdEditClear && IsHighlightRow());
  // This only narrows what the base class allowed: a command it disabled stays disabled, and an
  // enabled one is switched off while the current method is in use.
  if (routed && state && deletesRows && state->enabled) state->Enable(!IsCurrentRowInUse());
  return routed;
}

}  // namespace dw::methods
