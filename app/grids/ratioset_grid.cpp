// The coefficient-set view's grid: one row per set, its number kept unique and followed by what
// refers to it.
#include "app/grids/ratioset_grid.h"

#include <algorithm>
#include <climits>
#include <set>

#include "app/document/doc_network.h"
#include "app/grids/setting_grid_strings.h"
#include "base/app/user_interface.h"
#include "base/files/message_box.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"

namespace dw {

namespace {

// Builds one entry of the default column table. Cell type and style are the same for every column,
// and show is set to 1 so that the filter in OnSetup keeps the entry.
shell::_COLATTRIBUTE RatiosetColumn(int32_t heading, int32_t unit, int32_t dataType, int32_t decimals, bool readOnly) {
  shell::_COLATTRIBUTE c;
  c.show = 1;
  c.headingId = heading;
  c.unitId = unit;
  c.cellType = UGCT_NORMAL;
  c.cellStyle = 4;
  c.dataType = dataType;
  c.decimals = decimals;
  c.readOnly = readOnly ? 1 : 0;
  return c;
}

// The attributes of the objects that refer to a set by its number.
template <class Record>
void CountNumbers(dw::RecordPtrList<Record>& records, const wchar_t* key, std::map<int32_t, int>& counts) {
  // The map gathers totals over several calls, so the caller clears it before the first one.
  // Records holding 3, 3 and 5 give {3: 2, 5: 1}; a record without the attribute is counted under
  // 0.
  for (Record* record : records) ++counts[record->GetSubAttributeInt(key, 0)];
}

}  // namespace

// Serves both as the registered default and as the fallback in OnSetup when the grid has no column
// setting. The read-only flags given here do not all survive: OnSetup sets them again for every
// column but the input order.
std::vector<shell::_COLATTRIBUTE> RatiosetDefaultColumnTable() {
  return {RatiosetColumn(IDS_SG_INPUT_ORDER, 0, UGCELLDATA_NUMBER, 0, true),
          RatiosetColumn(IDS_SG_SET_NUMBER, 0, UGCELLDATA_NUMBER, 0, true),
          RatiosetColumn(IDS_SG_UNIT_SEWAGE, IDS_SG_UNIT_M3_S_HA, UGCELLDATA_NUMBER, 12, false),
          RatiosetColumn(IDS_SG_POPULATION_DENSITY, IDS_SG_UNIT_PERSON_HA, UGCELLDATA_NUMBER, 4, false),
          RatiosetColumn(IDS_SG_PERSONS_PER_HOUSE, IDS_SG_UNIT_PERSON_HOUSE, UGCELLDATA_NUMBER, 4, false),
          RatiosetColumn(IDS_SG_RUNOFF, 0, UGCELLDATA_NUMBER, 4, false),
          RatiosetColumn(IDS_SG_DRAINAGE, IDS_SG_UNIT_M3_S_HA, UGCELLDATA_NUMBER, 4, false),
          RatiosetColumn(IDS_SG_GROUNDWATER, IDS_SG_UNIT_M3_S_HA, UGCELLDATA_NUMBER, 4, false),
          RatiosetColumn(IDS_SG_CHANNEL, IDS_SG_UNIT_M3_S_HA, UGCELLDATA_NUMBER, 4, false),
          RatiosetColumn(IDS_SG_COMMENT, 0, UGCELLDATA_STRING, 0, false)};
}

void RegisterRatiosetColumnTable() { shell::SetDefaultColumnTable(kGridRatioset, RatiosetDefaultColumnTable()); }

CRatiosetGrid::CRatiosetGrid() {
  // The present lookup is copied before SetTextLookup replaces it, and the lambda holds its own
  // copy. Ids missing from the setting strings can then still be resolved by the earlier lookup.
  TextLookup fallback = m_lookup;
  SetTextLookup([fallback](int id) {
    std::wstring text = LoadSettingGridString(static_cast<uint32_t>(id));
    return text.empty() && fallback ? fallback(id) : text;
  });
  CAttributeMap defaults;
  // The template supplies the starting values of every set made by CreateRowObject. Without a
  // definition manager or a "ratioset" definition it keeps its constructed state.
  if (gpObDefManager != nullptr && gpObDefManager->GetDefValue(L"ratioset", defaults)) m_template.Initialize(defaults);
  SetPrivateClipboardFormat("ratioset");
}

// Null when no document is set, so callers test the result before walking the sets.
CObjectManager* CRatiosetGrid::Store() const { return m_doc != nullptr ? m_doc->GetObjectManager() : nullptr; }

// Cell handlers switch on the heading, not the column position, because the view's setting decides
// which columns are present. An unknown column gives 0, which matches none of their cases.
int CRatiosetGrid::HeadingOf(int col) const {
  const _COLATTRIBUTE* column = GetColumn(GetSheetNumber(), col);
  return column != nullptr ? column->heading : 0;
}

void CRatiosetGrid::OnSetup() {
  // The sheet's columns: the view's visible ones; the number is issued, never typed.
  std::vector<_COLATTRIBUTE> columns;
  for (const shell::_COLATTRIBUTE& c : m_setting != nullptr ? m_setting->GetVisibleColumns() : RatiosetDefaultColumnTable()) {
    // GetVisibleColumns is taken as already filtered; only the fallback table has to drop hidden
    // columns here.
    if (m_setting == nullptr && c.show == 0) continue;
    _COLATTRIBUTE col;
    col.heading = c.headingId;
    col.unit = c.unitId;
    col.cellType = c.cellType;
    col.cellTypeEx = c.cellStyle;
    col.entries = c.choicesId;
    col.dataType = c.dataType;
    col.decimals = c.decimals;
    col.readOnly = c.readOnly;
    col.fixKind = c.columnKind;
    columns.push_back(col);
  }
  // Both indexes are cleared first, so a view that hides one of these columns leaves -1 and not
  // the position from an earlier setup. OnRowDeleted relies on this for the number column.
  m_numberCol = -1;
  m_rowNumberColumn = -1;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    _COLATTRIBUTE& c = columns[i];
    if (c.heading == IDS_SG_SET_NUMBER) {
      c.readOnly = 1;
      m_numberCol = static_cast<int>(i);
    } else if (c.heading == IDS_SG_INPUT_ORDER) {
      m_rowNumberColumn = static_cast<int>(i);
    } else {
      // Editable whatever the setting says; only the set number is forced read-only, while the
      // input order keeps the flag it came with.
      c.readOnly = 0;
    }
  }
  RecordPtrList<CRaitoSet> sets;
  if (CObjectManager* store = Store()) store->GetRaitoSetObjectListFromWeb(sets);
  SetSheetColumns(0, std::move(columns), !sets.empty());
  m_firstEditCol = 1;
  m_firstEditRow = 0;
  m_addRowOnEnter = true;
  m_addRowAllowed = true;
  // Inserting between rows is off; in step with this, RouteCommand answers the insert command with
  // AddRow.
  m_insertRowAllowed = false;
  m_insertAtCursorAllowed = false;
  m_rowDeleteAllowed = true;
  m_rowMovesAllowed = true;
  // References are counted lazily: this only marks the cached counts stale, and the next
  // GetNumberUsage walks the store.
  m_usageValid = false;
  CZunGridX::OnSetup();
  if (sets.empty()) {
    // An empty store still shows one row to type in. Its parameter is 0, meaning no set behind it,
    // and the handlers below treat such a row as having nothing to read or write.
    SetNumberRows(1);
    SetCellParam(-1, 0, 0);
    SetupEmptyRow();
  } else {
    SetNumberRows(static_cast<long>(sets.size()));
    long row = 0;
    for (CRaitoSet* set : sets) {
      ApplyColDefaultsToRow(row);
      // The row parameter holds a plain pointer to the store's record. The grid does not own it,
      // so the pointer has to be cleared before the record is deleted, as DeleteRowObject does.
      SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(set));
      // Every opening numbers the input order 1..n in the store's order.
      set->WriteSubAttributeInt(L"order", static_cast<int32_t>(row + 1));
      RefreshRow(row);
      ++row;
    }
  }
  // Every heading and value whole: the comment and the twelve-decimal column are wide.
  ApplyDefaultRowHeight();
  AddPopupMenuItems(14);
  AddPopupMenuItems(28);
}

