/*
 * Holds the Japanese and English texts of the macro catalogues and adds them to the keeper
 * module's string table. A namespace-level constant calls RegisterMacroStrings while the library's
 * static objects are being set up, so the texts are normally in place before other code asks for
 * one. Explicit calls are allowed as well: a once-flag lets the first call add the whole table and
 * turns the later ones into no-ops. The table and the function share nothing else, and the texts
 * are then reached by id through the module.
 */
#include "keeper/macros/macro_strings.h"

#include <mutex>

#include "base/app/module.h"
#include "keeper/store/keeper_module.h"

namespace dw {
namespace {

// Each row is an id, the Japanese text and the English text. The ids named in macro_strings.h must
// keep their meaning here, and 750 to 755 must stay in a run because code adds the disposal type
// to the first: type 2 gives 752, "Storm". The table stands above kRegisteredAtLoad since objects
// of one source file are initialised in the order they are defined.
const StringResource kMacroStrings[] = {
    {101, L"はい", L"Yes"},
    {102, L"いいえ", L"No"},
    // object names of the catalogues
    {300, L"プロジェクト", L"Project"},
    {301, L"管網", L"Web"},
    {302, L"路線", L"Route"},
    {303, L"スパン", L"Span"},
    {304, L"マンホール", L"Manhole"},
    {305, L"地区外流入", L"Inflow from outside district"},
    {306, L"固定量流入", L"Fixed inflow"},
    {307, L"山地流入", L"Inflow from mountains"},
    {308, L"地区外流出", L"Outflow to outside district"},
    {309, L"固定量流出", L"Fixed outflow"},
    {310, L"地下埋設物", L"Underground facility"},
    {311, L"地盤変化点", L"Ground lines"},
    {312, L"取付管", L"House connection"},
    {313, L"面積・戸数", L"Area/Number of household"},
    {314, L"管種", L"Pipe class"},
    // project
    {350, L"プロジェクト名", L"Project name"},
    {351, L"地域名", L"Regional name"},
    {352, L"会社名", L"Company name"},
    {353, L"流末名", L"Flow end name"},
    // web
    {400, L"処理方式", L"Disposal type"},
    {401, L"管網名", L"Web name"},
    {402, L"担当者名", L"Contact Person Name"},
    {404, L"地区名1", L"Region name 1"},
    {405, L"地区名2", L"Region name 2"},
    {407, L"小地区名1", L"Subregion name 1"},
    {408, L"小地区名2", L"Subregion name 2"},
    {409, L"放流先名", L"Outflow name"},
    {411, L"管網延長", L"Web length"},
    {412, L"管網面積", L"Web Area"},
    // route
    {450, L"路線番号", L"Route number"},
    {451, L"接続路線番号", L"Connecting route number"},
    {452, L"種別", L"Type"},
    {453, L"属性", L"Attribute"},
    {454, L"枝番", L"Extension number"},
    {458, L"路線延長", L"Route length"},
    {459, L"コメント", L"Comment"},
    {460, L"面積", L"Area"},
    {461, L"累加面積", L"Addition area"},
    // span
    {500, L"スパン番号", L"Span number"},
    {501, L"スパン番号(方向考慮)", L"Span number(direction consideration)"},
    {502, L"スパン長", L"Span length"},
    {503, L"斜距離", L"Oblique distance"},
    {505, L"計画地盤高", L"Planned GL"},
    {506, L"現況地盤高", L"Existing GL"},
    {507, L"断面コード", L"Section code"},
    {508, L"勾配", L"Gradient"},
    {509, L"上流管底高", L"Upstream pipe bottom height"},
    {510, L"下流管底高", L"Downstream pipe bottom height"},
    {521, L"流速", L"Velocity of flow"},
    {522, L"合計流出量", L"Total outflow"},
    {523, L"地区外流入量", L"Out of region inflow"},
    {524, L"地区外流出量", L"Out of region outflow"},
    {525, L"流下能力", L"Capacity of flow"},
    {526, L"雨水流出量", L"Storm outflow"},
    {527, L"汚水流出量", L"Sewage outflow"},
    {567, L"上流管底高(符号付)", L"Upstream pipe bottom height(Signed)"},
    {568, L"下流管底高(符号付)", L"Downstream pipe bottom height(Signed)"},
    {570, L"既設管断面コード", L"Existing pipe section code"},
    {571, L"路線単位", L"Route unit"},
    {572, L"スパン単位", L"Span unit"},
    // node
    {600, L"マンホールコード", L"Manhole code"},
    {601, L"マンホール番号", L"Manhole number"},
    {602, L"計画マンホール深", L"Planned manhole depth"},
    {603, L"既設マンホール深", L"Existing manhole depth"},
    {604, L"測点番号", L"Station number"},
    {613, L"コメント1", L"Comment 1"},
    {614, L"コメント2", L"Comment 2"},
    {615, L"コメント3", L"Comment 3"},
    // coded values
    {750, L"汚水", L"Sanitary"},
    {751, L"集落排水", L"Agricultural"},
    {752, L"雨水", L"Storm"},
    {753, L"合流式", L"Combined"},
    {754, L"真空式汚水", L"Vacuum sanitary"},
    {755, L"真空式集落排水", L"Vacuum agricultural"},
    {800, L"幹線", L"Main route"},
    {801, L"枝線", L"Branch route"},
    {802, L"計画", L"Planned"},
    {804, L"新設", L"New"},
    {805, L"既設", L"Old"},
    {811, L"補助対象外", L"No subsidy"},
    {812, L"補助対象", L"Subsidy"},
    // layouts and formats
    {901, L"～", L"~"},
    {902, L"縦断フォーマット", L"Longitudinal format"},
    {905, L"縦断レイアウト", L"Longitudinal layout"},
};

// The texts are there as soon as the library is loaded, as its resources were.
const bool kRegisteredAtLoad = (RegisterMacroStrings(), true);

}  // namespace

void RegisterMacroStrings() {
  // std::once_flag needs no code run to initialise it, so the function also works when called
  // during static initialisation.
  static std::once_flag once;
  // Callers on other threads wait here until the table has been added. If AddStrings throws, the
  // flag stays unset and the next call tries again.
  std::call_once(once, [] { GetKeeperModule().AddStrings(kMacroStrings); });
}

}  // namespace dw
