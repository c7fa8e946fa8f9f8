// The main frame's command vocabulary and ribbon layout in one table, shared by the classic menus.
#include "app/shell/model/ribbon_layout.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace dw::shell {

namespace {

// The layout, one line per entry:
//   A id label        application menu      Q ids...        quick access toolbar
//   M 0 label         the "Style" menu, its items as "- id label"
//   C caption         a category            T id caption    a context category
//   P caption         a panel ("-": none)   STD name        a standard panel
//   B id label        a button   K check box   X combo box   M id label  a menu button
//   G resource caption toggle category/panel|...   a toolbar of the classic look
constexpr const wchar_t* kLayout = LR"(
A 32832 &New
A 32833 &Open...
A 32834 &Save
A 32835 Save As...
A 57607 &Print
A 57609 Print Preview...
A 57606 Print Setup...
A 33220 Preferences...
A 57665 E&xit
Q 32832 32833 32834 32835 57607 57609 33220 57666
M 0 Style
- 33016 Windows XP(&X)
- 33024 Windows 7(&D)
- 33020 Office 2007 (&Blue Style)
- 33021 Office 2007 (B&lack Style)
- 33022 Office 2007 (&Silver Style)
- 33023 Office 2007 (&Aqua Style)
C Home
P File
B 32833 Open
B 32834 Save
P Clipboard
B 57634 Copy
B 57637 Paste
P New
B 32832 Project
B 32776 Web
P Data Entry
B 32794 Web
B 32795 Route
B 32796 Span
B 32797 Manhole
B 32800 Underground facility
B 32802 House Connection
B 32801 Ground Level Change Point
P Longitudinal Design
B 32841 Longitudinal Design
B 32882 Parameters
B 32842 Calculation
P Longitudinal Section
B 32851 Layout
B 32826 Longitudinal Section
P Window
B 32862 Fixing Window Frame
B 32784 Fixed data values
B 32864 Break Point
B 32861 Insert Row
B 32905 Refresh
P -
B 57666 Help
B 57665 Exit
C File
P Project
B 32832 New
B 32833 Open
B 32964 Close
B 32834 Save
B 32835 Save As
P Web
B 32776 New
B 33013 Clone
B 32777 Delete
P Input-Output
B 32778 Data Import
B 32781 Import Conversion File
B 32782 Export Conversion File
B 32867 Output Data List
B 32779 Export Data
P Runoff analysis
B 33008 Export to Analysis Software
B 33010 Water Elevation Profile
B 33011 Analysis Option
P Print
B 57607 Print
B 57609 Print Preview
B 57606 Print Setup
P System
M 33220 Option
- 32774 Open/Save Settings
- 32869 Grid Settings
- 32837 Grid Display Items
- 32831 File Manager
B 32992 Auto string macro settings
P Help
B 57666 Help
B 57664 About
B 33002 KELDMARROW Web Site
B 33003 FAQ
B 33001 Contact us
C Edit
P Clipboard
B 57637 Paste
B 57635 Cut
B 57634 Copy
B 57632 Remove
P Selection
B 57642 Select All
B 32863 Select Row
B 32775 Select Column
STD Move
STD Search
P Cell
B 33182 Fix
B 33183 Break Point
B 32861 Insert Row
P Tool
B 32997 Divide Route
B 32998 Connect Route
B 32993 Divide Span
B 32994 Connect Span
C View
P View
K 33180 Project Explorer
K 33173 Property
K 32903 Project View
K 32904 Message
K 59393 Status Bar
P Window
B 32905 Refresh
B 57650 Cascade
B 57651 Horizontal
B 57649 Arrange Icons
B 33181 Fixed Window Frame
M 33025 Windows
- 57652 Vertical
P Tool
B 33357 Edit Longitudinal Section Format
B 33358 Edit Pipe Section DB
B 33359 Edit Manhole DB
C Data
P Edit
B 32791 Manhole DB
B 32793 Pipe Section DB
B 32792 Flow Calculation Method
B 32788 Coefficient Set
B 32789 Project Info
B 32790 Web Info
P Entry
B 32794 Web
B 32795 Route
B 32796 Span
B 32797 Manhole
B 32798 Inflow
B 32799 Outflow
B 32800 Underground Facility
B 32801 Ground Level Change Point
B 32802 House Connection
B 32803 Area/Households
B 32848 End Point Manhole
B 32999 Segment Data
B 33012 Figure Data
C Longitudinal Design
P Longitudinal Design
B 32841 Longitudinal Design
B 32842 Calculation
B 32882 Parameters
B 32843 Hydraulic Gradeline
B 32844 Pipe Bottom Inverse Calculation
P Assist
B 32816 Change Route Number
B 32817 Change Manhole Number
B 32987 Ground Level Change Point Auto Creation
B 32988 Change Ground Level Change Point Station Number
B 32818 Extra Number Settings
B 32819 Interpolate Ground Level
B 32849 Stepped Junction Settings
B 33000 Auto-setting Range Data
P Sheet
B 32823 Export Flow report
B 33006 Export Quantity Ledger Sheet
B 33373 Export Multiple Flow Reports
B 32996 Flow Report Layout
B 33005 Quantity Ledger Sheet Layout
B 32821 Flow Report Digit Settings
C Longitudinal Section
P Longitudinal Section
B 32845 Confirmation View
B 32826 View
B 32836 Specify Page View
B 32851 Layout
B 32825 Output Digit Settings
B 32995 Manage Layout
P Output
B 32857 Plot Out
B 32859 Plotter Settings
B 32855 DXF
B 32854 HPGL
B 32989 SFC
B 32990 P21
P Page
B 32772 Zoom
B 32771 Pan
B 32852 Prev
B 32853 Next
T 33204 Web
P Web
B 33013 Clone
B 32790 Edit
B 32777 Remove
P Edit
B 32840 New Route
B 32969 Remove Route
B 57637 Paste
B 57635 Cut
B 57634 Copy
B 32795 Route View
B 33182 Fixes the value
P Web Tree
B 32968 Paste Route
B 32967 Copy Route
B 32986 Reassigned Inflow Sequence
B 32970 Re-routing of Flows
P Selection
B 57642 Select All
P Window
B 32905 Refresh
T 33199 Route
P Edit
B 33201 New
B 33190 Remove
B 57637 Paste
B 57635 Cut
B 57634 Copy
B 32796 Span View
B 32998 Connect Route
B 32819 Interpolate Ground Level
B 32970 Re-routing of Flows
B 33182 Fixes the value
STD Selection
STD Move
STD Search
STD Window
T 33208 Span
P Edit
B 33201 New
B 33190 Remove
B 57637 Paste
B 57635 Cut
B 57634 Copy
B 32997 Divide Route
B 32993 Divide Span
B 32994 Connect Span
B 32877 Select Pipe Section Code
B 33004 Get Pipe Design Data
B 33182 Fixes the value
STD Selection
STD Search
STD Window
T 33209 Manhole
P Edit
B 57637 Paste
B 57635 Cut
B 57634 Copy
B 32876 Select Manhole Code
B 33234 Reduction Length
B 33182 Fixes the value
STD Selection
STD Search
STD Window
T 33210 Inflow
P Edit
B 33201 New
B 33190 Remove
B 57637 Paste
B 57635 Cut
B 57634 Copy
B 32877 Select Pipe Section Code
B 32870 Auto-generate Strings
STD Selection
STD Move
STD Search
STD Window
T 33211 Outflow
P Edit
B 33201 New
B 33190 Remove
B 57637 Paste
B 57635 Cut
B 57634 Copy
B 32877 Select Pipe Section Code
B 32870 Auto-generate Strings
STD Selection
STD Move
STD Search
STD Window
T 33212 Underground Facility
P Edit
B 33201 New
B 33190 Remove
B 57637 Paste
B 57635 Cut
B 57634 Copy
B 32877 Select Pipe Section Code
B 32870 Auto-generate Strings
B 33183 Break Point
STD Selection
STD Move
STD Search
STD Window
T 33213 Ground Level Change Point
P Edit
B 33201 New
B 33190 Remove
B 57637 Paste
B 57635 Cut
B 57634 Copy
B 32870 Auto-generate Strings
B 33182 Fixes the value
STD Selection
STD Move
STD Search
STD Window
T 33214 House Connection
P Edit
B 33201 New
B 33190 Remove
B 57637 Paste
B 57635 Cut
B 57634 Copy
B 32877 Select Pipe Section Code
B 32870 Auto-generate Strings
STD Selection
STD Move
STD Search
STD Window
T 33215 Area/Households
P Edit
B 33201 New
B 33190 Remove
B 57637 Paste
B 57635 Cut
B 57634 Copy
B 32788 Edit Coefficient Set
STD Selection
STD Search
STD Window
T 33216 Longitudinal Design
P Longitudinal Design
B 32842 Calculation
B 32882 Parameters
P Edit
B 57637 Paste
B 57635 Cut
B 57634 Copy
B 32997 Divide Route
B 32993 Divide Span
B 32994 Connect Span
B 32877 Select Pipe Section Code
B 33182 Fixes the value
B 33183 Break Point
STD Selection
STD Search
P Sheet
B 32823 Flow Report
B 33006 Quantity Ledger Sheet
STD Window
T 33207 Coefficient Set
P Edit
B 33321 New
B 33190 Remove
B 57637 Paste
B 57635 Cut
B 57634 Copy
STD Selection
STD Move
STD Search
STD Window
T 33218 Longitudinal section
P Page
B 32772 Zoom Window
B 33258 Zoom In
B 33259 Zoom Out
M 33260 Fit
- 33264 800%
- 33263 400%
- 33262 200%
- 33261 100%
- 33265 50%
- 33266 25%
B 32771 Pan
X 33269 Page:
B 32852 Prev
B 32853 Next
B 32905 Refresh
P Format
X 33272 Format:
X 33273 Layout:
B 32851 Layout
P View
K 32856 Axis
K 32860 Form Frame
P Output
B 32857 Plot Out
B 32859 Plotter Settings
M 32855 DXF
- 32854 HPGL
- 32989 SFC
- 32990 P21
P Print
B 57607 Print
B 57609 Print Preview
B 57606 Print Setup
T 33219 Confirmation Longitudinal Section
P Page
B 32772 Zoom Window
B 33258 Zoom In
B 33259 Zoom Out
M 33260 Fit
- 33264 800%
- 33263 400%
- 33262 200%
- 33261 100%
- 33265 50%
- 33266 25%
B 32771 Pan
X 33271 Page:
B 32852 Prev
B 32853 Next
B 32905 Refresh
P View
K 32856 Axis
K 32860 Form Frame
P Output
B 32857 Plot Out
B 32859 Plotter Settings
M 32855 DXF
- 32989 SFC
- 32990 P21
P Print
B 57607 Print
B 57609 Print Preview
B 57606 Print Setup
T 33346 Pipe Section DB
P Pipe Section DB
X 33347 Pipe class
K 33348 Auto-calculation
B 33351 New Pipe Class
B 33352 Edit Pipe Class
B 33353 Remove Pipe Class
P Edit
B 33201 New
B 33190 Remove
B 57637 Paste
B 57635 Cut
B 57634 Copy
B 33354 Pipe Section Group
B 33355 Duplicate Check
B 33356 Percolation Amount Ratio Calculation
STD Selection
STD Move
STD Search
STD Window
G 114 2461 32890 File/Project|File/Print
G 119 2462 32891 Edit/Clipboard|Edit/Selection|Edit/Move|Edit/Search|Edit/Cell
G 128 2463 32892 View/View
G 120 2464 32893 File/Web|Data/Edit
G 121 2465 32894 Data/Entry
G 122 2466 32895 Longitudinal Design/Longitudinal Design
G 123 2467 32896 Longitudinal Design/Assist|Edit/Tool
G 124 2468 32897 Longitudinal Design/Sheet
G 125 2469 32898 Longitudinal Section/Longitudinal Section|Longitudinal Section/Output|Longitudinal Section/Page
G 126 2470 32899 File/System|File/Input-Output|File/Runoff analysis|View/Tool
G 118 2471 32900 View/Window
G 127 2472 32901 File/Help
)";

