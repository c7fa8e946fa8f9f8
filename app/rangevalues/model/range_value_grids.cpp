// The range-value editor's grids without windows: a web's groups and one group's ranges.
#include "app/rangevalues/model/range_value_grids.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "app/document/doc_layouts.h"
#include "app/grids/data_grid_strings.h"
#include "app/grids/dialog_grid_column.h"
#include "app/shelldialogs/shell_dialog_strings.h"
#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"

using dw::_COLATTRIBUTE;
using dw::CUGCell;
using dw::UGCELLDATA_NUMBER;
using dw::UGCELLDATA_STRING;
using dw::UGCT_CHECKBOX;
using dw::UGCT_DROPLIST;
using dw::UGCT_NORMAL;
using dw::shell::LoadShellDialogString;

namespace {

// Distances closer than this are equal.
constexpr double kDistanceTolerance = 1e-5;

// The grids mix ids from two string tables, so the shell dialog strings are tried first and the
// data grid strings only when that gives nothing. An id present in both shows the shell dialog's
// text.
std::wstring RangeText(int id) {
  std::wstring text = LoadShellDialogString(static_cast<uint32_t>(id));
  return text.empty() ? dw::LoadDataGridString(static_cast<uint32_t>(id)) : text;
}

_COLATTRIBUTE Column(int heading, int unit, int cellType, int dataType, int decimals, bool readOnly, int entries = 0) {
  return dw::DialogGridColumn(heading, cellType, dataType, readOnly, unit, decimals, entries);
}

// A deleted group can stay in the list with its state set to STATE_DELETE, so walking the list
// alone is not enough. Empty slots and groups without a name are left out too.
bool IsLive(const CDrawbelttxContainer* group) {
  return group != nullptr && !group->GetName().empty() && group->GetState() != CDrawbelttxContainer::STATE_DELETE;
}

void MarkChanged(CDrawbelttxContainer& group) {
  // Every accepted edit marks the group changed, a group added in this edit too: writing back gives
  // the ranges of a changed group its name and number, and a range not stored yet is created with
  // them. Deleting a changed group that was never stored leaves nothing to delete.
  group.SetState(CDrawbelttxContainer::STATE_CHANGE);
}

}  // namespace

// ---- the group grid ----

CKukanGrnameGrid::CKukanGrnameGrid(dw::doc::CHxDoc& doc, int32_t webId, CDrawbelttxGroupList& groups)
    : m_doc(doc), m_webId(webId), m_groups(groups) {
  SetTextLookup(RangeText);
  // The column positions are fixed: the methods below test for 0 as the item number and 1 as the
  // name.
  SetColumns({Column(dw::shell::IDS_ITEM_NUMBER, 0, UGCT_NORMAL, UGCELLDATA_NUMBER, 0, false),
              Column(dw::shell::IDS_SETTING_NAME, 0, UGCT_NORMAL, UGCELLDATA_STRING, 0, false)});
  m_addRowAllowed = true;
  m_insertAtCursorAllowed = true;
}

// Built anew on each call, in list order, with pointers that stay the property of the list. Do not
// keep the result across a removal.
std::vector<CDrawbelttxContainer*> CKukanGrnameGrid::LiveGroups() const {
  std::vector<CDrawbelttxContainer*> live;
  for (const auto& group : m_groups)
    if (IsLive(group.get())) live.push_back(group.get());
  return live;
}

// Each row carries its group as the parameter of column -1, which is what makes the cast valid.
// The result is null for a row out of range and for one whose parameter DeleteRowObject has
// cleared.
CDrawbelttxContainer* CKukanGrnameGrid::RowGroup(long row) const {
  if (row < 0 || row >= GetNumberRows()) return nullptr;
  return static_cast<CDrawbelttxContainer*>(GetRowObject(row));
}