// ---- numbers and references

bool CRatiosetGrid::HasSetNumber(int number) {
  CObjectManager* store = Store();
  if (store == nullptr) return false;
  RecordPtrList<CRaitoSet> sets;
  store->GetRaitoSetObjectListFromWeb(sets);
  return std::any_of(sets.begin(), sets.end(),
                     [number](const CRaitoSet* s) { return s->GetSubAttributeInt(L"rtnumber", 0) == number; });
}

// Gaps are filled before the sequence grows: used numbers {1, 2, 4} give 3, {1, 2, 3} give 4, and
// an empty or absent store gives 1.
int CRatiosetGrid::LowestFreeNumber() const {
  // The same answer as asking HasSetNumber from 1 upward, with one walk of the sets.
  std::set<int32_t> used;
  if (CObjectManager* store = Store()) {
    RecordPtrList<CRaitoSet> sets;
    store->GetRaitoSetObjectListFromWeb(sets);
    for (const CRaitoSet* s : sets) used.insert(s->GetSubAttributeInt(L"rtnumber", 0));
  }
  // Zero and negative numbers in the store never matter, since the search starts at 1. The INT_MAX
  // bound in the loop keeps the increment from overflowing.
  int number = 1;
  while (number < INT_MAX && used.count(number) != 0) ++number;
  return number;
}

