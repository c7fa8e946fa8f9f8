// The format's small setup dialogs as option-form tables: paper, datum line, elevation scale, route
// table.
#include "layouter/model/format_setup_forms.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "base/app/range_check.h"
#include "base/app/user_interface.h"
#include "layouter/model/belt_option_strings.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/record_grid_strings.h"

namespace dw::layouter {

namespace {

// Shared by the paper checks and the range checks of this file. For the paper values it is the
// bound itself: 0.00001 is refused and 0.00002 passes.
constexpr double kSetupTolerance = 0.00001;
// The format name and the datum line's prefix and suffix hold at most this many characters.
constexpr size_t kSetupTextLimit = 255;

// Greater than 0.00001, with the paper dialog's own message.
OptionCheck PositiveCheck(const std::wstring& value, uint32_t focus) {
  // The key is captured by copy because the check is stored in the form and runs long after
  // PositiveCheck has returned.
  return OptionCheck{focus, [value](const COptionForm& form, CDataExchange& dx) {
                       if (form.Number(value) > kSetupTolerance) return true;
                       GetUserInterface().MessageBox(LoadLayouterString(IDS_PAPER_GREATER_THAN_ZERO), std::wstring(),
                                                     MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
                       dx.Fail();
                       return false;
                     }};
}

}  // namespace

// The row order is part of the data format: dfdpapertype stores the row index, and PaperForm
// derives each sheet's text id from it. Index 3 is A3 with 420 by 297 and index 10 is MAX. A row
// inserted in the middle would give stored formats another sheet, so new rows belong at the end,
// together with their text. The table is built on the first call and lives until the program ends,
// so references to it stay valid.
const std::vector<CPaperSize>& CPaperSize::Table() {
  static const std::vector<CPaperSize> table{
      {L"A0", 1189, 841}, {L"A1", 841, 594},  {L"A2", 594, 420}, {L"A3", 420, 297}, {L"A4", 297, 210}, {L"B0", 1456, 1030},
      {L"B1", 1030, 728}, {L"B2", 728, 515},  {L"B3", 515, 364}, {L"B4", 364, 257}, {L"MAX", 9999, 841}};
  return table;
}

// Builds a check that tests the shown number against low first and against high only when the
// first test passed. An empty `when` means the value is checked unconditionally; a `when` that
// returns false lets it pass untested. Everything is captured by copy, as the check outlives this
// call.
OptionCheck DoubleRangeCheck(const std::wstring& value, double low, double high, uint32_t focus,
                             std::function<bool(const COptionForm&)> when) {
  return OptionCheck{focus, [value, low, high, when](const COptionForm& form, CDataExchange& dx) {
                       if (when && !when(form)) return true;
                       const double shown = form.Number(value);
                       return XRDDV_GreaterThanDouble(&dx, shown, low, kSetupTolerance) &&
                              XRDDV_NotGreaterThanDouble(&dx, shown, high, kSetupTolerance);
                     }};
}

// Ties the paper keys to their edits and checks, and lets the sheet choice fill in width and
// height. Type and size are stored separately, so a size typed over after choosing a sheet stays
// as typed and the type does not follow it.
COptionForm PaperForm() {
  using namespace option;
  COptionForm form;
  form.fields.push_back(TextField(L"dformname"));
  OptionField type = ChoiceField(L"dfdpapertype");
  // A stored type outside the table shows (and is stored on OK) as the first sheet.
  type.decode = [](const IOptionRecord&, const OptionValue& stored) {
    const auto count = static_cast<double>(CPaperSize::Table().size());
    // With the table's 11 rows a stored 10 is kept, while 11 or -1 becomes 0, which is A0. The
    // result must be a valid row, because the choice list below has one entry per row.
    return OptionValue::Number(stored.number >= 0 && stored.number < count ? stored.number : 0.0);
  };
  form.fields.push_back(std::move(type));
  // These keys are matched by their text, so their spelling ("dfdpaperhight", "dfdxacale") must
  // stay the same here, in the controls, in the checks and in onCommand.
  for (const wchar_t* key : {L"dfdpaperwidth", L"dfdpaperhight", L"dfdxacale", L"dfdyscale"})
    form.fields.push_back(NumberField(key));
  form.controls.push_back(LimitedEdit(IDC_PAPER_NAME, L"dformname", kSetupTextLimit, IDC_PAPER_NAME_LABEL, IDS_PAPER_NAME));
  std::vector<uint32_t> sheets;
  // The sheet texts must have consecutive ids in the order of the table: row 3 shows the text
  // IDS_PAPER_SHEET_FIRST + 3, which therefore has to be the one for A3.
  for (size_t i = 0; i < CPaperSize::Table().size(); ++i) sheets.push_back(IDS_PAPER_SHEET_FIRST + static_cast<uint32_t>(i));
  form.controls.push_back(Choice(IDC_PAPER_SIZE, L"dfdpapertype", sheets, IDC_PAPER_SIZE_LABEL, IDS_PAPER_SIZE));
  form.controls.push_back(Double(IDC_PAPER_WIDTH, L"dfdpaperwidth", IDC_PAPER_WIDTH_LABEL, IDS_PAPER_WIDTH));
  form.controls.push_back(Double(IDC_PAPER_HEIGHT, L"dfdpaperhight", IDC_PAPER_HEIGHT_LABEL, IDS_PAPER_HEIGHT));
  form.controls.push_back(Double(IDC_PAPER_XSCALE, L"dfdxacale", IDC_PAPER_XSCALE_LABEL, IDS_PAPER_XSCALE));
  form.controls.push_back(Double(IDC_PAPER_YSCALE, L"dfdyscale", IDC_PAPER_YSCALE_LABEL, IDS_PAPER_YSCALE));
  form.checks.push_back(TextLengthCheck(L"dformname", kSetupTextLimit, IDC_PAPER_NAME));
  // The length check above bounds the name from the top only; this one refuses the empty name,
  // with a message of its own and the focus on the name edit.
  form.checks.push_back(OptionCheck{IDC_PAPER_NAME, [](const COptionForm& f, CDataExchange& dx) {
                                      if (!f.Text(L"dformname").empty()) return true;
                                      GetUserInterface().MessageBox(LoadLayouterString(IDS_PAPER_ENTER_NAME), std::wstring(),
                                                                    MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
                                      dx.Fail();
                                      return false;
                                    }});
  // All four numbers must lie above the tolerance, so neither a zero nor a negative size or scale
  // gets through.
  form.checks.push_back(PositiveCheck(L"dfdpaperwidth", IDC_PAPER_WIDTH));
  form.checks.push_back(PositiveCheck(L"dfdpaperhight", IDC_PAPER_HEIGHT));
  form.checks.push_back(PositiveCheck(L"dfdxacale", IDC_PAPER_XSCALE));
  form.checks.push_back(PositiveCheck(L"dfdyscale", IDC_PAPER_YSCALE));
  // Acts on the sheet choice alone and returns for the other controls. Picking A3 overwrites width
  // and height with 420 and 297, including values typed before; the two scales are not touched.
  form.onCommand = [](COptionForm& f, uint32_t control) {
    if (control != IDC_PAPER_SIZE) return;
    const std::vector<CPaperSize>& table = CPaperSize::Table();
    const int32_t at = f.Int(L"dfdpapertype");
    // The index is tested again before it is used, because reading outside the vector would be
    // undefined. An index out of range takes row 0, the same fallback as the decode above.
    const CPaperSize& sheet = table[at >= 0 && at < static_cast<int32_t>(table.size()) ? static_cast<size_t>(at) : 0];
    f.Set(L"dfdpaperwidth", sheet.width);
    f.Set(L"dfdpaperhight", sheet.height);
  };
  return form;
}

// The datum line's margins, its prefix and suffix, the digits and two added values. The check box
// for dllengauto decides what the right margin is called, not how it is stored or checked.
COptionForm DatumLineForm() {
  using namespace option;
  COptionForm form;
  for (const wchar_t* key : {L"dlvgap", L"dllgap"}) form.fields.push_back(NumberField(key));
  form.fields.push_back(TruthField(L"dllengauto"));
  form.fields.push_back(NumberField(L"dlrgap"));
  form.fields.push_back(TextField(L"dlfadd"));
  form.fields.push_back(TextField(L"dlradd"));
  form.fields.push_back(ChoiceField(L"dlfig"));
  form.fields.push_back(NumberField(L"dlxplus"));
  form.fields.push_back(NumberField(L"dlyplus"));
  // Id 0 is enough for a frame that no other rule refers to. Each Frame needs its EndFrame, or the
  // controls that follow would land in the wrong group.
  form.controls.push_back(Frame(0, IDS_DL_REFERENCE));
  form.controls.push_back(Double(IDC_DL_VGAP, L"dlvgap", IDC_DL_VGAP_LABEL, IDS_DL_UPPER_MARGIN));
  form.controls.push_back(Double(IDC_DL_LGAP, L"dllgap", IDC_DL_LGAP_LABEL, IDS_DL_LEFT_MARGIN));
  form.controls.push_back(Check(IDC_DL_LINKED, L"dllengauto", IDS_DL_LINKED, true));
  form.controls.push_back(Double(IDC_DL_RGAP, L"dlrgap", IDC_DL_RGAP_LABEL, IDS_DL_RIGHT_PAPER));
  form.controls.push_back(EndFrame());
  form.controls.push_back(Frame(0, IDS_DL_VIEW));
  form.controls.push_back(LimitedEdit(IDC_DL_PREFIX, L"dlfadd", kSetupTextLimit, IDC_DL_PREFIX_LABEL, IDS_DL_PREFIX));
  form.controls.push_back(LimitedEdit(IDC_DL_SUFFIX, L"dlradd", kSetupTextLimit, IDC_DL_SUFFIX_LABEL, IDS_DL_SUFFIX));
  form.controls.push_back(Integer(IDC_DL_DIGITS, L"dlfig", IDC_DL_DIGITS_LABEL, IDS_DL_DIGITS));
  form.controls.push_back(Double(IDC_DL_XPLUS, L"dlxplus", IDC_DL_XPLUS_LABEL, IDS_DL_XPLUS));
  form.controls.push_back(Double(IDC_DL_YPLUS, L"dlyplus", IDC_DL_YPLUS_LABEL, IDS_DL_YPLUS));
  form.controls.push_back(EndFrame());
  // Keyed by the label's id, not the edit's. Only the caption switches between manhole and paper;
  // dlrgap keeps its number, so a value of 20 stays 20 when the box is toggled.
  form.captions[IDC_DL_RGAP_LABEL] = [](const COptionForm& f) {
    return LoadLayouterString(f.Truth(L"dllengauto") ? IDS_DL_RIGHT_MANHOLE : IDS_DL_RIGHT_PAPER);
  };
  // The three margins share the range up to 1000 and each check names its own edit for the focus.
  // dlxplus and dlyplus have no check in this form, so negative values are accepted there.
  form.checks.push_back(DoubleRangeCheck(L"dlvgap", 0, 1000, IDC_DL_VGAP));
  form.checks.push_back(DoubleRangeCheck(L"dllgap", 0, 1000, IDC_DL_LGAP));
  form.checks.push_back(DoubleRangeCheck(L"dlrgap", 0, 1000, IDC_DL_RGAP));
  form.checks.push_back(TextLengthCheck(L"dlfadd", kSetupTextLimit, IDC_DL_PREFIX));
  form.checks.push_back(TextLengthCheck(L"dlradd", kSetupTextLimit, IDC_DL_SUFFIX));
  // The digits are a whole number from 0 to 9; the null condition means that the range holds
  // regardless of the other fields.
  form.checks.push_back(RangeCheck(L"dlfig", 0, 9, IDC_DL_DIGITS, nullptr));
  return form;
}

// Besides the fields and controls, this form carries rules that enable its controls in two levels:
// lvlmkdraw governs most of the marks, and further check boxes govern single edits below it.
COptionForm ElevationForm() {
  using namespace option;
  COptionForm form;
  for (const wchar_t* key : {L"lvlmkdraw", L"lvlmkhifix"}) form.fields.push_back(TruthField(key));
  form.fields.push_back(NumberField(L"lvlmkhi"));
  for (const wchar_t* row : {L"1", L"2", L"3"}) {
    const std::wstring n(row);
    // Row 2 has no "draw" key, as the middle mark has no check box to switch it. The loop thus
    // makes eight fields: three each for rows 1 and 3, and lvlmkgap2 with lvlmkgap2rev for row 2.
    if (n != L"2") form.fields.push_back(TruthField(L"lvlmkgap" + n + L"draw"));
    form.fields.push_back(NumberField(L"lvlmkgap" + n));
    form.fields.push_back(TruthField(L"lvlmkgap" + n + L"rev"));
  }
  for (const wchar_t* key : {L"lvlmkby", L"lvlmkaddpm"}) form.fields.push_back(TruthField(key));
  form.fields.push_back(ChoiceField(L"lvlmkfig"));
  form.fields.push_back(ChoiceField(L"lvlmemoscale"));
  for (const wchar_t* key : {L"lvlmemoleng1", L"lvlmemoleng2"}) form.fields.push_back(NumberField(key));
  form.fields.push_back(TruthField(L"lvlmemoleng2text"));
  for (const wchar_t* key : {L"lvlmemotext1", L"lvlmemotext2"}) form.fields.push_back(NumberField(key));
  form.fields.push_back(ChoiceField(L"lvlmemotxbase"));
  form.fields.push_back(ChoiceField(L"lvlmkstep"));
  form.fields.push_back(NumberField(L"pipedlgap"));
  form.fields.push_back(ChoiceField(L"lvlmkcngstep"));
  form.fields.push_back(ChoiceField(L"lvlmkcng"));

  form.controls.push_back(Check(IDC_LVL_DRAW, L"lvlmkdraw", IDS_LVL_DRAW, true));
  form.controls.push_back(Check(IDC_LVL_FIXED, L"lvlmkhifix", IDS_LVL_FIXED, true));
  form.controls.push_back(Double(IDC_LVL_HEIGHT, L"lvlmkhi", IDC_LVL_HEIGHT_LABEL, IDS_LVL_HEIGHT));
  form.controls.push_back(Check(IDC_LVL_LEFT_DRAW, L"lvlmkgap1draw", IDS_LVL_LEFT, true));
  // No label is passed here, since the check box just before already carries the text for the left
  // mark. The right mark is built the same way; the middle one has no such box and gets a label.
  form.controls.push_back(Double(IDC_LVL_LEFT, L"lvlmkgap1"));
  form.controls.push_back(Check(IDC_LVL_LEFT_REVERSE, L"lvlmkgap1rev", IDS_LVL_REVERSE));
  form.controls.push_back(Double(IDC_LVL_MID, L"lvlmkgap2", IDC_LVL_MID_LABEL, IDS_LVL_MID));
  form.controls.push_back(Check(IDC_LVL_MID_REVERSE, L"lvlmkgap2rev", IDS_LVL_REVERSE));
  form.controls.push_back(Check(IDC_LVL_RIGHT_DRAW, L"lvlmkgap3draw", IDS_LVL_RIGHT, true));
  form.controls.push_back(Double(IDC_LVL_RIGHT, L"lvlmkgap3"));
  form.controls.push_back(Check(IDC_LVL_RIGHT_REVERSE, L"lvlmkgap3rev", IDS_LVL_REVERSE));
  form.controls.push_back(Check(IDC_LVL_BY_LAYOUT, L"lvlmkby", IDS_LVL_BY_LAYOUT));
  form.controls.push_back(Check(IDC_LVL_PLUS_MINUS, L"lvlmkaddpm", IDS_LVL_PLUS_MINUS));
  form.controls.push_back(Integer(IDC_LVL_PRECISION, L"lvlmkfig", IDC_LVL_PRECISION_LABEL, IDS_LVL_PRECISION));
  form.controls.push_back(NextColumn());
  // This frame has a real id, unlike the others, because the rule for lvlmkdraw below enables and
  // disables it with its contents.
  form.controls.push_back(Frame(IDC_LVL_SCALE_FRAME, IDS_LVL_SCALE));
  // Radios with the same key form one group, and the number is what the field holds when that
  // button is chosen. Changing a number would change what stored formats mean.
  form.controls.push_back(Radio(IDC_LVL_PITCH_1M, L"lvlmemoscale", 0, IDS_LVL_PITCH_1M));
  form.controls.push_back(Radio(IDC_LVL_PITCH_5M, L"lvlmemoscale", 1, IDS_LVL_PITCH_5M));
  form.controls.push_back(Double(IDC_LVL_LENGTH_LONG, L"lvlmemoleng1", IDC_LVL_LENGTH_LONG_LABEL, IDS_LVL_LENGTH_LONG));
  form.controls.push_back(Double(IDC_LVL_LENGTH_SHORT, L"lvlmemoleng2", IDC_LVL_LENGTH_SHORT_LABEL, IDS_LVL_LENGTH_SHORT));
  form.controls.push_back(Check(IDC_LVL_CHARACTER_ENTRY, L"lvlmemoleng2text", IDS_LVL_CHARACTER_ENTRY));
  form.controls.push_back(Double(IDC_LVL_TEXT_LONG, L"lvlmemotext1", IDC_LVL_TEXT_LONG_LABEL, IDS_LVL_TEXT_LONG));
  form.controls.push_back(Double(IDC_LVL_TEXT_SHORT, L"lvlmemotext2", IDC_LVL_TEXT_SHORT_LABEL, IDS_LVL_TEXT_SHORT));
  // The field holds the position in this list: 0 is left, 1 middle and 2 right. Reordering the
  // texts would reinterpret stored values.
  form.controls.push_back(Choice(IDC_LVL_TEXT_BASE, L"lvlmemotxbase", {IDS_CRITERIA_LEFT, IDS_CRITERIA_MIDDLE, IDS_CRITERIA_RIGHT},
                                 IDC_LVL_TEXT_BASE_LABEL, IDS_LVL_TEXT_BASE));
  form.controls.push_back(EndFrame());
  form.controls.push_back(Frame(0, IDS_LVL_LINKED_DL));
  form.controls.push_back(Radio(IDC_LVL_DL_STEP_1M, L"lvlmkstep", 0, IDS_LVL_DL_STEP_1M));
  form.controls.push_back(Radio(IDC_LVL_DL_STEP_5M, L"lvlmkstep", 1, IDS_LVL_DL_STEP_5M));
  form.controls.push_back(Double(IDC_LVL_PIPE_DL_GAP, L"pipedlgap", IDC_LVL_PIPE_DL_GAP_LABEL, IDS_LVL_PIPE_DL_GAP));
  // A group of three on one key: 0 and 1 select a step, and 2 stands for no change.
  form.controls.push_back(Radio(IDC_LVL_CHANGE_1M, L"lvlmkcngstep", 0, IDS_LVL_CHANGE_1M));
  form.controls.push_back(Radio(IDC_LVL_CHANGE_5M, L"lvlmkcngstep", 1, IDS_LVL_CHANGE_5M));
  form.controls.push_back(Radio(IDC_LVL_CHANGE_NONE, L"lvlmkcngstep", 2, IDS_LVL_CHANGE_NONE));
  form.controls.push_back(Choice(IDC_LVL_CHANGE_FORMAT, L"lvlmkcng",
                                 {IDS_LVL_CHANGE_DL, IDS_LVL_CHANGE_DL_SCALE, IDS_LVL_CHANGE_DL_ELEVATION},
                                 IDC_LVL_CHANGE_FORMAT_LABEL, IDS_LVL_CHANGE_FORMAT));
  form.controls.push_back(EndFrame());

  // Kept as a named function so that the narrower rules below can copy it. It captures nothing, so
  // it remains usable after this function has returned.
  const auto drawn = [](const COptionForm& f) { return f.Truth(L"lvlmkdraw"); };
  // IDC_LVL_DRAW itself must stay out of this list: once switched off, it could not be switched on
  // again. The edits that also depend on a second check box are left out too and have rules of
  // their own.
  form.enabling.push_back({{IDC_LVL_FIXED, IDC_LVL_LEFT_DRAW, IDC_LVL_RIGHT_DRAW, IDC_LVL_MID_LABEL, IDC_LVL_BY_LAYOUT,
                            IDC_LVL_PLUS_MINUS, IDC_LVL_PRECISION, IDC_LVL_PRECISION_LABEL, IDC_LVL_SCALE_FRAME,
                            IDC_LVL_PITCH_1M, IDC_LVL_PITCH_5M, IDC_LVL_LENGTH_LONG, IDC_LVL_LENGTH_LONG_LABEL,
                            IDC_LVL_LENGTH_SHORT, IDC_LVL_LENGTH_SHORT_LABEL, IDC_LVL_CHARACTER_ENTRY,
                            IDC_LVL_TEXT_LONG, IDC_LVL_TEXT_LONG_LABEL, IDC_LVL_TEXT_SHORT, IDC_LVL_TEXT_SHORT_LABEL,
                            IDC_LVL_TEXT_BASE, IDC_LVL_TEXT_BASE_LABEL},
                           drawn});
  // The rule repeats the test of lvlmkdraw, because this control appears in no other rule. With
  // lvlmkdraw on and lvlmkhifix off, the "fixed" box can be used but the height can't.
  form.enabling.push_back({{IDC_LVL_HEIGHT, IDC_LVL_HEIGHT_LABEL},
                           [drawn](const COptionForm& f) { return drawn(f) && f.Truth(L"lvlmkhifix"); }});
  form.enabling.push_back({{IDC_LVL_LEFT, IDC_LVL_LEFT_REVERSE},
                           [drawn](const COptionForm& f) { return drawn(f) && f.Truth(L"lvlmkgap1draw"); }});
  form.enabling.push_back({{IDC_LVL_RIGHT, IDC_LVL_RIGHT_REVERSE},
                           [drawn](const COptionForm& f) { return drawn(f) && f.Truth(L"lvlmkgap3draw"); }});
  form.checks.push_back(DoubleRangeCheck(L"lvlmkhi", 0, 1000, IDC_LVL_HEIGHT));
  form.checks.push_back(DoubleRangeCheck(L"lvlmkgap1", 0, 1000, IDC_LVL_LEFT));
  form.checks.push_back(DoubleRangeCheck(L"lvlmkgap2", 0, 1000, IDC_LVL_MID));
  form.checks.push_back(DoubleRangeCheck(L"lvlmkgap3", 0, 1000, IDC_LVL_RIGHT));
  form.checks.push_back(RangeCheck(L"lvlmkfig", 0, 9, IDC_LVL_PRECISION, nullptr));
  // The pipe gap has a tighter bound than the heights and gaps above: 100 instead of 1000. A value
  // of 150 would pass there and fails here.
  form.checks.push_back(DoubleRangeCheck(L"pipedlgap", 0, 100, IDC_LVL_PIPE_DL_GAP));
  return form;
}

// The route table's title, position, frame and number column. The frame's check box governs both
// whether its four values can be edited and whether they are checked, so the two must be changed
// together.
COptionForm RouteTableForm() {
  using namespace option;
  COptionForm form;
  form.fields.push_back(TextField(L"rtabletl"));
  for (const wchar_t* key : {L"rtableposx", L"rtableposy"}) form.fields.push_back(NumberField(key));
  form.fields.push_back(TruthField(L"rtablefrm"));
  // Columns and rows are whole numbers, hence ChoiceField with an Integer control, while height
  // and width below are NumberField with Double controls.
  for (const wchar_t* key : {L"rtablecol", L"rtablerow"}) form.fields.push_back(ChoiceField(key));
  for (const wchar_t* key : {L"rtablehi", L"rtablewid"}) form.fields.push_back(NumberField(key));
  form.fields.push_back(TruthField(L"rtablernum"));
  form.controls.push_back(Edit(IDC_RTABLE_TITLE, L"rtabletl", IDC_RTABLE_TITLE_LABEL, IDS_RTABLE_TITLE));
  form.controls.push_back(Double(IDC_RTABLE_POS_X, L"rtableposx", IDC_RTABLE_POS_X_LABEL, IDS_RTABLE_POS_X));
  form.controls.push_back(Double(IDC_RTABLE_POS_Y, L"rtableposy", IDC_RTABLE_POS_Y_LABEL, IDS_RTABLE_POS_Y));
  form.controls.push_back(Frame(0, IDS_RTABLE_FRAME));
  form.controls.push_back(Check(IDC_RTABLE_FRAME, L"rtablefrm", IDS_RTABLE_DRAWING));
  form.controls.push_back(Integer(IDC_RTABLE_COLS, L"rtablecol", IDC_RTABLE_COLS_LABEL, IDS_RTABLE_COLS));
  form.controls.push_back(Integer(IDC_RTABLE_ROWS, L"rtablerow", IDC_RTABLE_ROWS_LABEL, IDS_RTABLE_ROWS));
  form.controls.push_back(Double(IDC_RTABLE_HEIGHT, L"rtablehi", IDC_RTABLE_HEIGHT_LABEL, IDS_RTABLE_HEIGHT));
  form.controls.push_back(Double(IDC_RTABLE_WIDTH, L"rtablewid", IDC_RTABLE_WIDTH_LABEL, IDS_RTABLE_WIDTH));
  form.controls.push_back(EndFrame());
  form.controls.push_back(Frame(0, IDS_RTABLE_ROUTE_NUMBER));
  form.controls.push_back(Check(IDC_RTABLE_ROUTE_NUMBER, L"rtablernum", IDS_RTABLE_DRAWING));
  // Filled in by hand because a button has no record key: it needs just an id, a type and a text.
  // This form sets no onCommand, so pressing it changes none of the fields here.
  OptionControl detail;
  detail.id = IDC_RTABLE_DETAIL;
  detail.type = OptionControlType::Button;
  detail.textId = IDS_RTABLE_DETAIL;
  form.controls.push_back(detail);
  form.controls.push_back(EndFrame());
  // Used for the enabling rule and as the condition of the two count checks, so an edit that is
  // disabled with the frame can't fail its range.
  const auto framed = [](const COptionForm& f) { return f.Truth(L"rtablefrm"); };
  form.enabling.push_back({{IDC_RTABLE_COLS, IDC_RTABLE_ROWS, IDC_RTABLE_HEIGHT, IDC_RTABLE_WIDTH, IDC_RTABLE_COLS_LABEL,
                            IDC_RTABLE_ROWS_LABEL, IDC_RTABLE_HEIGHT_LABEL, IDC_RTABLE_WIDTH_LABEL},
                           framed});
  form.enabling.push_back({{IDC_RTABLE_DETAIL}, [](const COptionForm& f) { return f.Truth(L"rtablernum"); }});
  // With the frame on, 1 to 20 is required; a stored 0 is accepted as long as the frame is off.
  form.checks.push_back(RangeCheck(L"rtablerow", 1, 20, IDC_RTABLE_ROWS, framed));
  form.checks.push_back(RangeCheck(L"rtablecol", 1, 20, IDC_RTABLE_COLS, framed));
  // The pair type is spelled out because the loop needs a list of one deducible type, which bare
  // braces would not give.
  for (const auto& [key, focus] : {std::pair<const wchar_t*, uint32_t>{L"rtablehi", IDC_RTABLE_HEIGHT},
                                   std::pair<const wchar_t*, uint32_t>{L"rtablewid", IDC_RTABLE_WIDTH}}) {
    // A string of its own is made since a structured binding can't be captured by a lambda before
    // C++20, and the check must own its key after the loop ends.
    const std::wstring value(key);
    form.checks.push_back(OptionCheck{focus, [value](const COptionForm& f, CDataExchange& dx) {
                                        // The frame condition stands inside the check, as
                                        // DoubleRangeCheck would also demand an upper bound.
                                        // Height and width are tested against 0 only and have no
                                        // maximum.
                                        if (!f.Truth(L"rtablefrm")) return true;
                                        return XRDDV_NotLessThanDouble(&dx, f.Number(value), 0.0, kSetupTolerance);
                                      }});
  }
  return form;
}

}  // namespace dw::layouter
