// The simple band editor without a window: the sample's geometry, hit test, frame lines and values.
#include "layouter/model/belt_simple_model.h"

#include <algorithm>

#include "base/app/range_check.h"
#include "layouter/model/belt_dialog_model.h"
#include "layouter/model/belt_option_strings.h"

namespace dw::layouter {

// Places the parts of a sample band inside a box, finds which of its frame lines a point hits, and
// builds the form that edits the band's values. LayoutSample comes first, as its result feeds the
// segments, the hit test and the repaint boxes. The index from HitTestLine can go on to
// ToggleSampleLine and LineRepaintBox, which both treat the data centre line and its arrows as a
// pair. MakeSimpleBandForm binds the line keys below, two numbers and three text groups to fields,
// checks and controls. The only state that changes between calls is the face held by
// LastSimpleBandFace.
const std::array<const wchar_t*, LINE_COUNT> kBeltSampleLineKeys{
    L"dbdtltline", L"dbdtlbline",  L"dbdtlcline",  L"dbdtllline",  L"dbdtlrline",  L"dbdtlulline",
    L"dbdtlurline", L"dbdbktline", L"dbdbkbline",  L"dbdbkcline",  L"dbddttline",  L"dbddtbline",
    L"dbddtcline", L"dbddtcarw",   L"dbddtlline",  L"dbddtrline",  L"dbddtulline", L"dbddturline",
    L"dbddtmline", L"dbddtumline", L"dbddtgline",  L"dbddtugline"};

// All coordinates derive from the sample box by integer division, so remainders are dropped. A box
// from top 0 to bottom 212 gives T 6 and B 206, then Yb 166 (a fifth up from B), Ym 86 (halfway
// from T to Yb) and Dh 10.
BeltSampleLayout LayoutSample(const SampleBox& sample) {
  BeltSampleLayout g;
  g.sample = sample;
  g.L = sample.left + 6;
  g.T = sample.top + 6;
  g.R = sample.right - 6;
  g.B = sample.bottom - 6;
  const int32_t w = g.R - g.L;
  g.Xa = w / 3;
  g.Xe = w / 3 + w / 8;
  g.Yb = g.B - (g.B - g.T) / 5;
  g.Ym = g.T + (g.Yb - g.T) / 2;
  // Manhole and ground lines stand a quarter of the data part in from its two ends: with Xe 220
  // and R 486, q is 66, Xm 286 and Xg 420.
  const int32_t q = (g.R - g.Xe) / 4;
  g.Xm = g.Xe + q;
  g.Xg = g.R - q;
  // Hit tolerances grow with the sample but stay within 4 to 12: Dh is 4 for heights under 100 and
  // 12 from 240 up, Dv is 4 for widths under 500 and 12 from 1200 up.
  g.Dh = std::clamp((sample.bottom - sample.top) / 20, 4, 12);
  g.Dv = std::clamp((sample.right - sample.left) / 100, 4, 12);
  // The 16 by 16 arrow boxes enclose the strokes of ArrowSegments, so a change of arrow size must
  // be made in both, in LineSegment's default and in LineRepaintBox.
  g.arrowLeft = {g.Xe, g.Ym - 8, g.Xe + 16, g.Ym + 8};
  g.arrowRight = {g.R - 16, g.Ym - 8, g.R, g.Ym + 8};
  return g;
}

SampleSegment LineSegment(const BeltSampleLayout& g, int32_t line) {
  switch (line) {
    case LINE_TITLE_TOP: return {g.L, g.T, g.Xa, g.T, 3};
    case LINE_TITLE_BOTTOM: return {g.L, g.Yb, g.Xa, g.Yb, 3};
    case LINE_TITLE_CENTER: return {g.L, g.Ym, g.Xa, g.Ym, 2};
    case LINE_TITLE_LEFT: return {g.L, g.T, g.L, g.Yb, 3};
    case LINE_TITLE_RIGHT: return {g.Xa, g.T, g.Xa, g.Yb, 3};
    case LINE_BELOW_TITLE_LEFT: return {g.L, g.Yb, g.L, g.B, 3};
    case LINE_BELOW_TITLE_RIGHT: return {g.Xa, g.Yb, g.Xa, g.B, 3};
    case LINE_BLANK_TOP: return {g.Xa, g.T, g.Xe, g.T, 3};
    case LINE_BLANK_BOTTOM: return {g.Xa, g.Yb, g.Xe, g.Yb, 3};
    case LINE_BLANK_CENTER: return {g.Xa, g.Ym, g.Xe, g.Ym, 2};
    case LINE_DATA_TOP: return {g.Xe, g.T, g.R, g.T, 3};
    case LINE_DATA_BOTTOM: return {g.Xe, g.Yb, g.R, g.Yb, 3};
    case LINE_DATA_CENTER: return {g.Xe, g.Ym, g.R, g.Ym, 2};
    case LINE_DATA_LEFT: return {g.Xe, g.T, g.Xe, g.Yb, 3};
    case LINE_DATA_RIGHT: return {g.R, g.T, g.R, g.Yb, 3};
    case LINE_BELOW_DATA_LEFT: return {g.Xe, g.Yb, g.Xe, g.B, 3};
    case LINE_BELOW_DATA_RIGHT: return {g.R, g.Yb, g.R, g.B, 3};
    case LINE_MANHOLE: return {g.Xm, g.T, g.Xm, g.Yb, 2};
    case LINE_BELOW_MANHOLE: return {g.Xm, g.Yb, g.Xm, g.B, 2};
    case LINE_GROUND: return {g.Xg, g.T, g.Xg, g.Yb, 2};
    case LINE_BELOW_GROUND: return {g.Xg, g.Yb, g.Xg, g.B, 2};
    // The arrows are several strokes and have no single segment; they and any unlisted index get
    // the upper stroke of the left arrow.
    default: return {g.Xe, g.Ym, g.Xe + 16, g.Ym - 8, 2};
  }
}

std::array<SampleSegment, 4> ArrowSegments(const BeltSampleLayout& g) {
  return {SampleSegment{g.Xe, g.Ym, g.Xe + 16, g.Ym - 8, 2}, SampleSegment{g.Xe, g.Ym, g.Xe + 16, g.Ym + 8, 2},
          SampleSegment{g.R - 16, g.Ym - 8, g.R, g.Ym, 2}, SampleSegment{g.R - 16, g.Ym + 8, g.R, g.Ym, 2}};
}

namespace {

// Sorts the end points, since a segment may run upwards, as the upper stroke of the left arrow
// does. A straight line yields a box without height or width, which HitBox then widens.
SampleBox SpannedBox(const SampleSegment& s) {
  return {std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2)};
}

// Horizontal lines take Dh and the others Dv. The same amount is added in both directions, so the
// area also reaches past the line's ends.
SampleBox HitBox(const BeltSampleLayout& g, int32_t line) {
  const SampleSegment s = LineSegment(g, line);
  const int32_t d = s.y1 == s.y2 ? g.Dh : g.Dv;
  return SpannedBox(s).Grown(d, d);
}

}  // namespace