void CKukanGrnameGrid::OnSetup() {
  CZunDlgGrid::OnSetup();
  std::vector<CDrawbelttxContainer*> live = LiveGroups();
  // Groups without an item number follow the highest one, in map order.
  int32_t highest = 0;
  // The highest number must be known before any is handed out. Numbers 0, 5, 0 become 6, 5, 7 and
  // the rows then show 5, 6, 7. Deleted groups do not count, so their numbers can come back.
  for (const CDrawbelttxContainer* group : live) highest = std::max(highest, group->GetNumber());
  for (CDrawbelttxContainer* group : live)
    if (group->GetNumber() == 0) {
      group->SetNumber(++highest);
      MarkChanged(*group);
    }
  // The stable sort keeps groups that share a number in list order.
  std::stable_sort(live.begin(), live.end(), [](const CDrawbelttxContainer* a, const CDrawbelttxContainer* b) {
    return a->GetNumber() < b->GetNumber();
  });
  SetNumberRows(static_cast<long>(live.size()));
  for (long row = 0; row < static_cast<long>(live.size()); ++row) {
    // The group is attached before the refresh because UpdateCellValue finds it through the row.
    SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(live[static_cast<std::size_t>(row)]));
    ApplyColDefaultsToRow(row);
    RefreshRow(row);
  }
}

// A row without a group is not an error: its cells are left alone and the result is still true.
bool CKukanGrnameGrid::UpdateCellValue(int col, long row, bool) {
  const CDrawbelttxContainer* group = RowGroup(row);
  if (group == nullptr) return true;
  if (col == 0) QuickSetNumber(col, row, group->GetNumber());
  if (col == 1) QuickSetText(col, row, group->GetName());
  return true;
}

// The result is false in every case, so a setter can return it directly. The text is kept even
// when nothing is shown, which leaves the reason available after a silent refusal.
bool CKukanGrnameGrid::Refuse(const std::wstring& text, bool show) {
  m_refusalText = text;
  if (show) {
    dw::GetMessageOutput().Beep();
    dw::GetMessageOutput().ShowMessage(text);
  }
  return false;
}

// Zero stands for "no number yet", so several groups may hold it; OnSetup numbers them the next
// time it runs. Any other value must be unique among the live groups.
bool CKukanGrnameGrid::SetCellInt(int col, long row, long value, bool show) {
  CDrawbelttxContainer* group = RowGroup(row);
  if (group == nullptr || col != 0) return false;
  if (value < 0) return Refuse(LoadShellDialogString(dw::shell::IDS_NOT_NEGATIVE), show);
  for (const CDrawbelttxContainer* other : LiveGroups())
    if (other != group && value != 0 && other->GetNumber() == value)
      return Refuse(LoadShellDialogString(dw::shell::IDS_DUPLICATE_VALUE, RangeText(dw::shell::IDS_ITEM_NUMBER)), show);
  // Entering the number the group already has succeeds without marking it changed.
  if (group->GetNumber() != value) {
    group->SetNumber(static_cast<int32_t>(value));
    MarkChanged(*group);
  }
  return true;
}

// Names are compared exactly, so a difference in case makes a different name. The name of a
// deleted group is free again, since only live groups are searched.
bool CKukanGrnameGrid::SetCellText(int col, long row, const std::wstring& text, bool show) {
  CDrawbelttxContainer* group = RowGroup(row);
  if (group == nullptr || col != 1) return false;
  if (text.empty()) return Refuse(LoadShellDialogString(dw::shell::IDS_ENTER_CONFIGURATION_NAME), show);
  for (const CDrawbelttxContainer* other : LiveGroups())
    if (other != group && other->GetName() == text)
      return Refuse(LoadShellDialogString(dw::shell::IDS_DUPLICATE_VALUE, RangeText(dw::shell::IDS_SETTING_NAME)), show);
  if (group->GetName() != text) {
    group->SetName(text);
    MarkChanged(*group);
  }
  return true;
}

// The first half of adding a group: the name obtained here waits in m_newName for CreateRowObject.
// Without an askName callback, or when it gives back an empty name, no row is created.
bool CKukanGrnameGrid::CanCreateRow(int, long, bool) {
  std::vector<std::wstring> taken;
  for (const CDrawbelttxContainer* group : LiveGroups()) taken.push_back(group->GetName());
  m_newName = askName ? askName(taken) : std::wstring();
  return !m_newName.empty();
}

