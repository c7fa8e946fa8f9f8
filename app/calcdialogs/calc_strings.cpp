// The string table of the calculation, warning and longitudinal-design dialogs in both languages,
// and its look-ups.
#include "app/calcdialogs/calc_strings.h"

namespace dw::calcdlg {

namespace {

// Supplies the texts of the calculation and design dialogs from one table with a Japanese and an
// English text per id. The module wraps the table, LoadCalcString looks an id up in it, and
// FormatCalcString fills the numbered marks before ShowCalcMessage puts the result in a box. Both
// texts of an entry need the same marks, and those of the value lists the same items in the same
// order, because the design dialogs use an item's position as its value.
constexpr StringResource kCalcStrings[] = {
    {IDS_ROUTE_NOT_FOUND, L"指定された路線番号( %1 )は存在していません。",
     L"The specified route number ( %1 ) does not exist."},
    {IDS_NO_CALC_STYLE, L"処理式がありません。", L"There is no processing formula."},
    {IDS_STAIRS_FAILED, L"段差接合の設定に失敗しました。", L"Failed to set up stair joint."},
    {IDS_OUTPUT_FILE_MISSING, L"出力ファイル名が設定されていません。", L"Output file name is not specified."},
    {IDS_LOG_FILTER, L"%s ファイル (*.txt *.log)|*.txt;*.log|すべてのファイル (*.*)|*.*||",
     L"%s File (*.txt *.log)|*.txt;*.log|All files (*.*)|*.*||"},
    {IDS_LOG_CHOOSER_TITLE, L"エラーログの保存", L"Saving error log"},
    {IDS_GRADE_ROUTE_NOT_FOUND, L"この路線番号(%1)は管網に存在しません。",
     L"This route number (%1) does not exist in the web."},
    {IDS_MODE_UNACCOUNTED, L"未計算", L"Unaccounted"},
    {IDS_MODE_UNKNOWN, L"不明", L"Unknown"},
    {IDS_MODE_FIRST, L"全体計算成功", L"Entire calculation is successful"},
    {IDS_MODE_FIRST + 1, L"全体計算エラーあり", L"Entire calculation error occurs"},
    {IDS_MODE_FIRST + 2, L"部分計算成功", L"Partial calculation is successful"},
    {IDS_MODE_FIRST + 3, L"部分計算エラーあり", L"Partial calculation error occurs"},
    {IDS_MODE_FIRST + 4, L"管底逆算成功", L"Pipe bottom inverse calculation is successful"},
    {IDS_MODE_FIRST + 5, L"管底逆算エラーあり", L"Pipe bottom inverse calculation error occurs"},
    {IDS_WARNING_SETTINGS, L"警告設定", L"Warning settings"},
    {IDS_CALCULATION_LOG, L"計算ログ", L"Calculation Log"},
    {IDS_DIAMETER_NOT_POSITIVE, L"本管径の値は正の数値で入力してください。",
     L"Main pipe diameter value must be a positive number."},
    {IDS_DIAMETER_INVALID, L"本管径の値が不正です。", L"Main pipe diameter value is invalid."},
    {IDS_FLOW_FORMULAS, L"クッター式\nマニング式\n", L"Kutter's formula\nManning formula\n"},
    {IDS_VELOCITY_CALCULATIONS, L"最大流速\n実流量\n実流量（＋余裕流出量）\n",
     L"Maximum flow velocity\nActual flow rate\nActual flow rate (+extra outflow)\n"},
    {IDS_SIMULATIONS, L"標準勾配\n最小土被り\n流量一定\n最小平均土被り\n",
     L"Standard gradient\nMinimum covering\nConstant flow rate\nMinimum average covering\n"},
    {IDS_JOINING_METHODS, L"管頂接合\n管中心接合\n管底接合\n水面接合\n",
     L"Pipe top connection\nPipe center connection\nPipe bottom connection\nWater level connection\n"},
    {IDS_PLANNED_GL, L"計画地盤高", L"Planned GL"},
    {IDS_EXISTING_GL, L"現況地盤高", L"Existing GL"},
    {IDS_NOT_A_NUMBER, L"%1には数値を入力してください。", L"Enter a number for %1."},
    {IDS_OUT_OF_RANGE, L"%1は %2 ～ %3 の範囲で入力してください。", L"Enter %1 in the range of %2 to %3."},
    {IDS_TEMP_COVER, L"一時最小土被り", L"the temporary minimum cover"},
    {IDS_MAX_STEP, L"最大段差", L"the maximum step"},
    {IDS_SPLIT_INTERVAL, L"最大間隔", L"the maximum interval"},
    {IDS_WATER_LEVEL_RATIO, L"水面接合比率", L"the water level connection ratio"},
    {IDS_OSMOTIC_COEFFICIENT, L"浸透影響係数", L"the osmotic influence coefficient"},
    {IDS_CONDUCTIVITY, L"飽和透水係数", L"the saturated hydraulic conductivity"},
    {IDS_TOOL_ADD, L"追加", L"Add"},
    {IDS_TOOL_INSERT, L"挿入", L"Insert"},
    {IDS_TOOL_DELETE, L"削除", L"Delete"},
    {IDS_TOOL_CURSOR_DOWN, L"カーソル下移動", L"Cursor down move"},
    {IDS_TOOL_CALCULATION, L"計算", L"Calculation"},
    {IDS_TOOL_OK, L"OK", L"OK"},
    {IDS_TOOL_CANCEL, L"キャンセル", L"Cancel"},
    {IDS_TOOL_LINE_UP, L"1行上へ", L"Move up one line"},
    {IDS_TOOL_LINE_DOWN, L"1行下へ", L"Move down one line"},
    {IDS_TOOL_TOP, L"先頭へ", L"Move to the top"},
    {IDS_TOOL_BOTTOM, L"末尾へ", L"Moved to the end"},
};

}  // namespace

// The module is built on the first call and kept for the rest of the run, so each caller gets the
// same handle.
ModuleHandle GetCalcDialogsModuleHandle() {
  static const CModule module("dwcalcdialogs", kCalcStrings);
  return &module;
}

std::wstring LoadCalcString(uint32_t id) { return LoadResString(GetCalcDialogsModuleHandle(), id); }

// Fills "%1", then "%2", then "%3". IDS_OUT_OF_RANGE with "the maximum step", "0" and "100000"
// reads "Enter the maximum step in the range of 0 to 100000." An argument left out is empty and
// removes its mark. The "%s" of IDS_LOG_FILTER is not handled here.
std::wstring FormatCalcString(uint32_t id, const std::wstring& a1, const std::wstring& a2, const std::wstring& a3) {
  std::wstring text = LoadCalcString(id);
  const std::wstring* args[] = {&a1, &a2, &a3};
  for (int i = 0; i < 3; ++i) {
    const std::wstring mark = L"%" + std::to_wstring(i + 1);
    // The search goes on behind the inserted text, so a value that itself contains the mark is not
    // replaced again and the loop ends. With an empty value it goes on at the same place, where
    // the mark is already gone.
    for (size_t at = text.find(mark); at != std::wstring::npos; at = text.find(mark, at + args[i]->size()))
      text.replace(at, mark.size(), *args[i]);
  }
  return text;
}

// Takes a finished text and not an id, so the caller loads or formats it first. The icon is left
// out unless the caller asks for one, as the missing log file name does with a warning.
void ShowCalcMessage(const std::wstring& text, MsgIcon icon) {
  GetUserInterface().MessageBox(text, L"DrainWright", MsgButtons::Ok, icon, MsgResult::Ok);
}

}  // namespace dw::calcdlg
