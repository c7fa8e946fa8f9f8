// The string table of the section-group, digit, auto-layout-area and page-layout grids in both
// languages.
#include "app/grids/layout_grid_strings.h"

#include "base/text/format.h"

namespace dw {

namespace {

// Pairs each text id with its Japanese and English wording and serves the texts through a module
// of its own. LoadLayoutGridString looks an id up in that module, and LayoutGridRangeText builds a
// full sentence from the range text. The marks %1 to %3 are filled in by number, not by position:
// the repeated-web text has %3 before %2 in Japanese but after it in English. Drop-list texts end
// every entry with a newline, the last one too, because the column fitting measures only entries
// that are closed by one. Both languages must list the entries in the same order, or a choice
// would change its meaning with the language.
constexpr StringResource kLayoutGridStrings[] = {
    {IDS_LG_ORDER, L"順序", L"Order"},
    {IDS_LG_FIXING, L"%1の固定\tF10", L"Fixing %1\tF10"},
    {IDS_LG_RANGE, L"%1は%2～%3の範囲で入力してください。", L"Enter %1 in the range of %2 to %3."},
    {IDS_LG_PIPE_CODE, L"管種コード", L"Pipe code"},
    {IDS_LG_FIRST_SECTION, L"開始断面コード", L"First section code"},
    {IDS_LG_END_SECTION, L"終了断面コード", L"End section code"},
    {IDS_LG_SETTING_ITEMS, L"設定項目", L"Setting items"},
    {IDS_LG_DIGITS, L"桁数", L"Number of digits"},
    {IDS_LG_ROUNDING_ENTRIES, L"四捨五入\n切り捨て\n切り上げ\nなし\n", L"Rounding off\nRounding down\nRounding up\nNone\n"},
    {IDS_LG_ROUNDING, L"端数処理", L"Rounding"},
    {IDS_LG_PAGE, L"ページ", L"Page"},
    {IDS_LG_WEB_NAME, L"管網名", L"Web name"},
    {IDS_LG_FIRST_ROUTE, L"開始路線", L"First route"},
    {IDS_LG_LAST_ROUTE, L"終了路線", L"Last route"},
    {IDS_LG_FIRST_SPAN, L"開始スパン", L"First span"},
    {IDS_LG_LAST_SPAN, L"終了スパン", L"Last span"},
    {IDS_LG_DIRECTION, L"方向", L"Direction"},
    {IDS_LG_DIRECTION_ENTRIES, L"上流→下流\n下流→上流\n", L"Upper to Lower\nLower to Upper\n"},
    {IDS_LG_COLUMN_SETTING, L"段設定", L"column setting"},
    {IDS_LG_COLUMN_ENTRIES, L"下段\n上段\n", L"Lower row\nUpper row\n"},
    {IDS_LG_ADD_DIST, L"追加距離", L"Additional distance"},
    {IDS_LG_START_POS, L"開始位置", L"Start position"},
    {IDS_LG_LENGTH, L"長さ", L"Length"},
    {IDS_LG_END_POS, L"終了位置", L"End position"},
    {IDS_LG_DL_HEIGHT, L"DL高", L"DL height"},
    {IDS_LG_PAGE_ZERO, L"ページ番号に0は指定できません。", L"The page number cannot be 0."},
    {IDS_LG_NO_START_ROUTE, L"開始路線番号が管網内に存在しません。", L"The starting route number does not exist in the web."},
    {IDS_LG_NO_END_ROUTE, L"終了路線番号が管網内に存在しません。", L"The ending route number does not exist in the web."},
    {IDS_LG_DELETE_FAILED, L"縦断レイアウトデータの削除に失敗しました。", L"Deletion of longitudinal layout data failed."},
    {IDS_LG_PAGE_ABOVE_ZERO, L"ページ番号は0より大きい値を入力してください。", L"Enter a page number greater than 0."},
    {IDS_LG_START_POS_NEGATIVE, L"開始位置は0より大きい値を入力してください。", L"Enter a value greater than 0 for the start position."},
    {IDS_LG_DATUM_LINE, L"基準線標高", L"Datum line elevation"},
    {IDS_LG_UNIT_M, L"m", L"m"},
    {IDS_LG_UNIT_MM, L"mm", L"mm"},
    {IDS_LG_ALL_ROWS, L"全ての行の追加距離を計算しますか？", L"Do you want to calculate the additional distance for all rows?"},
    {IDS_LG_LOWER_ROUTE, L"下流路線", L"Lower route"},
    {IDS_LG_UPPER_ROUTE, L"上流路線", L"Upper route"},
    {IDS_LG_NO_RANGE_START, L"範囲の開始路線番号が管網内に存在しません。", L"The range start route number does not exist in the web."},
    {IDS_LG_NO_RANGE_END, L"範囲の終了路線番号が管網内に存在しません。", L"The range end route number does not exist in the web."},
    {IDS_LG_REPEATED_WEB, L"%1行目は%3行目と同じ管網「%2」の範囲です。同じ範囲を二度指定すると、その路線を二度配置します。どちらかの行の路線番号を変えるか、行を削除してください。",
     L"Row %1 names the web \"%2\" again, over the stretch of row %3: each route would be laid out twice. Change the route numbers of one of the rows or delete it."},
    {IDS_LG_ONLY_UPPER, L"上流側だけを指定することはできません。\n下流側も指定するか、両方の路線番号を空欄（全範囲指定）にしてください。",
     L"Only the upstream side cannot be specified.\nDownstream must also be specified, or both route numbers must be "
     L"left blank (full range specified)."},
    {IDS_LG_ADD_DIST_TITLE, L"追加距離の設定", L"Additional distance settings"},
    {IDS_LG_ADDITION, L"加算", L"Addition"},
    {IDS_LG_SUBTRACTION, L"減算", L"Subtraction"},
    {IDS_LG_CALC_METHOD, L"計算方法", L"Calculation"},
    {IDS_LG_CAPTION, L"DrainWright", L"DrainWright"},
    {IDS_LG_START_ABOVE_END, L"開始ページが終了ページより大きくなっています。", L"The start page is larger than the end page."},
    {IDS_LG_CREATE_ROWS_FAILED, L"縦断レイアウトデータの作成に失敗しました。", L"Failed to create longitudinal layout data."},
    {IDS_LG_DELETE_ROWS_FAILED, L"縦断レイアウトデータの削除に失敗しました。", L"Failed to delete longitudinal layout data."},
    {IDS_LG_SAVE_CHANGES, L"レイアウトの変更を保存しますか？", L"Save changes to layout?"},
    {IDS_LG_PAGE_RANGE, L"ページ番号は0から1000の範囲で入力してください。", L"Enter a page number from 0 to 1000."},
    {IDS_LG_STORING_ROWS, L"縦断レイアウトデータを保存しています", L"Storing the longitudinal layout rows"},
};

}  // namespace

// The module is made on the first call and stays until the program ends, so the handle can be
// kept.
ModuleHandle GetLayoutGridModuleHandle() {
  static const CModule module("DrainWrightLayoutGrids", kLayoutGridStrings);
  return &module;
}

// Goes through the function above, so the module exists even when this is the first text asked
// for.
std::wstring LoadLayoutGridString(uint32_t id) { return LoadResString(GetLayoutGridModuleHandle(), id); }

// The subject is itself a text id. In English, IDS_LG_DIGITS with 0 and 9 gives "Enter Number of
// digits in the range of 0 to 9."
std::wstring LayoutGridRangeText(uint32_t subject, int low, int high) {
  std::wstring text = LoadLayoutGridString(IDS_LG_RANGE);
  const std::wstring args[3] = {LoadLayoutGridString(subject), FormatW(L"%d", low), FormatW(L"%d", high)};
  // The marks are replaced one after another in the same string, so the subject's text must not
  // contain %2 or %3: a later round would fill it in there.
  for (int i = 0; i < 3; ++i) {
    const std::wstring mark = L"%" + std::to_wstring(i + 1);
    // Only the first occurrence of a mark is replaced, and a mark the text lacks is skipped.
    if (const auto at = text.find(mark); at != std::wstring::npos) text.replace(at, mark.size(), args[i]);
  }
  return text;
}

}  // namespace dw
