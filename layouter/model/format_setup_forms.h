#pragma once
// The format's own small setup dialogs as option-form tables over the format copy: the paper
// ("CDlgPaper", template 901) with the paper-size table whose positions are the stored paper
// types, the datum line ("CDlgDl", template 992) and the elevation scale ("CDlgLevelmark",
// template 990). Each table's compare-then-write is the
// engine's (texts exactly, numbers within 1e-5), so OK without a change writes nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "layouter/model/option_form.h"
#include "layouter/model/option_keys.h"

namespace dw::layouter {

// One standard sheet; its position in the table is the paper type ("dfdpapertype").
struct CPaperSize {
  std::wstring name;
  int32_t width;
  int32_t height;
  // A0 to A4, JIS B0 to B4 and "MAX" (9999 mm long with the A0 height).
  static const std::vector<CPaperSize>& Table();
};

enum : uint32_t {
  IDC_PAPER_NAME = 10301,
  IDC_PAPER_SIZE = 10302,
  IDC_PAPER_WIDTH = 10303,
  IDC_PAPER_HEIGHT = 10304,
  IDC_PAPER_XSCALE = 10305,
  IDC_PAPER_YSCALE = 10306,
  IDC_PAPER_NAME_LABEL = 14170,
  IDC_PAPER_SIZE_LABEL = 14171,
  IDC_PAPER_WIDTH_LABEL = 14172,
  IDC_PAPER_HEIGHT_LABEL = 14173,
  IDC_PAPER_XSCALE_LABEL = 14174,
  IDC_PAPER_YSCALE_LABEL = 14175,
  IDC_DL_VGAP = 14176,
  IDC_DL_LGAP = 14177,
  IDC_DL_LINKED = 14178,
  IDC_DL_RGAP = 14179,
  IDC_DL_PREFIX = 14180,
  IDC_DL_SUFFIX = 14181,
  IDC_DL_DIGITS = 14182,
  IDC_DL_XPLUS = 14183,
  IDC_DL_YPLUS = 14184,
  IDC_DL_VGAP_LABEL = 14185,
  IDC_DL_LGAP_LABEL = 14186,
  IDC_DL_RGAP_LABEL = 14187,
  IDC_DL_PREFIX_LABEL = 14188,
  IDC_DL_SUFFIX_LABEL = 14189,
  IDC_DL_DIGITS_LABEL = 14190,
  IDC_DL_XPLUS_LABEL = 14191,
  IDC_DL_YPLUS_LABEL = 14192,
};

// Control ids of the route table dialog (template 905).
enum : uint32_t {
  IDC_RTABLE_TITLE = 10346,
  IDC_RTABLE_POS_X = 10347,
  IDC_RTABLE_POS_Y = 10348,
  IDC_RTABLE_FRAME = 10349,
  IDC_RTABLE_COLS = 10350,
  IDC_RTABLE_ROWS = 10351,
  IDC_RTABLE_HEIGHT = 10352,
  IDC_RTABLE_WIDTH = 10353,
  IDC_RTABLE_ROUTE_NUMBER = 10354,
  IDC_RTABLE_DETAIL = 10693,
  IDC_RTABLE_TITLE_LABEL = 14140,
  IDC_RTABLE_POS_X_LABEL,
  IDC_RTABLE_POS_Y_LABEL,
  IDC_RTABLE_COLS_LABEL,
  IDC_RTABLE_ROWS_LABEL,
  IDC_RTABLE_HEIGHT_LABEL,
  IDC_RTABLE_WIDTH_LABEL,
};

// Control ids of the elevation dialog (template 990), in the order of its table.
enum : uint32_t {
  IDC_LVL_DRAW = 14100, IDC_LVL_FIXED, IDC_LVL_HEIGHT, IDC_LVL_HEIGHT_LABEL, IDC_LVL_LEFT_DRAW, IDC_LVL_LEFT,
  IDC_LVL_LEFT_REVERSE, IDC_LVL_MID_LABEL, IDC_LVL_MID, IDC_LVL_MID_REVERSE, IDC_LVL_RIGHT_DRAW, IDC_LVL_RIGHT,
  IDC_LVL_RIGHT_REVERSE, IDC_LVL_BY_LAYOUT, IDC_LVL_PLUS_MINUS, IDC_LVL_PRECISION, IDC_LVL_PRECISION_LABEL,
  IDC_LVL_PITCH_1M, IDC_LVL_PITCH_5M, IDC_LVL_LENGTH_LONG, IDC_LVL_LENGTH_LONG_LABEL, IDC_LVL_LENGTH_SHORT,
  IDC_LVL_LENGTH_SHORT_LABEL, IDC_LVL_CHARACTER_ENTRY, IDC_LVL_TEXT_LONG, IDC_LVL_TEXT_LONG_LABEL, IDC_LVL_TEXT_SHORT,
  IDC_LVL_TEXT_SHORT_LABEL, IDC_LVL_TEXT_BASE, IDC_LVL_TEXT_BASE_LABEL, IDC_LVL_DL_STEP_1M, IDC_LVL_DL_STEP_5M,
  IDC_LVL_PIPE_DL_GAP, IDC_LVL_PIPE_DL_GAP_LABEL, IDC_LVL_CHANGE_1M, IDC_LVL_CHANGE_5M, IDC_LVL_CHANGE_NONE,
  IDC_LVL_CHANGE_FORMAT, IDC_LVL_CHANGE_FORMAT_LABEL, IDC_LVL_SCALE_FRAME,
};

// A number from low to high (with the 1e-5 tolerance) while `when` holds: the framework's range
// messages naming the bound.
OptionCheck DoubleRangeCheck(const std::wstring& value, double low, double high, uint32_t focus,
                             std::function<bool(const COptionForm&)> when = nullptr);

// Paper: the name must not be empty nor over 255 characters, the four numbers above 0.00001;
// choosing a sheet fills width and height from the table.
COptionForm PaperForm();
// Datum line: margins 0 to 1000 mm, prefix and suffix at most 255 characters, digits 0 to 9,
// adjustments unchecked; the right margin's label follows "Linked to longitudinal section".
COptionForm DatumLineForm();
// Elevation scale: heights and distances 0 to 1000, the DL gap 0 to 100, precision 0 to 9; the
// controls follow "Draw a scale elevation", "Fixed height" and the Left and Right checks.
COptionForm ElevationForm();
// Route table: with the frame drawn the two counts 1 to 20 and the size above 0; without it
// both are stored as typed. The first count field holds "rtablecol", the second "rtablerow".
// The detail button is live while the route numbers are drawn.
COptionForm RouteTableForm();

}  // namespace dw::layouter
