#pragma once
// The texts of the web frame and its web view (both languages).
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw {

enum : uint32_t {
  IDS_WF_PRINT_TITLE = 9900,   // the print job's and the preview's title
  IDS_WF_ROUTE_NUMBER = 9901,
  IDS_WF_DESTINATION = 9902,
  IDS_WF_SPAN_COUNT = 9903,
  IDS_WF_ROUTE_LENGTH = 9904,
};

ModuleHandle GetWebFrameModuleHandle();
std::wstring LoadWebFrameString(uint32_t id);

}  // namespace dw
