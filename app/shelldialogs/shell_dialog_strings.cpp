// The string table of the shell's own dialogs: Select Layout, copy and range-data windows.
#include "app/shelldialogs/shell_dialog_strings.h"

#include "base/app/module.h"

namespace dw::shell {

namespace {

// Holds the dialogs' texts, one row per id with the Japanese text before the English one, and
// loads them through a single module object. The overload with an argument builds on the plain
// loader and fills in %1 afterwards. Rows that list choices separate them by a line break, and
// both languages must keep the same order: "Draw" is the first line and "Not draw" the second in
// each. A %1 has to be present in both texts of a row, or the argument is missing in one language.
constexpr StringResource kShellDialogStrings[] = {
    {IDS_COPY_NAME_SUFFIX, L" のコピー", L" copy"},
    {IDS_SETTING_LABEL, L"設定名：", L"Setting name:"},
    {IDS_SETTING_NAME_CAPTION, L"区間データの設定名を入力してください", L"Please enter the name of the section data setting"},
    {IDS_START_DISTANCE, L"開始距離", L"Starting distance"},
    {IDS_END_DISTANCE, L"終了距離", L"End Distance"},
    {IDS_DRAW_MODE, L"モード", L"Mode"},
    {IDS_DRAW_MODE_ENTRIES, L"描画する\n描画しない", L"Draw\nNot draw"},
    {IDS_SECTION_TEXT, L"区間文字列", L"Section character string"},
    {IDS_FIX_FLAG, L"固定フラグ", L"Fix flag"},
    {IDS_ITEM_NUMBER, L"項目番号", L"Item number"},
    {IDS_SETTING_NAME, L"設定名", L"Setting name"},
    {IDS_INPUT_INVALID, L"入力値が不正です。", L"Input value is invalid."},
    {IDS_DUPLICATE_VALUE, L"入力された%1が重複しています。他の%1と重複しない%1を入力してください。",
     L"The %1 entered is a duplicate. Please enter a %1 that does not duplicate other %1."},
    {IDS_DUPLICATE_SETTING, L"設定名が重複しています。", L"Duplicate setting name."},
    {IDS_LOWER_LIMIT, L"下限値", L"Lower limit"},
    {IDS_LOWER_STANDARD, L"下限基準", L"Lower limit standard"},
    {IDS_LIMIT_STANDARDS, L"＜\n≦", L"<\n<="},
    {IDS_UPPER_LIMIT, L"上限値", L"Upper limit"},
    {IDS_UPPER_STANDARD, L"上限基準", L"Upper limit standard"},
    {IDS_PIPE_CLASS, L"管種", L"Pipe class"},
    {IDS_PIPE_CLASS_MISSING, L"管種が入力されていません。管種は必須です。",
     L"Pipe class has not been entered. Pipe class is required."},
    {IDS_PIPE_CLASS_DUPLICATE, L"管種(%1)が重複しています。", L"Duplicate pipe class (%1)."},
    {IDS_AUTO_SETTING_FILTER, L"自動設定ファイル (*.ini)|*.ini|すべてのファイル (*.*)|*.*||",
     L"Auto Setting File (*.ini)|*.ini|All Files (*.*)|*.*||"},
    {IDS_INITIALIZE_GROUP, L"区間データ[%1]を初期化します。よろしいですか？",
     L"Are you sure you want to initialize section data [%1]?"},
    {IDS_RENAME_LABEL, L"名前の変更", L"Rename"},
    {IDS_CONFIRM_DELETION, L"削除の確認", L"Confirm deletion"},
    {IDS_RENAME_CAPTION, L"%1の名前の変更", L"Rename %1"},
    {IDS_ENTER_CONFIGURATION_NAME, L"設定名を入力してください。", L"Please enter a configuration name."},
    {IDS_NEW_LAYOUT_LABEL, L"新規レイアウト", L"New Layout"},
    {IDS_ENTER_LAYOUT_NAME, L"レイアウト名を入力してください。", L"Enter a layout name."},
    {IDS_DUPLICATE_LAYOUT_NAME, L"レイアウト名が重複しています。", L"Duplicate layout name."},
    {IDS_REMOVE_LAYOUT, L"%1を削除しますか？", L"Remove %1?"},
    {IDS_FILE_NOT_WRITTEN, L"ファイルに書き込めませんでした。\n%1", L"The file could not be written.\n%1"},
    {IDS_NOT_NEGATIVE, L"0以上の値を入力してください。", L"Enter a value greater than or equal to zero."},
};

// The module is a function-local static, built once on the first call, so loading a string does
// not depend on the initialisation order of other source files. The returned pointer stays valid
// between calls.
ModuleHandle ShellDialogModule() {
  static const CModule module("DrainWrightShellDialogs", kShellDialogStrings);
  return &module;
}

}  // namespace

std::wstring LoadShellDialogString(uint32_t id) { return LoadResString(ShellDialogModule(), id); }

// Replaces every %1, as IDS_DUPLICATE_VALUE has three of them. The search resumes behind the
// inserted text, so an argument that contains %1 itself is not expanded again and the loop ends:
// in "Remove %1?" the match is at 7, and with the argument "%1" the search goes on at 9 and finds
// nothing. A text without %1 comes back unchanged.
std::wstring LoadShellDialogString(uint32_t id, const std::wstring& arg1) {
  std::wstring text = LoadShellDialogString(id);
  for (std::size_t at = text.find(L"%1"); at != std::wstring::npos; at = text.find(L"%1", at + arg1.size()))
    text.replace(at, 2, arg1);
  return text;
}

}  // namespace dw::shell
