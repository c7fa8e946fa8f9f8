/*
 * Holds the bilingual texts of the network grids in one constant table and serves them through a
 * module of their own. Each row pairs an id with its Japanese and its English text, and a lookup
 * by id goes through the module handle to the text of the language in effect. The handle leads to
 * a single module object that is built at the first request and shared by all later ones. Because
 * the lookup names this module, an id that another table also uses still gives the text kept here.
 */
#include "app/grids/net_grid_strings.h"

namespace dw {

namespace {

// Both languages of a row must keep the same %1 marks, since the caller fills them without knowing
// which text it got. In an entry list every entry ends with a line break and its place gives its
// index: in 2049 Main is 0 and Branch is 1, so reordering a list changes what an index means. In
// the menu texts the ampersand marks the access key and the tab sets off the shortcut. The spaces
// at the end of heading 2751 are part of the text, so an exact comparison with the bare word
// fails.
constexpr StringResource kNetGridStrings[] = {
    // Headings.
    {3029, L"入力順序", L"Input order"},
    {2005, L"路線番号", L"Route number"},
    {2006, L"接続先路線番号", L"Connecting route number"},
    {2007, L"種別", L"Class"},
    {2008, L"属性", L"Attribute"},
    {2009, L"面積", L"Area"},
    {2010, L"路線長", L"Route length"},
    {2011, L"スパン数", L"Number of spans"},
    {2012, L"現況地盤高", L"Existing GL"},
    {2013, L"計画地盤高", L"Planned GL"},
    {2014, L"スパン番号", L"Span number"},
    {2016, L"スパン長", L"Span length"},
    {2037, L"管断面", L"Pipe section"},
    {2038, L"勾配", L"Gradient"},
    {2039, L"起点管底高", L"Upstream pipe bottom height"},
    {2040, L"終点管底高", L"Downstream pipe bottom height"},
    {2043, L"副管径", L"Drop pipe diameter"},
    {2045, L"流速", L"Velocity of flow"},
    {2046, L"流下能力", L"Capacity of flow"},
    {2047, L"流出量", L"Runoff"},
    {2048, L"余裕率", L"Margin ratio"},
    {2167, L"汚水流出量", L"Sewage outflow"},
    {2168, L"雨水流出量", L"Storm outflow"},
    {2670, L"浸透量", L"Infiltration capacity"},
    {2751, L"コメント         ", L"Comment         "},
    {2916, L"終点落差", L"Downstream drop"},
    {2917, L"動水勾配", L"Hydraulic gradeline"},
    {2918, L"起点動水位", L"Upstream dynamic level"},
    {2919, L"起点現況土被り", L"Upstream existing covering"},
    {2920, L"終点現況土被り", L"Downstream existing covering"},
    {2921, L"起点計画掘削深", L"Upstream planned digging depth"},
    {2922, L"終点動水位", L"Downstream Dynamic level"},
    {2923, L"終点計画掘削深", L"Downstream planned digging depth"},
    {2924, L"起点現況掘削深", L"Upstream existing digging depth"},
    {2925, L"終点現況掘削深", L"Downstream existing digging depth"},
    {3271, L"拡張番号", L"Extended number"},
    {3292, L"流達時間", L"Concentration time"},
    {3333, L"起点計画土被り", L"Upstream planned covering"},
    {3334, L"終点計画土被り", L"Downstream planned covering"},
    {2278, L"路線データ", L"Route data"},
    {2279, L"スパンデータ", L"Span data"},
    {2284, L"縦断設計ビュー", L"Longitudinal design view"},
    {2051, L"補助対象外\n補助対象\n", L"Non-subsidized\nSubsidized\n"},
    {2015, L"最小ステップ", L"Minimum step"},
    {2181, L"右戸数", L"Number of right household"},
    {2182, L"左戸数", L"Number of left household"},
    {2511, L"スパンX座標", L"Span X coordinate"},
    {2512, L"スパンY座標", L"Span Y coordinate"},
    {2722, L"既設管断面", L"Existing pipe section"},
    {2723, L"既設管勾配", L"Existing pipe slope"},
    {2724, L"既設管起点管底高", L"Existing pipe upstream level"},
    {2725, L"既設管終点管底高", L"Existing pipe downstream level"},
    {3308, L"戸", L"houses"},
    // Units and entry lists.
    {3299, L"[%1]", L"[%1]"},
    {3301, L"m", L"m"},
    {3302, L"‰", L"‰"},
    {3303, L"分", L"min"},
    {3304, L"m/s", L"m/s"},
    {3305, L"m3/s", L"m3/s"},
    {3306, L"%", L"%"},
    {3307, L"ha", L"ha"},
    {2049, L"幹線\n枝線\n", L"Main\nBranch\n"},
    {2050, L"新設\n既設\n計画\n", L"Newly\nExisting\nPlanned\n"},
    // Messages.
    {IDS_NET_INPUT_INVALID, L"入力値が不正です。", L"Input value is invalid."},
    {IDS_NET_ROUTE_DELETE_CAPTION, L"路線削除の確認", L"Confirmation of route deletion"},
    {IDS_NET_NO_ROUTENUM, L"路線番号を入力してください。", L"Enter the route number."},
    {IDS_NET_INFINITE, L"無限大", L"Infinite"},
    {IDS_NET_RESERVED_ROUTENUM,
     L"指定された路線番号 %1 は流末名として使われています。流末名と重複しない名前を入力してください。",
     L"The specified route number %1 is reserved as the flow end point name. Please enter a name that does not "
     L"duplicate the flow end point name."},
    {IDS_NET_SET_BREAK_MENU, L"ブレークポイントの設定(&K)\tF9", L"Set Break point(&K)\tF9"},
    {IDS_NET_CLEAR_BREAK_MENU, L"ブレークポイントの解除(&K)\tF9", L"Clear Break point(&K)\tF9"},
    {IDS_NET_SPAN_COUNT_ZERO, L"スパン数には0より大きい値を入力してください。",
     L"Enter a value greater than 0 for the number of spans."},
    {IDS_NET_DUPLICATE_ROUTENUM, L"路線番号が重複しています。重複しない路線番号を入力してください。",
     L"Duplicate route number. Please enter a unique route number."},
    {IDS_NET_DOWNMOST_ROUTENUM,
     L"指定された路線番号 %1 は最下流路線の接続先路線番号に使われています。最下流路線の接続先路線番号と重複しない路線番号を入力してください。",
     L"The specified route number %1 is used for the destination route number of the most downstream route. Please "
     L"enter the route number so that it does not duplicate the downstream most route's destination route number."},
    {IDS_NET_FLOW_END_CAPTION, L"流末再設定の確認", L"Confirmation of flow end reconfiguration"},
    {IDS_NET_UPSTREAM_CONNECT, L"上流への接続はできません。", L"Upstream connection is not allowed."},
    {IDS_NET_SAME_ROUTE_CONNECT, L"路線番号と接続先路線番号が重複しています。",
     L"Duplicate route number and destination route number."},
    {IDS_NET_NO_CONNECTNUM, L"接続先路線番号を入力してください。", L"Enter the destination route number."},
    {IDS_NET_SECTION_UNKNOWN, L"管断面コード(%1)は存在しません。", L"Pipe section code(%1) does not exist."},
    {IDS_NET_MINSTEP_RELEASED, L"他の固定条件により最小ステップの固定を解除しました。",
     L"Minimum step fixation has been released due to other fixation conditions."},
    {IDS_NET_DIVIDE_FIXED, L"この路線 %1 はスパン数が固定されています。\n分割しますか？",
     L"This route %1 has a fixed number of spans.\nDo you want to split it?"},
    {IDS_NET_CONFIRMATION, L"確認", L"Confirmation"},
    {IDS_NET_CONNECT_FIXED_SPANS, L"固定データのあるスパンが選択されています。\n結合しますか？",
     L"The span for which fixed data exists is selected.\nDo you want to connect it?"},
    {IDS_NET_CONNECT_FIXED_ROUTE, L"この路線 %1 はスパン数が固定されています。\n結合しますか？",
     L"This route %1 has a fixed number of spans.\nDo you want to connect it?"},
    {IDS_NET_SET_BREAK, L"ブレークポイントの設定", L"Set break point"},
    {IDS_NET_CLEAR_BREAK, L"ブレークポイントの解除", L"Clear break point"},
    {IDS_NET_COVER_BELOW_MIN, L"入力された土被りが最小土被り %1 より小さい値です。",
     L"The entered covering value is less than the minimum covering value %1."},
    {IDS_NET_INVALID_FOR_COLUMN, L"%1の入力値が不正です。", L"Invalid input value for %1."},
    {IDS_NET_DELETE_UPSTREAM,
     L"路線 %1 の上流路線も削除しますか？\n削除しない場合、上流路線は流末に接続されます。",
     L"Are you sure you want to delete the upstream line of route %1?\nIf not deleted, the upstream route will be "
     L"connected to the terminus."},
    {IDS_NET_MAKE_FLOW_END, L"路線 %1 を流末にしますか？", L"Are you sure you want to set route %1 as the end of the flow?"},
};

}  // namespace

// The returned pointer stays valid until the process ends its static objects, and callers must not
// delete it. Every call returns the same address, so handles can be compared.
ModuleHandle GetNetGridModuleHandle() {
  // Being local, the module is built at the first call, so code that runs during static
  // initialisation elsewhere can already ask for a text. The language guarantees that two threads
  // calling at once build it only once. The string table has static storage and outlives every use
  // of it.
  static const CModule module("DrainWrightNetworkGrids", kNetGridStrings);
  return &module;
}

// Returns the raw text with its %1 marks still in place; filling them is left to the caller. For
// IDS_NET_SECTION_UNKNOWN, for instance, the section code has to be put in before the line is
// shown.
std::wstring LoadNetGridString(uint32_t id) { return LoadResString(GetNetGridModuleHandle(), id); }

}  // namespace dw
