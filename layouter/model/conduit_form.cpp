// The Display Conduits band's and range-value item's options as a form.
#include "layouter/model/conduit_form.h"

#include <array>

#include "base/app/user_interface.h"
#include "layouter/model/belt_option_strings.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/route_number_form.h"

namespace dw::layouter {

namespace {

using namespace option;

// Builds one option form that serves both the band and the range-value item; the two differ in the
// key prefix and in how colliding order positions are resolved. The constructor lays out fields,
// controls and the rules between them, and the read and write methods wrap the given record in an
// adapter and run the form over it. Several stored numbers hold two settings at once, so a pair of
// fields shares a key and one of them writes it. The order lists have no fields of their own: a
// step after reading fills them, and the position fields search them when writing.
const std::vector<uint32_t> kConduitOperations{IDS_ADDITION, IDS_SUBTRACTION, IDS_MULTIPLICATION, IDS_DIVISION};
const std::vector<uint32_t> kConduitRoundings{IDS_ROUND_OFF, IDS_ROUND_DOWN, IDS_ROUND_UP};

// One adjustment group of the dialog: check box, value, operation, rounding label and list.
void AddConduitAdjustment(COptionForm& form, const std::wstring& p, int n, uint32_t first) {
  const std::wstring k = std::to_wstring(n);
  const std::wstring on = p + L"revisionflg" + k, value = p + L"revision" + k, operation = p + L"operation" + k,
                     rounding = p + L"rounding" + k;
  form.fields.push_back(TruthField(on));
  form.fields.push_back(NumberField(value));
  form.fields.push_back(ChoiceField(operation));
  form.fields.push_back(ChoiceField(rounding));
  // The group takes five consecutive ids from first: check box, value, operation, rounding label,
  // rounding list. Starting at 13706 it ends at 13710 and starting at 13718 it ends at 13722, so
  // the ids that follow, 13711 and 13723, are free for the next group.
  form.controls.push_back(Check(first, on, IDS_OPT_ADJUSTMENT));
  form.controls.push_back(Double(first + 1, value));
  form.controls.push_back(Choice(first + 2, operation, kConduitOperations));
  form.controls.push_back(Choice(first + 4, rounding, kConduitRoundings, first + 3, IDS_OPT_ROUNDING));
  // The lambda holds its own copy of the key, because the form keeps it long after this function
  // has returned.
  form.enabling.push_back({{first + 1, first + 2, first + 3, first + 4}, [on](const COptionForm& f) {
                             return f.Truth(on);
                           }});
  form.checks.push_back(DivisionCheck(on, operation, value, first + 1));
}

// Names of form values, not record keys: each holds the number of the item shown at that position,
// 0 for none.
const std::array<const wchar_t*, 3> kOrderNames{L"order1", L"order2", L"order3"};

}  // namespace

// The prefix chosen here goes into the record keys, while names such as "draw", "mode" and
// "order1" are the same for both kinds.
CConduitFormValues::CConduitFormValues(bool item) : m_item(item) {
  const std::wstring p = item ? L"dsid" : L"dbd";
  COptionForm& form = m_form;
  // Route number: drawn or not, and in which mode; then its format.
  OptionField mode = ChoiceField(p + L"flg1");
  mode.name = L"mode";
  // The stored number is 0 for not drawn, 1 for the first mode and 2 for the second. A stored 2
  // thus reads as mode 1, and 0 and 1 both read as mode 0.
  mode.decode = [](const IOptionRecord&, const OptionValue& stored) {
    return OptionValue::Number(stored.number == 2.0 ? 1.0 : 0.0);
  };
  // Switching drawing off stores 0, so the chosen mode is not kept and reads back as mode 0.
  mode.encode = [](const COptionForm& f) {
    return OptionValue::Number(!f.Truth(L"draw") ? 0.0 : f.Int(L"mode") + 1.0);
  };
  OptionField draw = TruthField(p + L"flg1");
  draw.name = L"draw";
  // The mode field already writes this key with the switch folded in; a second write would replace
  // the 2 of the second mode with a bare truth value.
  draw.writes = false;
  form.fields.push_back(std::move(draw));
  form.fields.push_back(std::move(mode));
  // Works on a copy of each field. The mirrors need the same key conversion as the key itself, or
  // they would not carry this record's prefix.
  for (OptionField field : RoutenumFields()) {
    field.key = RoutenumRecordKey(p, field.key);
    for (std::wstring& mirror : field.mirrors) mirror = RoutenumRecordKey(p, mirror);
    form.fields.push_back(std::move(field));
  }
  form.controls.push_back(Frame(0, IDS_ROUTE_NUMBER));
  form.controls.push_back(Check(13700, L"draw", IDS_OPT_DRAW));
  OptionControl detail;
  detail.id = 13701;
  detail.type = OptionControlType::Button;
  detail.textId = IDS_OPT_DETAIL;
  form.controls.push_back(detail);
  form.controls.push_back(EndFrame());
  form.enabling.push_back({{13701}, [](const COptionForm& f) { return f.Truth(L"draw"); }});

  // Slope: mode, plus 10 when written per span.
  OptionField slopeMode = ChoiceField(p + L"flg8");
  slopeMode.name = L"slopeMode";
  // A stored 12 splits into mode 2 with per-span on, and the encoder below joins them to 12 again.
  // This holds as long as the modes stay below 10.
  slopeMode.decode = [](const IOptionRecord&, const OptionValue& stored) {
    return OptionValue::Number(stored.number > 9.0 ? stored.number - 10.0 : stored.number);
  };
  slopeMode.encode = [](const COptionForm& f) {
    return OptionValue::Number(f.Int(L"slopeMode") + (f.Truth(L"perSpan") ? 10.0 : 0.0));
  };
  OptionField perSpan = TruthField(p + L"flg8");
  perSpan.name = L"perSpan";
  perSpan.writes = false;
  perSpan.decode = [](const IOptionRecord&, const OptionValue& stored) {
    return OptionValue::Number(stored.number > 9.0 ? 1.0 : 0.0);
  };
  form.fields.push_back(std::move(perSpan));
  form.fields.push_back(std::move(slopeMode));
  form.fields.push_back(TextField(p + L"ftext2"));
  form.fields.push_back(TextField(p + L"atext2"));
  form.controls.push_back(Frame(0, IDS_ORDER_SLOPE));
  form.controls.push_back(
      Choice(13702, L"slopeMode", {IDS_MODE_NORMAL, IDS_MODE_MINIMUM, IDS_MODE_AVERAGE, IDS_MODE_RANGE}, 0, IDS_OPT_MODE));
  form.controls.push_back(Check(13703, L"perSpan", IDS_OPT_PER_SPAN));
  form.controls.push_back(Edit(13704, p + L"ftext2", 0, IDS_OPT_PREFIX));
  form.controls.push_back(Edit(13705, p + L"atext2", 0, IDS_OPT_SUFFIX));
  AddConduitAdjustment(form, p, 1, 13706);
  form.controls.push_back(EndFrame());

  // Pipe size.
  form.controls.push_back(Frame(0, IDS_ORDER_PIPE_SIZE));
  const std::vector<uint32_t> elements{IDS_ITEM_NONE, IDS_ELEMENT_FIGURE, IDS_ELEMENT_DIAMETER, IDS_ELEMENT_MARK};
  const uint32_t labels[] = {IDS_OPT_ELEMENT_1, IDS_OPT_ELEMENT_2, IDS_OPT_ELEMENT_3};
  for (int i = 0; i < 3; ++i) {
    // Keys end in 5, 6 and 7 and go with controls 13711 to 13713.
    const std::wstring key = p + L"flg" + std::to_wstring(5 + i);
    form.fields.push_back(ChoiceField(key));
    form.controls.push_back(Choice(13711 + i, key, elements, 0, labels[i]));
  }
  form.fields.push_back(TextField(p + L"ftext1"));
  form.fields.push_back(TextField(p + L"atext1"));
  form.controls.push_back(Edit(13714, p + L"ftext1", 0, IDS_OPT_PREFIX));
  form.controls.push_back(Edit(13715, p + L"atext1", 0, IDS_OPT_SUFFIX));
  form.controls.push_back(EndFrame());
  form.controls.push_back(NextColumn());

  // Route length.
  form.fields.push_back(TextField(p + L"ftext3"));
  form.fields.push_back(TextField(p + L"atext3"));
  form.controls.push_back(Frame(0, IDS_OPT_ROUTE_LENGTH));
  form.controls.push_back(Edit(13716, p + L"ftext3", 0, IDS_OPT_PREFIX));
  form.controls.push_back(Edit(13717, p + L"atext3", 0, IDS_OPT_SUFFIX));
  AddConduitAdjustment(form, p, 2, 13718);
  form.controls.push_back(EndFrame());

  // Order: the item at each position, stored as each item's position.
  const std::wstring positionKeys[] = {p + L"flg2", p + L"flg3", p + L"flg4"};
  for (int32_t itemNo = 1; itemNo <= 3; ++itemNo) {
    OptionField position = ChoiceField(positionKeys[itemNo - 1]);
    // The position can't be read straight into a field, since the dialog shows the inverse
    // mapping; the step after reading does the conversion.
    position.reads = false;
    // Looks for the position that shows this item. With slope (2) first, nothing second and pipe
    // size (1) third, "flg2" becomes 3, "flg3" 1 and "flg4" 0.
    position.encode = [itemNo](const COptionForm& f) {
      for (int32_t at = 0; at < 3; ++at)
        if (f.Int(kOrderNames[at]) == itemNo) return OptionValue::Number(at + 1);
      return OptionValue::Number(0);
    };
    form.fields.push_back(std::move(position));
  }
  form.controls.push_back(Frame(0, IDS_OPT_ORDER));
  // The list index is the item number, so this sequence must match the position keys: 1 pipe size,
  // 2 slope, 3 route distance.
  const std::vector<uint32_t> orderItems{IDS_ITEM_NONE, IDS_ORDER_PIPE_SIZE, IDS_ORDER_SLOPE, IDS_ROUTE_DISTANCE};
  for (uint32_t at = 0; at < 3; ++at) {
    form.controls.push_back(Choice(13723 + at, kOrderNames[at], orderItems, 13729 + at, IDS_OPT_POSITION));
    form.captions[13729 + at] = [at](const COptionForm&) {
      return FormatLayouterString(IDS_OPT_POSITION, std::to_wstring(at + 1));
    };
  }
  form.controls.push_back(EndFrame());
  // Captures the object for its item flag and move list, which ties the form to this instance. The
  // lists are cleared first, so that nothing from an earlier read counts as taken.
  form.afterRead = [this, positionKeys](COptionForm& f, IOptionRecord& record) {
    m_moves.clear();
    for (const wchar_t* name : kOrderNames) f.Set(name, 0.0);
    for (int32_t itemNo = 1; itemNo <= 3; ++itemNo) {
      OptionValue stored;
      record.Get(positionKeys[itemNo - 1], stored);
      const int32_t position = static_cast<int32_t>(stored.number);
      // A position outside 1 to 3 means the item is not shown, and it does not take part in the
      // collision check.
      if (position < 1 || position > 3) continue;
      int32_t at = position;
      // Moves can cascade. With positions 1, 1 and 2 stored, pipe size takes 1, slope moves from 1
      // to 2, and route distance then finds 2 taken and moves to 3. That gives two entries and two
      // message boxes during one read.
      if (!m_item && f.Int(kOrderNames[position - 1]) != 0) {
        // A band moves the later item to the first free position.
        at = 0;
        for (int32_t free = 1; free <= 3 && at == 0; ++free)
          if (f.Int(kOrderNames[free - 1]) == 0) at = free;
        if (at == 0) continue;
        m_moves.emplace_back(position, at);
        GetUserInterface().MessageBox(
            FormatLayouterStrings(IDS_OPT_ORDER_DUPLICATED, {std::to_wstring(position), std::to_wstring(at)}),
            std::wstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
      }
      // For an item record this may overwrite an earlier entry; the item replaced is then at no
      // position and is written as 0.
      f.Set(kOrderNames[at - 1], itemNo);
    }
  };
  // Each item stands in one position at most.
  form.onCommand = [](COptionForm& f, uint32_t control) {
    if (control < 13723 || control > 13725) return;
    const uint32_t changed = control - 13723;
    const int32_t shown = f.Int(kOrderNames[changed]);
    // None may stand at several positions, so choosing it clears nothing.
    if (shown == 0) return;
    for (uint32_t at = 0; at < 3; ++at)
      if (at != changed && f.Int(kOrderNames[at]) == shown) f.Set(kOrderNames[at], 0.0);
  };

  // Direction.
  form.fields.push_back(ChoiceField(p + L"aveflg"));
  form.controls.push_back(Frame(0, IDS_OPT_DIRECTION));
  const uint32_t directions[] = {IDS_OPT_TWO_LINE, IDS_OPT_VERTICAL, IDS_OPT_HORIZONTAL};
  // The stored direction is the button's index: 0 two-line, 1 vertical, 2 horizontal.
  for (int32_t i = 0; i < 3; ++i) form.controls.push_back(Radio(13726 + i, p + L"aveflg", i, directions[i]));
  form.controls.push_back(EndFrame());
}

void CConduitFormValues::ReadBelt(CHxDrawbeltdat& band) {
  CBandOptionRecord record(band);
  m_form.Read(record);
}

void CConduitFormValues::ReadSecinfo(CHxDrawsecinfodat& item) {
  CSecinfoOptionRecord record(item);
  m_form.Read(record);
}

bool CConduitFormValues::WriteBelt(CHxDrawbeltdat& band, bool checkOnly) const {
  CBandOptionRecord record(band);
  return m_form.Write(record, checkOnly);
}

bool CConduitFormValues::WriteSecinfo(CHxDrawsecinfodat& item, bool checkOnly) const {
  CSecinfoOptionRecord record(item);
  return m_form.Write(record, checkOnly);
}

namespace {
// The route-number fields: the mode and the format's keys ("dbdrt...", "dsidrt..."); the drawing
// switch stays the dialog's.
bool IsRouteNumberField(const OptionField& field) {
  // The mode is matched by name because its key is shared with the drawing switch. Both prefixes
  // end in "d", so "drt" finds the format keys of either kind.
  return field.name == L"mode" || field.key.find(L"drt") != std::wstring::npos;
}
}  // namespace

// Reads just the selected fields, so edits made to slope, pipe size, length or order in the open
// dialog are not replaced by the record's values.
void CConduitFormValues::ReadRouteNumber(CHxDrawbeltdat& band) {
  CBandOptionRecord record(band);
  m_form.Read(record, IsRouteNumberField);
}

void CConduitFormValues::ReadRouteNumber(CHxDrawsecinfodat& item) {
  CSecinfoOptionRecord record(item);
  m_form.Read(record, IsRouteNumberField);
}

}  // namespace dw::layouter