// Rebuilds the map from set number to number of references. Each kind of record keeps the set
// number under its own key, so a further kind that refers to sets needs its own block here;
// otherwise a set used only by it would count as unused.
void CRatiosetGrid::CountReferences() {
  m_references.clear();
  ++m_usageRuns;
  // Marked valid before the store is tested, so without a store the empty map is kept as the
  // answer until something clears the flag.
  m_usageValid = true;
  CObjectManager* store = Store();
  if (store == nullptr) return;
  RecordPtrList<CAreaSet> areaSets;
  store->GetAreaSetObjectListAll(areaSets);
  CountNumbers(areaSets, L"asratiosetnum", m_references);
  RecordPtrList<CInareaset> inAreaSets;
  store->GetInareasetObjectListAll(inAreaSets);
  CountNumbers(inAreaSets, L"iasratiosetnum", m_references);
  RecordPtrList<CSvperarea> perArea;
  store->GetSvperareaObjectList(perArea);
  CountNumbers(perArea, L"saratiosetnum", m_references);
  RecordPtrList<CSvperpopula> perPopulation;
  store->GetSvperpopulaObjectList(perPopulation);
  CountNumbers(perPopulation, L"spratiosetnum", m_references);
  RecordPtrList<CSvyokohama> yokohama;
  store->GetSvyokohamaObjectList(yokohama);
  CountNumbers(yokohama, L"syratiosetnum", m_references);
  RecordPtrList<CQrrational> rational;
  store->GetQrrationalObjectList(rational);
  CountNumbers(rational, L"qrratiosetnum", m_references);
  RecordPtrList<CQrexperiment> experiment;
  store->GetQrexperimentObjectList(experiment);
  CountNumbers(experiment, L"qeratiosetnum", m_references);
  RecordPtrList<CQrline> line;
  store->GetQrlineObjectList(line);
  CountNumbers(line, L"qlratiosetnum", m_references);
  RecordPtrList<CQrriver> river;
  store->GetQrriverObjectList(river);
  CountNumbers(river, L"qvratiosetnum", m_references);
  RecordPtrList<CRural> rural;
  store->GetRuralObjectList(rural);
  CountNumbers(rural, L"rrratiosetnum", m_references);
}

// Returns 1 when the number itself is referenced, 2 when it is not but a higher one is, and 0 when
// neither holds. With references to 3 and 5, number 3 gives 1, number 4 gives 2 and number 6 gives
// 0.
int CRatiosetGrid::GetNumberUsage(int number) {
  if (!m_usageValid) CountReferences();
  if (m_references.count(number) != 0) return 1;
  // The map is ordered by number, so its last key alone tells whether any reference lies above
  // this one.
  if (!m_references.empty() && m_references.rbegin()->first > number) return 2;
  return 0;
}

// Only a direct reference blocks the row. Usage 2 passes, because the renumbering it brings is put
// to the user in CanDeleteRow.
bool CRatiosetGrid::IsRowProcessable(long row) {
  const CRaitoSet* set = RowSet(row);
  if (set == nullptr) return false;
  return GetNumberUsage(set->GetSubAttributeInt(L"rtnumber", 0)) != 1;
}

// ---- rows

