#pragma once
// COptionForm: the values of one display-format dialog as a table. Each field ties a value of the
// dialog to the key it is read from and compared with, how the key codes it, and the mirror keys
// written with it in the same step; checks refuse values on OK; enabling rules say which controls
// are live for the current values; the control table says which control shows which value. The
// compare-then-write rule is the one of every option dialog: fields in table order, texts equal
// exactly, numbers within 1e-5, truth values and choices as integers against the stored value
// (so a stored 5 is not the truth value 1 and is written again as 1); with check-only the first
// difference answers at once, otherwise every difference is written and the answer is whether
// there was one.
//
// The windows (layouter/windows/dlg_belt_option_form.h) build their controls from the table and
// exchange them through it; nothing here needs a display.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "layouter/model/option_keys.h"

namespace dw {
class CDataExchange;
}

namespace dw::layouter {

class COptionForm;

enum class OptionKind { Truth, Choice, Number, Text };

struct OptionField {
  std::wstring name;                  // the dialog's value
  std::wstring key;                   // the key read and compared
  OptionKind kind = OptionKind::Truth;
  std::vector<std::wstring> mirrors;  // written with the same value whenever the key is
  // Stored → shown; empty: the kind's own (a truth value is "not 0").
  std::function<OptionValue(const IOptionRecord&, const OptionValue&)> decode;
  // Shown → stored; empty: the kind's own (a truth value is 0 or 1).
  std::function<OptionValue(const COptionForm&)> encode;
  bool reads = true;   // false: the value comes from another field's key
  bool writes = true;  // false: read only
  // The stored value as the comparison sees it (empty: as stored).
  std::function<OptionValue(const OptionValue&)> compareAs;
  // The mirrors are written only for a new value this accepts (empty: always).
  std::function<bool(const OptionValue&)> mirrorIf;
};

// A check of the values on OK (never on Cancel or a click). It shows its own message through the
// user interface and answers false to keep the dialog open with the focus in `focus`.
struct OptionCheck {
  uint32_t focus = 0;
  std::function<bool(const COptionForm&, CDataExchange&)> passes;
};

// Controls that are enabled (or shown) only while the rule holds.
struct OptionRule {
  std::vector<uint32_t> controls;
  std::function<bool(const COptionForm&)> holds;
};

enum class OptionControlType {
  Frame,     // a titled group: the following controls sit in it until EndFrame
  EndFrame,
  Check,     // truth value
  Radio,     // one choice of a group: the value is radioValue while selected
  Edit,      // text
  Double,    // number, parsed in the C locale
  Integer,   // signed integer
  Unsigned,  // unsigned integer
  Choice,    // drop list: the value is the item's position
  Note,      // a static text of its own
  Column,    // what follows stands in a new column beside the former ones
  Button,    // a push button; the dialog says what it does
};

// A text id that stands for the template's own text of the control (LoadTemplateText).
constexpr uint32_t kTemplateText = 1;

struct OptionControl {
  uint32_t id = 0;
  OptionControlType type = OptionControlType::Check;
  std::wstring value;            // name of the value the control shows
  uint32_t textId = 0;           // caption (check box, radio button, frame, note)
  uint32_t labelId = 0;          // the label control beside an edit or a drop list (0: none)
  uint32_t labelTextId = 0;
  std::vector<uint32_t> items;   // drop-list texts
  int32_t radioValue = 0;
  // A click or a choice reads the controls with the checks (true) or only parses them.
  bool clickChecks = false;
  // An edit's character limit (0: none): typing stops there, and TextLengthCheck refuses a
  // longer text that was already stored.
  size_t maxChars = 0;
};

class COptionForm {
 public:
  std::vector<OptionField> fields;
  std::vector<OptionCheck> checks;
  std::vector<OptionRule> enabling;
  std::vector<OptionRule> visibility;
  std::vector<OptionControl> controls;
  // Captions that follow the values (a control id → its text for the current values).
  std::map<uint32_t, std::function<std::wstring(const COptionForm&)>> captions;
  // Runs after every write that is not check-only and does not count as a change.
  std::function<void(const COptionForm&, IOptionRecord&)> afterWrite;
  // Runs after the fields are read; may write into the copy (the copy reaches the caller only
  // when the dialog reports a change).
  std::function<void(COptionForm&, IOptionRecord&)> afterRead;
  // Runs when a control's value changed by a person (after the controls were read), before the
  // rules are applied and the values shown again.
  std::function<void(COptionForm&, uint32_t control)> onCommand;

