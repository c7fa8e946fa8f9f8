// The manhole catalogue's dialog grid: one manhole copy per row, its 32 columns and the duplicate-
// code check.
#include "app/grids/manhole_grid.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/grids/data_grid_strings.h"
#include "app/grids/dialog_grid_column.h"
#include "app/grids/first_code_table.h"
#include "base/app/module.h"
#include "base/numeric/compare.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "records/base/attribute_map.h"

namespace dw {

namespace {

// The column headings of the manhole grid (the heading ids are the column keys).
constexpr int32_t kHeadingBase = 10560;
// Decides the cell type a column gets, which of the setters stores its value and how
// UpdateCellValue shows it. Order is the row's place in the catalogue, which changes through
// SetRowOrder and not through the cell setters.
enum class Kind { Order, Text, Real, Check };
// The heading identifies the column in the grid, and the key names the value in the record's
// attribute map. A null text means that the heading comes from the data grids' string table
// instead of this one.
struct MhColumn {
  int32_t heading;
  const wchar_t* key;
  Kind kind;
  const wchar_t* japanese;
  const wchar_t* english;
};
// The sequence here is the sequence of the columns in the grid. OnSetup relies on the order column
// being number 0 and the first editable one number 1. The 30 entries with texts also take the
// string ids from 10560 to 10589 in this sequence; inserting an entry shifts the later ids, which
// does no harm because ManholeModule and HeadingText both count them from this table.
constexpr MhColumn kColumns[] = {
    {2070, L"order", Kind::Order, nullptr, nullptr},
    {2018, L"mhcode", Kind::Text, L"マンホールコード", L"Manhole code"},
    {2190, L"mhname", Kind::Text, L"マンホール名称", L"Manhole name"},
    {2191, L"mhheight", Kind::Real, L"縦", L"Vertical"},
    {2192, L"mhwidth", Kind::Real, L"横", L"Horizontal"},
    {2193, L"mhinminus", Kind::Real, L"流入管の管長控除", L"Decrease in length of inflow pipe"},
    {2194, L"mhoutminus", Kind::Real, L"流出管の管長控除", L"Decrease in length of outflow pipe"},
    {2673, L"mhfaiflg", Kind::Check, L"管径選択", L"Pipe diameter selection"},
    {2195, L"mhmidfai", Kind::Real, L"中間点管径", L"Middle point pipe diameter"},
    {2196, L"mhcrsfai", Kind::Real, L"合流点管径", L"Joint point pipe diameter"},
    {2675, L"mhdepflg", Kind::Check, L"マンホール深さ選択", L"Manhole depth selection"},
    {2654, L"mhmaxdepth", Kind::Real, L"標準マンホール深さ", L"Standard manhole depth"},
    {2197, L"mhsandpit", Kind::Real, L"泥溜め深さ", L"Waste pit depth"},
    {2198, L"mhmidstep", Kind::Real, L"管中間段差", L"Pipe middle step "},
    {2199, L"mhcrsstep", Kind::Real, L"管合流段差", L"Pipe joint step"},
    {2657, L"mhpipe2step", Kind::Real, L"管:2本流入段差", L"Pipe:2 inflow steps"},
    {2658, L"mhpipe3step", Kind::Real, L"管:3本流入段差", L"Pipe:3 inflow steps"},
    {2200, L"mhsubsecflg", Kind::Check, L"副管段差採用", L"Drop pipe step adoption"},
    {2490, L"mhstepfixflg", Kind::Check, L"段差固定", L"Step fixed flag"},
    {2201, L"mhcboxstep", Kind::Real, L"ボックス段差", L"Culvert step"},
    {2659, L"mhcbox2step", Kind::Real, L"ボックス:2本流入段差", L"Culvert:2 inflow steps"},
    {2660, L"mhcbox3step", Kind::Real, L"ボックス:3本流入段差", L"Culvert:3 inflow steps"},
    {2202, L"mhoboxstep", Kind::Real, L"開渠段差", L"Open culvert step"},
    {2661, L"mhobox2step", Kind::Real, L"開渠:2本流入段差", L"Open culvert:2 inflow steps"},
    {2662, L"mhobox3step", Kind::Real, L"開渠:3本流入段差", L"Open culvert:3 inflow steps"},
    {2203, L"mhuboxstep", Kind::Real, L"U字溝段差", L"U-shaped gutter step"},
    {2663, L"mhubox2step", Kind::Real, L"U字溝:2本流入段差", L"U-shaped ditches:2 inflow steps"},
    {2664, L"mhubox3step", Kind::Real, L"U字溝:3本流入段差", L"U-shaped ditches:3 inflow steps"},
    {2204, L"mhsubsecstep", Kind::Real, L"副管段差", L"Drop pipe step"},
    {2205, L"mhstepround", Kind::Real, L"段差の丸め単位", L"Rounding unit of step"},
    {2652, L"mhpene", Kind::Real, nullptr, nullptr},
    {2655, L"mhmaker", Kind::Text, L"メーカー", L"Maker"},
};
// Lies just below kHeadingBase, so the heading ids, which count upwards, cannot run into it.
constexpr int32_t kUnitM2Id = 10559;

// The table is put together on the first call: the fixed texts, the headings, then the toolbar
// labels. It is static like the module made from it, so it lasts as long as the module does.
const CModule& ManholeModule() {
  static const std::vector<StringResource> table = [] {
    std::vector<StringResource> t = {
        {IDS_MH_CODE_DUPLICATED, L"マンホールコード「%1」が重複しています。", L"Manhole code “%1” is duplicated."},
        {IDS_MH_CODE_CHECK_DONE, L"マンホールコードのチェックが完了しました。",
         L"Manhole code checks have been completed."},
        {IDS_MH_DLG, L"マンホールデータベースの編集", L"Edit Manhole DB"},
        // Toolbar labels in two lines, so that the bar fits a narrow screen.
        {IDS_MH_TOOL_CHECK, L"マンホール番号の\n重複チェック", L"Duplicate manhole\nnumber check"},
        {IDS_MH_TOOL_PERCOLATION, L"浸透量比率の\n計算", L"Percolation amount\nratio calculation"},
        {kUnitM2Id, L"m2", L"m2"},
    };
    uint32_t id = kHeadingBase;
    // Entries without a text take no id. HeadingText must skip the same ones, or each heading
    // after them would show its neighbour's text.
    for (const MhColumn& c : kColumns)
      if (c.japanese != nullptr) t.push_back({id++, c.japanese, c.english});
    const std::pair<const wchar_t*, const wchar_t*> tools[] = {
        {L"追加", L"Add"},           {L"挿入", L"Insert"},          {L"削除", L"Delete"},
        {L"カーソル下移動", L"Cursor down move"}, {L"1行上へ", L"Move up one line"},
        {L"1行下へ", L"Move down one line"}, {L"先頭へ", L"Move to the top"}, {L"最後へ", L"Moved to the end"},
        {L"OK", L"OK"},             {L"キャンセル", L"Cancel"}};
    // The ten labels take consecutive ids from IDS_MH_TOOL_ADD on, so their order must match the
    // order of those ids.
    id = IDS_MH_TOOL_ADD;
    for (const auto& [japanese, english] : tools) t.push_back({id++, japanese, english});
    return t;
  }();
  static const CModule module("DrainWrightManholeGrid", table);
  return module;
}

// Returns a pointer into the constant table, which stays valid, or null for a heading that is not
// a manhole column.
const MhColumn* ColumnOfHeading(int32_t heading) {
  for (const MhColumn& c : kColumns)
    if (c.heading == heading) return &c;
  return nullptr;
}

// Turns a heading or unit id into its text by counting the entries with texts up to the one
// wanted. For 2191 it passes mhcode and mhname and loads 10562. The order column and 2652 have no
// text here, so they fall through to the data grids' table, as do ids that are not columns, such
// as the metre unit.
std::wstring HeadingText(int id) {
  if (id == kUnitM2Id) return LoadManholeGridString(kUnitM2Id);
  uint32_t text = kHeadingBase;
  for (const MhColumn& c : kColumns) {
    if (c.japanese == nullptr) continue;
    if (c.heading == id) return LoadManholeGridString(text);
    ++text;
  }
  return LoadDataGridString(static_cast<uint32_t>(id));
}

// The row's value of a key as its record would store it.
std::wstring TextOf(const CHxManhole& row, const std::wstring& key) {
  if (key == L"mhcode") return row.GetMhcode();
  if (key == L"mhname") return row.GetMhname();
  if (key == L"mhmaker") return row.get_maker();
  return {};
}

// Looks the getter up by key. The four flags come back as numbers too, so the check columns can
// use the same function and test for a value other than 0. An unknown key gives 0, so a new number
// or check column needs an entry here as well as in kColumns.
double RealOf(const CHxManhole& row, const std::wstring& key) {
  static const std::unordered_map<std::wstring, double (*)(const CHxManhole&)> getters = {
      {L"mhheight", [](const CHxManhole& r) { return r.GetMhheight(); }},
      {L"mhwidth", [](const CHxManhole& r) { return r.GetMhwidth(); }},
      {L"mhinminus", [](const CHxManhole& r) { return r.GetMhinminus(); }},
      {L"mhoutminus", [](const CHxManhole& r) { return r.GetMhoutminus(); }},
      {L"mhmidfai", [](const CHxManhole& r) { return r.GetMhmidfai(); }},
      {L"mhcrsfai", [](const CHxManhole& r) { return r.GetMhcrsfai(); }},
      {L"mhmaxdepth", [](const CHxManhole& r) { return r.get_maxdepth(); }},
      {L"mhsandpit", [](const CHxManhole& r) { return r.GetMhsandpit(); }},
      {L"mhmidstep", [](const CHxManhole& r) { return r.GetMhmidstep(); }},
      {L"mhcrsstep", [](const CHxManhole& r) { return r.GetMhcrsstep(); }},
      {L"mhpipe2step", [](const CHxManhole& r) { return r.get_pipe2step(); }},
      {L"mhpipe3step", [](const CHxManhole& r) { return r.get_pipe3step(); }},
      {L"mhcboxstep", [](const CHxManhole& r) { return r.GetMhcboxstep(); }},
      {L"mhcbox2step", [](const CHxManhole& r) { return r.get_cbox2step(); }},
      {L"mhcbox3step", [](const CHxManhole& r) { return r.get_cbox3step(); }},
      {L"mhoboxstep", [](const CHxManhole& r) { return r.GetMhoboxstep(); }},
      {L"mhobox2step", [](const CHxManhole& r) { return r.get_obox2step(); }},
      {L"mhobox3step", [](const CHxManhole& r) { return r.get_obox3step(); }},
      {L"mhuboxstep", [](const CHxManhole& r) { return r.GetMhuboxstep(); }},
      {L"mhubox2step", [](const CHxManhole& r) { return r.get_ubox2step(); }},
      {L"mhubox3step", [](const CHxManhole& r) { return r.get_ubox3step(); }},
      {L"mhsubsecstep", [](const CHxManhole& r) { return r.GetMhsubsecstep(); }},
      {L"mhstepround", [](const CHxManhole& r) { return r.GetMhstepround(); }},
      {L"mhpene", [](const CHxManhole& r) { return r.get_pene(); }},
      {L"mhfaiflg", [](const CHxManhole& r) { return static_cast<double>(r.get_mhfaiflg()); }},
      {L"mhdepflg", [](const CHxManhole& r) { return static_cast<double>(r.get_mhdepflg()); }},
      {L"mhsubsecflg", [](const CHxManhole& r) { return static_cast<double>(r.GetMhsubsecflg()); }},
      {L"mhstepfixflg", [](const CHxManhole& r) { return static_cast<double>(r.GetMhstepfixflg()); }},
  };
  const auto found = getters.find(key);
  return found != getters.end() ? found->second(row) : 0.0;
}

// One value through the row's own reading of a map: only that key changes.
void Store(CHxManhole& row, const wchar_t* key, const std::wstring& text) {
  // The value travels as text under its record key, so a new column needs no setter here, only a
  // key that Initialize reads.
  CAttributeMap map;
  map.SetAt(key, text);
  row.Initialize(map);
}

}  // namespace

std::wstring LoadManholeGridString(uint32_t id) { return LoadResString(&ManholeModule(), id); }

ModuleHandle GetManholeGridModuleHandle() { return &ManholeModule(); }

long FindDuplicateManholeRow(const std::vector<std::wstring>& codes) {
  // The first row with a partner, and its first partner after it, in one pass: each row asks
  // which row had its code first; a row's first partner is the first such answer naming it, and
  // the earliest row named wins.
  CFirstCodeTable table(codes.size());
  // The table numbers the different codes in the order they first appear, and this list turns such
  // a number back into a row. For the codes A, B, B, A it holds {0, 1}.
  std::vector<long> rowOf;
  rowOf.reserve(codes.size());
  long earliest = -1, partner = -1;
  for (long r = 0; r < static_cast<long>(codes.size()); ++r) {
    const std::ptrdiff_t first = table.FirstOrAdd(codes[static_cast<std::size_t>(r)]);
    if (first < 0) {
      rowOf.push_back(r);
      continue;
    }
    const long row = rowOf[static_cast<std::size_t>(first)];
    // With A, B, B, A, row 2 names row 1 first, then row 3 names row 0, which is earlier, so the
    // result is 3. The strict comparison keeps the first partner: A, A, A gives 1, not 2.
    if (earliest < 0 || row < earliest) {
      earliest = row;
      partner = r;
    }
  }
  // Still -1 when no code appears twice.
  return partner;
}

// Derives the grid's columns from kColumns. The attributes carry only ids for headings and units,
// and the lookup turns these into texts.
CManholeGrid::CManholeGrid() {
  SetTextLookup([](int id) { return HeadingText(id); });
  std::vector<_COLATTRIBUTE> columns;
  for (const MhColumn& c : kColumns) {
    // Order and check columns count as numbers too; only the text columns hold strings.
    const bool number = c.kind != Kind::Text;
    _COLATTRIBUTE a = DialogGridColumn(c.heading, c.kind == Kind::Check ? UGCT_CHECKBOX : UGCT_NORMAL,
                                       number ? UGCELLDATA_NUMBER : UGCELLDATA_STRING, c.kind == Kind::Order);
    if (c.kind == Kind::Real) {
      a.decimals = 4;
      // Column 2652 is shown in square metres, the other real columns in metres.
      a.unit = c.heading == 2652 ? kUnitM2Id : static_cast<int32_t>(IDS_DG_UNIT_M);
    }
    columns.push_back(a);
  }
  SetColumns(std::move(columns), 3);
}

// Walks the columns until GetColumn gives null, so it finds the position in the grid as it is set
// up now. Returns -1 if the heading is not there; callers check this before they use it as an
// index, or pass headings that the constructor put in.
int CManholeGrid::FindColumn(int heading) const {
  for (int c = 0; const _COLATTRIBUTE* column = GetColumn(c); ++c)
    if (column->heading == heading) return c;
  return -1;
}

// Sets the options before the base's setup runs, then fills the grid from m_rows. Grid rows and
// indices of m_rows need not agree, because deleted entries stay in m_rows but are not shown.
void CManholeGrid::OnSetup() {
  m_rowNumberColumn = 0;
  m_firstEditCol = 1;
  m_insertAtCursorAllowed = true;
  m_addRowAllowed = m_addRowOnEnter = true;
  CZunDlgGrid::OnSetup();
  std::vector<CHxManhole*> shown;
  for (const auto& row : m_rows)
    if (row->GetManHoleObjectID() != 0) shown.push_back(row.get());
  SetNumberRows(static_cast<long>(shown.size()));
  for (long r = 0; r < static_cast<long>(shown.size()); ++r) {
    // The side heading cell of each row carries the pointer to its manhole. The objects are owned
    // through unique_ptr, so their addresses stay the same when m_rows grows.
    SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(shown[static_cast<std::size_t>(r)]));
    // The column defaults go in before RefreshRow fills in the values.
    ApplyColDefaultsToRow(r);
    RefreshRow(r);
  }
  if (const int name = FindColumn(2190); name >= 0) SetColWidth(name, 300);
  AddPopupMenuItems(29);
  // Column 0 is the order, so the cursor starts on the code. An empty grid has no cell to go to.
  if (!shown.empty()) GotoCell(1, 0);
}

