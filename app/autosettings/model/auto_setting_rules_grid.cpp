// The rules of one automatic range-data setting as a grid without a window: limits or pipe classes
// and their texts.
#include "app/autosettings/model/auto_setting_rules_grid.h"

#include <algorithm>
#include <cmath>

#include "app/grids/data_grid_strings.h"
#include "app/grids/dialog_grid_column.h"
#include "app/shelldialogs/shell_dialog_strings.h"
#include "base/app/user_interface.h"

using dw::_COLATTRIBUTE;
using dw::CUGCell;
using dw::shell::LoadShellDialogString;

namespace {

// Edits the rules of one setting through private copies. The constructor copies the rules and
// chooses the columns, and OnSetup ties a copy to each row by storing its address as the parameter
// of cell -1. From then on RowRule leads from a row to its rule: UpdateCellValue carries values
// from rule to cell, and the SetCell methods carry them back and flag the rule as edited. m_rules
// owns the copies while the rows hold plain pointers, so a row's pointer has to be cleared before
// its rule is freed or handed over, as DeleteRowObject and TakeRules do.
std::wstring RuleText(int id) {
  std::wstring text = LoadShellDialogString(static_cast<uint32_t>(id));
  return text.empty() ? dw::LoadDataGridString(static_cast<uint32_t>(id)) : text;
}

// Takes the arguments in another order than DialogGridColumn, so unit and decimals must not be
// passed straight through by position. An entries value of 0 stands for a column without a
// drop-down list.
_COLATTRIBUTE RuleColumn(int heading, int unit, int cellType, int dataType, int decimals, bool readOnly,
                         int entries = 0) {
  return dw::DialogGridColumn(heading, cellType, dataType, readOnly, unit, decimals, entries);
}

void Edited(CHxRetainAutoRec& rule) { rule.SetEditFlg(true); }

}  // namespace

// The mode must be known before the columns are built, because it decides their number: a
// pipe-class setting gets three (order, class, text), the others six.
CAutokukandatGrid::CAutokukandatGrid(const CHxRetainAutoData& data, const std::wstring& name, int32_t mode)
    : m_name(name), m_mode(mode) {
  SetTextLookup(RuleText);
  CHxRetainAutoRecList rules;
  data.get_lstAutokukan(rules, name);
  // Copied one by one, so edits and deletions in the grid leave the caller's data alone. Each copy
  // has its own allocation, which keeps the addresses held by the rows valid when m_rules grows.
  for (const CHxRetainAutoRec* rule : rules) m_rules.push_back(std::make_unique<CHxRetainAutoRec>(*rule));
  using namespace dw::shell;
  std::vector<_COLATTRIBUTE> columns{RuleColumn(dw::IDS_DG_ORDER, 0, dw::UGCT_NORMAL, dw::UGCELLDATA_NUMBER, 0, true)};
  if (IsPipeClassMode()) {
    columns.push_back(RuleColumn(IDS_PIPE_CLASS, 0, dw::UGCT_NORMAL, dw::UGCELLDATA_STRING, 0, false));
  } else {
    columns.push_back(RuleColumn(IDS_LOWER_LIMIT, dw::IDS_DG_UNIT_M, dw::UGCT_NORMAL, dw::UGCELLDATA_NUMBER, 6, false));
    columns.push_back(RuleColumn(IDS_LOWER_STANDARD, 0, dw::UGCT_DROPLIST, dw::UGCELLDATA_STRING, 0, false,
                                 IDS_LIMIT_STANDARDS));
    columns.push_back(RuleColumn(IDS_UPPER_LIMIT, dw::IDS_DG_UNIT_M, dw::UGCT_NORMAL, dw::UGCELLDATA_NUMBER, 6, false));
    columns.push_back(RuleColumn(IDS_UPPER_STANDARD, 0, dw::UGCT_DROPLIST, dw::UGCELLDATA_STRING, 0, false,
                                 IDS_LIMIT_STANDARDS));
  }
  columns.push_back(RuleColumn(IDS_SECTION_TEXT, 0, dw::UGCT_NORMAL, dw::UGCELLDATA_STRING, 0, false));
  SetColumns(std::move(columns));
  m_addRowAllowed = true;
  m_insertAtCursorAllowed = true;
}

