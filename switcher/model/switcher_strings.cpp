// The data manager's own string table in both languages.
#include "switcher/model/switcher_strings.h"

namespace dw::switcher {

namespace {

// Holds the data manager's texts and hands them out by id. Each row gives an id, its Japanese text
// and its English text; a row with a null second text has just the one wording, as the settings
// names do. The table feeds one module object, the loader looks an id up through that module, and
// both formatters start from the loader's result and put values into its numbered placeholders.
// Rows are not in id order. The rows written as IDS_CHECK_KIND_FIRST plus 0 to 10 follow the kind
// order of the data page, so moving a kind means renumbering them here.
constexpr StringResource kStrings[] = {
    {IDS_PROMPT_HXF_EXPORT, L"エクスポートするHXFファイルを選択してください。", L"Select the HXF file to export."},
    {IDS_PROMPT_HXF_IMPORT, L"インポート先のHXFファイルを選択してください。", L"Select the HXF file to import."},
    {IDS_PROMPT_OBJSEL_EXPORT, L"エクスポートするデータを選択してください。", L"Select the data to export."},
    {IDS_PROMPT_OBJSEL_IMPORT, L"インポートするデータを選択してください。", L"Select the data to import."},
    {IDS_DATA_NOT_SELECTED, L"データが選択されていません。", L"Data not selected."},
    {IDS_MODE_CSV, L"CSVファイル", L"CSV File"},
    {IDS_MODE_SIMA, L"SIMA縦断データファイル", L"SIMA longitudinal data file"},
    {IDS_MODE_NAGASAKI, L"CSVファイル(長崎)", L"CSV File(Nagasaki)"},
    {IDS_INVALID_HXF_NAME, L"HXFファイル名が正しくありません。", L"Invalid HXF File name."},
    {IDS_USER_FOLDER_MISSING, L"ユーザーフォルダが見つかりません。インストールをやり直してください。",
     L"User folder cannot be found.Try the install again."},
    {IDS_SUPPORT_FOLDER_MISSING, L"サポートフォルダが見つかりません。インストールをやり直してください。",
     L"Support folder cannot be found.Try the install again."},
    {IDS_INSTALL_FOLDER_MISSING, L"インストールフォルダが見つかりません。起動を中止します。",
     L"Installation folder cannot be found.Abort launch."},
    {IDS_REGISTRY_KEY_MISSING, L"レジストリキーが見つかりません。インストールし直してください。",
     L"Registry key cannot be found.Please install again."},
    {IDS_CONFIGURATION_CAPTION, L"構成情報", L"Information on configuration"},
    {IDS_VALUE_USER_PATH, L"user_path", nullptr},
    {IDS_MAKER, L"KELDMARROW", nullptr},
    {IDS_SECTION_SETTINGS, L"Settings", nullptr},
    {IDS_VALUE_WINDOW_RECT, L"Window Rect", nullptr},
    {IDS_VALUE_WINDOW_MAXIMIZE, L"Window Maximize", nullptr},
    {IDS_SECTION_SUPPORT_FILES, L"Support Files", nullptr},
    {IDS_VALUE_SUPPORT_FOLDER, L"Support Folder", nullptr},
    {IDS_RESPECIFY_FILE, L"%1が存在しないか、読み込めません。\n%1を指定し直してください。",
     L"%1 does not exist or is unreadable.\nRe-specify %1."},
    {IDS_VALUE_DEFAULT_FILE, L"Default File", nullptr},
    {IDS_DEFAULT_FILE_FILTER, L"初期値ファイル (*.txt)|*.txt|すべてのファイル (*.*)|*.*||",
     L"Default File (*.txt)|*.txt|All Files (*.*)|*.*||"},
    {IDS_SELECT_DEFAULT_FILE, L"初期値ファイルの選択", L"Select Default File"},
    {IDS_DEFAULT_FILE_NAME, L"初期値ファイル", L"Default File"},
    {IDS_VALUE_SYSTEM_SETTING_FILE, L"System Setting File", nullptr},
    {IDS_HXF_FILTER, L"DRAIN WRIGHT 縦断ファイル (*.hxx *.hxf)|*.hxx;*.hxf|すべてのファイル (*.*)|*.*||",
     L"DRAIN WRIGHT Longitudinal File (*.hxx *.hxf)|*.hxx;*.hxf|All Files (*.*)|*.*||"},
    {IDS_SELECT_HXF, L"DRAIN WRIGHT 縦断ファイルの選択", L"Select DRAIN WRIGHT Longitudinal File"},
    {IDS_CSV_NOT_SET, L"%1のCSVファイルが設定されていません。", L"%1 CSV file is not set up."},
    {IDS_KIND_BATCH, L"一括", L"Batch"},
    {IDS_KIND_WEB, L"管網", L"Web"},
    {IDS_KIND_AREAINQ, L"地区外流入", L"Out-of-area inflow"},
    {IDS_KIND_FIXINQ, L"固定量流入", L"Fixed quantity inflow"},
    {IDS_KIND_MOUNTINQ, L"山地流入", L"Mountain inflow"},
    {IDS_KIND_OUTQ, L"固定量流出", L"Fixed outflow"},
    {IDS_KIND_INTERS, L"地下埋設物", L"Underground facility"},
    {IDS_KIND_GLCHANGE, L"地盤高変化点", L"Ground level change point"},
    {IDS_KIND_LATERAL, L"取付管", L"House connection"},
    {IDS_KIND_BELTTX, L"DL上文字", L"DL Upper text"},
    {IDS_CSV_FILTER, L"CSVファイル (*.csv)|*.csv|すべてのファイル (*.*)|*.*||",
     L"CSV File (*.csv)|*.csv|All Files (*.*)|*.*||"},
    {IDS_SELECT_KIND_CSV, L"%1のCSVファイルの選択", L"Select %1 CSV File"},
    {IDS_PROMPT_WEBSEL, L"エクスポートする管網を選択してください。", L"Select the web to be exported."},
    {IDS_NO_WEB_SELECTED, L"管網が選択されていません。", L"No web is selected."},
    {IDS_LOG_FILTER, L"ログファイル (*.log)|*.log|すべてのファイル (*.*)|*.*||",
     L"Log File (*.log)|*.log|All Files (*.*)|*.*||"},
    {IDS_PROMPT_IMPORTMODE, L"インポートするファイルの種類を選択してください。", L"Select the file type to import."},
    {IDS_PROMPT_SIMA_FILE, L"SIMAデータファイルを入力してください。", L"Enter the SIMA data file."},
    {IDS_INVALID_FILE_NAME, L"ファイル名が正しくありません。", L"Invalid file name."},
    {IDS_SIMA_FILTER, L"SIMAファイル (*.sim)|*.sim|すべてのファイル (*.*)|*.*||",
     L"SIMA File (*.sim)|*.sim|All Files (*.*)|*.*||"},
    {IDS_PROMPT_SIMA_OPTION, L"SIMAファイルの読み込みオプションを設定してください。", L"Set SIMA file read options."},
    {IDS_PROMPT_WEBSEL_SINGLE, L"更新する管網を選択してください。", L"Select the web to be updated."},
    {IDS_PROMPT_NAGASAKI_FILE, L"CSVファイル(長崎)を入力してください。", L"Enter the CSV file(Nagasaki)."},
    {IDS_KIND_AREAOUTQ, L"地区外流出", L"Regional outflow"},
    {IDS_KIND_SPDXFIN, L"図形データ", L"Graphic data"},
    {IDS_CONTEXT_MENU_EDIT, L"Edit", nullptr},
    {IDS_APP_TITLE, L"Dwswitcher", nullptr},
    {IDS_MENU_FILE, L"ファイル(&F)", L"&File"},
    {IDS_MENU_READ_DATA, L"データ読込(&R)", L"&Read data"},
    {IDS_MENU_WRITE_DATA, L"データ書出(&W)", L"&Write data"},
    {IDS_MENU_EXIT, L"データマネージャーの終了(&X)", L"E&xit Data manager"},
    {IDS_MENU_VIEW, L"表示(&V)", L"&View"},
    {IDS_MENU_STATUS_BAR, L"ステータス バー(&S)", L"&Status Bar"},
    {IDS_MENU_APPLICATION_LOOK, L"アプリケーションの外観(&A)", L"&Application Look"},
    {IDS_MENU_CLEAR_MESSAGE, L"メッセージのクリア(&C)", L"&Clear Message"},
    {IDS_MENU_OUTPUT_LOG, L"ログ出力(&L)", L"Output &Log"},
    {IDS_MENU_HELP, L"ヘルプ(&H)", L"&Help"},
    {IDS_MENU_ABOUT, L"バージョン情報(&A)...", L"&About Data manager..."},
    {IDS_MENU_HELP_TOPIC, L"ヘルプ トピック(&H)", L"&Help topic"},
    {IDS_PROMPT_READ_DATA, L"データを読み込んで変換します。\nデータ読込", L"Reads and converts data.\nRead data"},
    {IDS_PROMPT_WRITE_DATA, L"データを書き出します。\nデータ書出", L"Export data.\nExport data"},
    {IDS_PROMPT_CLEAR_MESSAGE, L"メッセージをクリアします。\nメッセージのクリア", L"Clear message.\nClear message"},
    {IDS_PROMPT_OUTPUT_LOG, L"メッセージをファイルに出力します。\nログ出力", L"Output message to file.\nOutput log"},
    {IDS_FRAME_CAPTION, L"データマネージャー", L"Data manager"},
    {IDS_LOG_NOT_WRITTEN, L"ログファイル %1 に書き込めませんでした。", L"The log file %1 could not be written."},
    {IDS_REPEATED_WARNING, L"%1：同じ行が %2 行あります。最初は %3 行目です。",
     L"%1: %2 lines like this, the first at line %3."},
    {IDS_PROJECT_NOT_WRITTEN, L"ファイル %1 に書き込めませんでした。", L"The file %1 could not be written."},
    {IDS_IMPORT_NOT_SAVED, L"*** プロジェクト %1 に書き込めなかったため、インポートした内容は保存されていません。",
     L"*** The project %1 could not be written: what was imported has not been saved."},
    {IDS_PROJECT_LOCK_UNREADABLE,
     L"%1 のロック %2 を読めません(%3)。ほかのプログラムがこのプロジェクトを開いているかどうかは確かめられません。書き込みますか?",
     L"The lock %2 of %1 cannot be read (%3): whether another program has the project open cannot be told. Write it?"},
    {IDS_PROJECT_HELD, L"%1 は %2 で開かれています。書き込むと、そちらで保存するときに食い違います。書き込みますか?",
     L"%1 is open in %2. Writing it puts it at odds with the work there. Write it?"},
    {IDS_PROJECT_CHANGED, L"%1 は読み込んだ後に別のプログラムで変更されています。書き込むと、その変更は失われます。書き込みますか?",
     L"%1 has been changed by another program since it was read. Writing it loses those changes. Write it?"},
    {IDS_PROJECT_NOT_LOCKED,
     L"*** %1 はロックせずに書き込みます。ロックの名前 %2 にはロックファイルではなく%3があります(読みも書きもしません)。",
     L"*** %1 is written without a lock: at the name of its lock, %2, stands a %3, not a lock file (it is neither read nor written)."},
    {IDS_PROJECT_LOCK_NOT_MADE, L"*** %1 はロックせずに書き込みます。ロック %2 を作れませんでした(%3)。",
     L"*** %1 is written without a lock: the lock %2 could not be made (%3)."},
    {IDS_PROJECT_LOCK_HELD_NOW, L"*** %1 はロックせずに書き込みます。ロックは %2 が持っています。",
     L"*** %1 is written without a lock: %2 holds it."},
    {IDS_PROMPT_HXF_LEDGER,
     L"台帳から作るHXFファイルを指定してください（既存のファイルは確認の後に置き換えます）。",
     L"Name the HXF file the ledger builds (an existing file is replaced only after a question)."},
    {IDS_LEDGER_REPLACES_PROJECT,
     L"%1 は既にあります。台帳から新しいプロジェクトを作り、このファイルのすべての管網を置き換えます(元のファイルはバックアップに残ります)。置き換えますか?",
     L"%1 exists. The ledger builds a new project in its place: every web of it is replaced (the file as it is now is kept "
     L"as a backup). Replace it?"},
    {IDS_PAGE_IMPORT_MODE, L"インポートモード", L"Import mode"},
    {IDS_PAGE_SELECT_DATA, L"データの選択", L"Select Data"},
    {IDS_PAGE_INPUT_CSV, L"入力CSVファイル", L"Input CSV File"},
    {IDS_PAGE_SELECT_HXF, L"HXFファイルの選択", L"Select HXF File"},
    {IDS_PAGE_SELECT_WEB, L"管網の選択", L"Select Web"},
    {IDS_PAGE_SIMA_OPTION, L"SIMAオプション", L"SIMA option"},
    {IDS_PAGE_SELECT_FILE, L"ファイルの選択", L"Select File"},
    {IDS_LABEL_MODE, L"モード:", L"Mode:"},
    {IDS_LABEL_FILE, L"ファイル:", L"File:"},
    {IDS_DELETION_GROUP, L"既存データの削除", L"Deletion of existing data"},
    {IDS_WEB_UPDATE_ONLY, L"管網データは更新のみ", L"Web data update only"},
    {IDS_RADIO_INDIVIDUAL, L"個別", L"Individual"},
    {IDS_RADIO_BATCH, L"一括", L"Batch"},
    {IDS_SEARCH_ROUTE_GROUP, L"路線の検索", L"Search route name"},
    {IDS_ROUTE_NAME, L"路線名", L"Route name"},
    {IDS_ROUTE_NUMBER, L"路線番号", L"Route number"},
    {IDS_GL_MODE_GROUP, L"地盤高モード", L"GL mode"},
    {IDS_PLANNED_GL, L"計画地盤高", L"Planned GL"},
    {IDS_EXISTING_GL, L"現況地盤高", L"Existing GL"},
    {IDS_PLANNED_EXISTING_GL, L"計画/現況地盤高", L"Planned/Existing GL"},
    {IDS_POINT_NAME_STATION, L"点名を測点に設定する", L"Set the point name to a station"},
    {IDS_BROWSE, L"参照...", L"Browse..."},
    {IDS_WIZARD_BACK, L"< 戻る(&B)", L"< &Back"},
    {IDS_WIZARD_NEXT, L"次へ(&N) >", L"&Next >"},
    {IDS_WIZARD_FINISH, L"完了(&F)", L"&Finish"},
    {IDS_CHECK_KIND_FIRST, L"管網", L"Web"},
    {IDS_CHECK_KIND_FIRST + 1, L"地区外流入", L"Out-of-area inflow"},
    {IDS_CHECK_KIND_FIRST + 2, L"固定量流入", L"Fixed quantity inflow"},
    {IDS_CHECK_KIND_FIRST + 3, L"山地流入", L"Mountain inflow"},
    {IDS_CHECK_KIND_FIRST + 4, L"地区外流出", L"Regional outflow"},
    {IDS_CHECK_KIND_FIRST + 5, L"固定量流出", L"Fixed quantity outflow"},
    {IDS_CHECK_KIND_FIRST + 6, L"地下埋設物", L"Underground facility"},
    {IDS_CHECK_KIND_FIRST + 7, L"地盤高変化点", L"Ground level change point"},
    {IDS_CHECK_KIND_FIRST + 8, L"取付管", L"House connection"},
    {IDS_CHECK_KIND_FIRST + 9, L"区間データ", L"Interval data"},
    {IDS_CHECK_KIND_FIRST + 10, L"図形データ", L"Graphic data"},
};

}  // namespace

// Gives every caller the same module, so the address can be kept and compared for as long as the
// program runs. The loader below calls this on each request, which means no start-up step has to
// register the table first.
ModuleHandle GetSwitcherModuleHandle() {
  // A function-local static is built when control first reaches it, and the language guarantees
  // one construction even if several threads arrive together. Building it here also avoids
  // depending on the order in which globals of different source files are initialised.
  static const CModule module("dwswitcher", kStrings);
  // The pointer stays valid after the return because the module has static storage; an automatic
  // object here would leave the handle dangling.
  return &module;
}

// Both formatters fetch their text here on each call and keep nothing between calls. The string is
// returned by value, so a caller may edit it without touching the table.
std::wstring LoadSwitcherString(uint32_t id) { return LoadResString(GetSwitcherModuleHandle(), id); }

// Builds the result in one pass from left to right, reading only the table's text and never the
// inserted values. With "%1 is open in %2.", first "a%2.hxx" and second "Bob" the result is
// "a%2.hxx is open in Bob."; replacing one placeholder after the other would have put "Bob" into
// the file name too. Because placeholders are numbered, a translation may order them freely: the
// English text of IDS_PROJECT_LOCK_UNREADABLE names %2 before %1.
std::wstring FormatSwitcherString(uint32_t id, const std::wstring& first, const std::wstring& second) {
  const std::wstring text = LoadSwitcherString(id);
  std::wstring out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a percent sign directly followed by 1 or 2 counts as a placeholder, and just one digit
    // is read: "%12" gives the first value and then "2". There is no escape, so "%%1" gives a
    // percent sign and then the first value. A percent sign that ends the text is ordinary text.
    if (text[i] == L'%' && i + 1 < text.size() && (text[i + 1] == L'1' || text[i + 1] == L'2')) {
      out += text[i + 1] == L'1' ? first : second;
      // Steps over the digit, while the loop's own increment steps over the percent sign. Without
      // this, "%1 is" with "a.hxx" would come out as "a.hxx1 is".
      ++i;
    } else {
      // Everything else is copied unchanged, "%3" included. Texts with a third placeholder, such
      // as IDS_REPEATED_WARNING, therefore still hold "%3" in the returned string.
      out += text[i];
    }
  }
  return out;
}

// Replaces in place inside its own copy of the text, and leaves "%2" and higher numbers standing.
// IDS_RESPECIFY_FILE names the file twice, which is why the search goes on after the first hit.
std::wstring FormatSwitcherString(uint32_t id, const std::wstring& value) {
  std::wstring text = LoadSwitcherString(id);
  // The next search starts just behind the inserted value, so a "%1" within the value is not
  // expanded. With the value "x%1" put in at position 0 the search resumes at 3; resuming at 0
  // would find the inserted "%1" again and the loop would never end. An empty value also
  // terminates, since each replacement then shortens the text by two characters.
  for (size_t at = text.find(L"%1"); at != std::wstring::npos; at = text.find(L"%1", at + value.size())) {
    // The 2 is the length of "%1"; the value may be longer or shorter, which is why the loop
    // advances by the value's size and not by 2.
    text.replace(at, 2, value);
  }
  return text;
}

}  // namespace dw::switcher