// Makes a new manhole from m_template and ties it to the given row. It needs a remembered row and
// returns null without one. The returned pointer still belongs to m_rows.
void* CManholeGrid::CreateRowObject(int, long row, bool inserting) {
  const auto* current = static_cast<const CHxManhole*>(GetRememberedRowObject());
  if (current == nullptr) return nullptr;
  auto manhole = std::make_unique<CHxManhole>(m_template);
  // The copy must not keep the identity, extra data or state of the template, or it would pass for
  // an existing record.
  manhole->set_id(0);
  manhole->SetXData(0);
  manhole->ClearState();
  // An inserted row takes the order of the row it goes in front of; an appended one takes the
  // current number of rows.
  manhole->SetOrder(inserting ? current->GetOrder() : static_cast<int32_t>(GetNumberRows()));
  // The counter runs downwards, so each new row gets a different id. DeleteRowObject tells new
  // rows from stored ones by the negative sign.
  manhole->SetManHoleObjectID(m_nextCatalogueId--);
  manhole->SetManHoleObject(nullptr);
  manhole->SetNewFlg(true);
  m_rows.push_back(std::move(manhole));
  // The pointer is taken from m_rows because the local one is empty after the move.
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(m_rows.back().get()));
  return m_rows.back().get();
}

// Returns the order the row had, or -1 if it has no manhole.
int CManholeGrid::DeleteRowObject(long row) {
  CHxManhole* manhole = RowData(row);
  if (manhole == nullptr) return -1;
  // Read first, because the erase below may destroy the manhole.
  const int order = manhole->GetOrder();
  // Cleared before the object can go, so the cell never holds a pointer to a destroyed manhole.
  SetCellParam(-1, row, 0);
  // A catalogue entry stays in m_rows with id 0, so that its deletion can still be seen there. A
  // new row has nothing behind it and is dropped at once.
  if (manhole->GetManHoleObjectID() >= 0) {
    manhole->SetManHoleObjectID(0);
  } else {
    std::erase_if(m_rows, [manhole](const std::unique_ptr<CHxManhole>& r) { return r.get() == manhole; });
  }
  return order;
}

