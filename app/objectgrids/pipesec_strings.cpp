// The string table of the pipe-section database view, its dialogs and the manhole database dialog.
#include "app/objectgrids/pipesec_strings.h"

#include "app/objectgrids/objectgrid_common.h"

namespace dw::objectgrids {

namespace {

// Each row holds an id, the Japanese text and the English text. Numbered marks let a translation
// reorder its arguments: for IDS_PS_CODE_OF_CLASS the class text is %1 and the code %2 in both
// languages, though English puts the code first. A translation must therefore keep the numbers'
// meaning, not their sequence. The shape and attribute lists separate items with "\n" and have
// none after the last, so a reader that expects every item to end in one must add it. Both
// languages list the items in the same order, so a position means the same item in either.
constexpr StringResource kPipesecStrings[] = {
    {IDS_PS_TITLE, L"管種データベース", L"Pipe Section DB Data"},
    {IDS_PS_FRAME_TITLE, L"%1(%2)", L"%1(%2)"},
    {IDS_PS_CLASS_TEXT, L"[%1] %2", L"[%1] %2"},
    {IDS_PS_LAST_CLASS, L"最後の管種は削除できません。", L"The last pipe type cannot be deleted."},
    {IDS_PS_DELETE_CLASS, L"管種 %1 を削除しますか？", L"Do you want to remove the %1 pipe types?"},
    {IDS_PS_CODE_DUPLICATED, L"管種コード「%1」が重複しています。", L"Section code “%1” is duplicated."},
    {IDS_PS_CODE_CHECK_DONE, L"管種コードの重複チェックが完了しました。",
     L"Duplicate section code checks have been completed."},
    {IDS_PS_CODES_DUPLICATED, L"次の管種コードが重複しています。",
     L"The following pipe sectional codes are duplicated."},
    {IDS_PS_CODE_OF_CLASS, L"%1 の %2", L"%2 of %1"},
    {IDS_PS_CALC_FAILED, L"管種の計算に失敗しました（%1 行目）。", L"Pipe section calculation failed (line %1)."},
    {IDS_PS_CALC_DONE, L"管種の計算が完了しました。", L"Pipe section calculations are now complete."},
    {IDS_PS_RUN_CALC, L"計算を実行しますか？", L"Do you want to run the calculations?"},
    {IDS_PS_DUP_KEYWORD, L"キーワードが重複しています。", L"Duplicate keywords."},
    {IDS_PS_GROUP_DUPLICATED, L"管種グループ名「%1」が重複しています。",
     L"The pipe section group name “%1” is duplicated."},
    {IDS_PS_DELETE_GROUP, L"管種グループ %1 を削除しますか？", L"Delete %1 pipe section groups?"},
    {IDS_PS_LAST_GROUP, L"最後の管種グループは削除できません。", L"The last pipe section group cannot be deleted."},
    {IDS_PS_SHAPES, L"管渠\nボックスカルバート\n開渠\nU字溝\n卵形管", L"Pipe\nCulvert\nOpen culvert\nU-shaped gutter\nEgg-shaped pipe"},
    {IDS_PS_ATTRIBUTES, L"なし\n圧送管\n推進管", L"None\nPressure Pipe\nPipe jacking"},
    {IDS_PS_FILTER_DRAW, L"縦断管種図形ファイル(*.dxf)|*.dxf||", L"Longitudinal section shape file(*.dxf)|*.dxf||"},
    {IDS_PS_FILTER_SHEET, L"計算書管種図形ファイル(*.bmp)|*.bmp||", L"Statement of account shape file(*.bmp)|*.bmp||"},
    {IDS_PS_DLG_CLASS, L"管種データ", L"Pipe Class Data"},
    {IDS_PS_L_SHAPE, L"形状", L"Shape"},
    {IDS_PS_L_KEYWORD, L"キーワード", L"Keyword"},
    {IDS_PS_L_NAME, L"名称", L"Name"},
    {IDS_PS_L_ATTRIBUTE, L"属性", L"Attribute"},
    {IDS_PS_L_SHEET_MARK, L"計算書記号", L"Calculation sheet symbol"},
    {IDS_PS_L_SHEET_FILE, L"計算書図形", L"Calculation sheet figure"},
    {IDS_PS_L_DRAW_MARK, L"縦断記号", L"Longitudinal symbol"},
    {IDS_PS_L_DRAW_FILE, L"縦断図形", L"Longitudinal figure"},
    {IDS_PS_L_SIZE_TEXT, L"寸法表記", L"Size expression"},
    {IDS_PS_L_WATER_DEPTH, L"水深率", L"Water-depth ratio"},
    {IDS_PS_L_GAP, L"余裕高", L"Allowance height"},
    {IDS_PS_L_MIN_COVER, L"最小土被り", L"Min covering"},
    {IDS_PS_L_MAX_COVER, L"最大土被り", L"Max covering"},
    {IDS_PS_L_FLOW_CALC, L"流水断面計算", L"Calculation for flow"},
    {IDS_PS_L_CALCULATE, L"計算する", L"Calculate"},
    {IDS_PS_L_NOT_CALCULATE, L"計算しない", L"Not calculate"},
    {IDS_PS_L_SLANT_CALC, L"勾配計算", L"Gradient calculation"},
    {IDS_PS_L_FORMULA, L"流量公式", L"Flow quantity formula"},
    {IDS_PS_L_KUTTER, L"クッター式", L"Kutter's formula"},
    {IDS_PS_L_MANNING, L"マニング式", L"Manning formula"},
    {IDS_PS_L_STD_V, L"初期流速", L"Initial flow velocity"},
    {IDS_PS_L_MIN_V, L"最小流速", L"Min flow velocity"},
    {IDS_PS_L_MAX_V, L"最大流速", L"Max flow velocity"},
    {IDS_PS_UNIT_PERCENT, L"%", L"%"},
    {IDS_PS_UNIT_MPS, L"m/s", L"m/s"},
    {IDS_PS_L_CALC_BUTTON, L"計算", L"Calculate"},
    {IDS_PS_DLG_GROUPS, L"管種グループ情報の編集", L"Edit Pipe Section Group Information"},
    {IDS_PS_L_GROUP, L"管種グループ", L"Pipe section group"},
    {IDS_PS_B_EDIT, L"編集", L"Edit"},
    {IDS_PS_DLG_GROUP_NAME, L"管種グループ名の編集", L"Edit Pipe Section Group Name"},
    {IDS_PS_L_CLASS, L"管種", L"Pipe class"},
    {IDS_PS_L_AUTO_CALC, L"自動計算", L"Auto-calculation"},
    {IDS_PS_RANGE, L"%1 から %2 までの数値を入力してください。", L"Enter a number between %1 and %2."},
    {IDS_PS_TOOLBAR_CREATE_FAILED, L"ツールバーの作成に失敗しました。", L"Failed to create toolbar."},
    {IDS_PS_TOOLBAR_LOAD_FAILED, L"ツールバーのリソースを読み込めませんでした。", L"Failed to load toolbar resources."},
};

}  // namespace

// The module is a function-local static, so it is constructed on the first call, even when that
// call comes from another file's static initialiser. Every caller shares this one object and must
// not delete the returned pointer.
ModuleHandle GetPipesecModuleHandle() {
  static const CModule module("DrainWrightPipesec", kPipesecStrings);
  return &module;
}

// Fetches the text through the handle function, so no separate set-up call is needed first. Marks
// such as %1 come back unreplaced; texts that have them go through FormatPipesec.
std::wstring LoadPipesecString(uint32_t id) { return LoadResString(GetPipesecModuleHandle(), id); }

// Loads the text first and then fills its marks, so the arguments follow the numbers, whatever the
// language. With IDS_PS_RANGE and the arguments "0" and "100", the English text becomes "Enter a
// number between 0 and 100." Arguments are strings, so the caller formats numbers beforehand,
// including any shift to a 1-based line for IDS_PS_CALC_FAILED.
std::wstring FormatPipesec(uint32_t id, std::initializer_list<std::wstring> arguments) {
  return ReplaceArguments(LoadPipesecString(id), arguments);
}

}  // namespace dw::objectgrids