// Cells are told apart by heading id and not by position, since positions shift with the mode:
// column 1 is the pipe class in one layout and the lower limit in the other, and the section text
// is column 2 or 5. A column that does not exist gives 0.
int32_t CAutokukandatGrid::HeadingOf(int col) const {
  const _COLATTRIBUTE* column = GetColumn(col);
  return column != nullptr ? column->heading : 0;
}

// Null for a row outside the grid as well as for one without a rule, so callers test the result
// before using it. The cast relies on the row object being a CHxRetainAutoRec address, as OnSetup
// and CreateRowObject store it.
CHxRetainAutoRec* CAutokukandatGrid::RowRule(long row) const {
  if (row < 0 || row >= GetNumberRows()) return nullptr;
  return static_cast<CHxRetainAutoRec*>(GetRowObject(row));
}

std::vector<std::unique_ptr<CHxRetainAutoRec>> CAutokukandatGrid::TakeRules() {
  // The rows let go of their rules first, since the new owner may free them while the grid still
  // exists. Afterwards m_rules is empty.
  for (long row = 0; row < GetNumberRows(); ++row) SetCellParam(-1, row, 0);
  return std::move(m_rules);
}

void CAutokukandatGrid::OnSetup() {
  m_rowNumberColumn = 0;
  m_firstEditCol = 1;
  CZunDlgGrid::OnSetup();
  long rows = 0;
  // Sized for all the rules first, so that each row exists when it is filled, then cut to the rows
  // really used. With ids 5, -6 and 0 three rows are made, two are filled and the third is
  // dropped.
  SetNumberRows(static_cast<long>(m_rules.size()));
  for (const auto& rule : m_rules) {
    // A negative id marks a stored rule as deleted; it stays in m_rules but gets no row.
    if (rule->GetID() < 0) continue;
    SetCellParam(-1, rows, reinterpret_cast<CUGCell::Param>(rule.get()));
    ApplyColDefaultsToRow(rows);
    RefreshRow(rows);
    ++rows;
  }
  SetNumberRows(rows);
}

