/*
 * Holds the step review's texts in one constant table, a row per id with its Japanese and English
 * wording, and hands it out as a span over static storage.
 */
#include "solver/stepreview/stepreview_strings.h"

#include "solver/stepreview/step_edits.h"
#include "solver/stepreview/step_lists.h"

namespace dw::solver {

namespace {

// Both languages need the same %n markers, though their order may differ, as in the title. The
// Column and AutoWidth rows name stored settings; being equal in both languages, they are found
// again after a language change.
const StringResource kStepReviewStrings[] = {
    {IDS_SR_HOUSE_CONNECTION, L"取付管", L"House connections"},
    {IDS_SR_TYPE, L"種別", L"Type"},
    {IDS_SR_DISTANCE, L"距離", L"Distance"},
    {IDS_SR_OFFSET, L"離隔", L"Offset distance"},
    {IDS_SR_CHANGE_POINT, L"地盤変化点", L"Change-point ground"},
    {IDS_SR_INFLOW_ROUTE, L"流入路線", L"Inflowing Route"},
    {IDS_SR_SPAN, L"スパン", L"Span"},
    {IDS_SR_INVERT, L"管底高", L"Inside bottom level"},
    {IDS_SR_TITLE, L" 管網名【 %1 】、路線番号【 %2 】の %3 番スパンを表示しています。",
     L" Showing span %3 of route [ %2 ] in network [ %1 ]."},
    {IDS_SR_FIGURE, L"形状", L"Figure"},
    {IDS_SR_COLOUR, L"色", L"Color"},
    {IDS_SR_WIDTH, L"幅", L"Width"},
    {IDS_SR_HEIGHT, L"高さ", L"Height"},
    {IDS_SR_PER_MILLE, L"‰", L"‰"},
    {IDS_SR_COLUMN_VALUE, L"Column%1-%2", L"Column%1-%2"},
    {IDS_SR_AUTO_WIDTH_VALUE, L"AutoWidth%1-%2", L"AutoWidth%1-%2"},
    {IDS_SR_NOT_A_NUMBER, L"数値ではありません。保存されている値と固定の設定はそのままです。",
     L"This is not a number. The stored value and its Fix are kept."},
};

}  // namespace

std::span<const StringResource> StepReviewStrings() { return kStepReviewStrings; }

}  // namespace dw::solver