int32_t HitTestLine(const BeltSampleLayout& g, int32_t x, int32_t y) {
  if (g.IsEmpty()) return -1;
  // The first match wins, so the order settles overlaps at corners and crossings. Where a manhole
  // or ground line crosses the data centre line, the centre line is found.
  static const int32_t before[] = {LINE_TITLE_TOP,  LINE_TITLE_BOTTOM, LINE_TITLE_LEFT,  LINE_TITLE_RIGHT,
                                   LINE_TITLE_CENTER, LINE_BLANK_TOP,  LINE_BLANK_BOTTOM, LINE_BLANK_CENTER,
                                   LINE_DATA_TOP,   LINE_DATA_BOTTOM,  LINE_DATA_LEFT,   LINE_DATA_RIGHT,
                                   LINE_DATA_CENTER};
  for (int32_t line : before)
    if (HitBox(g, line).Contains(x, y)) return line;
  // Tested after the centre line, which lies inside both arrow boxes: with Ym 86 and Dh 10, points
  // within about 10 of Ym give the centre line, and the arrows answer only further out, to about
  // 18.
  if (g.arrowLeft.Grown(g.Dv, g.Dh).Contains(x, y) || g.arrowRight.Grown(g.Dv, g.Dh).Contains(x, y))
    return LINE_DATA_ARROWS;
  static const int32_t after[] = {LINE_BELOW_TITLE_LEFT, LINE_BELOW_TITLE_RIGHT, LINE_BELOW_DATA_LEFT,
                                  LINE_BELOW_DATA_RIGHT, LINE_MANHOLE,          LINE_BELOW_MANHOLE,
                                  LINE_GROUND,           LINE_BELOW_GROUND};
  for (int32_t line : after)
    if (HitBox(g, line).Contains(x, y)) return line;
  return -1;
}

