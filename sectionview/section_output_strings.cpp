/*
 * Keeps the Japanese and English texts of the section view's outputs in one table and serves them
 * by identifier. The table is wrapped in a module that is built on first use; a lookup runs from
 * SectionOutputMessage through LoadSectionOutputString to LoadResString with that module's handle.
 * The message function fills in %1 alone, so a text with %2 or higher comes back with those
 * placeholders still in it.
 */
#include "sectionview/section_output_strings.h"

namespace dw::outputs {

namespace {

// Each row holds the identifier, the Japanese text and the English one. Placeholders go by number,
// not by position, because word order differs: IDS_SO_FILES_WRITTEN starts with %1 in Japanese but
// with %2 in English. A translation must keep the numbers' meaning.
constexpr StringResource kSectionOutputStrings[] = {
    {IDS_SO_CONFIRMATION, L"確認", L"Confirmation"},
    {IDS_SO_PLOT_PREFIX, L"plt", L"plt"},
    {IDS_SO_FILE_MISSING, L"ファイル(%1)が存在しません。", L"File (%1) does not exist."},
    {IDS_SO_FILE_READ_ONLY, L"ファイル(%1)は読み取り専用です。読み取り専用を解除してください。",
     L"File (%1) is read-only. Please clear read-only."},
    {IDS_SO_LAYERS_CHANGED, L"レイヤ設定が変更されました。縦断図書式を更新しますか？",
     L"Layer settings have changed. Do you want to update the longitudinal view format?"},
    {IDS_SO_PLOT_NO_PORT, L"プリンタ(%1)の出力先が見つかりません。作図データは送信されませんでした。",
     L"The port of the printer (%1) cannot be found. Nothing was sent to it."},
    {IDS_SO_PLOT_NO_FOLDER, L"作図用の一時フォルダを作成できません。作図を中止しました。",
     L"The temporary folder for plot files cannot be created. Nothing was plotted."},
    {IDS_SO_PLOT_SETTINGS_TITLE, L"プロット設定", L"Plot settings"},
    {IDS_SO_PLOT_MAKER, L"メーカー:", L"Maker:"},
    {IDS_SO_PLOT_MODEL, L"機種:", L"Model:"},
    {IDS_SO_PLOT_SEND_FAILED, L"プリンタ(%1)へ作図データを送信できませんでした。",
     L"The plot data could not be sent to the printer (%1)."},
    {IDS_SO_NAME_NOT_CP932,
     L"ファイル名(%1)にはシフトJISで表せない文字があるため、ファイルに記録できません。ファイル名を変えてください。何も出力しませんでした。",
     L"The file name (%1) holds characters that Shift-JIS cannot hold, so the file cannot record it. Please choose "
     L"another name. Nothing was written."},
    {IDS_SO_PLOT_NO_PRINTER, L"プリンタが選択されていません。作図しませんでした。",
     L"No printer was chosen. Nothing was plotted."},
    {IDS_SO_PLOT_FILE_FORMAT, L"%1 には PDF だけを作図できます。出力形式に PDF を選んでください。作図しませんでした。",
     L"Only PDF can be plotted to %1: choose PDF as the output format. Nothing was plotted."},
    {IDS_SO_PLOTTED_TO_FILE, L"%1 に %2 ページを作図しました。", L"Plotted %2 page(s) to %1."},
    {IDS_SO_PLOT_FILE_FAILED, L"%1 に作図できませんでした。", L"Could not plot to %1."},
    {IDS_SO_PLOTTED_TO_PRINTER, L"プリンタ(%1)へ %2 ページを作図しました（送信したジョブ：%3個）。",
     L"Plotted %2 page(s) to the printer (%1); jobs sent: %3."},
    {IDS_SO_FILE_WRITTEN, L"%1ファイルを出力しました：%2", L"%1 file written: %2"},
    {IDS_SO_FILES_WRITTEN, L"%1ファイルを%2個、%3 に出力しました（%4 ～ %5）。",
     L"%2 %1 files written to %3 (%4 to %5)."},
    {IDS_SO_FILE_WRITE_FAILED, L"%1出力に失敗しました：%2 を書き込めませんでした（出力できたファイル：%3個）。",
     L"%1 output failed: %2 could not be written (files written: %3)."},
    {IDS_SO_PAGE_BUILD_FAILED, L"%1出力に失敗しました：%2ページ目を作成できませんでした（出力できたファイル：%3個）。",
     L"%1 output failed: page %2 could not be built (files written: %3)."},
    {IDS_SO_NO_FILE_WRITTEN, L"%1出力：ファイルは出力されませんでした。", L"%1 output: no file was written."},
    {IDS_SO_LAYER_ORDER, L"順序", L"Order"},
    {IDS_SO_LAYER_ITEM, L"項目", L"Item"},
    {IDS_SO_LAYER_LINETYPE, L"線種", L"Linetype"},
    {IDS_SO_LAYER_COLOR, L"色", L"Color"},
    {IDS_SO_LAYER_LAYERS, L"レイヤ", L"Layers"},
    {IDS_SO_LAYER_LINETYPES, L"実線\n破線\n点線\n一点鎖線\n二点鎖線\n", L"Solid\nDashed\nDotted\nSingle Dash\nDouble Dash\n"},
    {IDS_SO_LAYER_UNDEFINED, L"未定義の種類", L"Undefined type"},
    {IDS_SO_LAYER_LAYER_COLOR, L"レイヤ色", L"Layer Color"},
    {IDS_SO_LAYER_TITLE, L"レイヤ設定", L"Layer Setting"},
    {IDS_SO_LAYER_BYLAYER, L"ByLayer", L"ByLayer"},
};

}  // namespace

ModuleHandle GetSectionOutputModuleHandle() {
  // Static, because the function hands out its address: the module is constructed once, on the
  // first call, and later calls return the same handle.
  static const CModule module("DrainWrightSectionOutput", kSectionOutputStrings);
  return &module;
}

std::wstring LoadSectionOutputString(uint32_t id) { return LoadResString(GetSectionOutputModuleHandle(), id); }

// Replaces the first %1 and searches once, so a %1 inside the argument stays as it is.
// IDS_SO_FILE_MISSING with "a.dxf" gives "File (a.dxf) does not exist." in English; a text without
// %1 comes back unchanged.
std::wstring SectionOutputMessage(uint32_t id, const std::wstring& argument) {
  std::wstring text = LoadSectionOutputString(id);
  if (const auto at = text.find(L"%1"); at != std::wstring::npos) text.replace(at, 2, argument);
  return text;
}

}  // namespace dw::outputs