void* CRatiosetGrid::CreateRowObject(int, long row, bool) {
  // Null tells the caller that no set was made; the row parameter is then left untouched.
  if (GetNumberRows() == 0 || m_doc == nullptr) return nullptr;
  // m_work is a scratch object shared with OnEditPaste, so the template is copied over it each
  // time to remove the values of the previous set.
  m_work.Copy(&m_template);
  m_work.SetOrder(static_cast<int32_t>(GetNumberRows()));
  // The number is picked before the record is created, so the search sees only the existing sets.
  m_work.SetNumber(LowestFreeNumber());
  CRaitoSet* record = m_doc->Network().CreateRaitoSet(m_work);
  if (record != nullptr) SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(record));
  return record;
}

// Asks what is needed before a deletion and leaves the answer in m_linkage, which DeleteRowObject
// passes on. The two therefore have to run in this order for the same row.
bool CRatiosetGrid::CanDeleteRow(int, long row) {
  // Reset on every call, so a No given for an earlier row does not carry over to this one.
  m_linkage = true;
  const CRaitoSet* set = RowSet(row);
  if (set == nullptr) return false;
  const int number = set->GetSubAttributeInt(L"rtnumber", 0);
  // Only usage 2 needs a question: deletion lowers every higher number by one, and here at least
  // one of those is referenced.
  if (GetNumberUsage(number) != 2) return true;
  // Take sets 1 to 5 with set 2 to be deleted. A reference to 5 makes the highest number used, so
  // the question is Yes or No and linkage stays on. If only 4 is referenced, 5 has usage 0 and the
  // three-way question follows.
  int highest = 0;
  if (CObjectManager* store = Store()) {
    RecordPtrList<CRaitoSet> sets;
    store->GetRaitoSetObjectListFromWeb(sets);
    for (const CRaitoSet* s : sets) highest = std::max(highest, s->GetSubAttributeInt(L"rtnumber", 0));
  }
  const std::wstring caption = LoadSettingGridString(IDS_SG_CONFIRMATION);
  if (GetNumberUsage(highest) != 0) {
    // The highest set is in use: its number must follow, so the area data follow too.
    return GetUserInterface().MessageBox(LoadSettingGridString(IDS_SG_RENUMBER_ASK), caption, MsgButtons::YesNo,
                                         MsgIcon::Question, MsgResult::No) == MsgResult::Yes;
  }
  switch (GetUserInterface().MessageBox(LoadSettingGridString(IDS_SG_RENUMBER_LINKAGE_ASK), caption,
                                        MsgButtons::YesNoCancel, MsgIcon::Question, MsgResult::Yes)) {
    case MsgResult::Yes: return true;
    // No still deletes the row, but without linkage; only the default branch, which takes Cancel,
    // keeps it.
    case MsgResult::No: m_linkage = false; return true;
    default: return false;
  }
}

// Closes the gap in the numbers, then deletes the set through the document, and returns the order
// the set had, or 0 for a row without a set.
int CRatiosetGrid::DeleteRowObject(long row) {
  CRaitoSet* set = RowSet(row);
  if (set == nullptr) return 0;
  // Order, number and id are read now because the record must not be touched once DeleteRatioset
  // has run.
  const int result = set->GetSubAttributeInt(L"order", 0);
  const int number = set->GetSubAttributeInt(L"rtnumber", 0);
  const int32_t id = static_cast<int32_t>(set->GetObjectId());
  // Every set above the deleted number moves down by one: with sets 1, 2, 3, 4 and set 2 deleted,
  // 3 becomes 2 and 4 becomes 3. The grid's rows are walked, not the store, so sequence depends on
  // the rows showing the sets.
  for (long r = 0; r < GetNumberRows(); ++r) {
    CRaitoSet* other = RowSet(r);
    if (other == nullptr || other == set) continue;
    CHxRatioset wrapper(other);
    if (wrapper.GetNumber() <= number) continue;
    wrapper.SetNumber(wrapper.GetNumber() - 1);
    wrapper.flush();
  }
  // Cleared before the deletion, so nothing that reads this row meanwhile finds a pointer to the
  // deleted record.
  SetCellParam(-1, row, 0);
  if (m_doc != nullptr) m_doc->Network().DeleteRatioset(m_sender, id, m_linkage);
  m_usageValid = false;  // the area sets' numbers may have moved
  ClearClipboardIfHolds(id);
  return result;
}