  void Read(IOptionRecord& record);
  // Only the fields `only` accepts (afterRead does not run).
  void Read(IOptionRecord& record, const std::function<bool(const OptionField&)>& only);
  bool Write(IOptionRecord& record, bool checkOnly) const;
  // The focus of the first check that fails (its message shown), 0 when every check passes.
  uint32_t Validate() const;

  bool IsEnabled(uint32_t control) const;
  bool IsVisible(uint32_t control) const;
  std::wstring Caption(uint32_t control) const;  // empty: the control's own text
  const OptionControl* Control(uint32_t id) const;

  bool Truth(const std::wstring& name) const { return Value(name).number != 0.0; }
  int32_t Int(const std::wstring& name) const;
  double Number(const std::wstring& name) const { return Value(name).number; }
  std::wstring Text(const std::wstring& name) const { return Value(name).text; }
  const OptionValue& Value(const std::wstring& name) const;
  void Set(const std::wstring& name, double number);
  void Set(const std::wstring& name, const std::wstring& text);
  bool Has(const std::wstring& name) const { return m_values.count(name) != 0; }

 private:
  std::map<std::wstring, OptionValue> m_values;
};

// Whether a shown value differs from the stored one by the form's rule.
bool OptionValuesDiffer(OptionKind kind, const OptionValue& shown, const OptionValue& stored);

// Building blocks of the dialogs' tables.
namespace option {

OptionField TruthField(const std::wstring& key, std::vector<std::wstring> mirrors = {});
OptionField ChoiceField(const std::wstring& key, std::vector<std::wstring> mirrors = {});
OptionField NumberField(const std::wstring& key, std::vector<std::wstring> mirrors = {});
OptionField TextField(const std::wstring& key);

OptionControl Frame(uint32_t id, uint32_t textId);
OptionControl EndFrame();
OptionControl NextColumn();
OptionControl Check(uint32_t id, const std::wstring& value, uint32_t textId, bool clickChecks = false);
OptionControl Radio(uint32_t id, const std::wstring& value, int32_t radioValue, uint32_t textId,
                    bool clickChecks = false);
OptionControl Edit(uint32_t id, const std::wstring& value, uint32_t labelId, uint32_t labelTextId);
OptionControl Double(uint32_t id, const std::wstring& value, uint32_t labelId = 0, uint32_t labelTextId = 0);
OptionControl Integer(uint32_t id, const std::wstring& value, uint32_t labelId, uint32_t labelTextId);
OptionControl Unsigned(uint32_t id, const std::wstring& value, uint32_t labelId, uint32_t labelTextId);
OptionControl Choice(uint32_t id, const std::wstring& value, std::vector<uint32_t> items, uint32_t labelId = 0,
                     uint32_t labelTextId = 0);

// Adjustment on, operation "Division" and a value within 1e-5 of zero: message 4062 "Can not be
// divided by zero." with a warning icon.
OptionCheck DivisionCheck(const std::wstring& on, const std::wstring& operation, const std::wstring& value,
                          uint32_t focus);
// A whole number from `low` to `high` while `when` holds: the framework's range messages.
OptionCheck RangeCheck(const std::wstring& value, int32_t low, int32_t high, uint32_t focus,
                       std::function<bool(const COptionForm&)> when);
// A text of at most `limit` characters: the framework's message naming the limit.
OptionCheck TextLengthCheck(const std::wstring& value, size_t limit, uint32_t focus);
// An edit whose text is limited to `limit` characters, with its check.
OptionControl LimitedEdit(uint32_t id, const std::wstring& value, size_t limit, uint32_t labelId,
                          uint32_t labelTextId);

}  // namespace option

}  // namespace dw::layouter