// Refuses a set that covers the whole grid: of 5 rows, 4 go on to the base's own check and 5 are
// turned down. One row thus stays outside the set, and CreateRowObject needs a row to start from.
bool CManholeGrid::CanProcessRows(const std::vector<long>& rows) {
  return static_cast<long>(rows.size()) < GetNumberRows() && CZunDlgGrid::CanProcessRows(rows);
}

int CManholeGrid::GetRowOrder(long row) {
  const CHxManhole* manhole = RowData(row);
  return manhole != nullptr ? manhole->GetOrder() : -1;
}

bool CManholeGrid::SetRowOrder(long row, int order) {
  CHxManhole* manhole = RowData(row);
  if (manhole != nullptr && manhole->GetOrder() != order) {
    manhole->SetOrder(order);
    // A new row is already marked by its new flag, so a change of order does not mark it as edited
    // too.
    if (!manhole->IsNew()) manhole->SetEditFlg(true);
  }
  return true;
}

// Copies one value from the manhole to its cell, never the other way. A row without a manhole or
// an unknown column is passed over and still gives true.
bool CManholeGrid::UpdateCellValue(int col, long row, bool) {
  const CHxManhole* manhole = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (manhole == nullptr || column == nullptr) return true;
  const MhColumn* mh = ColumnOfHeading(column->heading);
  if (mh == nullptr) return true;
  switch (mh->kind) {
    case Kind::Order: QuickSetNumber(col, row, manhole->GetOrder()); break;
    case Kind::Text: QuickSetText(col, row, TextOf(*manhole, mh->key)); break;
    case Kind::Real: QuickSetNumber(col, row, RealOf(*manhole, mh->key)); break;
    case Kind::Check: QuickSetBool(col, row, RealOf(*manhole, mh->key) != 0); break;
  }
  return true;
}

