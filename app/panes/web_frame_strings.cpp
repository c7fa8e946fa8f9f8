#include "app/panes/web_frame_strings.h"

namespace dw {

namespace {

constexpr StringResource kWebFrameStrings[] = {
    {IDS_WF_PRINT_TITLE, L"路線ツリー", L"Route tree"},
    {IDS_WF_ROUTE_NUMBER, L"路線番号", L"Route number"},
    {IDS_WF_DESTINATION, L"接続先", L"Destination"},
    {IDS_WF_SPAN_COUNT, L"スパン数", L"Number of spans"},
    {IDS_WF_ROUTE_LENGTH, L"路線延長", L"Route length"},
};

}  // namespace

ModuleHandle GetWebFrameModuleHandle() {
  static const CModule module("DrainWrightWebFrame", kWebFrameStrings);
  return &module;
}

std::wstring LoadWebFrameString(uint32_t id) { return LoadResString(GetWebFrameModuleHandle(), id); }

}  // namespace dw
