// The multiple-output grid: one row per flow-report layout with its cover, workbook and settings
// buttons.
#include "app/grids/continuous_print_grid.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <set>
#include <utility>

#include "app/grids/dialog_grid_column.h"
#include "base/app/module.h"
#include "base/files/path_text.h"
#include "entities/holder/hx_sheet.h"
#include "keeper/store/object_manager.h"

namespace dw {

namespace {

// Lets the user choose the layouts of a multiple output and edit each one's cover, settings and
// conditions in place. OnSetup reads the store, builds one wrapper per offered layout and attaches
// a wrapper to each filled row as the parameter of column -1; RowLayout gives it back to the
// methods that show or edit the row. Edits go into the wrappers and set the modified flag, and
// WriteRowsBack flushes the wrappers the rows hold. The store, the layout ids and the other inputs
// must be set before OnSetup, which takes the rows from them.
constexpr StringResource kContinuousPrintStrings[] = {
    {CGridContinuousPrint::IDS_CP_DEFAULT_LAYOUT, L"標準レイアウト", L"Default Layout"},
    {CGridContinuousPrint::IDS_CP_SETTING, L"設定", L"Setting"},
    {CGridContinuousPrint::IDS_CP_FILTERING, L"抽出条件", L"filtering condition"},
    {CGridContinuousPrint::IDS_CP_OUTPUT_COVER, L"表紙出力", L"Output front cover"},
    {CGridContinuousPrint::IDS_CP_LAYOUT_NAME, L"レイアウト名", L"Layout name"},
    {CGridContinuousPrint::IDS_CP_OPTION_BUTTON, L"オプション...", L"Option..."},
    {CGridContinuousPrint::IDS_CP_FILTER_BUTTON, L"抽出条件...", L"Filter..."},
    {CGridContinuousPrint::IDS_CP_COVER_FILE_NAME, L"表紙ファイル名", L"Cover File Name"},
};

ModuleHandle ContinuousPrintModule() {
  // Built on the first call and kept until the program ends, so the returned pointer stays valid.
  static const CModule module("dwgrids-continuous", kContinuousPrintStrings);
  return &module;
}

std::wstring ContinuousPrintString(uint32_t id) { return LoadResString(ContinuousPrintModule(), id); }

// The sizes are compared first because std::equal reads as many characters from b as a has.
// "Cover.XLS" and "cover.xls" count as equal.
bool SameIgnoringCase(const std::wstring& a, const std::wstring& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
           return std::towlower(static_cast<wint_t>(x)) == std::towlower(static_cast<wint_t>(y));
         });
}

// Strips blanks, tabs and the full-width space U+3000 at both ends only. For " A B " first is 1
// and the last hit is 3, so 3 - 1 + 1 = 3 characters remain: "A B". Text of blanks alone gives an
// empty string.
std::wstring TrimBlanks(const std::wstring& text) {
  const std::size_t first = text.find_first_not_of(L" \t\u3000");
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t\u3000") - first + 1);
}

constexpr int32_t kRouteUnit = 0;

}  // namespace

CGridContinuousPrint::CGridContinuousPrint() {
  SetTextLookup([](int id) { return ContinuousPrintString(static_cast<uint32_t>(id)); });
}

CGridContinuousPrint::~CGridContinuousPrint() = default;

// Blanks are trimmed before the comparison, so a padded default name is still recognised. A blank
// stored name comes out empty, which OnSetup takes as a reason not to offer the layout.
bool CGridContinuousPrint::GetShownLayoutName(const std::wstring& stored, std::wstring& shown) {
  shown = TrimBlanks(stored);
  const bool isDefault = shown == doc::kDefaultSheetArang || shown == doc::kDefaultLedgerArang;
  if (isDefault) shown = ContinuousPrintString(IDS_CP_DEFAULT_LAYOUT);
  return isDefault;
}