// Takes real columns only and returns false for others.
bool CManholeGrid::SetCellDouble(int col, long row, double value, bool) {
  CHxManhole* manhole = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  const MhColumn* mh = column != nullptr ? ColumnOfHeading(column->heading) : nullptr;
  if (manhole == nullptr || mh == nullptr || mh->kind != Kind::Real) return false;
  const double old = RealOf(*manhole, mh->key);
  // Seventeen significant digits bring a double back exactly when the text is read again. The old
  // value has to be fetched before this line, since the store overwrites it.
  Store(*manhole, mh->key, FormatW(L"%.17g", value));
  // The value is stored in either case; the tolerance only decides whether the row counts as
  // edited, so that rounding noise does not mark it.
  if (!zun_same_double(old, value, 1e-5)) manhole->SetEditFlg(true);
  return true;
}

bool CManholeGrid::SetCellText(int col, long row, const std::wstring& text, bool) {
  CHxManhole* manhole = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  const MhColumn* mh = column != nullptr ? ColumnOfHeading(column->heading) : nullptr;
  if (manhole == nullptr || mh == nullptr) return false;
  // Text for a column of another kind is accepted but not stored.
  if (mh->kind != Kind::Text) return true;
  if (TextOf(*manhole, mh->key) != text) {
    Store(*manhole, mh->key, text);
    manhole->SetEditFlg(true);
  }
  return true;
}

