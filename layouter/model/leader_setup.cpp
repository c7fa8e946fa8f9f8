// The leader setup sheet without the toolkit: its five pages as option-form tables over format
// copies.
#include "layouter/model/leader_setup.h"

#include <cmath>
#include <cwctype>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "base/app/resource_override.h"
#include "base/files/message_box.h"
#include "base/text/split.h"
#include "layouter/model/belt_option_strings.h"
#include "layouter/model/format_setup_forms.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/leader_strings.h"

namespace dw::layouter {

namespace {

using LowerBlock = CHxDrawFormdat::CLdrLowerData;
using LowerText = CHxDrawFormdat::CLdrLowerData::CLdrTextData;
using LowerSection = CHxDrawFormdat::CLdrLowerData::CLdrSectionData;

// Pairs the typed getter and setter of one format value behind a common signature, so forms can
// reach values of different types by key through OptionValue alone.
struct LeaderKeyAccess {
  std::function<OptionValue(const CHxDrawFormdat&)> get;
  std::function<void(CHxDrawFormdat&, const OptionValue&)> set;
};

// A wstring becomes a text value and every other type a number: true gives 1.0, an int of 2 gives
// 2.0. The choice must be made with if constexpr, because the cast to double would not compile for
// a wstring.
template <class T>
OptionValue LeaderValueOf(const T& value) {
  if constexpr (std::is_same_v<T, std::wstring>) return OptionValue::Text(value);
  else return OptionValue::Number(static_cast<double>(value));
}

// T is deduced from the setter's parameter, so the conversion follows what the setter takes and
// not what the form delivers. The decay strips const and reference, which lets a setter taking
// const std::wstring& still match the wstring branch.
template <class R, class T>
void LeaderPut(R& record, void (R::*set)(T), const OptionValue& value) {
  using V = std::decay_t<T>;
  // For bool any nonzero number counts as true, and a double passes unchanged. The last branch
  // serves integers and enums and rounds instead of truncating, so 1.9999 is stored as 2 and not
  // as 1.
  if constexpr (std::is_same_v<V, std::wstring>) (record.*set)(value.text);
  else if constexpr (std::is_same_v<V, bool>) (record.*set)(value.number != 0.0);
  else if constexpr (std::is_same_v<V, double>) (record.*set)(value.number);
  else (record.*set)(static_cast<V>(std::lround(value.number)));
}

// Keys are the accessor names in lower case, so Lleadon is filed under "lleadon". Lookups compare
// exactly and do not fold case, so callers must pass the lower-case spelling.
std::wstring LeaderKeyOf(const wchar_t* name) {
  std::wstring key(name);
  for (wchar_t& c : key) c = static_cast<wchar_t>(std::towlower(c));
  return key;
}

// These const and non-const overload pairs let the getter and setter lambdas in the key table use
// the same name to reach a nested record. The non-const ones return references into the format
// itself, so a setter changes the format and not a copy.
const LowerBlock& BlockOf(const CHxDrawFormdat& f) { return f.GetLdrLowerData(); }
LowerBlock& BlockOf(CHxDrawFormdat& f) { return f.GetLdrLowerData(); }
const LowerText& TextOf(const CHxDrawFormdat& f) { return f.GetLdrLowerData().GetLdrTextData(); }
LowerText& TextOf(CHxDrawFormdat& f) { return f.GetLdrLowerData().GetLdrTextData(); }
const LowerSection& SectionOf(const CHxDrawFormdat& f) { return f.GetLdrLowerData().GetLdrSectionData(); }
LowerSection& SectionOf(CHxDrawFormdat& f) { return f.GetLdrLowerData().GetLdrSectionData(); }

// Each entry needs both a Get and a Set with exactly this name on the format class, since the
// table below pastes the names together. Adding an entry here is enough to make its key available
// to the forms.
#define DW_LDR_FORMAT_KEYS                                                                                      \
  K(Lleadon) K(Mleaddraw) K(Mleadtext) K(Mleadtype) K(Mleadslant) K(Mleadmar) K(Mleadbase) K(Mleadbaseglmode) \
  K(Mleadgap) K(Mnumfrac) K(Mlnewmholetx) K(Mloldmholetx) K(Mlinpipetx) K(Mloutpipetx) K(Mllasttx) K(Mlinqtx)  \
  K(Mloutqtx) K(Mlsubpipetx) K(Mleadinsub) K(Ileaddraw) K(Ileadtext) K(Ileadslant) K(Ileadmar) K(Ileadmargl)   \
  K(Ileadmarla) K(Ileadbase) K(Ileadbaseglmode) K(Ileadgap) K(Ilinttx) K(Ilglcngtx) K(Illatertx) K(Mlsecvaltx) \
  K(Mlohaultx) K(Gleaddraw) K(Gleadtext) K(Gleadslant) K(Gleadgap) K(Gleadrange)
// These values live in the lower-leader block inside the format, so their accessors are looked up
// on LowerBlock. The two lists that follow do the same for the text and section records nested one
// level deeper.
#define DW_LDR_BLOCK_KEYS                                                                                      \
  K(Lleaddraw) K(Lleadtext) K(Lleadhlengfix) K(Leadhleng) K(Lleadinpipedir) K(Lleadoutpipedir) K(Lleadtype) \
  K(Lleadhigap) K(Lleadwidgap)
#define DW_LDR_TEXT_KEYS                                                                                    \
  K(Lleadrnumon) K(Lleadrtgapmode) K(Lleadrtgap) K(Lleadsecon) K(Llsectx1) K(Llsectx2) K(Lleadslanton) \
  K(Llslanttx1) K(Llslanttx2) K(Lleadinvon) K(Llinvtx1) K(Llinvtx2) K(Lleadinvaddpm)
// The keys made from these three names, "bdsecwid1" to "bdsecwid3", are put together from a number
// in LeaderSectionForm, so renaming one here breaks that form without a compile error.
#define DW_LDR_SECTION_KEYS K(Bdsecwid1) K(Bdsecwid2) K(Bdsecwid3)

// The table is built on the first call and only read afterwards. All four lists share one key
// space: a name that appeared in two of them would compile, and the later entry would replace the
// earlier one.
const std::unordered_map<std::wstring, LeaderKeyAccess>& LeaderKeys() {
  static const std::unordered_map<std::wstring, LeaderKeyAccess> table = [] {
    std::unordered_map<std::wstring, LeaderKeyAccess> keys;
// K(Lleadon) expands to an entry "lleadon" whose getter calls GetLleadon and whose setter passes
// &CHxDrawFormdat::SetLleadon to LeaderPut. The lambdas capture nothing, so the static table holds
// no reference to any particular format.
#define K(Name)                                                                                           \
  keys[LeaderKeyOf(L## #Name)] = {[](const CHxDrawFormdat& f) { return LeaderValueOf(f.Get##Name()); }, \
                                  [](CHxDrawFormdat& f, const OptionValue& v) { LeaderPut(f, &CHxDrawFormdat::Set##Name, v); }};
    // The list expands with whatever K means at this point, which is why K is undefined and
    // defined anew before each list: the same pattern then goes to the format, the block, the text
    // record and the section record in turn.
    DW_LDR_FORMAT_KEYS
#undef K
#define K(Name)                                                                                                 \
  keys[LeaderKeyOf(L## #Name)] = {[](const CHxDrawFormdat& f) { return LeaderValueOf(BlockOf(f).Get##Name()); }, \
                                  [](CHxDrawFormdat& f, const OptionValue& v) { LeaderPut(BlockOf(f), &LowerBlock::Set##Name, v); }};
    DW_LDR_BLOCK_KEYS
#undef K
#define K(Name)                                                                                                \
  keys[LeaderKeyOf(L## #Name)] = {[](const CHxDrawFormdat& f) { return LeaderValueOf(TextOf(f).Get##Name()); }, \
                                  [](CHxDrawFormdat& f, const OptionValue& v) { LeaderPut(TextOf(f), &LowerText::Set##Name, v); }};
    DW_LDR_TEXT_KEYS
#undef K
#define K(Name)                                                                                                   \
  keys[LeaderKeyOf(L## #Name)] = {[](const CHxDrawFormdat& f) { return LeaderValueOf(SectionOf(f).Get##Name()); }, \
                                  [](CHxDrawFormdat& f, const OptionValue& v) { LeaderPut(SectionOf(f), &LowerSection::Set##Name, v); }};
    DW_LDR_SECTION_KEYS
#undef K
    return keys;
  }();
  return table;
}

// Label numbers run through the whole sheet without overlap: 0 on the flow page, 1 to 5 upper, 6
// to 11 lower, 12 to 17 middle, 18 to 22 spacing. A new label needs a number outside these.
uint32_t LeaderLabel(int32_t n) { return IDC_LDR_LABEL_FIRST + static_cast<uint32_t>(n); }

// The ground kind of a reference position "Ground line" (index 2) only.
void AddBase(COptionForm& form, const std::wstring& base, const std::wstring& groundKind, uint32_t baseId,
             uint32_t groundId, uint32_t label) {
  using namespace option;
  form.fields.push_back(ChoiceField(base));
  form.fields.push_back(ChoiceField(groundKind));
  // The order of entries matters: the rule at the end of this function compares the chosen index
  // with 2, which is the ground entry only while it stands third.
  form.controls.push_back(
      Choice(baseId, base, {IDS_LDR_BASE_HIGHEST, IDS_LDR_BASE_DL, IDS_LDR_BASE_GROUND}, label, IDS_LDR_BASE));
  form.controls.push_back(
      Choice(groundId, groundKind, {IDS_LDR_GL_PLANNED, IDS_LDR_GL_EXISTING, IDS_LDR_GL_MAIN, IDS_LDR_GL_MANHOLE}));
  // The lambda captures the key by value because the rule is kept in the form and runs long after
  // this call; a captured reference to the parameter would dangle by then.
  form.enabling.push_back(OptionRule{{groundId}, [base](const COptionForm& f) { return f.Int(base) == 2; }});
}

// "Use initial value" on every page; the section button shown only where the page has it.
void AddPageButtons(COptionForm& form, bool section) {
  OptionControl initial;
  initial.id = IDC_LDR_INITIAL;
  initial.type = OptionControlType::Button;
  initial.textId = IDS_LDR_INITIAL;
  // Copying the first button carries over its type, so only the id and the text are replaced.
  OptionControl sectionButton = initial;
  sectionButton.id = IDC_LDR_SECTION;
  sectionButton.textId = IDS_LDR_SECTION_BUTTON;
  form.controls.push_back(sectionButton);
  form.controls.push_back(initial);
  // A page without the section button still gets the control and hides it with a rule that is
  // always false, so the set of shared buttons is the same on every page.
  if (!section) form.visibility.push_back(OptionRule{{IDC_LDR_SECTION}, [](const COptionForm&) { return false; }});
}

OptionControl LeaderButton(uint32_t id, uint32_t textId) {
  OptionControl button;
  button.id = id;
  button.type = OptionControlType::Button;
  button.textId = textId;
  return button;
}

}  // namespace

// An unknown key returns false and leaves the value as the caller passed it.
bool CLeaderOptionRecord::Get(const std::wstring& key, OptionValue& value) const {
  const auto found = LeaderKeys().find(key);
  if (found == LeaderKeys().end()) return false;
  value = found->second.get(m_format);
  return true;
}

// An unknown key returns false and changes nothing in the format. For a known key the number or
// text is converted to the setter's own type in LeaderPut.
bool CLeaderOptionRecord::Set(const std::wstring& key, const OptionValue& value) {
  const auto found = LeaderKeys().find(key);
  if (found == LeaderKeys().end()) return false;
  found->second.set(m_format, value);
  return true;
}

bool CLeaderOptionRecord::HasKey(const std::wstring& key) { return LeaderKeys().count(key) != 0; }

// The simplest page: one list bound to one key. It adds no range check, as its only input is a
// choice among fixed entries, and it asks for the section button to be hidden.
COptionForm LeaderFlowForm() {
  using namespace option;
  COptionForm form;
  form.fields.push_back(ChoiceField(L"lleadon"));
  form.controls.push_back(Choice(IDC_LDR_FLOW, L"lleadon",
                                 {IDS_LDR_DONT_DRAW, IDS_LDR_FLOW_DOWN, IDS_LDR_FLOW_UP, IDS_LDR_FLOW_BOTH},
                                 LeaderLabel(0), IDS_LDR_DRAW_LEADER));
  AddPageButtons(form, false);
  return form;
}

// One list on this page stands for two stored values, whether the string is drawn and its type.
// That takes three fields: one that only reads and feeds the list, and two that only write and
// split the chosen entry up again.
COptionForm LeaderUpperForm() {
  using namespace option;
  COptionForm form;
  form.fields.push_back(TruthField(L"mleaddraw"));
  // The list shows "mleadtype" + 1 while "mleadtext" is set; "Don't draw" keeps the stored type
  // (the page puts it into "mleadtypeKept" when it loads).
  OptionField shown = ChoiceField(L"mleadtext");
  // Renaming the field separates the list's value in the form from the stored key. With writes
  // off, the list index never lands in "mleadtext" itself; an index of 2 there would not be a
  // plain yes or no.
  shown.name = L"mleadstring";
  shown.writes = false;
  // The decoder receives the value of "mleadtext" and fetches the type itself. Text 1 with type 1
  // gives entry 2, horizontal; text 0 gives entry 0 whatever the type is.
  shown.decode = [](const IOptionRecord& record, const OptionValue& text) {
    OptionValue type;
    record.Get(L"mleadtype", type);
    return OptionValue::Number(text.number != 0.0 ? std::round(type.number) + 1 : 0.0);
  };
  form.fields.push_back(shown);
  OptionField text = TruthField(L"mleadtext");
  // This field is not read because its value is derived from the list when the form is written:
  // entries 1 and 2 both store 1, entry 0 stores 0.
  text.reads = false;
  text.encode = [](const COptionForm& f) { return OptionValue::Number(f.Int(L"mleadstring") != 0 ? 1.0 : 0.0); };
  form.fields.push_back(text);
  OptionField type = ChoiceField(L"mleadtype");
  type.reads = false;
  // Reverses the shift made by the decoder: entry 2 stores type 1. For entry 0 the type comes from
  // "mleadtypeKept", so that value must be in the form before any write; Load and ResetToDefaults
  // both put it there.
  type.encode = [](const COptionForm& f) {
    const int32_t entry = f.Int(L"mleadstring");
    return OptionValue::Number(entry != 0 ? entry - 1 : f.Int(L"mleadtypeKept"));
  };
  form.fields.push_back(type);
  for (const wchar_t* key : {L"mleadslant", L"mleadmar", L"mleadgap"}) form.fields.push_back(NumberField(key));
  form.controls.push_back(Check(IDC_LDR_UP_DRAW, L"mleaddraw", IDS_LDR_DRAW_LEADER));
  form.controls.push_back(Choice(IDC_LDR_UP_STRING, L"mleadstring",
                                 {IDS_LDR_DONT_DRAW, IDS_LDR_VERTICAL, IDS_LDR_HORIZONTAL}, LeaderLabel(1),
                                 IDS_LDR_DRAW_STRING));
  form.controls.push_back(Double(IDC_LDR_UP_SLANT, L"mleadslant", LeaderLabel(2), IDS_LDR_SLANT));
  form.controls.push_back(Double(IDC_LDR_UP_MAR, L"mleadmar", LeaderLabel(3), IDS_LDR_VERTICAL_SPACING));
  AddBase(form, L"mleadbase", L"mleadbaseglmode", IDC_LDR_UP_BASE, IDC_LDR_UP_BASEGL, LeaderLabel(4));
  form.controls.push_back(Double(IDC_LDR_UP_GAP, L"mleadgap", LeaderLabel(5), IDS_LDR_GAP));
  form.controls.push_back(LeaderButton(IDC_LDR_UP_TEXTS, IDS_LDR_STRING_BUTTON));
  // The last argument names the control that belongs to the value, so that a refused page can
  // report where the focus should go. The slant is limited to 0 to 90, the gap to 0 to 1000.
  form.checks.push_back(DoubleRangeCheck(L"mleadslant", 0, 90, IDC_LDR_UP_SLANT));
  form.checks.push_back(DoubleRangeCheck(L"mleadgap", 0, 1000, IDC_LDR_UP_GAP));
  AddPageButtons(form, true);
  return form;
}

// Uses the same split of one list into two stored values as the upper page, but without the shift
// by one and without a kept type.
COptionForm LeaderLowerForm() {
  using namespace option;
  COptionForm form;
  form.fields.push_back(TruthField(L"lleaddraw"));
  // The list shows "lleadtype" while "lleadtext" is set; its entry is stored as the type itself.
  OptionField shown = ChoiceField(L"lleadtext");
  shown.name = L"lleadstring";
  shown.writes = false;
  // Text 1 with type 2 shows entry 2, on top, and text 0 shows entry 0. Type numbers start at 1
  // here, because entry 0 is taken by "Don't draw".
  shown.decode = [](const IOptionRecord& record, const OptionValue& text) {
    OptionValue type;
    record.Get(L"lleadtype", type);
    return OptionValue::Number(text.number != 0.0 ? std::round(type.number) : 0.0);
  };
  form.fields.push_back(shown);
  OptionField text = TruthField(L"lleadtext");
  text.reads = false;
  text.encode = [](const COptionForm& f) { return OptionValue::Number(f.Int(L"lleadstring") != 0 ? 1.0 : 0.0); };
  form.fields.push_back(text);
  OptionField type = ChoiceField(L"lleadtype");
  type.reads = false;
  // Entry 3 stores type 3, and entry 0 stores type 0 along with text 0, so choosing "Don't draw"
  // does not preserve the earlier type.
  type.encode = [](const COptionForm& f) { return OptionValue::Number(f.Int(L"lleadstring")); };
  form.fields.push_back(type);
  form.fields.push_back(TruthField(L"lleadhlengfix"));
  form.fields.push_back(NumberField(L"leadhleng"));
  form.fields.push_back(ChoiceField(L"lleadinpipedir"));
  form.fields.push_back(ChoiceField(L"lleadoutpipedir"));
  form.fields.push_back(NumberField(L"lleadhigap"));
  form.fields.push_back(NumberField(L"lleadwidgap"));
  form.controls.push_back(Check(IDC_LDR_LOW_DRAW, L"lleaddraw", IDS_LDR_DRAW_LINE));
  form.controls.push_back(Choice(IDC_LDR_LOW_TEXT, L"lleadstring",
                                 {IDS_LDR_DONT_DRAW, IDS_LDR_LOW_UNDER, IDS_LDR_LOW_ON_TOP, IDS_LDR_VERTICAL},
                                 LeaderLabel(6), IDS_LDR_DRAW_TEXT));
  form.controls.push_back(LeaderButton(IDC_LDR_LOW_TEXTS, IDS_LDR_TEXT_BUTTON));
  form.controls.push_back(Check(IDC_LDR_LOW_FIXED, L"lleadhlengfix", IDS_LDR_FIXED_HORIZON));
  form.controls.push_back(Double(IDC_LDR_LOW_LENGTH, L"leadhleng", LeaderLabel(7), IDS_LDR_LENGTH));
  form.controls.push_back(Choice(IDC_LDR_LOW_INDIR, L"lleadinpipedir",
                                 {IDS_LDR_DIR_DRAWING, IDS_LDR_DIR_LEFT, IDS_LDR_DIR_RIGHT, IDS_LDR_DIR_INFLOW},
                                 LeaderLabel(8), IDS_LDR_INFLOW_DIR));
  form.controls.push_back(Choice(IDC_LDR_LOW_OUTDIR, L"lleadoutpipedir",
                                 {IDS_LDR_DIR_DRAWING, IDS_LDR_DIR_LEFT, IDS_LDR_DIR_RIGHT, IDS_LDR_DIR_OUTFLOW},
                                 LeaderLabel(9), IDS_LDR_OUTFLOW_DIR));
  form.controls.push_back(Double(IDC_LDR_LOW_HIGAP, L"lleadhigap", LeaderLabel(10), IDS_LDR_GAP_HEIGHT));
  form.controls.push_back(Double(IDC_LDR_LOW_WIDGAP, L"lleadwidgap", LeaderLabel(11), IDS_LDR_GAP_WIDTH));
  form.checks.push_back(DoubleRangeCheck(L"leadhleng", 0, 1000, IDC_LDR_LOW_LENGTH));
  // "Leader text..." is live when the page opens and afterwards follows the list.
  form.enabling.push_back(
      OptionRule{{IDC_LDR_LOW_TEXTS}, [](const COptionForm& f) { return !f.Has(L"lowTextsLive") || f.Truth(L"lowTextsLive"); }});
  // "lowTextsLive" is missing until the user first works the list, and the rule above treats
  // missing as enabled; so the button starts live even when the list shows entry 0. The value
  // belongs to no field and is never written to the format. The form must already hold the new
  // choice when this runs.
  form.onCommand = [](COptionForm& f, uint32_t control) {
    if (control == IDC_LDR_LOW_TEXT) f.Set(L"lowTextsLive", f.Int(L"lleadstring") != 0 ? 1.0 : 0.0);
  };
  AddPageButtons(form, true);
  return form;
}

// Whether the text is drawn is a plain check box on this page, so its values map one to one to
// stored keys and no derived fields are needed.
COptionForm LeaderMidForm() {
  using namespace option;
  COptionForm form;
  form.fields.push_back(TruthField(L"ileaddraw"));
  form.fields.push_back(TruthField(L"ileadtext"));
  for (const wchar_t* key : {L"ileadslant", L"ileadmar", L"ileadmargl", L"ileadmarla", L"ileadgap"})
    form.fields.push_back(NumberField(key));
  form.controls.push_back(Check(IDC_LDR_MID_DRAW, L"ileaddraw", IDS_LDR_DRAW_LINE));
  form.controls.push_back(Check(IDC_LDR_MID_TEXT, L"ileadtext", IDS_LDR_DRAW_TEXT));
  form.controls.push_back(LeaderButton(IDC_LDR_MID_TEXTS, IDS_LDR_TEXT_BUTTON));
  form.controls.push_back(Double(IDC_LDR_MID_SLANT, L"ileadslant", LeaderLabel(12), IDS_LDR_SLANT));
  form.controls.push_back(Double(IDC_LDR_MID_MAR, L"ileadmar", LeaderLabel(13), IDS_LDR_MAR_UTILITIES));
  form.controls.push_back(Double(IDC_LDR_MID_MARGL, L"ileadmargl", LeaderLabel(14), IDS_LDR_MAR_GROUND));
  form.controls.push_back(Double(IDC_LDR_MID_MARLA, L"ileadmarla", LeaderLabel(15), IDS_LDR_MAR_CONNECTIONS));
  AddBase(form, L"ileadbase", L"ileadbaseglmode", IDC_LDR_MID_BASE, IDC_LDR_MID_BASEGL, LeaderLabel(16));
  form.controls.push_back(Double(IDC_LDR_MID_GAP, L"ileadgap", LeaderLabel(17), IDS_LDR_GAP));
  form.checks.push_back(DoubleRangeCheck(L"ileadslant", 0, 90, IDC_LDR_MID_SLANT));
  form.checks.push_back(DoubleRangeCheck(L"ileadmar", 0, 1000, IDC_LDR_MID_MAR));
  form.checks.push_back(DoubleRangeCheck(L"ileadgap", 0, 1000, IDC_LDR_MID_GAP));
  AddPageButtons(form, true);
  return form;
}

// Both choices here are lists, each stored under its own key, so unlike the upper and lower pages
// the drawing of the text and its unit need no splitting.
COptionForm LeaderSpaceForm() {
  using namespace option;
  COptionForm form;
  form.fields.push_back(ChoiceField(L"gleaddraw"));
  form.fields.push_back(ChoiceField(L"gleadtext"));
  for (const wchar_t* key : {L"gleadslant", L"gleadgap", L"gleadrange"}) form.fields.push_back(NumberField(key));
  form.controls.push_back(Choice(IDC_LDR_SPACE_DRAW, L"gleaddraw",
                                 {IDS_LDR_DONT_DRAW, IDS_LDR_SPACE_ALL, IDS_LDR_SPACE_UTILITIES, IDS_LDR_SPACE_CONNECTIONS},
                                 LeaderLabel(18), IDS_LDR_SPACE_DRAW));
  form.controls.push_back(Choice(IDC_LDR_SPACE_TEXT, L"gleadtext", {IDS_LDR_DONT_DRAW, IDS_LDR_TEXT_M, IDS_LDR_TEXT_MM},
                                 LeaderLabel(19), IDS_LDR_SPACE_TEXT));
  form.controls.push_back(Double(IDC_LDR_SPACE_SLANT, L"gleadslant", LeaderLabel(20), IDS_LDR_SLANT));
  form.controls.push_back(Double(IDC_LDR_SPACE_GAP, L"gleadgap", LeaderLabel(21), IDS_LDR_GAP));
  form.controls.push_back(Double(IDC_LDR_SPACE_RANGE, L"gleadrange", LeaderLabel(22), IDS_LDR_CLEARANCE));
  form.checks.push_back(DoubleRangeCheck(L"gleadslant", 0, 90, IDC_LDR_SPACE_SLANT));
  form.checks.push_back(DoubleRangeCheck(L"gleadgap", 0, 1000, IDC_LDR_SPACE_GAP));
  // The clearance has a tighter upper limit than the gap, 100 against 1000.
  form.checks.push_back(DoubleRangeCheck(L"gleadrange", 0, 100, IDC_LDR_SPACE_RANGE));
  AddPageButtons(form, false);
  return form;
}

COptionForm LeaderMidTextForm() {
  using namespace option;
  COptionForm form;
  // Each row ties a key to its edit control and caption, so the field and the control made from it
  // cannot drift apart. The label numbers start at 0 again and thus reuse numbers of the sheet's
  // pages; this form is a dialog of its own.
  const struct {
    const wchar_t* key;
    uint32_t id, label, text;
  } texts[] = {{L"ilinttx", IDC_LDRMID_INT, IDC_LDR_LABEL_FIRST + 0, IDS_LDR_UTILITIES},
               {L"ilglcngtx", IDC_LDRMID_GLCNG, IDC_LDR_LABEL_FIRST + 1, IDS_LDR_GROUND_CHANGE},
               {L"illatertx", IDC_LDRMID_LATER, IDC_LDR_LABEL_FIRST + 2, IDS_LDR_CONNECTIONS},
               {L"mlsecvaltx", IDC_LDRMID_SECVAL, IDC_LDR_LABEL_FIRST + 3, IDS_LDR_SECTION_VALVE},
               {L"mlohaultx", IDC_LDRMID_OHAUL, IDC_LDR_LABEL_FIRST + 4, IDS_LDR_ACCESS_HOLE}};
  for (const auto& t : texts) {
    form.fields.push_back(TextField(t.key));
    form.controls.push_back(Edit(t.id, t.key, t.label, t.text));
  }
  return form;
}

// Three lists with the same four entries choose what stands in the prefix, middle and suffix
// positions.
COptionForm LeaderSectionForm() {
  using namespace option;
  COptionForm form;
  const std::vector<uint32_t> items{IDS_ITEM_NONE, IDS_ELEMENT_FIGURE, IDS_ELEMENT_DIAMETER, IDS_ELEMENT_MARK};
  const uint32_t labels[] = {IDS_LDR_SEC_PREFIX, IDS_LDR_SEC_MIDDLE, IDS_LDR_SEC_SUFFIX};
  // Keys count from 1 while control ids and captions count from 0: i = 0 gives "bdsecwid1",
  // IDC_LDRSEC_1 and the prefix caption. The ids of the three lists and of their labels must
  // therefore be consecutive.
  for (int32_t i = 0; i < 3; ++i) {
    const std::wstring key = L"bdsecwid" + std::to_wstring(i + 1);
    form.fields.push_back(ChoiceField(key));
    form.controls.push_back(Choice(IDC_LDRSEC_1 + static_cast<uint32_t>(i), key, items,
                                   IDC_LDR_LABEL_FIRST + 10 + static_cast<uint32_t>(i), labels[i]));
  }
  return form;
}

bool ConfirmLeaderReset() {
  // It has to be a named local: it then lives until the dialog has returned, whereas an unnamed
  // temporary would be gone before the dialog opens.
  ZUResourceOverride strings(GetLayouterModuleHandle());
  // The second button, No, is the default, so pressing Enter by reflex does not reset anything.
  // Any result other than Yes counts as a refusal.
  return zun_confirm_dialog(IDS_LDR_RESET_QUESTION, IDS_LDR_CONFIRM, nullptr, nullptr, nullptr,
                            MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == static_cast<int32_t>(MsgResult::Yes);
}

// The separator is two characters, a backslash and the letter n, not a line break, so the joined
// list stays on one line. An entry must not contain that pair itself, or it comes back split in
// two. An empty list and a list holding one empty entry both give an empty string.
std::wstring JoinLeaderList(const std::vector<std::wstring>& entries) {
  std::wstring joined;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i) joined += L"\\n";
    joined += entries[i];
  }
  return joined;
}

// Must use the same two-character separator as JoinLeaderList, otherwise stored lists no longer
// come apart where they were joined.
std::vector<std::wstring> SplitLeaderList(const std::wstring& value) {
  std::vector<std::wstring> entries;
  zun_parse_string_empty(value.c_str(), L"\\n", entries);
  return entries;
}

// ---- pages -------------------------------------------------------------------------------

namespace {

// Every page kind needs a case here. A value without one falls through to the empty form at the
// end, which has no fields and so nothing to show or store.
COptionForm LeaderPageForm(CLeaderPageModel::Kind kind) {
  switch (kind) {
    case CLeaderPageModel::FLOW: return LeaderFlowForm();
    case CLeaderPageModel::UPPER: return LeaderUpperForm();
    case CLeaderPageModel::LOWER: return LeaderLowerForm();
    case CLeaderPageModel::MID: return LeaderMidForm();
    case CLeaderPageModel::SPACE: return LeaderSpaceForm();
  }
  return COptionForm();
}

}  // namespace

// Only the form's layout is set up here. The values arrive later, when the sheet has filled the
// page's copy and Load reads it.
CLeaderPageModel::CLeaderPageModel(Kind kind) : m_kind(kind), m_form(LeaderPageForm(kind)) {}

// The page's copy must be filled before this call. Until it has run, the form holds no values from
// the format, and m_opened keeps Store and CheckOnCancel from treating such a form as user input.
void CLeaderPageModel::Load() {
  CLeaderOptionRecord record(m_copy);
  m_form.Read(record);
  // Set separately because no field of the form reads this name. It is set on every page, though
  // only the upper form's type encoder uses it.
  m_form.Set(L"mleadtypeKept", m_copy.GetMleadtype());
  m_opened = true;
}

// Puts the defaults into the form only; the page's copy keeps its values until Store, so a
// cancelled sheet loses nothing. Returns false, with the form untouched, when the user declines.
bool CLeaderPageModel::ResetToDefaults() {
  if (!ConfirmLeaderReset()) return false;
  CHxDrawFormdat fresh;
  if (m_kind == LOWER) {
    // A fresh lower-leader block given the defaults; the rest of the record stays as it is.
    fresh = m_copy;
    CHxDrawFormdat::CLdrLowerData block;
    // Only the block is initialized, and it replaces the one in a full copy of the page's format.
    // Calling Initialize on the whole format, as the other pages do, would reset values outside
    // the block too.
    block.Initialize(m_defaults);
    fresh.SetLdrLowerData(block);
  } else {
    fresh.Initialize(m_defaults);
  }
  CLeaderOptionRecord record(fresh);
  m_form.Read(record);
  // "Don't draw" still keeps the type the page's copy holds.
  m_form.Set(L"mleadtypeKept", m_copy.GetMleadtype());
  return true;
}

// Returns 0 on success, otherwise the id of the control to focus. Validation comes before writing,
// so a refused page leaves its copy entirely unchanged.
uint32_t CLeaderPageModel::Store() {
  // A page that was never shown counts as stored and keeps the copy it was given; writing its
  // unread form would replace good values with empty ones.
  if (!m_opened) return 0;
  if (const uint32_t focus = m_form.Validate()) return focus;
  CLeaderOptionRecord record(m_copy);
  // The flag is only ever switched on here. An earlier edit, such as texts taken from a dialog,
  // stays recorded even if this write reports nothing.
  if (m_form.Write(record, false)) m_edited = true;
  return 0;
}

// Finds out whether cancelling would lose changes. The form is written to a scratch copy, so the
// page's own copy stays as it was, and no validation runs, so out-of-range input does not stop the
// question.
bool CLeaderPageModel::CheckOnCancel() {
  if (!m_opened) return false;
  CHxDrawFormdat scratch(m_copy);
  CLeaderOptionRecord record(scratch);
  if (m_form.Write(record, true)) m_edited = true;
  return m_edited;
}

// ---- middle and section dialogs ----------------------------------------------------------

void CLeaderFormModel::Load() {
  // Unlike the pages, this model has no opened flag, so Load must come before Store or Differs;
  // neither of them checks for it.
  CLeaderOptionRecord record(m_record);
  m_form.Read(record);
}

// Shows the values of a freshly initialized format in the form and leaves m_record alone until
// Store.
bool CLeaderFormModel::ResetToDefaults() {
  if (!ConfirmLeaderReset()) return false;
  CHxDrawFormdat fresh;
  fresh.Initialize(m_defaults);
  CLeaderOptionRecord record(fresh);
  m_form.Read(record);
  return true;
}

// No validation is needed before the write, as neither the middle-text form nor the section form
// registers a check. The result tells the caller whether to take the record over.
bool CLeaderFormModel::Store() {
  CLeaderOptionRecord record(m_record);
  return m_form.Write(record, false);
}

// Runs the same write as Store against a scratch copy, so asking the question does not change
// m_record.
bool CLeaderFormModel::Differs() {
  CHxDrawFormdat scratch(m_record);
  CLeaderOptionRecord record(scratch);
  return m_form.Write(record, true);
}

// ---- the sheet ---------------------------------------------------------------------------

CLeaderSetupModel::CLeaderSetupModel() {
  // StorePages walks the pages in this order, so when several hold bad input, the first one listed
  // here is the one reported.
  for (CLeaderPageModel::Kind kind : {CLeaderPageModel::FLOW, CLeaderPageModel::UPPER, CLeaderPageModel::LOWER,
                                      CLeaderPageModel::MID, CLeaderPageModel::SPACE})
    m_pages.emplace_back(kind);
}

// Gives every page a private copy of the working format, so pages do not see one another's edits
// until Collect. It must run after m_working and m_defaults are set and before the pages load;
// running it again discards what the copies hold.
void CLeaderSetupModel::Distribute() {
  for (CLeaderPageModel& page : m_pages) {
    page.Copy() = m_working;
    page.SetDefaults(m_defaults);
  }
  // The text copies start from the working format because Collect reads them even if no text
  // dialog was opened; left unfilled, they would overwrite the texts with blanks.
  m_upperText = m_working;
  m_midText = m_working;
}

// Keeps the dialog's whole record for Collect and mirrors texts into the page's copy. Only the
// named values are copied: taking the record whole would overwrite page settings that are stored
// in the copy but not in the dialog.
void CLeaderSetupModel::TakeUpperTexts(const CHxDrawFormdat& edited) {
  m_upperText = edited;
  CHxDrawFormdat& copy = Page(CLeaderPageModel::UPPER).Copy();
  copy.SetMlnewmholetx(edited.GetMlnewmholetx());
  copy.SetMloldmholetx(edited.GetMloldmholetx());
  copy.SetMnumfrac(edited.GetMnumfrac());
  copy.SetMlinpipetx(edited.GetMlinpipetx());
  copy.SetMloutpipetx(edited.GetMloutpipetx());
  copy.SetMllasttx(edited.GetMllasttx());
  copy.SetMlinqtx(edited.GetMlinqtx());
  copy.SetMloutqtx(edited.GetMloutqtx());
  copy.SetMLeadRoutenumFormatData(edited.GetMLeadRoutenumFormatData());
  copy.SetMlsubpipetx(edited.GetMlsubpipetx());
  copy.SetMleadinsub(edited.GetMleadinsub());
  // The texts are not fields of the page's form, so Store could not notice the change; it has to
  // be flagged by hand.
  Page(CLeaderPageModel::UPPER).SetEdited();
}

// Works like TakeUpperTexts: Collect takes the texts from m_midText, while the page's copy is kept
// in step and the page is marked as edited.
void CLeaderSetupModel::TakeMidTexts(const CHxDrawFormdat& edited) {
  m_midText = edited;
  CHxDrawFormdat& copy = Page(CLeaderPageModel::MID).Copy();
  copy.SetIlinttx(edited.GetIlinttx());
  copy.SetIlglcngtx(edited.GetIlglcngtx());
  copy.SetIllatertx(edited.GetIllatertx());
  copy.SetMlsecvaltx(edited.GetMlsecvaltx());
  copy.SetMlohaultx(edited.GetMlohaultx());
  Page(CLeaderPageModel::MID).SetEdited();
}

// No separate text copy is kept here. The texts go straight into the block of the page's copy,
// which Collect takes over whole, and the page's form has no text keys that could overwrite them.
void CLeaderSetupModel::TakeLowerTexts(const CHxDrawFormdat::CLdrLowerData::CLdrTextData& edited) {
  Page(CLeaderPageModel::LOWER).Copy().GetLdrLowerData().SetLdrTextData(edited);
  Page(CLeaderPageModel::LOWER).SetEdited();
}

// The section choice belongs to no single page, so it goes directly into the working format and is
// flagged on the sheet itself.
void CLeaderSetupModel::TakeSection(const CHxDrawFormdat& edited) {
  m_working.GetLdrLowerData().SetLdrSectionData(edited.GetLdrLowerData().GetLdrSectionData());
  m_sheetEdited = true;
}

// Stops at the first refusal and sets refusedPage only then. Pages before it have already written
// to their own copies, but the working format is untouched until Collect, so the user can correct
// the input and try again.
uint32_t CLeaderSetupModel::StorePages(CLeaderPageModel::Kind& refusedPage) {
  for (CLeaderPageModel& page : m_pages) {
    if (const uint32_t focus = page.Store()) {
      refusedPage = page.GetKind();
      return focus;
    }
  }
  return 0;
}

// Merges the copies into the working format and expects StorePages to have returned 0 first.
// Values are taken one by one because each copy is a full format: assigning one whole would bring
// back old values for everything the other pages changed.
void CLeaderSetupModel::Collect() {
  CHxDrawFormdat& w = m_working;
  // 1. Inflow and outflow.
  w.SetLleadon(Page(CLeaderPageModel::FLOW).Copy().GetLleadon());
  // 2. Upward leader, then its texts from the text dialog's record copy.
  const CHxDrawFormdat& up = Page(CLeaderPageModel::UPPER).Copy();
  w.SetMleaddraw(up.GetMleaddraw());
  w.SetMleadtext(up.GetMleadtext());
  w.SetMleadtype(up.GetMleadtype());
  w.SetMleadslant(up.GetMleadslant());
  w.SetMleadmar(up.GetMleadmar());
  w.SetMleadbase(up.GetMleadbase());
  w.SetMleadbaseglmode(up.GetMleadbaseglmode());
  w.SetMleadgap(up.GetMleadgap());
  const CHxDrawFormdat& t = m_upperText;
  w.SetMlnewmholetx(t.GetMlnewmholetx());
  w.SetMloldmholetx(t.GetMloldmholetx());
  w.SetMnumfrac(t.GetMnumfrac());
  w.SetMlinpipetx(t.GetMlinpipetx());
  w.SetMloutpipetx(t.GetMloutpipetx());
  w.SetMllasttx(t.GetMllasttx());
  w.SetMlinqtx(t.GetMlinqtx());
  w.SetMloutqtx(t.GetMloutqtx());
  // The route-number format without its mode: the format keeps the mode it has.
  RoutenumFormatData routeNumbers = t.GetMLeadRoutenumFormatData();
  // The mode must be read before the setter on the next line replaces the stored data. If the
  // working format has mode 2 and the dialog's copy mode 0, the result has mode 2 and everything
  // else from the dialog.
  routeNumbers.SetMode(w.GetMLeadRoutenumFormatData().GetMode());
  w.SetMLeadRoutenumFormatData(routeNumbers);
  // This text and the seven after it, up to Mlstationtx, come only from m_upperText;
  // TakeUpperTexts does not mirror them into the page's copy.
  w.SetMlinherittx(t.GetMlinherittx());
  w.SetMlybranchtx(t.GetMlybranchtx());
  w.SetMlcurvetx(t.GetMlcurvetx());
  w.SetMllifttx(t.GetMllifttx());
  w.SetMldowntx(t.GetMldowntx());
  w.SetMlincreasetx(t.GetMlincreasetx());
  w.SetMlcaptx(t.GetMlcaptx());
  w.SetMlstationtx(t.GetMlstationtx());
  w.SetMlsubpipetx(t.GetMlsubpipetx());
  w.SetMleadinsub(t.GetMleadinsub());
  // 3. The lower-leader block, keeping the section choice the working format holds.
  const CHxDrawFormdat::CLdrLowerData::CLdrSectionData section = w.GetLdrLowerData().GetLdrSectionData();
  // The page's block still carries the section choice from when the copies were handed out, so
  // this assignment would undo TakeSection. The choice was saved by value above for that reason; a
  // reference would be overwritten here as well.
  w.SetLdrLowerData(Page(CLeaderPageModel::LOWER).Copy().GetLdrLowerData());
  w.GetLdrLowerData().SetLdrSectionData(section);
  // 4. Middle leader, then its texts.
  const CHxDrawFormdat& mid = Page(CLeaderPageModel::MID).Copy();
  w.SetIleaddraw(mid.GetIleaddraw());
  w.SetIleadtext(mid.GetIleadtext());
  w.SetIleadslant(mid.GetIleadslant());
  w.SetIleadmar(mid.GetIleadmar());
  w.SetIleadmargl(mid.GetIleadmargl());
  w.SetIleadmarla(mid.GetIleadmarla());
  w.SetIleadbase(mid.GetIleadbase());
  w.SetIleadbaseglmode(mid.GetIleadbaseglmode());
  w.SetIleadgap(mid.GetIleadgap());
  // Read from the text copy, which equals the working format as handed out if the dialog was never
  // confirmed, so these lines then change nothing.
  w.SetIlinttx(m_midText.GetIlinttx());
  w.SetIlglcngtx(m_midText.GetIlglcngtx());
  w.SetIllatertx(m_midText.GetIllatertx());
  w.SetMlsecvaltx(m_midText.GetMlsecvaltx());
  w.SetMlohaultx(m_midText.GetMlohaultx());
  // 5. Spaced apart.
  const CHxDrawFormdat& space = Page(CLeaderPageModel::SPACE).Copy();
  w.SetGleaddraw(space.GetGleaddraw());
  w.SetGleadtext(space.GetGleadtext());
  w.SetGleadslant(space.GetGleadslant());
  w.SetGleadgap(space.GetGleadgap());
  w.SetGleadrange(space.GetGleadrange());
}

// Input still sitting in a form is not seen here: a page's flag reflects it only after Store or
// CheckOnCancel has compared the form with the copy.
bool CLeaderSetupModel::IsEdit() const {
  if (m_sheetEdited) return true;
  for (const CLeaderPageModel& page : m_pages)
    if (page.IsEdited()) return true;
  return false;
}

}  // namespace dw::layouter