// Centre line and arrows share one box over the whole data part because toggling either can switch
// the other, and both must then be redrawn.
SampleBox LineRepaintBox(const BeltSampleLayout& g, int32_t line) {
  if (line == LINE_DATA_CENTER || line == LINE_DATA_ARROWS) return SampleBox{g.Xe, g.Ym - 8, g.R, g.Ym + 8}.Grown(5, 5);
  const SampleBox hit = HitBox(g, line);
  return hit.Grown(5, 5);
}

void ToggleSampleLine(std::array<bool, LINE_COUNT>& lines, int32_t line) {
  // Ignores the -1 that HitTestLine returns for a miss.
  if (line < 0 || line >= LINE_COUNT) return;
  lines[line] = !lines[line];
  // Keeps the rule that arrows are not shown without their centre line: switching the line off
  // takes the arrows along, and switching the arrows on brings the line back. Switching the arrows
  // off leaves the line.
  if (line == LINE_DATA_CENTER && !lines[line]) lines[LINE_DATA_ARROWS] = false;
  if (line == LINE_DATA_ARROWS && lines[line]) lines[LINE_DATA_CENTER] = true;
}

// Returns a reference to one string that lives as long as the program, so a face assigned through
// it is what later callers get.
std::wstring& LastSimpleBandFace() {
  static std::wstring face = L"ＭＳ ゴシック";
  return face;
}