// Uses the same conversion as OnSetup, so the result can be compared with the entries of m_names.
std::wstring CGridContinuousPrint::ShownNameOf(const CHxSheetArang& layout) const {
  std::wstring shown;
  GetShownLayoutName(layout.GetSarangname(), shown);
  return shown;
}

// Finds the column by its heading id, so callers don't depend on the column order. Gives -1 when
// no column has that heading.
int CGridContinuousPrint::ColumnOf(uint32_t heading) const {
  for (int c = 0; const _COLATTRIBUTE* column = GetColumn(c); ++c)
    if (column->heading == static_cast<int>(heading)) return c;
  return -1;
}

// Null for a row outside the grid as well as for an empty row, so callers need just one test.
CHxSheetArang* CGridContinuousPrint::RowLayout(long row) const {
  return row >= 0 && row < GetNumberRows() ? static_cast<CHxSheetArang*>(GetRowObject(row)) : nullptr;
}

bool CGridContinuousPrint::IsFilterEnabled(long row) const {
  const CHxSheetArang* layout = RowLayout(row);
  return layout != nullptr && layout->GetSheetouttype() == kRouteUnit;
}

void CGridContinuousPrint::FreeWrappers() {
  // The maps and m_default point into m_wrappers without owning anything, so they are emptied
  // together with it.
  m_byId.clear();
  m_byName.clear();
  m_default = nullptr;
  m_wrappers.clear();
}

void CGridContinuousPrint::OnSetup() {
  SetColumns({DialogGridColumn(IDS_CP_LAYOUT_NAME, UGCT_DROPLIST, UGCELLDATA_STRING, true),
              DialogGridColumn(IDS_CP_OUTPUT_COVER, UGCT_CHECKBOX, UGCELLDATA_NUMBER, false),
              DialogGridColumn(IDS_CP_COVER_FILE_NAME, UGCT_BUTTON2, UGCELLDATA_STRING, false),
              DialogGridColumn(IDS_CP_SETTING, UGCT_NORMAL, UGCELLDATA_STRING, true),
              DialogGridColumn(IDS_CP_FILTERING, UGCT_NORMAL, UGCELLDATA_STRING, true)});
  // The layouts that own sheet areas.
  std::set<int32_t> owners;
  IdList areas;
  // Without a store both id lists stay empty: the columns still appear, but no layout is offered
  // and no row can be added.
  if (m_store != nullptr) m_store->GetSheetareaIdList(areas);
  for (const int32_t id : areas)
    if (const CSheetarea* area = m_store->GetSheetareaObjectOriginal(id)) owners.insert(static_cast<int32_t>(area->GetRangeId()));
  FreeWrappers();
  m_names.clear();
  IdList layouts;
  if (m_store != nullptr) m_store->GetSheetarangIdList(layouts);
  for (const int32_t id : layouts) {
    CSheetarang* record = m_store->GetSheetarangObjectOriginal(id);
    // A record without a "sarangtype" counts as kind 0.
    if (record == nullptr || record->GetSubAttributeInt(L"sarangtype", 0) != m_kind || owners.count(id) == 0) continue;
    std::wstring shown;
    const bool isDefault = GetShownLayoutName(record->GetSubAttribute(L"sarangname"), shown);
    // The shown name is the key of the drop list, so it must be present and unique. Of several
    // layouts with the same shown name the first in store order wins; both default names show as
    // the same text, so just one such layout is offered. A skipped layout is missing from m_byId
    // too, and its id fills no row.
    if (shown.empty() || m_byName.count(shown) != 0) continue;
    m_names.push_back(shown);
    m_wrappers.push_back(std::make_unique<CHxSheetArang>(record));
    CHxSheetArang* wrapper = m_wrappers.back().get();
    m_byId[id] = wrapper;
    m_byName[shown] = wrapper;
    if (isDefault) m_default = wrapper;
  }
  // m_dropList is built from the sorted names because SetCellListIndex uses the picked index on
  // m_names. Names B and A give "A\nB\n", and index 1 means B in both.
  std::sort(m_names.begin(), m_names.end());
  m_dropList.clear();
  for (const std::wstring& name : m_names) m_dropList += name + L"\n";

  m_firstEditCol = 0;
  m_firstEditRow = 0;
  m_rowNumberColumn = -1;
  // A new row needs a wrapper to point to, so adding is allowed only when at least one layout is
  // offered.
  m_addRowAllowed = !m_wrappers.empty();
  m_addRowOnEnter = false;
  m_insertRowAllowed = m_insertAtCursorAllowed = false;
  m_rowDeleteAllowed = true;
  m_rowMovesAllowed = true;
  CZunDlgGrid::OnSetup();
  SetMultiSelectMode(0);
  // There is one row per requested id, but ids not offered don't advance the row counter. For ids
  // 5, 7 and 9 with 7 not offered, rows 0 and 1 hold 5 and 9, and row 2 stays blank at the end.
  SetNumberRows(static_cast<long>(m_layouts.size()));
  long row = 0;
  for (const int32_t id : m_layouts) {
    const auto found = m_byId.find(id);
    if (found == m_byId.end()) continue;  // not offered: its row stays empty
    ApplyColDefaultsToRow(row);
    // Attached before the refresh, because UpdateCellValue finds the layout through RowLayout.
    SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(found->second));
    RefreshRow(row);
    ColourButtonCells(row);
    ++row;
  }
  for (long left = row; left < GetNumberRows(); ++left) ApplyColDefaultsToRow(left);
  // Filling the grid is not an edit, so the flag starts clear.
  SetModified(false);
}

