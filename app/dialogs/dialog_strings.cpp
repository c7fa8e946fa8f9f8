// The string table of the project, web and catalogue dialogs in both languages, and its look-up.
#include "app/dialogs/dialog_strings.h"

namespace dw::dialogs {

namespace {

// Holds the dialog texts as a constant table, one entry per id with the Japanese text first and
// the English second, and serves them through a module object that is built around the table on
// first use. Callers pass an id to the look-up function, which asks that module for the text.
// Entries are not in the order of their ids. File filters are pairs of a description and a pattern
// separated by "|" and closed by "||", so both languages must keep the same patterns. Placeholders
// such as %1 and %2 must likewise appear in both texts.
constexpr StringResource kDialogStrings[] = {
    {IDS_ATTRIBUTE, L"属性", L"Attribute"},
    {IDS_COMBINED, L"合流式", L"Combined"},
    {IDS_SANITARY, L"汚水", L"Sanitary"},
    {IDS_STORM, L"雨水", L"Storm"},
    {IDS_MAIN_LINE, L"幹線", L"Main line"},
    {IDS_BRANCH_LINE, L"枝線", L"Branch line"},
    {IDS_PROJECT_NAME, L"プロジェクト名", L"Project name"},
    {IDS_CITY_NAME, L"都市名", L"City name"},
    {IDS_SETTING_FILES_FILTER, L"各種設定ファイル|*.xls;*.hxdx;*.hxd;*.hxs;*.hxm;*.ini|すべてのファイル (*.*)|*.*||",
     L"Various Setting Files|*.xls;*.hxdx;*.hxd;*.hxs;*.hxm;*.ini|All Files (*.*)|*.*||"},
    {IDS_INITIAL_VALUE, L"初期値", L"Initial value"},
    {IDS_LIST, L"一覧", L"List"},
    {IDS_PIPE_SECTION_DB, L"管断面DB", L"Pipe Section DB"},
    {IDS_DO, L"する", L"Do"},
    {IDS_DO_NOT, L"しない", L"Do not"},
    {IDS_LONGITUDINAL_FORMAT, L"縦断図フォーマット", L"Longitudinal format"},
    {IDS_FLOW_REPORT_FORMAT, L"流量表フォーマット", L"Flow report format"},
    {IDS_FLOW_REPORT_FILTER, L"流量表フォーマットファイル (*.xls)|*.xls|すべてのファイル (*.*)|*.*||",
     L"Flow Report Format File (*.xls)|*.xls|All Files (*.*)|*.*||"},
    {IDS_COLLECTION, L"(コレクション)", L"Collection"},
    {IDS_SECTION_GROUP_NAME, L"管断面グループ名", L"Pipe Section Group Name"},
    {IDS_MANHOLE_DB, L"マンホールDB", L"Manhole DB"},
    {IDS_GL_AUTO_INTERPOLATION, L"地盤高自動補間", L"Ground Level Auto Interpolation"},
    {IDS_SPAN_AUTO_DIVIDE, L"スパン自動分割", L"Span Auto Divide"},
    {IDS_DESIGN_COMPANY, L"設計会社", L"Design Company"},
    {IDS_SECTION_DB_FILTER, L"管断面DBファイル (*.hxs)|*.hxs|すべてのファイル (*.*)|*.*||",
     L"Pipe section DB File (*.hxs)|*.hxs|All Files (*.*)|*.*||"},
    {IDS_MANHOLE_DB_FILTER, L"マンホールDBファイル (*.hxm)|*.hxm|すべてのファイル (*.*)|*.*||",
     L"Manhole DB File (*.hxm)|*.hxm|All Files (*.*)|*.*||"},
    {IDS_FLOW_METHOD_NAME, L"流量計算方法名", L"Flow calculation method name"},
    {IDS_DROP_PIPE_AUTO, L"副管自動設置", L"Drop pipe auto installation"},
    {IDS_DROP_PIPE_MAX, L"副管最大管径", L"Drop pipe max diameter"},
    {IDS_TREATMENT_TYPES, L"汚水,集落排水,雨水,合流式", L"Sanitary,Agricultural,Storm,Combined"},
    {IDS_MANHOLE_CODE, L"マンホールコード", L"Manhole code"},
    {IDS_WARNING, L"警告", L"Warning"},
    {IDS_FILE_FILTER, L"%1 (*.%2)|*.%2|すべてのファイル (*.*)|*.*||", L"%1 (*.%2)|*.%2|All files (*.*)|*.*||"},
    {IDS_FILE_SELECTION_TITLE, L"%1の選択", L"Selection of %1"},
    {IDS_AGRICULTURAL, L"集落排水", L"Agricultural"},
    {IDS_MANHOLE_NAME, L"マンホール名称", L"Manhole name"},
    {IDS_SPAN_DESIGN_VIEW, L"縦断設計ビュー", L"Longitudinal design view"},
    {IDS_DUPLICATE_WEB_NAME, L"管網名が重複しています。重複しない管網名を入力してください。",
     L"Duplicate web name. Please enter a unique web name."},
    {IDS_MANHOLE_FILE, L"マンホールファイル", L"Manhole file"},
    {IDS_MANHOLE_EXTENSION, L"hxm", L"hxm"},
    {IDS_SECTION_FILE, L"管断面ファイル", L"Section file"},
    {IDS_SECTION_EXTENSION, L"hxs", L"hxs"},
    {IDS_PIPE_CLASS, L"管種", L"Pipe class"},
    {IDS_SHAPE_PIPE, L"管渠", L"Pipe"},
    {IDS_SHAPE_PIPE + 1, L"函渠", L"Culvert"},
    {IDS_SHAPE_PIPE + 2, L"開渠", L"Open culvert"},
    {IDS_SHAPE_PIPE + 3, L"U型側溝", L"U-shaped ditches"},
    {IDS_SHAPE_PIPE + 4, L"卵形管", L"Egg-shaped pipe"},
    {IDS_FOLDER_NAME, L"フォルダ名", L"Folder name"},
    {IDS_DRAWING_FORMAT_FILTER, L"縦断図フォーマットファイル (*.hxdx *.hxd)|*.hxd;*.hxdx|すべてのファイル (*.*)|*.*||",
     L"Longitudinal Format Files (*.hxdx *.hxd)|*.hxd;*.hxdx|All Files (*.*)|*.*||"},
    {IDS_SHEET_FORMAT_FILTER, L"フォーマットファイル (*.xls *.xlsm)|*.xls;*.xlsm|すべてのファイル (*.*)|*.*||",
     L"Format File (*.xls *.xlsm)|*.xls;*.xlsm|All Files (*.*)|*.*||"},
    {IDS_FILE_NAME, L"ファイル名", L"File name"},
    {IDS_SPAN_VIEW, L"スパンビュー", L"Span View"},
    {IDS_NAME, L"名称", L"Name"},
    {IDS_DONT_SHOW_AGAIN, L"今後表示しない", L"Don't show again"},
    {IDS_IS_IT_OK, L"よろしいですか？", L"Is it OK?"},
    {IDS_DELETE_REGISTERED_DATA, L"次のファイルに登録されているデータを削除します。",
     L"Delete data registered in the following files."},
    {IDS_FLOW_END_NAME_FAILED, L"流末名の設定に失敗しました。", L"Failed to set the flow end name."},
};

}  // namespace

ModuleHandle GetDialogsModuleHandle() {
  // The static local is constructed once, on the first call, even when several threads arrive
  // together, and each later call returns the address of the same object. This also lets other
  // static objects load texts during start-up without depending on the order in which source files
  // are initialised. The table has static storage, so it is there for as long as the module is.
  static const CModule module("dwappdialogs", kDialogStrings);
  return &module;
}

// The module is fetched on each call, so nobody has to register the table beforehand. The text
// comes back as a string of its own, which callers can extend, as RemovalQuestionText does when it
// appends file names. An id may also be computed, as for the shape names: IDS_SHAPE_PIPE + 3 is
// 2746 and finds the entry for U-shaped ditches.
std::wstring LoadDialogString(uint32_t id) { return LoadResString(GetDialogsModuleHandle(), id); }

}  // namespace dw::dialogs
