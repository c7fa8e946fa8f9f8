#include "app/document/doc_strings.h"

namespace dw::doc {

namespace {

constexpr StringResource kStrings[] = {
    {IDS_COPY_SUFFIX, L" のコピー", L" copy"},
    {IDS_ENTER_ROUTENUM, L"路線番号を入力してください。", L"Enter the route number."},
    {IDS_RESERVED_FLOW_END,
     L"指定された路線番号 %1 は流末名として予約されています。流末名と重複しない名前を入力してください。",
     L"The specified route number %1 is reserved as the flow end point name. Please enter a name that does not "
     L"duplicate the flow end point name."},
    {IDS_DUPLICATE_ROUTENUM, L"路線番号が重複しています。重複しない路線番号を入力してください。",
     L"Duplicate route number. Please enter a unique route number."},
    {IDS_DUPLICATE_WEBNAME, L"管網名が重複しています。重複しない管網名を入力してください。",
     L"Duplicate web name. Please enter a unique web name."},
    {IDS_DOWNMOST_CONNECTNUM,
     L"指定された路線番号 %1 は最下流路線の接続先路線番号に使われています。最下流路線の接続先路線番号と重複しない"
     L"路線番号を入力してください。",
     L"The specified route number %1 is used for the destination route number of the most downstream route. "
     L"Please enter the route number so that it does not duplicate the downstream most route's destination route "
     L"number."},
    {IDS_UPSTREAM_CONNECTION, L"上流への接続はできません。", L"Upstream connection is not allowed."},
    {IDS_ROUTENUM_IS_CONNECTNUM, L"路線番号と接続先路線番号が重複しています。",
     L"Duplicate route number and destination route number."},
    {IDS_ENTER_CONNECTNUM, L"接続先路線番号を入力してください。", L"Enter the destination route number."},
    {IDS_MINSTEP_RELEASED, L"他の固定条件により最小段差の固定を解除しました。",
     L"Minimum step fixation has been released due to other fixation conditions."},
    {IDS_AUTOSAVE_STARTED, L"%1 に自動保存しています...", L"Automatically saved in %1..."},
    {IDS_AUTOSAVE_DONE, L"%1 を自動保存しました。", L"%1 automatically saved."},
    {IDS_MERGE_SECTION_FAILED, L"管断面データのマージに失敗しました。", L"Failed to merge section data."},
    {IDS_SAVE_CHANGES, L"%1 への変更を保存しますか?", L"Save changes to %1?"},
    {IDS_FILE_CANNOT_BE_READ, L"このファイルは読み込めません。", L"This file cannot be read."},
    {IDS_DATA_VERSION_TOO_NEW, L"このバージョンのHXFファイルは読み込めません。",
     L"This version of the HXF file cannot be read."},
    {IDS_PIPE_SECTION_GROUP, L"管断面グループ", L"Pipe section group"},
    {IDS_PIPE_SECTION_RANGE, L"管断面範囲", L"Pipe section range"},
    {IDS_LIST_OPEN, L"（", L"("},
    {IDS_LIST_CLOSE, L"）", L")"},
    {IDS_LIST_SEPARATOR, L"、", L", "},
    {IDS_DUPLICATE, L"%1が重複しています。", L"Duplicate %1."},
    {IDS_DATA_CONVERTED, L"データを新しい形式に変換しました。Ver.12より前のバージョンでは使用できません。",
     L"Data has been converted to the new format. Not available for versions prior to Ver.12."},
    {IDS_HOUSE_LEADER_FONT_NOT_CREATED, L"縦断図フォント(取付管引出線)の作成に失敗しました。",
     L"Failed to create longitudinal section font(House connection leader)."},
    {IDS_GL_LEADER_FONT_NOT_CREATED, L"縦断図フォント(地盤変化点引出線)の作成に失敗しました。",
     L"Failed to create longitudinal section font(Ground level change point leader)."},
    {IDS_PEN_NOT_CREATED, L"縦断図ペン(%1)の作成に失敗しました。", L"Failed to create longitudinal section pen(%1)."},
    {IDS_DUPLICATES_DELETED, L"重複したデータを削除しました。", L"Duplicate records deleted."},
    {IDS_NOT_CP932, L"文字「%1」(%2)はこの形式では保存できません。拡張子「.hxx」で保存してください。",
     L"The character \"%1\" (%2) cannot be saved in this format. Save the project as \".hxx\"."},
    {IDS_AUTOSAVE_FOLDER_REFUSED, L"自動保存フォルダ %1 を使用できないため、自動保存を行いませんでした。",
     L"Auto save skipped: the folder %1 cannot be used."},
    {IDS_AUTOSAVE_HUNG, L"自動保存が応答しません(%1)。", L"Auto save does not respond (%1)."},
    {IDS_NO_PROJECT_RECORD, L"%1 にはプロジェクトのデータがないため、プロジェクトとして開けません。",
     L"%1 holds no project data and cannot be opened as a project."},
    {IDS_PROJECT_NOT_CREATED, L"プロジェクトのデータを作成できませんでした。",
     L"The project record could not be created."},
    {IDS_PLACEMENT_FAILED, L"配置データの生成に失敗しました。", L"Failed to generate placement data."},
    {IDS_NOT_SPECIFIED, L"指定なし", L"not specified"},
    {IDS_RANGE_TO, L" ～ ", L" to "},
    {IDS_SPAN_OF_ROUTE, L"路線(%1)の%2番スパン", L"Span #%2 of Route(%1)"},
    {IDS_FORMAT_FILE_MISSING, L"縦断図書式ファイルが指定されていないか、存在しません。",
     L"The longitudinal section format file is not specified or does not exist."},
    {IDS_OLD_EXECUTION_GROUP, L"施工方法OLD", L"Construction method OLD"},
    {IDS_OLD_RETAIN_GROUP, L"山留工OLD", L"Landslide protection wall OLD"},
    {IDS_OLD_TIMBER_GROUP, L"支保工OLD", L"Shoring work OLD"},
    {IDS_OLD_FOUNDATION_GROUP, L"基礎工OLD", L"Foundation work OLD"},
    {IDS_RANGE_DATA_CONVERTED, L"データは、バージョン６形式に変換されました。\n下位バージョンでは使用できません。",
     L"Data was converted to version 6 format.\nNot available in lower versions."},
    {IDS_OLD_FOUNDATION_CLASS_GROUP, L"基礎工管種OLD", L"Foundation work pipe class OLD"},
    {IDS_OLD_FOUNDATION_COVER_GROUP, L"基礎工土被OLD", L"Foundation work covering OLD"},
    {IDS_WEB_NOT_ACQUIRED, L"管網の取得を失敗しました。", L"Failed to acquire the web."},
    {IDS_AUTO_RANGE_FAILED, L"区間データ自動設定に失敗しました。", L"Automatic section data setup failed."},
    {IDS_AUTO_RANGE_NOT_SAVED, L"区間データ自動設定のルールを保存できませんでした。",
     L"The automatic range data rules could not be saved."},
    {IDS_STAIRS_FAILED, L"段差接合の設定に失敗しました。", L"Failed to set up stair joint."},
    {IDS_NO_CALC_STYLE, L"処理式がありません。", L"There is no processing formula."},
    {IDS_CANNOT_OPEN_FILE, L"%sファイルを開けません。", L"Unable to open %s file."},
};

}  // namespace

ModuleHandle GetDocModuleHandle() {
  static const CModule module("DrainWrightDocument", kStrings);
  return &module;
}

std::wstring LoadDocString(uint32_t id) { return LoadResString(GetDocModuleHandle(), id); }

std::wstring FormatDocString(uint32_t id, const std::wstring& argument) {
  std::wstring text = LoadDocString(id);
  const std::size_t at = text.find(L"%1");
  if (at != std::wstring::npos) text.replace(at, 2, argument);
  return text;
}

std::wstring FormatDocString(uint32_t id, const std::wstring& first, const std::wstring& second) {
  std::wstring text = FormatDocString(id, first);
  const std::size_t at = text.find(L"%2");
  if (at != std::wstring::npos) text.replace(at, 2, second);
  return text;
}

}  // namespace dw::doc
