/*
 * Holds the editor's Japanese and English texts in one table and hands them out by id, either as
 * they stand or with values filled in. GetConduitModuleHandle wraps the table in a module on its
 * first call, LoadConduitString asks that module for a text, and the formatting functions build on
 * LoadConduitString. FormatConduitString fills the numbered markers %1 and %2, FormatConduitTexts
 * fills %s by position. Texts with %d go through FormatW in the grid code, so the markers of a
 * text and the function its caller uses have to change together.
 */
#include "conduit/model/conduit_strings.h"

namespace dw::conduit {

namespace {

// Each entry is an id, the Japanese text and the English text, or nullptr where there is one text
// for both. The bare numbers 2000 to 2036, 2123 and 2124 are also the column ids of kCugColumns in
// my_cug.cpp, so a renumbered heading has to change there too. IDS_SHAPE_NAMES is one string cut
// at its line breaks, and the paste command uses the shape number as the index into the pieces, so
// their order must follow the shape numbers. In menu texts the tab separates the label from the
// shortcut shown beside it.
constexpr StringResource kConduitStrings[] = {
    {IDS_MAIN_PROGRAM_MISSING,
     L"ParentModuleが見つかりません。\n%1にParentModuleが存在しません。インストールし直してください。",
     L"Not able to locate ParentModule.\nVerify that ParentModule exists in %1, does not exist, install again."},
    {IDS_DOC_STRING, L"dwconduit\n\ndwcond\ndwconduit ファイル (*.hxs)\n.hxs\ndwconduit.Document\ndwcond Document",
     L"dwconduit\n\ndwcond\ndwconduit File (*.hxs)\n.hxs\ndwconduit.Document\ndwcond Document"},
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
    {2000, L"入力順", L"Input order"},
    {2001, L"管渠断面コード", L"PIPE section code"},
    {2002, L"内径", L"Inner diameter"},
    {2003, L"呼び径", L"Nominal diameter"},
    {2004, L"管厚", L"Pipe thickness"},
    {2005, L"基礎厚", L"Foundation thickness"},
    {2006, L"粗度係数", L"roughness coefficient"},
    {2007, L"連数", L"Section modulus"},
    {2008, L"通水断面積(マニング)", L"Discharge area (Manning)"},
    {2009, L"潤辺長(マニング)", L"Water flow length (Manning)"},
    {2010, L"新設管余裕率(マニング)", L"Margin ratio of new pipe (Manning)"},
    {2011, L"既設管余裕率(マニング)", L"Margin ratio of existing pipe (Manning)"},
    {2012, L"標準勾配(マニング)", L"Standard gradient (Manning)"},
    {2013, L"最小勾配(マニング)", L"Minimum gradient (Manning)"},
    {2014, L"最大勾配(マニング)", L"Maximum gradient (Manning)"},
    {2015, L"通水断面積(クッター)", L"Kutter Discharge area "},
    {2016, L"潤辺長(クッター)", L"Kutter Water flow length"},
    {2017, L"新設管余裕率(クッター)", L"Kutter Margin ratio of a new pipe"},
    {2018, L"既設管余裕率(クッター)", L"Kutter Margin ratio of a existed pipe"},
    {2019, L"標準勾配(クッター)", L"Kutter Standard gradient"},
    {2020, L"最小勾配(クッター)", L"Kutter Minimum gradient"},
    {2021, L"最大勾配(クッター)", L"Kutter Max gradient"},
    {2022, L"幅", L"Width"},
    {2023, L"高さ", L"Height"},
    {2024, L"底部Rハンチ", L"Deck R haunch"},
    {2025, L"頂部R", L"Vertex R"},
    {2026, L"上部ハンチ", L"upside haunch"},
    {2027, L"下部ハンチ", L"Downside hanch"},
    {2028, L"上部Rハンチ", L"upside R haunch"},
    {2029, L"下部ハンチR", L"Downside hanch R"},
    {2030, L"底版厚", L"The thickness of deck slab"},
    {2031, L"頂版厚", L"The thickness of top slab"},
    {2032, L"底部粗度係数", L"Deck roughness coefficient"},
    {2033, L"側壁粗度係数", L"Sidewall roughness coefficient"},
    {2034, L"頂部粗度係数", L"Vertex coefficient of roughness"},
    {2035, L"上幅", L"Width"},
    {2036, L"底幅", L"Width of the bottom"},
    {IDS_CLEAR_VALUE, L"値のクリア(&D)\tDel", L"Clear the value(&D)\tDel"},
    {IDS_DELETE_ROW, L"行削除(&D)\tDel", L"Delete Row(&D)\tDel"},
    {IDS_LOCK_PANES, L"ウィンドウ枠の固定(&L)\tCtrl+L", L"Lock Panes(&L)\tCtrl+L"},
    {IDS_UNLOCK_PANES, L"ウィンドウ枠固定の解除(&L)\tCtrl+L", L"Unlock Panes(&L)\tCtrl+L"},
    {IDS_INTENTION, L"12", nullptr},
    {IDS_VALUE_SUPPORT_FOLDER, L"Support Folder", nullptr},
    {IDS_VALUE_DEFAULT_FILE, L"Default File", nullptr},
    {IDS_DEFAULT_FILE_NAME, L"初期値ファイル", L"Default File"},
    {IDS_VALUE_WINDOW_RECT, L"Window Rect", nullptr},
    {IDS_VALUE_WINDOW_MAXIMIZE, L"Window Maximize", nullptr},
    {IDS_FILE_NOT_FOUND, L"%1が見つからないか、読み込み権限がありません。\n%1名を確認してやり直してください。",
     L"%1 not found or no read permission.\nCheck %1 name and try again."},
    {IDS_SELECT_DEFAULT_FILE, L"%1の選択", L"Select %1"},
    {IDS_FILE_REQUIRED, L"%1を指定しないとdwconduitを使用できません。",
     L"dwconduit I can not use If you do not specify a %1"},
    {IDS_DEFAULT_FILE_EXT, L"txt", nullptr},
    {IDS_DEFAULT_FILE_FILTER, L"%1 (*.%2)|*.%2|すべてのファイル (*.*)|*.*||", L"%1 (*.%2)|*.%2|All Files (*.*)|*.*||"},
    {IDS_DEFAULT_KEYWORD, L"H", nullptr},
    {IDS_DEFAULT_CLASS_NAME, L"遠心力鉄筋コンクリート管", L"centrifugal reinforced concrete pipe"},
    {IDS_DEFAULT_ROW_NAME, L"H150", nullptr},
    {IDS_CREATE_PIPE_FAILED, L"管渠の作成に失敗しました。", L"Failed to create a pipe."},
    {IDS_GET_CLASS_FAILED, L"管種の取得に失敗しました。", L"Failed to get the Pipe Class."},
    {IDS_GET_PIPE_FAILED, L"管渠の取得に失敗しました。", L"Failed to get the pipe."},
    {IDS_CREATE_CBOX_FAILED, L"暗渠の作成に失敗しました。", L"Failed to create a Blind ditch."},
    {IDS_CREATE_OBOX_FAILED, L"開渠の作成に失敗しました。", L"Failed to create the open conduit."},
    {IDS_CREATE_UBOX_FAILED, L"U型側溝の作成に失敗しました。", L"Failed to create a U-shaped gutter."},
    {IDS_CREATE_EGG_FAILED, L"卵形管の作成に失敗しました。", L"Failed to create the Egg-shaped pipe."},
    {IDS_GET_CBOX_FAILED, L"暗渠の取得に失敗しました。", L"Failure to obtain the Blind ditc"},
    {IDS_GET_OBOX_FAILED, L"開渠の取得に失敗しました。", L"Failure to obtain the open conduit."},
    {IDS_GET_UBOX_FAILED, L"U型側溝の取得に失敗しました。", L"Failure to obtain a U-shaped gutter."},
    {IDS_GET_EGG_FAILED, L"卵形管の取得に失敗しました。", L"Failed to get Egg-shaped pipe"},
    {IDS_REMOVE_PIPE_FAILED, L"管渠の削除に失敗しました。", L"Failure to remove the pipe."},
    {IDS_SHAPE_NAMES, L"円形管\n暗渠\n開渠\nU型側溝\n卵形管\n",
     L"Pipe\nBlind ditch\nOpen channel\nU-shaped gutter\nOval tube\n"},
    {IDS_SHAPE_MISMATCH, L"管形状 %s を %s に貼り付けることはできません。", L"Can not paste Tubular form %sright arrow key%s"},
    {IDS_UPDATE_CLASS_FAILED, L"管種の更新に失敗しました。", L"Failed to update the Pipe Class."},
    {IDS_REMOVE_SECTION_FAILED, L"管渠断面の削除に失敗しました。", L"Failure to remove the Pipe cross-section."},
    {IDS_CALCULATION_DONE, L"管渠断面の計算が完了しました。", L"Complete calculation of the Pipe cross-section."},
    {IDS_CALCULATION_FAILED, L"断面の計算に失敗しました。: %d 行目", L"Failed the calculation of cross section.: Line %d"},
    {IDS_DUPLICATE_CHECK_DONE, L"断面コードの重複チェックが完了しました。",
     L"Completed duplication check for Section code."},
    {IDS_DUPLICATE_CODES, L"断面コード [%s] が重複しています。", L"Section codes [%s] are duplicated."},
    {IDS_GET_SHAPE_FAILED, L"管形状の取得に失敗しました。", L"Failure to obtain the Tubular form."},
    {IDS_CREATE_GROUP_FAILED, L"管渠断面DBグループの作成に失敗しました。", L"Failed to create a Pipe section DB group."},
    {IDS_CREATE_RANGE_FAILED, L"管渠断面範囲グループの作成に失敗しました。",
     L"Failed to create a Pipe section range group."},
    {IDS_DEFAULT_GROUP_NAME, L"HGROUP", nullptr},
    {IDS_NEW_TITLE, L"新規", L"New"},
    {IDS_OTHER_KIND_OF_DATA, L"%s バージョン %s のデータではありません。", L"%s version of data is not in %s."},
    {IDS_CREATE_CLASS_FAILED, L"管種の作成に失敗しました。", L"Failed to create a Pipe Class."},
    {IDS_TOOLBAR_NORMAL, L"標準", L"Normal"},
    {IDS_TOO_MANY_CLASSES,
     L"管種の数が編集可能な最大数 %d を超えました。最大数 %d まで読み込みます。",
     L"The number of Pipe Type exceeded maximum %d that's capable of editing. So it can be read until maximum number "
     L"%d."},
    {IDS_CONTROL_BARS, L"Control Bars", nullptr},
    {IDS_FIND_TITLE, L"検索", L"Search"},
    {IDS_FIND_NOT_FOUND, L"文字列 '%1' が見つかりません。", L"Cannot find '% 1' string."},
    {2123, L"真空最小流量", L"Vacuum minimum flow"},
    {2124, L"比浸透能", L"Specific Infiltration capacity"},
    {IDS_TARGET_APP_NAME, L"Drain Wright", nullptr},
    {IDS_TARGET_APP_VERSION, L"19.0.0", nullptr},
    {IDS_VALUE_USER_PATH, L"user_path", nullptr},
    {IDS_MENU_CUT, L"切り取り(&T)\tCtrl+X", L"Cu&t\tCtrl+X"},
    {IDS_MENU_COPY, L"コピー(&C)\tCtrl+C", L"&Copy\tCtrl+C"},
    {IDS_MENU_PASTE, L"貼り付け(&P)\tCtrl+V", L"&Paste\tCtrl + V"},
    {IDS_MENU_REMOVE, L"削除(&D)\tDel", L"&Remove\tDel"},
    {IDS_MENU_SELECT_ALL, L"すべて選択(&L)\tCtrl+A", L"Select &All\tCtrl+A"},
    {IDS_MENU_SELECT_ROW, L"行選択(&R)\tShift+Space", L"Select &Row\tShitt+Space"},
    {IDS_MENU_FIND_ALL, L"検索－すべての列(&A)...\tCtrl+F", L"Find - &All Columns...\tCtrl+F"},
    {IDS_MENU_FIND_COLUMN, L"検索－現在の列(&C)...\tCtrl+Shift+F", L"Find - &Current Column...\tCtrl+Shift+F"},
    {IDS_MENU_LOCK, L"ウィンドウ枠の固定(&W)\tCtrl+L", L"&Lock Panes\tCtrl+L"},
    {IDS_MENU_INSERT_ROW, L"行挿入(&I)\tIns", L"&Insert Row\tIns"},
    {IDS_MENU_HELP, L"ヘルプの表示(&S)", L"&Show Help"},
    {IDS_MENU_FILE_SETTINGS, L"各種ファイルの設定(&S)...", L"&Setting various files..."},
    {IDS_MENU_FIND, L"検索(&F)", L"&Find"},
    {IDS_MENU_FILE, L"ファイル(&F)", L"&File"},
    {IDS_MENU_EDIT, L"編集(&E)", L"&Edit"},
    {IDS_MENU_OPTION, L"オプション(&O)", L"&Option"},
    {IDS_MENU_HELP_TOP, L"ヘルプ(&H)", L"&Help"},
    {IDS_MENU_NEW, L"新規作成(&N)\tCtrl+N", L"&New\tCtrl+N"},
    {IDS_MENU_OPEN, L"開く(&O)...\tCtrl+O", L"&Open...\tCtrl+O"},
    {IDS_MENU_SAVE, L"上書き保存(&S)\tCtrl+S", L"&Save\tCtrl+S"},
    {IDS_MENU_SAVE_AS, L"名前を付けて保存(&A)...", L"Save &As..."},
    {IDS_MENU_EXIT, L"終了(&X)", L"E&xit"},
    {IDS_MENU_ABOUT, L"バージョン情報(&A)...", L"&About dwconduit..."},
    {IDS_MENU_CALC_ON_INPUT, L"入力時に計算(&C)", L"&Calculate on Input"},
    {IDS_OPT_TITLE, L"各種ファイルの設定", L"File Settings"},
    {IDS_OPT_SUPPORT_FOLDER, L"サポートフォルダ(&F):", L"Support Folder(&F):"},
    {IDS_OPT_BROWSE1, L"参照(&1)...", L"Browse(&1)..."},
    {IDS_OPT_DEFAULT_FILE, L"初期値ファイル(&D):", L"Default File(&D):"},
    {IDS_OPT_BROWSE2, L"参照(&2)...", L"Browse(&2)..."},
    {IDS_OPEN_FILTER, L"dwconduit ファイル (*.hxs)|*.hxs|すべてのファイル (*.*)|*.*",
     L"dwconduit File (*.hxs)|*.hxs|All Files (*.*)|*.*"},
    {IDS_SAVE_CHANGES, L"%1 への変更を保存しますか？", L"Save changes to %1?"},
    {IDS_MENU_ENTER_RIGHT, L"Enterで右へ移動(&R)", L"Move &Right after Enter"},
    {IDS_MENU_ENTER_DOWN, L"Enterで下へ移動(&D)", L"Move &Down after Enter"},
    {IDS_MENU_RECALCULATE, L"タブの全行を再計算(&A)", L"Recalculate &All Rows of the Tab"},
};

// Puts value in place of each marker and returns the edited copy. The search goes on behind the
// inserted value, so a marker inside the value stays as plain text. With marker %1 and value
// "a%1", the text "%1/%1" first becomes "a%1/%1", the search resumes at position 3, finds the
// second marker at 4 and ends with "a%1/a%1". The marker must not be empty: find matches an empty
// string at each position, and the loop would not end.
std::wstring ConduitReplaceAll(std::wstring text, const std::wstring& marker, const std::wstring& value) {
  // With an empty value the marker is just cut out, and the search resumes at the place where it
  // stood.
  for (size_t at = text.find(marker); at != std::wstring::npos; at = text.find(marker, at + value.size()))
    text.replace(at, marker.size(), value);
  return text;
}

}  // namespace

// The module is a function-local static: it is built once, on the first call, and the returned
// address stays valid until the program ends. Because the table is a compile-time constant, a text
// can be loaded even while other static objects are still being set up. Callers get a plain
// pointer and must not delete it.
ModuleHandle GetConduitModuleHandle() {
  static const CModule module("dwconduit", kConduitStrings);
  return &module;
}

// Messages, column headings and menu labels all come through here, since they share one table and
// one range of ids. Markers in the text are left untouched.
std::wstring LoadConduitString(uint32_t id) { return LoadResString(GetConduitModuleHandle(), id); }

// One value serves each %1 in the text. IDS_FILE_NOT_FOUND has two of them, the missing thing and
// the name to check, and both get the same words. A text without %1 comes back unchanged.
std::wstring FormatConduitString(uint32_t id, const std::wstring& first) {
  return ConduitReplaceAll(LoadConduitString(id), L"%1", first);
}

// Works in two passes, %1 first and %2 on the result. For IDS_DEFAULT_FILE_FILTER, "Default File"
// and "txt" give "Default File (*.txt)|*.txt|All Files (*.*)|*.*||". The second pass also reads
// what the first one inserted, so a first value that contains %2 would have it replaced by the
// second value.
std::wstring FormatConduitString(uint32_t id, const std::wstring& first, const std::wstring& second) {
  return ConduitReplaceAll(ConduitReplaceAll(LoadConduitString(id), L"%1", first), L"%2", second);
}

// Fills the first %s with first and the next one with second, strictly from left to right. A text
// with a single marker uses just the first value: IDS_DUPLICATE_CODES with "H150" gives "Section
// codes [H150] are duplicated." and the second value is dropped. A third %s would stay in the
// text. A translation can't swap the two values, because the markers carry no number.
std::wstring FormatConduitTexts(uint32_t id, const std::wstring& first, const std::wstring& second) {
  std::wstring text = LoadConduitString(id);
  size_t at = 0;
  // The list holds pointers because an initializer list of strings would copy both values.
  for (const std::wstring* value : {&first, &second}) {
    at = text.find(L"%s", at);
    // Leaving here keeps npos out of replace, which would throw for a position beyond the end of
    // the text.
    if (at == std::wstring::npos) break;
    text.replace(at, 2, *value);
    // Steps over the inserted value, so a %s inside the first value isn't taken for the place of
    // the second one.
    at += value->size();
  }
  return text;
}

}  // namespace dw::conduit
