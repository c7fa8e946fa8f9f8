// The route-number format group as a form, wherever it is stored.
#include "layouter/model/route_number_form.h"

#include <map>

#include "base/app/range_check.h"
#include "layouter/model/belt_dialog_model.h"
#include "layouter/model/belt_option_strings.h"

namespace dw::layouter {

namespace {

using namespace option;

// Generic key → suffix of a band's or item's own key.
const std::map<std::wstring, std::wstring>& RecordSuffixes() {
  // Built once, at the first call. The band prefix dbd turns height into dbdrthsize, and the item
  // prefix dsid turns it into dsidrthsize. A key left out here would reach the record without its
  // prefix.
  static const std::map<std::wstring, std::wstring> suffixes{
      {L"mode", L"flg1"},          {L"type", L"rttype"},        {L"wline", L"rtwline"},
      {L"wlineeda", L"rtwlineeda"}, {L"wspace", L"rtwspace"},    {L"height", L"rthsize"},
      {L"width", L"rtwsize"},      {L"fraex", L"rtfraex"},      {L"fra", L"rtfra"},
      {L"exp1", L"rtfraexp1"},     {L"exp2", L"rtfraexp2"},     {L"exp3", L"rtfraexp3"},
      {L"exp4", L"rtfraexp4"},     {L"exp5", L"rtfraexp5"},     {L"exp6", L"rtfraexp6"}};
  return suffixes;
}

// Accepts a size above 0 and up to 100, both compared with kBeltValueTolerance. The && stops at
// the first failed comparison, so one bad value is reported once. The field name is captured by
// copy because the check outlives this call.
OptionCheck SizeCheck(const std::wstring& value, uint32_t focus) {
  return OptionCheck{focus, [value](const COptionForm& form, CDataExchange& dx) {
                       const double shown = form.Number(value);
                       return XRDDV_GreaterThanDouble(&dx, shown, 0.0, kBeltValueTolerance) &&
                              XRDDV_NotGreaterThanDouble(&dx, shown, 100.0, kBeltValueTolerance);
                     }};
}

// Reads the field names of the divider dialog, not the exp1 to exp6 names of the route number
// form. The delimiter mode is no constructor argument and has to be set afterwards.
CCustomRoutenumDivider DividerOf(const COptionForm& f) {
  CCustomRoutenumDivider divider(f.Int(L"posMode"), f.Int(L"pos"), f.Text(L"delimiter"), f.Int(L"beforeAfter"),
                                 f.Truth(L"rule"));
  divider.SetDelimiterMode(f.Int(L"delimiterMode"));
  return divider;
}

}  // namespace

// Flags come out as 1 or 0 so that one numeric map can serve them together with modes and sizes.
// An unknown key returns false and leaves value as it was.
bool CRoutenumOptionRecord::Get(const std::wstring& key, OptionValue& value) const {
  const RoutenumFormatData& d = m_data;
  const std::map<std::wstring, double> numbers{{L"mode", d.GetMode()},
                                               {L"type", d.GetType()},
                                               {L"wline", d.IsDrawWLineKansen() ? 1 : 0},
                                               {L"wlineeda", d.IsDrawWLineEda() ? 1 : 0},
                                               {L"wspace", d.GetWSpace()},
                                               {L"height", d.GetHeight()},
                                               {L"width", d.GetWidth()},
                                               {L"fraex", d.GetFractionalExpressionExMode()},
                                               {L"fra", d.GetFractionalExpressionMode()},
                                               {L"exp1", d.GetNewlinePosMode()},
                                               {L"exp2", d.GetNewlinePosModeN()},
                                               {L"exp4", d.GetNewlinePosModeSepMode()},
                                               {L"exp5", d.IsJapaneseHyphenation() ? 1 : 0},
                                               {L"exp6", d.GetNewlineWithDelimiterMode()}};
  // The separator is the one text among the keys, so it is answered before the numeric lookup,
  // which does not hold exp3.
  if (key == L"exp3") {
    value = OptionValue::Text(d.GetSeparator());
    return true;
  }
  const auto found = numbers.find(key);
  if (found == numbers.end()) return false;
  value = OptionValue::Number(found->second);
  return true;
}

bool CRoutenumOptionRecord::Set(const std::wstring& key, const OptionValue& value) {
  RoutenumFormatData& d = m_data;
  // The cast drops any fraction, which suits modes and flags. Spacing, height and width take
  // value.number directly, so 7.5 stays 7.5 there.
  const int32_t i = static_cast<int32_t>(value.number);
  if (key == L"mode") d.SetMode(i);
  else if (key == L"type") d.SetType(i);
  else if (key == L"wline") d.SetWLineKansenFlg(i != 0);
  else if (key == L"wlineeda") d.SetWLineEdaFlg(i != 0);
  else if (key == L"wspace") d.SetWSpace(value.number);
  else if (key == L"height") d.SetHeight(value.number);
  else if (key == L"width") d.SetWidth(value.number);
  else if (key == L"fraex") d.SetFractionalExpressionExMode(i);
  else if (key == L"fra") d.SetFractionalExpressionMode(i);
  else if (key == L"exp1") d.SetNewlinePosMode(i);
  else if (key == L"exp2") d.SetNewlinePosModeN(i);
  else if (key == L"exp3") d.SetSeparator(value.text);
  else if (key == L"exp4") d.SetNewlinePosModeSepMode(i);
  else if (key == L"exp5") d.SetJapaneseHyphenationFlg(i != 0);
  else if (key == L"exp6") d.SetNewlineWithDelimiterMode(i);
  else return false;
  return true;
}

// The fields shared by bands, items and format groups, under generic keys that each record
// translates for itself. The mode is missing here because its decoding depends on the owner, so
// Build adds it.
std::vector<OptionField> RoutenumFields() {
  std::vector<OptionField> fields;
  // Frame and separator are two form values packed into the one stored key type. Stored code 4
  // reads as frame 2 with the separator on, and writing that pair gives 4 again.
  OptionField frame = ChoiceField(L"type");
  frame.name = L"frame";
  frame.decode = [](const IOptionRecord&, const OptionValue& stored) {
    int32_t f = 0;
    bool s = false;
    RoutenumFrameOfCode(static_cast<int32_t>(stored.number), f, s);
    return OptionValue::Number(f);
  };
  // Encodes both values at once, so a change of the separator alone also changes the stored code.
  frame.encode = [](const COptionForm& f) {
    return OptionValue::Number(RoutenumFrameCode(f.Int(L"frame"), f.Truth(L"separator")));
  };
  OptionField separator = TruthField(L"type");
  separator.name = L"separator";
  // The frame field already writes the combined code. A second write from here would put a plain 0
  // or 1 over it.
  separator.writes = false;
  separator.decode = [](const IOptionRecord&, const OptionValue& stored) {
    int32_t f = 0;
    bool s = false;
    RoutenumFrameOfCode(static_cast<int32_t>(stored.number), f, s);
    return OptionValue::Number(s ? 1.0 : 0.0);
  };
  fields.push_back(std::move(separator));
  fields.push_back(std::move(frame));
  fields.push_back(TruthField(L"wline"));
  fields.push_back(TruthField(L"wlineeda"));
  fields.push_back(NumberField(L"wspace"));
  fields.push_back(NumberField(L"height"));
  fields.push_back(NumberField(L"width"));
  // The older formats' fraction key follows the three modes they knew.
  OptionField fraex = ChoiceField(L"fraex", {L"fra"});
  // Modes 0, 1 and 2 pass this test, while 3 to 6 exist only under fraex and are not mirrored to
  // fra.
  fraex.mirrorIf = [](const OptionValue& value) { return value.number >= 0.0 && value.number <= 2.0; };
  fields.push_back(std::move(fraex));
  fields.push_back(ChoiceField(L"exp1"));
  fields.push_back(ChoiceField(L"exp2"));
  fields.push_back(TextField(L"exp3"));
  fields.push_back(ChoiceField(L"exp4"));
  fields.push_back(TruthField(L"exp5"));
  fields.push_back(ChoiceField(L"exp6"));
  return fields;
}

// A key without a suffix entry is returned unchanged and without the prefix, so it names the same
// key in the inner record.
std::wstring RoutenumRecordKey(const std::wstring& prefix, const std::wstring& generic) {
  const auto found = RecordSuffixes().find(generic);
  return found == RecordSuffixes().end() ? generic : prefix + found->second;
}

std::wstring CMappedRoutenumRecord::Key(const std::wstring& generic) const {
  return RoutenumRecordKey(m_prefix, generic);
}

// Frames 1 and 2 gain 2 with a separator (1 becomes 3, 2 becomes 4), while frame 3 uses 5 and 6.
// Without a frame the code is 0 whatever the separator says, so that choice is not stored.
int32_t RoutenumFrameCode(int32_t frame, bool separator) {
  switch (frame) {
    case 1: return separator ? 3 : 1;
    case 2: return separator ? 4 : 2;
    case 3: return separator ? 6 : 5;
    default: return 0;
  }
}

// The inverse of RoutenumFrameCode for codes 0 to 6. Any other code reads as no frame and no
// separator, which also keeps the index inside the table.
void RoutenumFrameOfCode(int32_t code, int32_t& frame, bool& separator) {
  static const int32_t frames[] = {0, 1, 2, 1, 2, 3, 3};
  frame = code >= 0 && code <= 6 ? frames[code] : 0;
  separator = code == 3 || code == 4 || code == 6;
}

CRoutenumFormValues::CRoutenumFormValues(int32_t formatTarget, bool modeEnabled)
    : m_formatTarget(formatTarget), m_modeEnabled(modeEnabled) {
  // Gives the form its fields and controls before the first read; the read methods build it again
  // for their own kind of record.
  Build(true);
}

void CRoutenumFormValues::Build(bool modeAsStored) {
  COptionForm& form = m_form;
  // Starts from an empty form, so a repeated build does not double the fields, controls and rules.
  // Values held until then are lost.
  form = COptionForm();
  OptionField mode = ChoiceField(L"mode");
  if (!modeAsStored) {
    // The conduit display: 0 hidden, 1 route number, 2 extended; a hidden number compares as
    // the plain route number, so it stays hidden unless the extended one is chosen.
    mode.decode = [](const IOptionRecord&, const OptionValue& stored) {
      return OptionValue::Number(stored.number == 2.0 ? 1.0 : 0.0);
    };
    mode.encode = [](const COptionForm& f) { return OptionValue::Number(f.Int(L"mode") + 1); };
    // Stored 0 is shown as choice 0 and encoded as 1. Comparing the stored 0 as 1 makes the two
    // equal, so an untouched form does not count as a change.
    mode.compareAs = [](const OptionValue& stored) {
      return OptionValue::Number(stored.number == 0.0 ? 1.0 : stored.number);
    };
  }
  form.fields.push_back(std::move(mode));
  for (OptionField& field : RoutenumFields()) form.fields.push_back(std::move(field));

  form.controls.push_back(Choice(13786, L"mode", {IDS_ROUTE_NUMBER, IDS_EXTENDED_ROUTE_NUMBER}, 0, IDS_OPT_MODE));
  // The order of the texts is the frame number that RoutenumFrameCode expects: 0 none, 1 round, 2
  // rectangular, 3 oval.
  form.controls.push_back(
      Choice(13787, L"frame", {IDS_ITEM_NONE, IDS_FRAME_ROUND, IDS_FRAME_RECTANGULAR, IDS_FRAME_OVAL}, 0,
             IDS_OPT_FRAME_FORMAT));
  form.controls.push_back(Check(13788, L"separator", IDS_OPT_SEPARATOR_LINE));
  form.controls.push_back(Double(13789, L"height", 0, IDS_OPT_FRAME_HEIGHT));
  form.controls.push_back(Double(13791, L"width", 0, IDS_OPT_FRAME_WIDTH));
  form.controls.push_back(Frame(13792, IDS_OPT_DOUBLE_LINE));
  form.controls.push_back(Check(13793, L"wline", IDS_OPT_MAIN));
  form.controls.push_back(Check(13794, L"wlineeda", IDS_OPT_BRANCH));
  form.controls.push_back(Double(13795, L"wspace", 0, IDS_OPT_SPACE));
  form.controls.push_back(EndFrame());
  std::vector<uint32_t> fractions;
  // Relies on seven consecutive string ids, one for each mode from 0 to 6. Mode 6 is the one that
  // enables the custom button below.
  for (uint32_t id = IDS_FRACTION_NONE; id <= IDS_FRACTION_NONE + 6; ++id) fractions.push_back(id);
  form.controls.push_back(Choice(13796, L"fraex", fractions, 0, IDS_OPT_FRACTIONAL));
  OptionControl custom;
  custom.id = 13797;
  custom.type = OptionControlType::Button;
  custom.textId = IDS_OPT_CUSTOM;
  form.controls.push_back(custom);

  const auto framed = [](const COptionForm& f) { return f.Int(L"frame") != 0; };
  form.enabling.push_back({{13788, 13789, 13791, 13792, 13793, 13794}, framed});
  // The line spacing needs a frame and at least one of the two double line checks, so it has a
  // rule of its own instead of a place in the list above.
  form.enabling.push_back({{13795}, [framed](const COptionForm& f) {
                             return framed(f) && (f.Truth(L"wline") || f.Truth(L"wlineeda"));
                           }});
  form.enabling.push_back({{13797}, [](const COptionForm& f) { return f.Int(L"fraex") == 6; }});
  // Copied to a local so that the rule holds the value itself and not a pointer to this object.
  const bool modeEnabled = m_modeEnabled;
  form.enabling.push_back({{13786}, [modeEnabled](const COptionForm&) { return modeEnabled; }});
  form.checks.push_back(SizeCheck(L"height", 13789));
  form.checks.push_back(SizeCheck(L"width", 13791));
  form.checks.push_back(SizeCheck(L"wspace", 13795));
}

void CRoutenumFormValues::ReadBelt(CHxDrawbeltdat& band) {
  // The band type decides how the mode is coded: type 2 keeps the stored number, other types use
  // the shifted conduit display. The form must be rebuilt before the values are read, since the
  // decoding sits in its fields.
  Build(band.GetDbdtype() == 2);
  CBandOptionRecord inner(band);
  CMappedRoutenumRecord record(inner, L"dbd");
  m_form.Read(record);
}

void CRoutenumFormValues::ReadSecinfo(CHxDrawsecinfodat& item) {
  // The same choice as for a band, taken from the item's own type.
  Build(item.GetDsidtype() == 2);
  CSecinfoOptionRecord inner(item);
  CMappedRoutenumRecord record(inner, L"dsid");
  m_form.Read(record);
}

namespace {
// Copies one of three groups out of the format. Any target other than the two leaders means the
// route table, and WriteFormat must branch the same way.
RoutenumFormatData FormatGroup(const CHxDrawFormdat& format, int32_t target) {
  RoutenumFormatData data;
  if (target == ROUTENUM_MLEADER) data.SetFormMLeader(format);
  else if (target == ROUTENUM_LLEADER) data.SetFormLLeader(format);
  else data.SetFormRTable(format);
  return data;
}
}  // namespace

void CRoutenumFormValues::ReadFormat(const CHxDrawFormdat& format) {
  Build(true);
  RoutenumFormatData data = FormatGroup(format, m_formatTarget);
  CRoutenumOptionRecord record(data);
  m_form.Read(record);
}

// Uses the mode coding of the last build, so the form has to come from ReadBelt on a band of the
// same kind. After a read of a type 2 band, choice 1 would be written as 1, where the conduit
// display needs 2.
bool CRoutenumFormValues::WriteBelt(CHxDrawbeltdat& band, bool checkOnly) const {
  CBandOptionRecord inner(band);
  CMappedRoutenumRecord record(inner, L"dbd");
  return m_form.Write(record, checkOnly);
}

bool CRoutenumFormValues::WriteSecinfo(CHxDrawsecinfodat& item, bool checkOnly) const {
  CSecinfoOptionRecord inner(item);
  CMappedRoutenumRecord record(inner, L"dsid");
  return m_form.Write(record, checkOnly);
}

bool CRoutenumFormValues::WriteFormat(CHxDrawFormdat& format) const {
  // Starts from the format's present group, so anything in it that the form does not cover goes
  // back unchanged.
  RoutenumFormatData data = FormatGroup(format, m_formatTarget);
  CRoutenumOptionRecord record(data);
  const bool changed = m_form.Write(record, false);
  // The record has changed only the local copy, so the group must be put back into the format.
  // This happens even when no value differs; the return value tells whether one did.
  if (m_formatTarget == ROUTENUM_MLEADER) data.GetToMLeader(format);
  else if (m_formatTarget == ROUTENUM_LLEADER) data.GetToLLeader(format);
  else data.GetToRTable(format);
  return changed;
}

// Reads the line break settings from exp1 to exp6, with exp6 set after construction as in
// DividerOf.
CCustomRoutenumDivider CRoutenumFormValues::Divider() const {
  CCustomRoutenumDivider divider(m_form.Int(L"exp1"), m_form.Int(L"exp2"), m_form.Text(L"exp3"), m_form.Int(L"exp4"),
                                 m_form.Truth(L"exp5"));
  divider.SetDelimiterMode(m_form.Int(L"exp6"));
  return divider;
}

// The counterpart of Divider, for taking over the result of the custom dialog. It changes the form
// alone; a record receives the values at the next write.
void CRoutenumFormValues::SetDivider(const CCustomRoutenumDivider& divider) {
  m_form.Set(L"exp1", divider.GetLinefeedPosMode());
  m_form.Set(L"exp2", divider.GetLinefeedPos());
  m_form.Set(L"exp3", divider.GetDelimiter());
  m_form.Set(L"exp4", divider.GetBeforeAfterMode());
  m_form.Set(L"exp5", divider.GetLinefeedRuleFlg() ? 1.0 : 0.0);
  m_form.Set(L"exp6", divider.GetDelimiterMode());
}

// One string shared by all callers through the reference. A text assigned to it is what the next
// caller gets, until the program ends.
std::wstring& RoutenumDividerExample() {
  static std::wstring example = L"1-2-3";
  return example;
}

// This form has controls but no fields, so it is not tied to a record. Its values come in through
// Read and leave through Divider.
CDividerFormValues::CDividerFormValues() {
  COptionForm& form = m_form;
  form.controls.push_back(Frame(0, IDS_OPT_LINE_BREAKS));
  form.controls.push_back(Choice(13780, L"beforeAfter", {IDS_BREAK_BEFORE, IDS_BREAK_AFTER}));
  form.controls.push_back(Choice(13781, L"posMode",
                                 {IDS_LINEFEED_FIRST, IDS_LINEFEED_FIRST + 1, IDS_LINEFEED_FIRST + 2,
                                  IDS_LINEFEED_FIRST + 3},
                                 0, IDS_OPT_BREAK_POSITION));
  form.controls.push_back(Choice(13782, L"delimiterMode", {IDS_DIVIDE_AT_DELIMITER, IDS_DIVIDE_AT_NUMBER}, 0,
                                 IDS_OPT_BREAK_AT));
  form.controls.push_back(Integer(13783, L"pos", 13790, IDS_OPT_NUMBER_N));
  form.controls.push_back(Edit(13784, L"delimiter", 0, IDS_OPT_DELIMITER));
  form.controls.push_back(Check(13785, L"rule", IDS_OPT_FORBIDDEN_PROCESSING));
  form.controls.push_back(EndFrame());
  form.controls.push_back(Frame(0, IDS_OPT_EXAMPLE));
  form.controls.push_back(Edit(13786, L"example", 0, 0));
  OptionControl output;
  output.id = 13787;
  output.type = OptionControlType::Note;
  form.controls.push_back(output);
  form.controls.push_back(EndFrame());
  // Has to follow the last push_back, since a control added later would miss the flag.
  for (OptionControl& control : form.controls) control.clickChecks = true;
  // The number n matters only for the fourth break position, value 3, so both of its controls are
  // disabled for the others.
  form.enabling.push_back({{13783, 13790}, [](const COptionForm& f) { return f.Int(L"posMode") == 3; }});
  // Computes the sample from the form it is given, so the note shows the settings as they stand,
  // before they are accepted.
  form.captions[13787] = [](const COptionForm& f) { return DividerOf(f).GetSampleString(f.Text(L"example"), false); };
  // "Number 'n'" must be above 0 at every read, whatever the position mode.
  form.checks.push_back(OptionCheck{13783, [](const COptionForm& f, CDataExchange& dx) {
                                      return XRDDV_NotLessThanInt(&dx, f.Int(L"pos"), 0);
                                    }});
}

void CDividerFormValues::Read(const CCustomRoutenumDivider& divider, const std::wstring& example) {
  m_form.Set(L"beforeAfter", divider.GetBeforeAfterMode());
  m_form.Set(L"posMode", divider.GetLinefeedPosMode());
  m_form.Set(L"delimiterMode", divider.GetDelimiterMode());
  m_form.Set(L"pos", divider.GetLinefeedPos());
  m_form.Set(L"delimiter", divider.GetDelimiter());
  m_form.Set(L"rule", divider.GetLinefeedRuleFlg() ? 1.0 : 0.0);
  m_form.Set(L"example", example);
}

// Built anew from the form at each call, so the caller gets a snapshot that later edits do not
// touch.
CCustomRoutenumDivider CDividerFormValues::Divider() const { return DividerOf(m_form); }

std::wstring CDividerFormValues::ExampleOutput() const { return Divider().GetSampleString(ExampleText(), false); }

}  // namespace dw::layouter
