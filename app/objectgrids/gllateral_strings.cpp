// The string table of the ground-level change point and house-connection views.
#include "app/objectgrids/gllateral_strings.h"

#include "app/objectgrids/objectgrid_common.h"

namespace dw::objectgrids {

namespace {

// Supplies the Japanese and English texts of both views by numeric id. Callers go through
// LoadGlLateralString or FormatGlLateral, which read the table by way of one shared module object.
// List texts hold their items separated by line breaks, and an item's position is the index that
// the grid stores, so reordering items would change what existing data shows: in the class list 0
// is Planned and 1 is Existing. A placeholder such as %1 must appear in both languages, since the
// same arguments fill either text.
constexpr StringResource kGlLateralStrings[] = {
    {IDS_GL_ROUTE, L"路線番号", L"Route number"},
    {IDS_GL_CLASS, L"種別", L"Class"},
    {IDS_GL_SPAN_COUNT, L"スパン数", L"Number of spans"},
    {IDS_GL_SPAN, L"スパン番号", L"Span number"},
    {IDS_GL_STATION, L"測点番号", L"Station number"},
    {IDS_GL_DISTANCE, L"距離", L"Distance"},
    {IDS_GL_HEIGHT_STD, L"高さ基準", L"Height standard"},
    {IDS_GL_HEIGHT, L"高さ", L"Height"},
    {IDS_LA_UPPER_GAP, L"上部離隔", L"Upper clearance"},
    {IDS_LA_LOWER_GAP, L"下部離隔", L"Lower clearance"},
    {IDS_LA_WIDTH_DEF, L"幅考慮", L"Width consideration"},
    {IDS_LA_DESIGN_DEF, L"設計考慮", L"Design consideration"},
    {IDS_LA_DRAWING, L"縦断図表現", L"Longitudinal graphic representation"},
    {IDS_LA_LIST_CONSIDER, L"考慮する\n考慮しない", L"Consider\nNot consider"},
    {IDS_LA_LIST_DRAWING, L"描画する\n描画しない", L"Drawing\nNot drawing"},
    {IDS_GL_ENTER_ROUTE, L"路線番号を入力してください。", L"Enter the route number."},
    {IDS_GL_LIST_HEIGHT_STD, L"計画土被り\n標高", L"Planned covering\nElevation"},
    {IDS_LA_PIPE_CODE, L"管種コード", L"Pipe code"},
    {IDS_GL_LEADER, L"引出し文字列", L"Leader string"},
    {IDS_GL_GAP, L"離隔", L"Clearance"},
    {IDS_GL_LIST_CLASS, L"計画\n現況\n計画+現況", L"Planned\nExisting\nPlanned+Existing"},
    {IDS_GL_ROUTE_MISSING, L"指定された路線番号（ %1 ）は存在しません。",
     L"The specified route number ( %1 ) does not exist."},
    {IDS_LA_RANGE, L"%1は%2から%3の範囲で入力してください。", L"Enter %1 in the range of %2 to %3."},
    {IDS_LA_ZERO, L"0", L"0"},
    {IDS_LA_INVALID, L"入力値が不正です。", L"Input value is invalid."},
    {IDS_GL_TITLE, L"地盤高変化点データ", L"Ground level change point data"},
    {IDS_LA_SPAN_X, L"スパンX座標", L"Span X coordinate"},
    {IDS_LA_SPAN_Y, L"スパンY座標", L"Span Y coordinate"},
    {IDS_GL_COLUMN_SET, L"地盤高変化点ビュー", L"Ground Level Change Point View"},
    {IDS_LA_COLUMN_SET, L"取付管ビュー", L"House Connection View"},
    {IDS_LA_LIST_HEIGHT_STD, L"計画土被り\n管底高(管外)\n管底高(管内)",
     L"Planned covering\nBottom level(outside pipe)\nBottom level(inside pipe)"},
    {IDS_GL_DIRECTION, L"方向", L"Direction"},
    {IDS_GL_LIST_DIRECTION, L"上流から\n下流から", L"From upstream\nFrom downstream"},
    {IDS_GL_INVALID_FOR, L"%1の入力値が不正です。", L"Invalid input value for %1."},
    {IDS_GL_ORDER, L"入力順", L"Input order"},
    {IDS_GL_UNIT_M, L"m", L"m"},
    {IDS_LA_TITLE, L"取付管データ", L"House connection data"},
};

}  // namespace

// The module is built on the first call and lives until the program ends, so the returned handle
// stays valid and every load shares it.
ModuleHandle GetGlLateralModuleHandle() {
  static const CModule module("DrainWrightGlLateral", kGlLateralStrings);
  return &module;
}

std::wstring LoadGlLateralString(uint32_t id) { return LoadResString(GetGlLateralModuleHandle(), id); }

// Arguments are matched by position, the first one to %1. IDS_GL_ROUTE_MISSING with "12" gives
// "The specified route number ( 12 ) does not exist." in English, and IDS_LA_RANGE needs three
// arguments.
std::wstring FormatGlLateral(uint32_t id, std::initializer_list<std::wstring> arguments) {
  return ReplaceArguments(LoadGlLateralString(id), arguments);
}

}  // namespace dw::objectgrids
