// The grid popup menu resource of the main program, its sub-menus by index in the interface's
// language.
#include "app/grids/hx_grid_menu.h"

namespace dw {

namespace {

// Builds the popup sub-menus as a vector indexed by sub-menu number, once in English and once in
// Japanese, and hands out the one that fits the language. Items used in several places are made
// once and copied into each sub-menu, so their id and text stay the same everywhere. Slots that
// get no items stay empty. The highest index in use is 33, so a sub-menu beyond it needs a larger
// count here first, because the vector is indexed without a range check.
constexpr int kHxMenuSubMenus = 34;

// The flag picks one of the two texts of each item; ids and order are the same in both languages,
// so a command does not depend on the language.
CHxGrid::MenuResource HxBuildMenuResource(bool english) {
  auto item = [english](int id, const wchar_t* en, const wchar_t* ja) {
    return UGMenuItem{id, english ? en : ja, {}};
  };
  const UGMenuItem separator{};
  const UGMenuItem cut = item(57635, L"Cu&t\tCtrl+X", L"切り取り(&T)\tCtrl+X");
  const UGMenuItem copy = item(57634, L"&Copy\tCtrl+C", L"コピー(&C)\tCtrl+C");
  const UGMenuItem paste = item(57637, L"&Paste\tCtrl+V", L"貼り付け(&P)\tCtrl+V");
  const UGMenuItem selectAll = item(57642, L"Select &All\tCtrl+A", L"すべて選択(&A)\tCtrl+A");
  const UGMenuItem fix = item(32784, L"Fix\tF10", L"固定\tF10");
  const UGMenuItem addRow = item(33321, L"Add Row\tCtrl+I", L"行追加\tCtrl+I");
  const UGMenuItem pipeCode = item(32877, L"Select Pipe Section Code...", L"管種コードの選択...");
  const UGMenuItem autoStrings = item(32870, L"Auto-generate Strings", L"文字列の自動生成");
  const UGMenuItem breakPoint = item(32864, L"Break Point\tF9", L"折れ点\tF9");
  const UGMenuItem viewSpan = item(32796, L"View Span", L"スパンを表示");
  const UGMenuItem asEndPoint = item(32970, L"As End Point...", L"流末に設定...");
  const UGMenuItem divideRoute = item(32997, L"Divide Route", L"路線の分割");
  const UGMenuItem divideSpan = item(32993, L"Divide Span", L"スパンの分割");
  const UGMenuItem connectSpan = item(32994, L"Connect Span", L"スパンの接続");
  const UGMenuItem designPipe = item(33004, L"Get Design Pipe Data", L"設計管データの取得");
  // The new and delete items carry the ids 33201 and 33190 whatever the texts say, so the command
  // alone does not tell a route from a span; that depends on the grid that receives it. The
  // leading separator sets the pair off from the items it is appended to.
  auto newDelete = [&](const wchar_t* newEn, const wchar_t* newJa, const wchar_t* delEn, const wchar_t* delJa) {
    return std::vector<UGMenuItem>{separator, item(33201, newEn, newJa), item(33190, delEn, delJa)};
  };
  // The first list is taken by value, so extending r[7] into r[1] leaves r[7] unchanged.
  auto join = [](std::vector<UGMenuItem> a, const std::vector<UGMenuItem>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };

  CHxGrid::MenuResource r(kHxMenuSubMenus);
  // 7: editing, selection, find and the frame lock; 1: the same with the line moves.
  r[7] = {cut,
          copy,
          paste,
          item(57632, L"&Delete\tDel", L"削除(&D)\tDel"),
          separator,
          selectAll,
          item(32863, L"Select &Row\tCtrl+Space", L"行選択(&R)\tCtrl+Space"),
          item(32775, L"Select Co&lumn\tAlt+Space", L"列選択(&L)\tAlt+Space"),
          separator,
          item(57636, L"&Find...\tCtrl+F", L"検索(&F)...\tCtrl+F"),
          item(32865, L"Find in C&urrent Column...\tCtrl+Shift+F", L"現在の列を検索(&U)...\tCtrl+Shift+F"),
          item(57641, L"R&eplace...\tCtrl+H", L"置換(&E)...\tCtrl+H"),
          separator,
          item(32862, L"Fixing window frame\tCtrl+L", L"ウィンドウ枠の固定\tCtrl+L")};
  // Needs r[7] filled before it. The 14 items there plus a separator and four moves make 19.
  r[1] = join(r[7], {separator, item(32973, L"Line &Up\tCtrl+U", L"1行上へ(&U)\tCtrl+U"),
                     item(32974, L"Line D&own\tCtrl+D", L"1行下へ(&O)\tCtrl+D"),
                     item(32975, L"Move Top\tCtrl+T", L"先頭へ移動\tCtrl+T"),
                     item(32976, L"Move Bottom\tCtrl+B", L"末尾へ移動\tCtrl+B")});
  // Like most of the appended sub-menus, it starts with a separator to divide it from the items
  // before it.
  r[2] = {separator, item(32861, L"&Insert Row\tIns", L"行挿入(&I)\tIns")};
  r[3] = {separator, fix};
  // "Remove" has the same id as "Delete" in r[7], under another text and without a shortcut.
  r[6] = {cut, copy, paste, item(57632, L"Remove", L"削除"), selectAll};
  r[14] = {separator, item(32905, L"Refresh\tF12", L"最新の情報に更新\tF12")};
  // The manhole grid; the route grid in full and in the reduced mode; the web grid; the span
  // grid in full and in the reduced mode; the longitudinal design grid.
  r[8] = {separator, item(32876, L"Select Manhole Code", L"マンホールコードの選択"),
          item(33234, L"Setting reduction of pipe length", L"管長控除の設定"), fix};
  // The interpolation command has the same id here and in r[13], so both reach the same handler
  // id.
  r[10] = {separator, item(32819, L"&Ground Level Interpolation...", L"地盤高の補間(&G)...")};
  r[13] = join(newDelete(L"New Route", L"路線の新規作成", L"Delete Route", L"路線の削除"),
               {separator, viewSpan, item(32998, L"&Connect Route", L"路線の接続(&C)"),
                item(32819, L"&Ground Level Interpolation(&G)...", L"地盤高の補間(&G)..."), asEndPoint, fix});
  // Creating and deleting a route have ids of their own here, 32840 and 32969, apart from the
  // shared pair of newDelete.
  r[15] = {separator,
           item(32840, L"New Route", L"路線の新規作成"),
           item(32969, L"Delete Route", L"路線の削除"),
           item(32795, L"View Route", L"路線を表示"),
           item(32790, L"Edit Web Info...", L"管網情報の編集..."),
           item(32986, L"Change Inflow Order", L"流入順の変更"),
           asEndPoint};
  r[16] = join(newDelete(L"New Span", L"スパンの新規作成", L"Delete Span", L"スパンの削除"),
               {divideRoute, divideSpan, connectSpan, pipeCode, designPipe, fix});
  // Without the new, delete, divide and connect items of r[16]. The separator is written out
  // because newDelete, which brings it there, is not used.
  r[17] = {separator, pipeCode, designPipe, fix};
  r[27] = {separator, divideRoute, divideSpan, connectSpan, pipeCode, breakPoint};
  r[18] = join(newDelete(L"New Out-of-area Inflow", L"区域外流入の新規作成", L"Delete New Out-of-area Inflow",
                         L"区域外流入の削除"),
               {pipeCode, autoStrings});
  // The items of r[18] without creating and deleting; r[21] and r[24] stand in the same relation
  // to r[20] and r[23].
  r[19] = {separator, pipeCode, autoStrings};
  r[20] = join(newDelete(L"New Underground Facility", L"地下埋設物の新規作成", L"Delete Underground Facility",
                         L"地下埋設物の削除"),
               {separator, pipeCode, autoStrings, breakPoint});
  r[21] = {separator, pipeCode, autoStrings, breakPoint};
  r[22] = join(newDelete(L"New Outflow", L"流出の新規作成", L"Delete Outflow", L"流出の削除"), {pipeCode, autoStrings});
  r[23] = join(newDelete(L"New Ground level change point", L"地盤高変化点の新規作成", L"Delete Ground level change point",
                         L"地盤高変化点の削除"),
               {separator, autoStrings, fix});
  r[24] = {separator, autoStrings, fix};
  r[25] = join(newDelete(L"New House Connection", L"取付管の新規作成", L"Delete House Connection", L"取付管の削除"),
               {separator, pipeCode, autoStrings});
  r[26] = join(newDelete(L"New Area/Households", L"面積・戸数の新規作成", L"Delete Area/Households", L"面積・戸数の削除"),
               {item(32788, L"Edit Coefficient Set", L"係数セットの編集")});
  r[28] = newDelete(L"New Coefficient Set", L"係数セットの新規作成", L"Delete Coefficient Set", L"係数セットの削除");
  // CManholeGrid::OnSetup appends this one by its number, so the index must not move.
  r[29] = {separator, item(10623, L"Manhole Code Duplicate Check", L"マンホール番号の重複チェック"),
           item(10468, L"Percolation Amount Ratio Calculation...", L"浸透量比率の計算...")};
  // The pipe-section grid.
  r[30] = {separator,
           item(33351, L"New Pipe Class...", L"管種の新規作成..."),
           item(33352, L"Edit Pipe Class...", L"管種の編集..."),
           item(33353, L"Delete Pipe Class", L"管種の削除"),
           item(33354, L"Edit Pipe Section Group...", L"管断面グループの編集..."),
           item(33355, L"Pipe Section Code Duplicate check", L"管断面コードの重複チェック"),
           item(33356, L"Percolation amount ratio calculation...", L"浸透量比率の計算...")};
  r[31] = {separator, addRow};
  // The same item as in r[31], without the separator in front.
  r[32] = {addRow};
  // Reads the same as r[2] but sends another id, 33345 instead of 32861, so the two are not
  // interchangeable.
  r[33] = {separator, item(33345, L"&Insert Row\tIns", L"行挿入(&I)\tIns")};
  return r;
}

}  // namespace

// Both languages are built on the first call, whichever is asked for, and live until the program
// ends, so the reference may be kept. After a change of language a kept reference still shows the
// old texts; a new call gives the other menu.
const CHxGrid::MenuResource& HxGridMenuResource(Language language) {
  static const CHxGrid::MenuResource english = HxBuildMenuResource(true);
  static const CHxGrid::MenuResource japanese = HxBuildMenuResource(false);
  // A language other than English gets the Japanese menu.
  return language == Language::English ? english : japanese;
}

}  // namespace dw
