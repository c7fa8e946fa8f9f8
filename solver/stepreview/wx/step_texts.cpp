/*
 * Looks up the labels, button texts and captions of the breakpoint dialog and the confirmation
 * question in Japanese or English. Control texts come from one constant table, captions from a
 * separate choice by dialog id. Both lookups ask for the program's language on every call and keep
 * nothing, so a change of language shows in the next text fetched, not in those already handed
 * out.
 */
#include "solver/stepreview/wx/step_texts.h"

#include "base/app/module.h"

namespace dw::stepreview {

namespace {

// Dialog and id together are the key, because a control id alone is not unique: 2062 is the view
// group in one dialog and the question in the other.
struct Text {
  int32_t dialog;
  int32_t id;
  const wchar_t* ja;
  const wchar_t* en;
};

// An & makes the character after it the keyboard mnemonic; each translated pair uses the same
// letter, such as U for updating the drawing.
constexpr Text kTexts[] = {
    {IDD_STEP, 2050, L"マンホール種別:", L"Manhole Class:"},
    {IDD_STEP, 2051, L"スパン長(m):", L"Span length(m):"},
    {IDD_STEP, 2052, L"流速(m/s):", L"Flow velocity(m/s):"},
    {IDD_STEP, 2053, L"流下能力(m3/s):", L"Capacity of flow(m3/s):"},
    {IDD_STEP, 2054, L"流出量(m3/s):", L"Amount of outflow(m3/s):"},
    {IDD_STEP, 2055, L"余裕率(%):", L"Margin ratio(%):"},
    {IDD_STEP, 2061, L"上流計画地盤高(m):", L"Planned upstream GL(m):"},
    {IDD_STEP, 2064, L"上流現況地盤高(m):", L"Existing upstream GL(m):"},
    {IDD_STEP, 2066, L"下流計画地盤高(m):", L"Planned downstream GL(m):"},
    {IDD_STEP, 2068, L"下流現況地盤高(m):", L"Existing downstream GL(m):"},
    {IDD_STEP, 2070, L"断面コード:", L"Section code:"},
    {IDD_STEP, 2072, L"勾配(‰):", L"Slope(permil):"},
    {IDD_STEP, 2074, L"副管径(m):", L"Drop pipe diameter(m):"},
    {IDD_STEP, 2076, L"上流管底高(m):", L"Upstream level(m):"},
    {IDD_STEP, 2078, L"上流土被り(m):", L"Upstream covering(m):"},
    {IDD_STEP, 2080, L"下流管底高(m):", L"Downstream level(m):"},
    {IDD_STEP, 2102, L"下流土被り(m):", L"Downstream covering(m):"},
    {IDD_STEP, kFixText, L"固定", L"Fix"},
    {IDD_STEP, IDC_SCALE_GROUP, L"縮尺", L"Scale"},
    {IDD_STEP, IDC_SCALE_H_LABEL, L"横: 1/", L"Horizontal: 1/"},
    {IDD_STEP, IDC_SCALE_V_LABEL, L"縦: 1/", L"Vertical: 1/"},
    {IDD_STEP, IDC_UPDATE_DRAWING, L"図面の更新(&U)", L"Update the drawing(&U)"},
    {IDD_STEP, IDC_VIEW_GROUP, L"表示", L"View"},
    {IDD_STEP, 2089, L"標高線", L"Elevation line"},
    {IDD_STEP, 2090, L"上流マンホール", L"Upstream Manhole"},
    {IDD_STEP, 2091, L"下流マンホール", L"Downstream Manhole"},
    {IDD_STEP, 2092, L"計画地盤", L"Planned GL"},
    {IDD_STEP, 2093, L"現況地盤", L"Existing GL"},
    {IDD_STEP, 2094, L"スパン", L"Span"},
    {IDD_STEP, 2095, L"水位線", L"Water line"},
    {IDD_STEP, 2096, L"前回のスパン", L"Previous span"},
    {IDD_STEP, IDC_INLET_LABEL, L" 流入スパン情報", L" Inlet span information"},
    {IDD_STEP, IDC_CLEARANCE_LABEL, L" 離隔情報", L" Offset distance information"},
    {IDD_STEP, IDC_SUSPEND, L"このスパンで計算を中断する", L"Suspend the calculation in this span"},
    {IDD_STEP, IDC_PAUSE_NEXT, L"次のスパンで中断(&N)", L"Pause at the next span(&N)"},
    {IDD_STEP, kContinueText, L"計算を続行(&O)", L"Continue calculation(&O)"},
    {IDD_STEP, kTerminateText, L"計算を終了(&C)", L"Terminate calculation(&C)"},
    {IDD_STEP, IDC_ZOOM_LABEL, L"表示倍率:", L"Zoom ratio:"},
    {IDD_STEP, IDC_FULL_VIEW, L"全体表示(&F)", L"Full View(&F)"},
    {IDD_STEP, ID_AUTO_COLUMN_WIDTH, L"列幅の自動調整", L"Auto Column Width"},
    {IDD_CHK_QUESTION, IDC_QUESTION, L"計算を続行しますか？", L"Do you want to continue the calculation?"},
    {IDD_CHK_QUESTION, kYesText, L"はい", L"Yes"},
    {IDD_CHK_QUESTION, kNoText, L"いいえ", L"No"},
    {IDD_CHK_QUESTION, IDC_YES_ALL, L"すべてはい", L"Yes all"},
};

}  // namespace

std::wstring StepText(int32_t dialogId, int32_t controlId) {
  const bool ja = GetUiLanguage() == Language::Japanese;
  // The first matching row wins, so a second row with the same two ids would never be used.
  for (const Text& t : kTexts)
    if (t.dialog == dialogId && t.id == controlId) return ja ? t.ja : t.en;
  // A missing row is no error: StepText(IDD_STEP, 2063) names a value field without a row and
  // gives an empty string.
  return {};
}

std::wstring CaptionText(int32_t dialogId) {
  const bool ja = GetUiLanguage() == Language::Japanese;
  // Every id other than IDD_STEP falls through to the confirmation caption, so an unknown dialog
  // does not get an empty text here.
  if (dialogId == IDD_STEP) return ja ? L"ステップ計算ダイアログ" : L"Breakpoint of calculation";
  return ja ? L"確認" : L"Confirmation";
}

}  // namespace dw::stepreview
