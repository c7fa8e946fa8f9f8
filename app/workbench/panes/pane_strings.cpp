// The string table of the project explorer, the properties pane and their messages.
#include "app/workbench/panes/pane_strings.h"

#include "app/shell/model/frame_strings.h"
#include "base/app/module.h"

namespace dw::panes {

namespace {

// Supplies the pane texts by id, each row holding an id, the Japanese text and the English text.
// LoadPaneString searches this table first and then the frame's table, and the two helpers after
// it build on that lookup, so they share the same fallback. Placeholders such as %1 are filled by
// FormatPaneString; their order may differ between the languages, as in IDS_MEASURED, so callers
// pass arguments by number and not by their place in the sentence. In the menu rows, & marks the
// mnemonic letter and the text after \t is the shortcut shown at the right.
constexpr StringResource kStrings[] = {
    {IDS_ROUTE_NUMBER, L"ルート番号", L"Route number"},
    {IDS_CONNECT_NUMBER, L"接続ルート番号", L"Connecting route number"},
    {IDS_CLASS, L"種別", L"Class"},
    {IDS_ATTRIBUTE, L"属性", L"Attribute"},
    {IDS_GROUP_AREA, L"面積", L"Area"},
    {IDS_ROUTE_LENGTH, L"ルート延長", L"Route length"},
    {IDS_SPAN_COUNT, L"スパン数", L"Number of spans"},
    {IDS_EXISTING_GL, L"現況地盤高", L"Existing GL"},
    {IDS_PLANNED_GL, L"計画地盤高", L"Planned GL"},
    {IDS_SPAN_NUMBER, L"スパン番号", L"Span number"},
    {IDS_SPAN_LENGTH, L"スパン延長", L"Span length"},
    {IDS_MANHOLE_CODE, L"マンホールコード", L"Manhole code"},
    {IDS_MANHOLE_NUMBER, L"マンホール番号", L"Manhole number"},
    {IDS_MANHOLE_DEPTH, L"計画マンホール深", L"Planned manhole depth"},
    {IDS_STATION_NUMBER, L"測点番号", L"Station number"},
    {IDS_DISTANCE, L"距離", L"Distance"},
    {IDS_HEIGHT_STANDARD, L"高さ基準", L"Height standard"},
    {IDS_SHAPE, L"形状", L"Shape"},
    {IDS_PIPE_WIDTH, L"管幅", L"Pipe width"},
    {IDS_PIPE_HEIGHT, L"管高", L"Pipe height"},
    {IDS_OLD_MANHOLE_DEPTH, L"現況マンホール深", L"Existing manhole depth"},
    {IDS_EXTENSION, L"延長", L"Extension"},
    {IDS_HOUSEHOLDS, L"戸数", L"Number of households"},
    {IDS_RIGHT_HOUSEHOLDS, L"右側戸数", L"Number of right household"},
    {IDS_LEFT_HOUSEHOLDS, L"左側戸数", L"Number of left household"},
    {IDS_PROCESS_TYPE, L"処理区分", L"Process type"},
    {IDS_NOMINAL_DIAMETER, L"呼び径", L"Nominal diameter"},
    {IDS_ADDITIONAL_AREA, L"累加面積", L"Additional area"},
    {IDS_AREA, L"面積", L"Area"},
    {IDS_WEB_NAME, L"系統名", L"Web name"},
    {IDS_INVALID_SPAN_NUMBER, L"スパン番号が不正です。", L"Invalid span number."},
    {IDS_PROJECT_NAME, L"プロジェクト名", L"Project name"},
    {IDS_CITY_NAME, L"市町村名", L"City name"},
    {IDS_REGION_NAME, L"地区名", L"Region name"},
    {IDS_SUB_REGION_NAME, L"小地区名", L"Sub region name"},
    {IDS_COMPANY_NAME, L"会社名", L"Company name"},
    {IDS_AUTHOR, L"担当者", L"Author"},
    {IDS_OUTFLOW_NAME, L"放流先名", L"Outflow destination name"},
    {2841, L"すべて表示", L"Show All"},
    {2842, L"系統を表示", L"Show Web"},
    {2843, L"ルートを表示", L"Show Route"},
    {2844, L"スパンを表示", L"Show Span"},
    {2845, L"地下埋設物のあるルートのみ表示", L"Show Only Route with Underground Facility"},
    {2846, L"取付管のあるルートのみ表示", L"Show Only Route with House Connection"},
    {2847, L"地盤変化点のあるルートのみ表示", L"Show Only Route with Ground Level Change Point"},
    {IDS_FROM_UPSTREAM, L"上流から", L"From upstream"},
    {IDS_FROM_DOWNSTREAM, L"下流から", L"From downstream"},
    {IDS_MEASURED, L"%1の%2", L"%2 of %1"},
    {IDS_MEASUREMENT, L"測定基準", L"Measurement standard"},
    {IDS_PIPE_SECTION_TIP, L"管断面", L"Pipe section"},
    {IDS_WEB_COUNT, L"系統数", L"Number of web"},
    {IDS_ROUTE_COUNT, L"ルート数", L"Number of route"},
    {IDS_AREA_DISTRIBUTION, L"面積配分", L"Area distribution"},
    {IDS_GENERAL, L"一般", L"General"},
    {IDS_FLOW_REPORT, L"流量計算書", L"Flow report"},
    {IDS_LONGITUDINAL, L"縦断図", L"Longitudinal section"},
    {IDS_ROUNDING, L"端数処理", L"Rounding"},
    {2871, L"幹線のみ表示", L"Show only main line"},
    {2872, L"枝線のみ表示", L"Show only branch line"},
    {2873, L"新設のみ表示", L"Show only newly"},
    {2874, L"既設のみ表示", L"Show only existing"},
    {2875, L"計画のみ表示", L"Show only planning"},
    {IDS_FILE_FILTER, L"各種設定ファイル|*.xls;*.hxdx;*.hxd;*.hxs;*.hxm;*.ini|すべてのファイル (*.*)|*.*||",
     L"Various Setting Files|*.xls;*.hxdx;*.hxd;*.hxs;*.hxm;*.ini|All Files (*.*)|*.*||"},
    {IDS_FIX, L"固定", L"Fix"},
    {IDS_OTHER, L"その他", L"Other"},
    {IDS_UPSTREAM_MANHOLE, L"上流マンホール", L"Upstream manhohe"},
    {IDS_DOWNSTREAM_MANHOLE, L"下流マンホール", L"Downstream manhohe"},
    {IDS_INITIAL_VALUE, L"初期値", L"Initial value"},
    {IDS_COMMON_PARAMETERS, L"共通パラメータ", L"Common parameters"},
    {IDS_DESIGN_PARAMETERS, L"設計パラメータ", L"Design parameters"},
    {IDS_TEMPORARY_CALCULATION, L"仮計算", L"Temporary calculation"},
    {IDS_HYDRAULIC, L"動水", L"Hydraulic"},
    {IDS_ALL_LENGTH, L"総延長", L"All length"},
    {IDS_ADDITIONAL_LEFT, L"累加左側戸数", L"Additional left households"},
    {IDS_ADDITIONAL_RIGHT, L"累加右側戸数", L"Additional right households"},
    {IDS_HOUSES, L"%1 戸", L"%1 houses"},
    {IDS_FLOW_END_MANHOLE, L"このマンホールは流末(%1)です。", L"This monhole is flow end(%1)."},
    {IDS_PIPE_CLASS_UNIT, L"管種別", L"Pipe class unit"},
    {IDS_AREA_PER_SET, L"係数セット番号別累加面積", L"Additional area of coefficient set number unit"},
    {IDS_LEFT_PER_SET, L"係数セット番号別累加左側戸数", L"Additional left households of coefficient set number unit"},
    {IDS_PIPE_SECTION_GROUP, L"管断面", L"Pipe section"},
    {IDS_DISTANCE_EXCEEDS, L"入力された距離が対象の延長を超えています。",
     L"The distance entered exceeds the length of the object."},
    {IDS_MARGIN_BELOW, L"このスパンの余裕率が管断面DBで指定された余裕率より小さくなっています。",
     L"The margin ratio for this span is less than the margin ratio specified in the Pipe Section DB."},
    {IDS_SECTION_MISSING, L"このスパンの断面コードが管断面DBにありません。管断面DBを確認してください。",
     L"The section code for this span does not exist in the Pipe Section DB.Check the Pipe Section DB."},
    {IDS_COVER_BELOW, L"入力された土被りが最小土被り %1 より小さくなっています。",
     L"The entered covering value is less than the minimum covering value %1."},
    {IDS_SPAN_LENGTH_ZERO, L"スパン延長が0です。", L"The span length is zero."},
    {IDS_PIPE_SECTION_UNIT, L"管断面別", L"Pipe section unit"},
    {IDS_PIPE_CLASS_NONE, L"管種別指定なし", L"Pipe class not specified"},
    {IDS_SLOPE_DISTANCE, L"斜距離", L"Slope distance"},
    {IDS_PIPE_COUNT, L"本数", L"number of pipes"},
    {IDS_TOTAL_PIPE_COUNT, L"総本数", L"Total number of pipes"},
    {IDS_TOTAL_PIPE_LENGTH, L"管路総延長", L"Total length of pipes"},
    {IDS_OFFSET_DISTANCE, L"離隔距離", L"Offset distance"},
    {IDS_RIGHT_PER_SET, L"係数セット番号別累加右側戸数", L"Number of additive right household per coefficient set number"},
    {IDS_SEARCHED_TO_END, L"最後まで検索しました。", L"Searched to the end."},
    {IDS_BUILDING_TREE, L"プロジェクトエクスプローラを作成しています", L"Building the Project Explorer"},
    {IDS_TIP_OPEN_VIEW, L"ビューを開く", L"Open View"},
    {IDS_TIP_PROPERTY, L"プロパティ", L"Property"},
    {IDS_TIP_UP, L"上へ", L"Up"},
    {IDS_TIP_DOWN, L"下へ", L"Down"},
    {IDS_TIP_FIND, L"検索", L"Find"},
    {IDS_TIP_REFRESH, L"最新の情報に更新", L"Refresh"},
    {IDS_TIP_VIEW_LINKING, L"ビューと連動", L"View Linking"},
    {IDS_TIP_SETTINGS, L"設定", L"Settings"},
    {IDS_MENU_OPEN_VIEW, L"ビューを開く(&O)\tEnter", L"&Open View\tEnter"},
    {IDS_MENU_PROPERTY, L"プロパティ(&P)...", L"&Property..."},
    {IDS_MENU_OPEN_CLOSE, L"ツリー項目の展開/折りたたみ", L"Open/Close Tree Item"},
    {IDS_MENU_UP, L"上へ(&U)", L"&Up"},
    {IDS_MENU_DOWN, L"下へ(&D)", L"&Down"},
    {IDS_MENU_FIND, L"検索(&F)\tCtrl+F", L"&Find\tCtrl+F"},
    {IDS_MENU_SETTINGS, L"設定(&S)...", L"&Settings..."},
    {IDS_MENU_REFRESH, L"最新の情報に更新(&R)\tF5", L"&Refresh\tF5"},
};

}  // namespace

// The pane table wins when an id is in both tables, because the frame's table is asked only after
// this one gave no text. An id that is only in the frame's table can therefore be loaded here too,
// and callers need not know which table holds it.
std::wstring LoadPaneString(uint32_t id) {
  // Built on the first call and kept for the rest of the run; the language makes this
  // initialisation happen once even when threads race to it. The table has static storage, so it
  // is there for as long as the module is.
  static const CModule module("DrainWrightPanes", kStrings);
  std::wstring text = LoadResString(&module, id);
  // Empty text is the sign of a missing row, so a row left blank here on purpose would also be
  // replaced by the frame's text.
  if (text.empty()) text = shell::LoadFrameString(id);
  return text;
}

// Maps a display mode to its name through two runs of ids: modes 0 to 6 count up from
// IDS_MODE_ALL, modes 7 to 11 from IDS_MODE_MAIN_LINE. The ids in each run must stay consecutive
// and in mode order, or a mode would get another mode's name. A mode outside 0 to 11 gives an
// empty string.
std::wstring DisplayModeName(int32_t mode) {
  if (mode >= 0 && mode <= 6) return LoadPaneString(static_cast<uint32_t>(IDS_MODE_ALL + mode));
  // The second run starts again at its own base, so 7 is taken off first: mode 9 loads
  // IDS_MODE_MAIN_LINE + 2.
  if (mode >= 7 && mode <= 11) return LoadPaneString(static_cast<uint32_t>(IDS_MODE_MAIN_LINE + mode - 7));
  return {};
}

// Loads the template first and then fills it, so a template from the frame's table works as well.
// The first argument stands for %1, the second for %2: with IDS_HOUSES and the argument "12", the
// English row "%1 houses" reads "12 houses".
std::wstring FormatPaneString(uint32_t id, std::initializer_list<std::wstring> arguments) {
  return shell::FormatFrameString(LoadPaneString(id), arguments);
}

}  // namespace dw::panes
