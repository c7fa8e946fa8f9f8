// The viewer's value-digits grid: the 28 value kinds of a network's drawing-figure record.
#include "viewer/model/draw_fig_grid.h"

#include <iterator>
#include <string>
#include <utility>

#include "records/kinds/record_classes.h"
#include "viewer/model/ravid_strings.h"

namespace dw::viewer {

namespace {

// The entries stand in the order of the kFigCol constants, because the column number is the
// position here. The assertion below checks the number of entries but not their order.
constexpr RvGridColumn kFigColumns[] = {
    {1, IDS_FIG_ITEM, 0, 4, 0, 1, 0, 1, 0},
    {1, IDS_FIG_DIGITS, 5, 0, 0, 2, 0, 0, 0},
    {1, IDS_FIG_ROUNDING, 1, 0, IDS_FIG_ROUNDING_LIST, 1, 0, 1, 0},
};
static_assert(std::size(kFigColumns) == kFigColCount);

// One value kind: the text id of its label and the names of the two record attributes that hold
// its digits and its rounding.
struct FigRow {
  uint32_t item;
  const wchar_t* digits;
  const wchar_t* rounding;
};

// The position fixes the row key, which is the index plus 1. The text ids run from 1114 to 1140
// and the last row has 1180, so an id cannot be worked out from the key.
constexpr FigRow kFigRowTable[kFigRows] = {
    {1114, L"dfroutelenfig", L"dfroutelenmode"}, {1115, L"dfspanlenfig", L"dfspanlenmode"},
    {1116, L"dfaddlenfig", L"dfaddlenmode"},     {1117, L"dfdhfig", L"dfdhmode"},
    {1118, L"dfphfig", L"dfphmode"},             {1119, L"dfbhfig", L"dfbhmode"},
    {1120, L"dfpdepthfig", L"dfpdepthmode"},     {1121, L"dfmdepthfig", L"dfmdepthmode"},
    {1122, L"dfcoverfig", L"dfcovermode"},       {1123, L"dfsubhfig", L"dfsubhmode"},
    {1124, L"dfslfig", L"dfslmode"},             {1125, L"dfareafig", L"dfareamode"},
    {1126, L"dfarearfig", L"dfarearmode"},       {1127, L"dfvafig", L"dfvamode"},
    {1128, L"dfvfig", L"dfvmode"},               {1129, L"dftimefig", L"dftimemode"},
    {1130, L"dfqrfig", L"dfqrmode"},             {1131, L"dfqufig", L"dfqumode"},
    {1132, L"dfwdepthfig", L"dfwdepthmode"},     {1133, L"dfsratiofig", L"dfsratiomode"},
    {1134, L"dfpratiofig", L"dfpratiomode"},     {1135, L"dfmratiofig", L"dfmratiomode"},
    {1136, L"dfrratiofig", L"dfrratiomode"},     {1137, L"dfiratiofig", L"dfiratiomode"},
    {1138, L"dfgratiofig", L"dfgratiomode"},     {1139, L"dfcratiofig", L"dfcratiomode"},
    {1140, L"dfmanfig", L"dfmanmode"},           {1180, L"dfgapfig", L"dfgapmode"},
};

// Keys start at 1: key 3 gives index 2, the row with text 1116. Keys such as 0 or 29 give null,
// which the callers take as "no such value".
const FigRow* RowOf(int32_t key) { return key >= 1 && key <= kFigRows ? &kFigRowTable[key - 1] : nullptr; }

}  // namespace

CDrawFigGrid::CDrawFigGrid() = default;
CDrawFigGrid::~CDrawFigGrid() = default;

// Runs both at the first setup and again through Rebuild, so each step has to bear repeating. The
// rows are fixed by the table, which is why adding rows is switched off.
void CDrawFigGrid::OnSetup() {
  SetColumns(kFigColumns, kFigColCount);
  m_canAddRows = false;
  m_lockedCols = 0;
  m_firstCol = 1;
  m_firstRow = 0;
  CRvDlgGrid::OnSetup();
  SetPaintMode(false);
  SetNumberRows(kFigRows);
  for (long r = 0; r < kFigRows; ++r) {
    FillRowDefaults(r);
    // The edit handlers find the value kind through this key, so it must stay in the 1 to 28 range
    // that RowOf accepts.
    SetRowKey(r, static_cast<int32_t>(r + 1));
    RefreshRow(r, 0, static_cast<int32_t>(r + 1), std::wstring());
  }
  SetPaintMode(true);
}

void CDrawFigGrid::Rebuild() { OnSetup(); }

// Without a record nothing is filled in, not even the label column.
bool CDrawFigGrid::RefreshCell(int col, long row, int32_t key) {
  const FigRow* r = RowOf(key);
  if (!r || !m_record) return false;
  switch (col) {
    case kFigColItem: QuickSetText(col, row, Text(r->item)); break;
    case kFigColDigits: QuickSetText(col, row, std::to_wstring(m_record->GetSubAttributeInt(r->digits, 0))); break;
    case kFigColRounding: SelectListEntry(col, row, m_record->GetSubAttributeInt(r->rounding, 0)); break;
    default: break;
  }
  return true;
}

// The value goes into the copy held by the grid; the store receives it only when
// CRvDrawFigModel::Ok runs. Other columns are accepted with nothing written.
bool CDrawFigGrid::StoreInteger(int col, long row, int32_t value) {
  const FigRow* r = RowOf(GetRowKey(row));
  if (!r || !m_record) return false;
  if (col != kFigColDigits) return true;
  // Digits from 0 to 10; another number refused naming the column, the cell keeps its value.
  if (value < 0 || value > 10) return RefuseNumber(col, value);
  m_record->WriteSubAttribute(r->digits, std::to_wstring(value));
  return true;
}

// Applies the same 0 to 10 range as StoreInteger, but only answers whether the number fits and
// reports nothing itself.
bool CDrawFigGrid::AcceptPastedInteger(int col, long, int32_t value) {
  return col != kFigColDigits || (value >= 0 && value <= 10);
}

// The digits wrap round at both ends: 10 stepped up becomes 11 and then 0, and 0 stepped down
// becomes -1 and then 10.
bool CDrawFigGrid::OnSpin(int col, long row, bool up) {
  const FigRow* r = RowOf(GetRowKey(row));
  if (!r || !m_record || col != kFigColDigits) return false;
  int32_t v = m_record->GetSubAttributeInt(r->digits, 0) + (up ? 1 : -1);
  if (v < 0) v = 10;
  if (v > 10) v = 0;
  m_record->WriteSubAttribute(r->digits, std::to_wstring(v));
  // RefreshCell reads the record, so the new value has to be written before this call.
  RefreshCell(col, row, GetRowKey(row));
  return true;
}

// The position in the rounding list is itself the stored value, and RefreshCell selects by the
// same number. Reordering the list text would change the meaning of saved records.
bool CDrawFigGrid::StoreListIndex(int col, long row, int32_t index) {
  const FigRow* r = RowOf(GetRowKey(row));
  if (!r || !m_record) return false;
  if (col == kFigColRounding) m_record->WriteSubAttribute(r->rounding, std::to_wstring(index));
  return true;
}

// Uses the store without a check. Create tests it first, and SelectNetwork gets here only with a
// network list that Create filled.
std::unique_ptr<CDrawfig> CRvDrawFigModel::FirstRecord(int32_t webId) const {
  dw::IdList ids;
  if (!m_store->GetDrawfigIdList(webId, ids) || ids.empty()) return nullptr;
  return m_store->GetDrawfigObject(ids.front());
}

bool CRvDrawFigModel::Create() {
  m_webs.clear();
  dw::IdList webs;
  if (!m_store || !m_store->GetWebIdList(webs) || webs.empty()) {
    if (m_warn) m_warn(IDS_WEB_DATA_FAILED);
    return false;
  }
  m_webs.assign(webs.begin(), webs.end());
  std::unique_ptr<CDrawfig> first = FirstRecord(m_webs.front());
  if (!first) return false;
  // Only the record is set here; the cells are filled when the grid's OnSetup runs.
  m_grid.SetRecord(std::move(first));
  return true;
}

bool CRvDrawFigModel::SelectNetwork(int index) {
  if (index < 0 || index >= static_cast<int>(m_webs.size())) return false;
  // The new record is fetched before the old one is let go, so a network without a record leaves
  // the grid as it was.
  std::unique_ptr<CDrawfig> record = FirstRecord(m_webs[static_cast<size_t>(index)]);
  if (!record) return false;
  m_grid.SetRecord(std::move(record));
  // SetRecord only exchanges the pointer, and the cells would go on showing the former network
  // without this rebuild.
  m_grid.Rebuild();
  return true;
}

// Taking the record leaves the grid empty-handed, so a second call without a new record returns
// false.
bool CRvDrawFigModel::Ok() {
  std::unique_ptr<CDrawfig> record = m_grid.TakeRecord();
  if (!record) return false;
  m_store->SetDrawfigObjectData(record);
  return true;
}

}  // namespace dw::viewer
