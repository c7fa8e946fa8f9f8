/*
 * Supplies the messages of the data-file code from one bilingual table, in which each row holds an
 * id, its Japanese text and its English text. Calls run one way: FormatFileString asks
 * LoadFileString for the text, and that makes sure through RegisterFileStrings that the keeper
 * module has the table before it looks the id up. The only state kept here is the flag that the
 * table has been added. Both texts of a row are filled from the same argument list, so a
 * translation has to take its values in the same order as its partner.
 */
#include "keeper/files/xml/file_strings.h"

#include "base/app/module.h"
#include "keeper/store/keeper_module.h"

namespace dw::xml {
namespace {

// Ids 103 to 235 are those of the library's original string table; the English texts are kept
// as users of the English edition know them, spelling included.
const StringResource kFileStrings[] = {
    {103, L"%s ID=%d のデータが不正です。", L"%s ID=%d data is illegal."},
    {108, L"スパンデータの書き込みに失敗しました。", L"Failed to write the data span."},
    {109, L"節点データの書き込みに失敗しました。", L"Failed to write the data node."},
    {110, L"路線データの書き込みに失敗しました。", L"Route dataFailed to write."},
    {111, L"管網データの書き込みに失敗しました。", L"管網データの書き込みに失敗しました。"},
    {112, L"ヘッダー情報の書き込みに失敗しました。", L"Failed to write header information."},
    {113, L"ルートタグの書き込みに失敗しました。", L"Failed to write the root tag."},
    {114, L"プロファイルデータの書き込みに失敗しました。", L"Failed to write the profile data."},
    {116, L"マンホールデータの書き込みに失敗しました。", L"Failed to write th manholee record."},
    {119, L"プロファイルデータが不正です。", L"Profile data is invalid."},
    {120, L"プロジェクトデータの書き込みに失敗しました。", L"Failed to write project data."},
    {121, L"管種データの書き込みに失敗しました。", L"Failed to write the Pipe Class data."},
    {122, L"管渠:管断面データの書き込みに失敗しました。", L"Pipe:Failed to write the pipe section data."},
    {123, L"開渠:管断面データの書き込みに失敗しました。", L"Open conduit:Failed to write the pipe section data."},
    {124, L"暗渠:管断面データの書き込みに失敗しました。", L"Blind ditch:Failed to write the pipe section data."},
    {125, L"U型側溝:管断面データの書き込みに失敗しました。",
     L"U-shaped open channel:Failed to write the pipe section data."},
    {126, L"卵形管:管断面データの書き込みに失敗しました。", L"Egg-shaped:Failed to write the pipe section data."},
    {127, L"管断面グループデータの書き込みに失敗しました。", L"Failed to write the pipe section group data."},
    {128, L"管断面範囲データの書き込みに失敗しました。", L"Failed to write the Pipe section range data."},
    {129, L"読み込みを中止しました。", L"Cancelled reading."},
    {130, L"流出係数データの書き込みに失敗しました。", L"Failed to write the runoff coefficient data."},
    {131, L"汚水:単位汚水量データの書き込みに失敗しました。", L"Sanitary:Failed to write the unit sewage quantity data."},
    {132, L"汚水:人口密度法データの書き込みに失敗しました。",
     L"Sanitary:Failed to write the population density method data."},
    {133, L"汚水:横浜方式データの書き込みに失敗しました。",
     L"Sanitary:Failed to write the Yokohama treatment method data."},
    {134, L"雨水:合理式データの書き込みに失敗しました。", L"Storm:Failed to write the rational method data."},
    {135, L"雨水:実験式データの書き込みに失敗しました。", L"Storm:Failed to write the empirical method data."},
    {136, L"雨水:複合式データの書き込みに失敗しました。", L"Storm:Failed to write the combination method data."},
    {137, L"雨水:複合式(面積別)データの書き込みに失敗しました。",
     L"Storm:Failed to write the combination(per area) method data."},
    {138, L"雨水:河川式データの書き込みに失敗しました。", L"Storm:Failed to write the river method data."},
    {139, L"増加面積の仮定流速データの書き込みに失敗しました。",
     L"Failed to write the assumed flow velocity for the increasing area data."},
    {140, L"雨水:河川式の到達時間データの書き込みに失敗しました。",
     L"Storm:Failed to write the concentration time for River method data."},
    {141, L"合流式データの書き込みに失敗しました。", L"Failed to write the combined sewer data."},
    {142, L"農業集落排水データの書き込みに失敗しました。", L"Failed to write the agricultural sewer data."},
    {143, L"雨水:直線式データの書き込みに失敗しました。", L"Storm:Failed to write the linear curve method data."},
    {144, L"%s を読み込み中...", L"Loading %s ..."},
    {145, L"面積設定データの書き込みに失敗しました。", L"Failed to write the area set data."},
    {146, L"増加面積設定データの書き込みに失敗しました。", L"Failed to write the increasing area setting data."},
    {147, L"区域外流入データの書き込みに失敗しました。", L"Failed to write the inflow from the outside of district data."},
    {148, L"固定流入データの書き込みに失敗しました。", L"Failed to write the inlet inflow data."},
    {149, L"山地流入データの書き込みに失敗しました。", L"Failed to write the inflow from the mountains data."},
    {150, L"%s に書き込み中...", L"Writing to the %s ..."},
    {151, L"地下埋設物データの書き込みに失敗しました。", L"Failed to write the underground facility data."},
    {152, L"地下埋設物の交差位置データの書き込みに失敗しました。",
     L"Failed to write the intersect point for underground facility data."},
    {153, L"地盤変化点データの書き込みに失敗しました。", L"Failed to write the node of ground line data."},
    {154, L"取付管データの書き込みに失敗しました。", L"Failed to write the house connection data."},
    {155, L"分割スパンデータの書き込みに失敗しました。", L"Failed to write the split span data."},
    {156, L"段差設定データの書き込みに失敗しました。", L"Failed to write the drop pipe setting data."},
    {161, L"区域外への固定流出データの書き込みに失敗しました。",
     L"Failed to write fixed outflow data to outside district."},
    {162, L"計算用桁数データの書き込みに失敗しました。", L"Failed to write the digit data for calculation."},
    {163, L"縦断図用桁数データの書き込みに失敗しました。", L"Failed to write the digit data for longitudinal section."},
    {164, L"流量計算表用桁数データの書き込みに失敗しました。", L"Failed to write the digit data for flow calculation."},
    {166, L"縦断図のフォントデータの書き込みに失敗しました。",
     L"Failed to write the font data for longitudinal section."},
    {167, L"縦断図の様式データの書き込みに失敗しました。",
     L"Failed to write the style format data for longitudinal section."},
    {168, L"縦断図の挿入図ファイルデータの書き込みに失敗しました。",
     L"Failed to write the insert figure files for longitudinal section."},
    {169, L"縦断図の挿入文字データの書き込みに失敗しました。",
     L"Failed to write the insertion character data for longitudinal section."},
    {170, L"縦断図のペン設定データの書き込みに失敗しました。",
     L"Failed to write the pen setting data for longitudinal section."},
    {171, L"縦断図の様式データの書き込みに失敗しました。",
     L"Failed to write the style format data for longitudinal section."},
    {172, L"縦断図のレイアウトデータの書き込みに失敗しました。",
     L"Failed to write the layout data for longitudinal section."},
    {173, L"縦断図のレイアウト範囲データの書き込みに失敗しました。",
     L"Failed to write the layout range data for longitudinal section."},
    {174, L"縦断図のレイアウトデータの書き込みに失敗しました。",
     L"Failed to write the layout data for longitudinal section."},
    {175, L"流量計算表のレイアウトデータの書き込みに失敗しました。",
     L"Failed to write the layout data for flow calculation."},
    {176, L"流量計算表のレイアウト範囲データの書き込みに失敗しました。",
     L"Failed to write the layout range data for flow calculation."},
    {177, L"縦断図の帯項目データの書き込みに失敗しました。",
     L"Failed to write the band item data for longitudinal section."},
    {178, L"施工方法データの書き込みに失敗しました。", L"Failed to write the construction metods data."},
    {179, L"土留め工データの書き込みに失敗しました。", L"Failed to write the landslide protection wall data."},
    {180, L"支保工データの書き込みに失敗しました。", L"Failed to write the timbering data."},
    {181, L"基礎工データの書き込みに失敗しました。", L"Failed to write the foundation work data."},
    {182, L"縦断図の帯項目文字列の書き込みに失敗しました。",
     L"Failed to write the string of band item for longitudinal section."},
    {183, L"土留め工自動設定データの書き込みに失敗しました。",
     L"Failed to write the setting data of soil retaining work automatically."},
    {184, L"支保工自動設定データの書き込みに失敗しました。", L"Failed to write the automatic setteing timberling data."},
    {185, L"基礎工(管種別)自動設定データの書き込みに失敗しました。",
     L"Failed to write the automatic setting foundation (pipe type) data."},
    {186, L"基礎工(土被り別)自動設定データの書き込みに失敗しました。",
     L"Failed to write the automatic setting foundation (covering) data."},
    {187, L"区域外流入の面積データの書き込みに失敗しました。",
     L"Failed to write the area data from outside of the district."},
    {188, L"座標データの書き込みに失敗しました。", L"Failed to write the coordinate data."},
    {189, L"記号データの書き込みに失敗しました。", L"Failed to write the symbol data."},
    {190, L"ますデータの書き込みに失敗しました。", L"Failed to write the inlet data."},
    {191, L"工区名データの書き込みに失敗しました。", L"Failed to write the name data for work area."},
    {192, L"道路幅員明細コードの書き込みに失敗しました。", L"Failed to write code of detail of road width."},
    {193, L"舗装コードの書き込みに失敗しました。", L"Failed to write the Code of pavement."},
    {194, L"工区分割の書き込みに失敗しました。", L"Failed to write the division of work area."},
    {195, L"数量計算書の書き込みに失敗しました。", L"Failed to write Quantity calculation sheet."},
    {196, L"運搬の書き込みに失敗しました。", L"Failed to write transport."},
    {197, L"マンホール蓋コードの書き込みに失敗しました。", L"Failed to write the manhole cover code."},
    {198, L"真空ますデータの書き込みに失敗しました。", L"Failed to write the vacuum house connection data."},
    {199, L"節点ユニットデータの書き込みに失敗しました。", L"Failed to write the node units data."},
    {200, L"取付管ユニットデータの書き込みに失敗しました。", L"Failed to write the house connection data."},
    {201, L"世帯情報の書き込みに失敗しました。", L"Failed to write the household information."},
    {202, L"真空取付管データの書き込みに失敗しました。", L"Failed to write the vacuum house connection data."},
    {203, L"真空弁ユニットデータの書き込みに失敗しました。", L"Failed to write the vacuum valve unit data."},
    {204, L"区画弁の書き込みに失敗しました。", L"Failed to write the section valve."},
    {205, L"点検口データの書き込みに失敗しました。", L"Failed to write the access hole data."},
    {213, L"道路境界線データの書き込みに失敗しました。", L"Failed to write the boundary line of street data."},
    {214, L"地盤線表現データの書き込みに失敗しました。", L"Failed to write the expression of ground lines data."},
    {215, L"用途地域データの書き込みに失敗しました。", L"Failed to write the land use zone data."},
    {216, L"流出係数無効領域データの書き込みに失敗しました。",
     L"Failed to write the invalid runoff coefficient regions"},
    {217, L"区画線データの書き込みに失敗しました。", L"Failed to write the compartment lines data."},
    {218, L"境界線データの書き込みに失敗しました。", L"Failed to write the boundary lines data."},
    {158, L"管網データをエクスポート中...", L"管網データをエクスポート中..."},
    {159, L"マンホールデータをエクスポート中...", L"Export manhole data ..."},
    {160, L"管断面データをエクスポート中...", L"During export the Pipe cross section data ..."},
    {206, L"道路境界線データをエクスポート中...", L"Exporting the Boundary line of street data ..."},
    {207, L"地盤線表現データをエクスポート中...", L"Exporting the Expression of ground lines data..."},
    {208, L"地下埋設物データをエクスポート中...", L"Exporting the Underground facility data..."},
    {209, L"用途地域データをエクスポート中...", L"Exporting the Land use zone data..."},
    {210, L"流出係数無効領域データをエクスポート中...", L"Exporting the Invalid Runoff Coefficient Regions..."},
    {211, L"区画線データをエクスポート中...", L"Exporting the Compartment lines data..."},
    {212, L"境界線データをエクスポート中...", L"Exporting the Boundary lines data..."},
    {220, L"ID の振り替えに対応していないオブジェクト ID=%d があります。",
     L"Objects that do not correspond to the reclassified of the ID %d exists."},
    {221, L"データ管理モジュールが設定されていません。", L"Data management module has not been set."},
    {222, L"ID 振り替え用のマップ作成に失敗しました。", L"Fails to build maps for reclassified ID."},
    {223, L"%s の ID=%d が振り替えに失敗しました。", L"%s の ID=%d が振り替えに失敗しました。"},
    {224, L"サブ属性 %s が存在しない ID=%d を参照しています。", L"Sub-attribute %s refers to ID=%d, which does not exist."},
    {225, L"%s が存在しない ID=%d を参照しています。", L"%s refers to ID=%d, which does not exist."},
    {226, L"路線の整合性をチェック中...", L"Checking the integrity of Route ..."},
    {228, L"スパンのループチェック － スパンデータ取得中...", L"Loop check of span - While retrieving data span ..."},
    {230, L"スパンのループチェック － スパンデータ設定中...", L"Loop check of span - In the span data ..."},
    {231, L"スパンのループチェック － ループ検査中...", L"Loop check of span - During the test loop ..."},
    {232, L"スパンのループチェック － 結果の評価中...", L"Loop check of span - During the evaluation of the results ..."},
    {227, L"ファイル %1 が見つかりません。", L"Can not find the file %1."},
    {233, L"区域外への流出データの書き込みに失敗しました。", L"Failed to write outflow data to outside district."},
    {234, L"区域外への流出面積データの書き込みに失敗しました。",
     L"Failed to write outflow area set data to outside district."},
    {235, L"遮集流入データの書き込みに失敗しました。", L"Failed to write interceptor inflow data."},

    {kIdsDoctypeRefused, L"文書型宣言 (DOCTYPE) を含むファイルは読み込めません。",
     L"A document type declaration (DOCTYPE) is not accepted in a data file."},
    {kIdsDuplicateWebCaption, L"重複管網名の重複", L"Duplicated sewer-network name"},
    {kIdsDuplicateWebInstruction, L"以下の管網名が重複しています。", L"Following web name is duplicated"},
    {kIdsDuplicateWebChange, L"管網名を変更してください。", L"Change the name of web"},
    {kIdsDuplicateWebRename, L"管網名を \"%s\" に変更する", L"Rename the web to \"%s\""},
    {kIdsFileWriteError, L"%s への書き込みに失敗しました: %s", L"Failed to write to %s: %s"},
    {kIdsSaveCommitError, L"%s を保存できませんでした: %s", L"Could not save %s: %s"},
    {kIdsWriteProtected, L"ファイルは書き込み禁止になっています。上書きしませんでした。",
     L"the file is write-protected and was left as it is."},
    {kIdsIdOfTwoKinds, L"ID=%d が %s と %s の両方で使われています。", L"ID=%d is used by both %s and %s."},
    {kIdsParseErrorAt, L"ファイルの読み込み中にエラーが発生しました。\n%s (%s 行目 %s 桁目)\n(%s)",
     L"Error at file.\n%s, line %s, column %s\nException message:%s"},
    {kIdsParseLibraryError, L"ファイルの解析中にエラーが発生しました。\n(%s)",
     L"An error occured during parsing.\nException message:%s"},
    {kIdsTooManyAttributeNames,
     L"ファイルに含まれる属性名の種類が多すぎます (%s 種類を超えています)。プロジェクトファイルではないため読み込みません。",
     L"The file names too many different attributes (more than %s): it is not a project file and was not read."},
    {kIdsAttributeNamesSpent,
     L"これまでに読み込めなかったファイルが多数の属性名を残しているため、新しい属性名を含むこのファイルは読み込めません。"
     L"プログラムを再起動してから読み込んでください。",
     L"Files that could not be read earlier left too many attribute names behind: this file brings new attribute "
     L"names and can only be read after the program is restarted."},
    {kIdsDataVersionTooNew, L"このファイルのデータバージョン (%s) はこのプログラムより新しいため読み込めません。",
     L"The file was written in data version %s, newer than this program reads; it was not read."},
    {kIdsUndecodableValues,
     L"%s ID=%d の \"%s\" の値に Shift-JIS として読めないバイトがあります (該当する値は全部で %d 個)。"
     L"これらのバイトは置換文字として読み込まれ、保存すると \"?\" になります。",
     L"%s ID=%d: the value of \"%s\" holds bytes that are not Shift-JIS (%d values in all hold such bytes). They "
     L"were read as replacement characters and will be saved as \"?\"."},
    {kIdsNumberNotFinite, L"%s ID=%d の \"%s\" の値 \"%s\" は有限の数値ではありません。ファイルは読み込みませんでした。",
     L"%s ID=%d: \"%s\" holds \"%s\", which is no finite number; the file was not read."},
    {kIdsKindLink, L"シンボリックリンク", L"symbolic link"},
    {kIdsKindFifo, L"名前付きパイプ(FIFO)", L"named pipe (FIFO)"},
    {kIdsKindFolder, L"フォルダー", L"folder"},
    {kIdsKindOther, L"特殊ファイル", L"special file"},
    {kIdsNotRegularAtName, L"%s は%sで、通常のファイルではありません。書き込みませんでした。",
     L"%s is a %s, not a regular file; nothing was written."},
    {kIdsFileReadError, L"%s を読み込めませんでした: %s", L"Could not read %s: %s"},
    {kIdsRefusedAt, L"%s (%s 行目 %s 桁目): %s", L"%s, line %s, column %s: %s"},
    {kIdsUnknownElement, L"要素 <%s> はプロジェクトファイルのレコードではありません。ファイルは読み込みませんでした。",
     L"the element <%s> is no record of a project file; the file was not read."},
    {kIdsNestedTooDeep,
     L"要素 <%s> が %s 階層目にあります。プロジェクトファイルのレコードと値は 2 階層までです。ファイルは読み込みませんでした。",
     L"the element <%s> stands %s levels deep, where records and their values stand two levels deep at most; the "
     L"file was not read."},
    {kIdsNumberBeyondLimit,
     L"%s ID=%d の \"%s\" の値 %s はプロジェクトが保持できる数値の範囲 (±%s) を超えています。ファイルは読み込みませんでした。",
     L"%s ID=%d: \"%s\" holds %s, beyond the numbers a project keeps (±%s); the file was not read."},
    {kIdsUtf16OddSize,
     L"%s は UTF-16 のファイルですが、大きさが奇数 (%s バイト) で、最後のバイトが文字の途中で終わっています。ファイルは読み込みませんでした。",
     L"%s is a UTF-16 file, yet its size is odd (%s bytes): its last byte is half a character. The file was not read."},
};

}  // namespace

// Has to run before any lookup that goes to the module directly, since the rows of this table are
// not in the module until then. The functions below call it themselves. SaveRoadcodeListFile also
// calls it at its start, and the repeats cost no more than a check of the flag.
void RegisterFileStrings() {
  // The initialiser of a local static runs once, on the first call, and C++ makes other threads
  // that arrive meanwhile wait for it. The comma operator drops whatever AddStrings gives back and
  // stores true, so the flag records that the call returned. If AddStrings throws, the static
  // stays uninitialised and the next call tries again. AddStrings must not lead back into this
  // function, because re-entering the initialisation is undefined behaviour. The cast to void
  // keeps compilers from warning about a variable that is not read.
  static const bool registered = (GetKeeperModule().AddStrings(kFileStrings), true);
  (void)registered;
}

// Gives back the text with its placeholders still in place. That is enough for messages without
// values, such as id 114, which SaveRoadcodeListFile loads when the profile cannot be written; a
// text with "%s" in it belongs in FormatFileString. The id is not checked here, so an unknown one
// is left to LoadResString.
std::wstring LoadFileString(uint32_t id) {
  // Must come before the lookup: if this is the first file message of the process, the module
  // would otherwise be searched before the table is in it.
  RegisterFileStrings();
  // Nothing is cached on this side. Each call asks the module again and passes no language, so the
  // choice between the two texts of a row is made behind this call.
  return LoadResString(&GetKeeperModule(), id);
}

// Makes one pass over the text, copying characters and putting the next argument wherever a
// placeholder stands. For kIdsFileWriteError with {"a.xml", "disk full"}, the English "Failed to
// write to %s: %s" becomes "Failed to write to a.xml: disk full". Callers turn numbers into text
// first, as "%d" takes a string like the other placeholders and converts nothing. Whoever adds or
// drops a placeholder in a table row has to change the list at each call that uses the id, because
// nothing here compares the two counts.
std::wstring FormatFileString(uint32_t id, std::initializer_list<std::wstring> arguments) {
  const std::wstring text = LoadFileString(id);
  std::wstring out;
  // One cursor moves through the arguments from left to right and does not go back. The digit in
  // "%1" or "%2" is therefore no index: a text "%2 of %1" with {"a", "b"} gives "a of b". A value
  // that a message shows twice has to be in the list twice, as ReadDeniedByModeText does with the
  // owner.
  auto next = arguments.begin();
  // The loop runs over text and not over out, so an inserted argument is not scanned again. A file
  // called "100%s.xml" shows up under that very name and takes no argument away from the next
  // placeholder.
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The bound is tested before the next character is looked at, so a percent sign that ends the
    // text is simply copied. One character after the sign decides: "%10" is "%1" followed by a
    // plain 0, and a width as in "%04d" is not recognised. A doubled sign is no escape either: in
    // "%%s" the first sign is copied, and the second then starts a "%s" that is replaced.
    const bool placeholder = text[i] == L'%' && i + 1 < text.size() &&
                             (text[i + 1] == L's' || text[i + 1] == L'd' || text[i + 1] == L'1' || text[i + 1] == L'2');
    // The end check guards the dereference below, which would be undefined past the last argument.
    // With too few arguments the leftover placeholders stay in the message: kIdsSaveCommitError
    // with just {"a.xml"} gives "Could not save a.xml: %s" in English. Surplus arguments are
    // dropped without notice, as nothing looks at next after the loop.
    if (placeholder && next != arguments.end()) {
      out += *next++;
      // Steps over the second character of the placeholder, on top of the loop's own increment. In
      // "Failed to write to %s: %s" the first sign is at index 19, so i becomes 20 here and 21,
      // the colon, in the loop header. Without this step the letter would be copied too, giving
      // "a.xmls: ".
      ++i;
    } else {
      // Takes ordinary characters, a sign that starts no placeholder, and a placeholder with no
      // argument left. In the last case just the sign is copied on this pass; its letter follows
      // on the next one as an ordinary character, so the pair comes through unchanged.
      out += text[i];
    }
  }
  return out;
}

}  // namespace dw::xml
