// The manhole editor's string table in both languages.
#include "shaft/model/shaft_strings.h"

namespace dw::shaft {

namespace {

// Each row is an id, the Japanese text and the English text; a null third entry marks a row with a
// single wording, such as a settings name or the "txt" extension. Both wordings of a row need the
// same markers in the same order, since values are filled in by position or by marker: "%1" by
// FormatShaftString, "%s" by FormatShaftTexts, while "%d" and "%ls" are printf markers for an int
// and a wide text. In a menu text a tab parts the label from its shortcut, and in a prompt row the
// first newline parts the status prompt from the tooltip.
constexpr StringResource kShaftStrings[] = {
    {IDS_MAIN_PROGRAM_MISSING,
     L"ParentModuleが見つかりません。\n%1にParentModuleが存在しません。インストールし直してください。",
     L"Not able to locate ParentModule.\nVerify that ParentModule exists in %1, does not exist, install again."},
    {IDS_DOC_STRING, L"dwshaft\n\ndwshaf\ndwshaft(*.hxm)\n.hxm\ndwshaft.Document\ndwshaf Document", nullptr},
    {IDS_SECTION_SETTINGS, L"Settings", nullptr},
    {IDS_SECTION_SUPPORT_FILES, L"Support Files", nullptr},
    {IDS_USER_FOLDER_MISSING, L"ユーザーフォルダが見つかりません。インストールし直してください。",
     L"User folder cannot be found.Try the install again."},
    {IDS_SUPPORT_FOLDER_MISSING, L"サポートフォルダが見つかりません。インストールし直してください。",
     L"Support folder cannot be found.Try the install again."},
    {IDS_INSTALL_FOLDER_MISSING, L"インストールフォルダが見つかりません。起動を中止します。",
     L"Installation folder cannot be found.Abort launch."},
    {IDS_REGISTRY_KEY_MISSING, L"レジストリキーが見つかりません。インストールし直してください。",
     L"Registry key cannot be found.Please install again."},
    {IDS_CONFIGURATION_CAPTION, L"構成情報", L"Information on configuration"},
    {IDS_SELECT_SUPPORT_FOLDER, L"サポートフォルダの選択", L"Select Support Folder"},
    {IDS_UPDATE_SUPPORT_FILES, L"このサポートフォルダのファイルに更新しますか？",
     L"Update the file on this support folder?"},
    {IDS_DEFAULT_FILE_FILTER_OPT, L"初期値ファイル (*.txt)|*.txt|すべてのファイル (*.*)|*.*||",
     L"Default File (*.txt)|*.txt|All Files (*.*)|*.*||"},
    {IDS_CHECK_FILE_UPDATE, L"ファイル更新の確認", L"Check for file update"},
    {IDS_INTENTION, L"13", nullptr},
    {IDS_TARGET_APP_NAME, L"Drain Wright", nullptr},
    {IDS_TARGET_APP_VERSION, L"19.0.0", nullptr},
    {IDS_CREATE_MANHOLE_FAILED, L"マンホールオブジェクトの作成に失敗しました。", L"Failed to create the Manhole object."},
    {IDS_READ_MANHOLE_FAILED, L"マンホールデータの読み込みに失敗しました。", L"Error reading from Manhole data."},
    {IDS_IMPORT_FILTER, L"マンホールファイル(*.hxm)|*.hxm|すべてのファイル (*.*)|*.*||",
     L"Manhole File(*.hxm)|*.hxm|All Files (*.*)|*.*||"},
    {IDS_REMOVE_MANHOLE_FAILED, L"マンホールレコードの削除に失敗しました。", L"Failed to remove the Manhole record."},
    {IDS_FIND_TITLE, L"検索", L"Search"},
    {IDS_OTHER_KIND_OF_DATA, L"%s Ver %s dwshaft のファイルではありません。", L"It is not a file of %s Ver %s dwshaft"},
    {IDS_DUPLICATE_CODE, L"マンホールコード '%s' が重複しています。", L"Manhole code '%s' is duplicated."},
    {IDS_DUPLICATE_CHECK_DONE, L"マンホールコードの重複チェックが完了しました。",
     L"Complete duplicate checking Manhole code."},
    {2048, L"入力順", L"Input order"},
    {2049, L"マンホールコード", L"Manhole code"},
    {2050, L"マンホール名称", L"Manhole name"},
    {2051, L"縦寸法", L"Vertical size"},
    {2052, L"横寸法", L"Width"},
    {2053, L"流入管減長(マンホール寸法)", L"Reduced inflow pipe length for manhole size"},
    {2054, L"流出管減長(マンホール寸法)", L"Reduced outflow pipe length for manhole size"},
    {2055, L"中間点最大管径", L"The size of a pipe located in an intermediate point"},
    {2056, L"合流点最大管径", L"Maximum size of Pipes for junction"},
    {2057, L"泥溜め深", L"The depth of mud-drum"},
    {2058, L"管渠:中間点段差", L"Pipe:Step midpoint"},
    {2059, L"管渠:合流点段差", L"Pipe:Step junction"},
    {2060, L"管渠:副管段差採用フラグ", L"Pipe:Flag adopted Vice step tube"},
    {2061, L"暗渠段差", L"Abrupt step for culvert"},
    {2062, L"開渠段差", L"Step for open conduit"},
    {2063, L"U型側溝段差", L"U-shaped gutter step"},
    {2064, L"副管段差", L"Step of drop pipe"},
    {2065, L"段差丸め数", L"Step round number"},
    {IDS_CHECK_LABEL, L"使用", L"Use"},
    {IDS_CLEAR_VALUE, L"値のクリア(&D)\tDel", L"Clear the value(&D)\tDel"},
    {IDS_DELETE_ROW, L"行の削除(&D)\tDel", L"Delete Row(&D)\tDel"},
    {IDS_LOCK_PANES, L"ウィンドウ枠の固定(&L)\tCtrl+L", L"Lock Panes(&L)\tCtrl+L"},
    {IDS_UNLOCK_PANES, L"ウィンドウ枠固定の解除(&L)\tCtrl+L", L"Unlock Panes(&L)\tCtrl+L"},
    {IDS_VALUE_SUPPORT_FOLDER, L"Support Folder", nullptr},
    {IDS_FILE_NOT_FOUND, L"%1が見つからないか、読み込み権限がありません。\n%1の名前を確認してやり直してください。",
     L"%1 not found or no read permission.\nCheck %1 name and try again."},
    {IDS_SELECT_DEFAULT_FILE, L"%1の選択", L"Select %1"},
    {IDS_FILE_REQUIRED, L"%1を指定しないとdwshaftは使用できません", L"dwshaft I can not use If you do not specify a %1"},
    {IDS_VALUE_DEFAULT_FILE, L"Default File", nullptr},
    {IDS_DEFAULT_FILE_NAME, L"初期値ファイル", L"Default File"},
    {IDS_DEFAULT_FILE_EXT, L"txt", nullptr},
    {IDS_DEFAULT_FILE_FILTER, L"%1 (*.%2)|*.%2|すべてのファイル (*.*)|*.*||", L"%1 (*.%2)|*.%2|All Files (*.*)|*.*||"},
    {IDS_VALUE_WINDOW_RECT, L"Window Rect", nullptr},
    {IDS_VALUE_WINDOW_MAXIMIZE, L"Window Maximize", nullptr},
    {IDS_IMPORT_FAILED, L"インポートに失敗しました。", L"Failed to import."},
    {IDS_NEW_TITLE, L"新規", L"New"},
    {IDS_IMPORT_TITLE, L"マンホールファイルからインポート", L"Import from Manhole file"},
    {IDS_TOOLBAR_NORMAL, L"標準", L"Normal"},
    {IDS_CONTROL_BARS, L"Control Bars", nullptr},
    {2088, L"段差固定フラグ", L"Flag to fix the step value"},
    {IDS_FIND_NOT_FOUND, L"文字列 '%1' が見つかりません。", L"Cannot find '%1' string."},
    {2090, L"比浸透能", L"Specific Infiltration capacity"},
    {2092, L"標準マンホール深", L"Standard manhole depth"},
    {2093, L"メーカー名", L"Manufacturer Name"},
    {2094, L"コメント", L"Comment"},
    {2095, L"管渠:2方向流入段差", L"Pipe:Two step flow"},
    {2096, L"管渠:3方向流入段差", L"Pipe:Step three inflow"},
    {2097, L"暗渠:2方向流入段差", L"Blind ditch:Two step flow"},
    {2098, L"暗渠:3方向流入段差", L"Blind ditch:Three step inflow"},
    {2099, L"開渠:2方向流入段差", L"Open conduit:Two flow step"},
    {2100, L"開渠:3方向流入段差", L"Open conduit:Three flow step"},
    {2101, L"U型側溝:2方向流入段差", L"U-shaped gutter:Two flow step"},
    {2102, L"U型側溝:3方向流入段差", L"U-shaped gutter:Three flow step"},
    {2108, L"管径による選択", L"Select by the pipe size"},
    {2111, L"マンホール深による選択", L"Manhole depth selection"},
    {IDS_VALUE_USER_PATH, L"user_path", nullptr},
    {IDS_MENU_NEW, L"新規作成(&N)\tCtrl+N", L"&New\tCtrl+N"},
    {IDS_MENU_OPEN, L"開く(&O)...\tCtrl+O", L"&Open...\tCtrl+O"},
    {IDS_MENU_SAVE, L"上書き保存(&S)\tCtrl+S", L"&Save\tCtrl+S"},
    {IDS_MENU_SAVE_AS, L"名前を付けて保存(&A)...", L"Save &As..."},
    {IDS_MENU_EXIT, L"終了(&X)", L"E&xit"},
    {IDS_MENU_CUT, L"切り取り(&T)\tCtrl+X", L"Cu&t\tCtrl+X"},
    {IDS_MENU_COPY, L"コピー(&C)\tCtrl+C", L"&Copy\tCtrl+C"},
    {IDS_MENU_PASTE, L"貼り付け(&P)\tCtrl+V", L"&Paste\tCtrl+V"},
    {IDS_MENU_REMOVE, L"削除(&R)\tDel", L"&Remove\tDel"},
    {IDS_MENU_SELECT_ALL, L"すべて選択(&L)\tCtrl+A", L"Select &All(&L)\tCtrl+A"},
    {IDS_MENU_SELECT_ROW, L"行の選択(&W)\tShift+Space", L"Select Ro&w\tShitt+Space"},
    {IDS_MENU_FIND_ALL, L"検索 - すべての列(&A)...\tCtrl+F", L"Find - &All Columns...\tCtrl+F"},
    {IDS_MENU_FIND_COLUMN, L"検索 - 現在の列(&C)...\tCtrl+Shift+F", L"Find - &Current Column...\tCtrl+Shift+F"},
    {IDS_MENU_LOCK, L"ウィンドウ枠の固定(&L)\tCtrl+L", L"&Lock Panes\tCtrl+L"},
    {IDS_MENU_INSERT_ROW_POPUP, L"行の挿入(&I)\tIns", L"&Insert Row\tIns"},
    {IDS_MENU_INSERT_ROW, L"行の挿入(&I)", L"&Insert Row"},
    {IDS_MENU_DELETE_ROW, L"行の削除(&D)", L"&Delete Row"},
    {IDS_MENU_MOVE_RIGHT, L"右へ移動(&R)", L"&Right Cell Move"},
    {IDS_MENU_MOVE_DOWN, L"下へ移動(&D)", L"Move &Down an Active Cell"},
    {IDS_MENU_IMPORT, L"インポート(&I)", L"&Import"},
    {IDS_MENU_DUPLICATE_CHECK, L"マンホールコードの重複チェック(&D)", L"Manhole Code &Duplicate Check"},
    {IDS_MENU_INFILTRATION, L"比浸透能の計算(&C)", L"&Calculation of Specific Infiltration Capacity"},
    {IDS_MENU_FILE_SETTINGS, L"各種ファイルの設定(&S)...", L"&Setting Various Files..."},
    {IDS_MENU_HELP, L"ヘルプの表示(&S)", L"&Show Help"},
    {IDS_MENU_ABOUT, L"バージョン情報 dwshaft(&A)...", L"&About dwshaft..."},
    {IDS_MENU_TOOLBAR, L"ツールバー(&T)", L"&Toolbar"},
    {IDS_MENU_STATUS_BAR, L"ステータスバー(&S)", L"&Status Bar"},
    {IDS_MENU_VIEW, L"表示(&V)", L"&View"},
    {IDS_MENU_FIND, L"検索(&F)", L"&Find"},
    {IDS_MENU_FILE, L"ファイル(&F)", L"&File"},
    {IDS_MENU_EDIT, L"編集(&E)", L"&Edit"},
    {IDS_MENU_TOOLS, L"ツール(&T)", L"&Tools"},
    {IDS_MENU_OPTION, L"オプション(&O)", L"&Option"},
    {IDS_MENU_HELP_TOP, L"ヘルプ(&H)", L"&Help"},
    {IDS_MENU_MOVE_CELL, L"アクティブセルの移動(&M)", L"&Move an Active Cell"},
    {IDS_OPEN_FILTER, L"dwshaft ファイル (*.hxm)|*.hxm|すべてのファイル (*.*)|*.*",
     L"dwshaft File (*.hxm)|*.hxm|All Files (*.*)|*.*"},
    {IDS_SAVE_CHANGES, L"%1 への変更を保存しますか？", L"Save changes to %1?"},
    {IDS_PROMPT_FIRST + 0, L"行を挿入します\n行の挿入", L"Insert Row\nInsert Row"},
    {IDS_PROMPT_FIRST + 1, L"行を削除します\n行の削除", L"Delete Row\nDelete Row"},
    {IDS_PROMPT_FIRST + 3, L"カーソルを右へ移動します\n右へ移動", L"Move the cursor to the right\nMove the cursor right"},
    {IDS_PROMPT_FIRST + 4, L"カーソルを下へ移動します\n下へ移動", L"To move the cursor downward\nMove the cursor under"},
    {IDS_PROMPT_FIRST + 5, L"マンホールファイルからインポートします\nマンホールファイルからインポート",
     L"Import from Manhole file\nImport from Manhole file"},
    {IDS_PROMPT_FIRST + 8, L"マンホールコードの重複を調べます\nマンホールコードの重複チェック",
     L"Check whether there is duplication the Manhole code\nDuplicate checking Manhole code"},
    {IDS_PROMPT_FIRST + 15, L"1行を選択します\n行の選択", L"Select one line.\nSelect Row"},
    {IDS_PROMPT_FIRST + 17, L"現在の列から指定の値を検索します\n検索 - 現在の列",
     L"Retrieve a specified value from a current column \n Retrieve-Current column"},
    {IDS_PROMPT_FIRST + 18, L"スクロールしないよう現在の位置で固定します\nウィンドウ枠の固定",
     L"Fix at the current position so that it does not scroll. \n Fix window frame"},
    {IDS_PROMPT_FIRST + 19, L"現在の位置の下に行を挿入します\n行の挿入", L"Insert a row below the current position.\nInsert Row"},
    {IDS_PROMPT_FIRST + 23, L"比浸透能を計算します\n比浸透能の計算",
     L"Calculate specific infiltration capacity \n Calculation of specific infiltration capacity"},
    {IDS_VALUE_NOT_A_NUMBER, L"%d 行目の「%ls」：「%ls」は数値ではありません。値は変更されていません。",
     L"Line %d, \"%ls\": \"%ls\" is not a number. The value was not changed."},
    {IDS_VALUE_NEGATIVE, L"%d 行目の「%ls」：%ls は負の値です。0 以上の値を入力してください。",
     L"Line %d, \"%ls\": %ls is below zero. Enter a value of 0 or more."},
    {IDS_PROMPT_FILE_SETTINGS, L"初期値フォルダとサポートファイルを設定します\n各種ファイルの設定",
     L"Setting the default folder and support file. \n Setting various files"},
    {2103, L"円筒ます(側面及び底面)", L"Cylindrical Inlet (side and bottom face)"},
    {2104, L"円筒ます(底面)", L"Cylindrical Inlet (bottom face)"},
    {2105, L"正方形ます(側面及び底面)", L"Square inlet (side and bottom) "},
    {2106, L"正方形ます(底面)", L"Square inlet (bottom)"},
    {2107, L"矩形ます(側面及び底面)", L"Street Inlet (rectangle)"},
    {IDS_CALC_TITLE, L"比浸透量算定", L"Assessment of percolation amount ratio"},
    {IDS_CALC_TYPE, L"種類:", L"Type:"},
    {IDS_CALC_FORMULA, L"計算式:", L"Calculation formula:"},
    {IDS_CALC_A_FORMULA, L"係数a式:", L"Coefficient a formula:"},
    {IDS_CALC_B_FORMULA, L"係数b式:", L"Coefficient b formula:"},
    {IDS_CALC_C_FORMULA, L"係数c式:", L"Coefficient c formula:"},
    {IDS_CALC_K, L"比浸透量 K:", L"Specific Infiltration capacity K:"},
    {IDS_CALC_H, L"設計水頭 H:", L"Design head H:"},
    {IDS_CALC_D, L"施設直径(D):", L"Diameter of facility (D):"},
    {IDS_CALC_W, L"施設幅(W):", L"Width of facility (W):"},
    {IDS_CALC_L, L"施設長さ(L):", L"Length of facility (L):"},
    {IDS_CALC_VARIABLE, L"変数%1:", L"Variable %1:"},
    {IDS_CALC_RUN, L"計算", L"Calculation"},
    {IDS_CALC_CANCEL, L"キャンセル", L"CANCEL"},
    {IDS_OPT_TITLE, L"各種ファイルの設定", L"Setting Various Files"},
    {IDS_OPT_SUPPORT_FOLDER, L"サポートフォルダ(&F):", L"Support Folder(&F):"},
    {IDS_OPT_BROWSE1, L"参照(&1)...", L"Browse(&1)..."},
    {IDS_OPT_DEFAULT_FILE, L"初期値ファイル(&D):", L"Default File(&D):"},
    {IDS_OPT_BROWSE2, L"参照(&2)...", L"Browse(&2)..."},
};

// Works on its own copy of the text, so the caller's string stays as it was. The marker must not
// be empty: an empty one is found at every position and the loop would never end.
std::wstring ShaftReplaceAll(std::wstring text, const std::wstring& marker, const std::wstring& value) {
  // The search goes on behind the inserted value, so a value that itself contains the marker is
  // not replaced again. With "Select %1" and the value "a%1" the marker is found at 7, the text
  // becomes "Select a%1", and the next search starts at 10, the end, and stops. Starting again at
  // 7 would find the marker inside the value and make the text grow without end.
  for (size_t at = text.find(marker); at != std::wstring::npos; at = text.find(marker, at + value.size()))
    text.replace(at, marker.size(), value);
  return text;
}

}  // namespace

// The handle is the address of the one module object below, the same at each call, so callers may
// keep it and must not delete it.
ModuleHandle GetShaftModuleHandle() {
  // Built at the first call and not at program start, so code that asks for a text while other
  // static objects are still being set up finds a finished module. The language guarantees that
  // two threads calling at once build it only once.
  static const CModule module("dwshaft", kShaftStrings);
  return &module;
}

// Names this program's module explicitly, so an id is looked up in the table above. The parameter
// is a plain number because many rows have no enumerator: the column heading 2049 or the inlet
// type 2104 is loaded by its number.
std::wstring LoadShaftString(uint32_t id) { return LoadResString(GetShaftModuleHandle(), id); }

// Works in two steps: the command is turned into the id of its prompt row, then the row's text is
// cut at its first newline. For command 32786 the id is 14340 + 15 = 14355, whose English text is
// "Select one line.\nSelect Row"; the newline is at 16, so the prompt is "Select one line." and
// the tooltip "Select Row".
std::wstring ShaftCommandPrompt(int32_t command, bool tooltip) {
  // No row of the table has the id 0, so it can stand for a command without a prompt.
  uint32_t id = 0;
  // This command lies outside the run 32771-32794, so it has a prompt id of its own, 14364, right
  // behind the last id of the run (14340 + 23 = 14363). A command added to the run beyond 32794
  // would land on that id. The range test in the next branch must come before the subtraction,
  // because a smaller command would give a negative number that turns into a huge id in the cast.
  if (command == IDS_MENU_FILE_SETTINGS) id = IDS_PROMPT_FILE_SETTINGS;
  else if (command >= 32771 && command <= 32794) id = IDS_PROMPT_FIRST + static_cast<uint32_t>(command - 32771);
  std::wstring text;
  // FindString is asked directly because its answer tells a missing row from a found one. The run
  // has gaps: command 32773 gives 14342, which has no row, and so the result is empty. The
  // language is asked for at each call, so a change of language shows in the next prompt.
  if (id == 0 || !GetShaftModuleHandle()->FindString(id, GetUiLanguage(), text)) return {};
  const size_t newline = text.find(L'\n');
  // A text without a newline is all prompt; the tooltip is then empty instead of repeating the
  // prompt.
  if (newline == std::wstring::npos) return tooltip ? std::wstring() : text;
  // The newline itself goes into neither half. If it is the last character, the tooltip is empty,
  // since substr accepts a start equal to the length. Later newlines would stay in the tooltip.
  return tooltip ? text.substr(newline + 1) : text.substr(0, newline);
}

// Replaces each occurrence, as the file-not-found text names its file twice. A "%2", as in the
// default file filter, is left for the caller to fill. The value goes in as plain text and not
// through a printf formatter, so a percent sign in a file name does no harm.
std::wstring FormatShaftString(uint32_t id, const std::wstring& first) {
  return ShaftReplaceAll(LoadShaftString(id), L"%1", first);
}

// Fills the markers from left to right. In "It is not a file of %s Ver %s ..." with "A" and "2",
// the first marker is at 20 and the search goes on from 21; the second is then at 26 and the
// search position ends at 27.
std::wstring FormatShaftTexts(uint32_t id, const std::wstring& first, const std::wstring& second) {
  std::wstring text = LoadShaftString(id);
  // Kept across both rounds, so the second value can only go behind the first.
  size_t at = 0;
  // Pointers are listed because a braced list of strings would copy both; the two parameters
  // outlive the loop.
  for (const std::wstring* value : {&first, &second}) {
    at = text.find(L"%s", at);
    // A text with fewer markers than values simply drops the rest. The duplicate-code message has
    // one "%s", so the second value, empty by default, ends the loop here. A third marker in a
    // text would stay as it is.
    if (at == std::wstring::npos) break;
    // The 2 is the length of "%s"; an empty value just removes the marker.
    text.replace(at, 2, *value);
    // Steps over the inserted value, so a manhole code that contains "%s" is shown as typed and
    // does not swallow the second value.
    at += value->size();
  }
  return text;
}

}  // namespace dw::shaft
