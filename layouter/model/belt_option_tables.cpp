// The band kinds' display-format dialogs as tables: template, caption, options and the form of
// their values.
#include "layouter/model/belt_option_tables.h"

#include <cwchar>
#include <span>
#include <utility>
#include <vector>

#include "base/app/range_check.h"
#include "layouter/model/belt_option_strings.h"
#include "layouter/model/layouter_strings.h"

namespace dw::layouter {

namespace {

using namespace option;

// Describes the option dialog of a band kind or range-value item as data, then moves values
// between that description and a record. BeltOptionSpecFor and SecinfoOptionSpecFor pick a builder
// by type, and the builder fills a form with fields (stored values), controls, enabling rules and
// checks that refer to each other by value name and control id. CBeltOptionFormValues reads a band
// or item through that form and writes it back. On OK the form is validated before anything is
// written; on Cancel a copy is compared only to learn whether something changed.
const std::vector<uint32_t> kOperations{IDS_ADDITION, IDS_SUBTRACTION, IDS_MULTIPLICATION, IDS_DIVISION};
const std::vector<uint32_t> kRoundings{IDS_ROUND_OFF, IDS_ROUND_DOWN, IDS_ROUND_UP};
const std::vector<uint32_t> kTargetPipes{IDS_DESIGN_PIPE, IDS_EXISTING_PIPE};

// The name is captured by value, because the returned function is kept in the form and called
// after the builder's strings are gone.
std::function<bool(const COptionForm&)> IsOn(const std::wstring& name) {
  return [name](const COptionForm& form) { return form.Truth(name); };
}
// For controls nested under two switches, such as a slope-distance figure's adjustment, which
// needs both the figure and the adjustment turned on.
std::function<bool(const COptionForm&)> BothOn(const std::wstring& a, const std::wstring& b) {
  return [a, b](const COptionForm& form) { return form.Truth(a) && form.Truth(b); };
}

// The default ids suit forms with one pair; a form with two pairs passes other ids for the second,
// as Mhnum does with 10507 and 10508, so that each edit keeps its own id.
void AddPrefixSuffix(COptionForm& form, const std::wstring& prefixKey, const std::wstring& suffixKey,
                     uint32_t prefixId = 10512, uint32_t suffixId = 10513, uint32_t prefixLabel = 0,
                     uint32_t suffixLabel = 0) {
  form.fields.push_back(TextField(prefixKey));
  form.fields.push_back(TextField(suffixKey));
  form.controls.push_back(Edit(prefixId, prefixKey, prefixLabel, IDS_OPT_PREFIX));
  form.controls.push_back(Edit(suffixId, suffixKey, suffixLabel, IDS_OPT_SUFFIX));
}

// The keys and controls of one adjustment: on, value, operation, rounding.
struct Adjustment {
  // Value names in the record. The initializers below are positional, so the order on, value,
  // operation, rounding must be kept: a swap would still compile and send a value to the wrong
  // key.
  std::wstring on, value, operation, rounding;
  uint32_t check, edit, operationList, roundingLabel, roundingList;
  // The keys written with them in the same step (empty: none).
  std::wstring onMirror, valueMirror, operationMirror, roundingMirror;

