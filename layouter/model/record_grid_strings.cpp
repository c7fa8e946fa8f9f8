#include "layouter/model/record_grid_strings.h"

namespace dw::layouter {

namespace {

constexpr StringResource kRecordGridStrings[] = {
    {IDS_UPPER_BELT_CAPTION, L"DL上段設定", L"DL Upper section setting"},
    {IDS_FONT_COL_VECTOR, L"ベクトルフォント", L"Vector font"},
    {IDS_FONT_COL_FACE, L"フォント", L"Font"},
    {IDS_FONT_COL_SIZE, L"サイズ(mm)", L"Size(mm)"},
    {IDS_FONT_COL_SPACING, L"行間(mm)", L"Line spacing (mm)"},
    {IDS_FONT_COL_SCALE, L"ベクトルフォント倍率", L"Vector font scale"},
    {IDS_FONT_VECTOR_ITEMS, L"使用\n不使用\n", L"Use\nDisuse\n"},
    {IDS_FONT_DEFAULT_FACE, L"IPAGothic", L"Courier New"},
    {IDS_UPPER_KIND_ITEMS,
     L"空白\n管渠表示\n路線番号\n勾配\n路線距離\nマンホール間距離\n段差\n管種\n揚程\nスパン番号\n単独／補助\n"
     L"区間データ文字列\n",
     L"Blank\nDisplay Conduits\nRoute number\nSlope\nRoute distance\nDistance between the manhole\nStep\n"
     L"Pipe type\nLift height\nSpan number\nNon-subsidized / Subsidized\nString of segment data\n"},
    {IDS_UPPER_COL_ITEM_NUMBER, L"区間データ項目番号", L"Section data item number"},
    {IDS_UPPER_COL_HEIGHT, L"項目の高さ(mm)", L"Item Height(mm)"},
    {IDS_UPPER_COL_CLINE, L"中心線の描画", L"Draw a centerline"},
    {IDS_UPPER_COL_CARROW, L"中心線矢印の描画", L"Draw a centerline arrow"},
    {IDS_UPPER_DRAW_ITEMS, L"描画する\n描画しない\n", L"Draw\nDo not draw\n"},
    {IDS_UPPER_DATA_VIEW_STYLE, L"データ表示形式", L"Data View Style"},
    {IDS_DRAW_MODE_LEGACY, L"従来形式", L"Legacy format"},
    {IDS_DRAW_MODE_LATEST, L"最新形式", L"Latest format"},
    {IDS_UPPER_DETAIL_CAPTION, L"DL上段項目の詳細設定", L"Detailed settings for datum line upper section items"},
    {IDS_UPPER_DETAIL_DRAW_MODE, L"描画形式", L"Drawing mode"},
    {IDS_UPPER_DETAIL_DRAW_CODE_ZERO, L"コード0のマンホールを描画", L"Draw codezero manhole"},
    {IDS_UPPER_DETAIL_SUM_UNIT, L"集計単位", L"Aggregate unit"},
    {IDS_UPPER_DETAIL_SUM_LAYOUT, L"レイアウト", L"Layout"},
    {IDS_UPPER_DETAIL_SUM_ROUTE, L"路線番号", L"Route number"},
    {IDS_UPPER_DETAIL_SUM_EXTENSION, L"延長路線番号", L"Extension route number"},
    {IDS_FONT_PICK_BOLD, L"太字", L"Bold"},
    {IDS_FONT_PICK_ITALIC, L"斜体", L"Italic"},
    {IDS_FONT_PICK_UNDERLINE, L"下線", L"Underline"},
    {IDS_FONT_PICK_STRIKE_OUT, L"取り消し線", L"Strikeout"},
    {IDS_FONT_CAPTION, L"フォント設定", L"Font setting"},
    {IDS_FONT_SCALE_VIEW, L"ベクトルフォント倍率(表示)", L"Vector font scale(Display)"},
    {IDS_FONT_SCALE_DXF, L"ベクトルフォント倍率(DXF)", L"Vector font scale(DXF)"},
    {IDS_FONT_EM_SCALE, L"全角倍率", L"Em scale"},
    {IDS_FONT_HALF_SCALE, L"半角倍率", L"Half scale"},
    {IDS_FONT_ACAD_MODE, L"AutoCADモード", L"AutoCAD mode"},
    {IDS_FONT_ACAD_NONE, L"使用しない", L"Not used"},
    {IDS_FONT_ACAD_SIZE, L"TrueTypeサイズ優先", L"TrueType size priority"},
    {IDS_FONT_ACAD_LOOKS, L"TrueType見た目優先", L"TrueType looks priority"},
};

}  // namespace

std::span<const StringResource> RecordGridStringTable() { return kRecordGridStrings; }

}  // namespace dw::layouter
