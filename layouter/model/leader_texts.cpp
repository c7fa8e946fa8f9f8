// The upward and downward leader text dialogs without the toolkit.
#include "layouter/model/leader_texts.h"

#include <algorithm>
#include <utility>

#include "base/app/range_check.h"
#include "layouter/model/belt_option_strings.h"
#include "layouter/model/format_setup_forms.h"
#include "layouter/model/leader_setup.h"
#include "layouter/model/leader_strings.h"

namespace dw::layouter {

namespace {

// Builds the upward and downward leader text dialogs as option tables and moves their values
// between a record copy and the dialog state. Loading, or a confirmed reset, fills the lists, the
// form and the route-number format. Confirming and cancelling share one Write function per dialog:
// it either applies the differences or, with checkOnly, returns at the first one. Load has to come
// before Store or Differs, because Write compares whatever the state holds at that moment. The
// downward dialog edits only a text part, so it wraps that part in a temporary CHxDrawFormdat to
// reach it by key.
COptionForm LeaderTextUpForm() {
  using namespace option;
  COptionForm form;
  form.fields.push_back(ChoiceField(L"mnumfrac"));
  form.controls.push_back(Choice(IDC_LDRUP_FRACTION, L"mnumfrac",
                                 {IDS_LDR_FRAC_NORMAL, IDS_LDR_FRAC_FEED_YES, IDS_LDR_FRAC_FEED_NO,
                                  IDS_LDR_FRAC_REVERSE_YES, IDS_LDR_FRAC_REVERSE_NO},
                                 IDC_LDR_LABEL_FIRST + 0, IDS_LDR_FRACTION));
  const struct {
    const wchar_t* key;
    uint32_t id, text;
  } texts[] = {{L"mlinpipetx", IDC_LDRUP_INPIPE, IDS_LDR_INFLOW_PIPE},
               {L"mloutpipetx", IDC_LDRUP_OUTPIPE, IDS_LDR_OUTFLOW_PIPE},
               {L"mllasttx", IDC_LDRUP_LAST, IDS_LDR_FLOW_END},
               {L"mlinqtx", IDC_LDRUP_INQ, IDS_LDR_EXTERNAL_INFLOW},
               {L"mloutqtx", IDC_LDRUP_OUTQ, IDS_LDR_OUTFLOW}};
  // Labels run on from the fraction's: the five texts take LABEL_FIRST + 1 to + 5 and the sub pipe
  // edit further down takes + 6, so a row added to the table moves that label along too.
  uint32_t label = IDC_LDR_LABEL_FIRST + 1;
  for (const auto& t : texts) {
    form.fields.push_back(TextField(t.key));
    form.controls.push_back(Edit(t.id, t.key, label++, t.text));
  }
  // The button names no value, so the table neither reads nor writes anything for it; the
  // route-number format it stands for travels separately in m_routeNumbers.
  OptionControl detail;
  detail.id = IDC_LDRUP_DETAIL;
  detail.type = OptionControlType::Button;
  detail.textId = IDS_LDR_DETAIL;
  form.controls.push_back(detail);
  form.fields.push_back(TextField(L"mlsubpipetx"));
  form.fields.push_back(TruthField(L"mleadinsub"));
  form.controls.push_back(Edit(IDC_LDRUP_SUBPIPE, L"mlsubpipetx", label++, IDS_LDR_DEPUTY));
  form.controls.push_back(Check(IDC_LDRUP_INSUB, L"mleadinsub", IDS_LDR_DEPUTY_INFLOW));
  OptionControl initial = detail;
  initial.id = IDC_LDR_INITIAL;
  initial.textId = IDS_LDR_INITIAL;
  form.controls.push_back(initial);
  return form;
}

// Up to 255 characters pass without touching the exchange; from 256 on, the length goes to the
// range check and its result decides. The key is captured by value because the check lives on in
// the form after this call.
OptionCheck LengthCheck(const std::wstring& key, uint32_t focus) {
  return OptionCheck{focus, [key](const COptionForm& f, CDataExchange& dx) {
                       const size_t length = f.Text(key).size();
                       if (length <= 255) return true;
                       return XRDDV_NotGreaterThanInt(&dx, static_cast<int32_t>(length), 255);
                     }};
}

// The route-number group is built by hand, the three text groups from a table. Validate walks the
// checks in the order they are added here, so the first refused text is looked for in section,
// slope, bottom level order, with the prefix before the suffix.
COptionForm LeaderTextLowForm() {
  using namespace option;
  COptionForm form;
  form.fields.push_back(TruthField(L"lleadrnumon"));
  form.fields.push_back(ChoiceField(L"lleadrtgapmode"));
  form.fields.push_back(NumberField(L"lleadrtgap"));
  form.controls.push_back(Frame(IDC_LDR_LABEL_FIRST + 0, IDS_LDR_ROUTE_TEXT));
  form.controls.push_back(Check(IDC_LDRLOW_RNUM, L"lleadrnumon", IDS_LDR_DRAW));
  OptionControl detail;
  detail.id = IDC_LDRLOW_DETAIL;
  detail.type = OptionControlType::Button;
  detail.textId = IDS_LDR_DETAIL;
  form.controls.push_back(detail);
  OptionControl gapLabel;
  gapLabel.id = IDC_LDRLOW_GAP_LABEL;
  gapLabel.type = OptionControlType::Note;
  gapLabel.textId = IDS_LDR_GAP_LABEL;
  form.controls.push_back(gapLabel);
  form.controls.push_back(Radio(IDC_LDRLOW_GAP_AUTO, L"lleadrtgapmode", 0, IDS_LDR_AUTO));
  form.controls.push_back(Radio(IDC_LDRLOW_GAP_SPECIFY, L"lleadrtgapmode", 1, IDS_LDR_SPECIFY));
  form.controls.push_back(Double(IDC_LDRLOW_GAP, L"lleadrtgap", IDC_LDR_LABEL_FIRST + 1, IDS_LDR_MM));
  form.controls.push_back(EndFrame());
  form.enabling.push_back(OptionRule{{IDC_LDRLOW_DETAIL, IDC_LDRLOW_GAP_LABEL, IDC_LDRLOW_GAP_AUTO, IDC_LDRLOW_GAP_SPECIFY},
                                     [](const COptionForm& f) { return f.Truth(L"lleadrnumon"); }});
  // The gap edit and its unit label need both conditions: with the switch off they stay disabled
  // even while the radio pair still holds 1.
  form.enabling.push_back(OptionRule{{IDC_LDRLOW_GAP, IDC_LDR_LABEL_FIRST + 1}, [](const COptionForm& f) {
                                       return f.Truth(L"lleadrnumon") && f.Int(L"lleadrtgapmode") == 1;
                                     }});
  // Each group is spaced four label ids from the next: the first has its frame at + 2, the prefix
  // label at + 3 and the suffix label at + 4, and the second starts at + 6. A further label per
  // group has to fit into that spacing.
  const struct {
    const wchar_t *on, *prefix, *suffix;
    uint32_t frame, frameText, onId, prefixId, suffixId, labels;
  } groups[] = {{L"lleadsecon", L"llsectx1", L"llsectx2", IDC_LDR_LABEL_FIRST + 2, IDS_LDR_PIPE_SECTION, IDC_LDRLOW_SECON,
                 IDC_LDRLOW_SECTX1, IDC_LDRLOW_SECTX2, IDC_LDR_LABEL_FIRST + 3},
                {L"lleadslanton", L"llslanttx1", L"llslanttx2", IDC_LDR_LABEL_FIRST + 6, IDS_LDR_SLOPE_TEXT,
                 IDC_LDRLOW_SLANTON, IDC_LDRLOW_SLANTTX1, IDC_LDRLOW_SLANTTX2, IDC_LDR_LABEL_FIRST + 7},
                {L"lleadinvon", L"llinvtx1", L"llinvtx2", IDC_LDR_LABEL_FIRST + 10, IDS_LDR_BOTTOM_TEXT, IDC_LDRLOW_INVON,
                 IDC_LDRLOW_INVTX1, IDC_LDRLOW_INVTX2, IDC_LDR_LABEL_FIRST + 11}};
  for (const auto& g : groups) {
    form.fields.push_back(TruthField(g.on));
    form.fields.push_back(TextField(g.prefix));
    form.fields.push_back(TextField(g.suffix));
    form.controls.push_back(Frame(g.frame, g.frameText));
    form.controls.push_back(Check(g.onId, g.on, IDS_LDR_DRAWING));
    form.controls.push_back(Edit(g.prefixId, g.prefix, g.labels, IDS_LDR_PREFIX));
    form.controls.push_back(Edit(g.suffixId, g.suffix, g.labels + 1, IDS_LDR_SUFFIX));
    std::vector<uint32_t> live{g.prefixId, g.suffixId, g.labels, g.labels + 1};
    // Only the bottom level group has this extra switch. It must join the live list before the
    // rule below copies that list, otherwise it would stay enabled while its group is switched
    // off.
    if (g.onId == IDC_LDRLOW_INVON) {
      form.fields.push_back(TruthField(L"lleadinvaddpm"));
      form.controls.push_back(Check(IDC_LDRLOW_ADDPM, L"lleadinvaddpm", IDS_LDR_PLUS_MINUS));
      live.push_back(IDC_LDRLOW_ADDPM);
    }
    form.controls.push_back(EndFrame());
    // The rule outlives the loop and the local table, so it captures a string of its own instead
    // of a reference to the row.
    const std::wstring on = g.on;
    form.enabling.push_back(OptionRule{live, [on](const COptionForm& f) { return f.Truth(on); }});
    form.checks.push_back(LengthCheck(g.prefix, g.prefixId));
    form.checks.push_back(LengthCheck(g.suffix, g.suffixId));
  }
  OptionControl initial = detail;
  initial.id = IDC_LDR_INITIAL;
  initial.textId = IDS_LDR_INITIAL;
  form.controls.push_back(initial);
  return form;
}

// A record that carries a lower-leader text part, for the form's key access.
CHxDrawFormdat WithLowerText(const CHxDrawFormdat::CLdrLowerData::CLdrTextData& text) {
  // The holder is a copy: values written through it do not reach the text passed in, and a caller
  // that wants them has to copy the part back, as Write does.
  CHxDrawFormdat holder;
  holder.GetLdrLowerData().SetLdrTextData(text);
  return holder;
}

}  // namespace

// ---- lists -------------------------------------------------------------------------------

void LeaderTextList::Load(const std::wstring& value) {
  // The first entry becomes selected whatever was selected before; an empty list gets -1, which
  // CanEdit refuses.
  entries = SplitLeaderList(value);
  selection = entries.empty() ? -1 : 0;
}

void LeaderTextList::Add(const std::wstring& text) {
  entries.push_back(text);
  selection = static_cast<int32_t>(entries.size()) - 1;
}

// Without a valid selection nothing happens. Erasing and inserting at the same index keeps both
// the entry's place and the selection.
void LeaderTextList::Edit(const std::wstring& text) {
  if (!CanEdit() || entries[static_cast<size_t>(selection)] == text) return;
  entries.erase(entries.begin() + selection);
  entries.insert(entries.begin() + selection, text);
}

// The selection keeps its index, so the next entry moves under it, and it steps back only past the
// end: with three entries and selection 2, two entries and selection 1 remain.
void LeaderTextList::Delete() {
  if (!CanEdit()) return;
  entries.erase(entries.begin() + selection);
  if (entries.empty()) selection = -1;
  else if (selection >= static_cast<int32_t>(entries.size())) selection = static_cast<int32_t>(entries.size()) - 1;
}

// ---- upward ------------------------------------------------------------------------------

CLeaderTextUpModel::CLeaderTextUpModel() : m_form(LeaderTextUpForm()) {}

// Raises the flag without comparing, so Store and Differs report an edit even when the data equals
// the stored format. Only Load lowers it again.
void CLeaderTextUpModel::SetRouteNumbers(const RoutenumFormatData& data) {
  m_routeNumbers = data;
  m_detailEdited = true;
}

// Shared by Load and the reset. It only fills the dialog state, so the record passed in keeps its
// own values, including its route-number mode.
void CLeaderTextUpModel::LoadFrom(CHxDrawFormdat& record) {
  m_new.Load(record.GetMlnewmholetx());
  m_old.Load(record.GetMloldmholetx());
  CLeaderOptionRecord keys(record);
  m_form.Read(keys);
  m_routeNumbers = record.GetMLeadRoutenumFormatData();
  m_routeNumbers.SetMode(0);
}

void CLeaderTextUpModel::Load() {
  m_detailEdited = false;
  LoadFrom(m_record);
}

// The defaults go into the dialog state only; m_record stays as it was, so they count as
// differences until Store writes them. The detail flag also survives a reset.
bool CLeaderTextUpModel::ResetToDefaults() {
  if (!ConfirmLeaderReset()) return false;
  CHxDrawFormdat fresh;
  fresh.Initialize(m_defaults);
  LoadFrom(fresh);
  return true;
}

// In a check-only pass each branch returns before its setter, so the record is not modified. A
// storing pass goes through all parts and remembers whether one of them differed.
bool CLeaderTextUpModel::Write(CHxDrawFormdat& record, bool checkOnly) {
  bool changed = false;
  // The lists are compared in joined form, the form in which the record holds them, so a changed
  // order of lines is a difference too.
  const std::wstring newTexts = JoinLeaderList(m_new.entries), oldTexts = JoinLeaderList(m_old.entries);
  if (newTexts != record.GetMlnewmholetx()) {
    if (checkOnly) return true;
    record.SetMlnewmholetx(newTexts);
    changed = true;
  }
  if (oldTexts != record.GetMloldmholetx()) {
    if (checkOnly) return true;
    record.SetMloldmholetx(oldTexts);
    changed = true;
  }
  // The table's values: the fraction, the five texts; the route-number format as a whole
  // before the deputy pipe, as the dialog has always stored them.
  CLeaderOptionRecord keys(record);
  if (m_form.Write(keys, checkOnly)) {
    if (checkOnly) return true;
    changed = true;
  }
  if (m_routeNumbers != record.GetMLeadRoutenumFormatData()) {
    if (checkOnly) return true;
    record.SetMLeadRoutenumFormatData(m_routeNumbers);
    changed = true;
  }
  // A check-only pass gets here only when no value differed, so its answer is then the detail flag
  // alone.
  return changed || m_detailEdited;
}

bool CLeaderTextUpModel::Store() { return Write(m_record, false); }

bool CLeaderTextUpModel::Differs() {
  CHxDrawFormdat scratch(m_record);
  return Write(scratch, true);
}

// ---- downward ----------------------------------------------------------------------------

CLeaderTextLowModel::CLeaderTextLowModel() : m_form(LeaderTextLowForm()) {}

void CLeaderTextLowModel::SetRouteNumbers(const RoutenumFormatData& data) {
  m_routeNumbers = data;
  m_detailEdited = true;
}

// The index is a position in the list, not an order number: with 1, 2, 3 listed, index 2 gives 1,
// 3, 2. The first entry and positions outside the list are ignored.
void CLeaderTextLowModel::MoveUp(int32_t index) {
  if (index <= 0 || index >= static_cast<int32_t>(m_order.size())) return;
  std::swap(m_order[static_cast<size_t>(index)], m_order[static_cast<size_t>(index - 1)]);
}

// Testing index + 1 keeps the last entry in place and also refuses index 0 on an empty list.
void CLeaderTextLowModel::MoveDown(int32_t index) {
  if (index < 0 || index + 1 >= static_cast<int32_t>(m_order.size())) return;
  std::swap(m_order[static_cast<size_t>(index)], m_order[static_cast<size_t>(index + 1)]);
}

void CLeaderTextLowModel::LoadFrom(const CHxDrawFormdat::CLdrLowerData::CLdrTextData& text) {
  CHxDrawFormdat holder = WithLowerText(text);
  CLeaderOptionRecord keys(holder);
  m_form.Read(keys);
  m_routeNumbers = text.GetLLeadRoutenumFormatData();
  // The order list: only in a drawing mode and from three numbers in 1 to 3; otherwise the
  // list keeps the entries it has. In mode 1 the bottom level (3) is never listed, and a
  // damaged order cannot bring a number twice.
  if (m_mode == 0) return;
  std::vector<int32_t> stored;
  for (int index = 0; index < 3; ++index) stored.push_back(text.GetLleadtxtorder(index));
  // One number out of range rejects the whole set: stored 1, 0, 2 leaves m_order as it was instead
  // of listing 1, 2.
  if (std::any_of(stored.begin(), stored.end(), [](int32_t n) { return n < 1 || n > 3; })) return;
  std::vector<int32_t> order;
  // The list can therefore be shorter than three: in mode 1 a stored 3, 1, 2 lists 1, 2, and in
  // mode 2 a stored 2, 2, 1 lists 2, 1.
  for (int32_t n : stored) {
    if (m_mode == 1 && n == 3) continue;
    if (std::find(order.begin(), order.end(), n) != order.end()) continue;
    order.push_back(n);
  }
  m_order = order;
}

// m_mode has to be set before this call, since it decides whether and how the order list is
// filled.
void CLeaderTextLowModel::Load() {
  m_detailEdited = false;
  LoadFrom(m_text);
}

// As in the upward dialog, the stored text part is left alone. In mode 0 the order list keeps its
// entries through the reset as well.
bool CLeaderTextLowModel::ResetToDefaults() {
  if (!ConfirmLeaderReset()) return false;
  CHxDrawFormdat::CLdrLowerData::CLdrTextData fresh;
  fresh.Initialize(m_defaults);
  LoadFrom(fresh);
  return true;
}

bool CLeaderTextLowModel::Write(CHxDrawFormdat::CLdrLowerData::CLdrTextData& text, bool checkOnly) {
  CHxDrawFormdat holder = WithLowerText(text);
  CLeaderOptionRecord keys(holder);
  bool changed = m_form.Write(keys, checkOnly);
  if (checkOnly && changed) return true;
  // This refers into the holder, so it already contains what the form has just written through the
  // keys.
  CHxDrawFormdat::CLdrLowerData::CLdrTextData& written = holder.GetLdrLowerData().GetLdrTextData();
  if (m_routeNumbers != written.GetLLeadRoutenumFormatData()) {
    if (checkOnly) return true;
    written.SetLLeadRoutenumFormatData(m_routeNumbers);
    changed = true;
  }
  // Only the places the list covers are compared. With two entries in mode 1 the third place is
  // left to the rule below, and an empty list changes no place.
  for (size_t i = 0; i < m_order.size() && i < 3; ++i) {
    if (written.GetLleadtxtorder(static_cast<int>(i)) == m_order[i]) continue;
    if (checkOnly) return true;
    written.SetLleadtxtorder(static_cast<int>(i), m_order[i]);
    changed = true;
  }
  // The check ends before the mode 1 rule, so forcing the third place can never count as a
  // difference.
  if (checkOnly) return false;
  // Mode 1 never draws the bottom level: its place is always the third (not an edit).
  if (m_mode == 1) written.SetLleadtxtorder(2, 3);
  // Copied back even when nothing counted as changed, because the mode 1 rule may have altered the
  // third place.
  text = written;
  return changed || m_detailEdited;
}

// The edited flag is cleared first, so a refused value reports no edit along with its focus id.
uint32_t CLeaderTextLowModel::Store(bool& edited) {
  edited = false;
  if (const uint32_t focus = m_form.Validate()) return focus;
  edited = Write(m_text, false);
  return 0;
}

// A check-only Write here ends with false without looking at the detail flag, unlike the upward
// one, so the flag is added at this point.
bool CLeaderTextLowModel::Differs() {
  CHxDrawFormdat::CLdrLowerData::CLdrTextData scratch(m_text);
  return Write(scratch, true) || m_detailEdited;
}

}  // namespace dw::layouter