// The Japanese label of each English one.
constexpr const wchar_t* kJapanese[][2] = {
    {L"&New", L"新規作成(&N)"},
    {L"&Open...", L"開く(&O)..."},
    {L"&Save", L"上書き保存(&S)"},
    {L"Save As...", L"名前を付けて保存..."},
    {L"&Print", L"印刷(&P)"},
    {L"Print Preview...", L"印刷プレビュー..."},
    {L"Print Setup...", L"プリンタの設定..."},
    {L"Preferences...", L"オプション..."},
    {L"E&xit", L"終了(&X)"},
    {L"Style", L"スタイル"},
    {L"Windows XP(&X)", L"Windows XP(&X)"},
    {L"Windows 7(&D)", L"Windows 7(&D)"},
    {L"Office 2007 (&Blue Style)", L"Office 2007 (ブルー スタイル)(&B)"},
    {L"Office 2007 (B&lack Style)", L"Office 2007 (ブラック スタイル)(&L)"},
    {L"Office 2007 (&Silver Style)", L"Office 2007 (シルバー スタイル)(&S)"},
    {L"Office 2007 (&Aqua Style)", L"Office 2007 (アクア スタイル)(&A)"},
    {L"Home", L"ホーム"},
    {L"File", L"ファイル"},
    {L"Open", L"開く"},
    {L"Save", L"保存"},
    {L"Clipboard", L"クリップボード"},
    {L"Copy", L"コピー"},
    {L"Paste", L"貼り付け"},
    {L"New", L"新規"},
    {L"Project", L"プロジェクト"},
    {L"Web", L"管網"},
    {L"Data Entry", L"データ入力"},
    {L"Route", L"路線"},
    {L"Span", L"スパン"},
    {L"Manhole", L"マンホール"},
    {L"Underground facility", L"地下埋設物"},
    {L"House Connection", L"取付管"},
    {L"Ground Level Change Point", L"地盤高変化点"},
    {L"Longitudinal Design", L"縦断設計"},
    {L"Parameters", L"パラメータ"},
    {L"Calculation", L"計算"},
    {L"Longitudinal Section", L"縦断図"},
    {L"Layout", L"レイアウト"},
    {L"Window", L"ウィンドウ"},
    {L"Fixing Window Frame", L"ウィンドウ枠の固定"},
    {L"Fixed data values", L"データ値の固定"},
    {L"Break Point", L"ブレークポイント"},
    {L"Insert Row", L"行の挿入"},
    {L"Refresh", L"最新の情報に更新"},
    {L"Help", L"ヘルプ"},
    {L"Exit", L"終了"},
    {L"Close", L"閉じる"},
    {L"Save As", L"名前を付けて保存"},
    {L"Clone", L"複製"},
    {L"Delete", L"削除"},
    {L"Input-Output", L"入出力"},
    {L"Data Import", L"データ取込"},
    {L"Export Data", L"データ書出"},
    {L"Import Conversion File", L"変換ファイル取込"},
    {L"Export Conversion File", L"変換ファイル出力"},
    {L"Output Data List", L"データリスト出力"},
    {L"Runoff analysis", L"流出解析"},
    {L"Export to Analysis Software", L"解析ソフトへ出力"},
    {L"Water Elevation Profile", L"水位縦断図"},
    {L"Analysis Option", L"解析オプション"},
    {L"Print", L"印刷"},
    {L"Print Preview", L"印刷プレビュー"},
    {L"Print Setup", L"プリンタの設定"},
    {L"System", L"システム"},
    {L"Option", L"オプション"},
    {L"Open/Save Settings", L"ファイル読込/保存設定"},
    {L"Grid Settings", L"グリッド動作設定"},
    {L"Grid Display Items", L"グリッド表示項目"},
    {L"File Manager", L"ファイル管理"},
    {L"Auto string macro settings", L"自動文字列マクロの設定"},
    {L"About", L"バージョン情報"},
    {L"KELDMARROW Web Site", L"KELDMARROW Webサイト"},
    {L"FAQ", L"よくある質問"},
    {L"Contact us", L"お問い合わせ"},
    {L"Edit", L"編集"},
    {L"Cut", L"切り取り"},
    {L"Remove", L"削除"},
    {L"Selection", L"選択"},
    {L"Select All", L"すべて選択"},
    {L"Select Row", L"行の選択"},
    {L"Select Column", L"列の選択"},
    {L"Cell", L"セル"},
    {L"Fix", L"固定"},
    {L"Tool", L"ツール"},
    {L"Divide Route", L"路線分割"},
    {L"Connect Route", L"路線結合"},
    {L"Divide Span", L"スパン分割"},
    {L"Connect Span", L"スパン結合"},
    {L"View", L"表示"},
    {L"Project Explorer", L"プロジェクトエクスプローラ"},
    {L"Property", L"プロパティ"},
    {L"Project View", L"プロジェクトビュー"},
    {L"Message", L"メッセージ"},
    {L"Status Bar", L"ステータスバー"},
    {L"Cascade", L"重ねて表示"},
    {L"Horizontal", L"上下に並べて表示"},
    {L"Arrange Icons", L"アイコンの整列"},
    {L"Fixed Window Frame", L"ウィンドウ枠固定"},
    {L"Windows", L"ウィンドウ"},
    {L"Vertical", L"左右に並べて表示"},
    {L"Edit Longitudinal Section Format", L"縦断図書式の編集"},
    {L"Edit Pipe Section DB", L"管渠断面DBの編集"},
    {L"Edit Manhole DB", L"マンホールDBの編集"},
    {L"Data", L"データ"},
    {L"Manhole DB", L"マンホールDB"},
    {L"Pipe Section DB", L"管渠断面DB"},
    {L"Flow Calculation Method", L"流量計算方法"},
    {L"Coefficient Set", L"係数セット"},
    {L"Project Info", L"プロジェクト情報"},
    {L"Web Info", L"管網情報"},
    {L"Entry", L"入力"},
    {L"Inflow", L"流入"},
    {L"Outflow", L"流出"},
    {L"Underground Facility", L"地下埋設物"},
    {L"Area/Households", L"面積・戸数"},
    {L"End Point Manhole", L"流末マンホール"},
    {L"Segment Data", L"区間データ"},
    {L"Figure Data", L"図形データ"},
    {L"Hydraulic Gradeline", L"動水勾配線"},
    {L"Pipe Bottom Inverse Calculation", L"管底逆算"},
    {L"Assist", L"補助"},
    {L"Change Route Number", L"路線番号の変更"},
    {L"Change Manhole Number", L"マンホール番号の変更"},
    {L"Ground Level Change Point Auto Creation", L"地盤高変化点の自動作成"},
    {L"Change Ground Level Change Point Station Number", L"地盤高変化点測点番号の変更"},
    {L"Extra Number Settings", L"追加番号の設定"},
    {L"Interpolate Ground Level", L"地盤高の補間"},
    {L"Stepped Junction Settings", L"段差接合の設定"},
    {L"Auto-setting Range Data", L"区間データの自動設定"},
    {L"Sheet", L"帳票"},
    {L"Export Flow report", L"流量表の出力"},
    {L"Export Quantity Ledger Sheet", L"数量帳票の出力"},
    {L"Export Multiple Flow Reports", L"流量表の連続出力"},
    {L"Flow Report Layout", L"流量表のレイアウト"},
    {L"Quantity Ledger Sheet Layout", L"数量帳票のレイアウト"},
    {L"Flow Report Digit Settings", L"流量表の桁数設定"},
    {L"Confirmation View", L"確認表示"},
    {L"Specify Page View", L"ページ指定表示"},
    {L"Output Digit Settings", L"出力桁数の設定"},
    {L"Manage Layout", L"レイアウトの管理"},
    {L"Output", L"出力"},
    {L"Plot Out", L"プロット出力"},
    {L"Plotter Settings", L"プロッタの設定"},
    {L"DXF", L"DXF"},
    {L"HPGL", L"HPGL"},
    {L"SFC", L"SFC"},
    {L"P21", L"P21"},
    {L"Page", L"ページ"},
    {L"Zoom", L"ズーム"},
    {L"Pan", L"パン"},
    {L"Prev", L"前へ"},
    {L"Next", L"次へ"},
    {L"New Route", L"路線の新規作成"},
    {L"Remove Route", L"路線の削除"},
    {L"Route View", L"路線表示"},
    {L"Fixes the value", L"値の固定"},
    {L"Web Tree", L"管網ツリー"},
    {L"Paste Route", L"路線の貼り付け"},
    {L"Copy Route", L"路線のコピー"},
    {L"Reassigned Inflow Sequence", L"流入順序の再設定"},
    {L"Re-routing of Flows", L"流れの再設定"},
    {L"Span View", L"スパン表示"},
    {L"Select Pipe Section Code", L"管渠断面コードの選択"},
    {L"Get Pipe Design Data", L"管渠設計データの取得"},
    {L"Select Manhole Code", L"マンホールコードの選択"},
    {L"Reduction Length", L"短縮長"},
    {L"Auto-generate Strings", L"文字列の自動生成"},
    {L"Edit Coefficient Set", L"係数セットの編集"},
    {L"Flow Report", L"流量表"},
    {L"Quantity Ledger Sheet", L"数量帳票"},
    {L"Longitudinal section", L"縦断図"},
    {L"Zoom Window", L"範囲ズーム"},
    {L"Zoom In", L"拡大"},
    {L"Zoom Out", L"縮小"},
    {L"Fit", L"全体表示"},
    {L"800%", L"800%"},
    {L"400%", L"400%"},
    {L"200%", L"200%"},
    {L"100%", L"100%"},
    {L"50%", L"50%"},
    {L"25%", L"25%"},
    {L"Page:", L"ページ:"},
    {L"Format", L"書式"},
    {L"Format:", L"書式:"},
    {L"Layout:", L"レイアウト:"},
    {L"Axis", L"軸"},
    {L"Form Frame", L"図枠"},
    {L"Confirmation Longitudinal Section", L"確認縦断図"},
    {L"Pipe class", L"管種"},
    {L"Auto-calculation", L"自動計算"},
    {L"New Pipe Class", L"管種の新規作成"},
    {L"Edit Pipe Class", L"管種の編集"},
    {L"Remove Pipe Class", L"管種の削除"},
    {L"Pipe Section Group", L"管渠断面グループ"},
    {L"Duplicate Check", L"重複チェック"},
    {L"Percolation Amount Ratio Calculation", L"浸透量比率の計算"},
    {L"All", L"すべて"},
    {L"Row", L"行"},
    {L"Column", L"列"},
    {L"Up", L"上へ"},
    {L"Down", L"下へ"},
    {L"Top", L"先頭へ"},
    {L"Bottom", L"末尾へ"},
    {L"All Columns", L"全列"},
    {L"Current Column", L"現在の列"},
    {L"Replace", L"置換"},
    {L"Move", L"移動"},
    {L"Search", L"検索"},
    {L"Operation", L"操作"},
};


