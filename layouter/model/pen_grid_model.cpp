// The pen grid's rows without a window: the pen tree's current items and their value columns.
#include "layouter/model/pen_grid_model.h"

#include <algorithm>

#include "layouter/model/grid_rules.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/record_grid_strings.h"

namespace dw::layouter {

namespace {

// Turns the items of the pen tree into grid rows, reads cell texts and drop-list positions from
// them, and writes edits back through the items' setters. Load copies the pens, hands pointers to
// the copies to the tree and refills the rows; a view switch refills them as well. Reading and
// editing both look the row up through Item, so an empty row reads as blank and refuses edits. An
// edit that changes a value ends in Changed, which sets both modified flags. SavedPens finally has
// the tree write into fresh copies of the pens.
constexpr uint32_t kFirstEmptyPenType = 93;
// The lowest pen number is 0, passed as a literal in SetSpin, and CellText shows it as the hide
// text instead of a digit.
constexpr int32_t kPenNumberMax = 9;
constexpr int32_t kCadColorMin = 1;
// The top of the spin range is also the value that CellText shows as the by-layer text, so 255
// reads "255" but 256 does not read "256".
constexpr int32_t kCadColorMax = 256;

// The attribute key each value column compares its group's pens by.
const wchar_t* PenColumnKey(int32_t col) {
  switch (col) {
    case PEN_COL_NUMBER: return L"dpdpen";
    case PEN_COL_VIEW_TYPE: return L"dpltype";
    case PEN_COL_VIEW_COLOR: return L"dplcolor";
    case PEN_COL_VIEW_WIDTH: return L"dplwidth";
    case PEN_COL_CAD_TYPE: return L"dpltypedxf";
    case PEN_COL_CAD_COLOR: return L"dplcolordxf";
    case PEN_COL_CAD_LAYER: return L"dplayerdxf";
    case PEN_COL_SXF_TYPE: return L"dpltypesfc";
    case PEN_COL_SXF_COLOR: return L"dplcolorsfc";
    case PEN_COL_SXF_WIDTH: return L"dplwidthsfc";
    case PEN_COL_SXF_LAYER: return L"dplayersfc";
    default: return nullptr;
  }
}

// The 0 for other columns doubles as the test for "not a drop-list column" in DropListPosition,
// CellText and SetDropList. CAD color is left out because it is edited by SetSpin, and the two
// layer columns because they go through SetText.
uint32_t PenDropListId(int32_t col) {
  switch (col) {
    case PEN_COL_VIEW_TYPE: return IDS_PEN_LINE_TYPES;
    case PEN_COL_VIEW_COLOR: return IDS_PEN_VIEW_COLORS;
    case PEN_COL_VIEW_WIDTH: return IDS_PEN_VIEW_WIDTHS;
    case PEN_COL_CAD_TYPE: return IDS_PEN_CAD_LINE_TYPES;
    case PEN_COL_SXF_TYPE: return IDS_PEN_SXF_LINE_TYPES;
    case PEN_COL_SXF_COLOR: return IDS_PEN_SXF_COLORS;
    case PEN_COL_SXF_WIDTH: return IDS_PEN_SXF_WIDTHS;
    default: return 0;
  }
}

// Values count from 1 while list positions count from 0. The cases have to match those of
// PenDropListId: a column listed only there would read 0 here and show its first entry.
int32_t DropValue(const CDispPenItem& item, int32_t col) {
  switch (col) {
    case PEN_COL_VIEW_TYPE: return item.GetDpltype();
    case PEN_COL_VIEW_COLOR: return item.GetDplcolor();
    case PEN_COL_VIEW_WIDTH: return item.GetDplwidth();
    case PEN_COL_CAD_TYPE: return item.GetDpltypedxf();
    case PEN_COL_SXF_TYPE: return item.GetDpltypesfc();
    case PEN_COL_SXF_COLOR: return item.GetDplcolorsfc();
    case PEN_COL_SXF_WIDTH: return item.GetDplwidthsfc();
    default: return 0;
  }
}

}  // namespace

// With the range 0 to 9, Up from 9 gives 0, Down from 0 gives 9, and a typed 12 leaves the current
// value. The comparisons are >= and <=, so Up from a value above the range lands on low, and Down
// from one below it lands on high.
int32_t StepSpinValue(SpinAction action, int32_t current, int32_t typed, int32_t low, int32_t high) {
  switch (action) {
    case SpinAction::Up: return current >= high ? low : current + 1;
    case SpinAction::Down: return current <= low ? high : current - 1;
    default: return typed >= low && typed <= high ? typed : current;
  }
}

void CPenGridModel::Load(const std::vector<CHxDrawpendat>& pens, const CAttributeMap& defaults, CDispPen::VIEWMODE mode) {
  m_pens.clear();
  std::vector<CHxDrawpendat*> pointers;
  for (const CHxDrawpendat& pen : pens) {
    // Each copy has its own allocation, so the pointers collected for the tree stay valid while
    // m_pens grows.
    m_pens.push_back(std::make_unique<CHxDrawpendat>(pen));
    pointers.push_back(m_pens.back().get());
  }
  m_tree.SetViewMode(mode);
  m_tree.Initialize(pointers, defaults);
  // Only a load clears this flag; Refill clears just m_modified, which is why edits survive a view
  // switch here.
  m_modifiedSinceOpening = false;
  Refill();
}

void CPenGridModel::SetViewMode(CDispPen::VIEWMODE mode) {
  m_tree.SetViewMode(mode);
  Refill();
}

void CPenGridModel::Refill() {
  m_rows = m_tree.GetArray();
  m_modified = false;
}

void CPenGridModel::Changed() {
  m_modified = true;
  m_modifiedSinceOpening = true;
}

CDispPenItem* CPenGridModel::Item(int32_t row) const {
  if (row < 0 || row >= RowCount()) return nullptr;
  CDispPenItem* item = m_rows[static_cast<size_t>(row)];
  // A null entry and an empty-pen type give the same null result, so callers need a single test.
  return item && item->GetType() < kFirstEmptyPenType ? item : nullptr;
}

int32_t CPenGridModel::DropListPosition(int32_t col, int32_t row) const {
  const CDispPenItem* item = Item(row);
  if (!item || PenDropListId(col) == 0) return -1;
  // Value 3 gives position 2; value 0 would give -1, which means "no list", so it is raised to 0.
  return std::max(DropValue(*item, col) - 1, 0);
}

std::wstring CPenGridModel::CellText(int32_t col, int32_t row) const {
  const CDispPenItem* item = Item(row);
  if (!item) return {};
  switch (col) {
    case PEN_COL_ORDER:
      return std::to_wstring(row + 1);
    case PEN_COL_ITEM: {
      // The item's own dummy text wins over the name of its pen type; the undefined text is used
      // when the type has no name or an empty one.
      std::wstring text = item->GetDummyString();
      if (!text.empty()) return text;
      if (!CHxDrawpendat::GetDpdtypeString(item->GetDpdtype(), text) || text.empty())
        text = LoadLayouterString(IDS_PEN_UNDEFINED_TYPE);
      return text;
    }
    case PEN_COL_NUMBER:
      return item->GetDpdpen() == 0 ? LoadLayouterString(IDS_PEN_HIDE) : std::to_wstring(item->GetDpdpen());
    case PEN_COL_CAD_COLOR:
      return item->GetDplcolordxf() == kCadColorMax ? LoadLayouterString(IDS_PEN_BY_LAYER)
                                                    : std::to_wstring(item->GetDplcolordxf());
    case PEN_COL_CAD_LAYER:
      return item->GetDplayerdxf();
    case PEN_COL_SXF_LAYER:
      return item->GetDplayersfc();
    default: {
      const uint32_t list = PenDropListId(col);
      if (list == 0) return {};
      const std::vector<std::wstring> items = SplitDropListItems(LoadLayouterString(list));
      // The position can't be -1 here, because the row has an item and the column has a list. A
      // value beyond the end of the list gives an empty cell.
      const auto position = static_cast<size_t>(DropListPosition(col, row));
      return position < items.size() ? items[position] : std::wstring();
    }
  }
}

bool CPenGridModel::IsMixed(int32_t col, int32_t row) const {
  const CDispPenItem* item = Item(row);
  const wchar_t* key = PenColumnKey(col);
  // The item's state is true when the pens agree, hence the negation. Columns without a key, such
  // as the order, never count as mixed.
  return item && key && !item->GetState(key);
}

bool CPenGridModel::SetDropList(int32_t row, int32_t col, int32_t position) {
  CDispPenItem* item = Item(row);
  if (!item || PenDropListId(col) == 0 || position < 0) return false;
  const int32_t value = position + 1;
  // True means the input was accepted, not that something changed; an equal value sets no flag. A
  // stored 0 shows position 0, yet choosing position 0 gives value 1, which differs and is stored.
  if (value == DropValue(*item, col)) return true;
  switch (col) {
    case PEN_COL_VIEW_TYPE: item->SetDpltype(value, true); break;
    case PEN_COL_VIEW_COLOR: item->SetDplcolor(value, true); break;
    case PEN_COL_VIEW_WIDTH: item->SetDplwidth(value, true); break;
    case PEN_COL_CAD_TYPE: item->SetDpltypedxf(value, true); break;
    case PEN_COL_SXF_TYPE: item->SetDpltypesfc(value, true, true); break;
    case PEN_COL_SXF_COLOR: item->SetDplcolorsfc(value, true, true); break;
    case PEN_COL_SXF_WIDTH: item->SetDplwidthsfc(value, true, true); break;
    default: return false;
  }
  Changed();
  return true;
}

bool CPenGridModel::SetText(int32_t row, int32_t col, const std::wstring& text) {
  CDispPenItem* item = Item(row);
  if (!item) return false;
  if (col == PEN_COL_CAD_LAYER) {
    if (text == item->GetDplayerdxf()) return true;
    item->SetDplayerdxf(text, true);
  } else if (col == PEN_COL_SXF_LAYER) {
    if (text == item->GetDplayersfc()) return true;
    item->SetDplayersfc(text, true, true);
  } else {
    return false;
  }
  Changed();
  return true;
}

bool CPenGridModel::SetSpin(int32_t row, int32_t col, SpinAction action, int32_t typed) {
  CDispPenItem* item = Item(row);
  if (!item) return false;
  if (col == PEN_COL_NUMBER) {
    const int32_t value = StepSpinValue(action, item->GetDpdpen(), typed, 0, kPenNumberMax);
    // A typed number outside the range comes back as the current value, so it also ends here,
    // accepted without a change.
    if (value == item->GetDpdpen()) return true;
    item->SetDpdpen(value, true);
  } else if (col == PEN_COL_CAD_COLOR) {
    const int32_t value = StepSpinValue(action, item->GetDplcolordxf(), typed, kCadColorMin, kCadColorMax);
    if (value == item->GetDplcolordxf()) return true;
    item->SetDplcolordxf(value, true);
  } else {
    return false;
  }
  Changed();
  return true;
}

std::vector<CHxDrawpendat> CPenGridModel::SavedPens() const {
  std::vector<CHxDrawpendat> saved;
  std::vector<CHxDrawpendat*> pointers;
  for (const auto& pen : m_pens) saved.push_back(*pen);
  // The addresses are taken in a second loop, once the vector has its final size; growing it
  // afterwards could move the pens and leave the pointers dangling.
  for (CHxDrawpendat& pen : saved) pointers.push_back(&pen);
  m_tree.SaveTo(pointers);
  return saved;
}

bool CPenGridModel::AnyPenEdited(const std::vector<CHxDrawpendat>& pens) {
  return std::any_of(pens.begin(), pens.end(), [](const CHxDrawpendat& pen) { return pen.IsEdit(); });
}

}  // namespace dw::layouter
