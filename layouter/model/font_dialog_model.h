#pragma once
// The font setup's records without a window: the font grid's rows in the fixed order of font
// kinds (fonts of other kinds left out, so the write-back leaves them alone), renumbered from 1,
// with the font columns' rules; and the dialog's four vector-font scales and AutoCAD mode as an
// option-form table over the format copy, the scales checked (0.1 to 2) only while the mode is 0.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/format/hx_draw_formdat.h"
#include "entities/format/hx_drawfontdat.h"
#include "layouter/model/font_columns.h"
#include "layouter/model/option_form.h"
#include "layouter/model/option_keys.h"

namespace dw::layouter {

// The "dfttype" shown in each row position, in order; the font grid lists these kinds only.
const std::vector<int32_t>& FontGridKindOrder();

constexpr int32_t FONTGRID_COL_ORDER = 0;
constexpr int32_t FONTGRID_COL_ITEM = 1;
constexpr int32_t FONTGRID_COL_FONT = 2;  // first of the five font columns
constexpr int32_t FONTGRID_COLUMN_COUNT = FONTGRID_COL_FONT + FONT_COLUMN_COUNT;

class CFontGridModel {
 public:
  // Rebuilds the list from the host's fonts: for each kind of the row order the fonts of that
  // kind in list order; orders renumbered 1..n; the modified flag clear.
  void Load(const std::vector<CHxDrawfontdat>& fonts);
  int32_t RowCount() const { return static_cast<int32_t>(m_fonts.size()); }
  const CHxDrawfontdat* Row(int32_t row) const;
  std::wstring CellText(int32_t col, int32_t row) const;
  // False when the value is refused (the cell keeps the old value).
  bool SetDouble(int32_t row, int32_t col, double value);
  bool SetDropList(int32_t row, int32_t col, int32_t position);
  // A font from the picker: the size through the size rule first; a refused size takes nothing.
  bool SetFontPick(int32_t row, const CFontPick& pick);

  bool IsModified() const { return m_modified; }
  // The list the host writes back (every font listed, orders renumbered).
  const std::vector<CHxDrawfontdat>& Fonts() const { return m_fonts; }

 private:
  bool Store(int32_t row, FontTake taken, const CFontValues& values);
  std::vector<CHxDrawfontdat> m_fonts;
  bool m_modified = false;
};

// Control ids of the font dialog (template 902).
enum : uint32_t {
  IDC_FONT_VIEW_JIS = 10001,
  IDC_FONT_VIEW_ANSI = 10002,
  IDC_FONT_DXF_JIS = 10003,
  IDC_FONT_DXF_ANSI = 10004,
  IDC_FONT_ACAD_NONE = 10101,
  IDC_FONT_ACAD_SIZE = 10102,
  IDC_FONT_ACAD_LOOKS = 10103,
  // The captions beside the four scale edits.
  IDC_FONT_VIEW_JIS_LABEL = 14160,
  IDC_FONT_VIEW_ANSI_LABEL = 14161,
  IDC_FONT_DXF_JIS_LABEL = 14162,
  IDC_FONT_DXF_ANSI_LABEL = 14163,
};

// The table of the font dialog's own controls: the two scale groups and the AutoCAD mode.
COptionForm FontScalesForm();

}  // namespace dw::layouter