// The standard panels the context categories name.
struct StandardPanel {
  // The name does two jobs: STD lines are matched against it, and it is translated as the panel's
  // caption. It must therefore stay the English text used in the layout table.
  const wchar_t* name;
  // Command id and English label of each button, in display order. The label is translated when
  // the layout is built, so a new one needs an entry in kJapanese to appear in Japanese.
  std::vector<std::pair<int32_t, const wchar_t*>> elements;
};
const StandardPanel kStandardPanels[] = {
    {L"Selection", {{57642, L"All"}, {32863, L"Row"}, {32775, L"Column"}}},
    {L"Move", {{32973, L"Up"}, {32974, L"Down"}, {32975, L"Top"}, {32976, L"Bottom"}}},
    {L"Search", {{57636, L"All Columns"}, {32865, L"Current Column"}, {57641, L"Replace"}}},
    {L"Window", {{32905, L"Refresh"}, {33181, L"Fixed Window Frame"}}},
};

// Looks labels up by their exact English text, marks and dots included: "&Open..." and "Open" are
// separate entries with separate translations.
class CTranslator {
 public:
  explicit CTranslator(Language language) : m_language(language) {
    // emplace keeps the first entry of a repeated English label, so a second translation for the
    // same text would have no effect.
    for (const auto& pair : kJapanese) m_japanese.emplace(pair[0], pair[1]);
  }
  std::wstring operator()(const std::wstring& english) const {
    if (m_language == Language::English) return english;
    const auto it = m_japanese.find(english);
    // A label without a translation is shown in English instead of being left blank.
    return it == m_japanese.end() ? english : it->second;
  }