void CGridContinuousPrint::ColourButtonCells(long row) {
  for (const uint32_t heading : {IDS_CP_SETTING, IDS_CP_FILTERING}) {
    const int col = ColumnOf(heading);
    if (col < 0) continue;
    CUGCell cell;
    // The cell is read, changed and written back, so its other content is kept. The normal and the
    // highlight background are the same, so the button look survives a highlighted row.
    GetCell(col, row, &cell);
    cell.SetBackColor(kUGSysButtonFace);
    cell.SetHBackColor(kUGSysButtonFace);
    cell.SetAlignment(UG_ALIGNCENTER);
    SetCell(col, row, &cell);
  }
}

bool CGridContinuousPrint::UpdateCellValue(int col, long row, bool) {
  const CHxSheetArang* layout = RowLayout(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  // A row without a layout is no failure: its cells are left as they are.
  if (layout == nullptr || column == nullptr) return true;
  switch (static_cast<uint32_t>(column->heading)) {
    case IDS_CP_LAYOUT_NAME: {
      const std::wstring shown = ShownNameOf(*layout);
      if (shown.empty()) return false;
      QuickSetText(col, row, shown);
      break;
    }
    case IDS_CP_OUTPUT_COVER: QuickSetBool(col, row, layout->GetSarangoutputcover()); break;
    case IDS_CP_COVER_FILE_NAME: QuickSetText(col, row, layout->GetSarangcovername()); break;
    case IDS_CP_SETTING:
      QuickSetText(col, row, ContinuousPrintString(IDS_CP_OPTION_BUTTON));
      QuickSetTextColor(col, row, kUGSysButtonText);
      break;
    case IDS_CP_FILTERING:
      QuickSetText(col, row, ContinuousPrintString(IDS_CP_FILTER_BUTTON));
      // A layout by spans has no conditions to set: its button shows greyed.
      QuickSetTextColor(col, row, IsFilterEnabled(row) ? kUGSysButtonText : kUGSysGrayText);
      break;
    default: break;
  }
  return true;
}

void CGridContinuousPrint::GetDropListEntries(int col, std::wstring* entries) {
  entries->clear();
  if (col == ColumnOf(IDS_CP_LAYOUT_NAME)) *entries = m_dropList;
}

void* CGridContinuousPrint::CreateRowObject(int, long row, bool) {
  // A new row starts with the default layout, or with the first wrapper in store order, which need
  // not be the first name in the sorted list. Another row may already hold that layout; the two
  // then share the wrapper.
  CHxSheetArang* layout = m_default != nullptr ? m_default : (m_wrappers.empty() ? nullptr : m_wrappers.front().get());
  if (layout == nullptr) return nullptr;
  ColourButtonCells(row);
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(layout));
  SetModified(true);
  return layout;
}

