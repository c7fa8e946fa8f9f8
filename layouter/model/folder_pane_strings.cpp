// The string table of the format-folder pane, the properties pane and the Open and Save As dialogs.
#include "layouter/model/folder_pane_strings.h"

namespace dw::layouter {

namespace {

// Holds the texts as rows of id, Japanese and English, handed out as one span by the function at
// the end. A "%1" marks where a value is inserted, such as the file name in the properties
// caption, so it has to appear in both languages. In the file filters, bars separate each
// description from its patterns and a double bar ends the list; a description and its pattern must
// stay paired. The rows under command ids hold a long prompt, a line break and a short caption.
constexpr StringResource kFolderPaneStrings[] = {
    {IDS_SELECT_FORMAT_FOLDER, L"縦断図書式フォルダの選択", L"Select longitudinal section format folder"},
    {IDS_PROPERTY_FOLDER, L"フォルダ", L"Folder"},
    {IDS_PROPERTY_GROUP_OF, L"%1 のプロパティ", L"Properties of %1"},
    {IDS_PROPERTY_FULL_PATH, L"フルパス", L"Full path"},
    {IDS_PROPERTY_CREATED, L"作成日時", L"Date Created"},
    {IDS_PROPERTY_MODIFIED, L"更新日時", L"Date Modified"},
    {IDS_PROPERTY_ACCESSED, L"アクセス日時", L"Date Accessed"},
    {IDS_PROPERTY_SIZE, L"サイズ", L"Size"},
    {IDS_PROPERTY_ATTRIBUTES, L"属性", L"Attributes"},
    {IDS_PROPERTY_FORMAT_GROUP, L"縦断図書式", L"Longitudinal section format"},
    {IDS_PROPERTY_PAPER, L"用紙", L"Paper"},
    {IDS_PROPERTY_PAPER_SIZE, L"用紙サイズ", L"Paper Size"},
    {IDS_PROPERTY_HSCALE, L"横縮尺", L"Horizontal Scale"},
    {IDS_PROPERTY_VSCALE, L"縦縮尺", L"Vertical Scale"},
    {IDS_PROPERTY_WIDTH, L"幅", L"Width"},
    {IDS_PROPERTY_HEIGHT, L"高さ", L"Height"},
    {IDS_SAVE_AS_FILTER,
     L"Dwlayouter Ver.14 ファイル (*.hxdx)|*.hxdx|Dwlayouter ファイル (*.hxd)|*.hxd|すべてのファイル (*.*)|*.*||",
     L"Dwlayouter Ver.14 File (*.hxdx)|*.hxdx|Dwlayouter File (*.hxd)|*.hxd|All Files (*.*)|*.*||"},
    {IDS_OPEN_FILTER, L"Dwlayouter ファイル (*.hxdx *.hxd)|*.hxdx;*.hxd|すべてのファイル (*.*)|*.*||",
     L"Dwlayouter File (*.hxdx *.hxd)|*.hxdx;*.hxd|All Files (*.*)|*.*||"},
    {IDS_FORMAT_FOLDER_MISSING, L"指定された縦断図書式フォルダが見つかりません。",
     L"Specified Longitudinal section format folder is not found."},
    {IDS_NO_FORMAT_FILES, L"縦断図書式ファイルが見つかりません。", L"Longitudinal section format file can not be found."},
    {IDS_SAVE_AS_TITLE, L"名前を付けて保存", L"Save As"},
    {IDS_FILEVIEW_MENU_OPEN, L"開く(&O)", L"&Open"},
    {IDS_FILEVIEW_MENU_BROWSE, L"書式フォルダの参照(&B)...", L"&Browse Format Folder..."},
    {IDS_FILEVIEW_MENU_LOCATION, L"ファイルの場所を開く(&I)", L"Open F&Ile Location"},
    {IDS_FILEVIEW_MENU_SETTING, L"設定(&S)...", L"&Setting..."},
    {IDS_FILEVIEW_MENU_PROPERTIES, L"プロパティ(&P)...", L"&Properties..."},
    {IDS_PROPERTY_COLUMN, L"プロパティ", L"Property"},
    {IDS_PROPERTY_VALUE, L"値", L"Value"},
    {IDS_OPEN_LOCATION_FAILED, L"フォルダを開けませんでした。\n%1", L"The folder could not be opened.\n%1"},
    // Status-bar prompts of the pane's commands, by command id.
    {ID_FILEVIEW_OPEN, L"このファイルを開きます。\n開く", L"Open this file.\nOpen"},
    {ID_FILEVIEW_BROWSE, L"別のフォルダの縦断図書式を参照します。\n別のフォルダを参照",
     L"Referring to the longitudinal section format of another folder.\nBrowse another folder"},
    {ID_FILEVIEW_LOCATION, L"このファイルの場所をファイル エクスプローラーで開きます。\nファイルの場所を開く",
     L"Open the location of this file in File Explorer.\nOpen the location of the file"},
    {ID_FILEVIEW_SETTING, L"ファイルビューを設定します。\n設定", L"Setting the fileview.\nSetting"},
    {ID_FILEVIEW_PROPERTIES, L"このファイルのプロパティを表示します。\nプロパティ",
     L"To display the properties of this file.\nProperty"},
};

}  // namespace

// The span refers to the constant array itself, which lives for the whole run, so callers may keep
// it without copying. Its length comes from the array, and a new row is therefore included without
// a count to update.
std::span<const StringResource> FolderPaneStringTable() { return kFolderPaneStrings; }

}  // namespace dw::layouter