bool CAutokukandatGrid::UpdateCellValue(int col, long row, bool) {
  const CHxRetainAutoRec* rule = RowRule(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (rule == nullptr || column == nullptr) return true;
  // An index outside the column's entries shows as an empty text instead of reading past the list.
  auto listText = [&](int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < column->entryList.size()
               ? column->entryList[static_cast<std::size_t>(index)]
               : std::wstring();
  };
  switch (column->heading) {
    case dw::IDS_DG_ORDER: QuickSetNumber(col, row, rule->GetOrder()); break;
    case dw::shell::IDS_PIPE_CLASS: QuickSetText(col, row, rule->get_Basetx()); break;
    case dw::shell::IDS_LOWER_LIMIT: QuickSetNumber(col, row, rule->get_Strange()); break;
    case dw::shell::IDS_LOWER_STANDARD: QuickSetText(col, row, listText(rule->get_Strangemode())); break;
    case dw::shell::IDS_UPPER_LIMIT: QuickSetNumber(col, row, rule->get_Endrange()); break;
    case dw::shell::IDS_UPPER_STANDARD: QuickSetText(col, row, listText(rule->get_Endrangemode())); break;
    case dw::shell::IDS_SECTION_TEXT: QuickSetText(col, row, rule->get_Text()); break;
    default: break;
  }
  return true;
}

// Only the two limit columns take a number; for the others false is returned and the rule stays
// unflagged. The limits are not compared with each other here.
bool CAutokukandatGrid::SetCellDouble(int col, long row, double value, bool) {
  CHxRetainAutoRec* rule = RowRule(row);
  if (rule == nullptr) return false;
  const int32_t heading = HeadingOf(col);
  if (heading == dw::shell::IDS_LOWER_LIMIT) rule->set_Strange(value);
  else if (heading == dw::shell::IDS_UPPER_LIMIT) rule->set_Endrange(value);
  else return false;
  Edited(*rule);
  return true;
}

bool CAutokukandatGrid::SetCellText(int col, long row, const std::wstring& text, bool show) {
  CHxRetainAutoRec* rule = RowRule(row);
  if (rule == nullptr) return false;
  const int32_t heading = HeadingOf(col);
  if (heading == dw::shell::IDS_SECTION_TEXT) {
    rule->set_Text(text);
  } else if (heading == dw::shell::IDS_PIPE_CLASS) {
    // A pipe class may not be blank, whereas a section text may. The refusal text is kept even
    // when nothing is to be shown, and the rule keeps its former class.
    if (text.empty()) {
      m_refusalText = LoadShellDialogString(dw::shell::IDS_PIPE_CLASS_MISSING);
      if (show) {
        dw::GetMessageOutput().Beep();
        dw::GetMessageOutput().ShowMessage(m_refusalText);
      }
      return false;
    }
    rule->set_Basetx(text);
  } else {
    return false;
  }
  Edited(*rule);
  return true;
}

bool CAutokukandatGrid::SetCellListIndex(int col, long row, int index, bool) {
  CHxRetainAutoRec* rule = RowRule(row);
  // The comparison is stored as 0 or 1, so another index is refused even if the list were longer.
  if (rule == nullptr || index < 0 || index > 1) return false;
  const int32_t heading = HeadingOf(col);
  if (heading == dw::shell::IDS_LOWER_STANDARD) rule->set_Strangemode(index);
  else if (heading == dw::shell::IDS_UPPER_STANDARD) rule->set_Endrangemode(index);
  else return false;
  Edited(*rule);
  return true;
}

void* CAutokukandatGrid::CreateRowObject(int, long row, bool inserting) {
  // The reference rule: the current row's for Insert, the last row's before the new one for Add.
  const auto* reference = static_cast<const CHxRetainAutoRec*>(GetRememberedRowObject());
  // An added row that is the only one has no earlier rule to follow, so the remembered object is
  // ignored.
  if (GetNumberRows() <= 1 && !inserting) reference = nullptr;
  auto rule = std::make_unique<CHxRetainAutoRec>();
  rule->SetID(0);
  rule->set_Grname(m_name);
  rule->set_Mode(m_mode);
  rule->set_Basenum(reference != nullptr ? reference->get_Basenum() : 0);
  // Insert takes over the order of the reference rule, so inserting at order 3 gives the new rule
  // 3 as well; the other rules are not renumbered here. Add uses the row count.
  rule->SetOrder(inserting && reference != nullptr ? reference->GetOrder() : static_cast<int32_t>(GetNumberRows()));
  rule->SetNewFlg(true);
  // The address is taken before the move, which leaves the local pointer null.
  CHxRetainAutoRec* made = rule.get();
  m_rules.push_back(std::move(rule));
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(made));
  return made;
}

int CAutokukandatGrid::DeleteRowObject(long row) {
  CHxRetainAutoRec* rule = RowRule(row);
  if (rule == nullptr) return -1;
  // Read before anything else because a rule that was not yet stored is freed below, and the order
  // is still needed as the result.
  const int order = rule->GetOrder();
  SetCellParam(-1, row, 0);
  if (rule->GetID() > 0) {
    // Id 12 becomes -12 and the rule remains in m_rules, so that whoever takes the rules can see
    // what to delete. A new rule with id 0 has nothing stored and is simply erased.
    rule->SetID(-rule->GetID());  // stored: deleted when the rule set is stored
  } else {
    std::erase_if(m_rules, [rule](const std::unique_ptr<CHxRetainAutoRec>& r) { return r.get() == rule; });
  }
  return order;
}

int CAutokukandatGrid::GetRowOrder(long row) {
  const CHxRetainAutoRec* rule = RowRule(row);
  return rule != nullptr ? rule->GetOrder() : -1;
}

bool CAutokukandatGrid::SetRowOrder(long row, int order) {
  CHxRetainAutoRec* rule = RowRule(row);
  // An unchanged order does not flag the rule, so renumbering marks only the rules that really
  // moved.
  if (rule != nullptr && rule->GetOrder() != order) {
    rule->SetOrder(order);
    Edited(*rule);
  }
  return true;
}