// The wrapper stays alive, since the grid owns it and other rows may point to it.
int CGridContinuousPrint::DeleteRowObject(long) {
  SetModified(true);
  return -1;
}

bool CGridContinuousPrint::SetCellListIndex(int col, long row, int index, bool) {
  if (col != ColumnOf(IDS_CP_LAYOUT_NAME)) return true;
  if (index < 0 || index >= static_cast<int>(m_names.size())) return false;
  CHxSheetArang* layout = RowLayout(row);
  if (layout == nullptr || layout->object() == nullptr) return false;
  const std::wstring& picked = m_names[static_cast<std::size_t>(index)];
  // Picking the name already shown changes nothing and leaves the modified flag alone.
  if (picked == ShownNameOf(*layout)) return true;
  // The row is pointed at another wrapper; the layouts themselves are not changed. OnSetup fills
  // m_names and m_byName together, so the name is found. Edits made to the former layout stay in
  // its wrapper, which WriteRowsBack flushes only if some row still holds it.
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(m_byName[picked]));
  SetModified(true);
  RefreshRow(row);
  return true;
}

bool CGridContinuousPrint::SetCellCheck(int col, long row, bool checked, bool) {
  CHxSheetArang* layout = RowLayout(row);
  if (col != ColumnOf(IDS_CP_OUTPUT_COVER)) return true;
  if (layout == nullptr) return false;
  if (layout->GetSarangoutputcover() != checked) layout->SetSarangoutputcover(checked);
  SetModified(true);
  return true;
}

bool CGridContinuousPrint::SetCellText(int col, long row, const std::wstring& text, bool) {
  CHxSheetArang* layout = RowLayout(row);
  if (col != ColumnOf(IDS_CP_COVER_FILE_NAME)) return true;
  if (layout == nullptr) return false;
  // Names that differ only in case count as the same: typing "front.xlsx" over "Front.xlsx" keeps
  // the stored spelling.
  if (!SameIgnoringCase(layout->GetSarangcovername(), text)) layout->SetSarangcovername(text);
  SetModified(true);
  return true;
}

// A cancelled edit ends with 1 and stores nothing. For a cover name 0 means the row has no layout
// to take the text.
int CGridContinuousPrint::OnEditFinish(int col, long row, CGridEdit* edit, const std::wstring& text, bool cancelled) {
  if (cancelled) return 1;
  if (col == ColumnOf(IDS_CP_COVER_FILE_NAME)) return SetCellText(col, row, text, true) ? 1 : 0;
  return CZunDlgGrid::OnEditFinish(col, row, edit, text, cancelled);
}

bool CGridContinuousPrint::BrowseCover(long row) {
  CHxSheetArang* layout = RowLayout(row);
  if (layout == nullptr || !m_windows.chooseCover) return false;
  std::wstring folder, file;
  const std::wstring cover = layout->GetSarangcovername();
  // The dialog starts at the current cover: "covers/front.xlsx" gives folder "covers" and file
  // "front.xlsx", and a bare file name gives an empty folder. Without a cover it starts in the
  // format folder with no file.
  if (!cover.empty()) {
    const std::filesystem::path path = PathFromText(cover);
    folder = TextFromPath(path.parent_path());
    file = TextFromPath(path.filename());
  } else {
    folder = m_formFolder;
  }
  const std::wstring chosen = m_windows.chooseCover(folder, file);
  if (chosen.empty()) return false;
  layout->SetSarangcovername(chosen);
  SetModified(true);
  RefreshRow(row);
  RedrawRow(row);
  return true;
}

