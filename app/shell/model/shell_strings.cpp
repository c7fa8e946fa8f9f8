// The main program's own string table in both languages, and its look-up.
#include "app/shell/model/shell_strings.h"

namespace dw::shell {

namespace {

// A row holds an id, the Japanese text and the English text, in that order. Rows don't follow the
// order of the ids: 2824 stands after 4051. The markers %1 to %3 are numbered by meaning, not by
// place, so both languages must give a number the same meaning: the spreadsheet message reads %2,
// %3, %1. Some rows are only pieces of a sentence. With status 3, IDS_SPREADSHEET_EXIT_STATUS
// becomes "ended with exit status 3 right after it started" and then fills %3 of
// IDS_SPREADSHEET_DID_NOT_OPEN, so a piece must be reworded together with the sentence around it,
// in each language.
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
    {IDS_SUPPORT_FILE_HEADING, L"オプションファイル名", L"Option file name"},
    {IDS_ROUTE_COLUMNS_FIXED, L"路線ビューの「路線番号」と「接続路線番号」の列は非表示にできません。",
     L"The 'Route Number' and 'Connect Route Number' columns in the Route View cannot be hidden."},
    {IDS_DISPLAY_ITEMS_NEXT_OPEN, L"この設定は次回ビューを開いたときに有効になります。",
     L"This setting will take effect the next time the view is opened."},
    {IDS_INFORMATION, L"情報", L"Information"},
    {IDS_ENTER_INTEGER_RANGE, L"%1から%2までの整数を入力してください。", L"Enter an integer from %1 to %2."},
    {IDS_INPUT_ERROR, L"入力エラー", L"Input error"},
    {IDS_CONFIRMATION, L"確認", L"Confirmation"},
    {IDS_PREFERENCES, L"オプション", L"Preferences"},
    {IDS_ERROR_CAPTION, L"エラー", L"Error"},
    {IDS_RESULT_CAPTION, L"結果", L"Result"},
    {IDS_FILE_NOT_FOUND, L"ファイル（%1）は存在していません。", L"File (%1) does not exist."},
    {IDS_GRID_LAYOUT_RESET, L"グリッドの列幅と行の高さを初期化しました。", L"Initialized grid column widths and row heights."},
    {IDS_RESET_DIALOG_QUESTION, L"すべてのダイアログの位置、サイズ、グリッドの列幅などの情報を初期化します。よろしいですか？",
     L"Initialize information such as the position, size, and grid column width of all dialogs. Is it OK?"},
    {IDS_RESET_DIALOG_FAILED, L"ダイアログ情報の初期化に失敗しました。", L"Failed to initialize dialog information."},
    {IDS_RESET_DIALOG_DONE, L"すべてのダイアログ情報を初期化しました。", L"All dialog information was initialized."},
    {IDS_FOLDER_NOT_FOUND, L"フォルダー（%1）は存在していません。", L"The folder (%1) does not exist."},
    {IDS_MOVE_SUPPORT_FILES, L"サポートフォルダー配下のファイルパスも変更しますか？",
     L"Change the paths of the files under the support folder as well?"},
    {2824, L"プロジェクトエクスプローラー", L"Project Explorer"},
    {IDS_CONFIRM_FORMAT_TITLE, L"縦断図フォーマットファイルの確認", L"Confirm Longitudinal Format File"},
    {IDS_FORMAT_MISSING, L"縦断図フォーマットファイルが指定されていないか、存在しません。",
     L"The longitudinal section format file is not specified or does not exist."},
    {IDS_SHOW_CONFIRMATION_VIEW, L"確認用の縦断図を表示します。", L"Displays a longitudinal section for confirmation."},
    {IDS_SET_UP_FORMAT, L"縦断図フォーマットファイルを設定します。", L"Set up a longitudinal view format file."},
    {IDS_RECOVERY_COPY_KEPT,
     L"前回は異常終了したようです。自動保存されたデータが次のファイルに残っています。\n %1\n"
     L"(自動復旧は設定で無効になっています。)",
     L"It seems that the previous run ended abnormally. Its automatically saved data is kept in\n %1\n"
     L"(Recovery at start is turned off in the settings.)"},
    {IDS_COMMAND_LINE_HELP,
     L"使い方: DrainWright [-classic] [-slave] [--] [プロジェクトファイル]\n"
     L"  プロジェクトファイル  開くファイル (.hxx、.hxf)\n"
     L"  -classic              クラシック表示で起動する (この起動のみ)\n"
     L"  -slave                スレーブモードで起動する\n"
     L"  --                    これより後はすべてファイル名 (「-」で始まる名前も)\n"
     L"  --help                この説明を表示して終了する\n",
     L"Usage: DrainWright [-classic] [-slave] [--] [project file]\n"
     L"  project file  the file to open (.hxx, .hxf)\n"
     L"  -classic      start in the classic look (this run only)\n"
     L"  -slave        start in slave mode\n"
     L"  --            every argument after it is a file (a name beginning with \"-\" too)\n"
     L"  --help        print this text and exit\n"},
    {IDS_UNKNOWN_OPTION,
     L"コマンドラインの「%1」は DrainWright のオプションではなく、その名前のファイルもありません。"
     L"名前が「-」で始まるファイルを開くには「-- %1」または「./%1」と指定してください。",
     L"\"%1\" on the command line is no option of DrainWright, and no file has that name. To open a file "
     L"whose name begins with \"-\", write \"-- %1\" or \"./%1\"."},
    {IDS_MERGE_CONVERSION_FAILED, L"変換ファイルの統合に失敗しました。", L"Failed to merge conversion file."},
    {IDS_CREATE_VIEW_FAILED, L"空のドキュメントを作成できませんでした。", L"Failed to create empty document."},
    {IDS_WINDOW_NOT_AVAILABLE, L"この機能は、このバージョンのプログラムではまだ使用できません。",
     L"This function is not yet available in this version of the program."},
    {IDS_DRAW_DIGITS_MISSING, L"縦断図の桁数設定データが存在しません。",
     L"The digit setting data for the longitudinal profile does not exist."},
    {IDS_SHEET_DIGITS_MISSING, L"流量表の桁数設定データが存在しません。",
     L"The digit setting data for the flow statement does not exist."},
    {IDS_SPREADSHEET_DID_NOT_OPEN,
     L"表計算プログラム「%2」(Excelアプリケーション) が%3、%1 を開けませんでした。デスクトップのアプリケーションで開きます。"
     L"ほかに、表計算プログラムから直接開くことも、オプション > ファイル管理 > Excelアプリケーション で別のプログラムを指定することもできます。",
     L"The spreadsheet program \"%2\" (Excel Application) %3 and did not open %1. The desktop's application for the "
     L"file is tried; you can also open it from a spreadsheet program yourself, or choose another program under "
     L"Preferences > File Management > Excel Application."},
    {IDS_SPREADSHEET_NOT_STARTED, L"起動できず", L"could not be started"},
    {IDS_SPREADSHEET_EXIT_STATUS, L"起動直後に終了コード %1 で終了し", L"ended with exit status %1 right after it started"},
    {IDS_SPREADSHEET_ENDED_ABNORMALLY, L"起動直後に異常終了し", L"ended abnormally right after it started"},
    {IDS_DESKTOP_DID_NOT_OPEN,
     L"デスクトップのアプリケーションも %1 を開けませんでした (xdg-open が%2)。表計算プログラムから直接開くか、"
     L"オプション > ファイル管理 > Excelアプリケーション で開くプログラムを指定してください。",
     L"The desktop's application for the file did not open %1 either (xdg-open %2). Open it from a spreadsheet "
     L"program yourself, or choose the program that opens it under Preferences > File Management > Excel "
     L"Application."},
    {IDS_OPENER_NOT_STARTED, L"起動できません", L"could not be started"},
    {IDS_OPENER_EXIT_STATUS, L"終了コード %1 で終了", L"ended with exit status %1"},
    {IDS_OPENER_ENDED_ABNORMALLY, L"異常終了", L"ended abnormally"},
    {IDS_PROJECT_SAVE_FILTER,
     L"DRAIN WRIGHT Ver.16 ファイル (*.hxx)|*.hxx|DRAIN WRIGHT ファイル (*.hxf)|*.hxf|すべてのファイル (*.*)|*.*||",
     L"DRAIN WRIGHT Ver.16 File (*.hxx)|*.hxx|DRAIN WRIGHT File (*.hxf)|*.hxf|All files (*.*)|*.*||"},
    {IDS_PROJECT_OPEN_FILTER, L"DRAIN WRIGHT ファイル (*.hxx *.hxf)|*.hxx;*.hxf|すべてのファイル (*.*)|*.*||",
     L"DRAIN WRIGHT File (*.hxx *.hxf)|*.hxx;*.hxf|All files (*.*)|*.*||"},
    {IDS_WEB_EXPORT_FILTER, L"DRAIN WRIGHT ファイル (*.hxf)|*.hxf|DRAIN WRIGHT ファイル (*.hxx)|*.hxx",
     L"DRAIN WRIGHT File (*.hxf)|*.hxf|DRAIN WRIGHT File (*.hxx)|*.hxx"},
};

}  // namespace

