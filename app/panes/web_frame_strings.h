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
  // Export web data (882).
  IDS_WF_EXPORT_TITLE = 9910,
  IDS_WF_EXPORT_SECTIONS = 9911,
  IDS_WF_EXPORT_MANHOLES = 9912,
  // Bottom Level Settings (884).
  IDS_WF_STEP_TITLE = 9920,
  IDS_WF_STEP_GROUP = 9921,
  IDS_WF_STEP_SEEK = 9922,
  IDS_WF_STEP_UPPER = 9923,
  IDS_WF_STEP_LOWER = 9924,
  IDS_WF_STEP_GRADIENT = 9925,
  IDS_WF_STEP_POSITION = 9926,
  IDS_WF_STEP_ROUND_UP = 9927,
  IDS_WF_STEP_DROP_PIPE = 9928,
  IDS_WF_MANHOLE_CENTER = 2142,
  IDS_WF_MANHOLE_EDGE = 2143,
  IDS_WF_DROP_ROUND = 2144,
  IDS_WF_DROP_UP = 2145,
  IDS_WF_DROP_TRUNCATE = 2146,
  IDS_WF_BOTTOM_ROUND = 2147,
  IDS_WF_STEP_NONE = 2148,
  IDS_WF_STEP_CENTER = 2149,
  IDS_WF_STEP_TOP = 2150,
  IDS_WF_STEP_BOTTOM = 2151,
  // Main line Auto Settings (885).
  IDS_WF_MAIN_TITLE = 9930,
  IDS_WF_MAIN_NONE = 9931,
  IDS_WF_MAIN_AREA = 9932,
  IDS_WF_MAIN_CONVERTED = 9933,
  IDS_WF_MAIN_OUTFLOW = 9934,
  IDS_WF_MAIN_HOUSES = 9935,
  IDS_WF_MAIN_CRITERIA = 9936,
  IDS_WF_MAIN_INCLUDE = 9937,
  IDS_WF_ENTER_NUMBER = 9938,
  IDS_WF_UNIT_QR = 3305,
  IDS_WF_UNIT_HA = 3307,
  IDS_WF_UNIT_HOUSES = 3308,
};

ModuleHandle GetWebFrameModuleHandle();
std::wstring LoadWebFrameString(uint32_t id);

}  // namespace dw
