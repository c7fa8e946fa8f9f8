// COptionForm: a display-format dialog's values as a table of fields, checks and enabling rules.
#include "layouter/model/option_form.h"

#include <algorithm>
#include <cmath>

#include "base/app/range_check.h"
#include "base/app/user_interface.h"
#include "base/numeric/compare.h"
#include "layouter/model/belt_dialog_model.h"
#include "layouter/model/belt_option_strings.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/record_grid_strings.h"

namespace dw::layouter {

namespace {

// Runs a dialog's table of fields against a record: Read fills the form's values, Write compares
// them with the record and stores the differences, and the checks and rules are evaluated over the
// same values. A value is held under its field's name, while the record is addressed by the
// field's key. A field can replace the standard conversion with its own functions. Read normally
// comes before Write, because a value never set counts as empty and is compared as such. The
// builder functions at the end make the fields, controls and checks that fill a table.
OptionValue KindDecode(OptionKind kind, const OptionValue& stored) {
  switch (kind) {
    case OptionKind::Truth: return OptionValue::Number(stored.number != 0.0 ? 1.0 : 0.0);
    case OptionKind::Choice: return OptionValue::Number(std::round(stored.number));
    case OptionKind::Number: return OptionValue::Number(stored.number);
    case OptionKind::Text: return OptionValue::Text(stored.text);
  }
  return stored;
}

// Only truth values are normalised on the way out, so that any non-zero number is stored as 1; the
// other kinds leave as they are held.
OptionValue KindEncode(OptionKind kind, const OptionValue& shown) {
  if (kind == OptionKind::Truth) return OptionValue::Number(shown.number != 0.0 ? 1.0 : 0.0);
  return shown;
}

// Value returns a reference, so a missing name needs an object that outlives the call.
const OptionValue& EmptyValue() {
  static const OptionValue empty;
  return empty;
}

}  // namespace

// If either side is text, only the texts count. Truth and choice values are compared after
// rounding: 0.9 and 1.2 are equal, 1.4 and 1.6 are not.
bool OptionValuesDiffer(OptionKind kind, const OptionValue& shown, const OptionValue& stored) {
  if (shown.isText || stored.isText) return shown.text != stored.text;
  if (kind == OptionKind::Number) return BeltNumbersDiffer(shown.number, stored.number);
  return std::lround(shown.number) != std::lround(stored.number);
}

void COptionForm::Read(IOptionRecord& record) {
  for (const OptionField& field : fields) {
    if (!field.reads) continue;
    // Made anew for each field, so when Get fills nothing in, the default is decoded and not the
    // previous field's value.
    OptionValue stored;
    record.Get(field.key, stored);
    // A decode function receives the whole record, so a shown value can depend on more than its
    // own key.
    m_values[field.name] = field.decode ? field.decode(record, stored) : KindDecode(field.kind, stored);
  }
  // Runs once all fields are in, so it can derive values from several of them.
  if (afterRead) afterRead(*this, record);
}

// Refreshes the selected fields only: the others keep their current values, and afterRead is not
// run.
void COptionForm::Read(IOptionRecord& record, const std::function<bool(const OptionField&)>& only) {
  for (const OptionField& field : fields) {
    if (!field.reads || !only(field)) continue;
    OptionValue stored;
    record.Get(field.key, stored);
    m_values[field.name] = field.decode ? field.decode(record, stored) : KindDecode(field.kind, stored);
  }
}

// Returns whether a field differed. With checkOnly it stops at the first difference, before any
// Set, and skips afterWrite, so the record is left as it was.
bool COptionForm::Write(IOptionRecord& record, bool checkOnly) const {
  bool changed = false;
  for (const OptionField& field : fields) {
    if (!field.writes) continue;
    const OptionValue shown = field.encode ? field.encode(*this) : KindEncode(field.kind, Value(field.name));
    OptionValue stored;
    record.Get(field.key, stored);
    // Adapts the stored side for the comparison only; what gets written is still the shown value.
    if (field.compareAs) stored = field.compareAs(stored);
    if (!OptionValuesDiffer(field.kind, shown, stored)) continue;
    if (checkOnly) return true;
    record.Set(field.key, shown);
    // Mirrors follow a changed main key only: while the main key agrees with the form, a mirror
    // holding another value is left alone.
    if (!field.mirrorIf || field.mirrorIf(shown))
      for (const std::wstring& mirror : field.mirrors) record.Set(mirror, shown);
    changed = true;
  }
  // Runs even when no field differed, and what it writes does not show in the returned flag.
  if (!checkOnly && afterWrite) afterWrite(*this, record);
  return changed;
}

// Stops at the first failure, so the order of the checks decides which control gets the focus. As
// 0 means that all passed, a check needs a non-zero focus id. Each check has an exchange of its
// own, so no state carries over between them.
uint32_t COptionForm::Validate() const {
  for (const OptionCheck& check : checks) {
    CDataExchange dx(true);
    if (!check.passes(*this, dx)) return check.focus;
  }
  return 0;
}

// Rules add up: a control named in several is enabled only while all of them hold, and a control
// named in none is enabled.
bool COptionForm::IsEnabled(uint32_t control) const {
  for (const OptionRule& rule : enabling)
    if (std::find(rule.controls.begin(), rule.controls.end(), control) != rule.controls.end() && !rule.holds(*this))
      return false;
  return true;
}

// Combines rules in the same way over a separate table, so hiding a control does not change what
// IsEnabled says.
bool COptionForm::IsVisible(uint32_t control) const {
  for (const OptionRule& rule : visibility)
    if (std::find(rule.controls.begin(), rule.controls.end(), control) != rule.controls.end() && !rule.holds(*this))
      return false;
  return true;
}

// Computed from the current values at each call, so a caption can follow them; a control without
// an entry gets an empty string.
std::wstring COptionForm::Caption(uint32_t control) const {
  const auto found = captions.find(control);
  return found == captions.end() ? std::wstring() : found->second(*this);
}

// The pointer leads into the controls list, so adding controls afterwards can invalidate it.
const OptionControl* COptionForm::Control(uint32_t id) const {
  for (const OptionControl& control : controls)
    if (control.id == id) return &control;
  return nullptr;
}

// Rounds instead of truncating, so a 2.9999 left by floating-point arithmetic is read as 3 and not
// 2.
int32_t COptionForm::Int(const std::wstring& name) const {
  return static_cast<int32_t>(std::lround(Value(name).number));
}

// Looks the name up without inserting it, so asking for an unknown value leaves the form
// unchanged.
const OptionValue& COptionForm::Value(const std::wstring& name) const {
  const auto found = m_values.find(name);
  return found == m_values.end() ? EmptyValue() : found->second;
}

void COptionForm::Set(const std::wstring& name, double number) { m_values[name] = OptionValue::Number(number); }
void COptionForm::Set(const std::wstring& name, const std::wstring& text) { m_values[name] = OptionValue::Text(text); }

namespace option {

// The key doubles as the value's name in the form. The conversion functions stay empty, so the
// kind's standard conversion applies, and the field is both read and written.
OptionField TruthField(const std::wstring& key, std::vector<std::wstring> mirrors) {
  return OptionField{key, key, OptionKind::Truth, std::move(mirrors), {}, {}, true, true, {}, {}};
}
OptionField ChoiceField(const std::wstring& key, std::vector<std::wstring> mirrors) {
  return OptionField{key, key, OptionKind::Choice, std::move(mirrors), {}, {}, true, true, {}, {}};
}
OptionField NumberField(const std::wstring& key, std::vector<std::wstring> mirrors) {
  return OptionField{key, key, OptionKind::Number, std::move(mirrors), {}, {}, true, true, {}, {}};
}
OptionField TextField(const std::wstring& key) {
  return OptionField{key, key, OptionKind::Text, {}, {}, {}, true, true, {}, {}};
}

OptionControl Frame(uint32_t id, uint32_t textId) {
  OptionControl control;
  control.id = id;
  control.type = OptionControlType::Frame;
  control.textId = textId;
  return control;
}
// Has no id or value: its place in the controls list alone marks where the frame ends.
OptionControl EndFrame() {
  OptionControl control;
  control.type = OptionControlType::EndFrame;
  return control;
}
OptionControl NextColumn() {
  OptionControl control;
  control.type = OptionControlType::Column;
  return control;
}
OptionControl Check(uint32_t id, const std::wstring& value, uint32_t textId, bool clickChecks) {
  OptionControl control;
  control.id = id;
  control.type = OptionControlType::Check;
  control.value = value;
  control.textId = textId;
  control.clickChecks = clickChecks;
  return control;
}
// Buttons of one group share the value name and differ in radioValue, as the downward text
// dialog's gap buttons do with 0 and 1.
OptionControl Radio(uint32_t id, const std::wstring& value, int32_t radioValue, uint32_t textId, bool clickChecks) {
  OptionControl control = Check(id, value, textId, clickChecks);
  control.type = OptionControlType::Radio;
  control.radioValue = radioValue;
  return control;
}
namespace {
OptionControl Labelled(OptionControlType type, uint32_t id, const std::wstring& value, uint32_t labelId,
                       uint32_t labelTextId) {
  OptionControl control;
  control.id = id;
  control.type = type;
  control.value = value;
  control.labelId = labelId;
  control.labelTextId = labelTextId;
  return control;
}
}  // namespace
OptionControl Edit(uint32_t id, const std::wstring& value, uint32_t labelId, uint32_t labelTextId) {
  return Labelled(OptionControlType::Edit, id, value, labelId, labelTextId);
}
OptionControl Double(uint32_t id, const std::wstring& value, uint32_t labelId, uint32_t labelTextId) {
  return Labelled(OptionControlType::Double, id, value, labelId, labelTextId);
}
OptionControl Integer(uint32_t id, const std::wstring& value, uint32_t labelId, uint32_t labelTextId) {
  return Labelled(OptionControlType::Integer, id, value, labelId, labelTextId);
}
OptionControl Unsigned(uint32_t id, const std::wstring& value, uint32_t labelId, uint32_t labelTextId) {
  return Labelled(OptionControlType::Unsigned, id, value, labelId, labelTextId);
}
OptionControl Choice(uint32_t id, const std::wstring& value, std::vector<uint32_t> items, uint32_t labelId,
                     uint32_t labelTextId) {
  OptionControl control = Labelled(OptionControlType::Choice, id, value, labelId, labelTextId);
  control.items = std::move(items);
  return control;
}

OptionCheck DivisionCheck(const std::wstring& on, const std::wstring& operation, const std::wstring& value,
                          uint32_t focus) {
  return OptionCheck{focus, [on, operation, value](const COptionForm& form, CDataExchange& dx) {
                       // The divisor matters only while the switch is on and the operation is 3;
                       // otherwise a zero is accepted.
                       if (!form.Truth(on) || form.Int(operation) != 3) return true;
                       // Compared with a tolerance, so a divisor that is merely close to zero is
                       // refused too.
                       if (!zun_is_zero(form.Number(value), kBeltValueTolerance)) return true;
                       GetUserInterface().MessageBox(LoadLayouterString(IDS_CANNOT_DIVIDE_BY_ZERO), std::wstring(),
                                                     MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
                       dx.Fail();
                       return false;
                     }};
}

OptionCheck RangeCheck(const std::wstring& value, int32_t low, int32_t high, uint32_t focus,
                       std::function<bool(const COptionForm&)> when) {
  return OptionCheck{focus, [value, low, high, when](const COptionForm& form, CDataExchange& dx) {
                       // Without a condition the check always applies.
                       if (when && !when(form)) return true;
                       // The bounds are tested on the rounded value, so 5.4 counts as 5. The
                       // second test runs only when the first has passed.
                       const int32_t shown = form.Int(value);
                       return XRDDV_GreaterThanInt(&dx, shown, low) && XRDDV_NotGreaterThanInt(&dx, shown, high);
                     }};
}

OptionCheck TextLengthCheck(const std::wstring& value, size_t limit, uint32_t focus) {
  return OptionCheck{focus, [value, limit](const COptionForm& form, CDataExchange& dx) {
                       // A text of exactly the limit passes. Beyond it, the check shows its own
                       // message and therefore marks the exchange as failed itself.
                       if (form.Text(value).size() <= limit) return true;
                       GetUserInterface().MessageBox(FormatLayouterString(IDS_TEXT_TOO_LONG, std::to_wstring(limit)),
                                                     std::wstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
                       dx.Fail();
                       return false;
                     }};
}

// Records the limit on the control only; Validate knows of it just through a TextLengthCheck added
// to the form.
OptionControl LimitedEdit(uint32_t id, const std::wstring& value, size_t limit, uint32_t labelId,
                          uint32_t labelTextId) {
  OptionControl control = Edit(id, value, labelId, labelTextId);
  control.maxChars = limit;
  return control;
}

}  // namespace option

}  // namespace dw::layouter