bool CManholeGrid::SetCellCheck(int col, long row, bool value, bool) {
  CHxManhole* manhole = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  const MhColumn* mh = column != nullptr ? ColumnOfHeading(column->heading) : nullptr;
  if (manhole == nullptr || mh == nullptr || mh->kind != Kind::Check) return false;
  // Compared as yes or no, so a flag stored as 2 already counts as ticked and is not rewritten as
  // 1.
  if ((RealOf(*manhole, mh->key) != 0) != value) {
    Store(*manhole, mh->key, value ? L"1" : L"0");
    manhole->SetEditFlg(true);
  }
  return true;
}

void CManholeGrid::CheckDuplicateCodes() {
  std::vector<std::wstring> codes;
  for (long r = 0; r < GetNumberRows(); ++r) {
    const CHxManhole* manhole = RowData(r);
    // A row without a manhole still adds an entry, because the position in the list must equal the
    // grid row that GotoCell gets later.
    codes.push_back(manhole != nullptr ? manhole->GetMhcode() : std::wstring());
  }
  const std::wstring caption = LoadManholeGridString(IDS_MH_DLG);
  const long later = FindDuplicateManholeRow(codes);
  if (later < 0) {
    GetUserInterface().MessageBox(LoadManholeGridString(IDS_MH_CODE_CHECK_DONE), caption, MsgButtons::Ok,
                                  MsgIcon::Information, MsgResult::Ok);
    return;
  }
  // Moves to the later of the two rows before the message opens, so the row in question is already
  // the current one.
  GotoCell(FindColumn(2018), later);
  std::wstring text = LoadManholeGridString(IDS_MH_CODE_DUPLICATED);
  const std::wstring code = codes[static_cast<std::size_t>(later)];
  if (const auto at = text.find(L"%1"); at != std::wstring::npos) text.replace(at, 2, code);
  GetUserInterface().MessageBox(text, caption, MsgButtons::Ok, MsgIcon::None, MsgResult::Ok);
}

// Sets one value in column 2652 for every selected row. It returns false, with nothing changed, if
// the column is missing or no data cell is selected.
bool CManholeGrid::SetInfiltrationOfSelection(double k) {
  const int col = FindColumn(2652);
  if (col < 0) return false;
  std::vector<unsigned> cols, rows;
  GetSelectedColsAndRows(&cols, &rows);
  if (rows.empty()) return false;
  // The selection lists a row once per selected cell. Sorting brings the repeats together for
  // unique, so {3, 1, 3} becomes {1, 3} and each row is handled once.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (const unsigned r : rows) {
    CHxManhole* manhole = RowData(static_cast<long>(r));
    if (manhole == nullptr) continue;
    const double old = manhole->get_pene();
    manhole->set_pene(k);
    if (!zun_same_double(old, k, 1e-5)) manhole->SetEditFlg(true);
    UpdateCellValue(col, static_cast<long>(r), false);
    RedrawRow(static_cast<long>(r));
  }
  MarkModified();
  ClearRowHighlight();
  // Needed besides the call above, which leaves the selection alone while the highlight is locked.
  ClearSelections();
  // The rows are sorted, so this is the topmost one changed.
  GotoCell(col, static_cast<long>(rows.front()));
  return true;
}

}  // namespace dw
