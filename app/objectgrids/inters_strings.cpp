// The string table of the underground-facility view.
#include "app/objectgrids/inters_strings.h"

#include "app/objectgrids/objectgrid_common.h"

namespace dw::objectgrids {

namespace {

// Each entry is an id, the Japanese text and the English text. The IDS_IT_LIST_ entries hold a
// drop list's items split by "\n", and an item's position is its index: in the height-standard
// list "Crown elevation" is item 2, counted from 0. Both languages must therefore keep the same
// items in the same order, and new items belong where they shift no existing index. The "%1" to
// "%3" marks must also appear in both texts, or an argument is lost in one language. Heading ids
// double as the grid's column keys, so IDS_IT_SPAN and kColItSpan are both 2014 and must change
// together.
constexpr StringResource kIntersStrings[] = {
    {IDS_IT_ROUTE, L"路線番号", L"Route number"},
    {IDS_IT_CLASS, L"種別", L"Class"},
    {IDS_IT_SPAN_COUNT, L"スパン数", L"Number of spans"},
    {IDS_IT_SPAN, L"スパン番号", L"Span number"},
    {IDS_IT_DISTANCE, L"距離", L"Distance"},
    {IDS_IT_HEIGHT_STD, L"高さ基準", L"Height standard"},
    {IDS_IT_HEIGHT, L"高さ", L"Height"},
    {IDS_IT_SHAPE, L"形状", L"Shape"},
    {IDS_IT_WIDTH, L"管幅", L"Pipe width"},
    {IDS_IT_PIPE_HEIGHT, L"管高", L"Pipe height"},
    {IDS_IT_UPPER_GAP, L"上部離隔", L"Upper clearance"},
    {IDS_IT_LOWER_GAP, L"下部離隔", L"Lower clearance"},
    {IDS_IT_WIDTH_DEF, L"幅考慮", L"Width consideration"},
    {IDS_IT_DESIGN_DEF, L"設計考慮", L"Design consideration"},
    {IDS_IT_REF_STD, L"基準位置", L"Reference standard"},
    {IDS_IT_DRAWING, L"縦断図表現", L"Longitudinal graphic representation"},
    {IDS_IT_LIST_HEIGHT_STD, L"計画土被り\n現況土被り\n天端高\n中心高\n底高",
     L"Planned covering\nExisting covering\nCrown elevation\nCenter elevation\nBottom elevation"},
    {IDS_IT_LIST_CLASS, L"上水\n雨水\n汚水\n水路\nガス\n電気\n電話",
     L"Water\nStorm\nSanitary\nChannel\nGas\nElectric\nPhone"},
    {IDS_IT_LIST_CONSIDER, L"考慮する\n考慮しない", L"Consider\nNot consider"},
    {IDS_IT_LIST_REF_STD, L"標準\n上流\n下流", L"Standard\nUpstream\nDownstream"},
    {IDS_IT_LIST_DRAWING, L"描画する\n描画しない", L"Drawing\nNot drawing"},
    {IDS_IT_LIST_SHAPE, L"管種コード\n円形\n正方形\n矩形\nなし", L"Pipe code\nCircle\nSquare\nRectangle\nNone"},
    {IDS_IT_ENTER_ROUTE, L"路線番号を入力してください。", L"Enter the route number."},
    {IDS_IT_LEADER, L"引出し文字列", L"Leader string"},
    {IDS_IT_LINES, L"条数", L"Number of lines"},
    {IDS_IT_ROWS, L"段数", L"Number of rows"},
    {IDS_IT_ROUTE_MISSING, L"指定された路線番号（ %1 ）は存在しません。",
     L"The specified route number ( %1 ) does not exist."},
    {IDS_IT_RANGE, L"%1は%2から%3の範囲で入力してください。", L"Enter %1 in the range of %2 to %3."},
    {IDS_IT_ZERO, L"0", L"0"},
    {IDS_IT_INVALID, L"入力値が不正です。", L"Input value is invalid."},
    {IDS_IT_TITLE, L"地下埋設物データ", L"Underground facility data"},
    {IDS_IT_SET_BREAK_MENU, L"ブレークポイントの設定(&K)\tF9", L"Set Break point(&K)\tF9"},
    {IDS_IT_CLEAR_BREAK_MENU, L"ブレークポイントの解除(&K)\tF9", L"Clear Break point(&K)\tF9"},
    {IDS_IT_NO_BREAK_SPAN, L"ブレークポイントを設定するスパンが見つかりません。路線長と距離を確認してください。",
     L"Cannot find span to set breakpoints. Check route length and distance."},
    {IDS_IT_COLUMN_SET, L"地下埋設物ビュー", L"Underground Facility View"},
    {IDS_IT_DIRECTION, L"方向", L"Direction"},
    {IDS_IT_LIST_DIRECTION, L"上流から\n下流から", L"From upstream\nFrom downstream"},
    {IDS_IT_SET_BREAK_BUTTON, L"ブレークポイント設定", L"Set break point"},
    {IDS_IT_CLEAR_BREAK_BUTTON, L"ブレークポイント解除", L"Clear break point"},
    {IDS_IT_LEFT_OUT, L"HXで対応していない種類の地下埋設物が%1件あります。これらのデータは表示できません。",
     L"We detected %1 underground facility of a type not supported by the HX.These data cannot be displayed."},
    {IDS_IT_INVALID_FOR, L"%1の入力値が不正です。", L"Invalid input value for %1."},
    {IDS_IT_ORDER, L"入力順", L"Input order"},
    {IDS_IT_UNIT_M, L"m", L"m"},
    {IDS_IT_READ_ONLY, L"セル（%1）は読み取り専用です。読み取り専用セルの値は変更できません。",
     L"Cell (%1) is read-only. The value of the read-only cell cannot be changed."},
};

}  // namespace

ModuleHandle GetIntersModuleHandle() {
  // Built on the first call and kept for the rest of the run, so each caller gets the same pointer
  // and none may delete it. Being local to the function, it is also ready when other static
  // objects ask for a text during start-up.
  static const CModule module("DrainWrightInters", kIntersStrings);
  return &module;
}

// The handle ties the lookup to this view's table, so an id has to be listed above to be found
// here.
std::wstring LoadIntersString(uint32_t id) { return LoadResString(GetIntersModuleHandle(), id); }

// The arguments are finished texts, so callers turn numbers into strings first. With IDS_IT_RANGE
// and the arguments "Span number", "1" and "12", the English text becomes "Enter Span number in
// the range of 1 to 12."
std::wstring FormatInters(uint32_t id, std::initializer_list<std::wstring> arguments) {
  return ReplaceArguments(LoadIntersString(id), arguments);
}

}  // namespace dw::objectgrids