 private:
  Language m_language;
  std::map<std::wstring, std::wstring> m_japanese;
};

// One line's parts: the kind letter, a number (when the kind has one) and the rest.
struct Line {
  std::wstring kind;
  int32_t id = 0;
  std::wstring text;
};

// Splits a line at its first space and, with withId, once more after the number. "B 32833 Open"
// gives kind "B", id 32833 and text "Open"; "C Longitudinal Design" without withId keeps both
// words as text and leaves the id 0. Only the first one or two spaces separate, so labels may
// contain spaces themselves.
Line ParseLine(const std::wstring& raw, bool withId) {
  Line line;
  const size_t space = raw.find(L' ');
  line.kind = raw.substr(0, space);
  std::wstring rest = space == std::wstring::npos ? std::wstring() : raw.substr(space + 1);
  if (withId) {
    const size_t next = rest.find(L' ');
    // std::stol throws when the text does not start with a number, so withId may be true only for
    // kinds that carry an id.
    line.id = static_cast<int32_t>(std::stol(rest.substr(0, next)));
    rest = next == std::wstring::npos ? std::wstring() : rest.substr(next + 1);
  }
  line.text = rest;
  return line;
}

// Splits the table again on each call; BuildLayout and ClassicToolbars both read it and each picks
// the kinds it needs.
std::vector<std::wstring> Lines() {
  std::vector<std::wstring> lines;
  std::wistringstream in(kLayout);
  for (std::wstring line; std::getline(in, line);) {
    // The raw string begins with a line break, so the first line read is empty and has to be
    // dropped before anyone looks for its kind.
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

RibbonElementKind KindOf(const std::wstring& letter) {
  if (letter == L"K") return RibbonElementKind::CheckBox;
  if (letter == L"X") return RibbonElementKind::ComboBox;
  if (letter == L"M") return RibbonElementKind::MenuButton;
  // "B" ends here, and so does any letter not listed above.
  return RibbonElementKind::Button;
}

// Reads the table from top to bottom as a small state machine: a panel goes to the last category,
// a button to the last panel, and a "-" line to the last element that can own a menu. The order of
// the lines is thus part of the data. The language changes only the texts, never the number or
// position of categories, panels and elements, and ClassicToolbars depends on that.
RibbonLayout BuildLayout(Language language) {
  const CTranslator tr(language);
  RibbonLayout layout;
  // Points into a vector of the layout, so it must not outlive a push_back to that vector. The
  // code keeps to this by setting it anew after each added element and clearing it when a new
  // category or panel starts.
  RibbonElement* menuOwner = nullptr;  // the element whose "- id label" lines follow
  for (const std::wstring& raw : Lines()) {
    const std::wstring kind = raw.substr(0, raw.find(L' '));
    // Toolbar lines are not part of the ribbon; ClassicToolbars reads them.
    if (kind == L"G") continue;
    if (kind == L"Q") {
      // Skips the letter and its space. The loop below ends when no further number can be read.
      std::wistringstream ids(raw.substr(2));
      for (int32_t id; ids >> id;) layout.quickAccess.push_back(id);
      continue;
    }
    if (kind == L"A") {
      const Line line = ParseLine(raw, true);
      layout.applicationMenu.push_back({line.id, RibbonElementKind::Button, tr(line.text), {}});
      menuOwner = nullptr;
      continue;
    }
    if (kind == L"C" || kind == L"T") {
      // Only "T" lines carry a number. A "C" line leaves the id 0, and a contextId of 0 is how the
      // later code recognises an ordinary category.
      const Line line = ParseLine(raw, kind == L"T");
      RibbonCategory category;
      category.contextId = line.id;
      if (kind == L"T") {
        // The line's text becomes the context caption, while the category itself is called
        // "Operation" like the other context categories. "T 33204 Web" gives contextId 33204,
        // contextCaption "Web" and caption "Operation" in English.
        category.contextCaption = tr(line.text);
        category.caption = tr(L"Operation");
      } else {
        category.caption = tr(line.text);
      }
      layout.categories.push_back(std::move(category));
      menuOwner = nullptr;
      continue;
    }
    if (kind == L"P") {
      const Line line = ParseLine(raw, false);
      // Needs a "C" or "T" line before it, since back() on an empty vector is undefined. A caption
      // of "-" is stored as an empty string, which KeyMenuGroups takes as the sign to join the
      // panel to the group before it.
      layout.categories.back().panels.push_back({line.text == L"-" ? std::wstring() : tr(line.text), {}});
      menuOwner = nullptr;
      continue;
    }
    if (kind == L"STD") {
      // Skips "STD" and the space after it.
      const std::wstring name = raw.substr(4);
      for (const StandardPanel& standard : kStandardPanels) {
        // A name that matches no standard panel adds nothing, and later button lines would then go
        // on filling the panel before.
        if (name != standard.name) continue;
        RibbonPanel panel{tr(name), {}};
        for (const auto& [id, label] : standard.elements) {
          panel.elements.push_back({id, RibbonElementKind::Button, tr(label), {}});
        }
        // The finished panel becomes the last one, so a button line straight after an STD line
        // would be added to it. A "P" line has to come first if the button belongs elsewhere.
        layout.categories.back().panels.push_back(std::move(panel));
      }
      // Standard panels have no submenus, so a "-" line after one has no owner.
      menuOwner = nullptr;
      continue;
    }
    if (kind == L"-") {
      const Line line = ParseLine(raw, true);
      // The owner stays as it is, so a run of "-" lines fills one menu: "M 33260 Fit" collects the
      // six zoom levels that follow it. A "-" line with no owner is ignored.
      if (menuOwner) menuOwner->menu.push_back({line.id, RibbonElementKind::Button, tr(line.text), {}});
      continue;
    }
    // What is left are the element kinds B, K, X and M, all with an id and a label.
    const Line line = ParseLine(raw, true);
    RibbonElement element{line.id, KindOf(kind), tr(line.text), {}};
    if (layout.categories.empty()) {
      // Before the first category only the "Style" menu stands.
      layout.styleMenu = std::move(element);
      // The "-" lines after "M 0 Style" fill this menu until the first category clears the owner.
      menuOwner = &layout.styleMenu;
      continue;
    }
    // A category must already have a panel here, so the table needs a "P" or "STD" line between a
    // category and its first button.
    auto& elements = layout.categories.back().panels.back().elements;
    elements.push_back(std::move(element));
    // Taken only after the push_back, which may move the elements to new memory. Any element can
    // own a menu this way, not just the "M" ones.
    menuOwner = &elements.back();
  }
  return layout;
}

// Lists an element before the items of its menu, at any depth. An id of 0 marks something that is
// no command, such as the "Style" menu itself; it is left out but its items are still visited.
void CollectIds(const RibbonElement& element, std::vector<int32_t>& ids) {
  if (element.id != 0) ids.push_back(element.id);
  for (const RibbonElement& sub : element.menu) CollectIds(sub, ids);
}

}  // namespace

// Both layouts are built on the first call, whichever language is asked for, and live until the
// program ends, so callers may keep the reference. A language other than English gets the Japanese
// layout. An exception from a malformed table line leaves on that first call.
const RibbonLayout& GetRibbonLayout(Language language) {
  static const RibbonLayout english = BuildLayout(Language::English);
  static const RibbonLayout japanese = BuildLayout(Language::Japanese);
  return language == Language::English ? english : japanese;
}

// Returns the ids in layout order with repeats. 32834, for instance, comes from the application
// menu, the quick access list and the Home and File categories, so a caller that needs each id
// once has to remove the duplicates.
std::vector<int32_t> RibbonCommandIds(const RibbonLayout& layout) {
  std::vector<int32_t> ids;
  for (const RibbonElement& element : layout.applicationMenu) CollectIds(element, ids);
  ids.insert(ids.end(), layout.quickAccess.begin(), layout.quickAccess.end());
  CollectIds(layout.styleMenu, ids);
  ids.push_back(layout.aboutId);
  for (const RibbonCategory& category : layout.categories) {
    // Context categories contribute their own id as well as those of their buttons; ordinary ones
    // have 0 and add none.
    if (category.contextId) ids.push_back(category.contextId);
    for (const RibbonPanel& panel : category.panels) {
      for (const RibbonElement& element : panel.elements) CollectIds(element, ids);
    }
  }
  return ids;
}

// Makes one toolbar from each "G" line by copying the elements of the ribbon panels it names.
// "File/Project|File/Print" gives five buttons, a separator and three more, nine elements in all.
// A change to one of those panels therefore changes the toolbar too.
std::vector<ClassicToolbar> ClassicToolbars(Language language) {
  // Groups name categories and panels by their English captions; the layout in the English
  // variant finds them, and the same positions give the language's labels.
  const RibbonLayout& english = GetRibbonLayout(Language::English);
  // Category c and panel p mean the same thing in both layouts because both were built from the
  // same lines.
  const RibbonLayout& local = GetRibbonLayout(language);
  std::vector<ClassicToolbar> bars;
  for (const std::wstring& raw : Lines()) {
    // rfind with position 0 tests only the start of the line, so this is a prefix check.
    if (raw.rfind(L"G ", 0) != 0) continue;
    std::wistringstream in(raw.substr(2));
    // The three numbers are read in the table's order: "G 114 2461 32890" gives resource 114,
    // caption 2461 and toggle command 32890.
    ClassicToolbar bar{};
    in >> bar.resourceId >> bar.captionId >> bar.toggleCommand;
    std::wstring groups;
    std::getline(in, groups);
    // getline returns the rest of the line with the space after the last number, which would
    // otherwise become part of the first category name and prevent a match.
    groups.erase(0, groups.find_first_not_of(L' '));
    size_t start = 0;
    while (start < groups.size()) {
      size_t end = groups.find(L'|', start);
      // The last group has no bar after it and runs to the end of the text; start then lands
      // beyond the end and the loop stops.
      if (end == std::wstring::npos) end = groups.size();
      const std::wstring key = groups.substr(start, end - start);
      start = end + 1;
      // Splits at the first slash, so a category whose name contains one cannot be named in a "G"
      // line, whereas a panel name may contain one.
      const size_t slash = key.find(L'/');
      const std::wstring categoryName = key.substr(0, slash);
      const std::wstring panelName = key.substr(slash + 1);
      for (size_t c = 0; c < english.categories.size(); ++c) {
        // Context categories are passed over, so a group can name only the ordinary ones. The
        // comparison uses the English caption whatever language was asked for.
        if (english.categories[c].contextId || english.categories[c].caption != categoryName) continue;
        for (size_t p = 0; p < english.categories[c].panels.size(); ++p) {
          // A panel name that matches nothing adds no elements and raises no error, so renaming a
          // panel in the table means changing its "G" lines as well.
          if (english.categories[c].panels[p].caption != panelName) continue;
          // An element with id 0 and no label separates two panels. It is added only when the bar
          // already has something, so a toolbar never starts with one.
          if (!bar.elements.empty()) bar.elements.push_back({0, RibbonElementKind::Button, std::wstring(), {}});
          for (const RibbonElement& element : local.categories[c].panels[p].elements) bar.elements.push_back(element);
        }
      }
    }
    bars.push_back(std::move(bar));
  }
  return bars;
}

// Gives the toolbar resource a toggle command stands for, or 0 for any other command.
int32_t ClassicToolbarOfToggle(int32_t command) {
  // Indexed by command minus 32890, so the order must follow the toggle commands of the "G" lines:
  // 32892 is index 2 and gives 128, as in "G 128 2463 32892". A new toolbar needs its line in the
  // table, its entry here and a wider range check below.
  static const int32_t kResources[] = {114, 119, 128, 120, 121, 122, 123, 124, 125, 126, 118, 127};
  if (command < 32890 || command > 32901) return 0;
  return kResources[command - 32890];
}

namespace {

// Works on copies, because the elements passed in can belong to the shared layout that
// GetRibbonLayout hands out as const.
std::vector<RibbonElement> WithoutComboBoxes(const std::vector<RibbonElement>& elements) {
  std::vector<RibbonElement> kept;
  for (const RibbonElement& e : elements) {
    if (e.kind == RibbonElementKind::ComboBox) continue;
    RibbonElement copy = e;
    // Submenus are filtered the same way. A menu button stays even if its menu ends up empty.
    copy.menu = WithoutComboBoxes(e.menu);
    kept.push_back(std::move(copy));
  }
  return kept;
}

// Compares with plain ranges rather than the locale's functions, so Japanese characters and
// accented letters never count as keys.
bool IsKeyLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9'); }
// Keys are stored and compared as capitals, which makes "c" and "C" the same key; digits pass
// through unchanged.
wchar_t UpperKey(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

// The label without its marks ("&&" stays one ampersand, a bracketed "(&X)" goes whole).
std::wstring PlainLabel(const std::wstring& label) {
  // "開く(&O)..." becomes "開く...", while "Office 2007 (&Blue Style)" loses only its ampersand,
  // because the bracket does not close right after the marked letter.
  std::wstring plain;
  for (size_t i = 0; i < label.size(); ++i) {
    if (label.compare(i, 2, L"(&") == 0 && i + 3 < label.size() && label[i + 3] == L')') {
      // Moves to the closing bracket; the loop's own step then passes it.
      i += 3;
      continue;
    }
    if (label[i] == L'&') {
      // The comma ties the extra step to the condition: the second ampersand of a pair is skipped,
      // while a single one is just dropped.
      if (i + 1 < label.size() && label[i + 1] == L'&') plain += L'&', ++i;
      continue;
    }
    plain += label[i];
  }
  return plain;
}

// The key of the English label: its marked one, a word's first letter, any letter, while free.
wchar_t PickKey(const std::wstring& english, const std::wstring& label, const std::set<wchar_t>& taken) {
  // A character is free if it can be a key at all and its capital has not been given out. taken
  // must therefore hold capitals only.
  const auto free = [&](wchar_t c) { return IsKeyLetter(c) && taken.count(UpperKey(c)) == 0; };
  // A key marked in the shown label comes before the one marked in its English text.
  for (const std::wstring* text : {&label, &english})
    if (const wchar_t marked = AccessKeyOf(*text); marked != 0 && free(marked)) return marked;
  // The English words supply the letters even for a translated label, so a command tends to keep
  // the same key in both languages.
  std::wstring plain = PlainLabel(english.empty() ? label : english);
  // A label of other letters than ours (Japanese) without its English picks none of its own.
  if (english.empty() && std::none_of(plain.begin(), plain.end(), IsKeyLetter)) plain.clear();
  // First choice is a letter that begins a word. "Save As" with S taken gives A. Digits are passed
  // over in this loop and the next, so "800%" does not take 8 from its own text.
  for (size_t i = 0; i < plain.size(); ++i)
    if ((i == 0 || !IsKeyLetter(plain[i - 1])) && free(plain[i]) && !(plain[i] >= L'0' && plain[i] <= L'9'))
      return UpperKey(plain[i]);
  // Next comes any letter of the text from left to right: "Save As" with S and A taken gives V.
  for (const wchar_t c : plain)
    if (free(c) && !(c >= L'0' && c <= L'9')) return UpperKey(c);
  // Then letters the label may not contain, which MarkKey writes after it in brackets, and last
  // the digits 1 to 9.
  for (wchar_t c = L'A'; c <= L'Z'; ++c)
    if (free(c)) return c;
  for (wchar_t c = L'1'; c <= L'9'; ++c)
    if (free(c)) return c;
  // Reached only when the 26 letters and nine digits are all taken; WithAccessKeys then leaves the
  // label as it was.
  return 0;
}

// The plain label with the key marked in it, or written after it in brackets.
std::wstring MarkKey(const std::wstring& plain, wchar_t key) {
  // An ampersand of the text is doubled, since a single one would be read as the mark of a key.
  std::wstring escaped;
  for (const wchar_t c : plain) escaped += c == L'&' ? std::wstring(L"&&") : std::wstring(1, c);
  // The letter where a word begins with it, else its first place.
  size_t at = std::wstring::npos;
  // The search ignores case and prefers the start of a word. "Zoom Out" with key O first notes the
  // o at index 1, then finds the O at index 5 after the space and stops, which gives "Zoom &Out".
  for (size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] == L'&') {
      // Passing both characters keeps the new mark from landing between them and breaking up the
      // pair.
      ++i;  // an escaped ampersand
      continue;
    }
    if (UpperKey(escaped[i]) != key) continue;
    if (i == 0 || !IsKeyLetter(escaped[i - 1])) {
      at = i;
      break;
    }
    // Keeps the first place inside a word as a fallback while the search for a word start goes on.
    if (at == std::wstring::npos) at = i;
  }
  if (at != std::wstring::npos) return escaped.substr(0, at) + L"&" + escaped.substr(at);
  // Closing dots stay at the end of the label: "開く..." with key O becomes "開く(&O)...", not
  // "開く...(&O)".
  const size_t dots = escaped.size() >= 3 && escaped.compare(escaped.size() - 3, 3, L"...") == 0 ? escaped.size() - 3
                                                                                                : escaped.size();
  return escaped.substr(0, dots) + L"(&" + key + L")" + escaped.substr(dots);
}

}  // namespace

