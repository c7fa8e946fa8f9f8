// The entire-drawing dialog without the toolkit: frames, title, scale bar, datum offset and
// margins.
#include "layouter/model/general_draw_model.h"

#include <tuple>
#include <utility>

#include "base/app/range_check.h"
#include "base/text/format.h"
#include "layouter/model/drawing_setup_strings.h"
#include "layouter/model/format_setup_forms.h"
#include "layouter/model/option_keys.h"

namespace dw::layouter {

namespace {

constexpr int32_t kGeneralDrawMaxText = 255;

OptionCheck GeneralDrawTextLength(const std::wstring& value, uint32_t focus) {
  return OptionCheck{focus, [value](const COptionForm& form, CDataExchange& dx) {
                       const size_t length = form.Text(value).size();
                       if (length <= static_cast<size_t>(kGeneralDrawMaxText)) return true;
                       return XRDDV_NotGreaterThanInt(&dx, static_cast<int32_t>(length), kGeneralDrawMaxText);
                     }};
}

// A number edit with the label the enabling rules reach.
OptionControl GeneralDrawNumber(uint32_t id, const wchar_t* value, uint32_t labelId, uint32_t labelTextId) {
  return option::Double(id, value, labelId, labelTextId);
}

OptionControl GeneralDrawButton(uint32_t id, uint32_t textId) {
  OptionControl button;
  button.id = id;
  button.type = OptionControlType::Button;
  button.textId = textId;
  return button;
}

void AddGeneralDrawFields(COptionForm& form) {
  using namespace option;
  // The order in which OK compares and writes.
  for (const wchar_t* frame : {L"ofrm", L"ifrm"}) {
    const std::wstring f(frame);
    form.fields.push_back(TruthField(f + L"draw"));
    for (const wchar_t* side : {L"lgap", L"rgap", L"tgap", L"bgap"}) form.fields.push_back(NumberField(f + side));
  }
  form.fields.push_back(TextField(L"tltext"));
  form.fields.push_back(NumberField(L"tlbaseposx"));
  form.fields.push_back(NumberField(L"tlbaseposy"));
  form.fields.push_back(TruthField(L"tluline"));
  form.fields.push_back(TruthField(L"tlulinedbl"));
  form.fields.push_back(NumberField(L"tlulinewspace"));
  for (const wchar_t* key : {L"tlscladd", L"tlvscladd", L"tlhscladd"}) form.fields.push_back(TextField(key));
  form.fields.push_back(ChoiceField(L"sclmktype"));
  form.fields.push_back(TruthField(L"sclmkrvs"));
  for (const wchar_t* key : {L"sclmkwid", L"sclmkhi", L"sclmkhgap", L"sclmkvgap"}) form.fields.push_back(NumberField(key));
  form.fields.push_back(TextField(L"sclmkhadd"));
  form.fields.push_back(TextField(L"sclmkvadd"));
  form.fields.push_back(ChoiceField(L"sclmkfig"));
  for (const wchar_t* key : {L"sclarwleng", L"sclarwwid", L"dlglgap", L"profilegap"})
    form.fields.push_back(NumberField(key));
}

void AddGeneralDrawControls(COptionForm& form) {
  using namespace option;
  auto& c = form.controls;
  c.push_back(Frame(IDC_GD_CURRENT_PAPER, IDS_GD_CURRENT_PAPER));
  c.push_back(Edit(IDC_GD_PAPER_NAME, L"paper.name", 0, IDS_GD_PAPER_SIZE));
  c.push_back(Edit(IDC_GD_PAPER_WIDTH, L"paper.width", 0, IDS_GD_WIDTH_MM));
  c.push_back(Edit(IDC_GD_PAPER_HEIGHT, L"paper.height", 0, IDS_GD_HEIGHT_MM));
  c.push_back(Edit(IDC_GD_PAPER_XSCALE, L"paper.xscale", 0, IDS_GD_HORIZONTAL));
  c.push_back(Edit(IDC_GD_PAPER_YSCALE, L"paper.yscale", 0, IDS_GD_VERTICAL));
  c.push_back(EndFrame());
  c.push_back(Frame(0, IDS_GD_FRAME));
  const struct {
    uint32_t check, text, margin, first, firstLabel;
    const wchar_t* prefix;
  } frames[] = {{IDC_GD_OUTER, IDS_GD_OUTER_FRAME, IDC_GD_MARGIN_OUTER, IDC_GD_OUTER_LEFT, IDC_GD_OUTER_LEFT_LABEL, L"ofrm"},
                {IDC_GD_INNER, IDS_GD_INNER_FRAME, IDC_GD_MARGIN_INNER, IDC_GD_INNER_LEFT, IDC_GD_INNER_LEFT_LABEL, L"ifrm"}};
  for (const auto& f : frames) {
    const std::wstring prefix(f.prefix);
    c.push_back(Check(f.check, prefix + L"draw", f.text));
    OptionControl margin;
    margin.id = f.margin;
    margin.type = OptionControlType::Note;
    margin.textId = IDS_GD_MARGIN;
    c.push_back(margin);
    const uint32_t texts[] = {IDS_GD_LEFT_MM, IDS_GD_RIGHT_MM, IDS_GD_TOP_MM, IDS_GD_BOTTOM_MM};
    const wchar_t* sides[] = {L"lgap", L"rgap", L"tgap", L"bgap"};
    for (uint32_t i = 0; i < 4; ++i) c.push_back(Double(f.first + i, prefix + sides[i], f.firstLabel + i, texts[i]));
  }
  c.push_back(EndFrame());
  c.push_back(NextColumn());
  c.push_back(Frame(0, IDS_GD_TITLE));
  c.push_back(Edit(IDC_GD_TITLE, L"tltext", 0, IDS_GD_TITLE));
  c.push_back(Check(IDC_GD_UNDERLINE, L"tluline", IDS_GD_UNDERLINE, true));
  c.push_back(Check(IDC_GD_DOUBLE_LINE, L"tlulinedbl", IDS_GD_DOUBLE_LINE, true));
  c.push_back(GeneralDrawNumber(IDC_GD_INTERVAL, L"tlulinewspace", IDC_GD_INTERVAL_LABEL, IDS_GD_INTERVAL_MM));
  c.push_back(GeneralDrawNumber(IDC_GD_TITLE_X, L"tlbaseposx", IDC_GD_POSITION_LABEL, IDS_GD_TITLE_POSITION));
  c.push_back(GeneralDrawNumber(IDC_GD_TITLE_Y, L"tlbaseposy", 0, 0));
  c.push_back(Edit(IDC_GD_SCALE_TEXT, L"tlscladd", 0, IDS_GD_SCALE_TEXT));
  c.push_back(Edit(IDC_GD_VERTICAL_ADD, L"tlvscladd", 0, IDS_GD_VERTICAL_ADD));
  c.push_back(Edit(IDC_GD_HORIZONTAL_ADD, L"tlhscladd", 0, IDS_GD_HORIZONTAL_ADD));
  c.push_back(EndFrame());
  c.push_back(GeneralDrawNumber(IDC_GD_START_HEIGHT, L"dlglgap", 0, IDS_GD_START_HEIGHT));
  c.push_back(GeneralDrawNumber(IDC_GD_SECTION_GAP, L"profilegap", 0, IDS_GD_SECTION_GAP));
  c.push_back(GeneralDrawButton(IDC_GD_ROUTE_TABLE, IDS_GD_ROUTE_TABLE));
  c.push_back(GeneralDrawButton(IDC_GD_INSERT_GRAPHIC, IDS_GD_INSERT_GRAPHIC));
  c.push_back(GeneralDrawButton(IDC_GD_INSERT_TEXT, IDS_GD_INSERT_TEXT));
  c.push_back(GeneralDrawButton(IDC_GD_OTHER, IDS_GD_OTHER));
  c.push_back(NextColumn());
  c.push_back(Frame(0, IDS_GD_SCALEBAR));
  OptionControl symbolFormat;
  symbolFormat.id = IDC_GD_SYMBOL_FORMAT;
  symbolFormat.type = OptionControlType::Note;
  symbolFormat.textId = IDS_GD_SYMBOL_FORMAT;
  c.push_back(symbolFormat);
  c.push_back(Radio(IDC_GD_NONE, L"sclmktype", 0, IDS_GD_NONE));
  c.push_back(Radio(IDC_GD_TRIANGLE, L"sclmktype", 1, IDS_GD_TRIANGLE));
  c.push_back(Radio(IDC_GD_ARROW, L"sclmktype", 2, IDS_GD_ARROW));
  c.push_back(Check(IDC_GD_FLIP, L"sclmkrvs", IDS_GD_FLIP));
  c.push_back(GeneralDrawNumber(IDC_GD_DL_DISTANCE, L"sclmkvgap", IDC_GD_DL_DISTANCE_LABEL, IDS_GD_DL_DISTANCE));
  c.push_back(GeneralDrawNumber(IDC_GD_LEFT_DISTANCE, L"sclmkhgap", IDC_GD_LEFT_DISTANCE_LABEL, IDS_GD_LEFT_DISTANCE));
  c.push_back(GeneralDrawNumber(IDC_GD_BAR_WIDTH, L"sclmkwid", IDC_GD_BAR_WIDTH_LABEL, IDS_GD_WIDTH_MM));
  c.push_back(GeneralDrawNumber(IDC_GD_BAR_HEIGHT, L"sclmkhi", IDC_GD_BAR_HEIGHT_LABEL, IDS_GD_HEIGHT_MM));
  c.push_back(Edit(IDC_GD_BAR_VERTICAL_ADD, L"sclmkvadd", IDC_GD_BAR_VERTICAL_ADD_LABEL, IDS_GD_VERTICAL_ADD));
  c.push_back(Edit(IDC_GD_BAR_HORIZONTAL_ADD, L"sclmkhadd", IDC_GD_BAR_HORIZONTAL_ADD_LABEL, IDS_GD_HORIZONTAL_ADD));
  c.push_back(Integer(IDC_GD_DIGITS, L"sclmkfig", IDC_GD_DIGITS_LABEL, IDS_GD_DIGITS));
  c.push_back(GeneralDrawNumber(IDC_GD_ARROW_LENGTH, L"sclarwleng", IDC_GD_ARROW_LENGTH_LABEL, IDS_GD_ARROW_LENGTH));
  c.push_back(GeneralDrawNumber(IDC_GD_ARROW_WIDTH, L"sclarwwid", IDC_GD_ARROW_WIDTH_LABEL, IDS_GD_ARROW_WIDTH));
  c.push_back(EndFrame());
}

void AddGeneralDrawRules(COptionForm& form) {
  for (const auto& [check, margin, first, firstLabel] :
       {std::tuple{L"ofrmdraw", IDC_GD_MARGIN_OUTER, IDC_GD_OUTER_LEFT, IDC_GD_OUTER_LEFT_LABEL},
        std::tuple{L"ifrmdraw", IDC_GD_MARGIN_INNER, IDC_GD_INNER_LEFT, IDC_GD_INNER_LEFT_LABEL}}) {
    std::vector<uint32_t> controls{static_cast<uint32_t>(margin)};
    for (uint32_t i = 0; i < 4; ++i) {
      controls.push_back(first + i);
      controls.push_back(firstLabel + i);
    }
    const std::wstring key(check);
    form.enabling.push_back(OptionRule{controls, [key](const COptionForm& f) { return f.Truth(key); }});
  }
  form.enabling.push_back(OptionRule{{IDC_GD_DOUBLE_LINE}, [](const COptionForm& f) { return f.Truth(L"tluline"); }});
  form.enabling.push_back(OptionRule{{IDC_GD_INTERVAL, IDC_GD_INTERVAL_LABEL}, [](const COptionForm& f) {
                                       return f.Truth(L"tluline") && f.Truth(L"tlulinedbl");
                                     }});
  form.enabling.push_back(OptionRule{
      {IDC_GD_FLIP, IDC_GD_DL_DISTANCE, IDC_GD_DL_DISTANCE_LABEL, IDC_GD_LEFT_DISTANCE, IDC_GD_LEFT_DISTANCE_LABEL,
       IDC_GD_BAR_WIDTH, IDC_GD_BAR_WIDTH_LABEL, IDC_GD_BAR_HEIGHT, IDC_GD_BAR_HEIGHT_LABEL, IDC_GD_BAR_VERTICAL_ADD,
       IDC_GD_BAR_VERTICAL_ADD_LABEL, IDC_GD_BAR_HORIZONTAL_ADD, IDC_GD_BAR_HORIZONTAL_ADD_LABEL, IDC_GD_DIGITS,
       IDC_GD_DIGITS_LABEL},
      [](const COptionForm& f) { return f.Int(L"sclmktype") != 0; }});
  form.enabling.push_back(OptionRule{
      {IDC_GD_ARROW_LENGTH, IDC_GD_ARROW_LENGTH_LABEL, IDC_GD_ARROW_WIDTH, IDC_GD_ARROW_WIDTH_LABEL},
      [](const COptionForm& f) { return f.Int(L"sclmktype") == 2; }});
}

void AddGeneralDrawChecks(COptionForm& form, double horizontalLimit, double verticalLimit) {
  using option::RangeCheck;
  auto& k = form.checks;
  for (const wchar_t* frame : {L"ofrm", L"ifrm"}) {
    const std::wstring f(frame);
    const uint32_t first = f == L"ofrm" ? IDC_GD_OUTER_LEFT : IDC_GD_INNER_LEFT;
    k.push_back(DoubleRangeCheck(f + L"lgap", 0, horizontalLimit, first));
    k.push_back(DoubleRangeCheck(f + L"rgap", 0, horizontalLimit, first + 1));
    k.push_back(DoubleRangeCheck(f + L"tgap", 0, verticalLimit, first + 2));
    k.push_back(DoubleRangeCheck(f + L"bgap", 0, verticalLimit, first + 3));
  }
  k.push_back(GeneralDrawTextLength(L"tltext", IDC_GD_TITLE));
  k.push_back(DoubleRangeCheck(L"tlbaseposx", 0, 10000, IDC_GD_TITLE_X));
  k.push_back(DoubleRangeCheck(L"tlbaseposy", 0, 10000, IDC_GD_TITLE_Y));
  k.push_back(GeneralDrawTextLength(L"tlscladd", IDC_GD_SCALE_TEXT));
  k.push_back(GeneralDrawTextLength(L"tlvscladd", IDC_GD_VERTICAL_ADD));
  k.push_back(GeneralDrawTextLength(L"tlhscladd", IDC_GD_HORIZONTAL_ADD));
  k.push_back(DoubleRangeCheck(L"sclmkhgap", 0, 1000, IDC_GD_LEFT_DISTANCE));
  k.push_back(DoubleRangeCheck(L"sclmkvgap", 0, 1000, IDC_GD_DL_DISTANCE));
  k.push_back(DoubleRangeCheck(L"sclmkwid", 0, 1000, IDC_GD_BAR_WIDTH));
  k.push_back(DoubleRangeCheck(L"sclmkhi", 0, 1000, IDC_GD_BAR_HEIGHT));
  k.push_back(GeneralDrawTextLength(L"sclmkvadd", IDC_GD_BAR_VERTICAL_ADD));
  k.push_back(GeneralDrawTextLength(L"sclmkhadd", IDC_GD_BAR_HORIZONTAL_ADD));
  k.push_back(RangeCheck(L"sclmkfig", 0, 9, IDC_GD_DIGITS, nullptr));
  k.push_back(DoubleRangeCheck(L"sclarwleng", 0, 100, IDC_GD_ARROW_LENGTH));
  k.push_back(DoubleRangeCheck(L"sclarwwid", 0, 100, IDC_GD_ARROW_WIDTH));
  k.push_back(DoubleRangeCheck(L"dlglgap", 0, 1000, IDC_GD_START_HEIGHT));
  k.push_back(DoubleRangeCheck(L"profilegap", 0, 10000, IDC_GD_SECTION_GAP));
}

}  // namespace

COptionForm GeneralDrawForm(double horizontalLimit, double verticalLimit) {
  COptionForm form;
  AddGeneralDrawFields(form);
  AddGeneralDrawControls(form);
  AddGeneralDrawRules(form);
  AddGeneralDrawChecks(form, horizontalLimit, verticalLimit);
  return form;
}

void CGeneralDrawModel::Open() {
  m_horizontalLimit = format.GetDfdpaperwidth() * 0.5 - 1.0;
  m_verticalLimit = format.GetDfdpaperhight() * 0.5 - 1.0;
  m_form = GeneralDrawForm(m_horizontalLimit, m_verticalLimit);
  CFormatOptionRecord record(format);
  m_form.Read(record);
  const int32_t type = format.GetDfdpapertype();
  const std::vector<CPaperSize>& sizes = CPaperSize::Table();
  // A type outside the table names no sheet: the field stays empty.
  m_form.Set(L"paper.name", type >= 0 && type < static_cast<int32_t>(sizes.size()) ? sizes[type].name : std::wstring());
  m_form.Set(L"paper.width", FormatW(L"%g", format.GetDfdpaperwidth()));
  m_form.Set(L"paper.height", FormatW(L"%g", format.GetDfdpaperhight()));
  m_form.Set(L"paper.xscale", FormatW(L"%g", format.GetDfdxacale()));
  m_form.Set(L"paper.yscale", FormatW(L"%g", format.GetDfdyscale()));
}

bool CGeneralDrawModel::Save() {
  const bool flags = AnyFlag();
  CFormatOptionRecord record(format);
  const bool written = m_form.Write(record, false);
  return flags || written;
}

bool CGeneralDrawModel::Compare() const {
  if (AnyFlag()) return true;
  CHxDrawFormdat copy(format);
  CFormatOptionRecord record(copy);
  return m_form.Write(record, true);
}

void CGeneralDrawModel::TakeRouteTable(const CHxDrawFormdat& result) {
  if (!(result != format)) return;
  format = result;
  routeTableChanged = true;
}

void CGeneralDrawModel::TakeInsertedDxf(std::vector<CHxDrawindxfdat> list) {
  insertedDxf = std::move(list);
  insertedDxfChanged = true;
}

void CGeneralDrawModel::TakeInsertedTexts(std::vector<CHxDrawintextdat> list) {
  insertedTexts = std::move(list);
  insertedTextsChanged = true;
}

void CGeneralDrawModel::TakeOtherRepresentations(const CHxDrawFormdat& result) {
  if (!(result != format)) return;
  format = result;
  otherChanged = true;
}

}  // namespace dw::layouter
