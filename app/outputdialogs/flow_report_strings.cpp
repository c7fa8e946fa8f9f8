// The string table of the flow report, quantity ledger, multiple output and digit setting dialogs.
#include "app/outputdialogs/flow_report_strings.h"

namespace dw::outdlg {

namespace {

// Holds the texts of these dialogs as rows of id, Japanese text and English text, and serves them
// by id. Callers use LoadFlowReportString, or FormatFlowReportString for a text with a %1 to fill,
// and both reach the table through the one module object that GetFlowReportModuleHandle creates.
// The order and unit choices are addressed as a base id plus an offset, so their sequence is part
// of their ids: IDS_FR_ORDER_FIRST + 2 has to stay the route number order. The workbook filter
// alternates label and pattern between bars and ends with two bars, in both languages alike.
constexpr StringResource kFlowReportStrings[] = {
    {IDS_FR_OUTPUT_FLOW_REPORT, L"流量表出力", L"Output flow report"},
    {IDS_FR_OUTPUT_LEDGER, L"数量帳票出力", L"Output quantity ledger sheet"},
    {IDS_FR_WORKBOOK_FILTER,
     L"書式ファイル (*.xls *.xlsm *.dwsheet)|*.xls;*.xlsm;*.dwsheet|すべてのファイル (*.*)|*.*||",
     L"Format files (*.xls *.xlsm *.dwsheet)|*.xls;*.xlsm;*.dwsheet|All files (*.*)|*.*||"},
    {IDS_FR_ADD, L"追加", L"Add"},
    {IDS_FR_DELETE, L"削除", L"Delete"},
    {IDS_FR_INSERT, L"挿入", L"Insert"},
    {IDS_FR_SETTING, L"設定", L"Setting"},
    {IDS_FR_FILTERING, L"抽出条件", L"filtering condition"},
    {IDS_FR_OUTPUT_COVER, L"表紙出力", L"Output front cover"},
    {IDS_FR_ORDER_FIRST, L"入力順", L"Input order"},
    {IDS_FR_ORDER_FIRST + 1, L"路線延長順", L"Route length order"},
    {IDS_FR_ORDER_FIRST + 2, L"路線番号順", L"Route number order"},
    {IDS_FR_ORDER_FIRST + 3, L"枝線探索順", L"Branch search order"},
    {IDS_FR_UNIT_FIRST, L"路線単位", L"Route unit"},
    {IDS_FR_UNIT_FIRST + 1, L"スパン単位", L"Span unit"},
    {IDS_FR_LINE_UP, L"1行上へ", L"Move up one line"},
    {IDS_FR_LINE_DOWN, L"1行下へ", L"Move down one line"},
    {IDS_FR_TOP, L"先頭へ", L"Move to the top"},
    {IDS_FR_BOTTOM, L"末尾へ", L"Moved to the end"},
    {IDS_FR_DIGIT_SETTING, L"桁数設定", L"Digit Setting"},
    {IDS_FR_LAYOUT_MANAGEMENT, L"レイアウト管理", L"Layout Management"},
    {IDS_FR_LEDGER_LAYOUT_MANAGEMENT, L"レイアウト管理", L"Layout Management"},
    {IDS_FR_DEFAULT_LAYOUT, L"標準レイアウト", L"Default Layout"},
    {IDS_FR_CURSOR_DOWN, L"カーソル下移動", L"Cursor down move"},
    {IDS_FR_LAYOUT_NAME, L"レイアウト名", L"Layout name"},
    {IDS_FR_OPTION_BUTTON, L"オプション...", L"Option..."},
    {IDS_FR_FILTER_BUTTON, L"抽出条件...", L"Filter..."},
    {IDS_FR_COVER_FILE_NAME, L"表紙ファイル名", L"Cover File Name"},
    {IDS_FR_OPEN_COVER, L"表紙ファイルを開く", L"Open Cover File"},
    {IDS_FR_SETTINGS_NAMED, L"流量表出力設定 - %1", L"Flow Report Output Settings - %1"},
    {IDS_FR_SAVE_LAYOUT, L"レイアウトの変更を保存しますか？", L"Save changes to layout?"},
    {IDS_FR_OK, L"OK", L"OK"},
    {IDS_FR_CANCEL, L"キャンセル", L"Cancel"},
    {IDS_FR_TITLE_FLOW_REPORT, L"流量表出力", L"Output Flow Report"},
    {IDS_FR_TITLE_SETTINGS, L"流量表出力設定", L"Flow Report Output Settings"},
    {IDS_FR_TITLE_MULTIPLE, L"流量表一括出力", L"Output Flow report"},
    {IDS_FR_TITLE_LEDGER, L"数量帳票出力", L"Output Quantity Ledger Sheet"},
    {IDS_FR_TITLE_DRAW_DIGITS, L"縦断図桁数設定", L"Longitudinal Digit Settings"},
    {IDS_FR_TITLE_SHEET_DIGITS, L"計算書桁数設定", L"Calculation Sheet Digit Settings"},
    {IDS_FR_OUTPUT_ORDER, L"出力順序", L"Output order"},
    {IDS_FR_OUTPUT_UNIT, L"出力単位", L"Output unit"},
    {IDS_FR_LAYOUT, L"レイアウト:", L"Layout:"},
    {IDS_FR_ROW_INFLOW, L"流入", L"Inflow"},
    {IDS_FR_ROW_FIXED_INFLOW, L"固定流入量", L"Fixed quantity inflow"},
    {IDS_FR_ROW_AREA_INFLOW, L"区域外流入", L"Out-of-area inflow"},
    {IDS_FR_ROW_FIXED_OUTFLOW, L"固定流出量", L"Fixed quantity outflow"},
    {IDS_FR_ROW_AREA_OUTFLOW, L"区域外流出", L"Out-of-area outflow"},
    {IDS_FR_OUTPUT, L"出力", L"Output"},
    {IDS_FR_NO_OUTPUT, L"出力しない", L"No output"},
    {IDS_FR_ROW_ASSURANCE, L"行確保", L"Row assurance"},
    {IDS_FR_ROW_OUTFLOW, L"流出量", L"Outflow"},
    {IDS_FR_M3, L"m3", L"m3"},
    {IDS_FR_LITER, L"リットル", L"liter"},
    {IDS_FR_ROW_STEP, L"段差", L"Step"},
    {IDS_FR_ROW_DROP, L"副管", L"Drop pipe"},
    {IDS_FR_M, L"m", L"m"},
    {IDS_FR_CM, L"cm", L"cm"},
    {IDS_FR_MM, L"mm", L"mm"},
    {IDS_FR_ROW_DEPTH, L"実水深", L"Actual water depth"},
    {IDS_FR_ROW_VELOCITY, L"実流速", L"Actual flow velocity"},
    {IDS_FR_FILL_IN, L"記入する", L"Fill in"},
    {IDS_FR_FILL_IN_CALC_ROW, L"計算行のみ記入", L"Fill in only the calculation row"},
    {IDS_FR_ROW_TOTAL_FLOW, L"全流量の計算", L"Calculation of total flow"},
    {IDS_FR_MULTIPLY_MARGIN, L"余裕率を乗じる", L"Multiply margin rate"},
    {IDS_FR_ROW_ADDED_AREA, L"追加面積", L"Additional area"},
    {IDS_FR_OMIT, L"省略", L"Omit"},
    {IDS_FR_ROW_LEVELS, L"地盤高/管底高/土被り", L"Ground level / Bottom level / Covering"},
    {IDS_FR_ROW_OBOX_COVER, L"開渠土被り", L"Open channel covering"},
    {IDS_FR_ROW_LINE_STYLE, L"幹線/枝線の表示", L"Display style of Main line/Branch line"},
    {IDS_FR_DISTINGUISH, L"区別する", L"Distinguish"},
    {IDS_FR_FORMATS, L"書式ファイル", L"Format files"},
    {IDS_FR_SANITARY, L"汚水", L"Sanitary"},
    {IDS_FR_AGRICULTURAL, L"集落排水", L"Agricultural"},
    {IDS_FR_STORM, L"雨水", L"Storm"},
    {IDS_FR_COMBINED, L"合流", L"Combined"},
    {IDS_FR_BROWSE, L"参照...", L"Browse..."},
    {IDS_FR_DELETE_ALL, L"全削除", L"Delete All"},
    {IDS_FR_UP, L"上へ", L"Up"},
    {IDS_FR_DOWN, L"下へ", L"Down"},
    {IDS_FR_TOP_BUTTON, L"先頭", L"Top"},
    {IDS_FR_BOTTOM_BUTTON, L"末尾", L"Bottom"},
    {IDS_FR_OUTPUT_BUTTON, L"出力", L"Output"},
    {IDS_FR_CANCEL_CAPS, L"キャンセル", L"CANCEL"},
    {IDS_FR_RECORDS, L"出力レコード", L"Records"},
    {IDS_FR_UNITS, L"単位", L"Units"},
    {IDS_FR_COLUMNS, L"出力項目", L"Columns"},
};

}  // namespace

// Gives the module that the two string functions below load from. It is a function-local static,
// built on the first call and not at program start, so a static initializer in another source file
// can ask for a text without depending on the order in which files are initialized.
ModuleHandle GetFlowReportModuleHandle() {
  // The language runs this initialization once, even when several threads arrive together. The
  // table has static storage, so it stays valid for as long as the module may refer to it.
  static const CModule module("dwflowreport", kFlowReportStrings);
  // Each call returns the same address. The object belongs to this function, so a caller must not
  // delete it.
  return &module;
}

// The text comes back by value, so a caller may edit its copy, as FormatFlowReportString does,
// without touching the table.
std::wstring LoadFlowReportString(uint32_t id) { return LoadResString(GetFlowReportModuleHandle(), id); }

// Loads the text and puts a1 in place of each %1. In English, IDS_FR_SETTINGS_NAMED with "Plan"
// gives "Flow Report Output Settings - Plan". A text without the mark comes back as loaded.
std::wstring FormatFlowReportString(uint32_t id, const std::wstring& a1) {
  std::wstring text = LoadFlowReportString(id);
  const std::wstring mark = L"%1";
  // The search resumes behind the inserted text, not at its start. An a1 that itself contains "%1"
  // would otherwise be found again and replaced without end. In the English settings title the
  // mark is at index 30; after "Plan" goes in, the search resumes at 34, the end of the text, and
  // stops. An empty a1 just removes the mark.
  for (size_t at = text.find(mark); at != std::wstring::npos; at = text.find(mark, at + a1.size()))
    text.replace(at, mark.size(), a1);
  return text;
}

}  // namespace dw::outdlg