// The handle is the address of one object shared by all callers, so repeated calls return the same
// pointer and handles can be compared. The caller doesn't own it and must not delete it.
// LoadShellString passes it on so that an id is looked up in this program's table; an id means
// something only together with the module it belongs to.
ModuleHandle GetShellModuleHandle() {
  // A local static is built when control first reaches it, and the language makes that happen once
  // even if several threads arrive together. Code that runs before main can therefore ask for a
  // text too: kStrings is constexpr, so it needs no run-time set-up and is ready before the module
  // is built. The table also lives until the program ends, so it outlasts the module. Made a plain
  // local, the module would be gone on return and the handle would dangle.
  static const CModule module("DrainWright", kStrings);
  // The address stays valid until static objects are destroyed at exit. A destructor of another
  // static object that runs after this module's must not use the handle or load a text through it.
  return &module;
}

// The text comes back with its markers still in it; filling them is the caller's part.
// LaunchExternalProgram replaces the first %1 in its own copy, while WithArguments fills repeated
// markers in one pass. HowItEnded shows the usual chain: it loads the status pattern, puts 127 in
// for %1, and the result then goes as an argument into a second loaded pattern. The look-up is
// done anew on each call and nothing is kept here, so a string already handed out doesn't change
// afterwards.
std::wstring LoadShellString(uint32_t id) { return LoadResString(GetShellModuleHandle(), id); }

}  // namespace dw::shell
