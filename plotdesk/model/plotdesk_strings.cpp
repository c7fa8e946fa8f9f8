// The plot manager's string table in both languages.
#include "plotdesk/model/plotdesk_strings.h"

namespace dw::plotdesk {

namespace {

// Holds the plot manager's texts, one row per id with the Japanese text before the English, and
// hands them out as plain strings. GetPlotDeskModuleHandle wraps the table in one module,
// LoadPlotDeskString looks an id up through it, and FormatPlotDeskString also fills in %1. The
// signs inside a text matter to other code: the tab before Ctrl+P divides label from key, and the
// key journeys press the letters marked with &. IDS_SENT_COUNT has three markers, which
// CPlotDesk::PlotOut fills itself by searching for each, so the two languages may place them in a
// different order.
constexpr StringResource kPlotDeskStrings[] = {
    {IDS_NO_PLOTTER, L"プロッタがありません。", L"No plotter."},
    {IDS_PLT_FILTER, L"HPGL ファイル (*.plt)|*.plt|すべてのファイル (*.*)|*.*||",
     L"HPGL File (*.plt)|*.plt|All Files (*.*)|*.*||"},
    {IDS_CMD_SELECT_FILE, L"作図するファイルを選択します。\n出力ファイルの選択", L"Select the file to be plotted out.\nSelect output file"},
    {IDS_CMD_PLOT_OUT, L"指定したファイルをプロッタに出力します。\n作図出力", L"Outputs the specified file to the plotter.\nPlot out"},
    {IDS_CMD_DESELECT_FILE, L"作図するファイルの選択を解除します。\n選択の解除", L"Deselect the file to be plotted out.\nDeselect the file"},
    {IDS_CMD_EXIT, L"Dwplotdesk を終了します。\n終了", L"Exit Dwplotdesk.\nExit"},
    {IDS_CMD_OUTPUT_SETTINGS, L"出力先のプリンタを選択します。\n出力設定", L"Choose the output printer.\nOutput settings"},
    {IDS_CMD_ABOUT, L"Dwplotdesk の情報、バージョン、著作権を表示します\nバージョン情報",
     L"Display information about Dwplotdesk, versions and copyrights\nVersion info"},
    {IDS_APP_TITLE, L"Dwplotdesk", L"Dwplotdesk"},
    {IDS_ABOUT_TITLE, L"Dwplotdesk のバージョン情報", L"About Dwplotdesk"},
    {IDS_ABOUT_VERSION, L"dwplotdesk Version 11.0.0", L"dwplotdesk Version 11.0.0"},
    {IDS_ABOUT_COPYRIGHT, L"Copyright (C) KELDMARROW", L"Copyright (C) KELDMARROW"},
    {IDS_MENU_FILE, L"ファイル(&F)", L"&File"},
    {IDS_MENU_HELP, L"ヘルプ(&H)", L"&Help"},
    {IDS_LABEL_SELECT_FILE, L"出力ファイルの選択(&S)...", L"&Select output file..."},
    {IDS_LABEL_DESELECT_FILE, L"出力ファイルの選択解除(&D)", L"&Deselect output file"},
    {IDS_LABEL_OUTPUT_SETTINGS, L"出力設定(&O)...", L"&Output settings..."},
    {IDS_LABEL_PLOT_OUT, L"作図出力(&P)\tCtrl+P", L"&Plotout\tCtrl+P"},
    {IDS_LABEL_EXIT, L"Dwplotdesk の終了(&X)", L"&Exit Dwplotdesk"},
    {IDS_LABEL_ABOUT, L"Dwplotdesk のバージョン情報(&A)...", L"&About dwplotdesk..."},
    {IDS_LABEL_OUTPUT, L"出力先:", L"Output:"},
    {IDS_LABEL_FILES, L"作図ファイル:", L"Plot files:"},
    {IDS_PRINTER_CHOICE_TITLE, L"出力設定", L"Output settings"},
    {IDS_PRINTER_CHOICE_PROMPT, L"出力先のプリンタ:", L"Output printer:"},
    {IDS_NO_PRINTERS, L"使用できるプリンタがありません。", L"There is no printer to choose."},
    {IDS_PORT_MISSING, L"プリンタ(%1)が見つかりません。ファイルは送信されず、一覧に残っています。",
     L"The printer (%1) cannot be found. No file was sent; the files stay in the list."},
    {IDS_NO_PLOTTER_CHOSEN,
     L"出力先のプリンタがありません。「出力設定」でプリンタを選んでください。ファイルは送信されず、一覧に残っています。",
     L"No output printer is chosen: choose one in Output settings. No file was sent; the files stay in the list."},
    {IDS_SEND_FAILED, L"プリンタ(%1)へ送信できなかったファイルは一覧に残っています。",
     L"The files that could not be sent to the printer (%1) stay in the list."},
    {IDS_HELP_NOT_FOUND, L"ヘルプ ファイルが見つかりません。", L"The help file was not found."},
    {IDS_HELP_NOT_OPENED, L"ヘルプ ファイルを開けません。", L"The help file could not be opened."},
    {IDS_HELP_NO_VIEWER,
     L"ヘルプ ページを表示する Web ブラウザーがありません。xdg-open が HTML ページを開くプログラムを見つけられませんでした (終了コード 3)。"
     L"Web ブラウザーをインストールするか、HTML ページの既定のアプリケーションに設定してください。",
     L"No web browser to show the help page: xdg-open found no program that opens HTML pages (exit status 3). "
     L"Install a web browser, or set one as the desktop's default application for HTML pages."},
    {IDS_HELP_VIEWER_FAILED, L"ヘルプ ページを表示できません。xdg-open が終了コード %1 で終了しました。",
     L"The help page could not be shown: xdg-open ended with exit status %1."},
    {IDS_SENT_COUNT, L"%2 個のファイルのうち %1 個をプリンタ(%3)へ送信しました。",
     L"%1 of %2 files were sent to the printer (%3)."},
    {IDS_FILE_NOT_FOUND, L"ファイルが見つからないか読めません: %1", L"Not found or not readable: %1"},
    {IDS_QUEUE_REFUSED, L"プリンタのキューが受け付けませんでした: %1", L"Refused by the printer's queue: %1"},
};

// Works on its own copy of the text and fills in every "%1", not just the first; a text without
// the marker comes back unchanged.
std::wstring ReplaceFirstMarker(std::wstring text, const std::wstring& value) {
  // The search goes on behind the inserted value, so a "%1" within the value is kept and cannot
  // make the loop run forever. With the value "/p/%1.plt" (9 characters) and the marker at 32, the
  // next search starts at 41. An empty value also ends, since each round takes two characters out.
  for (size_t at = text.find(L"%1"); at != std::wstring::npos; at = text.find(L"%1", at + value.size()))
    text.replace(at, 2, value);
  return text;
}

}  // namespace

// The handle points to an object that must outlive its users: the application passes it to
// SetInstanceHandle at start and each text lookup asks for it again.
ModuleHandle GetPlotDeskModuleHandle() {
  // Built on the first call and kept until the program ends, so every call returns the same
  // address.
  static const CModule module("dwplotdesk", kPlotDeskStrings);
  return &module;
}

// Returns a string of the caller's own: CPlotDesk keeps "No plotter." as loaded in its
// constructor, so the language has to be set before the window is made.
std::wstring LoadPlotDeskString(uint32_t id) { return LoadResString(GetPlotDeskModuleHandle(), id); }

// Fills %1 alone; a %2 or %3 would stay in the text. IDS_FILE_NOT_FOUND with "/p/a.plt" reads "Not
// found or not readable: /p/a.plt" in English.
std::wstring FormatPlotDeskString(uint32_t id, const std::wstring& value) {
  return ReplaceFirstMarker(LoadPlotDeskString(id), value);
}

}  // namespace dw::plotdesk
