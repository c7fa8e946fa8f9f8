/*
 * Supplies the Japanese and English texts for the record grids and the pen, font and range value
 * dialogs. Each row pairs one string id with the Japanese text first and the English text second,
 * and RecordGridStringTable hands the whole array to the caller as a span. The data is constant
 * and built at compile time, so there is no set-up call, no state and no order of calls to
 * respect. Looking up an id and choosing the language are left to the code that receives the span.
 */
#include "layouter/model/record_grid_strings.h"

namespace dw::layouter {

namespace {

// Texts holding \n are lists for one column: each entry ends with \n, the last one included, and
// an entry is known by its position. Both languages must therefore keep the same count and order,
// as the 12 entries of IDS_UPPER_KIND_ITEMS do. Lists that look alike are not interchangeable: the
// second colour is blue in IDS_PEN_VIEW_COLORS but red in IDS_PEN_SXF_COLORS, and the widths start
// at 0.1 in one list and at 0.13 in the other. IDS_FONT_DEFAULT_FACE is a font name for each
// language, not a translation, so the two differ on purpose.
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
    {IDS_PEN_COL_NUMBER, L"ペン番号", L"Pen number"},
    {IDS_PEN_COL_VIEW_COLOR, L"VIEW色", L"VIEW Color"},
    {IDS_PEN_COL_VIEW_WIDTH, L"VIEW線幅", L"VIEW Line Width"},
    {IDS_PEN_COL_CAD_LAYER, L"CADレイヤ", L"CAD Layers"},
    {IDS_PEN_COL_CAD_COLOR, L"CAD色", L"CAD Color"},
    {IDS_PEN_COL_SXF_LAYER, L"SXFレイヤ", L"SXF Layers"},
    {IDS_PEN_COL_SXF_COLOR, L"SXF色", L"SXF Color"},
    {IDS_PEN_COL_SXF_WIDTH, L"SXF線幅", L"SXF Line Width"},
    {IDS_PEN_VIEW_COLORS,
     L"黒\n青\n緑\nシアン\n赤\nマゼンタ\n黄\n白\n濃い青\n濃い緑\n青緑\n茶\n濃い紫\nオリーブ\n濃い灰\n薄い灰\n",
     L"Black\nBlue\nGreen\nCyan\nRed\nMagenta\nYellow\nWhite\nDark blue\nDark green\nGreen blue\nBrown\n"
     L"Dark purple\nOlive\nDark gray\nLight gray\n"},
    {IDS_PEN_SXF_COLORS, L"黒\n赤\n緑\n青\n黄\nマゼンタ\nシアン\n白\n牡丹\n茶\nオレンジ\n薄緑\n明青\n青紫\n明灰\n暗灰\n",
     L"Black\nRed\nGreen\nBlue\nYellow\nMagenta\nCyan\nWhite\nDeep pink\nBrown\nOrange\nLight green\n"
     L"Light blue\nLavender\nLight gray\nDark gray\n"},
    {IDS_PEN_VIEW_WIDTHS, L"0.1\n0.2\n0.3\n0.4\n0.5\n0.7\n1.0\n1.4\n2.0\n", L"0.1\n0.2\n0.3\n0.4\n0.5\n0.7\n1.0\n1.4\n2.0\n"},
    {IDS_PEN_SXF_WIDTHS, L"0.13\n0.18\n0.25\n0.35\n0.5\n0.7\n1.0\n1.4\n2.0\n",
     L"0.13\n0.18\n0.25\n0.35\n0.5\n0.7\n1.0\n1.4\n2.0\n"},
    {IDS_PEN_LINE_TYPES, L"実線\n破線\n点線\n一点鎖線\n二点鎖線\n", L"Solid\nDashed\nDotted\nSingle Dash\nDouble Dash\n"},
    {IDS_PEN_CAD_LINE_TYPES, L"実線\n破線\n点線\n一点鎖線\n二点鎖線\n", L"Solid\nDashed\nDotted\nSingle Dash\nDouble Dash\n"},
    {IDS_PEN_SXF_LINE_TYPES,
     L"実線\n破線\n跳び破線\n一点長鎖線\n二点長鎖線\n三点長鎖線\n点線\n一点鎖線\n二点鎖線\n一点短鎖線\n"
     L"一点二短鎖線\n二点短鎖線\n二点二短鎖線\n三点短鎖線\n三点二短鎖線\n",
     L"Continuous line\nDashed line\nJumped dash line\nDotted long dashed line\nTwo dotted long dashed line\n"
     L"Three dotted long dashed line\nDotted line\nDashed dotted line\nDouble-dashed line\nPoint short dashed line\n"
     L"Point two short dashed line\nDouble-dotted short dashed line\nTwo point two short dashed lines\n"
     L"Three-point dashed line short\nThree point two short dashed lines\n"},
    {IDS_PEN_COL_VIEW_TYPE, L"VIEW線種", L"VIEW linetype"},
    {IDS_PEN_COL_CAD_TYPE, L"CAD線種", L"CAD linetype"},
    {IDS_PEN_COL_SXF_TYPE, L"SXF線種", L"SXF linetype"},
    {IDS_PEN_CAPTION, L"ペン設定", L"Pen settings"},
    {IDS_PEN_UNDEFINED_TYPE, L"未定義の種類", L"Undefined type"},
    {IDS_PEN_VIEW_SIMPLE, L"簡易表示", L"Simplified view"},
    {IDS_PEN_VIEW_NORMAL, L"標準表示", L"Normal view"},
    {IDS_PEN_VIEW_DETAIL, L"詳細表示", L"Detail view"},
    {IDS_PEN_HIDE, L"非表示", L"Hide"},
    {IDS_PEN_MIXED_HINT, L"この項目には複数の値が選択されています。個々の値は詳細表示で確認できます。",
     L"There are multiple selections for this item. Individual items can be viewed in the detailed view."},
    {IDS_PEN_BY_LAYER, L"ByLayer", L"ByLayer"},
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

// The span points straight at the constant array, so nothing is copied and it stays valid for the
// whole run of the program. Its length comes from the array itself, so a new row is included
// without a count to adjust.
std::span<const StringResource> RecordGridStringTable() { return kRecordGridStrings; }

}  // namespace dw::layouter
