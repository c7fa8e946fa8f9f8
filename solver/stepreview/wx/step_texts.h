#pragma once
// The template texts of the two step-review dialogs, Japanese and English, by control id (the
// captions under the dialog ids). The program's language chooses.
#include <cstdint>
#include <string>

namespace dw::stepreview {

// Control ids of the templates that are not the toolkit's OK and Cancel.
enum : int32_t {
  IDD_STEP = 2000,
  IDD_CHK_QUESTION = 2001,
  IDC_PAUSE_NEXT = 2000,
  IDC_UPDATE_DRAWING = 2002,
  IDC_ZOOM_EDIT = 2005,
  IDC_SECTION = 2007,
  IDC_GRADIENT = 2008,
  IDC_UPPER_LEVEL = 2009,
  IDC_LOWER_LEVEL = 2010,
  IDC_UPPER_COVER = 2011,
  IDC_LOWER_COVER = 2012,
  IDC_DROP_PIPE = 2013,
  IDC_GRADIENT_FIX = 2018,
  IDC_UPPER_LEVEL_FIX = 2019,
  IDC_LOWER_LEVEL_FIX = 2020,
  IDC_UPPER_COVER_FIX = 2021,
  IDC_LOWER_COVER_FIX = 2022,
  IDC_PREVIEW = 2023,
  IDC_FULL_VIEW = 2024,
  IDC_SCALE_H = 2030,
  IDC_SCALE_V = 2031,
  IDC_SECTION_FIX = 2032,
  IDC_CLEARANCE_LIST = 2033,
  IDC_DROP_PIPE_FIX = 2034,
  IDC_INLET_LIST = 2035,
  IDC_SUSPEND = 2036,
  IDC_YES_ALL = 2037,
  IDC_MESSAGE = 2038,
  IDC_ZOOM_LABEL = 2049,
  IDC_CLEARANCE_LABEL = 2056,
  IDC_INLET_LABEL = 2057,
  IDC_VIEW_GROUP = 2062,
  IDC_QUESTION = 2062,
  IDC_LAYER_FIRST = 2089,  // 2089..2096
  IDC_LAYER_SPAN = 2094,
  IDC_LAYER_WATER = 2095,
  IDC_LAYER_PREVIOUS = 2096,
  IDC_ZOOM_SPIN = 2098,
  IDC_PAN_X = 2099,
  IDC_PAN_Y = 2101,
  IDC_SCALE_GROUP = 2103,
  IDC_SCALE_H_LABEL = 2104,
  IDC_SCALE_V_LABEL = 2105,
  ID_AUTO_COLUMN_WIDTH = 32772,
};

// The labels of the ten values, in the order of their value fields 2063, 2065 ... 2081.
inline constexpr int32_t kValueLabels[10] = {2050, 2051, 2052, 2053, 2054, 2055, 2061, 2064, 2066, 2068};
// The edits in field order (section, gradient, drop pipe, upper level, upper cover, lower
// level, lower cover), their labels and their "Fix" boxes.
inline constexpr int32_t kEditIds[7] = {2007, 2008, 2013, 2009, 2011, 2010, 2012};
inline constexpr int32_t kEditLabels[7] = {2070, 2072, 2074, 2076, 2078, 2080, 2102};
inline constexpr int32_t kFixIds[7] = {2032, 2018, 2034, 2019, 2021, 2020, 2022};
// The "Fix" boxes share one text.
inline constexpr int32_t kFixText = -1;
// The "Yes" and "No" buttons of the question and the three buttons of the breakpoint dialog.
inline constexpr int32_t kYesText = -2, kNoText = -3, kContinueText = -4, kTerminateText = -5;

// The text of a control of the dialog (or its caption, by dialog id through CaptionText).
std::wstring StepText(int32_t dialogId, int32_t controlId);
std::wstring CaptionText(int32_t dialogId);

}  // namespace dw::stepreview