// Turns the panels of a category into menu groups that can be worked by keyboard. A panel without
// a caption has no name for a submenu, so its buttons join the group before. In Home the last
// panel, Help and Exit, follows the five Window buttons after a separator, which makes eight
// elements.
std::vector<KeyMenuGroup> KeyMenuGroups(const RibbonCategory& category) {
  std::vector<KeyMenuGroup> groups;
  for (const RibbonPanel& panel : category.panels) {
    std::vector<RibbonElement> elements = WithoutComboBoxes(panel.elements);
    // Tested after the combo boxes are gone, so a panel made only of them gives no group and
    // leaves no stray separator.
    if (elements.empty()) continue;
    // An uncaptioned panel that comes first has nothing to join and becomes a group with an empty
    // caption.
    if (panel.caption.empty() && !groups.empty()) {
      groups.back().elements.push_back({});  // a separator before the uncaptioned panel's buttons
      groups.back().elements.insert(groups.back().elements.end(), elements.begin(), elements.end());
    } else {
      groups.push_back({panel.caption, std::move(elements)});
    }
  }
  return groups;
}

// Chooses the text from which a submenu's key is picked. A caption with Latin letters of its own,
// such as "DXF", is returned as it is; "クリップボード" has none, so the English of its first command,
// say "Copy", stands in and offers C. Digits do not count as letters here, and neither does a
// bracketed mark like "(&F)", which PlainLabel removes first.
std::wstring SubmenuKeyEnglish(const std::wstring& label, const std::wstring& firstCommandEnglish) {
  const std::wstring plain = PlainLabel(label);
  const bool ownLetters = std::any_of(plain.begin(), plain.end(), [](wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
  });
  return ownLetters ? label : firstCommandEnglish;
}

