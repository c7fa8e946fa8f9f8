// The string table of the grid base's Edit and search commands and the Fix and Lock commands, and
// its look-up.
#include "app/grids/grid_strings.h"

namespace dw {

namespace {

// Pairs each grid text id with a Japanese and an English text and serves them through a module of
// their own. LoadGridString hands the id to LoadResString together with the handle from
// GetGridModuleHandle, so the look-up goes to this table. The marks %1 and %2 stay in the entries
// for the caller to fill, as the grid does with InsertMessageArgs, so both languages of an entry
// must carry the same marks.
constexpr StringResource kGridStrings[] = {
    {IDS_GRID_LOCK_FRAME_MENU, L"ウィンドウ枠の固定", L"Fixing window frame"},
    {IDS_GRID_UNLOCK_FRAME_MENU, L"ウィンドウ枠固定の解除", L"Unfixing window frame"},
    {IDS_GRID_CLEAR_VALUE_MENU, L"値の消去(&D)\tDel", L"Erase value(&D)\tDel"},
    {IDS_GRID_DELETE_ROW_MENU, L"行の削除(&D)\tCtrl+Del", L"Delete row(&D)\tCtrl+Del"},
    {IDS_GRID_FIND_ALL_COLUMNS, L"全列の検索", L"Search all columns"},
    {IDS_GRID_FIND_CURRENT_COLUMN, L"現在列の検索", L"Search current column"},
    {IDS_GRID_FIXING_MENU, L"%1の固定\tF10", L"Fixing %1\tF10"},
    {IDS_GRID_UNFIXING_MENU, L"%1の固定解除\tF10", L"Unfixing %1\tF10"},
    {IDS_GRID_CELL_SUBJECT, L"セル", L"Cell"},
    {IDS_GRID_DIRECTION_ROW, L"行", L"Row"},
    {IDS_GRID_DIRECTION_COLUMN, L"列", L"Column"},
    {IDS_GRID_SEARCH_NOT_FOUND, L"文字列 '%1' が見つかりません。", L"String '%1' not found."},
    {IDS_GRID_SEARCH_ERROR, L"検索エラー", L"Search error"},
    {IDS_GRID_FIX_RIBBON, L"%1を固定", L"Fix %1"},
    {IDS_GRID_UNFIX_RIBBON, L"%1の固定を解除", L"Unfix %1"},
    {IDS_GRID_CLEAR_VALUE, L"値の消去", L"Clear value"},
    {IDS_GRID_DELETE_ROW, L"行の削除", L"Delete Row"},
    {IDS_GRID_LOCK_FRAME, L"枠の固定", L"Fixing window frame"},
    {IDS_GRID_UNLOCK_FRAME, L"枠固定の解除", L"Unfixing window frame"},
    {IDS_GRID_NOT_ALL_CLEARED, L"値を消去できなかった項目があります。", L"Some items did not clear the value."},
    {IDS_GRID_UNIT_FORMAT, L"[%1]", L"[%1]"},
    {IDS_GRID_FIND_NOT_FOUND, L"文字列 '%1' が見つかりません。", L"String '%1' not found."},
    {IDS_GRID_NOT_A_NUMBER, L"%1: 「%2」は数値ではありません。元の値のままです。",
     L"%1: '%2' is not a number; the value is left as it was."},
    {IDS_GRID_BELOW_LEAST, L"%1: %2 以上の値を入力してください。元の値のままです。",
     L"%1: enter a value of %2 or more; the value is left as it was."},
    {IDS_GRID_PASTE_OFF_GRID, L"貼り付けるデータ (%1 行 × %2 列) はカーソルの位置からではグリッドに収まりません。",
     L"The pasted block (%1 rows by %2 columns) does not fit in the grid from the cursor."},
    {IDS_GRID_PASTE_READ_ONLY, L"%1: この列には貼り付けできません。", L"%1: this column cannot be edited."},
    {IDS_GRID_PASTE_REFUSED, L"%1: 「%2」はこの列に入力できません。", L"%1: '%2' cannot be stored in this column."},
    {IDS_GRID_PASTE_NOTHING_DONE, L"何も貼り付けていません。", L" Nothing was pasted."},
};

}  // namespace

ModuleHandle GetGridModuleHandle() {
  // Built on the first call and kept until the program ends, so the returned address is the same
  // on each call and a caller may hold on to it.
  static const CModule module("DrainWrightGrids", kGridStrings);
  return &module;
}

// Menu entries carry their mnemonic and key name in the text: the English IDS_GRID_DELETE_ROW_MENU
// is "Delete row(&D)", a tab, then "Ctrl+Del".
std::wstring LoadGridString(uint32_t id) { return LoadResString(GetGridModuleHandle(), id); }

}  // namespace dw