void* CKukanGrnameGrid::CreateRowObject(int, long row, bool) {
  if (m_newName.empty()) return nullptr;
  // The new group is numbered by its row; when a deletion left that number with another group,
  // it takes the number after the highest so that item numbers stay unique.
  int32_t number = static_cast<int32_t>(GetNumberRows());
  // With live numbers 1 and 3 and a row count of 3, the number 3 is taken and the new group gets
  // 4.
  int32_t highest = 0;
  bool taken = false;
  for (const CDrawbelttxContainer* other : LiveGroups()) {
    highest = std::max(highest, other->GetNumber());
    taken = taken || other->GetNumber() == number;
  }
  if (taken) number = highest + 1;
  // The list holds the group; the row only gets a plain pointer to it.
  CDrawbelttxContainer* group = m_groups.Add(m_doc.Layouts().CreateDrawbelttxContainer(m_webId, m_newName, number));
  // The name serves one group only. Another call without a fresh CanCreateRow finds it empty and
  // creates nothing.
  m_newName.clear();
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(group));
  return group;
}

// A group still in STATE_NEW is dropped from the list at once. Any other, including a new one that
// has been edited since and so is in STATE_CHANGE, stays there as deleted. Every path returns -1,
// whereas the range grid returns an order number.
int CKukanGrnameGrid::DeleteRowObject(long row) {
  CDrawbelttxContainer* group = RowGroup(row);
  if (group == nullptr) return -1;
  // The row lets go of its pointer first, so that it never refers to a group that Remove has taken
  // out.
  SetCellParam(-1, row, 0);
  if (group->GetState() == CDrawbelttxContainer::STATE_NEW) {
    m_groups.Remove(group);
  } else {
    group->SetState(CDrawbelttxContainer::STATE_DELETE);
  }
  return -1;
}

// ---- the range grid ----

CDbtxGrid::CDbtxGrid(CObjectManager& store, CDrawbelttxContainer& group) : m_store(store), m_group(group) {
  SetTextLookup(RangeText);
  // The sequence must agree with the constants kOrder to kText, by which the methods below address
  // the columns. The first three are read-only because they come from the numbering, the route and
  // the span.
  SetColumns({Column(dw::IDS_DG_ORDER, 0, UGCT_NORMAL, UGCELLDATA_NUMBER, 0, true),
              Column(dw::IDS_DG_ROUTE_NUMBER, 0, UGCT_NORMAL, UGCELLDATA_STRING, 0, true),
              Column(dw::IDS_DG_SPAN_NUMBER, 0, UGCT_NORMAL, UGCELLDATA_NUMBER, 0, true),
              Column(dw::shell::IDS_START_DISTANCE, dw::IDS_DG_UNIT_M, UGCT_NORMAL, UGCELLDATA_NUMBER, 4, false),
              Column(dw::shell::IDS_END_DISTANCE, dw::IDS_DG_UNIT_M, UGCT_NORMAL, UGCELLDATA_NUMBER, 4, false),
              Column(dw::shell::IDS_DRAW_MODE, 0, UGCT_DROPLIST, UGCELLDATA_STRING, 0, false,
                     dw::shell::IDS_DRAW_MODE_ENTRIES),
              Column(dw::shell::IDS_FIX_FLAG, 0, UGCT_CHECKBOX, UGCELLDATA_NUMBER, 0, false),
              Column(dw::shell::IDS_SECTION_TEXT, 0, UGCT_NORMAL, UGCELLDATA_STRING, 0, false)});
  m_addRowAllowed = true;
  m_insertRowAllowed = true;
}

// Null for a row out of range or one whose range was deleted, so callers test the result before
// use.
CHxDrawbelttx* CDbtxGrid::RowRange(long row) const {
  if (row < 0 || row >= GetNumberRows()) return nullptr;
  return static_cast<CHxDrawbelttx*>(GetRowObject(row));
}

