// The string table of the auto string macro definitions and their dialogs in both languages, with
// the defaults.
#include "app/macros/macro_settings_strings.h"

namespace dw::macros {

namespace {

// Each row holds the id, the Japanese text and the English text. A nullptr in the last place marks
// a row with no separate English text; those rows hold just macros, symbols and Latin letters,
// such as 3048, H=[M:INTHI]. Rows are grouped by topic and not sorted by id: 2638 stands before
// 2084. The level and shape texts of the underground facilities come in blocks of seven ids, as
// many as the main texts 3034 to 3040: 3041 to 3047, 3048 to 3054, then four blocks from 3069 to
// 3096. A new facility type would shift all of them.
constexpr StringResource kMacroSettingStrings[] = {
    {IDS_COPY_SUFFIX, L" のコピー", L" copy"},
    {IDS_ENTER_SETUP_NAME, L"設定名を入力してください。", L"Enter a setup name."},
    {IDS_KIND_AREAINQ, L"区域外流入", L"Inlet flow of area"},
    {IDS_KIND_FIXINQ, L"固定流入", L"Fixed inlet flow"},
    {IDS_KIND_MOUNTINQ, L"山地流入", L"Inlet flow from mountain"},
    {IDS_KIND_OUTQ, L"流出", L"Runoff"},
    {IDS_KIND_INTERS, L"地下埋設物", L"Underground facility"},
    {IDS_KIND_LATERAL, L"取付管", L"House connection"},
    {IDS_KIND_GLCHANGE, L"地盤高変化点", L"Ground level change point"},
    {IDS_KIND_AREAOUTQ, L"地域流出", L"Regional outflow"},
    // Underground facility.
    {3033, L"標準", L"Standard"},
    {3034, L"上水道 [M:INTSHAPE] [M:INTHIINFO]", L"Water supply [M:INTSHAPE] [M:INTHIINFO]"},
    {3035, L"雨水管 [M:INTSHAPE] [M:INTHIINFO]", L"Storm pipe [M:INTSHAPE] [M:INTHIINFO]"},
    {3036, L"汚水管 [M:INTSHAPE] [M:INTHIINFO]", L"Sanitary pipe [M:INTSHAPE] [M:INTHIINFO]"},
    {3037, L"水路 [M:INTSHAPE] [M:INTHIINFO]", L"Channel [M:INTSHAPE] [M:INTHIINFO]"},
    {3038, L"ガス [M:INTSHAPE] [M:INTHIINFO]", L"Gas [M:INTSHAPE] [M:INTHIINFO]"},
    {3039, L"電気 [M:INTCOL]条[M:INTROW]段 [M:INTSHAPE] [M:INTHIINFO]",
     L"Electric [M:INTCOL]Bunch [M:INTROW]Row [M:INTSHAPE] [M:INTHIINFO]"},
    {3040, L"電話 [M:INTCOL]条[M:INTROW]段 [M:INTSHAPE] [M:INTHIINFO]",
     L"Phone [M:INTCOL]Bunch [M:INTROW]Row [M:INTSHAPE] [M:INTHIINFO]"},
    {3041, L"DP[M:INTHI]", nullptr}, {3042, L"DP[M:INTHI]", nullptr}, {3043, L"DP[M:INTHI]", nullptr},
    {3044, L"DP[M:INTHI]", nullptr}, {3045, L"DP[M:INTHI]", nullptr}, {3046, L"DP[M:INTHI]", nullptr},
    {3047, L"DP[M:INTHI]", nullptr},
    {3048, L"H=[M:INTHI]", nullptr}, {3049, L"H=[M:INTHI]", nullptr}, {3050, L"H=[M:INTHI]", nullptr},
    {3051, L"H=[M:INTHI]", nullptr}, {3052, L"H=[M:INTHI]", nullptr}, {3053, L"H=[M:INTHI]", nullptr},
    {3054, L"H=[M:INTHI]", nullptr},
    {3069, L"[M:SECDISP]", nullptr}, {3070, L"[M:SECDISP]", nullptr}, {3071, L"[M:SECDISP]", nullptr},
    {3072, L"[M:SECDISP]", nullptr}, {3073, L"[M:SECDISP]", nullptr}, {3074, L"[M:SECDISP]", nullptr},
    {3075, L"[M:SECDISP]", nullptr},
    {3076, L"φ[M:INTSHAPEWIDMM]", L"dia.[M:INTSHAPEWIDMM]"}, {3077, L"φ[M:INTSHAPEWIDMM]", L"dia.[M:INTSHAPEWIDMM]"},
    {3078, L"φ[M:INTSHAPEWIDMM]", L"dia.[M:INTSHAPEWIDMM]"}, {3079, L"φ[M:INTSHAPEWIDMM]", L"dia.[M:INTSHAPEWIDMM]"},
    {3080, L"φ[M:INTSHAPEWIDMM]", L"dia.[M:INTSHAPEWIDMM]"}, {3081, L"φ[M:INTSHAPEWIDMM]", L"dia.[M:INTSHAPEWIDMM]"},
    {3082, L"φ[M:INTSHAPEWIDMM]", L"dia.[M:INTSHAPEWIDMM]"},
    {3083, L"[M:INTSHAPEWIDMM]x[M:INTSHAPEWIDMM]", nullptr}, {3084, L"[M:INTSHAPEWIDMM]x[M:INTSHAPEWIDMM]", nullptr},
    {3085, L"[M:INTSHAPEWIDMM]x[M:INTSHAPEWIDMM]", nullptr}, {3086, L"[M:INTSHAPEWIDMM]x[M:INTSHAPEWIDMM]", nullptr},
    {3087, L"[M:INTSHAPEWIDMM]x[M:INTSHAPEWIDMM]", nullptr}, {3088, L"[M:INTSHAPEWIDMM]x[M:INTSHAPEWIDMM]", nullptr},
    {3089, L"[M:INTSHAPEWIDMM]x[M:INTSHAPEWIDMM]", nullptr},
    {3090, L"[M:INTSHAPEWIDMM]x[M:INTSHAPEHIMM]", nullptr}, {3091, L"[M:INTSHAPEWIDMM]x[M:INTSHAPEHIMM]", nullptr},
    {3092, L"[M:INTSHAPEWIDMM]x[M:INTSHAPEHIMM]", nullptr}, {3093, L"[M:INTSHAPEWIDMM]x[M:INTSHAPEHIMM]", nullptr},
    {3094, L"[M:INTSHAPEWIDMM]x[M:INTSHAPEHIMM]", nullptr}, {3095, L"[M:INTSHAPEWIDMM]x[M:INTSHAPEHIMM]", nullptr},
    {3096, L"[M:INTSHAPEWIDMM]x[M:INTSHAPEHIMM]", nullptr},
    {3097, L"x", nullptr},
    // Ground level change point.
    {3098, L"標準", L"Standard"},
    {3099, L"[M:STATIONNO] [M:GLHIINFO]", nullptr}, {3100, L"[M:STATIONNO] [M:GLHIINFO]", nullptr},
    {3101, L"[M:STATIONNO] [M:GLHIINFO]", nullptr},
    {3102, L"DP[M:GLHI]m", nullptr}, {3103, L"DP[M:GLINV]m+[M:GLELEV]", nullptr}, {3104, L"DP[M:GLHI]m", nullptr},
    {3105, L"h=[M:GLHI]m", nullptr}, {3106, L"h=[M:GLELEV]m", nullptr}, {3107, L"h=[M:GLHI]m", nullptr},
    // House connection.
    {3108, L"標準", L"Standard"},
    {3109, L"取付管 L=[M:LADIST] [M:LAHIINFO] [M:LAINV]", L"House Connection L=[M:LADIST] [M:LAHIINFO] [M:LAINV]"},
    {3110, L"DP[M:LAHI]m", nullptr}, {3111, L"h=[M:LAHI]m", nullptr}, {3112, L"h=[M:LAINV]m", nullptr},
    // Inflows.
    {3115, L"標準", L"Standard"},
    {3116, L"区域外流入 [M:AREAINQAREA]ha [M:SECDISP] h=[M:AREAINQINV]",
     L"Out-of-area Inflow [M:AREAINQAREA]ha [M:SECDISP] h=[M:AREAINQINV]"},
    {3117, L"x", nullptr},
    {3118, L"標準", L"Standard"},
    {3119, L"固定流入 Q=[M:FIXINQQR]m3/s [M:SECDISP] h=[M:FIXINQINV]",
     L"Fixed Quantity Inflow Q=[M:FIXINQQR]m/s [M:SECDISP] h=[M:FIXINQINV]"},
    {3120, L"x", nullptr},
    {3121, L"標準", L"Standard"},
    {3122, L"山地流入 [M:MOUNTINQAREA] L=[M:MOUNTINQLENG]m [M:MOUNTINQSLANT]‰",
     L"Mountain Inflow [M:MOUNTINQAREA] L=[M:MOUNTINQLENG]m [M:MOUNTINQSLANT]‰"},
    // Outflows.
    {3123, L"標準", L"Standard"},
    {3124, L"固定流出 Q=[M:OUTQQR]m3/s [M:SECDISP] h=[M:OUTQINV]",
     L"Fixed Outflow Q=[M:OUTQQR]m/s [M:SECDISP] h=[M:OUTQINV]"},
    {3125, L"x", nullptr},
    {IDS_RESTORE_DEFAULTS, L"既定値に戻す", L"Restore default values"},
    {3133, L"標準", L"Standard"},
    {3134, L"地域流出 [M:AREAOUTQAREA]ha [M:SECDISP] h=[M:AREAOUTQINV]",
     L"Regional outflow [M:AREAOUTQAREA]ha [M:SECDISP] h=[M:AREAOUTQINV]"},
    {3135, L"x", nullptr},
    {IDS_AREAOUTQ_CAPTION, L"自動文字列マクロ設定(地域流出)", L"Auto string macro settings(Regional outflow)"},
    {IDS_AREAOUTQ_AREA_DIGITS, L"面積小数桁数：", L"Area decimal digit："},
    {IDS_HEADING_NAME, L"名前", L"Name"},
    {IDS_HEADING_VALUE, L"値", L"Value"},
    {IDS_HEADING_DESCRIPTION, L"説明", L"Description."},
    {IDS_HEADING_OBJECT_NAME, L"オブジェクト名", L"Object name"},
    {IDS_TIP_MACRO_TEXT, L"このマクロを対応する地下埋設物の値に置き換えて帯に表示します。",
     L"Replace this macro with the value of the corresponding underground facility and display it in the band."},
    {IDS_TIP_MACRO_LIST, L"使用できるマクロの一覧です。", L"List of available macros."},
    {IDS_SETTING_FILE_NOT_WRITTEN, L"システム設定ファイルに書き込めなかった設定があります。\n%1\n%2",
     L"Some settings could not be written to the system setting file.\n%1\n%2"},
    {IDS_ENTER_UNSIGNED, L"0以上の整数を入力してください。", L"Please enter a positive integer."},
    {IDS_INVALID_ARGUMENT, L"設定が選択されていません。", L"No setting is selected."},
};

// Takes the text by value and edits that copy, so the caller's string stays as it was. All
// occurrences of the marker are filled, and a text without the marker comes back unchanged. The
// marker must not be empty, since an empty one is found at any position and the loop would not
// end.
std::wstring Replaced(std::wstring text, const std::wstring& marker, const std::wstring& value) {
  // The search goes on behind the inserted value, so a value that holds the marker itself is not
  // expanded again and the loop ends. With the text "a %1 b %1" and the value "x%1", the first hit
  // is at 2, the next search starts at 5 and finds the second marker at 8. An empty value just
  // removes the marker.
  for (std::size_t at = text.find(marker); at != std::wstring::npos; at = text.find(marker, at + value.size()))
    text.replace(at, marker.size(), value);
  return text;
}

}  // namespace

ModuleHandle MacroSettingsModule() {
  // A function-local static is built on the first call, even when several threads arrive together,
  // and later calls return the same address. A caller may therefore keep the handle while the
  // program runs. The string table is a constant with static storage, so it is there before the
  // module is built and outlives it.
  static const CModule module("DrainWrightMacroSettings", kMacroSettingStrings);
  return &module;
}

// Looks the string up again on each call and stores nothing here, so a caller that wants the text
// in a newly chosen interface language has to load it once more.
std::wstring LoadMacroString(uint32_t id) { return LoadResString(MacroSettingsModule(), id); }

std::wstring LoadMacroString(uint32_t id, const std::wstring& arg1, const std::wstring& arg2) {
  // The inner call fills %1 and the outer one then fills %2 in its result. A caller that passes
  // one argument leaves arg2 empty, which removes a %2 from the text instead of showing it. The
  // numbered markers let a translation put the two values in either order.
  return Replaced(Replaced(LoadMacroString(id), L"%1", arg1), L"%2", arg2);
}

}  // namespace dw::macros
