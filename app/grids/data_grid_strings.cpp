// The string table of the manhole, outflow, parameter and catalogue grids in both languages, and
// its look-up.
#include "app/grids/data_grid_strings.h"

namespace dw {

namespace {

// Holds the grids' texts as rows of id, Japanese text and English text, and serves them through
// one module object that is built on first use. A look-up passes the id to that module, and a
// second form also fills in one argument. Some texts have a structure that callers depend on, so
// both languages of a row must keep the same markers: %1 and %2 for arguments, a line feed after
// each entry of a list, a tab before a key name. The rows with plain numbers come in pairs seven
// apart, Manning first: 2241 and 2248 are the two discharge areas, 2247 and 2254 the two maximum
// gradients.
constexpr StringResource kDataGridStrings[] = {
    {IDS_DG_ROUTE_NUMBER, L"路線番号", L"Route number"},
    {IDS_DG_SPAN_NUMBER, L"スパン番号", L"Span number"},
    {IDS_DG_ORDER, L"順序", L"Order"},
    {IDS_DG_ENTER_ROUTENUM, L"路線番号を入力してください。", L"Enter the route number."},
    {IDS_DG_INVALID_INPUT, L"入力値が不正です。", L"Input value is invalid."},
    {IDS_DG_MIN_COVER, L"土被り最小値", L"Minimum covering"},
    {IDS_DG_DECREASING_LENGTH, L"減長", L"Decreasing in length"},
    {IDS_DG_START_WATER_LEVEL, L"出発水位", L"Starting water level"},
    {IDS_DG_DUPLICATE_ROUTENUM, L"路線番号が重複しています。重複しない路線番号を入力してください。",
     L"Duplicate route number. Please enter a unique route number."},
    {IDS_DG_PIPE_PRIORITY, L"管種優先フラグ", L"Pipe type priority flag"},
    {IDS_DG_ROUTE_NOT_IN_WEB, L"この路線番号(%1)は管網内に存在しません。", L"This route number (%1) does not exist in the web."},
    {IDS_DG_SPAN_X, L"スパン X 座標", L"Span X coordinate"},
    {IDS_DG_SPAN_Y, L"スパン Y 座標", L"Span Y coordinate"},
    {IDS_DG_UNIT_M, L"m", L"m"},
    {IDS_DG_UNIT_FORMAT, L"[%1]", L"[%1]"},
    {IDS_DG_INPUT_ORDER, L"入力順序", L"Input order"},
    {IDS_DG_CLASS, L"種別", L"Class"},
    {IDS_DG_EXISTING_GL, L"現況地盤高", L"Existing GL"},
    {IDS_DG_PLANNED_GL, L"計画地盤高", L"Planned GL"},
    {IDS_DG_MANHOLE_CODE, L"マンホールコード", L"Manhole code"},
    {IDS_DG_MANHOLE_NUMBER, L"マンホール番号", L"Manhole number"},
    {IDS_DG_PLANNED_DEPTH, L"計画マンホール深", L"Planned manhole depth"},
    {IDS_DG_STATION_NUMBER, L"測点番号", L"Station number"},
    {IDS_DG_INFLOW_PIPES, L"流入管数", L"Number of inflow pipes"},
    {IDS_DG_CLASS_ENTRIES, L"新設\n既設\n", L"Newly\nExisting\n"},
    {IDS_DG_EXISTING_DEPTH, L"現況マンホール深", L"Existing manhole depth"},
    {IDS_DG_COMMENT, L"コメント", L"Comment          "},
    {IDS_DG_MANHOLE_VIEW_TITLE, L"マンホール・データ", L"Manhole data"},
    {IDS_DG_AREA_MENU, L"面積データ(&A)", L"Area data(&A)"},
    {IDS_DG_HOUSEHOLDS_MENU, L"戸数データ(&A)", L"number of households data(&A)"},
    {IDS_DG_AREA_ITEM, L"面積データ", L"Area data"},
    {IDS_DG_HOUSEHOLDS_ITEM, L"戸数データ", L"number of households data"},
    {IDS_DG_OUTQ_TITLE, L"外部流出データ", L"Outflow data"},
    {IDS_DG_AREA, L"面積", L"Area"},
    {IDS_DG_HOUSEHOLDS, L"戸数", L"Number of households"},
    {IDS_DG_PIPE_CODE, L"管コード", L"Pipe code"},
    {IDS_DG_PIPE_BOTTOM, L"管底高", L"Pipe bottom height"},
    {IDS_DG_PIPE_REFERENCE, L"管参照", L"Pipe reference"},
    {IDS_DG_REFERENCE_ENTRIES, L"参照\n参照しない\n", L"Reference\nNot reference\n"},
    {IDS_DG_LEADER, L"引出し文字列", L"Leader string"},
    {IDS_DG_SET_NUMBER, L"係数セット番号", L"Coefficient set number"},
    {IDS_DG_RUNOFF, L"流出量", L"Runoff"},
    {IDS_DG_LEAK_ROUTE, L"流出元路線番号", L"Leakage source route number"},
    {IDS_DG_LEAK_SPAN, L"流出元スパン番号", L"Leakage source span number"},
    {IDS_DG_SET, L"係数セット", L"Coefficient set"},
    {IDS_DG_ROUTE_NOT_FOUND, L"指定した路線番号 ( %1 ) は存在しません。", L"The specified route number ( %1 ) does not exist."},
    {IDS_DG_INVALID_FOR, L"%1の入力値が不正です。", L"Invalid input value for %1."},
    {IDS_DG_FIXED_SHEET, L"固定流出", L"Fixed Outflow"},
    {IDS_DG_REGIONAL_SHEET, L"区域流出", L"Regional outflow"},
    {IDS_DG_UNIT_HA, L"ha", L"ha"},
    {IDS_DG_UNIT_HOUSES, L"戸", L"houses"},
    {IDS_DG_UNIT_M3S, L"m3/s", L"m3/s"},
    {IDS_DG_PS_CODE, L"管コード", L"Pipe code"},
    {IDS_DG_PS_INNER_DIA, L"内径", L"Inner diameter"},
    {IDS_DG_PS_NOMINAL_DIA, L"呼び径", L"Nominal diameter"},
    {IDS_DG_PS_THICKNESS, L"管厚", L"Pipe thickness"},
    {IDS_DG_PS_WIDTH, L"幅", L"Width"},
    {IDS_DG_PS_TOP_WIDTH, L"上幅", L"Top width"},
    {IDS_DG_PS_BOTTOM_WIDTH, L"下幅", L"Bottom width"},
    {IDS_DG_PS_HEIGHT, L"高さ", L"Height"},
    {IDS_DG_PS_FOUNDATION, L"基礎厚", L"Foundation thickness"},
    {IDS_DG_PS_ROUGHNESS, L"粗度係数", L"Roughness coefficient"},
    {IDS_DG_PS_BOTTOM_R, L"底部R", L"Bottom R"},
    {IDS_DG_PS_TOP_R, L"頂部R", L"Top R"},
    {IDS_DG_PS_TOP_HAUNCH, L"上ハンチ", L"Top haunch"},
    {IDS_DG_PS_BOTTOM_HAUNCH, L"下ハンチ", L"Bottom haunch"},
    {IDS_DG_PS_TOP_HAUNCH_R, L"上ハンチR", L"Top haunch R"},
    {IDS_DG_PS_BOTTOM_HAUNCH_R, L"下ハンチR", L"Bottom haunch R"},
    {IDS_DG_PS_DECK_SLAB, L"底版厚", L"Thickness of deck slab"},
    {IDS_DG_PS_TOP_SLAB, L"頂版厚", L"Thickness of top slab"},
    {IDS_DG_PS_DECK_ROUGHNESS, L"底版粗度係数", L"Deck roughness coefficient"},
    {IDS_DG_PS_SIDEWALL_ROUGHNESS, L"側壁粗度係数", L"Sidewall roughness coefficient"},
    {IDS_DG_PS_TOP_ROUGHNESS, L"頂版粗度係数", L"Top roughness coefficient"},
    {IDS_DG_PS_COEFFICIENT, L"断面係数", L"Section coefficient"},
    {IDS_DG_PS_INFILTRATION, L"比浸透能", L"Specific infiltration capacity"},
    {IDS_DG_PS_UNIT_M2, L"m2", L"m2"},
    {IDS_DG_PS_UNIT_PERCENT, L"%", L"%"},
    {IDS_DG_PS_UNIT_PERMILLE, L"‰", L"‰"},
    {2241, L"通水断面積(マニング)", L"Discharge area (Manning)"},
    {2248, L"通水断面積(クッター)", L"Discharge area (Kutter)"},
    {2242, L"潤辺長(マニング)", L"Water flow length (Manning)"},
    {2249, L"潤辺長(クッター)", L"Water flow length (Kutter)"},
    {2243, L"新設管余裕率(マニング)", L"Margin ratio of new pipe (Manning)"},
    {2250, L"新設管余裕率(クッター)", L"Margin ratio of new pipe (Kutter)"},
    {2244, L"既設管余裕率(マニング)", L"Margin ratio of existing pipe (Manning)"},
    {2251, L"既設管余裕率(クッター)", L"Margin ratio of existing pipe (Kutter)"},
    {2245, L"標準勾配(マニング)", L"Standard gradient (Manning)"},
    {2252, L"標準勾配(クッター)", L"Standard gradient (Kutter)"},
    {2246, L"最小勾配(マニング)", L"Minimum gradient (Manning)"},
    {2253, L"最小勾配(クッター)", L"Minimum gradient (Kutter)"},
    {2247, L"最大勾配(マニング)", L"Maximum gradient (Manning)"},
    {2254, L"最大勾配(クッター)", L"Maximum gradient (Kutter)"},
    {IDS_DG_FIXING, L"%1の固定\tF10", L"Fixing %1\tF10"},
    {IDS_DG_UNFIXING, L"%1の固定解除\tF10", L"Unfixing %1\tF10"},
    {IDS_DG_CREATE_FAILED, L"空のドキュメントの作成に失敗しました。", L"Failed to create empty document."},
    {IDS_DG_CODE_NOT_IN_CATALOGUE, L"%1: 「%2」は管渠断面データベースにない管コードです。元の値のままです。",
     L"%1: '%2' is not a code of the pipe-section catalogue; the value is left as it was."},
};

}  // namespace

// Hands out the address of one module object, so every call gives the same handle. The object
// belongs to this function and lasts until the program ends; a caller may keep the handle but must
// not delete it.
ModuleHandle GetDataGridModuleHandle() {
  // A static inside the function is built when control first gets here, and the language
  // guarantees that this happens once even if several threads arrive together. That also lets a
  // static object of another source file load a text during its own construction, because the
  // table itself is a compile-time constant and needs no set-up at run time.
  static const CModule module("DrainWrightDataGrids", kDataGridStrings);
  return &module;
}

// Binds the look-up to this table's module, so callers pass only an id and cannot pair it with the
// wrong handle. The text comes back as a string of the caller's own, which the other overload
// relies on when it edits it.
std::wstring LoadDataGridString(uint32_t id) { return LoadResString(GetDataGridModuleHandle(), id); }

// Takes the finished argument text, not an id, so a heading or unit has to be loaded first.
// IDS_DG_UNIT_FORMAT with "m" gives "[m]", and IDS_DG_ROUTE_NOT_FOUND with "12" gives "The
// specified route number ( 12 ) does not exist." in English. Only %1 is handled: for
// IDS_DG_CODE_NOT_IN_CATALOGUE the %2 is still in the result, and the caller has to replace it.
std::wstring LoadDataGridString(uint32_t id, const std::wstring& argument) {
  std::wstring text = LoadDataGridString(id);
  // The test for npos is needed because replace throws when its position lies past the end; a text
  // without the marker comes back unchanged and the argument is dropped. The 2 is the length of
  // "%1". The search is not repeated, so a "%1" inside the argument itself stays as typed.
  if (const auto at = text.find(L"%1"); at != std::wstring::npos) text.replace(at, 2, argument);
  return text;
}

}  // namespace dw
