// The six band detail dialogs as one table built from three questions about the band's kind.
#include "layouter/model/belt_option_tables.h"
#include "layouter/model/belt_option_strings.h"

namespace dw::layouter {

namespace {

using namespace option;

const std::vector<uint32_t> kDirections{IDS_DIR_HORIZONTAL, IDS_DIR_VERTICAL};
const std::vector<uint32_t> kDetailRoundings{IDS_ROUND_OFF, IDS_ROUND_DOWN, IDS_ROUND_UP};

void AddDigits(COptionForm& form) {
  form.fields.push_back(TruthField(L"dbddtfigflg"));
  form.fields.push_back(ChoiceField(L"dbddtfig"));
  form.fields.push_back(ChoiceField(L"dbddtfigmode"));
  form.controls.push_back(Check(10061, L"dbddtfigflg", IDS_OPT_SEPARATE_DIGITS));
  form.controls.push_back(Integer(10596, L"dbddtfig", 10595, IDS_OPT_DIGIT_NUMBER));
  form.controls.push_back(Choice(10598, L"dbddtfigmode", kDetailRoundings, 10597, IDS_OPT_ROUNDING));
  form.enabling.push_back({{10595, 10596, 10597, 10598}, [](const COptionForm& f) { return f.Truth(L"dbddtfigflg"); }});
  form.checks.push_back(RangeCheck(L"dbddtfig", 0, 10, 10596, nullptr));
}

void AddCodeZero(COptionForm& form, bool aggregate, bool available) {
  form.fields.push_back(TruthField(L"drawcodezeromhole"));
  form.fields.push_back(TruthField(L"drawcodezeromholebeltline"));
  form.fields.push_back(TruthField(L"drawcodezeromholebeltedgeline"));
  if (aggregate) form.fields.push_back(ChoiceField(L"sumcodezeromholemode"));
  form.fields.push_back(TruthField(L"drawcodezeromholebeltinteritemline"));
  form.fields.push_back(TruthField(L"drawcodezeromholebeltedgeinteritemline"));
  form.controls.push_back(Frame(0, IDS_OPT_CODE_ZERO_MANHOLE));
  form.controls.push_back(Check(10691, L"drawcodezeromhole", IDS_OPT_CODE_ZERO_MANHOLE, true));
  form.controls.push_back(Check(10662, L"drawcodezeromholebeltline", IDS_OPT_FRAME_LINES, true));
  form.controls.push_back(Check(10679, L"drawcodezeromholebeltedgeline", IDS_OPT_FRAME_LINES_EDGE));
  if (aggregate)
    form.controls.push_back(Choice(10680, L"sumcodezeromholemode",
                                   {IDS_OPT_AGGREGATE_LAYOUT, IDS_ROUTE_NUMBER, IDS_EXTENDED_ROUTE_NUMBER}, 10131,
                                   IDS_OPT_AGGREGATE_UNIT));
  form.controls.push_back(Check(10682, L"drawcodezeromholebeltinteritemline", IDS_OPT_ITEM_LINES, true));
  form.controls.push_back(Check(10681, L"drawcodezeromholebeltedgeinteritemline", IDS_OPT_ITEM_LINES_EDGE));
  OptionControl note;
  note.type = OptionControlType::Note;
  note.textId = IDS_OPT_CODE_ZERO_NOTE;
  form.controls.push_back(note);
  form.controls.push_back(EndFrame());
  // Without the format's individual setting nothing here can be set; otherwise only the newest
  // drawing form offers code-zero manholes, and their lines while they are not drawn as such.
  const auto sub = [available](const COptionForm& f) {
    return available && f.Int(L"dbddrawmode") == 2 && !f.Truth(L"drawcodezeromhole");
  };
  form.enabling.push_back({{10691}, [available](const COptionForm& f) { return available && f.Int(L"dbddrawmode") == 2; }});
  form.enabling.push_back({{10680, 10131, 10662, 10682}, sub});
  form.enabling.push_back({{10679}, [sub](const COptionForm& f) { return sub(f) && !f.Truth(L"drawcodezeromholebeltline"); }});
  form.enabling.push_back(
      {{10681}, [sub](const COptionForm& f) { return sub(f) && !f.Truth(L"drawcodezeromholebeltinteritemline"); }});
}

}  // namespace

BeltOptionSpec BeltDetailSpecFor(const CHxDrawbeltdat& band, bool codeZeroAvailable) {
  const bool digits = band.IsNeedFigFlg();
  const bool codeZero = band.IsNeedCodeZeroMhole();
  const bool aggregate = codeZero && band.IsNeedCodeZeroMholeSumMode();
  const int32_t row = codeZero ? (aggregate ? 3 : 2) : 1;
  const std::wstring name = L"CDlgBeltEditDetail" + std::to_wstring(row) + (digits ? L"0" : L"1");
  BeltOptionSpec spec;
  spec.className = name;
  spec.dialogName = name;
  spec.templateId = static_cast<uint32_t>(1046 + 2 * (row - 1) + (digits ? 0 : 1));
  spec.titleId = IDS_OPT_DETAIL_CAPTION;
  COptionForm& form = spec.form;
  form.fields.push_back(ChoiceField(L"dbdavetldir"));
  form.fields.push_back(ChoiceField(L"dbdavedir"));
  OptionField drawMode = ChoiceField(L"dbddrawmode");
  // "Analysis of water level" is drawn in one form only when it has no code-zero options.
  const bool fixedForm = !codeZero && digits && band.GetDbdtype() == 46;
  if (fixedForm) drawMode.decode = [](const IOptionRecord&, const OptionValue&) { return OptionValue::Number(0.0); };
  form.fields.push_back(std::move(drawMode));
  form.controls.push_back(Choice(10592, L"dbdavetldir", kDirections, 0, IDS_OPT_AVERAGE_TITLE_SIDE));
  form.controls.push_back(Choice(10593, L"dbdavedir", kDirections, 0, IDS_OPT_AVERAGE_DATA_FRAME));
  form.controls.push_back(
      Choice(10690, L"dbddrawmode", {IDS_VER15_FORMAT, IDS_VER16_FORMAT, IDS_VER17_FORMAT}, 10692, IDS_OPT_HOW_TO_DRAW));
  form.controls.back().clickChecks = false;
  if (fixedForm) form.enabling.push_back({{10690, 10692}, [](const COptionForm&) { return false; }});
  if (codeZero) AddCodeZero(form, aggregate, codeZeroAvailable);
  if (digits) AddDigits(form);
  return spec;
}

void CopyBeltDetailSettings(const BeltOptionSpec& detail, CHxDrawbeltdat& from, CHxDrawbeltdat& to) {
  CBandOptionRecord source(from);
  CBandOptionRecord target(to);
  for (const OptionField& field : detail.form.fields) {
    OptionValue value;
    if (source.Get(field.key, value)) target.Set(field.key, value);
  }
}

}  // namespace dw::layouter