  // Leaves out the check box itself: it turns the adjustment on, so it must stay usable while
  // these four are disabled.
  std::vector<uint32_t> Group() const { return {edit, operationList, roundingLabel, roundingList}; }
};

std::vector<std::wstring> MirrorOf(const std::wstring& key) {
  return key.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{key};
}

// The fields (on, operation, rounding, value) and controls of an adjustment, with the division
// check. Its enabling is the caller's: it depends on what else the group hangs on.
void AddAdjustment(COptionForm& form, const Adjustment& a, bool clickChecks = false) {
  form.fields.push_back(TruthField(a.on, MirrorOf(a.onMirror)));
  form.fields.push_back(ChoiceField(a.operation, MirrorOf(a.operationMirror)));
  form.fields.push_back(ChoiceField(a.rounding, MirrorOf(a.roundingMirror)));
  form.fields.push_back(NumberField(a.value, MirrorOf(a.valueMirror)));
  form.controls.push_back(Check(a.check, a.on, IDS_OPT_ADJUSTMENT, clickChecks));
  form.controls.push_back(Double(a.edit, a.value));
  form.controls.push_back(Choice(a.operationList, a.operation, kOperations));
  form.controls.push_back(Choice(a.roundingList, a.rounding, kRoundings, a.roundingLabel, IDS_OPT_ADJUSTMENT_ROUNDING));
  // Pushed last, which makes it the newest entry in checks; Bdgl counts on that when it removes
  // the co-listed value's check.
  form.checks.push_back(DivisionCheck(a.on, a.operation, a.value, a.edit));
}

// A band's first adjustment, stored twice: the "dbdflg" keys and the numbered mirrors. A
// range-value item stores it once, under its "dsid" keys.
Adjustment FirstAdjustment(bool item) {
  if (item) return Adjustment{L"dsidflg6", L"dsidrevision", L"dsidflg7", L"dsidflg8", 10941, 10649, 10987, 10900, 10901,
                              {}, {}, {}, {}};
  // Each main key is paired with its numbered twin: dbdflg6 with dbdrevisionflg1, dbdrevision with
  // dbdrevision1, dbdflg7 with dbdoperation1 and dbdflg8 with dbdrounding1. Slantline turns these
  // pairs round.
  return Adjustment{L"dbdflg6", L"dbdrevision", L"dbdflg7", L"dbdflg8", 10941, 10649, 10987, 10900, 10901,
                    L"dbdrevisionflg1", L"dbdrevision1", L"dbdoperation1", L"dbdrounding1"};
}
const Adjustment kColistAdjustment{L"dbdrevisionflg2", L"dbdrevision2", L"dbdoperation2", L"dbdrounding2", 10971, 10972,
                                   10973, 10974, 10975, {}, {}, {}, {}};

// Prefix, suffix and the first adjustment in the "Format" group (the value bands' common options).
void AddFormatGroup(COptionForm& form, uint32_t prefixLabel = 0, uint32_t suffixLabel = 0, bool item = false) {
  // The item flag switches the keys here from the dbd names to the dsid names, while the control
  // ids stay the same, so one group serves both record types.
  const Adjustment first = FirstAdjustment(item);
  form.controls.push_back(Frame(0, IDS_OPT_FORMAT));
  AddPrefixSuffix(form, item ? L"dsidftext1" : L"dbdftext1", item ? L"dsidatext1" : L"dbdatext1", 10512, 10513,
                  prefixLabel, suffixLabel);
  AddAdjustment(form, first);
  // Here the adjustment depends on its own check box alone; AddColist and AddSlantItem add further
  // conditions, which is why AddAdjustment sets no rule.
  form.enabling.push_back({first.Group(), IsOn(first.on)});
  form.controls.push_back(EndFrame());
}

void AddIntermediate(COptionForm& form) {
  form.fields.push_back(TruthField(L"dbdmmin"));
  form.controls.push_back(Check(10608, L"dbdmmin", IDS_OPTION_INTERMEDIATE));
}

void AddTargetPipe(COptionForm& form, uint32_t listId) {
  form.fields.push_back(ChoiceField(L"dbdflg9"));
  form.controls.push_back(Choice(listId, L"dbdflg9", kTargetPipes, 0, IDS_OPT_TARGET_PIPE));
}

// For dialogs that also carry the shared first part: common0 makes Load and WriteBelt run
// CBeltOptionCommon0Values as well as the form. The class and dialog names are separate because
// some dialogs differ by band state, as in Bdmh and Digdep.
BeltOptionSpec Common(const wchar_t* className, const wchar_t* dialogName, uint32_t templateId, uint32_t titleId) {
  BeltOptionSpec spec;
  spec.className = className;
  spec.dialogName = dialogName;
  spec.templateId = templateId;
  spec.titleId = titleId;
  spec.common0 = true;
  return spec;
}

BeltOptionSpec Plain(const wchar_t* className, uint32_t templateId, uint32_t titleId) {
  BeltOptionSpec spec;
  spec.className = className;
  spec.dialogName = className;
  spec.templateId = templateId;
  spec.titleId = titleId;
  return spec;
}

BeltOptionSpec Bdaddlen() {
  BeltOptionSpec spec = Common(L"CDlgBeltOptionBdaddlen", L"CDlgBeltOptionBdaddlen", 1022, IDS_ADDITIONAL_DISTANCE);
  COptionForm& form = spec.form;
  AddFormatGroup(form);
  AddIntermediate(form);
  form.fields.push_back(ChoiceField(L"dbdflg1"));
  form.controls.push_back(Frame(0, IDS_OPT_CRITERIA_MODE));
  const uint32_t texts[] = {IDS_OPT_UPSTREAM, IDS_OPT_DOWNSTREAM, IDS_OPT_RIGHT, IDS_OPT_LEFT};
  // The index is both the offset of the control id and the stored value, so the texts must keep
  // this order: left is control 10535 and stores 3.
  for (int32_t i = 0; i < 4; ++i) form.controls.push_back(Radio(10532 + i, L"dbdflg1", i, texts[i]));
  form.controls.push_back(EndFrame());
  return spec;
}

BeltOptionSpec Bdmh(const CHxDrawbeltdat& band) {
  // Mode 2 picks template 1021 and the shorter set of options; other modes get template 920, the
  // standard captions and the code-zero check box.
  const bool ver17 = band.GetDbddrawmode() == 2;
  BeltOptionSpec spec = Common(L"CDlgBeltOptionBdmh", ver17 ? L"CDlgBeltOptionBdmh" : L"CDlgBdmh", ver17 ? 1021 : 920,
                               IDS_MANHOLE_DISTANCE);
  COptionForm& form = spec.form;
  AddFormatGroup(form);
  form.fields.push_back(TruthField(L"dbdflg1"));
  form.controls.push_back(Check(10527, L"dbdflg1", IDS_OPT_ONE_SPAN_PER_ROUTE));
  if (!ver17) {
    form.fields.push_back(TruthField(L"dbdflg2"));
    form.controls.push_back(Check(10691, L"dbdflg2", IDS_OPT_CODE_ZERO_MANHOLE));
  }
  form.fields.push_back(ChoiceField(L"dbdflg3"));
  form.controls.push_back(Frame(0, IDS_OPT_CRITERIA_MODE));
  form.controls.push_back(Radio(10530, L"dbdflg3", 0, ver17 ? IDS_OPT_RIGHT : IDS_OPT_RIGHT_STANDARD));
  form.controls.push_back(Radio(10531, L"dbdflg3", 1, ver17 ? IDS_OPT_LEFT : IDS_OPT_LEFT_STANDARD));
  form.controls.push_back(EndFrame());
  return spec;
}

// One form for kinds 13 to 18, which differ in title only.
BeltOptionSpec Inv(uint32_t titleId) {
  BeltOptionSpec spec = Common(L"CDlgBeltOptionInv", L"CDlgBeltOptionInv", 1025, titleId);
  COptionForm& form = spec.form;
  AddFormatGroup(form);
  AddIntermediate(form);
  AddTargetPipe(form, 10081);
  return spec;
}

// The co-listed value: on, prefix, suffix and its own adjustment, without mirror keys. Clicking
// its check boxes reads the controls with the checks.
void AddColist(COptionForm& form, const std::wstring& prefixKey, const std::wstring& suffixKey, uint32_t frameId,
               std::function<bool(const COptionForm&)> available) {
  form.fields.push_back(TruthField(L"dbdflg4"));
  form.controls.push_back(Frame(frameId, IDS_OPT_COLIST));
  // No caption text here: each caller fills captions[10648], since the wording depends on the
  // level shown.
  form.controls.push_back(Check(10648, L"dbdflg4", 0, true));
  AddPrefixSuffix(form, prefixKey, suffixKey, 10650, 10651, 10902, 10903);
  AddAdjustment(form, kColistAdjustment, true);
  form.controls.push_back(EndFrame());
  // Three steps of enabling follow. The check box needs only the available condition; the texts
  // and the adjustment's check box also need dbdflg4; the adjustment's own controls need
  // dbdrevisionflg2 on top. If dbdflg4 is off while dbdrevisionflg2 is still on, the last group
  // stays disabled.
  form.enabling.push_back({{10648}, available});
  form.enabling.push_back({{10902, 10903, 10650, 10651, 10971}, [available](const COptionForm& f) {
                             return available(f) && f.Truth(L"dbdflg4");
                           }});
  form.enabling.push_back({kColistAdjustment.Group(), [available](const COptionForm& f) {
                             return available(f) && f.Truth(L"dbdflg4") && f.Truth(L"dbdrevisionflg2");
                           }});
}

BeltOptionSpec Bdgl(uint32_t titleId) {
  BeltOptionSpec spec = Common(L"CDlgBeltOptionBdgl", L"CDlgBeltOptionBdgl", 1023, titleId);
  COptionForm& form = spec.form;
  AddFormatGroup(form);
  AddIntermediate(form);
  form.controls.push_back(NextColumn());
  // The division check that AddColist adds must still be the last entry when the pop below runs;
  // another check added in between would be removed in its place. The first adjustment keeps its
  // own check.
  AddColist(form, L"dbdftext2", L"dbdatext2", 10904, [](const COptionForm&) { return true; });
  form.enabling.push_back({{10904}, IsOn(L"dbdflg4")});
  // The co-listed ground level takes any divisor.
  form.checks.pop_back();
  const uint32_t other = titleId == IDS_PLANNING_GROUND_LEVEL ? IDS_EXISTING_GROUND_LEVEL : IDS_PLANNING_GROUND_LEVEL;
  form.captions[10648] = [other](const COptionForm&) {
    return FormatLayouterString(IDS_COLIST_GROUND_LEVEL, LoadLayouterString(other));
  };
  // The first adjustment's numbered keys follow the dialog on every OK, whether or not they
  // differ, without counting as a change.
  form.afterWrite = [](const COptionForm& f, IOptionRecord& record) {
    record.Set(L"dbdrevisionflg1", OptionValue::Number(f.Truth(L"dbdflg6") ? 1.0 : 0.0));
    record.Set(L"dbdrevision1", OptionValue::Number(f.Number(L"dbdrevision")));
    record.Set(L"dbdoperation1", OptionValue::Number(f.Int(L"dbdflg7")));
    record.Set(L"dbdrounding1", OptionValue::Number(f.Int(L"dbdflg8")));
  };
  return spec;
}

// Digging depth (planning coded 1) and cover (planning coded 0).
BeltOptionSpec Digdep(const CHxDrawbeltdat& band, bool cover) {
  // The two kinds store opposite codes in dbdflg2: for digging depth 1 means planning, for cover 0
  // does. The code below turns both into one form value, target, where 0 is planning and 1 is
  // existing.
  const int32_t planningCode = cover ? 0 : 1;
  const std::wstring base = cover ? L"CDlgBeltOptionCover" : L"CDlgBeltOptionDigdep";
  const std::wstring name = base + (band.GetDbdflg2() == planningCode ? L"_New" : L"_Old");
  const uint32_t valueName = cover ? IDS_COVER : IDS_DIGGING_DEPTH;
  BeltOptionSpec spec = Common(base.c_str(), name.c_str(), cover ? 1036 : 1037, valueName);
  COptionForm& form = spec.form;
  // Target ground level: 0 planning, 1 existing.
  OptionField target = ChoiceField(L"dbdflg2");
  target.name = L"target";
  // For digging depth a stored 1 becomes 0 (planning) and a stored 0 becomes 1 (existing); for
  // cover a stored 0 stays 0 and any other value becomes 1.
  target.decode = [planningCode](const IOptionRecord&, const OptionValue& stored) {
    const bool planning = planningCode == 1 ? stored.number != 0.0 : stored.number == 0.0;
    return OptionValue::Number(planning ? 0.0 : 1.0);
  };
  // The reverse of decode: choosing existing writes 1 - 1 = 0 for digging depth and 1 - 0 = 1 for
  // cover.
  target.encode = [planningCode](const COptionForm& f) {
    return OptionValue::Number(f.Int(L"target") == 0 ? planningCode : 1 - planningCode);
  };
  form.controls.push_back(Frame(10904, IDS_OPT_TARGET_GROUND));
  form.controls.push_back(Radio(10542, L"target", 0, IDS_WORD_PLANNING));
  form.controls.push_back(Radio(10543, L"target", 1, IDS_WORD_EXISTING));
  form.controls.push_back(EndFrame());
  AddTargetPipe(form, 10082);
  AddFormatGroup(form);
  AddIntermediate(form);
  form.controls.push_back(NextColumn());
  form.fields.push_back(std::move(target));
  // Average and its title.
  form.fields.push_back(TruthField(L"dbdaveflg"));
  form.fields.push_back(TextField(L"dbdftext2"));
  form.fields.push_back(TextField(L"dbdatext2"));
  OptionField consider = TruthField(L"dbdflg3");
  // dbdflg3 is stored inverted: 0 means the change points are considered. Decode turns 0 into a
  // ticked box and any other value into an empty one, and encode must mirror it or a write without
  // edits would flip the setting.
  consider.decode = [](const IOptionRecord&, const OptionValue& stored) {
    return OptionValue::Number(stored.number == 0.0 ? 1.0 : 0.0);
  };
  consider.encode = [](const COptionForm& f) { return OptionValue::Number(f.Truth(L"dbdflg3") ? 0.0 : 1.0); };
  form.fields.push_back(std::move(consider));
  form.fields.push_back(TruthField(L"dbdavetl"));
  form.fields.push_back(TextField(L"dbdavetltx"));
  form.controls.push_back(Frame(10655, IDS_OPT_AVERAGE));
  form.controls.push_back(Check(10544, L"dbdaveflg", cover ? IDS_OPT_AVERAGE_COVER : IDS_OPT_AVERAGE_DIGGING, true));
  form.controls.push_back(Edit(10507, L"dbdftext2", 10656, IDS_OPT_PREFIX));
  form.controls.push_back(Edit(10508, L"dbdatext2", 10657, IDS_OPT_SUFFIX));
  form.controls.push_back(Check(10937, L"dbdflg3", IDS_OPT_CONSIDER_CHANGE_POINT));
  form.controls.push_back(EndFrame());
  form.controls.push_back(Frame(10654, IDS_OPT_TITLE));
  form.controls.push_back(Check(10546, L"dbdavetl", cover ? IDS_OPT_TITLE_COVER : IDS_OPT_TITLE_DIGGING, true));
  form.controls.push_back(Edit(10547, L"dbdavetltx", 10653, IDS_OPT_TITLE));
  form.controls.push_back(EndFrame());
  // The check boxes 10544 here and 10546 in the next rule are left out of their lists, as a
  // disabled one could not be ticked again.
  form.enabling.push_back({{10655, 10656, 10657, 10507, 10508, 10937}, IsOn(L"dbdaveflg")});
  form.enabling.push_back({{10654, 10653, 10547}, IsOn(L"dbdavetl")});
  // Bands drawn in the oldest format cannot co-list here; the stored values stay.
  OptionField mode = ChoiceField(L"dbddrawmode");
  // The mode is in the form only so that the rules below can ask for it; with writes off it is not
  // stored back.
  mode.writes = false;
  form.fields.push_back(std::move(mode));
  const auto newer = [](const COptionForm& f) { return f.Int(L"dbddrawmode") != 0; };
  // Uses the third pair of texts, because dbdftext2 and dbdatext2 already hold the average's
  // prefix and suffix.
  AddColist(form, L"dbdftext3", L"dbdatext3", 10986, newer);
  if (cover) {
    form.fields.push_back(TruthField(L"dbdflg1"));
    form.controls.push_back(Check(10545, L"dbdflg1", IDS_OPT_OPEN_PIPE_COVER));
  }
  // Names the level that is not the target, read from the form on each call: with target 0
  // (planning) the caption combines existing with the value name.
  form.captions[10648] = [valueName](const COptionForm& f) {
    const uint32_t word = f.Int(L"target") == 0 ? IDS_WORD_EXISTING : IDS_WORD_PLANNING;
    return FormatLayouterString(IDS_COLIST_VALUE, LoadLayouterString(word) + LoadLayouterString(valueName));
  };
  return spec;
}

BeltOptionSpec Drop() {
  BeltOptionSpec spec = Plain(L"CDlgBeltOptionDrop", 1027, IDS_OPT_PIPE_BOTTOM_DIFFERENCE);
  AddIntermediate(spec.form);
  AddFormatGroup(spec.form, 10645, 10646);
  return spec;
}

BeltOptionSpec Bdsec() {
  BeltOptionSpec spec = Plain(L"CDlgBeltOptionBdsec", 1019, IDS_ORDER_PIPE_SIZE);
  COptionForm& form = spec.form;
  const std::vector<uint32_t> elements{IDS_ITEM_NONE, IDS_ELEMENT_FIGURE, IDS_ELEMENT_DIAMETER, IDS_ELEMENT_MARK};
  const uint32_t labels[] = {IDS_OPT_ELEMENT_1, IDS_OPT_ELEMENT_2, IDS_OPT_ELEMENT_3};
  // Element i uses key dbdflg(i+1) and control 10522 + i, so the third element is dbdflg3 on
  // control 10524.
  for (int i = 0; i < 3; ++i) {
    const std::wstring key = L"dbdflg" + std::to_wstring(i + 1);
    form.fields.push_back(ChoiceField(key));
    form.controls.push_back(Choice(10522 + i, key, elements, 0, labels[i]));
  }
  AddPrefixSuffix(form, L"dbdftext1", L"dbdatext1");
  AddTargetPipe(form, 10081);
  return spec;
}

BeltOptionSpec Bdsurve() {
  BeltOptionSpec spec = Plain(L"CDlgBeltOptionBdsurve", 1020, IDS_STATION);
  COptionForm& form = spec.form;
  // Only a stored 1 is on; anything else is written back as 0.
  OptionField number = TruthField(L"dbdflg1");
  number.decode = [](const IOptionRecord&, const OptionValue& stored) {
    return OptionValue::Number(stored.number == 1.0 ? 1.0 : 0.0);
  };
  form.fields.push_back(std::move(number));
  form.controls.push_back(Check(10619, L"dbdflg1", IDS_OPT_OUTPUT_MANHOLE_NUMBER));
  AddPrefixSuffix(form, L"dbdftext1", L"dbdatext1");
  return spec;
}

BeltOptionSpec Mhnum() {
  BeltOptionSpec spec = Plain(L"CDlgBeltOptionMhnum", 1029, IDS_OPT_MANHOLE_NO);
  COptionForm& form = spec.form;
  form.controls.push_back(Frame(0, IDS_OPT_NEW_CONSTRUCTION));
  AddPrefixSuffix(form, L"dbdftext1", L"dbdatext1");
  form.controls.push_back(EndFrame());
  form.controls.push_back(Frame(0, IDS_WORD_EXISTING));
  AddPrefixSuffix(form, L"dbdftext2", L"dbdatext2", 10507, 10508);
  form.controls.push_back(EndFrame());
  return spec;
}

BeltOptionSpec Execution() {
  BeltOptionSpec spec = Plain(L"CDlgBeltOptionExecution", 1030, IDS_SEGMENT_STRING);
  COptionForm& form = spec.form;
  AddPrefixSuffix(form, L"dbdftext1", L"dbdatext1");
  // The item number is kept as its decimal text; an empty one is settled as 1 in the copy.
  OptionField item = ChoiceField(L"dbdkdgrnum");
  item.name = L"item";
  // Turns decimal text into a number: the text 12 gives 12, and text without a leading number
  // gives 0, as wcstoul does when nothing can be converted. An empty text also gives 0 and is
  // settled by afterRead.
  item.decode = [](const IOptionRecord&, const OptionValue& stored) {
    return OptionValue::Number(static_cast<double>(std::wcstoul(stored.text.c_str(), nullptr, 10)));
  };
  item.encode = [](const COptionForm& f) {
    return OptionValue::Text(std::to_wstring(static_cast<uint32_t>(f.Number(L"item"))));
  };
  form.fields.push_back(std::move(item));
  // Runs after the fields are read. Setting the form and the record together keeps the two equal
  // for a caller that goes on with that record; ReadBelt passes a copy, so there the band itself
  // keeps its empty text.
  form.afterRead = [](COptionForm& f, IOptionRecord& record) {
    OptionValue stored;
    record.Get(L"dbdkdgrnum", stored);
    if (!stored.text.empty()) return;
    f.Set(L"item", 1.0);
    record.Set(L"dbdkdgrnum", OptionValue::Text(L"1"));
  };
  form.controls.push_back(Unsigned(10001, L"item", 0, IDS_OPTION_ITEM_NUMBER));
  form.checks.push_back(OptionCheck{10001, [](const COptionForm& f, CDataExchange& dx) {
                                      return XRDDV_GreaterThanUInt(&dx, static_cast<uint32_t>(f.Number(L"item")), 1);
                                    }});
  return spec;
}

// One of the four figures of the slope-distance band.
struct SlantItem {
  // Name of the form value behind the check box that prints this figure; the caller must add the
  // field, as AddSlantItem adds only the adjustment, text and digit fields.
  std::wstring printed;  // value name
  uint32_t check, textId, frame;
  uint32_t prefix, prefixLabel, suffix, suffixLabel;  // 0: the item has none
  Adjustment adjustment;
  uint32_t digits, digitsLabel, digitMode, digitModeLabel;
  int n;  // the number of its numbered keys
};

void AddSlantItem(COptionForm& form, const SlantItem& item) {
  const std::wstring n = std::to_wstring(item.n);
  const std::wstring fig = L"dbddtfig" + n, figMode = L"dbddtfigmode" + n;
  form.controls.push_back(Frame(item.frame, item.textId));
  form.controls.push_back(Check(item.check, item.printed, item.textId, true));
  // Collects the ids that depend on the figure's check box alone. That check box is not in the
  // list, so that the figure can be switched on again.
  std::vector<uint32_t> byPrinted{item.frame, item.adjustment.check};
  if (item.prefix != 0) {
    // Figure 3 has no texts, so figure 4 takes the third pair: dbdftext3 and dbdatext3, not
    // dbdftext4.
    const std::wstring ftext = item.n == 4 ? L"dbdftext3" : L"dbdftext" + n;
    const std::wstring atext = item.n == 4 ? L"dbdatext3" : L"dbdatext" + n;
    AddPrefixSuffix(form, ftext, atext, item.prefix, item.suffix, item.prefixLabel, item.suffixLabel);
    byPrinted.insert(byPrinted.end(), {item.prefix, item.prefixLabel, item.suffix, item.suffixLabel});
  } else {
    // Taken for a figure without prefix, here the bottom level. The form value noFrame must come
    // from the caller, and control 10956 can serve one such figure per form.
    form.controls.push_back(Check(10956, L"noFrame", IDS_OPT_WITHOUT_FRAME));
    byPrinted.push_back(10956);
  }
  AddAdjustment(form, item.adjustment, true);
  form.fields.push_back(ChoiceField(fig));
  form.fields.push_back(ChoiceField(figMode));
  form.controls.push_back(Integer(item.digits, fig, item.digitsLabel, IDS_OPT_DATA_DIGITS));
  form.controls.push_back(Choice(item.digitMode, figMode, kRoundings, item.digitModeLabel, IDS_OPT_DIGIT_ROUNDING));
  form.controls.push_back(EndFrame());
  const std::wstring printed = item.printed, on = item.adjustment.on;
  // The frame's content hangs on the figure, the adjustment's controls on the figure and the
  // adjustment, and the digit controls on the figure and dbddtfigflg, which is shared by the four
  // figures.
  form.enabling.push_back({byPrinted, IsOn(printed)});
  form.enabling.push_back({item.adjustment.Group(), BothOn(printed, on)});
  form.enabling.push_back({{item.digits, item.digitsLabel, item.digitMode, item.digitModeLabel},
                           BothOn(printed, L"dbddtfigflg")});
  // Digits from 0 to 10 are accepted, but only tested under the same condition that enables the
  // edit, so a stored value out of range in a disabled edit does not block OK.
  form.checks.push_back(RangeCheck(fig, 0, 10, item.digits, BothOn(printed, L"dbddtfigflg")));
}

// Ids run on from first in the order check, edit, operation list, rounding label, rounding list:
// SlantAdjustment(3, 10976) uses dbdrevision3 and controls 10976 to 10980. Mirrors are empty;
// Slantline fills them for figure 1.
Adjustment SlantAdjustment(int n, uint32_t first) {
  const std::wstring k = std::to_wstring(n);
  return Adjustment{L"dbdrevisionflg" + k, L"dbdrevision" + k, L"dbdoperation" + k, L"dbdrounding" + k,
                    first, first + 1, first + 2, first + 3, first + 4, {}, {}, {}, {}};
}

BeltOptionSpec Slantline() {
  BeltOptionSpec spec = Plain(L"CDlgBeltOptionSlantline", 1032, IDS_OPT_SLOPE_DISTANCE);
  COptionForm& form = spec.form;
  // Here the numbered keys are read and compared, and the "dbdflg" keys are their mirrors.
  Adjustment slope = SlantAdjustment(1, 10966);
  slope.onMirror = L"dbdflg6";
  slope.operationMirror = L"dbdflg7";
  slope.roundingMirror = L"dbdflg8";
  slope.valueMirror = L"dbdrevision";
  form.fields.push_back(TruthField(L"dbdflg1"));
  AddSlantItem(form, {L"dbdflg1", 10945, IDS_ORDER_SLOPE, 10962, 10947, 10946, 10949, 10948, slope, 10541, 10685, 10688,
                      10687, 1});
  form.controls.push_back(NextColumn());
  form.fields.push_back(TruthField(L"dbdflg2"));
  AddSlantItem(form, {L"dbdflg2", 10950, IDS_OPT_DIFFERENCE, 10963, 10952, 10951, 10954, 10953,
                      SlantAdjustment(2, 10971), 10686, 10689, 10549, 10548, 2});
  // "dbdflg4": 0 not printed, 1 printed, 2 printed without a frame.
  OptionField bottom = TruthField(L"dbdflg4");
  bottom.name = L"bottom";
  // Two form values share one key: printed without noFrame gives 1, with noFrame 2, and not
  // printed gives 0 even when noFrame is still ticked.
  bottom.encode = [](const COptionForm& f) {
    return OptionValue::Number(!f.Truth(L"bottom") ? 0.0 : f.Truth(L"noFrame") ? 2.0 : 1.0);
  };
  OptionField noFrame = TruthField(L"dbdflg4");
  noFrame.name = L"noFrame";
  // Only bottom writes dbdflg4; if this field wrote too, the second write could undo the combined
  // 0, 1 or 2.
  noFrame.writes = false;
  noFrame.decode = [](const IOptionRecord&, const OptionValue& stored) {
    return OptionValue::Number(stored.number == 2.0 ? 1.0 : 0.0);
  };
  form.fields.push_back(std::move(noFrame));
  form.fields.push_back(std::move(bottom));
  AddSlantItem(form, {L"bottom", 10955, IDS_BOTTOM_LEVEL, 10964, 0, 0, 0, 0, SlantAdjustment(3, 10976), 10550, 10551,
                      10553, 10552, 3});
  form.controls.push_back(NextColumn());
  form.fields.push_back(TruthField(L"dbdflg3"));
  AddSlantItem(form, {L"dbdflg3", 10957, IDS_OPT_SECTION_LENGTH, 10965, 10959, 10958, 10961, 10960,
                      SlantAdjustment(4, 10981), 10554, 10730, 10732, 10731, 4});
  // Individual digits exist only for bands drawn in a newer format.
  OptionField mode = ChoiceField(L"dbddrawmode");
  mode.writes = false;
  form.fields.insert(form.fields.begin(), std::move(mode));
  OptionField digits = TruthField(L"dbddtfigflg");
  // Reads the draw mode from the record itself. In mode 0 a stored 1 is read as off, so the digit
  // controls stay disabled and their range checks do not apply, which fits the hidden check box
  // below.
  digits.decode = [](const IOptionRecord& record, const OptionValue& stored) {
    OptionValue drawMode;
    record.Get(L"dbddrawmode", drawMode);
    return OptionValue::Number(drawMode.number != 0.0 && stored.number != 0.0 ? 1.0 : 0.0);
  };
  form.fields.push_back(std::move(digits));
  form.controls.push_back(Check(10684, L"dbddtfigflg", IDS_OPT_INDIVIDUAL_DIGITS, true));
  form.visibility.push_back({{10684}, [](const COptionForm& f) { return f.Int(L"dbddrawmode") != 0; }});
  return spec;
}

// The slope and step dialogs edit a band or an item; a band's adjustment has its mirrors.
BeltOptionSpec Bdslant(bool item) {
  BeltOptionSpec spec = Plain(L"CDlgBeltOptionBdslant", 1011, IDS_ORDER_SLOPE);
  spec.itemTarget = item;
  COptionForm& form = spec.form;
  // Band and item forms share control ids and layout; they differ in key names and in the record
  // they are applied to, as told by itemTarget.
  const std::wstring mode = item ? L"dsidflg1" : L"dbdflg1", pipe = item ? L"dsidflg9" : L"dbdflg9";
  form.fields.push_back(ChoiceField(mode));
  form.controls.push_back(Choice(13780, mode,
                                 {IDS_MODE_NORMAL, IDS_MODE_MINIMUM, IDS_MODE_AVERAGE, IDS_MODE_RANGE, IDS_MODE_HYDRAULIC},
                                 0, IDS_OPT_MODE));
  form.fields.push_back(ChoiceField(pipe));
  form.controls.push_back(Choice(10081, pipe, kTargetPipes, 0, IDS_OPT_TARGET_PIPE));
  AddFormatGroup(form, 0, 0, item);
  return spec;
}

BeltOptionSpec Step(bool item) {
  BeltOptionSpec spec = Plain(L"CDlgBeltOptionStep", 1015, IDS_OPT_STEP);
  spec.itemTarget = item;
  COptionForm& form = spec.form;
  const std::wstring mmin = item ? L"dsidmmin" : L"dbdmmin", target = item ? L"dsidflg1" : L"dbdflg1";
  form.fields.push_back(TruthField(mmin));
  form.controls.push_back(Check(10608, mmin, IDS_OPT_INTERMEDIATE_POSITION));
  form.fields.push_back(ChoiceField(target));
  form.controls.push_back(Frame(0, IDS_OPT_TARGET));
  const uint32_t texts[] = {IDS_OPT_STEP_HIGHEST, IDS_OPT_STEP_LOWEST, IDS_OPT_STEP_UPSTREAM};
  for (int32_t i = 0; i < 3; ++i) form.controls.push_back(Radio(13781 + i, target, i, texts[i]));
  form.controls.push_back(EndFrame());
  AddFormatGroup(form, 0, 0, item);
  return spec;
}

// Velocity, amount of flow, runoff and water depth: the caption and the two modes by kind.
BeltOptionSpec Ve(int32_t kind) {
  struct Texts {
    uint32_t caption, first, second;
  };
  const Texts texts[] = {{IDS_FLOW_VELOCITY, IDS_MODE_NORMAL, IDS_MINIMUM_FLOW_RATE},
                         {IDS_AMOUNT_OF_FLOW, IDS_MODE_NORMAL, IDS_MINIMUM_AMOUNT_OF_FLOW},
                         {IDS_RUNOFF, IDS_MODE_NORMAL, IDS_MINIMUM_RUNOFF},
                         {IDS_WATER_DEPTH, IDS_WATER_DEPTH, IDS_DYNAMIC_LEVEL}};
  // The table has four rows for kinds 23 to 26, so other kinds must not come here: 25 - 23 = 2
  // picks the runoff row.
  const Texts& t = texts[kind - 23];
  BeltOptionSpec spec = Plain(L"CDlgBeltOptionVe", 1028, t.caption);
  COptionForm& form = spec.form;
  form.fields.push_back(ChoiceField(L"dbdflg1"));
  form.controls.push_back(Frame(0, IDS_OPT_MODE));
  form.controls.push_back(Radio(13784, L"dbdflg1", 0, t.first));
  form.controls.push_back(Radio(13785, L"dbdflg1", 1, t.second));
  form.controls.push_back(EndFrame());
  AddFormatGroup(form);
  return spec;
}

// The range-value item "Distance between the manhole".
BeltOptionSpec UpperBdmh() {
  BeltOptionSpec spec = Plain(L"CDlgUpperBeltBdmh", 1014, IDS_MANHOLE_DISTANCE);
  spec.itemTarget = true;
  COptionForm& form = spec.form;
  form.fields.push_back(TruthField(L"dsidflg1"));
  form.controls.push_back(Check(10527, L"dsidflg1", IDS_OPT_ONE_SPAN_PER_ROUTE_ITEM));
  form.fields.push_back(TruthField(L"dsidflg2"));
  form.controls.push_back(Check(10691, L"dsidflg2", IDS_OPT_CODE_ZERO_MANHOLE));
  form.fields.push_back(TruthField(L"dsidgcin"));
  form.controls.push_back(Check(10620, L"dsidgcin", IDS_OPTION_CHANGE_POINT));
  // The latest drawing format sets code-zero manholes in the item's detail dialog.
  OptionField mode = ChoiceField(L"dsiddrawmode");
  mode.writes = false;
  form.fields.push_back(std::move(mode));
  form.enabling.push_back({{10691}, [](const COptionForm& f) { return f.Int(L"dsiddrawmode") != 1; }});
  AddFormatGroup(form, 0, 0, true);
  return spec;
}

// Two texts around the value, on a band or an item, optionally with the first adjustment.
BeltOptionSpec AddString(uint32_t titleId, uint32_t prefixLabel, uint32_t suffixLabel, bool withAdjustment, bool item) {
  BeltOptionSpec spec = withAdjustment ? Plain(L"CDlgBeltOptionAddStringWithRevision", 1033, titleId)
                                       : Plain(L"CDlgBeltOptionAddString", 1013, titleId);
  spec.itemTarget = item;
  COptionForm& form = spec.form;
  const std::wstring prefix = item ? L"dsidftext1" : L"dbdftext1", suffix = item ? L"dsidatext1" : L"dbdatext1";
  form.fields.push_back(TextField(prefix));
  form.fields.push_back(TextField(suffix));
  form.controls.push_back(Edit(10929, prefix, 10931, prefixLabel));
  form.controls.push_back(Edit(10930, suffix, 10932, suffixLabel));
  if (withAdjustment) {
    // Keys, mirrors and the edit id 10649 stay as in FirstAdjustment; the other ids are replaced,
    // as this template numbers them differently. This must happen before AddAdjustment and Group
    // read them, else the controls and the enabling rule would name ids of another dialog.
    Adjustment adjustment = FirstAdjustment(item);
    adjustment.check = 10061;
    adjustment.operationList = 10082;
    adjustment.roundingLabel = 10131;
    adjustment.roundingList = 10083;
    AddAdjustment(form, adjustment);
    form.enabling.push_back({adjustment.Group(), IsOn(adjustment.on)});
  }
  return spec;
}

// Bands and items need separate tables because one number can mean different things: 33 is lift
// height for a band and span number for an item. With no matching row the result is false and spec
// is left as it was.
bool AddStringSpecFor(int32_t kind, bool item, BeltOptionSpec& spec) {
  struct Row {
    int32_t kind;
    uint32_t title, prefix, suffix;
    bool adjustment;
  };
  static const Row bands[] = {
      {6, IDS_ROUTE_DISTANCE, IDS_ADD_PREFIX, IDS_ADD_SUFFIX, true},
      {9, IDS_PIPE_LENGTH, IDS_ADD_PREFIX, IDS_ADD_SUFFIX, true},
      {33, IDS_LIFT_HEIGHT, IDS_ADD_PREFIX, IDS_ADD_SUFFIX, true},
      {34, IDS_FRICTION_LOSS_RATE, IDS_ADD_PREFIX, IDS_ADD_SUFFIX, true},
      {43, IDS_SPAN_NUMBER, IDS_ADD_PREFIX, IDS_ADD_SUFFIX, false},
      {44, IDS_SUBSIDIZED, IDS_NON_SUBSIDIZED_TEXT, IDS_SUBSIDIZED_TEXT, false},
      {46, IDS_ANALYSIS_OF_WATER_LEVEL, IDS_ADD_PREFIX, IDS_ADD_SUFFIX, false}};
  static const Row items[] = {{6, IDS_ROUTE_DISTANCE, IDS_ADD_PREFIX, IDS_ADD_SUFFIX, true},
                              {32, IDS_LIFT_HEIGHT, IDS_ADD_PREFIX, IDS_ADD_SUFFIX, false},
                              {33, IDS_SPAN_NUMBER, IDS_ADD_PREFIX, IDS_ADD_SUFFIX, false},
                              {34, IDS_SUBSIDIZED, IDS_NON_SUBSIDIZED_TEXT, IDS_SUBSIDIZED_TEXT, false},
                              {35, IDS_SEGMENT_STRING, IDS_ADD_PREFIX, IDS_ADD_SUFFIX, false}};
  // Band kinds 35 to 41 take their titles by offset, so the seven string ids from
  // IDS_STATIC_LIFT_LOSS must stay consecutive and in kind order; kind 37 uses the id plus 2.
  // Items are excluded, because item type 35 is the segment string in the table above.
  if (!item && kind >= 35 && kind <= 41) {
    spec = AddString(IDS_STATIC_LIFT_LOSS + static_cast<uint32_t>(kind - 35), IDS_ADD_PREFIX, IDS_ADD_SUFFIX, true, false);
    return true;
  }
  for (const Row& row : item ? std::span<const Row>(items) : std::span<const Row>(bands))
    if (row.kind == kind) {
      spec = AddString(row.title, row.prefix, row.suffix, row.adjustment, item);
      return true;
    }
  return false;
}

// Manhole depth: the first adjustment with its mirrors, the target ground level and a
// co-listed depth from the other level (not for bands drawn in the oldest format).
BeltOptionSpec Mhdep(const CHxDrawbeltdat& band) {
  BeltOptionSpec spec = Plain(L"CDlgBeltOptionMhdep", 1038, IDS_DEPTH_OF_MANHOLE);
  spec.dialogName = band.GetDbdflg2() != 0 ? L"CDlgBeltOptionMhdep_Old" : L"CDlgBeltOptionMhdep_New";
  COptionForm& form = spec.form;
  OptionField mode = ChoiceField(L"dbddrawmode");
  mode.writes = false;
  form.fields.push_back(std::move(mode));
  AddIntermediate(form);
  form.fields.push_back(ChoiceField(L"dbdflg2"));
  form.controls.push_back(Frame(0, IDS_OPT_TARGET_GROUND));
  form.controls.push_back(Radio(10542, L"dbdflg2", 0, IDS_WORD_PLANNING));
  form.controls.push_back(Radio(10543, L"dbdflg2", 1, IDS_WORD_EXISTING));
  form.controls.push_back(EndFrame());
  AddFormatGroup(form);
  form.controls.push_back(NextColumn());
  const auto newer = [](const COptionForm& f) { return f.Int(L"dbddrawmode") != 0; };
  AddColist(form, L"dbdftext2", L"dbdatext2", 0, newer);
  // In mode 0 the existing level cannot be chosen, and the co-listed part is off through the same
  // condition.
  form.enabling.push_back({{10543}, newer});
  form.captions[10648] = [](const COptionForm& f) {
    // Mode 0 counts as planning whatever dbdflg2 holds, so the co-listed caption then names the
    // existing level.
    const bool planning = f.Int(L"dbdflg2") == 0 || f.Int(L"dbddrawmode") == 0;
    return FormatLayouterString(IDS_COLIST_VALUE, LoadLayouterString(planning ? IDS_WORD_EXISTING : IDS_WORD_PLANNING) +
                                                      LoadLayouterString(IDS_DEPTH_OF_MANHOLE));
  };
  return spec;
}

// Pipe type: prefix, suffix and target pipe, on a band or an item.
BeltOptionSpec Section(bool item) {
  BeltOptionSpec spec = Plain(L"CDlgBeltOptionSection", 1016, IDS_OPT_PIPE_CLASS);
  spec.itemTarget = item;
  COptionForm& form = spec.form;
  AddPrefixSuffix(form, item ? L"dsidftext1" : L"dbdftext1", item ? L"dsidatext1" : L"dbdatext1", 10626, 10627);
  const std::wstring pipe = item ? L"dsidflg9" : L"dbdflg9";
  form.fields.push_back(ChoiceField(pipe));
  form.controls.push_back(Choice(10081, pipe, kTargetPipes, 0, IDS_OPT_TARGET_PIPE));
  return spec;
}

}  // namespace

// False means the kind has no options dialog here: among the kinds of the list that is 0, 1, 2, 47
// and 48. The band's draw mode and dbdflg2 can change the content of a spec, but not whether there
// is one.
bool BeltOptionSpecFor(const CHxDrawbeltdat& band, BeltOptionSpec& spec) {
  const int32_t kind = band.GetDbdtype();
  switch (kind) {
    case 3: spec = Bdsec(); return true;
    case 4: spec = Bdslant(false); return true;
    case 22: spec = Step(false); return true;
    case 23: case 24: case 25: case 26: spec = Ve(kind); return true;
    case 5: spec = Bdsurve(); return true;
    case 7: spec = Bdmh(band); return true;
    case 8: spec = Bdaddlen(); return true;
    case 10: spec = Bdgl(IDS_PLANNING_GROUND_LEVEL); return true;
    case 11: spec = Bdgl(IDS_EXISTING_GROUND_LEVEL); return true;
    case 12: spec = Digdep(band, true); return true;
    case 13: case 14: case 15: case 16: case 17: case 18:
      // Works by offset, so the six title ids must stay consecutive in kind order: kind 16 gives
      // IDS_BOTTOM_LEVEL plus 3.
      spec = Inv(IDS_BOTTOM_LEVEL + static_cast<uint32_t>(kind - 13));
      return true;
    case 19: spec = Digdep(band, false); return true;
    case 20: spec = Mhdep(band); return true;
    case 21: spec = Drop(); return true;
    case 27: spec = Section(false); return true;
    case 32: spec = Mhnum(); return true;
    case 42: spec = Slantline(); return true;
    case 45: spec = Execution(); return true;
    default: return AddStringSpecFor(kind, false, spec);
  }
}

// Builds a complete spec for a default band and throws it away; that is enough, as the result of
// BeltOptionSpecFor depends on the kind alone.
bool HasBeltOptionSpec(int32_t kind) {
  CHxDrawbeltdat band;
  band.SetDbdtype(kind);
  BeltOptionSpec spec;
  return BeltOptionSpecFor(band, spec);
}

bool SecinfoOptionSpecFor(const CHxDrawsecinfodat& item, BeltOptionSpec& spec) {
  switch (item.GetDsidtype()) {
    case 4: spec = Bdslant(true); return true;
    case 7: spec = UpperBdmh(); return true;
    case 22: spec = Step(true); return true;
    case 27: spec = Section(true); return true;
    default: return AddStringSpecFor(item.GetDsidtype(), true, spec);
  }
}

void CBeltOptionFormValues::LoadItem(CHxDrawsecinfodat& item) {
  CSecinfoOptionRecord record(item);
  m_spec.form.Read(record);
}

bool CBeltOptionFormValues::WriteItem(CHxDrawsecinfodat& item, bool checkOnly) const {
  CSecinfoOptionRecord record(item);
  return m_spec.form.Write(record, checkOnly);
}

void CBeltOptionFormValues::Load(CHxDrawbeltdat& band) {
  if (m_spec.common0) CBeltOptionCommon0Values::ReadBelt(band);
  CBandOptionRecord record(band);
  m_spec.form.Read(record);
}

// Load may write defaults into the band it gets, so a copy takes them and the caller's const band
// stays as it is.
void CBeltOptionFormValues::ReadBelt(const CHxDrawbeltdat& band) {
  CHxDrawbeltdat copy(band);
  Load(copy);
}

bool CBeltOptionFormValues::WriteBelt(CHxDrawbeltdat& band, bool checkOnly) const {
  bool changed = false;
  if (m_spec.common0) {
    changed = CBeltOptionCommon0Values::WriteBelt(band, checkOnly);
    // When only asking for differences, one is enough; when writing, the form must still be
    // written below.
    if (changed && checkOnly) return true;
  }
  CBandOptionRecord record(band);
  // Write must stay to the left of ||: with changed first, a change in the shared values would
  // skip the form's write.
  return m_spec.form.Write(record, checkOnly) || changed;
}

// False can mean two things: validation refused, or nothing differed. The refused value tells them
// apart: it is the non-zero result of Validate on refusal and 0 otherwise. Nothing is written to
// the band before validation has passed, and a null pointer for refused is allowed.
bool RunBeltOptionOk(CBeltOptionFormValues& values, CHxDrawbeltdat& band, uint32_t* refused) {
  const uint32_t focus = values.Form().Validate();
  if (refused) *refused = focus;
  if (focus != 0) return false;
  return values.WriteBelt(band, false);
}

// Tells whether closing would lose edits. The write is check-only and goes to a copy, so the
// caller's band stays unchanged either way.
bool RunBeltOptionCancel(const CBeltOptionFormValues& values, const CHxDrawbeltdat& band) {
  CHxDrawbeltdat copy(band);
  return values.WriteBelt(copy, true);
}

}  // namespace dw::layouter