// A span that cannot be found counts as length 0. A pasted end above the tolerance is then
// refused, and a new range gets 0 as its end.
double CDbtxGrid::SpanLength(const CHxDrawbelttx& range) const {
  const CSpan* span = m_store.GetSpanObjectOriginal(range.GetDbtspanid());
  return span != nullptr ? span->GetSubAttributeDouble(L"splength", 0) : 0;
}

void CDbtxGrid::OnSetup() {
  // Both members are set ahead of the base setup so that it already sees them.
  m_rowNumberColumn = kOrder;
  m_firstEditCol = kStart;
  CZunDlgGrid::OnSetup();
  CHxDrawbelttxPtrArray& ranges = m_group.GetHxDrawbelttxPtrArray();
  // Same scheme as in the group grid: orders 2, 0, 0 become 2, 3, 4. Deleted ranges are ignored,
  // and each range that receives a number is flagged as edited.
  int highest = 0;
  for (const CHxDrawbelttx* range : ranges)
    if (!range->IsLogicalDelete()) highest = std::max(highest, range->GetOrder());
  for (CHxDrawbelttx* range : ranges)
    if (!range->IsLogicalDelete() && range->GetOrder() == 0) {
      range->SetOrder(++highest);
      range->SetEditFlg(true);
    }
  long rows = 0;
  // The grid is first sized for all ranges, since the live count is not known yet, and trimmed
  // after the loop. Five ranges with two deleted give five rows, then three; the separate row
  // counter leaves no gaps.
  SetNumberRows(static_cast<long>(ranges.size()));
  for (CHxDrawbelttx* range : ranges) {
    if (range->IsLogicalDelete()) continue;
    SetCellParam(-1, rows, reinterpret_cast<CUGCell::Param>(range));
    ApplyColDefaultsToRow(rows);
    RefreshRow(rows);
    ++rows;
  }
  SetNumberRows(rows);
}

// The stored mode packs two columns into one number: the ones digit is the draw mode, and 10 or
// more means the fix box is checked. Mode 11 shows the second list entry with the box checked,
// mode 10 the first entry with it checked.
bool CDbtxGrid::UpdateCellValue(int col, long row, bool) {
  const CHxDrawbelttx* range = RowRange(row);
  if (range == nullptr) return true;
  const int32_t mode = range->GetDbtmode();
  switch (col) {
    case kOrder: QuickSetNumber(col, row, range->GetOrder()); break;
    case kRoute: {
      std::wstring routeNumber;
      // The range knows only its span, so the route is reached through it. If either is not found,
      // the cell stays blank.
      if (const CSpan* span = m_store.GetSpanObjectOriginal(range->GetDbtspanid()))
        if (const CRoute* route = m_store.GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())))
          routeNumber = route->GetSubAttribute(L"routenum");
      QuickSetText(col, row, routeNumber);
      break;
    }
    case kSpan: {
      const CSpan* span = m_store.GetSpanObjectOriginal(range->GetDbtspanid());
      // An unknown span shows a blank cell, not a 0 that would read as a span number.
      if (span != nullptr) QuickSetNumber(col, row, span->GetSubAttributeInt(L"spno", 0));
      else QuickSetText(col, row, L"");
      break;
    }
    case kStart: QuickSetNumber(col, row, range->GetDbtstdist()); break;
    case kEnd: QuickSetNumber(col, row, range->GetDbtenddist()); break;
    case kMode: {
      const _COLATTRIBUTE* column = GetColumn(col);
      // Any ones digit other than 0 selects the second entry. The size test on the next line gives
      // a blank cell when the entry list is too short.
      const std::size_t index = static_cast<std::size_t>(mode % 10 == 0 ? 0 : 1);
      QuickSetText(col, row, column != nullptr && index < column->entryList.size() ? column->entryList[index] : L"");
      break;
    }
    case kFix: QuickSetBool(col, row, mode >= 10); break;
    case kText: QuickSetText(col, row, range->GetDbttext()); break;
    default: break;
  }
  return true;
}

