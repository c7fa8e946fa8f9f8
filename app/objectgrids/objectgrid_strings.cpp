// The string table of the area, inflow and area-set grids: refusals, column headings, sheet names.
#include "app/objectgrids/objectgrid_strings.h"

#include <utility>

namespace dw::objectgrids {

namespace {

// Holds the grids' texts in Japanese and English and finds them by string id or by column key. The
// first table pairs each id with its two texts; the second leads from a column key to an id. One
// module object wraps the first table, and LoadObjectGridString reads through that module's
// handle. ColumnKeyText goes through the second table first and then takes the same path, so both
// entry points end in the same lookup. Placeholders such as %1 are still in the text that comes
// back; the caller has to fill them.
constexpr StringResource kObjectGridStrings[] = {
    {IDS_OG_RATIOSET_MISSING, L"入力された%1は存在しません。存在する%1を入力してください。",
     L"The%1 entered does not exist. Please enter a %1 that does exist."},
    {IDS_OG_RATIOSET_DUPLICATE, L"入力された%1は重複しています。他の%1と重複しない%1を入力してください。",
     L"The %1 entered is a duplicate. Please enter a %1 that does not duplicate other %1."},
    {IDS_OG_NO_FREE_RATIOSET, L"係数セット番号に空きがありません。",
     L"There is no space available in the coefficient set number."},
    {IDS_OG_INVALID_VALUE_FOR, L"%1の入力値が不正です。", L"Invalid input value for %1."},
    {IDS_OG_ROUTE_NOT_FOUND, L"指定された路線番号（ %1 ）は存在しません。",
     L"The specified route number ( %1 ) does not exist."},
    {IDS_OG_ENTER_ROUTE, L"路線番号を入力してください。", L"Enter the route number."},
    {IDS_OG_NO_SUCH_SPAN, L"%1: 路線 %2 には径間 %3 がありません。元の値のままです。",
     L"%1: route %2 has no span %3; the value is left as it was."},
    {IDS_OG_FLOW_LENGTH_FAILED, L"流路長の計算に失敗しました。", L"Failed to calculate flow path length."},
    {IDS_OG_INPUT_INVALID, L"入力値が不正です。", L"Input value is invalid."},
    {IDS_OG_COL_ORDER, L"入力順", L"Input order"},
    {IDS_OG_COL_ROUTE, L"路線番号", L"Route number"},
    {IDS_OG_COL_SPAN, L"スパン番号", L"Span number"},
    {IDS_OG_COL_AREA, L"面積", L"Area"},
    {IDS_OG_COL_HOUSE_RIGHT, L"右側戸数", L"Number of right household"},
    {IDS_OG_COL_HOUSE_LEFT, L"左側戸数", L"Number of left household"},
    {IDS_OG_COL_RATIOSET_NUMBER, L"係数セット番号", L"Coefficient set number"},
    {IDS_OG_COL_RATIOSET, L"係数セット", L"Coefficient set"},
    {IDS_OG_COL_COMMENT, L"コメント         ", L"Comment         "},
    {IDS_OG_UNIT_HA, L"ha", L"ha"},
    {IDS_OG_UNIT_HOUSES, L"戸", L"houses"},
    {IDS_OG_COL_INFLOW_ROUTE, L"流入路線番号", L"Inflow route number"},
    {IDS_OG_COL_INFLOW_SPAN, L"流入スパン番号", L"Inflow span number"},
    {IDS_OG_COL_HOUSES, L"戸数", L"Number of households"},
    {IDS_OG_COL_PIPE_CODE, L"管種コード", L"Pipe code"},
    {IDS_OG_COL_PIPE_BOTTOM, L"管底高", L"Pipe bottom height"},
    {IDS_OG_COL_PIPE_REFERENCE, L"管渠参照", L"Pipe reference"},
    {IDS_OG_LIST_PIPE_REFERENCE, L"参照\n参照しない\n", L"Reference\nNot reference\n"},
    {IDS_OG_COL_ARRIVE_TIME, L"流達時間", L"Concentration time"},
    {IDS_OG_COL_EXTENSION, L"延長", L"Extension"},
    {IDS_OG_COL_INHERITANCE, L"継承", L"Inheritance"},
    {IDS_OG_LIST_INHERITANCE, L"既定\n流達時間比較\n延長比較\n地区外流入採用\n本管採用\n考慮しない\n",
     L"Default\nComparison of concentration time\nComparison of length\nAdopt out-of-area inflow\nAdopt main "
     L"pipe\nIgnore\n"},
    {IDS_OG_COL_LEADER, L"引出し文字列", L"Leader string"},
    {IDS_OG_COL_INLET_FLOW, L"流入量", L"Inlet flow"},
    {IDS_OG_UNIT_M3S, L"m3/s", L"m3/s"},
    {IDS_OG_COL_FLOW_LENGTH, L"流路長", L"Flow length"},
    {IDS_OG_COL_GRADIENT, L"勾配", L"Gradient"},
    {IDS_OG_COL_RUNOFF, L"流出係数", L"Runoff coefficient number"},
    {IDS_OG_COL_RETARDATION, L"遅滞係数", L"Retardation coefficient"},
    {IDS_OG_TAB_AREA_INFLOW, L"地区外流入", L"Inlet flow of area"},
    {IDS_OG_TAB_FIXED_INFLOW, L"固定流入", L"Fixed inlet flow"},
    {IDS_OG_TAB_MOUNTAIN_INFLOW, L"山地流入", L"Inlet flow from mountain"},
    {IDS_OG_AREASET_DIALOG, L"地区外面積", L"Outside the region area"},
    {IDS_OG_TITLE_AREA_VIEW, L"面積・戸数データ", L"Area / Number of household data"},
    {IDS_OG_FRAME_AREA, L"面積データ", L"Area data"},
    {IDS_OG_FRAME_HOUSEHOLDS, L"戸数データ", L"number of households data"},
    {IDS_OG_TITLE_INFLOW_VIEW, L"区域外流入データ", L"External inflow data"},
    {IDS_OG_TOOL_ADD, L"追加", L"Add"},
    {IDS_OG_TOOL_INSERT, L"挿入", L"Insert"},
    {IDS_OG_TOOL_DELETE, L"削除", L"Delete"},
    {IDS_OG_TOOL_CURSOR_DOWN, L"カーソル下移動", L"Cursor down move"},
    {IDS_OG_TOOL_OK, L"OK", L"OK"},
    {IDS_OG_TOOL_CANCEL, L"キャンセル", L"Cancel"},
};

// The column keys of the column sets and the texts that head them.
constexpr std::pair<int32_t, uint32_t> kColumnKeyTexts[] = {
    {3029, IDS_OG_COL_ORDER},          {2005, IDS_OG_COL_ROUTE},        {2014, IDS_OG_COL_SPAN},
    {2009, IDS_OG_COL_AREA},           {2181, IDS_OG_COL_HOUSE_RIGHT},  {2182, IDS_OG_COL_HOUSE_LEFT},
    {2096, IDS_OG_COL_RATIOSET_NUMBER}, {2130, IDS_OG_COL_RATIOSET},    {2751, IDS_OG_COL_COMMENT},
    {3307, IDS_OG_UNIT_HA},            {3308, IDS_OG_UNIT_HOUSES},      {3305, IDS_OG_UNIT_M3S},      {2087, IDS_OG_COL_INFLOW_ROUTE},
    {2088, IDS_OG_COL_INFLOW_SPAN},    {2157, IDS_OG_COL_HOUSES},       {2089, IDS_OG_COL_PIPE_CODE},
    {2090, IDS_OG_COL_PIPE_BOTTOM},    {2091, IDS_OG_COL_PIPE_REFERENCE}, {2092, IDS_OG_LIST_PIPE_REFERENCE},
    {3292, IDS_OG_COL_ARRIVE_TIME},    {2094, IDS_OG_COL_EXTENSION},    {3136, IDS_OG_COL_INHERITANCE},
    {3137, IDS_OG_LIST_INHERITANCE},   {2095, IDS_OG_COL_LEADER},       {2097, IDS_OG_COL_INLET_FLOW},
    {2098, IDS_OG_COL_FLOW_LENGTH},    {2038, IDS_OG_COL_GRADIENT},     {2100, IDS_OG_COL_RUNOFF},
    {2101, IDS_OG_COL_RETARDATION},    {2084, IDS_OG_TAB_AREA_INFLOW},  {2085, IDS_OG_TAB_FIXED_INFLOW},
    {2086, IDS_OG_TAB_MOUNTAIN_INFLOW},
};

}  // namespace

// The module is a function-local static: it is built on the first call, and later calls hand out
// the same address. The caller must not delete it. The table given to it has static storage, so it
// lives as long as the module does.
ModuleHandle GetObjectGridModuleHandle() {
  static const CModule module("DrainWrightObjectGrids", kObjectGridStrings);
  return &module;
}

// A shorthand that binds the lookup to this table's own module, so an id of another string table
// must not be passed here.
std::wstring LoadObjectGridString(uint32_t id) { return LoadResString(GetObjectGridModuleHandle(), id); }

// Translates a key in two steps, key to id and id to text. For example 2096 gives
// IDS_OG_COL_RATIOSET_NUMBER, whose English text is "Coefficient set number". Not every key gives
// a heading: 3307 gives a unit, and 2092 and 3137 give a list whose items each end in a line
// break. The order of those items is their index, so a translation must keep it.
std::wstring ColumnKeyText(int32_t key) {
  // The pairs are not sorted by key (3029 stands before 2005), so they are searched from the front
  // and the first match wins. A key entered twice would show only its first text.
  for (const auto& [column, id] : kColumnKeyTexts)
    if (column == key) return LoadObjectGridString(id);
  // A key such as 2071, which is in no pair, ends here without a string being loaded.
  return {};
}

}  // namespace dw::objectgrids