namespace {

using namespace option;

OptionCheck DoubleRange(const std::wstring& value, double low, double high, uint32_t focus) {
  // The key and limits are captured by value because the check runs long after this call. If the
  // lower limit fails, the upper one is not tried.
  return OptionCheck{focus, [value, low, high](const COptionForm& f, CDataExchange& dx) {
                       const double shown = f.Number(value);
                       return XRDDV_GreaterThanDouble(&dx, shown, low, kBeltValueTolerance) &&
                              XRDDV_NotGreaterThanDouble(&dx, shown, high, kBeltValueTolerance);
                     }};
}

// The controls of a text group: frame, vector fonts, "Font...", face (read only), size, scale.
void AddTextControls(COptionForm& form, const std::wstring& p, const std::wstring& sizeKey, uint32_t frame,
                     uint32_t firstId, uint32_t scaleId) {
  // Opens a frame and leaves it open, so the caller can add the group's own controls before
  // EndFrame.
  form.controls.push_back(Frame(frame, kTemplateText));
  form.controls.push_back(Check(firstId, L"dbd" + p + L"vtr", kTemplateText));
  OptionControl font;
  font.id = firstId + 1;
  font.type = OptionControlType::Button;
  font.textId = kTemplateText;
  form.controls.push_back(font);
  form.controls.push_back(Edit(firstId + 2, L"dbd" + p + L"name", 0, kTemplateText));
  form.controls.push_back(Double(firstId + 3, sizeKey, 0, kTemplateText));
  form.controls.push_back(Double(scaleId, L"dbd" + p + L"jisscl", 0, kTemplateText));
}

// One text group: use vector fonts, face, the four styles, size, vector scale, direction.
void AddTextGroup(COptionForm& form, const std::wstring& p, const std::wstring& sizeKey, uint32_t firstId) {
  form.fields.push_back(TruthField(L"dbd" + p + L"vtr"));
  form.fields.push_back(TextField(L"dbd" + p + L"name"));
  // The prefix is built into each key: "tl" and "bold" give "dbdtlttbold".
  for (const wchar_t* style : {L"bold", L"ita", L"under", L"out"})
    form.fields.push_back(TruthField(L"dbd" + p + L"tt" + style));
  form.fields.push_back(NumberField(sizeKey));
  form.fields.push_back(NumberField(L"dbd" + p + L"jisscl"));
  form.checks.push_back(DoubleRange(sizeKey, 1.0, 72.0, firstId + 3));
  form.checks.push_back(DoubleRange(L"dbd" + p + L"jisscl", 0.1, 2.0, firstId + 4));
  // A face of up to 255 characters passes without touching the exchange; a longer one goes to the
  // range routine with its length, which then refuses it.
  form.checks.push_back(OptionCheck{firstId + 2, [p](const COptionForm& f, CDataExchange& dx) {
                                      if (f.Text(L"dbd" + p + L"name").size() <= 255) return true;
                                      return XRDDV_NotGreaterThanInt(
                                          &dx, static_cast<int32_t>(f.Text(L"dbd" + p + L"name").size()), 255);
                                    }});
}

}  // namespace

