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
    {IDS_RECOVERY_COPY_KEPT,
     L"前回は異常終了したようです。自動保存されたデータが次のファイルに残っています。\n %1\n"
     L"(自動復旧は設定で無効になっています。)",
     L"It seems that the previous run ended abnormally. Its automatically saved data is kept in\n %1\n"
     L"(Recovery at start is turned off in the settings.)"},
    {IDS_COMMAND_LINE_HELP,
     L"使い方: DrainWright [-classic] [-slave] [プロジェクトファイル]\n"
     L"  プロジェクトファイル  開くファイル (.hxx、.hxf)\n"
     L"  -classic              クラシック表示で起動する (この起動のみ)\n"
     L"  -slave                スレーブモードで起動する\n"
     L"  --help                この説明を表示して終了する\n",
     L"Usage: DrainWright [-classic] [-slave] [project file]\n"
     L"  project file  the file to open (.hxx, .hxf)\n"
     L"  -classic      start in the classic look (this run only)\n"
     L"  -slave        start in slave mode\n"
     L"  --help        print this text and exit\n"},
};

}  // namespace

ModuleHandle GetShellModuleHandle() {
  static const CModule module("DrainWright", kStrings);
  return &module;
}

std::wstring LoadShellString(uint32_t id) { return LoadResString(GetShellModuleHandle(), id); }

}  // namespace dw::shell
