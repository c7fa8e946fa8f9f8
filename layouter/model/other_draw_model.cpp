// The drawing setup sheet without the toolkit: four pages over copies of the working format.
#include "layouter/model/other_draw_model.h"

#include <cwctype>
#include <filesystem>
#include <system_error>

#include "base/files/path_text.h"
#include "layouter/model/drawing_setup_strings.h"
#include "layouter/model/format_setup_forms.h"
#include "layouter/model/option_keys.h"

namespace dw::layouter {

namespace {

// A switch that shows set only for a stored 1 ("comittype", "pressslantflg").
OptionField OtherDrawOnlyOneField(const std::wstring& key) {
  // Starts from the ordinary truth field and replaces the decoding alone, so saving still follows
  // TruthField. The exact comparison is sound for integers, which a double holds exactly: a stored
  // 2 decodes to 0.0.
  OptionField field = option::TruthField(key);
  field.decode = [](const IOptionRecord&, const OptionValue& stored) {
    return OptionValue::Number(stored.number == 1.0 ? 1.0 : 0.0);
  };
  return field;
}

// A text-only entry with no key, so it stores nothing. It gets no id either, and the enabling
// rules name controls by id, so they do not reach it.
OptionControl OtherDrawNote(uint32_t textId) {
  OptionControl note;
  note.type = OptionControlType::Note;
  note.textId = textId;
  return note;
}

bool OtherDrawSameFileName(const std::wstring& a, const std::wstring& b) {
  // Must come first: it keeps b[i] within range in the loop below.
  if (a.size() != b.size()) return false;
  // Compares character by character with no path normalization: "Mark.dxf" equals "mark.DXF", but
  // "a/m.dxf" and "a\m.dxf" differ.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i]))) return false;
  return true;
}

}  // namespace

// The fields say which keys the page reads and saves, and their order becomes the page's key
// order; the controls tie dialog ids to those keys. A new setting needs an entry in both lists,
// and its key must exist in the format's key table.
COptionForm OtherDrawPipeForm() {
  using namespace option;
  COptionForm form;
  auto& f = form.fields;
  f.push_back(TruthField(L"inpipehalf"));
  f.push_back(OtherDrawOnlyOneField(L"comittype"));
  f.push_back(TruthField(L"openpipetop"));
  f.push_back(ChoiceField(L"slantunit"));
  f.push_back(OtherDrawOnlyOneField(L"pressslantflg"));
  f.push_back(TextField(L"pressslanttx"));
  f.push_back(TruthField(L"pressspen"));
  for (const wchar_t* key : {L"comitleng", L"cextleng", L"scalepipe"}) f.push_back(NumberField(key));
  f.push_back(ChoiceField(L"doublepipemode"));
  f.push_back(NumberField(L"doublepipe"));
  f.push_back(NumberField(L"scaleint"));
  f.push_back(ChoiceField(L"mhledgeinv"));

  auto& c = form.controls;
  c.push_back(Check(IDC_ODP_HALF_CIRCLE, L"inpipehalf", IDS_OD_HALF_CIRCLE));
  c.push_back(Check(IDC_ODP_BOTH_ENDS, L"comittype", IDS_OD_BOTH_ENDS));
  c.push_back(Check(IDC_ODP_OPEN_TOP, L"openpipetop", IDS_OD_OPEN_TOP));
  // The 0 stands where other rows pass the id of a label control; this row has no such label for a
  // rule to dim.
  c.push_back(Choice(IDC_ODP_SLANT_MODE, L"slantunit", {IDS_OD_PER_MILLE, IDS_OD_PER_CENT, IDS_OD_RATIO}, 0,
                     IDS_OD_SLANT_MODE));
  c.push_back(Check(IDC_ODP_PRESS_TEXT_ON, L"pressslantflg", IDS_OD_PRESS_TEXT_ON));
  c.push_back(Edit(IDC_ODP_PRESS_TEXT, L"pressslanttx", IDC_ODP_PRESS_TEXT_LABEL, IDS_OD_PRESS_TEXT));
  c.push_back(Check(IDC_ODP_PRESS_PEN, L"pressspen", IDS_OD_PRESS_PEN));
  c.push_back(Double(IDC_ODP_OMIT_LENGTH, L"comitleng", 0, IDS_OD_OMIT_LENGTH));
  c.push_back(Double(IDC_ODP_CENTER_EXTENSION, L"cextleng", 0, IDS_OD_CENTER_EXTENSION));
  c.push_back(Double(IDC_ODP_SCALE_PIPE, L"scalepipe", 0, IDS_OD_SCALE_PIPE));
  c.push_back(OtherDrawNote(IDS_OD_DOUBLE_LINE));
  // Both radio buttons share one key, and the number is the value each stands for: 0 by diameter,
  // 1 by wall. Two buttons therefore need a single field.
  c.push_back(Radio(IDC_ODP_BY_DIAMETER, L"doublepipemode", 0, IDS_OD_BY_DIAMETER));
  c.push_back(Radio(IDC_ODP_BY_WALL, L"doublepipemode", 1, IDS_OD_BY_WALL));
  c.push_back(Double(IDC_ODP_DOUBLE_MIN, L"doublepipe", 0, IDS_OD_DOUBLE_MIN));
  c.push_back(Double(IDC_ODP_SCALE_UTILITY, L"scaleint", 0, IDS_OD_SCALE_UTILITY));
  c.push_back(Choice(IDC_ODP_BOTTOM_LEVEL, L"mhledgeinv", {IDS_OD_END_INVERTS, IDS_OD_CENTRE_INVERTS}, 0,
                     IDS_OD_BOTTOM_LEVEL));

  // The label is listed with its edit box so that both dim together. The condition reads the
  // form's current value, not the stored record, so it follows the check box before anything is
  // saved.
  form.enabling.push_back(OptionRule{{IDC_ODP_PRESS_TEXT, IDC_ODP_PRESS_TEXT_LABEL},
                                     [](const COptionForm& v) { return v.Truth(L"pressslantflg"); }});
  // Each check pairs a key with the control that edits it; keep the two in step when a key moves
  // to another control.
  form.checks.push_back(DoubleRangeCheck(L"comitleng", 0, 100, IDC_ODP_OMIT_LENGTH));
  form.checks.push_back(DoubleRangeCheck(L"scalepipe", 0, 10, IDC_ODP_SCALE_PIPE));
  form.checks.push_back(DoubleRangeCheck(L"doublepipe", 0, 10, IDC_ODP_DOUBLE_MIN));
  form.checks.push_back(DoubleRangeCheck(L"scaleint", 0, 10, IDC_ODP_SCALE_UTILITY));
  return form;
}

COptionForm OtherDrawDrawingForm() {
  using namespace option;
  COptionForm form;
  auto& f = form.fields;
  f.push_back(TruthField(L"glmarkdraw"));
  // Compared without regard to case by the page itself (SaveFormdat).
  OptionField file = TextField(L"glmarkfile");
  // Leaves the storing of this field to SaveFormdat, which has its own comparison. The field stays
  // in the list, so its key still enters Keys() and the sheet collects it.
  file.writes = false;
  f.push_back(file);
  f.push_back(ChoiceField(L"glmarkglmode"));
  for (const wchar_t* key : {L"glmarkgap", L"glmarkscl", L"glmarkmin"}) f.push_back(NumberField(key));
  f.push_back(TruthField(L"realmhole"));
  for (const wchar_t* key : {L"realmholeglmode", L"mholeglmode", L"drawsecinfoleaderbase"}) f.push_back(ChoiceField(key));
  for (const wchar_t* key : {L"wlinedraw", L"awlinedraw", L"gllinedraw"}) f.push_back(TruthField(key));
  // "Draw graphic data" set stores 0.
  OptionField graphic = TruthField(L"spindxf");
  // A stored 0 shows the box set, and other values, 1 or 5 alike, show it cleared.
  graphic.decode = [](const IOptionRecord&, const OptionValue& stored) {
    return OptionValue::Number(stored.number == 0.0 ? 1.0 : 0.0);
  };
  // Must stay the exact opposite of the decoding above: a stored 0 shows as set and is encoded as
  // 0 again. With one of the two changed alone, opening the page and pressing OK would flip the
  // setting.
  graphic.encode = [](const COptionForm& v) { return OptionValue::Number(v.Truth(L"spindxf") ? 0.0 : 1.0); };
  f.push_back(graphic);

  const std::vector<uint32_t> threeGrounds{IDS_OD_PLANNED, IDS_OD_EXISTING, IDS_OD_MAIN_PIPE};
  // The extra entry is appended at the end, so the first three keep the same positions in both
  // lists.
  std::vector<uint32_t> fourGrounds = threeGrounds;
  fourGrounds.push_back(IDS_OD_PLANNED_EXISTING);
  auto& c = form.controls;
  c.push_back(Check(IDC_ODD_GROUND_SYMBOL, L"glmarkdraw", IDS_OD_GROUND_SYMBOL));
  c.push_back(Edit(IDC_ODD_SYMBOL_FILE, L"glmarkfile", 0, IDS_OD_SYMBOL_FILE));
  // Built by hand because it has no key and stores nothing; it carries an id so that the rule
  // below can dim it with the file name.
  OptionControl browse;
  browse.id = IDC_ODD_BROWSE;
  browse.type = OptionControlType::Button;
  browse.textId = IDS_OD_BROWSE;
  c.push_back(browse);
  c.push_back(Choice(IDC_ODD_TARGET_GROUND, L"glmarkglmode", fourGrounds, IDC_ODD_TARGET_GROUND_LABEL,
                     IDS_OD_TARGET_GROUND));
  c.push_back(Double(IDC_ODD_SYMBOL_GAP, L"glmarkgap", IDC_ODD_SYMBOL_GAP_LABEL, IDS_OD_SYMBOL_GAP));
  c.push_back(Double(IDC_ODD_SYMBOL_SCALE, L"glmarkscl", IDC_ODD_SYMBOL_SCALE_LABEL, IDS_OD_SYMBOL_SCALE));
  c.push_back(Double(IDC_ODD_SYMBOL_MIN, L"glmarkmin", IDC_ODD_SYMBOL_MIN_LABEL, IDS_OD_SYMBOL_MIN));
  c.push_back(Check(IDC_ODD_OUTLINE, L"realmhole", IDS_OD_OUTLINE));
  c.push_back(Choice(IDC_ODD_OUTLINE_GROUND, L"realmholeglmode", threeGrounds, IDC_ODD_OUTLINE_GROUND_LABEL,
                     IDS_OD_OUTLINE_GROUND));
  c.push_back(Choice(IDC_ODD_VERTICAL_GROUND, L"mholeglmode", threeGrounds, 0, IDS_OD_VERTICAL_GROUND));
  c.push_back(Choice(IDC_ODD_SEGMENT_BASE, L"drawsecinfoleaderbase", {IDS_OD_BAND_TOP, IDS_OD_DATUM_LINE}, 0,
                     IDS_OD_SEGMENT_BASE));
  c.push_back(Check(IDC_ODD_WATER_LINE, L"wlinedraw", IDS_OD_WATER_LINE));
  c.push_back(Check(IDC_ODD_DYNAMIC_LINE, L"awlinedraw", IDS_OD_DYNAMIC_LINE));
  c.push_back(Check(IDC_ODD_CHANGE_LINE, L"gllinedraw", IDS_OD_CHANGE_LINE));
  c.push_back(Check(IDC_ODD_GRAPHIC_DATA, L"spindxf", IDS_OD_GRAPHIC_DATA));

  // The check box itself is left out of the dimmed ids; if it were listed, clearing it would leave
  // no way to set it again.
  form.enabling.push_back(OptionRule{{IDC_ODD_SYMBOL_FILE, IDC_ODD_BROWSE, IDC_ODD_TARGET_GROUND,
                                      IDC_ODD_TARGET_GROUND_LABEL, IDC_ODD_SYMBOL_GAP, IDC_ODD_SYMBOL_GAP_LABEL,
                                      IDC_ODD_SYMBOL_SCALE, IDC_ODD_SYMBOL_SCALE_LABEL, IDC_ODD_SYMBOL_MIN,
                                      IDC_ODD_SYMBOL_MIN_LABEL},
                                     [](const COptionForm& v) { return v.Truth(L"glmarkdraw"); }});
  form.enabling.push_back(OptionRule{{IDC_ODD_OUTLINE_GROUND, IDC_ODD_OUTLINE_GROUND_LABEL},
                                     [](const COptionForm& v) { return v.Truth(L"realmhole"); }});
  form.checks.push_back(DoubleRangeCheck(L"glmarkgap", 0, 100, IDC_ODD_SYMBOL_GAP));
  form.checks.push_back(DoubleRangeCheck(L"glmarkscl", 0, 10000, IDC_ODD_SYMBOL_SCALE));
  form.checks.push_back(DoubleRangeCheck(L"glmarkmin", 0, 100, IDC_ODD_SYMBOL_MIN));
  return form;
}

// Three radio buttons share "flowarw" with the values 0, 1 and 2, so the rule below can recognize
// "none" by the value 0.
COptionForm OtherDrawArrowForm() {
  using namespace option;
  COptionForm form;
  form.fields.push_back(ChoiceField(L"flowarw"));
  for (const wchar_t* key : {L"farwgap", L"farwmargin", L"farwleng", L"farwtopleng", L"farwang"})
    form.fields.push_back(NumberField(key));
  auto& c = form.controls;
  c.push_back(Radio(IDC_ODA_NONE, L"flowarw", 0, IDS_GD_NONE));
  c.push_back(Radio(IDC_ODA_PER_ROUTE, L"flowarw", 1, IDS_OD_PER_ROUTE));
  c.push_back(Radio(IDC_ODA_PER_SPAN, L"flowarw", 2, IDS_OD_PER_SPAN));
  c.push_back(Double(IDC_ODA_GAP, L"farwgap", IDC_ODA_GAP_LABEL, IDS_OD_ARROW_GAP));
  c.push_back(Double(IDC_ODA_MARGIN, L"farwmargin", IDC_ODA_MARGIN_LABEL, IDS_OD_ARROW_MARGIN));
  c.push_back(Double(IDC_ODA_LENGTH, L"farwleng", IDC_ODA_LENGTH_LABEL, IDS_GD_ARROW_LENGTH));
  c.push_back(Double(IDC_ODA_TIP, L"farwtopleng", IDC_ODA_TIP_LABEL, IDS_OD_ARROW_TIP));
  c.push_back(Double(IDC_ODA_ANGLE, L"farwang", IDC_ODA_ANGLE_LABEL, IDS_OD_ARROW_ANGLE));
  // "None" dims the labels only; the values stay editable.
  form.enabling.push_back(OptionRule{
      {IDC_ODA_GAP_LABEL, IDC_ODA_MARGIN_LABEL, IDC_ODA_LENGTH_LABEL, IDC_ODA_TIP_LABEL, IDC_ODA_ANGLE_LABEL},
      [](const COptionForm& v) { return v.Int(L"flowarw") != 0; }});
  form.checks.push_back(DoubleRangeCheck(L"farwmargin", 0, 1000, IDC_ODA_MARGIN));
  form.checks.push_back(DoubleRangeCheck(L"farwleng", 0, 100, IDC_ODA_LENGTH));
  form.checks.push_back(DoubleRangeCheck(L"farwtopleng", 0, 100, IDC_ODA_TIP));
  form.checks.push_back(DoubleRangeCheck(L"farwang", 0, 360, IDC_ODA_ANGLE));
  return form;
}

COptionForm OtherDrawCodeZeroForm() {
  using namespace option;
  COptionForm form;
  // One row feeds both the field and the control, so key, id and text cannot drift apart. The row
  // order is also the order of the page's keys.
  const struct {
    uint32_t id;
    const wchar_t* key;
    uint32_t text;
  } rows[] = {{IDC_ODZ_LEADER, L"drawcodezeromholeleader", IDS_OD_CZ_LEADER},
              {IDC_ODZ_LINE, L"drawcodezeromholeline", IDS_OD_CZ_LINE},
              {IDC_ODZ_EDGE_LINE, L"drawcodezeromholeedgeline", IDS_OD_CZ_EDGE_LINE},
              {IDC_ODZ_INDIVIDUAL, L"settingcodezeromholebeltline", IDS_OD_CZ_INDIVIDUAL},
              {IDC_ODZ_DRAW, L"drawcodezeromhole", IDS_OD_CZ_DRAW},
              {IDC_ODZ_SUM_MODE, L"sumcodezeromholemode", IDS_OD_CZ_SUM_MODE},
              {IDC_ODZ_BELT_LINE, L"drawcodezeromholebeltline", IDS_OD_CZ_BELT_LINE},
              {IDC_ODZ_BELT_EDGE_LINE, L"drawcodezeromholebeltedgeline", IDS_OD_CZ_BELT_EDGE_LINE},
              {IDC_ODZ_INTERITEM, L"drawcodezeromholebeltinteritemline", IDS_OD_CZ_INTERITEM},
              {IDC_ODZ_EDGE_INTERITEM, L"drawcodezeromholebeltedgeinteritemline", IDS_OD_CZ_EDGE_INTERITEM}};
  for (const auto& row : rows) {
    // The one row that is a choice among three texts; the other nine are check boxes.
    if (row.id == IDC_ODZ_SUM_MODE) {
      form.fields.push_back(ChoiceField(row.key));
      form.controls.push_back(Choice(row.id, row.key, {IDS_OD_CZ_LAYOUT, IDS_OD_CZ_ROUTE, IDS_OD_CZ_EXTENDED},
                                     IDC_ODZ_SUM_MODE_LABEL, row.text));
    } else {
      form.fields.push_back(TruthField(row.key));
      form.controls.push_back(Check(row.id, row.key, row.text));
    }
  }
  // True while both the individual setting and the draw switch are cleared. With
  // "drawcodezeromhole" set to 1 it is false, whatever the individual setting says.
  const auto bandGroup = [](const COptionForm& v) {
    return !v.Truth(L"settingcodezeromholebeltline") && !v.Truth(L"drawcodezeromhole");
  };
  auto& e = form.enabling;
  // The edge-line switch is available while the full line is off, since setting
  // "drawcodezeromholeline" dims it.
  e.push_back(OptionRule{{IDC_ODZ_EDGE_LINE}, [](const COptionForm& v) { return !v.Truth(L"drawcodezeromholeline"); }});
  e.push_back(OptionRule{{IDC_ODZ_DRAW}, [](const COptionForm& v) { return !v.Truth(L"settingcodezeromholebeltline"); }});
  // The two edge controls named here appear again in rules of their own below, so look at both
  // rules before changing when one of them is available.
  e.push_back(OptionRule{{IDC_ODZ_SUM_MODE, IDC_ODZ_SUM_MODE_LABEL, IDC_ODZ_BELT_LINE, IDC_ODZ_INTERITEM,
                          IDC_ODZ_BELT_EDGE_LINE, IDC_ODZ_EDGE_INTERITEM},
                         bandGroup});
  e.push_back(OptionRule{{IDC_ODZ_BELT_EDGE_LINE},
                         [](const COptionForm& v) { return !v.Truth(L"drawcodezeromholebeltline"); }});
  e.push_back(OptionRule{{IDC_ODZ_EDGE_INTERITEM},
                         [](const COptionForm& v) { return !v.Truth(L"drawcodezeromholebeltinteritemline"); }});
  return form;
}

// Builds the form for the page but reads no values; the settings are filled by Load, once formdat
// has been assigned.
COtherDrawPageModel::COtherDrawPageModel(OtherDrawPage page) : m_page(page) {
  switch (page) {
    case OtherDrawPage::Pipe: m_form = OtherDrawPipeForm(); break;
    case OtherDrawPage::Drawing: m_form = OtherDrawDrawingForm(); break;
    case OtherDrawPage::Arrow: m_form = OtherDrawArrowForm(); break;
    case OtherDrawPage::CodeZero: m_form = OtherDrawCodeZeroForm(); break;
  }
  // Takes the fields in table order, including those that the general write skips, because the
  // sheet collects by this list.
  for (const OptionField& field : m_form.fields) m_keys.push_back(field.key);
}

// The record refers to formdat itself, so the page's copy has to be in place before this call;
// Begin assigns it first.
void COtherDrawPageModel::Load() {
  CFormatOptionRecord record(formdat);
  m_form.Read(record);
  edited = false;
}

// Handles the symbol file first and then leaves the remaining keys to the form's Write. In
// compare-only mode a difference in the file name answers at once, and the copy is not touched.
bool COtherDrawPageModel::SaveFormdat(bool compareOnly) {
  CFormatOptionRecord record(formdat);
  bool changed = false;
  if (m_page == OtherDrawPage::Drawing) {
    OptionValue stored;
    record.Get(L"glmarkfile", stored);
    const std::wstring shown = m_form.Text(L"glmarkfile");
    // A change of letter case alone counts as no change and keeps the stored spelling: with
    // "Mark.dxf" stored and "mark.dxf" shown, nothing is written.
    if (!OtherDrawSameFileName(shown, stored.text)) {
      if (compareOnly) return true;
      record.Set(L"glmarkfile", OptionValue::Text(shown));
      changed = true;
    }
  }
  // Write has to stand on the left. With the operands swapped, a changed file name would
  // short-circuit the expression and the page's other settings would not be saved.
  return m_form.Write(record, compareOnly) || changed;
}

// The order must match the enum OtherDrawPage, because Page() uses the enum value as the index
// into this array.
COtherDrawModel::COtherDrawModel()
    : m_pages{COtherDrawPageModel(OtherDrawPage::Pipe), COtherDrawPageModel(OtherDrawPage::Drawing),
              COtherDrawPageModel(OtherDrawPage::Arrow), COtherDrawPageModel(OtherDrawPage::CodeZero)} {}

// The working format must be filled before this call. Each page gets a separate copy, so edits on
// one page reach neither the others nor the working format until UpdateFormdat; calling this again
// discards them.
void COtherDrawModel::Begin() {
  for (COtherDrawPageModel& page : m_pages) {
    page.formdat = working;
    page.Load();
  }
}

// Copies just the listed keys, so the rest of the working format keeps its values. The four pages
// share no key, and that has to stay so: pages are written in array order, and a later, unopened
// page would put its starting value over an earlier page's edit.
void COtherDrawModel::UpdateFormdat() {
  CFormatOptionRecord into(working);
  for (COtherDrawPageModel& page : m_pages) {
    CFormatOptionRecord from(page.formdat);
    for (const std::wstring& key : page.Keys()) {
      OptionValue value;
      // A key that the format table does not know is skipped. Values travel as OptionValue, which
      // is exact for integers: 7 becomes 7.0 and rounds back to 7.
      if (from.Get(key, value)) into.Set(key, value);
    }
  }
}

// The order of the tests matters: with the symbol switched off the file system is not consulted,
// and an empty name is answered before it could be joined to the support folder.
SymbolFileState SymbolFileWarning(bool draw, const std::wstring& file, const std::wstring& supportFolder) {
  if (!draw) return SymbolFileState::Hidden;
  if (file.empty()) return SymbolFileState::Empty;
  std::filesystem::path path = PathFromText(file);
  // "mark.dxf" is looked up inside the support folder, while "sub/mark.dxf" has a parent and is
  // used as it stands.
  if (!path.has_parent_path()) path = PathFromText(supportFolder) / path;
  std::error_code error;
  // The error_code overload reports a failed lookup as false instead of throwing, so an
  // unreachable path counts as Missing, as does a folder of that name.
  return std::filesystem::is_regular_file(path, error) ? SymbolFileState::Found : SymbolFileState::Missing;
}

// Hidden and Found share the default branch and yield 0.
uint32_t SymbolFileTip(SymbolFileState state) {
  switch (state) {
    case SymbolFileState::Empty: return IDS_OD_FILE_EMPTY;
    case SymbolFileState::Missing: return IDS_OD_FILE_MISSING;
    default: return 0;
  }
}

std::wstring SymbolFileStartFolder(const std::wstring& file, const std::wstring& supportFolder) {
  const std::filesystem::path path = PathFromText(file);
  std::error_code error;
  // A bare name has no parent and goes to the fallback. The fallback folder itself is returned
  // without a test that it exists.
  if (path.has_parent_path() && std::filesystem::is_directory(path.parent_path(), error))
    return TextFromPath(path.parent_path());
  return supportFolder;
}

}  // namespace dw::layouter