bool CDbtxGrid::Refuse(bool show) {
  m_refusalText = LoadShellDialogString(dw::shell::IDS_INPUT_INVALID);
  if (show) {
    dw::GetMessageOutput().Beep();
    dw::GetMessageOutput().ShowMessage(m_refusalText);
  }
  return false;
}

// A start must lie before the span's end, while an end may coincide with it. On a span of 50, a
// start of 49.9 passes and 50 is refused; an end of 50 passes and 50.1 is refused.
bool CDbtxGrid::IsValidDouble(int col, long row, double value) const {
  const CHxDrawbelttx* range = RowRange(row);
  if (range == nullptr) return false;
  const double length = SpanLength(*range);
  if (col == kStart) return value < length - kDistanceTolerance;
  if (col == kEnd) return !(value > length + kDistanceTolerance);
  return true;
}

bool CDbtxGrid::SetCellDouble(int col, long row, double value, bool show) {
  CHxDrawbelttx* range = RowRange(row);
  if (range == nullptr || (col != kStart && col != kEnd)) return false;
  // Typed values are taken as they are; OK checks that every start lies before its end.
  if (IsPasteRun() && !IsValidDouble(col, row, value)) return Refuse(show);
  const double old = col == kStart ? range->GetDbtstdist() : range->GetDbtenddist();
  // A difference within the tolerance is no edit: with 12.5 stored, 12.500005 succeeds but neither
  // changes the value nor sets the edit flag.
  if (std::fabs(old - value) <= kDistanceTolerance) return true;
  if (col == kStart) range->SetDbtstdist(value);
  else range->SetDbtenddist(value);
  range->SetEditFlg(true);
  return true;
}

// Unlike a group's name, this text may be empty or repeated, so there is no refusal message to
// show.
bool CDbtxGrid::SetCellText(int col, long row, const std::wstring& text, bool) {
  CHxDrawbelttx* range = RowRange(row);
  if (range == nullptr || col != kText) return false;
  if (range->GetDbttext() != text) {
    range->SetDbttext(text);
    range->SetEditFlg(true);
  }
  return true;
}

bool CDbtxGrid::SetCellListIndex(int col, long row, int index, bool) {
  CHxDrawbelttx* range = RowRange(row);
  if (range == nullptr || col != kMode || index < 0 || index > 1) return false;
  // Only the draw mode is replaced and the fix part is carried over: mode 10 with index 1 becomes
  // 11, mode 1 with index 0 becomes 0.
  const int32_t mode = (range->GetDbtmode() >= 10 ? 10 : 0) + index;
  if (mode != range->GetDbtmode()) {
    range->SetDbtmode(mode);
    range->SetEditFlg(true);
  }
  return true;
}

// The fix flag is the 10 in the mode, so checking turns 1 into 11 and unchecking turns it back.
// Testing the current state first prevents 10 from being added or subtracted twice.
bool CDbtxGrid::SetCellCheck(int col, long row, bool checked, bool) {
  CHxDrawbelttx* range = RowRange(row);
  if (range == nullptr || col != kFix) return false;
  const int32_t mode = range->GetDbtmode();
  if (checked && mode < 10) range->SetDbtmode(mode + 10);
  else if (!checked && mode >= 10) range->SetDbtmode(mode - 10);
  if (mode != range->GetDbtmode()) range->SetEditFlg(true);
  return true;
}

// An empty grid cannot get a first row this way, because a new range takes its span from an
// existing one.
bool CDbtxGrid::CanCreateRow(int, long, bool) {
  // Add copies the last row's range, Insert the current row's: the base names it first.
  return GetNumberRows() > 0 && GetRememberedRowObject() != nullptr;
}