// Returns the marked key as a capital, or 0 if there is none: "E&xit" gives X. The first single
// ampersand decides, so one followed by a space or a Japanese character gives 0 even if another
// mark comes later. An ampersand at the very end marks nothing.
wchar_t AccessKeyOf(const std::wstring& label) {
  for (size_t i = 0; i + 1 < label.size(); ++i) {
    if (label[i] != L'&') continue;
    if (label[i + 1] == L'&') {
      // A doubled ampersand is text; skipping both keeps the second from being taken for a mark.
      ++i;
      continue;
    }
    return IsKeyLetter(label[i + 1]) ? UpperKey(label[i + 1]) : 0;
  }
  return 0;
}

// Gives the labels of one menu distinct keys, in two passes: first the marks already present, then
// a free key for the rest. {"&Copy", "&Cut"} becomes {"&Copy", "C&ut"}: Copy takes C in the first
// pass, and in the second Cut finds C taken and gets U, its next free letter. The result has the
// same length and order as labels.
std::vector<std::wstring> WithAccessKeys(const std::vector<std::wstring>& labels,
                                         const std::vector<std::wstring>& english) {
  std::vector<std::wstring> out(labels.size());
  // Lives for one call only, so keys are unique within a menu but may repeat in another.
  std::set<wchar_t> taken;
  // Keys marked in both languages' labels are kept first, so that a later item does not take them.
  std::vector<wchar_t> keys(labels.size(), 0);
  for (size_t i = 0; i < labels.size(); ++i) {
    // english may be shorter than labels; a missing entry counts as empty. The reference binds to
    // a temporary string and extends its life to the end of the loop body.
    const std::wstring& en = i < english.size() ? english[i] : std::wstring();
    wchar_t marked = AccessKeyOf(labels[i]);
    if (marked == 0) marked = AccessKeyOf(en);
    // The order of the tests matters: a label without text is ruled out before insert, so it
    // cannot reserve a key. insert reports false for a key already given, so of two labels with
    // the same mark the first keeps it and the other waits for the second pass.
    if (marked != 0 && !PlainLabel(labels[i]).empty() && taken.insert(marked).second) keys[i] = marked;
  }
  for (size_t i = 0; i < labels.size(); ++i) {
    const std::wstring plain = PlainLabel(labels[i]);
    // Separators have no text and keep the empty string that out was filled with.
    if (plain.empty()) continue;
    if (keys[i] == 0) {
      keys[i] = PickKey(i < english.size() ? english[i] : std::wstring(), labels[i], taken);
      // Recorded at once, so that the labels after this one do not get the same key.
      if (keys[i] != 0) taken.insert(keys[i]);
    }
    // The mark is set anew in the plain text, so an old mark that lost its key does not remain
    // beside the new one. "開く" with the English "&Open..." becomes "開く(&O)".
    out[i] = keys[i] == 0 ? labels[i] : MarkKey(plain, keys[i]);
  }
  return out;
}

}  // namespace dw::shell