COptionForm MakeSimpleBandForm() {
  COptionForm form;
  for (const wchar_t* key : kBeltSampleLineKeys) form.fields.push_back(TruthField(key));
  form.fields.push_back(NumberField(L"dbddathi"));
  form.fields.push_back(NumberField(L"dbdgaphi"));
  form.checks.push_back(DoubleRange(L"dbddathi", 0.1, 100.0, 10564));
  form.checks.push_back(DoubleRange(L"dbdgaphi", 0.0, 100.0, 10565));
  AddTextGroup(form, L"tl", L"dbdbtlsize", 10566);
  // The title's direction: "justified" adds 10.
  OptionField direction = ChoiceField(L"dbdtldir");
  // One stored number holds both direction and justification: 12 reads as direction 2 with
  // "justified" on, 2 as the same direction with it off.
  direction.decode = [](const IOptionRecord&, const OptionValue& stored) {
    return OptionValue::Number(stored.number >= 10.0 ? stored.number - 10.0 : stored.number);
  };
  // Joins the two fields again, so direction 2 with "justified" on is stored as 12.
  direction.encode = [](const COptionForm& f) {
    return OptionValue::Number(f.Int(L"dbdtldir") + (f.Truth(L"justified") ? 10 : 0));
  };
  OptionField justified = TruthField(L"dbdtldir");
  // Both fields read the same key, so this one needs its own name to hold a separate value in the
  // form.
  justified.name = L"justified";
  // Only the direction field writes the key; a write from here would replace the joined number
  // with a bare 0 or 1.
  justified.writes = false;
  justified.decode = [](const IOptionRecord&, const OptionValue& stored) {
    return OptionValue::Number(stored.number >= 10.0 ? 1.0 : 0.0);
  };
  form.fields.push_back(std::move(justified));
  form.fields.push_back(std::move(direction));
  AddTextGroup(form, L"ut", L"dbdbutsize", 10573);
  form.fields.push_back(ChoiceField(L"dbdutdir"));
  AddTextGroup(form, L"dt", L"dbdbdtsize", 10579);
  // The data's line spacing is shown relative to its size.
  OptionField spacing = NumberField(L"dbddtlgap");
  spacing.name = L"lineSpacing";
  // A stored gap of 14 with a text size of 10 shows as 4.
  spacing.decode = [](const IOptionRecord& record, const OptionValue& stored) {
    OptionValue size;
    record.Get(L"dbdbdtsize", size);
    return OptionValue::Number(stored.number - size.number);
  };
  // Uses the size now in the form, not the one loaded: spacing 4 with the size changed to 12
  // stores 16, so a new size moves the stored gap even if the spacing is untouched.
  spacing.encode = [](const COptionForm& f) {
    return OptionValue::Number(f.Number(L"lineSpacing") + f.Number(L"dbdbdtsize"));
  };
  form.fields.push_back(std::move(spacing));
  // The limits apply to the relative value, so negative spacing is accepted.
  form.checks.push_back(DoubleRange(L"lineSpacing", -72.0, 72.0, 10583));
  form.fields.push_back(ChoiceField(L"dbddtdir"));
  form.fields.push_back(ChoiceField(L"dbddthpos"));
  form.fields.push_back(NumberField(L"dbddtbdist"));
  // The gaps of title and unit follow their sizes without counting as a change.
  form.afterWrite = [](const COptionForm& f, IOptionRecord& record) {
    // A title size of 10 also stores a gap of 10. The data group is not listed here because its
    // gap has a field of its own.
    record.Set(L"dbdtllgap", OptionValue::Number(f.Number(L"dbdbtlsize")));
    record.Set(L"dbdutlgap", OptionValue::Number(f.Number(L"dbdbutsize")));
  };
  // The position choice and the distance can be edited only while the data direction is 1.
  form.enabling.push_back({{10586, 10587, 10588, 10589, 10590}, [](const COptionForm& f) { return f.Int(L"dbddtdir") == 1; }});

  // Controls; the texts are the template's own.
  form.controls.push_back(Double(10564, L"dbddathi", 0, kTemplateText));
  form.controls.push_back(Double(10565, L"dbdgaphi", 0, kTemplateText));
  // Title and unit share these four directions; the data group offers just the first two.
  const std::vector<uint32_t> four{IDS_DIR_HORIZONTAL, IDS_DIR_VERTICAL, IDS_DIR_HORIZONTAL_LONG, IDS_DIR_VERTICAL_LONG};
  form.controls.push_back(NextColumn());
  AddTextControls(form, L"tl", L"dbdbtlsize", 10600, 10566, 10570);
  form.controls.push_back(Choice(10571, L"dbdtldir", four, 0, kTemplateText));
  form.controls.push_back(Check(10572, L"justified", kTemplateText));
  form.controls.push_back(EndFrame());
  form.controls.push_back(NextColumn());
  AddTextControls(form, L"ut", L"dbdbutsize", 10601, 10573, 10577);
  form.controls.push_back(Choice(10578, L"dbdutdir", four, 0, kTemplateText));
  form.controls.push_back(EndFrame());
  form.controls.push_back(NextColumn());
  AddTextControls(form, L"dt", L"dbdbdtsize", 10602, 10579, 10584);
  form.controls.push_back(Double(10583, L"lineSpacing", 0, kTemplateText));
  form.controls.push_back(Choice(10585, L"dbddtdir", {IDS_DIR_HORIZONTAL, IDS_DIR_VERTICAL}, 0, kTemplateText));
  form.controls.push_back(Choice(10587, L"dbddthpos", {IDS_CRITERIA_LEFT, IDS_CRITERIA_MIDDLE, IDS_CRITERIA_RIGHT},
                                 10586, kTemplateText));
  form.controls.push_back(Double(10589, L"dbddtbdist", 10588, kTemplateText));
  form.controls.push_back(EndFrame());
  return form;
}

}  // namespace dw::layouter