// The new range covers what the model leaves of the span: after a model from 10 to 30 on a span of
// 50, it runs from 30 to 50. If the model already reaches the span's end, start and end coincide
// and CheckRanges fails until one is changed.
void* CDbtxGrid::CreateRowObject(int, long row, bool inserting) {
  const auto* model = static_cast<const CHxDrawbelttx*>(GetRememberedRowObject());
  if (model == nullptr) return nullptr;
  auto* range = new CHxDrawbelttx();
  range->SetDbtwebid(static_cast<int32_t>(m_group.GetWebId()));
  range->SetDbtspanid(model->GetDbtspanid());
  // The range carries copies of the group's name and number, not a link to the group.
  range->SetDbtgrname(m_group.GetName());
  range->SetDbttxnum(m_group.GetNumber());
  range->SetDbtstdist(model->GetDbtenddist());
  range->SetDbtenddist(SpanLength(*model));
  range->SetDbtmode(0);
  // Right after an insertion the new range and its model hold the same order number.
  range->SetOrder(inserting ? model->GetOrder() : static_cast<int32_t>(GetNumberRows()));
  range->SetNewFlg(true);
  // The range joins the group's array, from which OnSetup fills the grid; the row merely points to
  // it.
  m_group.GetHxDrawbelttxPtrArray().push_back(range);
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(range));
  return range;
}

// The range stays in the group's array, flagged as deleted, and OnSetup skips it from then on.
// That is also why its order can still be read after the row has let go of it.
int CDbtxGrid::DeleteRowObject(long row) {
  CHxDrawbelttx* range = RowRange(row);
  if (range == nullptr) return -1;
  range->SetLogicalDeleteFlg(true);
  SetCellParam(-1, row, 0);
  return range->GetOrder();
}

bool CDbtxGrid::CanProcessRows(const std::vector<long>& rows) {
  // Every span the rows touch must keep a range outside them: the rows name their spans, one
  // walk over the grid counts the ranges of those spans, and the rows take theirs away.
  std::unordered_map<int32_t, long> left;
  // A row listed twice must count once, or its span would lose two ranges for one row. Rows
  // without a range are left out, and if none remain the answer is no.
  std::unordered_set<long> taken;
  for (const long row : rows)
    if (const CHxDrawbelttx* range = RowRange(row); range != nullptr && taken.insert(row).second)
      left.emplace(range->GetDbtspanid(), 0);
  if (taken.empty()) return false;
  for (long row = 0; row < GetNumberRows(); ++row)
    if (const CHxDrawbelttx* range = RowRange(row))
      if (const auto span = left.find(range->GetDbtspanid()); span != left.end()) ++span->second;
  // If span 7 has three ranges and two are taken, its count goes 3, 2, 1 and passes. Taking the
  // only range of span 8 brings it to 0 and refuses the whole selection. RowRange cannot be null
  // here, as only rows with a range were put into the set.
  for (const long row : taken)
    if (--left[RowRange(row)->GetDbtspanid()] <= 0) return false;
  return true;
}

// -1 marks a row that has no range.
int CDbtxGrid::GetRowOrder(long row) {
  const CHxDrawbelttx* range = RowRange(row);
  return range != nullptr ? range->GetOrder() : -1;
}

// Only a real change sets the edit flag, so renumbering leaves rows that keep their place
// unflagged. A row without a range is passed over and still reports success.
bool CDbtxGrid::SetRowOrder(long row, int order) {
  CHxDrawbelttx* range = RowRange(row);
  if (range != nullptr && range->GetOrder() != order) {
    range->SetOrder(order);
    range->SetEditFlg(true);
  }
  return true;
}

// The check that typed distances are held to, since SetCellDouble accepts them unchecked. It stops
// at the first bad row and moves to its start cell, so the user lands on the value to correct.
bool CDbtxGrid::CheckRanges() {
  for (long row = 0; row < GetNumberRows(); ++row) {
    const CHxDrawbelttx* range = RowRange(row);
    // Start and end closer than the tolerance count as equal, so 30 to 30 fails. The negated form
    // also fails a value that is not a number, for which every comparison is false.
    if (range != nullptr && !(range->GetDbtstdist() < range->GetDbtenddist() - kDistanceTolerance)) {
      GotoCell(kStart, row);
      return false;
    }
  }
  return true;
}
