// The format editor's own string table in both languages, and its look-ups.
#include "layouter/model/layouter_strings.h"

#include "layouter/model/belt_kinds.h"
#include "layouter/model/belt_option_strings.h"
#include "layouter/model/drawing_setup_strings.h"
#include "layouter/model/folder_pane_strings.h"
#include "layouter/model/leader_strings.h"
#include "layouter/model/option_sheet_strings.h"
#include "layouter/model/record_grid_strings.h"

namespace dw::layouter {

namespace {

// Each row holds an id, the Japanese text and the English text; the maker's name and the
// application title have a null English text. FormatLayouterStrings fills the marks %1 to %4 by
// number, so both languages of a row must give a number the same meaning, though they may place
// the marks differently. Some characters are part of the format and must survive a translation:
// "\n" parts the fields of the format template, "|" the parts of a file filter, "&" marks the
// access key, and "\t" comes before a shortcut.
constexpr StringResource kLayouterStrings[] = {
    {IDS_LONGITUDINAL_FORMAT_TEMPLATE,
     L"\n縦断図書式\nDwlayouter\n縦断図書式ファイル(*.hxd)\n.hxd\nDwlayouter.Document\nDwlayouter.Document",
     L"\nLongitudinal Section Format\nDwlayouter\nLongitudinal Section Format File(*.hxd)\n.hxd\nDwlayouter.Document\n"
     L"Dwlayouter.Document"},
    {IDS_MAKER, L"KELDMARROW", nullptr},
    {IDS_JUMP_FORMAT_FOLDER, L"既存の縦断図書式フォルダを開きます。", L"Open an existing longitudinal section format folder."},
    {IDS_PANE_FILE_LIST, L"縦断図書式ファイル一覧", L"Longitudinal section file list"},
    {IDS_PANE_OUTPUT, L"出力", L"Output"},
    {IDS_PANE_PROPERTY, L"プロパティ", L"Property"},
    {IDS_MENU_EXPLORER, L"エクスプローラー", L"Explorer"},
    {IDS_MENU_EDIT, L"編集", L"Edit"},
    {IDS_XERCES_NOTICE_1, L"このソフトウェアは Apache Software Foundation が開発した Xerces-C++ を使用しています。",
     L"This product includes software developed by the Apache Software Foundation (Xerces-C++)."},
    {IDS_XERCES_NOTICE_2, L"Apache License, Version 2.0 に基づいて使用しています。",
     L"It is used under the Apache License, Version 2.0."},
    {IDS_UNSAVED_DOCUMENT, L"未保存のドキュメント", L"Unsaved Document"},
    {IDS_READ_ONLY, L"読み取り専用", L"Read only"},
    {IDS_OPEN_TITLE, L"開く", L"Open"},
    {IDS_PREFERENCES, L"オプション", L"Preferences"},
    {IDS_DRAWER_SETTING, L"引出線設定", L"Drawer setting"},
    {IDS_DXF_FILTER, L"DXFファイル (*.dxf)|*.dxf|すべてのファイル (*.*)|*.*||",
     L"DXF File (*.dxf)|*.dxf|All Files (*.*)|*.*||"},
    {IDS_DXF_SAVE_TITLE, L"DXFファイルの保存", L"Save DXF File"},
    {IDS_TEMPORARY_FORMAT, L"一時書式", L"Temporary Format"},
    {IDS_MAIL_TO_SUPPORT, L" サポートセンター御中", L" To Support Center"},
    {IDS_MAIL_COMPANY, L"会社名:", L"Company:"},
    {IDS_MAIL_NAME, L"氏名:", L"Name:"},
    {IDS_MAIL_TEL, L"電話番号:", L"TEL:"},
    {IDS_MAIL_SERIAL, L"シリアル番号:", L"Serial No.:"},
    {IDS_MAIL_QUESTION, L"// この位置に質問を記入してください //", L"// Write your question in this position //"},
    {IDS_MAIL_REQUIRED, L"// 以下はサポートに必要な情報です。そのまま送信してください。 //",
     L"// The following information is required for support. Please submit as is. //"},
    {IDS_OLE_INIT_FAILED, L"OLE 2.0 の初期化に失敗しました。OLE ライブラリのバージョンを確認してください。",
     L"OLE 2.0 initialization failed.  Make sure that the OLE libraries are the correct version."},
    {IDS_OS_NOT_SUPPORTED,
     L"このバージョンのオペレーティングシステムでは動作しません。対応するオペレーティングシステムを当社サイトで確認してください。",
     L"This software does not work in the operating system of this version. Please confirm the operating system to "
     L"support in our site."},
    {IDS_MODULE_INIT_FAILED, L"モジュールの初期化に失敗しました。", L"Failed to initialize module."},
    {IDS_FILES_NOT_READ, L"次のファイルを読み込めません。指定したファイルのパスが正しいか確認してください。%1",
     L"The following files can not be read. Please confirm that the pass of the file which I appointed is right.%1"},
    {IDS_FILE_PANE_FAILED, L"縦断図書式ファイル一覧の作成に失敗しました。", L"Failed to create Longitudinal section file list."},
    {IDS_PROPERTY_PANE_FAILED, L"プロパティペインの作成に失敗しました。", L"Failed to create property pane."},
    {IDS_OUTPUT_PANE_FAILED, L"出力ペインの作成に失敗しました。", L"Failed to create output pane."},
    {IDS_NOT_FORMAT_FILE, L"ファイル %1 は縦断図書式ファイルではありません。",
     L"File %1 is not a longitudinal section format file."},
    {IDS_CONVERTED, L"データを新しい形式に変換しました。バージョン9以前では使用できません。",
     L"The data were converted into a new format. Cannot use it in the Version 9 and older."},
    {IDS_FONT13_FAILED, L"縦断図フォント(type13)の作成に失敗しました。", L"Longitudinal section font(type13) create failure."},
    {IDS_FONT14_FAILED, L"縦断図フォント(type14)の作成に失敗しました。", L"Longitudinal section font(type14) create failure."},
    {IDS_NO_FORMAT_DATA, L"ファイル %1 には縦断図書式データがありません。",
     L"File %1 does not have longitudinal section format data."},
    {IDS_LOADING, L"'%1' を読み込んでいます", L"Loading '%1'"},
    {IDS_LOAD_OK, L" ......読み込みました。", L" ......Load successfully."},
    {IDS_LOAD_ERROR, L" ......読み込み中にエラーが発生しました。", L" ......An error occurred during loading."},
    {IDS_FILE_READ_ONLY, L"このファイルは読み取り専用です。", L"This file is readonly."},
    {IDS_TOOLBAR_FAILED, L"ツールバーの作成に失敗しました。", L"Failed to create toolbar."},
    {IDS_TOOLBAR_IMAGE_FAILED, L"ツールバー画像の読み込みに失敗しました。", L"Failed to load toolbar image."},
    {IDS_SET_DATA_FAILED, L"作図用データの設定に失敗しました。", L"Failed to set data for drawing."},
    {IDS_STORING, L"'%1' を保存しています", L"Storing '%1'"},
    {IDS_STORE_OK, L" ......保存しました。", L" ......Store successfully."},
    {IDS_STORE_ERROR, L" ......保存中にエラーが発生しました。", L" ......An error occurred during storing."},
    {IDS_STORE_CANCELLED, L" ......保存しませんでした。", L" ......Not stored."},
    {IDS_LAYOUT_BUILD_FAILED, L"縦断図データのレイアウト作成に失敗しました。",
     L"Failed to build the layout of longitudinal section data."},
    {IDS_PAGE_BUILD_FAILED, L"縦断図の作図データの作成に失敗しました。",
     L"Failed to generate the data of longitudinal section drawing."},
    {IDS_PAGE_BUILD_FAILED_FOR, L"%1: 縦断図の作図データの作成に失敗しました: %2",
     L"%1: failed to generate the data of longitudinal section drawing: %2"},
    {IDS_RANGEDATA_FAILED, L"RANGEDATAの作成に失敗しました", L"Failed to create RANGEDATA"},
    {IDS_SAVED_OK, L"'%1' を保存しました。", L"'%1' saved successfully."},
    {IDS_SAVE_FAILED, L"'%1' の保存に失敗しました。", L"'%1' saving failed."},
    {IDS_PEN_CREATE_FAILED, L"縦断図ペン(%1)の作成に失敗しました。", L"Failed to create vertical section pen (%1)."},
    {IDS_INIT_DRAW_DATA_FAILED, L"作図用データの初期化に失敗しました。", L"Failed to initialize the data for drawing."},
    {IDS_OPEN_REMOVE_READONLY, L"読み取り専用属性を解除して開く", L"Open and remove the read-only attribute"},
    {IDS_OPEN_AS_IT_IS, L"そのまま開く", L"Open as it is"},
    {IDS_CANCEL_READING, L"読み込みを中止する", L"Cancel of reading"},
    {IDS_DATE_MODIFIED, L"更新日時", L"Date Modified"},
    {IDS_ATTRIBUTES, L"属性", L"Attributes"},
    {IDS_DIALOG_CLOSE, L"このままダイアログを閉じる", L"This dialog remains close"},
    {IDS_DIALOG_CLOSE_SAVE, L"保存してダイアログを閉じる", L"Close the dialog box to save"},
    {IDS_DIALOG_BACK, L"ダイアログに戻る", L"Back to the dialog"},
    {IDS_APP_TITLE, L"Dwlayouter", nullptr},
    {IDS_STORE_REFUSED_CREATE, L"%1 のレコードを作成できませんでした。", L"The %1 record could not be created."},
    {IDS_STORE_REFUSED_DELETE, L"%1 のレコード (ID %2) を削除できませんでした。",
     L"The %1 record (id %2) could not be deleted."},
    {IDS_TAB_HOME, L"ホーム", L"Home"},
    {IDS_TAB_LONGITUDINAL, L"縦断図", L"Longitudinal"},
    {IDS_PANEL_FILE, L"ファイル", L"File"},
    {IDS_PANEL_VIEW, L"表示", L"View"},
    {IDS_PANEL_SYSTEM, L"システム", L"System"},
    {IDS_PANEL_HELP, L"ヘルプ", L"Help"},
    {IDS_PANEL_OUTPUT_SETUP, L"出力設定", L"Output setup"},
    {IDS_PANEL_DRAWING_SETUP, L"作図設定", L"Drawing setup"},
    {IDS_CMD_NEW, L"新規作成", L"New"},
    {IDS_CMD_OPEN, L"開く", L"Open"},
    {IDS_CMD_SAVE, L"上書き保存", L"Save"},
    {IDS_CMD_SAVE_AS, L"名前を付けて保存", L"Save As"},
    {IDS_CMD_CLOSE, L"閉じる", L"Close"},
    {IDS_CMD_FILE_PANE, L"縦断図書式ペイン", L"Longitudinal section format pane"},
    {IDS_CMD_OUTPUT_PANE, L"出力ペイン", L"Output pane"},
    {IDS_CMD_PROPERTY_PANE, L"プロパティペイン", L"Property pane"},
    {IDS_CMD_HELP, L"ヘルプ", L"Help"},
    {IDS_CMD_INQUIRY, L"お問い合わせ", L"Inquiry"},
    {IDS_CMD_EXIT, L"終了", L"Exit"},
    {IDS_CMD_ZOOM_IN, L"拡大", L"Zoom in"},
    {IDS_CMD_ZOOM_OUT, L"縮小", L"Zoom out"},
    {IDS_CMD_FIT, L"全体表示", L"Fit"},
    {IDS_CMD_PAN, L"画面移動", L"Pan"},
    {IDS_CMD_REFRESH, L"再表示", L"Refresh"},
    {IDS_CMD_PRINT, L"印刷", L"Print"},
    {IDS_CMD_PRINT_PREVIEW, L"印刷プレビュー", L"Print Preview"},
    {IDS_CMD_OUTPUT_DXF, L"DXF出力", L"Output DXF"},
    {IDS_CMD_AXIS, L"座標軸", L"Coordinate axis"},
    {IDS_CMD_FRAME, L"用紙枠", L"Paper frame"},
    {IDS_CMD_PAPER, L"用紙", L"Paper"},
    {IDS_CMD_FONT, L"フォント", L"Font"},
    {IDS_CMD_PEN, L"ペン", L"Pen"},
    {IDS_CMD_DRAWING, L"作図", L"Drawing"},
    {IDS_CMD_ALTITUDE, L"標高", L"Altitude"},
    {IDS_CMD_DL_UPPER, L"DL上段", L"DL upper section"},
    {IDS_CMD_DL, L"DL", L"DL"},
    {IDS_CMD_BAND, L"帯", L"Band"},
    {IDS_CMD_LEADER, L"引出線", L"Leader"},
    {IDS_CMD_ABOUT, L"バージョン情報", L"About"},
    {IDS_CMD_STATUS_BAR, L"ステータスバー", L"Status bar"},
    {IDS_CMD_ZOOM_WINDOW, L"範囲拡大", L"Zoom Window"},
    {IDS_NO_DIALOG_YET, L"この設定ダイアログはまだありません。", L"This setup dialog is not available yet."},
    {IDS_CMD_RECENT, L"最近使ったファイル", L"Recent Files"},
    {IDS_CMD_PREFERENCES, L"オプション...", L"Preferences..."},
    {IDS_FORMAT_FILTER,
     L"縦断図書式ファイル (*.hxd;*.hxdx)|*.hxd;*.hxdx|すべてのファイル (*.*)|*.*",
     L"Longitudinal Section Format File (*.hxd;*.hxdx)|*.hxd;*.hxdx|All Files (*.*)|*.*"},
    {IDS_FIND_FAILED_CAPTION, L"検索失敗", L"Faild to find"},
    {IDS_INPUT_ONE_OR_MORE, L"1以上を入力してください。", L"Please input 1 or more."},
    {IDS_STRING_NOT_FOUND, L"文字列 '%1' は見つかりませんでした。", L"String '%1' not found."},
    {IDS_ITEMS_NOT_CLEARED, L"値をクリアできなかった項目があります。", L"There are items that could not be cleared value."},
    {IDS_FIND_DIRECTION_COL, L"行", L"Col"},
    {IDS_FIND_DIRECTION_ROW, L"列", L"Row"},
    {IDS_REPLACE_CAPTION, L"置換", L"Replace"},
    {IDS_REPLACE_FIND_WHAT, L"検索する文字列(&N):", L"Fi&nd what:"},
    {IDS_REPLACE_WITH, L"置換後の文字列(&E):", L"R&eplace with:"},
    {IDS_REPLACE_DIRECTION, L"方向(&D):", L"&Direction:"},
    {IDS_REPLACE_MATCH_CASE, L"大文字と小文字を区別する(&C)", L"Match &case"},
    {IDS_REPLACE_MATCH_WIDTH, L"半角と全角を区別する", L"Match half/full width forms(East Asian languages)"},
    {IDS_REPLACE_WHOLE, L"セル全体が一致するものを検索する(&W)", L"Match &whole words"},
    {IDS_REPLACE_SELECTION, L"選択範囲を検索する(&S)", L"Search &Selection"},
    {IDS_REPLACE_FIND_NEXT, L"次を検索(&F)", L"&Find Next"},
    {IDS_REPLACE_REPLACE, L"置換(&R)", L"&Replace"},
    {IDS_REPLACE_ALL, L"すべて置換(&A)", L"Replace &All"},
    {IDS_REPLACE_CANCEL, L"キャンセル", L"CANCEL"},
    {IDS_GRID_ORDER, L"順序", L"Order"},
    {IDS_BELT_ITEM, L"項目", L"Item"},
    {IDS_BELT_TITLE_NAME, L"タイトル名", L"Title name"},
    {IDS_BELT_UNIT_NAME, L"単位名", L"Unit name"},
    {IDS_BELTS_CAPTION, L"帯設定", L"Bands settings"},
    {IDS_BELTS_BOTTOM_MARGIN, L"下余白", L"Bottom margin"},
    {IDS_BELTS_LEFT_MARGIN, L"左余白", L"Left margin"},
    {IDS_BELTS_ROW_MARGIN, L"1段目と2段目の間隔", L"Margin of 1st and 2nd row"},
    {IDS_BELTS_TITLE_WIDTH, L"枠幅: タイトル", L"Frame width: Title"},
    {IDS_BELTS_BLANK_WIDTH, L"枠幅: 空白", L"Frame width: Blank"},
    {IDS_BELTS_DATA_LEFT, L"データ枠の左", L"Left of the data frame"},
    {IDS_BELTS_RIGHT_BLANK, L"右空白枠幅", L"Right blank frame width"},
    {IDS_BELTS_RIGHT_MARGIN, L"右余白", L"Right margin"},
    {IDS_BELTS_ARROW_LENGTH, L"矢印: 長さ", L"Arrow: Length"},
    {IDS_BELTS_ARROW_WIDTH, L"矢印: 幅", L"Arrow: Width"},
    {IDS_BELTS_ROWS, L"図の段数", L"Number of rows in figure"},
    {IDS_BELTS_LINKED, L"縦断図と連動", L"Linked to longitudinal section"},
    {IDS_BELTS_ADD, L"追加", L"Add"},
    {IDS_BELTS_INSERT, L"挿入", L"Insert"},
    {IDS_BELTS_DELETE, L"削除", L"Delete"},
    {IDS_BELTS_UP, L"上へ", L"Up"},
    {IDS_BELTS_DOWN, L"下へ", L"Down"},
    {IDS_BELTS_TOP, L"先頭へ", L"Top"},
    {IDS_BELTS_BOTTOM, L"末尾へ", L"Bottom"},
    {IDS_BELTS_EDIT, L"編集...", L"Edit..."},
    {IDS_BELTS_VIEW_STYLE, L"データ表示形式...", L"Data View Style..."},
    {IDS_BELTS_NOT_A_NUMBER, L"数値を入力してください。", L"Please enter a number."},
    {IDS_BELTS_OUT_OF_RANGE, L"0 から 1000 までの数値を入力してください。", L"Please enter a number between 0 and 1000."},
    {IDS_BELT_OPTION_BLANK, L"空白", L"Blank"},
    {IDS_OPTION_CHANGE_POINT, L"地盤変化点を使用", L"Use Change-point ground"},
    {IDS_OPTION_SEGMENT_DATA, L"区間データを使用", L"Use segment data"},
    {IDS_OPTION_ITEM_NUMBER, L"項目番号", L"Item Number"},
    {IDS_OPTION_INTERMEDIATE, L"中間マンホールを使用", L"Use Intermediate manhole"},
    {IDS_OPTION_ADD, L"追加", L"Add"},
    {IDS_OPTION_DELETE, L"削除", L"Delete"},
    {IDS_GRID_DELETE_VALUE_MENU, L"値の削除(&D)\tDel", L"&Delete Value(&D)\tDel"},
    {IDS_GRID_DELETE_VALUE, L"値の削除", L"Delete Value"},
    {IDS_GRID_DELETE_ROW_MENU, L"行の削除(&D)\tCtrl+Del", L"&Delete Row(&D)\tCtrl+Del"},
    {IDS_GRID_DELETE_ROW, L"行の削除", L"Delete Row"},
    {IDS_GRID_UNLOCK_FRAME_MENU, L"ウィンドウ枠固定の解除(&W)", L"Unlock &Window frame"},
    {IDS_GRID_UNLOCK_FRAME, L"ウィンドウ枠固定の解除", L"Unlock window frame"},
    {IDS_GRID_LOCK_FRAME_MENU, L"ウィンドウ枠の固定(&W)", L"Lock &Window frame"},
    {IDS_GRID_LOCK_FRAME, L"ウィンドウ枠の固定", L"Lock window frame"},
    {IDS_GRID_FIND_CURRENT_COLUMN, L"現在の列を検索", L"Current Column Search"},
    {IDS_GRID_FIND_ALL_COLUMNS, L"すべての列を検索", L"All Column Search"},
    {IDS_SYMBOL_FILE_FILTER, L"シンボルファイル (*.dxf)|*.dxf|すべてのファイル (*.*)|*.*||",
     L"Symbol File (*.dxf)|*.dxf|All Files (*.*)|*.*||"},
    {IDS_SYMBOL_FILE_TITLE, L"シンボルファイルの選択", L"Select Symbol File"},
    {IDS_GRID_TB_ADD, L"追加", L"Add"},
    {IDS_GRID_TB_INSERT, L"挿入", L"Insert"},
    {IDS_GRID_TB_DELETE, L"削除", L"Delete"},
    {IDS_GRID_TB_OK, L"OK", L"OK"},
    {IDS_GRID_TB_CANCEL, L"キャンセル", L"Cancel"},
    {IDS_SAVE_CHANGES_QUESTION, L"%1 への変更を保存しますか?", L"Save changes to %1?"},
    {IDS_GRID_TB_CURSOR_DOWN, L"カーソルを下へ", L"Move down cursor"},
    {IDS_GRID_TB_LINE_UP, L"上へ", L"Line up"},
    {IDS_GRID_TB_LINE_DOWN, L"下へ", L"Line down"},
    {IDS_GRID_TB_TOP, L"先頭へ", L"Go to top"},
    {IDS_GRID_TB_BOTTOM, L"末尾へ", L"Go to bottom"},
    {IDS_GRID_MENU_CUT, L"切り取り(&T)\tCtrl+X", L"Cu&T\tCtrl+X"},
    {IDS_GRID_MENU_COPY, L"コピー(&C)\tCtrl+C", L"&Copy\tCtrl+C"},
    {IDS_GRID_MENU_PASTE, L"貼り付け(&P)\tCtrl+V", L"&Paste\tCtrl+V"},
    {IDS_GRID_MENU_DELETE, L"削除(&D)\tDel", L"&Delete\tDel"},
    {IDS_GRID_MENU_SELECT_ALL, L"すべて選択(&A)\tCtrl+A", L"Select &All\tCtrl+A"},
    {IDS_GRID_MENU_SELECT_ROW, L"行の選択(&R)", L"Select &Row"},
    {IDS_GRID_MENU_SELECT_COLUMN, L"列の選択(&M)", L"Select Colu&Mn"},
    {IDS_GRID_MENU_FIND, L"すべての列を検索...\tCtrl+F", L"Find All Columns...\tCtrl+F"},
    {IDS_GRID_MENU_FIND_COLUMN, L"現在の列を検索...\tCtrl+Shift+F", L"Find Current Column...\tCtrl+Shift+F"},
    {IDS_GRID_MENU_REPLACE, L"すべての列を置換...\tCtrl+H", L"Replace All Columns...\tCtrl+H"},
    {IDS_GRID_MENU_LOCK_FRAME, L"ウィンドウ枠の固定(&L)\tCtrl+L", L"&Lock Window Frame\tCtrl+L"},
    {IDS_GRID_MENU_CURSOR_DOWN, L"カーソルを下へ", L"Cursor Down"},
    {IDS_GRID_MENU_LINE_UP, L"1行上へ(&U)\tCtrl+U", L"Line &Up\tCtrl+U"},
    {IDS_GRID_MENU_LINE_DOWN, L"1行下へ(&O)\tCtrl+D", L"Line D&Own\tCtrl+D"},
    {IDS_GRID_MENU_MOVE_TOP, L"先頭へ移動\tCtrl+T", L"Move Top\tCtrl+T"},
    {IDS_GRID_MENU_MOVE_BOTTOM, L"末尾へ移動\tCtrl+B", L"Move Bottom\tCtrl+B"},
    {IDS_GRID_MENU_INSERT_ROW, L"行の挿入(&I)\tIns", L"&Insert Row\tIns"},
    {IDS_GRID_MENU_ADD_ROW, L"行の追加\tCtrl+I", L"Add Row\tCtrl+I"},
    {IDS_GRID_NOT_A_NUMBER, L"%1: 「%2」は数値ではありません。値は変更されていません。",
     L"%1: \"%2\" is not a number. The value was not changed."},
    {IDS_GRID_OUT_OF_RANGE, L"%1: %2 は %3 から %4 までの範囲外です。値は変更されていません。",
     L"%1: %2 is outside the range %3 to %4. The value was not changed."},
    {IDS_GRID_BELOW_LEAST, L"%1: %2 は %3 未満です。値は変更されていません。",
     L"%1: %2 is less than %3. The value was not changed."},
};

}  // namespace

// Builds the string module on the first call and returns the same one afterwards.
// LoadLayouterString comes through here for each look-up, so no separate start-up call is needed.
// The handle goes out only after the seven extra tables are in, even when two threads make the
// first call together, since C++ lets one thread initialise a local static while the others wait
// for it.
ModuleHandle GetLayouterModuleHandle() {
  // Starts with this file's own table; the others are added to the same object below, so it has to
  // be declared first. As a static it lasts until the program ends, which keeps the returned
  // pointer good between calls.
  static CModule module("dwlayouter", kLayouterStrings);
  // The flag exists only for its initialiser: the comma expression calls AddStrings, drops any
  // result and yields true, and as a static it runs once. A plain call would add the table again
  // at every look-up. The cast to void below keeps the compiler from warning of an unused
  // variable.
  static const bool withOptionTexts = (module.AddStrings(BeltOptionStringTable()), true);
  (void)withOptionTexts;
  // BeltKindStringTable() runs while a static is being initialised, as the other table functions
  // here do. None of them may look up a string through LoadLayouterString: that would come back to
  // this function and enter the same static again before it is ready, which C++ leaves undefined.
  static const bool withBeltKindTexts = (module.AddStrings(BeltKindStringTable()), true);
  (void)withBeltKindTexts;
  // If AddStrings throws, its static counts as not initialised: the next call tries that table
  // again and does not repeat the ones before it.
  static const bool withRecordGridTexts = (module.AddStrings(RecordGridStringTable()), true);
  (void)withRecordGridTexts;
  // The statics are initialised in the order they are written, so the tables go in in the same
  // order in every run.
  static const bool withFolderPaneTexts = (module.AddStrings(FolderPaneStringTable()), true);
  (void)withFolderPaneTexts;
  static const bool withLeaderTexts = (module.AddStrings(LeaderStringTable()), true);
  (void)withLeaderTexts;
  static const bool withOptionSheetTexts = (module.AddStrings(OptionSheetStringTable()), true);
  (void)withOptionSheetTexts;
  // A further table needs a static of its own, with a new name, placed before the return. Added
  // from some function that is called later, its texts would be missing for look-ups made before
  // that.
  static const bool withDrawingSetupTexts = (module.AddStrings(DrawingSetupStringTable()), true);
  (void)withDrawingSetupTexts;
  // The caller gets a borrowed pointer to the static and must not delete it.
  return &module;
}

// Looks in the one module that holds this file's table and the seven added ones, so an id has to
// be distinct across all eight to stand for one text. The text comes back with its marks still in
// it; one that holds %1 goes through FormatLayouterString or FormatLayouterStrings instead.
std::wstring LoadLayouterString(uint32_t id) { return LoadResString(GetLayouterModuleHandle(), id); }

// values[0] goes into %1, values[1] into %2 and so on. IDS_GRID_OUT_OF_RANGE with "Width", "2000",
// "0" and "1000" becomes, in English, "Width: 2000 is outside the range 0 to 1000. The value was
// not changed." A mark without a value stays in the text, and a value without a mark is passed
// over, so the caller has to give the values in number order, not in the order a translation shows
// them.
std::wstring FormatLayouterStrings(uint32_t id, const std::vector<std::wstring>& values) {
  // This call's own copy, so the replacing below does not change the table.
  std::wstring text = LoadLayouterString(id);
  // Each pass puts one value in over the whole text; with an empty list the text is returned as
  // loaded.
  for (size_t i = 0; i < values.size(); ++i) {
    // Marks count from 1, the list from 0. Marks have to stay at one digit, because the search for
    // "%1" would also match the start of "%10"; the table above goes no higher than %4.
    const std::wstring mark = L"%" + std::to_wstring(i + 1);
    // The search goes on behind the inserted value, so a value that itself holds the mark, such as
    // a file named "%1.hxd", is not filled again, which would never end. In "'%1' saved
    // successfully." the mark is at 1; once "a.hxd" is in, the search resumes at 1 + 5 = 6, the
    // closing quote. An empty value just removes the mark, and the loop still ends because the
    // text gets shorter each time.
    for (size_t at = text.find(mark); at != std::wstring::npos; at = text.find(mark, at + values[i].size()))
      text.replace(at, mark.size(), values[i]);
  }
  return text;
}

// For texts whose only mark is %1, which may occur more than once. MissingFilesMessage passes a
// whole list joined into this one value, line breaks included. For a row with %2 or higher,
// FormatLayouterStrings has to be called directly, or those marks stay visible to the user.
std::wstring FormatLayouterString(uint32_t id, const std::wstring& value) {
  return FormatLayouterStrings(id, std::vector<std::wstring>{value});
}

}  // namespace dw::layouter
