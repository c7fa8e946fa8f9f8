#include "app/shell/model/shell_strings.h"

namespace dw::shell {

namespace {

constexpr StringResource kStrings[] = {
    {IDS_EXTERNAL_PROGRAM_FAILED, L"外部プログラムの起動に失敗しました(%1)。", L"Failed to start external program (%1)."},
    {IDS_RECOVERED_FROM_AUTOSAVE,
     L"前回は異常終了したようです。\n自動保存ファイルから復旧を試みます。\n %1\n起動後、データをデータフォルダに保存し直してください。",
     L"It seems that the previous abnormality was terminated.\nAttempts to recover from automatically saved files.\n "
     L"%1\nAfter startup, please re-save the data to the data folder."},
    {IDS_AUTOSAVE_NOT_FOUND, L"自動保存ファイル\n %1 \nが見つかりません。復旧に失敗しました。",
     L"Auto save file\n %1 \nnot found.Failed to recover."},
    {IDS_LAUNCH_MANHOLE_DB_EDITOR, L"マンホールDBエディターを起動", L"Launch manhole DB Editor"},
    {IDS_LAUNCH_PIPE_SECTION_DB_EDITOR, L"管断面DBエディターを起動", L"Launch Pipe Section DB Editor"},
    {IDS_LAUNCH_LONGITUDINAL_FORMAT_EDITOR, L"縦断図フォーマットエディターを起動", L"Launch Longitudinal Format Editor"},
    {IDS_LAUNCH_LONGITUDINAL_SECTION_VIEWER, L"縦断図ビューアーを起動", L"Launch Longitudinal Section Viewer"},
    {IDS_LAUNCH_CLASSIC, L"クラシックモードで起動", L"Launch in classic mode"},
    {IDS_OPEN_SUPPORT_FOLDER, L"サポートフォルダを開く", L"Open Support Folder"},
};

}  // namespace

ModuleHandle GetShellModuleHandle() {
  static const CModule module("DrainWright", kStrings);
  return &module;
}

std::wstring LoadShellString(uint32_t id) { return LoadResString(GetShellModuleHandle(), id); }

}  // namespace dw::shell
