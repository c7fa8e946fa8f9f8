/*
 * Holds the texts of this module in Japanese and English and hands them out by numeric id. The
 * table below is given to a single CModule whose address serves as the module handle;
 * LoadExchangeString looks an id up through that handle, and FormatExchangeString puts one
 * argument into the text it gets back. Nothing has to be called first, because the module is built
 * by the first request for its handle. The functions here change neither the module nor the table,
 * so lookups may come in any order and be repeated.
 */
#include "app/exchange/model/exchange_strings.h"

namespace dw::exchange {

namespace {

// The columns are id, Japanese text and English text. Every row fills both languages, and a
// placeholder has to stand in both, as %1 does in the pipe class messages. The first row is a file
// dialog filter: labels and patterns in pairs, split by '|' and closed by '||', which the export
// cuts off before use. The rows from IDS_KIND_FIRST to IDS_KIND_FIRST + 11 take twelve consecutive
// ids, so no other text may get an id in that range; IDS_KIND_FIRST + 5, for example, is the
// underground facility.
constexpr StringResource kExchangeStrings[] = {
    {IDS_IMPORT_FILE_FILTER,
     L"DRAIN WRIGHT 縦断図ファイル (*.hxx *.hxf)|*.hxx;*.hxf|DBファイル (*.hxs *.hxm)|*.hxs;*.hxm|すべてのファイル (*.*)|*.*||",
     L"DRAIN WRIGHT Longitudinal Section File (*.hxx *.hxf)|*.hxx;*.hxf|DB File (*.hxs *.hxm)|*.hxs;*.hxm|All Files "
     L"(*.*)|*.*||"},
    {IDS_GRID_ORDER, L"順序", L"Order"},
    {IDS_GRID_LOWER_ROUTE, L"下流路線", L"Lower route"},
    {IDS_GRID_UPPER_ROUTE, L"上流路線", L"Upper route"},
    {IDS_RANGE_START_MISSING, L"範囲開始路線番号が管網に存在しません。",
     L"The range start route number does not exist in the web."},
    {IDS_RANGE_END_MISSING, L"範囲終了路線番号が管網に存在しません。",
     L"The range end route number does not exist in the web."},
    {IDS_SPECIFY_FILE_NAME, L"ファイル名を指定してください。", L"Specify the file name."},
    {IDS_GRID_SOURCE_WEB, L"取込元管網", L"ex-web"},
    {IDS_GRID_CONNECT_WEB, L"接続先管網", L"Connect web"},
    {IDS_DIFFERENT_DISPOSAL, L"管網の処理区分が異なります。", L"Different treatment types of web."},
    {IDS_DIFFERENT_AREA_DISTRIBUTION, L"管網の面積配分が異なります。", L"Different area distribution of web."},
    {IDS_CONNECT_ROUTE_MISSING, L"接続路線番号が管網に存在しません。", L"Connect route number is not on the web."},
    {IDS_SPECIFY_END_ROUTE, L"終了路線番号を指定するか、両方の路線番号を空欄にしてください(全範囲指定)。",
     L"Specify the end route number or leave both route numbers blank (specify the full range)."},
    {IDS_RANGE_NOT_CONNECTED, L"開始路線番号と終了路線番号が接続していません。",
     L"Start route number and end route number are not connected."},
    {IDS_NO_PROJECT, L"プロジェクトの取得に失敗しました。", L"Failed to retrieve project."},
    {IDS_NO_SECTION_DATA, L"管種データの取得に失敗しました。", L"Failed to retrieve pipe class data."},
    {IDS_SECTION_SHAPE_DIFFERS, L"同一のキーワードで形状の異なる管種が存在するため、管種(%1)はインポートできません。",
     L"Pipe class(%1) cannot be imported due to the existence of identical keywords with different shapes."},
    {IDS_SECTION_CREATE_FAILED, L"管種データの作成に失敗しました。", L"Failed to create pipe class data."},
    {IDS_SECTION_RECORD_SHAPE_DIFFERS, L"管種の形状が異なるため、管断面(%1)はインポートできません。",
     L"Pipe section (%1) cannot be imported because of its pipe class shape."},
    {IDS_SECTION_RECORD_CREATE_FAILED, L"管断面データの作成に失敗しました。", L"Failed to create pipe section data."},
    {IDS_SECTION_GROUP_CREATE_FAILED, L"管断面グループの作成に失敗しました", L"Failed to create pipe section group"},
    {IDS_NO_MANHOLE_DATA, L"マンホールデータの取得に失敗しました。", L"Failed to retrieve manhole data."},
    {IDS_MANHOLE_CREATE_FAILED, L"マンホールデータの作成に失敗しました。", L"Failed to create manhole data."},
    {IDS_NO_RATIOSET_DATA, L"係数セットデータの取得に失敗しました。", L"Failed to retrieve coefficient set data."},
    {IDS_RATIOSET_CREATE_FAILED, L"係数セットデータの作成に失敗しました。", L"Failed to create coefficient set data."},
    {IDS_METHOD_CREATE_FAILED, L"流量計算方法データの作成に失敗しました。",
     L"Failed to create flow calculation method data."},
    {IDS_PROJECT_DB_IMPORTING, L"プロジェクトDBをインポート中です。", L"Project DB importing."},
    {IDS_WEB_IMPORTING, L"管網データをインポート中です。", L"Web data importing."},
    {IDS_ROUTES_APPENDING, L"追加路線データを読み込み中です。", L"Additional route data is being read."},
    {IDS_PARAMETERS_IMPORTING, L"計算パラメータをインポート中です。", L"Calculation parameters importing."},
    {IDS_IMPORT_COMPLETED, L"インポート処理が完了しました。", L"The import process has been completed."},
    {IDS_OK, L"OK", L"OK"},
    {IDS_CANCEL, L"キャンセル", L"Cancel"},
    {IDS_TOOL_ADD, L"追加", L"Add"},
    {IDS_TOOL_DELETE, L"削除", L"Delete"},
    {IDS_TOOL_INSERT, L"挿入", L"Insert"},
    {IDS_TOOL_SETTING, L"設定", L"Setting"},
    {IDS_IMPORT_OPTIONS_CAPTION, L"インポートオプションの設定", L"Setting Import Options"},
    {IDS_GRID_CONNECT_ROUTE, L"接続路線", L"Connecting route"},
    {IDS_TOOL_LINE_UP, L"1行上へ", L"Line up"},
    {IDS_TOOL_LINE_DOWN, L"1行下へ", L"Line down"},
    {IDS_TOOL_TOP, L"先頭へ", L"To top"},
    {IDS_TOOL_BOTTOM, L"末尾へ", L"To end"},
    {IDS_TOOL_CURSOR_DOWN, L"カーソル下移動", L"Cursor down"},
    {IDS_IMPORT_CAPTION, L"インポート", L"Import"},
    {IDS_SOURCE_FILE, L"インポート元ファイル", L"Source file"},
    {IDS_MODE_PROJECT_DB, L"プロジェクトDBのインポート...", L"Import project DB..."},
    {IDS_MODE_WEB, L"管網のインポート...", L"Import web..."},
    {IDS_MODE_ROUTE, L"路線の追加...", L"Append route..."},
    {IDS_MODE_PARAMETERS, L"計算パラメータのインポート...", L"Import calculation parameters..."},
    {IDS_PROJECT_DB_CAPTION, L"プロジェクトDBのインポート", L"Import project DB"},
    {IDS_PIPE_SECTION_DB, L"管断面DB", L"Pipe section DB"},
    {IDS_MANHOLE_DB, L"マンホールDB", L"Manhole DB"},
    {IDS_RATIOSET, L"係数セット", L"Coefficient set"},
    {IDS_FLOW_METHOD, L"流量計算方法", L"Flow calculation method"},
    {IDS_IMPORT, L"インポート", L"Import"},
    {IDS_OVERWRITE, L"上書き", L"Overwrite"},
    {IDS_IMPORT_WEB_CAPTION, L"管網のインポート", L"Import web"},
    {IDS_IMPORT_DATA, L"インポートデータ", L"Import data"},
    {IDS_KIND_FIRST, L"区域外流入", L"Out-of-area inflow"},
    {IDS_KIND_FIRST + 1, L"固定量流入", L"Fixed quantity inflow"},
    {IDS_KIND_FIRST + 2, L"山地流入", L"Mountain inflow"},
    {IDS_KIND_FIRST + 3, L"区域外流出", L"Regional outflow"},
    {IDS_KIND_FIRST + 4, L"固定量流出", L"Fixed outflow"},
    {IDS_KIND_FIRST + 5, L"地下埋設物", L"Underground facility"},
    {IDS_KIND_FIRST + 6, L"地盤変化点", L"Ground level change point"},
    {IDS_KIND_FIRST + 7, L"取付管", L"House connection"},
    {IDS_KIND_FIRST + 8, L"範囲データ", L"Range data"},
    {IDS_KIND_FIRST + 9, L"図形データ", L"Graphic data"},
    {IDS_KIND_FIRST + 10, L"縦断図レイアウト", L"Longitudinal layout"},
    {IDS_KIND_FIRST + 11, L"流量表レイアウト", L"Flow report layout"},
    {IDS_DETAIL_ELLIPSIS, L"詳細...", L"Detail..."},
    {IDS_APPEND_ROUTE_CAPTION, L"路線の追加", L"Append route"},
    {IDS_PARAMETERS_CAPTION, L"縦断計算パラメータのインポート", L"Import Longitudinal calculation parameters"},
    {IDS_SOURCE, L"インポート元", L"Source"},
    {IDS_DESTINATION, L"インポート先", L"Destination"},
    {IDS_DETAIL, L"詳細", L"Detail"},
    {IDS_IMPORT_PROJECT_DB_CHECK, L"プロジェクトDBをインポートする", L"Import project DB"},
    {IDS_STEP_NOT_AVAILABLE, L"%1 のインポートはまだ使えません。インポートを中止しました。",
     L"Importing %1 is not available yet; the import stopped."},
    {IDS_ERROR_CAPTION, L"インポート", L"Import"},
};

}  // namespace

// The handle is the address of a function-local static. It is therefore never null, is the same on
// every call, and stays valid until the program's statics are destroyed.
ModuleHandle GetExchangeModuleHandle() {
  // Built on the first call, which the language guarantees to happen once even when threads arrive
  // together. The table is a constant with static storage, so it is there whenever this runs.
  static const CModule module("dwexchange", kExchangeStrings);
  return &module;
}

// The lookup goes through the handle function rather than a stored handle, so it also works during
// the start of the program, before anything else here was used.
std::wstring LoadExchangeString(uint32_t id) { return LoadResString(GetExchangeModuleHandle(), id); }

// Fills the one placeholder of a text. With the argument "A1" the English pipe class message
// begins "Pipe class(A1) cannot be imported". A text without a placeholder comes back unchanged
// and the argument is dropped.
std::wstring FormatExchangeString(uint32_t id, const std::wstring& argument) {
  std::wstring text = LoadExchangeString(id);
  // Only the first "%1" is replaced, and the inserted argument is not searched again, so a "%1"
  // inside a user's own name stays as typed. The 2 is the length of the placeholder.
  if (const std::size_t at = text.find(L"%1"); at != std::wstring::npos) text.replace(at, 2, argument);
  return text;
}

}  // namespace dw::exchange
