// The string table of the design-setting grids (route calculation, span division, drop pipes) in
// both languages.
#include "app/grids/setting_grid_strings.h"

namespace dw {

namespace {

// Holds the texts of the setting grids, each row giving an id, the Japanese text and the English
// text, and serves them through one module object. LoadSettingGridString passes that module's
// handle and an id to LoadResString, which returns the text. Drop-list texts pack their entries
// into one string with a newline after each, so both languages must list the same entries in the
// same order: an index means the same choice in either. IDS_SG_SIMULATION_ENTRIES, for one, has
// four entries in both, and index 2 is the constant flow rate. Placeholders may change places
// between languages, as %2 and %3 do in IDS_SG_REPEATED_WEB, but their numbers must keep their
// meaning.
constexpr StringResource kSettingGridStrings[] = {
    {IDS_SG_ROUTE_NUMBER, L"路線番号", L"Route number"},
    {IDS_SG_FLOW_FORMULA, L"流量公式", L"Flow formula"},
    {IDS_SG_VELOCITY, L"流速計算", L"Velocity Calculation"},
    {IDS_SG_SIMULATION, L"シミュレーション", L"Simulation"},
    {IDS_SG_JOINING, L"管接合方式", L"Pipe joining method"},
    {IDS_SG_WATER_LEVEL_RATIO, L"水位接合率", L"Water level connection ratio"},
    {IDS_SG_PROCESSING_FORMULA, L"処理式", L"Processing formula"},
    {IDS_SG_FLOW_FORMULA_ENTRIES, L"クッター式\nマニング式\n", L"Kutter's formula\nManning formula\n"},
    {IDS_SG_VELOCITY_ENTRIES, L"満管流速\n実流速\n実流速流出量割り増し\n",
     L"Maximum flow velocity\nActual flow rate\nActual flow rate (+extra outflow)\n"},
    {IDS_SG_SIMULATION_ENTRIES, L"標準勾配\n土被り最小\n流速一定\n平均土被り最小\n",
     L"Standard gradient\nMinimum covering\nConstant flow rate\nMinimum average covering\n"},
    {IDS_SG_JOINING_ENTRIES, L"管頂接合\n管中心接合\n管底接合\n水位接合\n",
     L"Pipe top connection\nPipe center connection\nPipe bottom connection\nWater level connection\n"},
    {IDS_SG_GROUND_LEVEL_TYPE, L"本管計算基準地盤高", L"Select ground level type to calculate"},
    {IDS_SG_GROUND_LEVEL_ENTRIES, L"計画地盤高\n現況地盤高\n", L"Planned GL\nExisting GL\n"},
    {IDS_SG_OSMOTIC_COEFFICIENT, L"浸透影響係数", L"Osmotic influence coefficient"},
    {IDS_SG_SATURATED_CONDUCTIVITY, L"浸透飽和透水係数", L"Saturated hydraulic conductivity infiltration"},
    {IDS_SG_UNIT_M_PER_H, L"m/h", L"m/h"},
    {IDS_SG_UNIT_M, L"m", L"m"},
    {IDS_SG_UNIT_FORMAT, L"[%1]", L"[%1]"},
    {IDS_SG_MAIN_PIPE_DIAMETER, L"本管径以下", L"Main pipe diameter less than or equal to"},
    {IDS_SG_MAX_INTERVAL, L"最大間隔", L"Maximum Interval"},
    {IDS_SG_DROP_PIPE_DIAMETER, L"副管径", L"Drop pipe diameter"},
    {IDS_SG_INPUT_ORDER, L"入力順序", L"Input order"},
    {IDS_SG_SET_NUMBER, L"係数セット番号", L"Coefficient set number"},
    {IDS_SG_UNIT_SEWAGE, L"単位汚水量", L"Unit sewage quantity"},
    {IDS_SG_POPULATION_DENSITY, L"人口密度", L"Population density"},
    {IDS_SG_PERSONS_PER_HOUSE, L"１戸当り人数", L"Person per a household"},
    {IDS_SG_RUNOFF, L"流出係数", L"Runoff coefficient number"},
    {IDS_SG_DRAINAGE, L"排水係数", L"Drainage coefficient"},
    {IDS_SG_GROUNDWATER, L"地下水係数", L"Groundwater coefficient"},
    {IDS_SG_CHANNEL, L"水路排水係数", L"Channel drainage coefficient"},
    {IDS_SG_COMMENT, L"コメント", L"Comment         "},
    {IDS_SG_UNIT_M3_S_HA, L"m3/s/ha", L"m3/s/ha"},
    {IDS_SG_UNIT_PERSON_HA, L"人/ha", L"person/ha"},
    {IDS_SG_UNIT_PERSON_HOUSE, L"人/戸", L"person/houses"},
    {IDS_SG_RENUMBER_ASK, L"削除する係数セットデータ以降の番号が更新されます。\nよろしいですか？",
     L"The numbers after the coefficient set data to be deleted are updated.\nDo you permit?"},
    {IDS_SG_RENUMBER_LINKAGE_ASK,
     L"削除する係数セットデータ以降の番号が更新されます。\n面積データの連動更新を行いますか？",
     L"The numbers after the coefficient set data to be deleted are updated.\nDo you want to perform a area data "
     L"linkage update?"},
    {IDS_SG_ADD_ROW_MENU, L"行の追加(&A)\tIns", L"Add row(&A)\tIns"},
    {IDS_SG_ADD_ROW, L"行の追加", L"Add row"},
    {IDS_SG_INVALID_INPUT, L"入力値が不正です。", L"Input value is invalid."},
    {IDS_SG_RATIOSET_TITLE, L"流出係数番号編集", L"Edit runoff coefficient number"},
    {IDS_SG_CONFIRMATION, L"確認", L"Confirmation"},
    {IDS_SG_ORDER, L"順序", L"Order"},
    {IDS_SG_SPAN_NUMBER, L"スパン番号", L"Span number"},
    {IDS_SG_DISTANCE, L"距離", L"Distance"},
    {IDS_SG_HEIGHT_MODE, L"高さモード", L"Height mode"},
    {IDS_SG_HEIGHT_MODE_ENTRIES, L"標高\n計画土被り\n現況土被り\nDL基準\n座標\n",
     L"Elevation\nPlanned covering\nExisting covering\nDL criteria\nCoordinates\n"},
    {IDS_SG_HEIGHT, L"高さ", L"Height"},
    {IDS_SG_ANGLE_MODE, L"角度モード", L"Angle mode"},
    {IDS_SG_ANGLE_MODE_ENTRIES, L"指定値\n計画地盤高基準\n現況地盤高基準\n計画管基準\n既設管基準\n",
     L"Specified value\nCriteria of planned GL\nCriteria of existing GL\nCriteria of planned pipe\nCriteria of existing "
     L"pipe\n"},
    {IDS_SG_ANGLE, L"角度", L"Angle"},
    {IDS_SG_SCALE, L"尺度", L"Scale"},
    {IDS_SG_DRAW_FIGURE, L"縦断図形表現", L"Longitudinal graphic representation"},
    {IDS_SG_DRAW_ENTRIES, L"描画しない\n描画する\n", L"Not draw\nDraw\n"},
    {IDS_SG_FOLDER, L"フォルダ名", L"Folder name"},
    {IDS_SG_FILE_NAME, L"ファイル名", L"File name"},
    {IDS_SG_UNIT_DEGREE, L"°", L"°"},
    {IDS_SG_UNIT_MM, L"mm", L"mm"},
    {IDS_SG_DXF_FILTER, L"DXFファイル (*.dxf)|*.dxf;*.DXF|すべてのファイル (*.*)|*.*||",
     L"DXF File (*.dxf)|*.dxf;*.DXF|All files (*.*)|*.*||"},
    {IDS_SG_SPAN_LENGTH_EXCEEDED, L"スパン長を超えています。", L"The span length is exceeded."},
    {IDS_SG_INVALID_ROUTE, L"路線番号が不正です。", L"Invalid route number."},
    {IDS_SG_INVALID_SPAN, L"スパン番号が不正です。", L"Invalid span number."},
    {IDS_SG_FIGURE_LIST_TITLE, L"図形データ", L"Graphic Data"},
    {IDS_SG_TOOL_ADD, L"追加", L"Add"},
    {IDS_SG_TOOL_INSERT, L"挿入", L"Insert"},
    {IDS_SG_TOOL_DELETE, L"削除", L"Delete"},
    {IDS_SG_TOOL_CURSOR_DOWN, L"カーソル下移動", L"Cursor down move"},
    {IDS_SG_TOOL_LINE_UP, L"1行上へ", L"Move up one line"},
    {IDS_SG_TOOL_LINE_DOWN, L"1行下へ", L"Move down one line"},
    {IDS_SG_TOOL_TOP, L"先頭へ", L"Move to the top"},
    {IDS_SG_TOOL_BOTTOM, L"末尾へ", L"Moved to the end"},
    {IDS_SG_TOOL_OK, L"OK", L"OK"},
    {IDS_SG_TOOL_CANCEL, L"キャンセル", L"Cancel"},
    {IDS_SG_WEB_NAME, L"管網名", L"Web name"},
    {IDS_SG_LOWER_ROUTE, L"下流路線", L"Lower route"},
    {IDS_SG_UPPER_ROUTE, L"上流路線", L"Upper route"},
    {IDS_SG_LOWER_NOT_IN_WEB, L"範囲開始路線番号が管網内に存在しません。",
     L"The range start route number does not exist in the web."},
    {IDS_SG_REPEATED_WEB, L"%1行目は%3行目と同じ管網「%2」の範囲です。同じ範囲を二度指定すると、その路線を二度出力します。どちらかの行の路線番号を変えるか、行を削除してください。",
     L"Row %1 names the web \"%2\" again, over the stretch of row %3: each route would be listed twice. Change the route numbers of one of the rows or delete it."},
    {IDS_SG_UPPER_NOT_IN_WEB, L"範囲終了路線番号が管網内に存在しません。",
     L"The range end route number does not exist in the web."},
    {IDS_SG_UPPER_ONLY,
     L"上流側のみの指定はできません。\n下流側も指定するか、両方の路線番号を空白(全範囲指定)にしてください。",
     L"Only the upstream side cannot be specified.\nDownstream must also be specified, or both route numbers must be "
     L"left blank (full range specified)."},
};

}  // namespace

// Gives the same handle on every call, so callers may ask again each time instead of keeping it.
// It points to an object inside this function and is not the caller's to free. The ids it serves
// are those of the table above; an id added to the header's enum needs a row there too, with both
// texts filled in.
ModuleHandle GetSettingGridModuleHandle() {
  // Built on the first call and kept until the program ends; the language guarantees that this
  // happens once even if several threads arrive together. Building it on demand also means that a
  // static object elsewhere can load a text while it is being constructed, with no dependence on
  // the order in which source files are initialised. The table is a constant with static storage,
  // so it outlives the module whether or not the module keeps a reference to it.
  static const CModule module("DrainWrightSettingGrids", kSettingGridStrings);
  // The address stays valid after the return only because the module is static; a plain local
  // would leave the caller a dangling handle.
  return &module;
}

// Naming this table's own handle ties the id to these texts, so the function must be given IDS_SG_
// ids and not those of another grid's table. The text comes back by value, so a caller may change
// it or fill in its placeholders without touching the table. The range grid installs this function
// as its text lookup, so its column headings come from here as well as its messages.
std::wstring LoadSettingGridString(uint32_t id) { return LoadResString(GetSettingGridModuleHandle(), id); }

}  // namespace dw
