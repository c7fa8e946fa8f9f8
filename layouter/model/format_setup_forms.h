#pragma once
// The format's own small setup dialogs as option-form tables over the format copy: the paper
// ("CDlgPaper", template 901) with the paper-size table whose positions are the stored paper
// types, and the datum line ("CDlgDl", template 992). Each table's compare-then-write is the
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

// A number from low to high (with the 1e-5 tolerance) while `when` holds: the framework's range
// messages naming the bound.
OptionCheck DoubleRangeCheck(const std::wstring& value, double low, double high, uint32_t focus,
                             std::function<bool(const COptionForm&)> when = nullptr);

// Paper: the name must not be empty, the four numbers above 0.00001; choosing a sheet fills
// width and height from the table.
COptionForm PaperForm();
// Datum line: margins 0 to 1000 mm, digits 0 to 9, adjustments unchecked; the right margin's
// label follows "Linked to longitudinal section".
COptionForm DatumLineForm();

}  // namespace dw::layouter