// Keeps at least one row in the grid: after the last set goes, an empty row without a record takes
// its place, as in OnSetup.
void CRatiosetGrid::OnRowDeleted(int, long) {
  if (GetNumberRows() == 0) {
    InsertRow(0);
    SetCellParam(-1, 0, 0);
    SetupEmptyRow();
    return;
  }
  if (m_numberCol < 0) return;
  // All rows are gone through, not just those below the deleted one, because row order and number
  // order can differ and DeleteRowObject lowers by number.
  for (long r = 0; r < GetNumberRows(); ++r) ApplyEditedValue(m_numberCol, r, 0, false, {}, false);
  RedrawCol(m_numberCol);
}

long CRatiosetGrid::GetRowObjectId(long row) {
  const CRaitoSet* set = RowSet(row);
  return set != nullptr ? static_cast<long>(set->GetObjectId()) : 0;
}

long CRatiosetGrid::GetObjectIdOfParam(CUGCell::Param param) {
  const auto* set = reinterpret_cast<const CRaitoSet*>(param);
  return set != nullptr ? static_cast<long>(set->GetObjectId()) : 0;
}

int CRatiosetGrid::GetRowOrder(long row) {
  const CRaitoSet* set = RowSet(row);
  // -1 marks a row without a set, apart from 0, which a set without an order gives.
  return set != nullptr ? set->GetSubAttributeInt(L"order", 0) : -1;
}

bool CRatiosetGrid::SetRowOrder(long row, int order) {
  if (CRaitoSet* set = RowSet(row)) set->WriteSubAttributeInt(L"order", order);
  return true;
}

bool CRatiosetGrid::SetObjectOrder(long, CUGCell::Param object, int order) {
  // Works from the parameter handed in and ignores the row, so the object need not be in that row
  // at the time.
  if (auto* set = reinterpret_cast<CRaitoSet*>(object)) set->WriteSubAttributeInt(L"order", order);
  return true;
}

// ---- values

bool CRatiosetGrid::Refuse(bool interactive) {
  // The text is kept in either mode, but the beep and the message come only for interactive input.
  // The result is always false, so setters can return this call directly.
  m_refusalText = LoadSettingGridString(IDS_SG_INVALID_INPUT);
  if (interactive) {
    GetMessageOutput().Beep();
    GetMessageOutput().ShowMessage(m_refusalText);
  }
  return false;
}

bool CRatiosetGrid::SetCellDouble(int col, long row, double value, bool interactive) {
  CRaitoSet* set = RowSet(row);
  if (set == nullptr) return true;
  CHxRatioset wrapper(set);
  // Stays 1 until a setter refuses the value with 0. In that case the function leaves before
  // flush.
  int ok = 1;
  switch (HeadingOf(col)) {
    case IDS_SG_RUNOFF: ok = wrapper.SetRainratio(value); break;
    case IDS_SG_UNIT_SEWAGE: ok = wrapper.SetSewageratio(value); break;
    case IDS_SG_POPULATION_DENSITY: ok = wrapper.SetPopularatio(value); break;
    case IDS_SG_PERSONS_PER_HOUSE: ok = wrapper.SetManratio(value); break;
    case IDS_SG_DRAINAGE: ok = wrapper.SetIndus(value); break;
    case IDS_SG_GROUNDWATER: ok = wrapper.SetGround(value); break;
    case IDS_SG_CHANNEL: ok = wrapper.SetChannel(value); break;
    default: return true;
  }
  if (!ok) return Refuse(interactive);
  wrapper.flush();
  return true;
}

bool CRatiosetGrid::SetCellText(int col, long row, const std::wstring& text, bool interactive) {
  CRaitoSet* set = RowSet(row);
  if (set == nullptr) return true;
  CHxRatioset wrapper(set);
  // SetComment runs only for the comment column, as the heading is tested first; for other columns
  // the text is ignored and the call still succeeds.
  if (HeadingOf(col) == IDS_SG_COMMENT && !wrapper.SetComment(text)) return Refuse(interactive);
  wrapper.flush();
  return true;
}

