// The string table of the extraction condition, percolation and drawing output file dialogs.
#include "app/outputdialogs/output_strings.h"

namespace dw::outdlg {

namespace {

// Supplies the Japanese and English texts of these dialogs by id, from one constant table wrapped
// in one module object. LoadOutString fetches a text as it stands, and FormatOutString fetches it
// and then fills %1 and %2, as ProposedBaseFileName does for the section name. Both languages of a
// row must carry the same marks, or an argument would vanish in one of them. The five inlet types
// are offsets from IDS_INLET_TYPE_FIRST, in the same order as types 0 to 4 of CMholePaneCalc: two
// sized by diameter, two by width, one by width and length.
constexpr StringResource kOutStrings[] = {
    {IDS_SPECIFY_FOLDER, L"フォルダ名を指定してください。", L"Specify the folder name."},
    {IDS_SPECIFY_BASE_FILE, L"ベースファイル名を指定してください。", L"Specify the basefile name."},
    {IDS_SPECIFY_FILE, L"ファイル名を指定してください。", L"Specify the file name."},
    {IDS_NAME_TOO_LONG, L"出力ファイル名が256文字を超えています。", L"Output file name exceeds 256 characters."},
    {IDS_INLET_TYPE_FIRST, L"円筒ます(側面及び底面)", L"Cylindrical inlet(side and bottom face)"},
    {IDS_INLET_TYPE_FIRST + 1, L"円筒ます(底面)", L"Cylindrical inlet(bottom face)"},
    {IDS_INLET_TYPE_FIRST + 2, L"正方形ます(側面及び底面)", L"Square inlet(side and bottom face)"},
    {IDS_INLET_TYPE_FIRST + 3, L"正方形ます(底面)", L"Square inlet(bottom face)"},
    {IDS_INLET_TYPE_FIRST + 4, L"矩形ます(側面及び底面)", L"Rectangle inlet(side and bottom face)"},
    {IDS_SECTION_BASE_NAME, L"%1(%2) - 縦断図", L"%1(%2) - Longitudinal Section"},
    {IDS_SHEET_CONDITIONS_NAMED, L"流量表出力抽出条件 - %1", L"Flow Report Output Extraction Conditions - %1"},
    {IDS_INVALID_FILE_NAME, L"ファイル名が不正です。ファイル名に %1 は使用できません。",
     L"Invalid file name. Cannot use %1 in file name."},
    {IDS_TARGET, L"対象", L"Target"},
    {IDS_SHEET_CONDITIONS, L"流量表出力抽出条件", L"Flow Report Output Extraction Conditions"},
    {IDS_FILTER_ROUTE_CLASS, L"路線区分で絞り込む", L"Filtering by route class"},
    {IDS_MAIN_LINE, L"幹線", L"Main line"},
    {IDS_BRANCH_LINE, L"枝線", L"Branch line"},
    {IDS_FILTER_ROUTE_ATTRIBUTES, L"路線属性で絞り込む", L"Filtering by route attributes"},
    {IDS_NEWLY, L"新設", L"Newly"},
    {IDS_EXISTING, L"既設", L"Existing"},
    {IDS_PLANNED, L"計画", L"Planned"},
    {IDS_FILTER_SPAN_ATTRIBUTES, L"スパン属性で絞り込む", L"Filtering by span attributes"},
    {IDS_NO_SUBSIDY, L"補助対象外", L"No Subsidy"},
    {IDS_SUBSIDY, L"補助対象", L"Subsidy"},
    {IDS_FILTER_DIAMETER, L"管径で絞り込む", L"Filtering by pipe diameter"},
    {IDS_NOMINAL_DIAMETER, L"呼び径:", L"Nominal diameter:"},
    {IDS_WIDTH, L"幅:", L"Width:"},
    {IDS_FILTER_COVER, L"土被りで絞り込む", L"Filtering by covering"},
    {IDS_COVERING, L"土被り:", L"Covering:"},
    {IDS_FILTER_DEPTH, L"掘削深で絞り込む", L"Filtering by Digging depth"},
    {IDS_DIGGING_DEPTH, L"掘削深:", L"Digging depth:"},
    {IDS_ALL_CONDITIONS, L"すべての条件を満たす", L"All conditions must be met"},
    {IDS_ANY_CONDITION, L"いずれかの条件を満たす", L"Any one of the conditions"},
    {IDS_ROUTE, L"路線", L"Route"},
    {IDS_SPAN, L"スパン", L"Span"},
    {IDS_AVERAGE, L"平均", L"Average"},
    {IDS_MAX, L"最大", L"Max"},
    {IDS_TARGET_LABEL, L"対象:", L"Target:"},
    {IDS_MODE_LABEL, L"方法:", L"Mode:"},
    {IDS_M_OR_MORE, L"m 以上", L"m or more"},
    {IDS_FILTER_ADDED_AREA, L"追加面積で絞り込む", L"Filtering by additional area"},
    {IDS_ADDED_AREA, L"追加面積:", L"Additional area:"},
    {IDS_PERCOLATION_AMOUNT, L"浸透量比率計算", L"Percolation amount ratio calculation"},
    {IDS_SPECIFIC_INFILTRATION, L"比浸透量計算", L"Specific Infiltration capacity calculation"},
    {IDS_K_LABEL, L"比浸透量 K:", L"Specific Infiltration capacity K:"},
    {IDS_H_LABEL, L"設計水頭 H:", L"Design hydraulic head H:"},
    {IDS_D_LABEL, L"施設直径 D:", L"Diameter of facility D:"},
    {IDS_W_LABEL, L"施設幅 W:", L"Width of facility W:"},
    {IDS_L_LABEL, L"施設長さ L:", L"Length of facility L:"},
    {IDS_VARIABLE, L"変数 %1:", L"Variable %1:"},
    {IDS_TYPE_LABEL, L"種類:", L"Type:"},
    {IDS_FORMULA_LABEL, L"計算式:", L"Calculation formula:"},
    {IDS_COEFFICIENT_FORMULA, L"係数 %1 式:", L"Coefficient %1 formula:"},
    {IDS_CALCULATE, L"計算", L"Calculate"},
    {IDS_CLOSE, L"閉じる", L"Close"},
    {IDS_COEFFICIENT_A, L"係数 a:", L"Coefficient a:"},
    {IDS_OUTPUT_FILE, L"出力ファイル", L"Output file"},
    {IDS_OUTPUT_RANGE, L"出力範囲", L"Output range"},
    {IDS_ALL, L"すべて", L"All"},
    {IDS_SPECIFY_PAGE, L"ページ指定", L"Specify page"},
    {IDS_CURRENT_PAGE, L"現在のページ", L"Current page"},
    {IDS_START, L"開始:", L"Start:"},
    {IDS_END, L"終了:", L"End:"},
    {IDS_FOLDER, L"フォルダ", L"Folder"},
    {IDS_BASE_FILE, L"ベースファイル名:", L"Base file name:"},
    {IDS_FILE, L"ファイル", L"File"},
    {IDS_INFORMATION, L"情報", L"Information"},
    {IDS_AUTHOR, L"作成者:", L"Author:"},
    {IDS_DEPARTMENT, L"部署:", L"Department:"},
    {IDS_LAYER, L"レイヤ...", L"Layer..."},
    {IDS_RESTORE_INITIAL, L"初期値に戻す", L"Restore initial values"},
    {IDS_OK, L"OK", L"OK"},
    {IDS_CANCEL, L"キャンセル", L"Cancel"},
    {IDS_CONDITIONS, L"条件の組み合わせ", L"Combination"},
    {IDS_ENTER_NUMBER, L"数値を入力してください。", L"Please enter a number."},
};

}  // namespace

// The handle that ties LoadOutString to this table and not to another library's. Ids are looked up
// together with the module, so the handle and the id have to come from the same library.
ModuleHandle GetOutputDialogsModuleHandle() {
  // Built when first needed and kept until the program ends, so the returned address stays good
  // for later calls.
  static const CModule module("dwoutputdialogs", kOutStrings);
  return &module;
}

// Marks such as %1 are still in the text returned here; a text that has them should be fetched
// through FormatOutString.
std::wstring LoadOutString(uint32_t id) { return LoadResString(GetOutputDialogsModuleHandle(), id); }

// Fills the marks of a loaded text. IDS_SECTION_BASE_NAME in English with "P" and "W" goes from
// "%1(%2) - Longitudinal Section" to "P(%2) - ..." and then to "P(W) - ...". With a2 left out, a
// %2 in the text is replaced by nothing, while texts that have only %1 are unaffected.
std::wstring FormatOutString(uint32_t id, const std::wstring& a1, const std::wstring& a2) {
  std::wstring text = LoadOutString(id);
  // Pointers, because an array cannot hold references. They point at the caller's arguments and
  // are used only within this call.
  const std::wstring* args[] = {&a1, &a2};
  for (int i = 0; i < 2; ++i) {
    // Marks count from 1 and the array from 0, so i = 0 looks for "%1". A third argument needs
    // both a new array entry and a higher loop bound.
    const std::wstring mark = L"%" + std::to_wstring(i + 1);
    // Each step moves past what was just inserted, so an argument containing its own mark does not
    // keep the loop running. A mark that occurs several times is replaced at each place.
    for (size_t at = text.find(mark); at != std::wstring::npos; at = text.find(mark, at + args[i]->size()))
      text.replace(at, mark.size(), *args[i]);
  }
  return text;
}

}  // namespace dw::outdlg
