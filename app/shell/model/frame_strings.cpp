// The string table of the main frame, its panes, its project tree and its change messages.
#include "app/shell/model/frame_strings.h"

#include <vector>

#include "base/app/module.h"

namespace dw::shell {

namespace {

// Holds the frame's texts as rows of id, Japanese text and English text, and serves them through a
// module of their own. LoadFrameString fetches a text by id from that module, and
// FormatFrameString then fills its "%1" to "%9" markers. Both texts of a row must use the same
// marker numbers for the same arguments, though their order may differ, as in the child title,
// where English puts %2 first. The two pane tips use "%s" instead, which FormatFrameString leaves
// untouched.
constexpr StringResource kFrameStrings[] = {
    {IDS_TITLE_PROJECT, L"%1 - DRAIN WRIGHT", L"%1 - DRAIN WRIGHT"},
    {IDS_TITLE_PROJECT_WEB, L"%1 (%2) - DRAIN WRIGHT", L"%1 (%2) - DRAIN WRIGHT"},
    {IDS_TITLE_READ_ONLY, L"%1 [読み取り専用]", L"%1 [Read-Only]"},
    {IDS_TITLE_COPY, L"%1 [コピー]", L"%1 [Copy]"},
    {IDS_CHILD_TITLE_OF_WEB, L"管網(%1)の%2", L"%2 of Web(%1)"},
    {IDS_CONFIRM_WEB_DELETE_CAPTION, L"管網削除の確認", L"Confirmation of web deletion"},
    {2461, L"ファイル", L"File"},
    {2462, L"編集", L"Edit"},
    {2463, L"表示", L"View"},
    {2464, L"プロジェクト", L"Project"},
    {2465, L"データ入力", L"Input data"},
    {2466, L"縦断設計", L"Longitudinal design"},
    {2467, L"補助", L"Auxiliary"},
    {2468, L"数量計算", L"Statement of account"},
    {2469, L"縦断図", L"Longitudinal section drawing"},
    {2470, L"システム", L"System"},
    {2471, L"ウィンドウ", L"Window"},
    {2472, L"ヘルプ", L"Help"},
    {IDS_AUTOSAVED, L"%1 に自動保存しました。", L"%1 automatically saved."},
    {IDS_MAIL_TO_SUPPORT, L"サポートセンター宛", L"To Support Center"},
    {IDS_MAIL_DESCRIBE, L"// この位置にご質問内容をご記入ください。 //",
     L"// Please describe your question in this position. //"},
    {IDS_MAIL_COMPANY, L"会社名：", L"Company："},
    {IDS_MAIL_AUTHOR, L"ご担当者：", L"Author："},
    {IDS_MAIL_TEL, L"TEL：", L"TEL："},
    {IDS_MAIL_REQUIRED_INFO, L"// 以下はサポートに必要な情報です。そのまま送信してください。 //",
     L"// The following information is required for support. Please submit as is. //"},
    {IDS_STATUS_READY, L"準備完了", L"Ready"},
    {IDS_WEB_PANE_TIP, L"%s\n  処理方式: %s\n  面積配分: %s", L"%s\n  Treatment type: %s\n  Area distribution: %s"},
    {IDS_ROUTE_PANE_TIP, L"%s\n  種別: %s\n  属性: %s\n  接続: %s", L"%s\n  Type: %s\n  Attribute: %s\n  Connect: %s"},
    {IDS_MESSAGE_TAB, L"メッセージ", L"Message"},
    {IDS_MESSAGE_COPY, L"コピー(&C)\tCtrl+C", L"&Copy\tCtrl+C"},
    {IDS_PANE_OUTPUT, L"出力", L"Output"},
    {IDS_PANE_EXPLORER, L"プロジェクトエクスプローラ", L"Project Explorer"},
    {IDS_KIND_WEB, L"管網", L"Web"},
    {IDS_KIND_ROUTE, L"路線", L"Route"},
    {IDS_KIND_SPAN, L"スパン", L"Span"},
    {IDS_KIND_NODE, L"マンホール", L"Manhole"},
    {IDS_KIND_INTERS, L"地下埋設物", L"Underground facility"},
    {IDS_KIND_LATERAL, L"取付管", L"House connection"},
    {IDS_KIND_GLCHANGE, L"地盤高変化点", L"Ground level change point"},
    {IDS_PANE_PROPERTY, L"プロパティ", L"Property"},
    {IDS_ADDRESS_REFUSED, L"アドレス「%1」は開きません。開けるのは http:、https:、mailto: のアドレスだけです。",
     L"The address \"%1\" was not opened: only http:, https: and mailto: addresses are opened."},
    {IDS_WEB_NOT_DELETED, L"系統「%1」を削除できませんでした。スパンのないルートがあります。何も変更されていません。",
     L"The web \u201c%1\u201d could not be deleted: it has a route without spans. Nothing was changed."},
    {IDS_WEB_NAME_EMPTY, L"管網名を入力してください。管網名は「%1」のままです。",
     L"Enter a name for the web: the web keeps the name \u201c%1\u201d."},
    {IDS_PROJECT_NAME_EMPTY, L"プロジェクト名を入力してください。プロジェクト名は「%1」のままです。",
     L"Enter a name for the project: the project keeps the name \u201c%1\u201d."},
    {IDS_WEB_NOT_COPIED, L"管網「%1」をコピーできませんでした。何も変更されていません。",
     L"The web \u201c%1\u201d could not be copied. Nothing was changed."},
    {IDS_ADDRESS_NOT_OPENED, L"アドレス「%1」を開けませんでした。既定のブラウザーとメールソフトが設定されているか確認してください。",
     L"The address \"%1\" could not be opened: check that a default web browser and mail program are set up."},
    {IDS_PROPERTY_COLLECTION, L"(コレクション)", L"Collection"},
    {IDS_CONFIRM_WEB_DELETE, L"管網「%1」と管網内のすべてのデータを削除します。よろしいですか？",
     L"Are you sure you want to delete the web \u201c%1\u201d and all data in the web?"},
    {IDS_PANE_PROJECT, L"プロジェクトビュー", L"Project View"},
    {IDS_WINDOW_MANAGER, L"ウィンドウ(&W)...", L"&Windows..."},
};

// The module is built on the first call and then shared, so every lookup passes the same address.
const CModule& FrameModule() {
  static const CModule module("DrainWrightFrame", kFrameStrings);
  return module;
}

}  // namespace

// Searches the frame's own module only. HandleFrameMessage relies on the empty result for an
// unknown id to go on to the other modules.
std::wstring LoadFrameString(uint32_t id) { return LoadResString(&FrameModule(), id); }

// Works in one pass over the text and never rescans what it inserts, so a web named "%2" appears
// as typed. "%2 of Web(%1)" with "A" and "Plan" becomes "Plan of Web(A)". Only one digit is read:
// "%10" is the first argument followed by "0".
std::wstring FormatFrameString(std::wstring text, std::initializer_list<std::wstring> arguments) {
  const std::vector<std::wstring> args(arguments);
  std::wstring out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'%' && i + 1 < text.size() && text[i + 1] >= L'1' && text[i + 1] <= L'9') {
      const size_t n = static_cast<size_t>(text[i + 1] - L'1');
      // A marker beyond the arguments falls through to the plain copy: its "%" is added here and
      // its digit on the next turn.
      if (n < args.size()) {
        out += args[n];
        // Steps onto the digit; the loop's own increment then moves past it. Without this the
        // digit would be copied after the argument.
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace dw::shell