int CGridContinuousPrint::OnCellTypeNotify(long id, int col, long row, long msg, long param) {
  if (msg == UGCT_BUTTONCLICK && col == ColumnOf(IDS_CP_COVER_FILE_NAME)) {
    // The click counts as handled even when the user cancels, so the result is not needed.
    BrowseCover(row);
    return 1;
  }
  return CZunDlgGrid::OnCellTypeNotify(id, col, row, msg, param);
}

bool CGridContinuousPrint::OpenRowSetting(long row) {
  CHxSheetArang* layout = RowLayout(row);
  if (layout == nullptr || !m_windows.editOptions) return false;
  doc::CDataSheetOption options(m_store);
  options.ReadFromSheetArang(*layout);
  // The window edits a copy. Cancel leaves the wrapper untouched, and so does OK without a change,
  // which the comparison with the original detects.
  doc::CDataSheetOption copy = options;
  // A click on the cell leads here, so the mouse capture is given up before another window opens.
  ReleaseMouseCapture();
  ClearRowHighlight();
  if (!m_windows.editOptions(copy, ShownNameOf(*layout)) || copy == options) return false;
  copy.WriteToSheetArang(*layout);
  // The options go to the project record at once, while the layout's own record waits for
  // WriteRowsBack.
  if (CProject* project = m_store != nullptr ? m_store->GetProjectObjectOriginal() : nullptr)
    copy.WriteToProjectRecord(*project, true);
  // The conditions apply by routes only: the row's button follows the unit at once.
  UpdateCellValue(ColumnOf(IDS_CP_FILTERING), row, false);
  RedrawRow(row);
  SetModified(true);
  return true;
}

bool CGridContinuousPrint::OpenRowFilter(long row) {
  CHxSheetArang* layout = RowLayout(row);
  // The greyed button is only a look; this test is what keeps the conditions closed for other
  // output units.
  if (layout == nullptr || !m_windows.editFilter || !IsFilterEnabled(row)) return false;
  doc::CDataSheetFilter filter;
  filter.ReadFromSheetArang(*layout);
  doc::CDataSheetFilter copy = filter;
  ReleaseMouseCapture();
  ClearRowHighlight();
  if (!m_windows.editFilter(copy, ShownNameOf(*layout)) || copy == filter) return false;
  // The cell shows the same button text whatever the conditions are, so no redraw follows.
  copy.WriteToSheetArang(*layout);
  SetModified(true);
  return true;
}

void CGridContinuousPrint::OnLClicked(int col, long row, int updn, bool processed) {
  // Only the event with updn 0 opens a window; the other one goes to the base class, so one click
  // doesn't open it twice. A refused opening still counts as handled.
  if (row >= 0 && updn == 0 && (col == ColumnOf(IDS_CP_SETTING) || col == ColumnOf(IDS_CP_FILTERING))) {
    if (col == ColumnOf(IDS_CP_SETTING)) OpenRowSetting(row);
    else OpenRowFilter(row);
    return;
  }
  CZunDlgGrid::OnLClicked(col, row, updn, processed);
}

// Rows without a layout are left out and repeated layouts are kept: rows holding 5, nothing, 9 and
// 5 give 5, 9, 5. The shared wrapper is then flushed once for each of its rows.
std::vector<int32_t> CGridContinuousPrint::WriteRowsBack() const {
  std::vector<int32_t> ids;
  for (long row = 0; row < GetNumberRows(); ++row) {
    const CHxSheetArang* layout = RowLayout(row);
    if (layout == nullptr || layout->object() == nullptr) continue;
    layout->flush();
    ids.push_back(layout->id());
  }
  return ids;
}

}  // namespace dw