// The reverse of the setters: brings the set's values into the cells. It also covers input order
// and set number, which SetCellDouble does not accept.
bool CRatiosetGrid::UpdateCellValue(int col, long row, bool) {
  CRaitoSet* set = RowSet(row);
  if (set == nullptr) return true;
  const CHxRatioset wrapper(set);
  switch (HeadingOf(col)) {
    case IDS_SG_INPUT_ORDER: QuickSetNumber(col, row, wrapper.GetOrder()); break;
    case IDS_SG_SET_NUMBER: QuickSetNumber(col, row, wrapper.GetNumber()); break;
    case IDS_SG_UNIT_SEWAGE: QuickSetNumber(col, row, wrapper.GetSewageratio()); break;
    case IDS_SG_POPULATION_DENSITY: QuickSetNumber(col, row, wrapper.GetPopularatio()); break;
    case IDS_SG_PERSONS_PER_HOUSE: QuickSetNumber(col, row, wrapper.GetManratio()); break;
    case IDS_SG_RUNOFF: QuickSetNumber(col, row, wrapper.GetRainratio()); break;
    case IDS_SG_DRAINAGE: QuickSetNumber(col, row, wrapper.GetIndus()); break;
    case IDS_SG_GROUNDWATER: QuickSetNumber(col, row, wrapper.GetGround()); break;
    case IDS_SG_CHANNEL: QuickSetNumber(col, row, wrapper.GetChannel()); break;
    case IDS_SG_COMMENT: QuickSetText(col, row, wrapper.GetComment()); break;
    default: break;
  }
  return true;
}

// ---- commands

void CRatiosetGrid::OnUpdateEditCut(HxCmdState* state) {
  // With whole rows highlighted, cutting is disabled; for cells the base class decides.
  if (IsHighlightRow()) {
    state->Enable(false);
    return;
  }
  CZunGridX::OnUpdateEditCut(state);
}

void CRatiosetGrid::OnUpdateAppendRow(HxCmdState* state) {
  if (state->kind == 1) state->SetText(LoadSettingGridString(IDS_SG_ADD_ROW_MENU));
  else if (state->kind == 2 || state->kind == 3) state->SetText(LoadSettingGridString(IDS_SG_ADD_ROW));
}

bool CRatiosetGrid::RouteCommand(int commandId, HxCmdState* state) {
  // Add and insert share one path. A state object means the command's text is being asked for; a
  // null state means the command is to be carried out.
  if (commandId != kHxCmdAddRow && commandId != kHxCmdInsertRow) return CZunGridX::RouteCommand(commandId, state);
  if (state != nullptr) OnUpdateAppendRow(state);
  else AddRow();
  return true;
}

void CRatiosetGrid::OnEditPaste() {
  // Without highlighted rows this is an ordinary cell paste; with them, each copied set is
  // duplicated as a new row at the end.
  if (!IsHighlightRow()) {
    PasteFromClipboard();
    ClearSelections();
    return;
  }
  const std::vector<int32_t> words = GetClipboardIds();
  CObjectManager* store = Store();
  if (words.size() >= 2 && store != nullptr && m_doc != nullptr) {
    // The first word is not an id, so the ids start at index 1 and fewer than two words means
    // there is nothing to paste.
    for (std::size_t i = 1; i < words.size(); ++i) {
      CRaitoSet* source = store->GetRaitoSetObjectOriginal(words[i]);
      // A set that can no longer be found under its id is passed over, and the rest are still
      // pasted.
      if (source == nullptr) continue;
      // The copy takes all the source's values; number and order are then replaced, since the
      // number has to stay unique. Pasting one set beside sets 1, 2 and 4 gives it number 3.
      m_work = CHxRatioset(source);
      m_work.SetNumber(LowestFreeNumber());
      const int order = static_cast<int>(GetNumberRows()) + 1;
      m_work.SetOrder(order);
      CRaitoSet* record = m_doc->Network().CreateRaitoSet(m_work);
      // The record is made before the row is appended, so a failure here leaves no empty row
      // behind.
      if (record == nullptr) continue;
      // Taken before AppendRow, the row count is the index of the new row: with three rows the new
      // one has index 3 and order 4.
      const long row = GetNumberRows();
      AppendRow();
      ApplyColDefaultsToRow(row);
      SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(record));
      ShiftOrders(row, record->GetSubAttributeInt(L"order", order), true, -1);
      RefreshRow(row, 0, false, {}, true);
      RedrawAll();
    }
  }
  ClearSelections();
}

}  // namespace dw
