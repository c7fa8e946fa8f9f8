/*
 * Keeps two fixed tables joined by number: 24 rows that describe the support folders and files,
 * and the Japanese and English texts those rows name by id. Row hands out a description by its
 * position, and the nameId and filterId in it refer to dwbase's string table. Those ids have a
 * text only once EnsureSupportStrings has added the second table, which happens while the library
 * loads. Both tables are const, so nothing here changes afterwards.
 */
#include "base/support/support_rows.h"

#include <iterator>

#include "base/app/dwbase_module.h"
#include "base/support/support_path_param.h"

namespace dw::support_detail {

namespace {

using P = CSupportFilePathParam;

// Row uses the id as the index, so an entry must stand at the position equal to its id; one put in
// the middle shifts all that follow. The size is fixed by kRowCount: an entry too many does not
// compile, but one too few leaves a zeroed last row with null names. Files of one kind share a
// filter, as the three DXF files share 111. The two flags are visible, then readonly, so the
// install folder's false, true means hidden and read-only.
const RowSpec kRows[kRowCount] = {
    {P::PATH_USER_FOLDER, P::PATHTYPE_FOLDER, 120, 0, true, true, P::LITERAL_REG_USER_FOLDER, L""},
    {P::PATH_SUPPORT_FOLDER, P::PATHTYPE_FOLDER, 121, 0, true, false, P::LITERAL_REG_SUPPORT_FOLDER, P::LITERAL_SUPPORT},
    {P::PATH_SHEET_FOLDER, P::PATHTYPE_FOLDER, 122, 0, true, false, P::LITERAL_REG_SHEET_FOLDER, P::LITERAL_SHEET},
    {P::PATH_JUDANFORMAT_FOLDER, P::PATHTYPE_FOLDER, 123, 0, true, false, P::LITERAL_REG_JUDANFORMAT_FOLDER, P::LITERAL_FORM},
    {P::PATH_SAMPLE_FOLDER, P::PATHTYPE_FOLDER, 124, 0, false, false, P::LITERAL_REG_SAMPLE_FOLDER, P::LITERAL_SAMPLE},
    {P::PATH_VOLC_FOLDER, P::PATHTYPE_FOLDER, 125, 0, false, false, P::LITERAL_REG_VOLC_FOLDER, P::LITERAL_VOLC},
    {P::PATH_DEFAULT_FILE, P::PATHTYPE_FILE, 126, 110, true, false, P::LITERAL_REG_DEFAULT_FILE, P::LITERAL_ZUDATADEFAULT_TXT},
    {P::PATH_PROJECTDEF_FILE, P::PATHTYPE_FILE, 127, 110, true, false, P::LITERAL_REG_PROJECTDEF_FILE, P::LITERAL_PROJECTDEF_TXT},
    {P::PATH_HEADERDXF_FILE, P::PATHTYPE_FILE, 128, 111, true, false, P::LITERAL_REG_HEADERDXF_FILE, P::LITERAL_HEADER_DXF},
    {P::PATH_TABLEDXF_FILE, P::PATHTYPE_FILE, 129, 111, true, false, P::LITERAL_REG_TABLEDXF_FILE, P::LITERAL_TABLE_DXF},
    {P::PATH_BLOCKDXF_FILE, P::PATHTYPE_FILE, 130, 111, true, false, P::LITERAL_REG_BLOCKDXF_FILE, P::LITERAL_BLOCK_DXF},
    {P::PATH_VECTORINDEX_FILE, P::PATHTYPE_FILE, 131, 112, true, false, P::LITERAL_REG_VECTORINDEX_FILE, P::LITERAL_INDEX_VP},
    {P::PATH_VECTORDATA_FILE, P::PATHTYPE_FILE, 132, 112, true, false, P::LITERAL_REG_VECTORDATA_FILE, P::LITERAL_DATA_VP},
    {P::PATH_CALCLOG_FILE, P::PATHTYPE_FILE, 133, 113, true, false, P::LITERAL_REG_CALCLOG_FILE, P::LITERAL_CALC_LOG},
    {P::PATH_QUICKFORM_FILE, P::PATHTYPE_FILE, 134, 114, true, false, P::LITERAL_REG_QUICKFORM_FILE, P::LITERAL_QUICKFORM_TXT},
    {P::PATH_HXSYS_FILE, P::PATHTYPE_FILE, 135, 115, true, false, P::LITERAL_REG_HXSYS_FILE, P::LITERAL_HXSYS_INI},
    {P::PATH_SWMMTOOL_FILE, P::PATHTYPE_FILE, 136, 116, true, false, P::LITERAL_REG_SWMMTOOL_FILE, P::LITERAL_XRSWMMTOOL_XLS},
    {P::PATH_TEMPFORM_FILE, P::PATHTYPE_FILE, 137, 110, true, false, P::LITERAL_REG_TEMPFORM_FILE, P::LITERAL_ZUDATATEMPFORM_TXT},
    {P::PATH_DRAWSAMPLE_FILE, P::PATHTYPE_FILE, 138, 117, true, false, P::LITERAL_REG_DRAWSAMPLE_FILE, P::LITERAL_DRAWSAMPLE_HXF},
    {P::PATH_ACAD, P::PATHTYPE_FILE, 139, 118, false, false, P::LITERAL_REG_ACAD, L""},
    {P::PATH_EXCEL, P::PATHTYPE_FILE, 140, 118, true, false, P::LITERAL_REG_EXCEL, P::LITERAL_EXCEL},
    {P::PATH_LASTSAVE_FOLDER, P::PATHTYPE_FOLDER, 141, 0, true, false, P::LITERAL_REG_LASTSAVE_FOLDER, L""},
    {P::PATH_INSTALL_FOLDER, P::PATHTYPE_FOLDER, 143, 0, false, true, nullptr, L""},
    {P::PATH_SHEETTEMP_FOLDER, P::PATHTYPE_FOLDER, 144, 0, false, false, P::LITERAL_REG_SHEETTEMP_FOLDER, L""},
};

// An entry holds the id, the Japanese text and the English text. Each nameId and each nonzero
// filterId in kRows needs an entry here, so a new row brings its texts along. In 109 the numbered
// %1 lets the name come first in Japanese and last in English: "Default File" gives "Selection
// Default File". A filter is made of label and pattern pairs divided by |, with a semicolon
// between patterns and || at the end. Keep the table above g_registeredAtLoad, since objects of
// one source file are initialized in the order of their definitions.
const StringResource kSupportRowStrings[] = {
    {108, L"サポートファイル", L"Support File"},
    {109, L"%1の選択", L"Selection %1"},
    {110, L"%s (*.txt)|*.txt|すべてのファイル (*.*)|*.*||", L"%s (*.txt)|*.txt|All Files (*.*)|*.*||"},
    {111, L"%s (*.txt;*.dxf)|*.txt;*.dxf|すべてのファイル (*.*)|*.*||", L"%s (*.txt;*.dxf)|*.txt;*.dxf|All Files (*.*)|*.*||"},
    {112, L"%s (*.txt;*.vp)|*.txt;*.vp|すべてのファイル (*.*)|*.*||", L"%s (*.txt;*.vp)|*.txt;*.vp|All Files (*.*)|*.*||"},
    {113, L"%s (*.txt;*.log)|*.txt;*.log|すべてのファイル (*.*)|*.*||", L"%s (*.txt;*.log)|*.txt;*.log|All Files (*.*)|*.*||"},
    {114, L"%s (*.hxd;*.hxdx)|*.hxd;*.hxdx|すべてのファイル (*.*)|*.*||", L"%s (*.hxd;*.hxdx)|*.hxd;*.hxdx|All Files (*.*)|*.*||"},
    {115, L"%s (*.txt;*.ini)|*.txt;*.ini|すべてのファイル (*.*)|*.*||", L"%s (*.txt;*.ini)|*.txt;*.ini|All Files (*.*)|*.*||"},
    {116, L"%s (*.xls)|*.xls|すべてのファイル (*.*)|*.*||", L"%s (*.xls)|*.xls|All Files (*.*)|*.*||"},
    {117, L"%s (*.hxf)|*.hxf|すべてのファイル (*.*)|*.*||", L"%s (*.hxf)|*.hxf|All Files (*.*)|*.*||"},
    {118, L"%s (*.exe)|*.exe|すべてのファイル (*.*)|*.*||", L"%s (*.exe)|*.exe|All Files (*.*)|*.*||"},
    {120, L"ユーザーフォルダー", L"User Folder"},
    {121, L"サポートフォルダー", L"Support Folder"},
    {122, L"流量計算書フォルダー", L"Flow report format Folder"},
    {123, L"縦断図フォーマットフォルダー", L"Longitudinal format Folder"},
    {124, L"サンプルフォルダー", L"Sample Folder"},
    {125, L"数量帳票出力フォルダー", L"Quantity ledger sheet Output Folder"},
    {126, L"デフォルトファイル", L"Default File"},
    {127, L"プロジェクトデフォルトデータファイル", L"Project default data File"},
    {128, L"DXFヘッダーセクションファイル", L"DXF Header section File"},
    {129, L"テーブルセクションファイル", L"Table section File"},
    {130, L"ブロックセクションファイル", L"Block section File"},
    {131, L"ベクトルインデックスファイル", L"Vector index File"},
    {132, L"ベクトルデータファイル", L"Vector data File"},
    {133, L"計算ログファイル", L"Calculation log File"},
    {134, L"確認用縦断図フォーマットファイル", L"Longitudinal format File for Confirmation"},
    {135, L"システム設定ファイル", L"System setting File"},
    {136, L"雨水流出解析ツールファイル", L"Runoff analysis tool File"},
    {137, L"フォーマット一時ファイル", L"Temp format File"},
    {138, L"描画データファイル", L"Drawing data File"},
    {139, L"起動CADアプリケーション", L"CAD Application"},
    {140, L"Excelアプリケーション", L"Excel Application"},
    {141, L"図面を保存するフォルダー", L"Save Folder"},
    {143, L"インストールフォルダー", L"Install Folder"},
    {144, L"流量計算書連続出力一時フォルダー", L"Flow report format temporary Folder"},
    {4008, L"下記のファイルは指定されたフォルダーに存在していないので変更されません。",
     L"The following files are not changed because they do not exist in the specified folder."},
};

// Registered when the library is loaded, so the texts are there before the first row is made.
[[maybe_unused]] const bool g_registeredAtLoad = (EnsureSupportStrings(), true);

}  // namespace

// The id is not checked, so callers must keep it within 0 to 23. Row(6), for example, is the
// default file with name 126 and filter 110. The reference points into the static table and stays
// good while the library is loaded.
const RowSpec& Row(int32_t id) { return kRows[id]; }

void EnsureSupportStrings() {
  // A local static is initialized on the first pass only, and C++ makes other threads wait until
  // that is done, so later calls cost almost nothing. An exception would leave it unset, and the
  // next call would try again.
  static const bool registered = AddDwbaseStrings(kSupportRowStrings);
  (void)registered;
}

}  // namespace dw::support_detail
