// The font setup's records without a window: the font grid's rows and the vector-font scales.
#include "layouter/model/font_dialog_model.h"

#include "base/app/range_check.h"
#include "layouter/model/format_setup_forms.h"
#include "base/text/format.h"
#include "layouter/model/record_grid_strings.h"

namespace dw::layouter {

namespace {

// Keeps an ordered, editable copy of the font records for the grid, and describes the scale and
// AutoCAD controls as a form table. In the grid model, Load fills the list, each setter edits a
// CFontValues copy of one row through a shared font rule, and Store writes it back and raises the
// modified flag only for a real change. The form is separate from the grid: its fields, controls,
// enabling rule and checks are tied together by key strings and control ids.
bool WithoutAutoCad(const COptionForm& form) { return form.Int(L"jacadmode") == 0; }
constexpr double kFontScaleLow = 0.1;
constexpr double kFontScaleHigh = 2.0;

// These keys are spelled again in the controls and checks of FontScalesForm, and the spellings
// must agree.
const wchar_t* const kScaleKeys[] = {L"viewjisscl", L"viewansiscl", L"dxfjisscl", L"dxfansiscl"};

}  // namespace

const std::vector<int32_t>& FontGridKindOrder() {
  // Position decides the row, not the number: kinds 13 and 14 come before 10 to 12. A kind missing
  // here never gets a row.
  static const std::vector<int32_t> order{1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 10, 11, 12};
  return order;
}

void CFontGridModel::Load(const std::vector<CHxDrawfontdat>& fonts) {
  // The argument must not be the list returned by Fonts(), since clearing would empty it before it
  // is read.
  m_fonts.clear();
  for (int32_t kind : FontGridKindOrder())
    for (const CHxDrawfontdat& font : fonts)
      if (font.GetDfttype() == kind) m_fonts.push_back(font);
  // Renumbers the copies only. Fonts of kinds 10, 13 and 1 become rows 1, 13, 10 with orders 1, 2,
  // 3, and this does not count as a modification.
  for (size_t i = 0; i < m_fonts.size(); ++i) m_fonts[i].SetOrder(static_cast<int32_t>(i) + 1);
  m_modified = false;
}

// The pointer leads into the model's own list, so it must not be kept across a Load.
const CHxDrawfontdat* CFontGridModel::Row(int32_t row) const {
  return row >= 0 && row < RowCount() ? &m_fonts[static_cast<size_t>(row)] : nullptr;
}

std::wstring CFontGridModel::CellText(int32_t col, int32_t row) const {
  const CHxDrawfontdat* font = Row(row);
  if (!font) return {};
  if (col == FONTGRID_COL_ORDER) return std::to_wstring(font->GetOrder());
  if (col == FONTGRID_COL_ITEM) return font->GetDfttypeString();
  return FontCellText(FontValuesOf(*font), col - FONTGRID_COL_FONT);
}

// The row is not checked here; each setter has already done so through Row. Unchanged returns true
// but leaves record and flag alone.
bool CFontGridModel::Store(int32_t row, FontTake taken, const CFontValues& values) {
  if (taken == FontTake::Changed) {
    StoreFontValues(values, m_fonts[static_cast<size_t>(row)]);
    m_modified = true;
  }
  return taken != FontTake::Refused;
}

bool CFontGridModel::SetDouble(int32_t row, int32_t col, double value) {
  const CHxDrawfontdat* font = Row(row);
  if (!font) return false;
  CFontValues values = FontValuesOf(*font);
  switch (col - FONTGRID_COL_FONT) {
    // Store takes the values by reference, so it sees the edited copy whichever argument is
    // evaluated first.
    case FONT_COL_SIZE: return Store(row, TakeFontSize(values, value), values);
    case FONT_COL_SPACING: return Store(row, TakeFontSpacing(values, value), values);
    case FONT_COL_SCALE: return Store(row, TakeFontScale(values, value), values);
    default: return false;
  }
}

bool CFontGridModel::SetDropList(int32_t row, int32_t col, int32_t position) {
  const CHxDrawfontdat* font = Row(row);
  if (!font || col != FONTGRID_COL_FONT + FONT_COL_VECTOR) return false;
  CFontValues values = FontValuesOf(*font);
  return Store(row, TakeVectorFont(values, position), values);
}

bool CFontGridModel::SetFontPick(int32_t row, const CFontPick& pick) {
  const CHxDrawfontdat* font = Row(row);
  if (!font) return false;
  CFontValues values = FontValuesOf(*font);
  return Store(row, TakeFontPick(values, pick, FontPickRule::SizeRule), values);
}

COptionForm FontScalesForm() {
  using namespace option;
  COptionForm form;
  form.fields.push_back(ChoiceField(L"jacadmode"));
  for (const wchar_t* scale : kScaleKeys) form.fields.push_back(NumberField(scale));
  form.controls.push_back(Frame(0, IDS_FONT_SCALE_VIEW));
  form.controls.push_back(Double(IDC_FONT_VIEW_JIS, L"viewjisscl", IDC_FONT_VIEW_JIS_LABEL, IDS_FONT_EM_SCALE));
  form.controls.push_back(Double(IDC_FONT_VIEW_ANSI, L"viewansiscl", IDC_FONT_VIEW_ANSI_LABEL, IDS_FONT_HALF_SCALE));
  form.controls.push_back(EndFrame());
  form.controls.push_back(Frame(0, IDS_FONT_SCALE_DXF));
  form.controls.push_back(Double(IDC_FONT_DXF_JIS, L"dxfjisscl", IDC_FONT_DXF_JIS_LABEL, IDS_FONT_EM_SCALE));
  form.controls.push_back(Double(IDC_FONT_DXF_ANSI, L"dxfansiscl", IDC_FONT_DXF_ANSI_LABEL, IDS_FONT_HALF_SCALE));
  form.controls.push_back(EndFrame());
  form.controls.push_back(Frame(0, IDS_FONT_ACAD_MODE));
  form.controls.push_back(Radio(IDC_FONT_ACAD_NONE, L"jacadmode", 0, IDS_FONT_ACAD_NONE));
  form.controls.push_back(Radio(IDC_FONT_ACAD_SIZE, L"jacadmode", 1, IDS_FONT_ACAD_SIZE));
  form.controls.push_back(Radio(IDC_FONT_ACAD_LOOKS, L"jacadmode", 2, IDS_FONT_ACAD_LOOKS));
  form.controls.push_back(EndFrame());
  // The captions are listed with their edits so that both follow the mode together.
  form.enabling.push_back({{IDC_FONT_VIEW_JIS, IDC_FONT_VIEW_ANSI, IDC_FONT_DXF_JIS, IDC_FONT_DXF_ANSI,
                            IDC_FONT_VIEW_JIS_LABEL, IDC_FONT_VIEW_ANSI_LABEL, IDC_FONT_DXF_JIS_LABEL,
                            IDC_FONT_DXF_ANSI_LABEL},
                           [](const COptionForm& f) { return f.Int(L"jacadmode") == 0; }});
  // The condition must match the enabling rule above: with mode 1 the edits are disabled and a
  // scale of 2.5 is not checked, while with mode 0 it is out of range.
  form.checks.push_back(DoubleRangeCheck(L"viewjisscl", kFontScaleLow, kFontScaleHigh, IDC_FONT_VIEW_JIS, WithoutAutoCad));
  form.checks.push_back(DoubleRangeCheck(L"viewansiscl", kFontScaleLow, kFontScaleHigh, IDC_FONT_VIEW_ANSI, WithoutAutoCad));
  form.checks.push_back(DoubleRangeCheck(L"dxfjisscl", kFontScaleLow, kFontScaleHigh, IDC_FONT_DXF_JIS, WithoutAutoCad));
  form.checks.push_back(DoubleRangeCheck(L"dxfansiscl", kFontScaleLow, kFontScaleHigh, IDC_FONT_DXF_ANSI, WithoutAutoCad));
  return form;
}

}  // namespace dw::layouter
