/*
 * Holds the texts shared by the suite's dialogs as one constant table, handed out whole by
 * CommonStrings. Each row pairs an id with its Japanese text and then its English text, so one id
 * serves both languages. Nothing is looked up or filled in here: markers such as %1 are still in
 * the texts when they leave this table.
 */
#include "widgets/app/widgets_strings.h"

namespace dw::widgets {
namespace {

// The column order matters: both texts have the same type, so swapping them would compile and show
// the wrong language. A marker has to appear in both texts of a row; with "Width" for %1 and "abc"
// for %2, IDS_NUMBER_FIELD_REFUSED reads in English: Width: "abc" is not a number. Enter a number.
// An & marks the access key of a button. Long texts are split into adjacent literals, which the
// language joins; a comma between two pieces would push the second into the next column.
const StringResource kStrings[] = {
    {IDS_HIDE_DOCKING_WINDOW, L"ドッキング・ウィンドウを非表示", L"Hide docking window"},
    {IDS_SAVECONFIRM_INSTRUCTION, L"確認", L"Confirm"},
    {IDS_SAVECONFIRM_TITLE, L"ダイアログのキャンセル", L"Cancellation of the dialog"},
    {IDS_SAVECONFIRM_ENTRY, L"Save Confirm", L"Save Confirm"},
    {IDS_SAVECONFIRM_CONTENT, L"内容が編集されています。", L"Contents have been edited."},
    {IDS_SAVECONFIRM_VERIFY, L"次回からこのダイアログを表示しない", L"Do not show this dialog from the next time."},
    {IDS_OLE_INIT_FAILED,
     L"OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。",
     L"OLE 2.0 initialization failed.  Make sure that the OLE libraries are the correct version."},
    {IDS_UNSUPPORTED_SYSTEM,
     L"このバージョンのオペレーティングシステムでは動作しません。対応するオペレーティングシステムを弊社サイトにてご確認ください。",
     L"This software does not work in the operating system of this version. Please confirm the operating system to "
     L"support in our site."},
    {IDS_MODULE_INIT_FAILED, L"モジュールの初期化に失敗しました。", L"Failed to initialize module."},
    {IDS_FILES_NOT_READ, L"下記のファイルを読み込めません。指定したファイルのパスが正しいことを確認してください。",
     L"The following files can not be read. Please confirm that the pass of the file which I appointed is right."},
    {ID_CLOSE_WITHOUT_SAVING, L"このままダイアログを閉じる", L"This dialog remains close"},
    {ID_SAVE_AND_CLOSE, L"保存してダイアログを閉じる", L"Close the dialog box to save"},
    {ID_BACK_TO_DIALOG, L"ダイアログに戻る", L"Back to the dialog"},

    {IDS_BUTTON_OK, L"OK", L"OK"},
    {IDS_BUTTON_CANCEL, L"キャンセル", L"Cancel"},
    {IDS_BUTTON_YES, L"はい(&Y)", L"&Yes"},
    {IDS_BUTTON_NO, L"いいえ(&N)", L"&No"},
    {IDS_BUTTON_ABORT, L"中止(&A)", L"&Abort"},
    {IDS_BUTTON_RETRY, L"再試行(&R)", L"&Retry"},
    {IDS_BUTTON_IGNORE, L"無視(&I)", L"&Ignore"},
    {IDS_PROGRESS_CAPTION, L"処理中...", L"Processing..."},
    {IDS_PROGRESS_CANCEL, L"中止(&C)", L"Cancel(&C)"},
    {IDS_ABOUT_CAPTION, L"X のバージョン情報", L"About X"},
    {IDS_ABOUT_USER_LABEL, L"このソフトウェアの使用者：", L"This product is licensed to:"},
    {IDS_ABOUT_ADDITIONAL, L"追加情報：", L"Additional information:"},
    {IDS_FILE_OPEN_TITLE, L"ファイルを開く", L"Open"},
    {IDS_FILE_SAVE_TITLE, L"名前を付けて保存", L"Save As"},
    {IDS_FOLDER_CHOOSE_TITLE, L"フォルダーの選択", L"Select Folder"},
    {IDS_PRINT_TITLE, L"印刷", L"Print"},
    {IDS_NUMBER_FIELD_REFUSED, L"%1：「%2」は数値ではありません。数値を入力してください。",
     L"%1: \"%2\" is not a number. Enter a number."},
    {IDS_WHOLE_FIELD_REFUSED, L"%1：「%2」は整数ではありません。整数を入力してください。",
     L"%1: \"%2\" is not a whole number. Enter a whole number."},
    {IDS_NAMED_FIELD_MESSAGE, L"%1：%2", L"%1: %2"},
    {IDS_WAITING_FOR_FOLDER, L"フォルダー %1 の応答を待っています...", L"Waiting for the folder %1 to answer..."},
    {IDS_HELP_NOT_FOUND, L"ヘルプ ファイルが見つかりません。", L"The help file was not found."},
    {IDS_HELP_NOT_OPENED, L"ヘルプ ファイルを開けません。", L"The help file could not be opened."},
    {IDS_HELP_NO_VIEWER,
     L"ヘルプ ページを表示する Web ブラウザーがありません。xdg-open が HTML ページを開くプログラムを見つけられませんでした (終了コード 3)。"
     L"Web ブラウザーをインストールするか、HTML ページの既定のアプリケーションに設定してください。",
     L"No web browser to show the help page: xdg-open found no program that opens HTML pages (exit status 3). "
     L"Install a web browser, or set one as the desktop's default application for HTML pages."},
    {IDS_HELP_VIEWER_FAILED, L"ヘルプ ページを表示できません。xdg-open が終了コード %1 で終了しました。",
     L"The help page could not be shown: xdg-open ended with exit status %1."},
    {IDS_HELP_NO_OPENER,
     L"ヘルプ ページを開く xdg-open を起動できませんでした。インストールされていないか、検索パスにありません (xdg-utils)。",
     L"xdg-open, the desktop's opener for the help page, could not be started: it is not installed or not on the "
     L"search path (xdg-utils)."},
    {IDS_OVERWRITE_QUESTION, L"%1 は既に存在します。\n上書きしますか?", L"%1 already exists.\nDo you want to replace it?"},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed elsewhere. It
// copies nothing and points into kStrings, which has static storage, so callers may keep it while
// the program runs.
std::span<const StringResource> CommonStrings() { return kStrings; }

}  // namespace dw::widgets
