#include "app/dialogs/dialog_strings.h"

namespace dw::dialogs {

namespace {

constexpr StringResource kDialogStrings[] = {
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
};

}  // namespace

ModuleHandle GetDialogsModuleHandle() {
  static const CModule module("dwappdialogs", kDialogStrings);
  return &module;
}

std::wstring LoadDialogString(uint32_t id) { return LoadResString(GetDialogsModuleHandle(), id); }

}  // namespace dw::dialogs
