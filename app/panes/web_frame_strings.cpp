// The string table of the web frame and its web view in both languages.
#include "app/panes/web_frame_strings.h"

namespace dw {

namespace {

// Holds the display texts as rows of an id, a Japanese text and an English text, and serves them
// through one module object. LoadWebFrameString asks for that module and passes it on with the id,
// so callers handle neither the table nor the language. A new text needs an id and a row with both
// languages filled. The markers %1 and %2 keep their meaning across languages while their places
// may differ: the route title names the web first in Japanese and the route first in English, yet
// %1 is the web in both. Callers replace the markers after loading.
constexpr StringResource kWebFrameStrings[] = {
    {IDS_WF_PRINT_TITLE, L"路線ツリー", L"Route tree"},
    {IDS_WF_ROUTE_NUMBER, L"路線番号", L"Route number"},
    {IDS_WF_DESTINATION, L"接続先", L"Destination"},
    {IDS_WF_SPAN_COUNT, L"スパン数", L"Number of spans"},
    {IDS_WF_ROUTE_LENGTH, L"路線延長", L"Route length"},
    {IDS_WF_EXPORT_TITLE, L"管網データのエクスポート", L"Export web data"},
    {IDS_WF_EXPORT_SECTIONS, L"管断面出力", L"Output pipe section"},
    {IDS_WF_EXPORT_MANHOLES, L"マンホールレコード出力", L"Output manhole record"},
    {IDS_WF_STEP_TITLE, L"管底高設定", L"Bottom Level Settings"},
    {IDS_WF_STEP_GROUP, L"管底高", L"Bottom Level"},
    {IDS_WF_STEP_SEEK, L"求める位置:", L"Seeking position:"},
    {IDS_WF_STEP_UPPER, L"上流から下流:", L"Upper to lower:"},
    {IDS_WF_STEP_LOWER, L"下流から上流:", L"Lower to upper:"},
    {IDS_WF_STEP_GRADIENT, L"勾配による段差", L"Steps by gradient"},
    {IDS_WF_STEP_POSITION, L"位置:", L"Position:"},
    {IDS_WF_STEP_ROUND_UP, L"段差を切り上げる", L"Round up the steps"},
    {IDS_WF_STEP_DROP_PIPE, L"副管の段差を含める", L"include in a drop pipe steps"},
    {IDS_WF_MANHOLE_CENTER, L"マンホール中心", L"Manhole center"},
    {IDS_WF_MANHOLE_EDGE, L"マンホール端", L"Manhole edge"},
    {IDS_WF_DROP_ROUND, L"落差を四捨五入", L"Rounding off the drop"},
    {IDS_WF_DROP_UP, L"落差を切り上げ", L"rounding up the drop"},
    {IDS_WF_DROP_TRUNCATE, L"落差を切り捨て", L"Truncate the drop"},
    {IDS_WF_BOTTOM_ROUND, L"管底高を四捨五入", L"Rounding off the pipe bottom height"},
    {IDS_WF_STEP_NONE, L"求めない", L"Not request"},
    {IDS_WF_STEP_CENTER, L"マンホール中心", L"Manhole center"},
    {IDS_WF_STEP_TOP, L"マンホール上流端", L"Manhole top edge"},
    {IDS_WF_STEP_BOTTOM, L"マンホール下流端", L"Manhole bottom edge"},
    {IDS_WF_MAIN_TITLE, L"幹線自動設定", L"Main line Auto Settings"},
    {IDS_WF_MAIN_NONE, L"自動判定しない", L"Not auto decision"},
    {IDS_WF_MAIN_AREA, L"加算面積で判定", L"Determined by additional area"},
    {IDS_WF_MAIN_CONVERTED, L"加算換算面積で判定", L"Determined by additional conversion area"},
    {IDS_WF_MAIN_OUTFLOW, L"流出量で判定", L"Determined by outflow"},
    {IDS_WF_MAIN_HOUSES, L"戸数で判定", L"Determined by household"},
    {IDS_WF_MAIN_CRITERIA, L"判定値:", L"Criteria value:"},
    {IDS_WF_MAIN_INCLUDE, L"路線の面積を含む", L"Including the area of the route"},
    {IDS_WF_ENTER_NUMBER, L"数値を入力してください。", L"Enter a number."},
    {IDS_WF_ALLOW_TITLE, L"管網許容値設定", L"Web Allowable Settings"},
    {IDS_WF_ALLOW_VELOCITY, L"流速", L"Flow velocity"},
    {IDS_WF_ALLOW_INITIAL, L"初期値:", L"Initial value:"},
    {IDS_WF_ALLOW_MIN, L"最小値:", L"Min value:"},
    {IDS_WF_ALLOW_MAX, L"最大値:", L"Max value:"},
    {IDS_WF_ALLOW_COVER, L"土被り", L"Covering"},
    {IDS_WF_ALLOW_MAIN_MAX, L"幹線最大値:", L"Main line max value:"},
    {IDS_WF_ALLOW_SUB_MAX, L"枝線最大値:", L"Branch line max value:"},
    {IDS_WF_ORDER_TITLE, L"管断面順序の決定", L"Determine the Pipe Section Order"},
    {IDS_WF_ORDER_GROUP, L"管断面順序グループ", L"Pipe section order group"},
    {IDS_WF_ORDER_MAIN, L"幹線:", L"Main line:"},
    {IDS_WF_ORDER_SUB, L"枝線:", L"Branch line:"},
    {IDS_WF_OTHER_TITLE, L"その他の設定", L"Other Settings"},
    {IDS_WF_OTHER_AUTO_FULL_V, L"実流速と満流流速を自動選択する", L"Auto select of Actual or Maximum flow velocity"},
    {IDS_WF_OTHER_ROUND_V, L"計算途中で流速を丸める", L"Round flow velocity on the way of calculation"},
    {IDS_WF_OTHER_SAME_SECTION, L"路線内の各スパンに同一管断面を適用する", L"Apply the same pipe section for each spans in a route"},
    {IDS_WF_OTHER_SAME_SLOPE, L"路線内の各スパンに同一勾配を適用する", L"Apply the same slope for each spans in a route"},
    {IDS_WF_OTHER_DIVIDE_PRESSURE, L"圧送管を地盤高変化点でスパン分割する",
     L"Divide a pressure pipe into some spans at the ground level change point"},
    {IDS_WF_OTHER_AVOID, L"圧送管で地下埋設物を避ける", L"Avoiding underground facilities for pressure pipes"},
    {IDS_WF_OTHER_MHOLE_CLASS, L"マンホール種別を自動決定する", L"Auto-determine manhole class"},
    {IDS_WF_OTHER_MHOLE_DEPTH, L"マンホール深さを自動決定する", L"Auto-determine manhole depth"},
    {IDS_WF_OTHER_INSIDE_EDGE, L"マンホール内縁の高さで決定する", L"Determine by the elevation of inside edge of manhole"},
    {IDS_WF_OTHER_NO_FOUNDATION, L"マンホールの基礎厚を無視する", L"Ignore the foundation thickness for manhole"},
    {IDS_WF_OTHER_KCH, L"Kch", L"Kch"},
    {IDS_WF_OTHER_JUNCTION, L"合流マンホール", L"Junction manholes"},
    {IDS_WF_OTHER_INTERMEDIATE, L"中間マンホール", L"Intermediate manholes"},
    {IDS_WF_OTHER_DIAMETER, L"管径", L"Pipe diameter"},
    {IDS_WF_OTHER_DEPTH, L"マンホール深さ", L"Manhole depth"},
    {IDS_WF_OTHER_RATIO, L"比率", L"Ratio"},
    {IDS_WF_WINDOWS_TITLE, L"ウィンドウ", L"Windows"},
    {IDS_WF_WINDOWS_ACTIVATE, L"アクティブにする", L"Activate"},
    {IDS_WF_WINDOWS_SAVE, L"保存", L"Save"},
    {IDS_WF_WINDOWS_CLOSE, L"ウィンドウを閉じる", L"Close Window"},
    {IDS_WF_WINDOWS_OK, L"閉じる", L"Close"},
    {IDS_WF_UNIT_QR, L"m3/s", L"m3/s"},
    {IDS_WF_UNIT_HA, L"ha", L"ha"},
    {IDS_WF_SPAN_COUNT_ZERO, L"スパン数には0より大きい値を入力してください。", L"Enter a value greater than 0 for the number of spans."},
    {IDS_WF_UNIT_HOUSES, L"戸", L"houses"},
    {IDS_WF_FIXING, L"%1の固定\tF10", L"Fixing %1\tF10"},
    {IDS_WF_UNFIXING, L"%1の固定解除\tF10", L"Unfixing %1\tF10"},
    {IDS_WF_FIX_RIBBON, L"%1を固定", L"Fix %1"},
    {IDS_WF_UNFIX_RIBBON, L"%1の固定を解除", L"Unfix %1"},
    {IDS_WF_CELL, L"セル", L"Cell"},
    {IDS_WF_TITLE_WEB, L"管網(%1)", L"Web(%1)"},
    {IDS_WF_TITLE_ROUTE, L"管網(%1)の路線(%2)", L"Route(%2) of Web(%1)"},
};

}  // namespace

// Gives the same pointer on each call. The module is owned here and lives until the program shuts
// down, so callers may hold the handle but must not delete it.
ModuleHandle GetWebFrameModuleHandle() {
  // Built on the first call and not at program start, so code that runs during static
  // initialization can already load texts. The language guarantees that simultaneous first calls
  // construct it once. The table is a constant with static storage, so the module may refer to its
  // rows for as long as it exists, and a row added to the array reaches the module without a
  // change here.
  static const CModule module("DrainWrightWebFrame", kWebFrameStrings);
  return &module;
}

// Returns the text as stored, with its markers still in place. In English IDS_WF_TITLE_WEB gives
// "Web(%1)", which WebFrameTitle turns into "Web(A)" for a web named A. No language is passed
// here, so the choice is left to LoadResString. The result is a string of its own, which the
// caller may keep or change without touching the table.
std::wstring LoadWebFrameString(uint32_t id) { return LoadResString(GetWebFrameModuleHandle(), id); }

}  // namespace dw
