#include "layouter/model/format_setup_forms.h"

#include <cmath>

#include "base/app/range_check.h"
#include "base/app/user_interface.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/record_grid_strings.h"

namespace dw::layouter {

namespace {

constexpr double kSetupTolerance = 0.00001;

// Greater than 0.00001, with the paper dialog's own message.
OptionCheck PositiveCheck(const std::wstring& value, uint32_t focus) {
  return OptionCheck{focus, [value](const COptionForm& form, CDataExchange& dx) {
                       if (form.Number(value) > kSetupTolerance) return true;
                       GetUserInterface().MessageBox(LoadLayouterString(IDS_PAPER_GREATER_THAN_ZERO), std::wstring(),
                                                     MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
                       dx.Fail();
                       return false;
                     }};
}

}  // namespace

const std::vector<CPaperSize>& CPaperSize::Table() {
  static const std::vector<CPaperSize> table{
      {L"A0", 1189, 841}, {L"A1", 841, 594},  {L"A2", 594, 420}, {L"A3", 420, 297}, {L"A4", 297, 210}, {L"B0", 1456, 1030},
      {L"B1", 1030, 728}, {L"B2", 728, 515},  {L"B3", 515, 364}, {L"B4", 364, 257}, {L"MAX", 9999, 841}};
  return table;
}

OptionCheck DoubleRangeCheck(const std::wstring& value, double low, double high, uint32_t focus,
                             std::function<bool(const COptionForm&)> when) {
  return OptionCheck{focus, [value, low, high, when](const COptionForm& form, CDataExchange& dx) {
                       if (when && !when(form)) return true;
                       const double shown = form.Number(value);
                       return XRDDV_GreaterThanDouble(&dx, shown, low, kSetupTolerance) &&
                              XRDDV_NotGreaterThanDouble(&dx, shown, high, kSetupTolerance);
                     }};
}

COptionForm PaperForm() {
  using namespace option;
  COptionForm form;
  form.fields.push_back(TextField(L"dformname"));
  OptionField type = ChoiceField(L"dfdpapertype");
  // A stored type outside the table shows (and is stored on OK) as the first sheet.
  type.decode = [](const IOptionRecord&, const OptionValue& stored) {
    const auto count = static_cast<double>(CPaperSize::Table().size());
    return OptionValue::Number(stored.number >= 0 && stored.number < count ? stored.number : 0.0);
  };
  form.fields.push_back(std::move(type));
  for (const wchar_t* key : {L"dfdpaperwidth", L"dfdpaperhight", L"dfdxacale", L"dfdyscale"})
    form.fields.push_back(NumberField(key));
  form.controls.push_back(Edit(IDC_PAPER_NAME, L"dformname", IDC_PAPER_NAME_LABEL, IDS_PAPER_NAME));
  std::vector<uint32_t> sheets;
  for (size_t i = 0; i < CPaperSize::Table().size(); ++i) sheets.push_back(IDS_PAPER_SHEET_FIRST + static_cast<uint32_t>(i));
  form.controls.push_back(Choice(IDC_PAPER_SIZE, L"dfdpapertype", sheets, IDC_PAPER_SIZE_LABEL, IDS_PAPER_SIZE));
  form.controls.push_back(Double(IDC_PAPER_WIDTH, L"dfdpaperwidth", IDC_PAPER_WIDTH_LABEL, IDS_PAPER_WIDTH));
  form.controls.push_back(Double(IDC_PAPER_HEIGHT, L"dfdpaperhight", IDC_PAPER_HEIGHT_LABEL, IDS_PAPER_HEIGHT));
  form.controls.push_back(Double(IDC_PAPER_XSCALE, L"dfdxacale", IDC_PAPER_XSCALE_LABEL, IDS_PAPER_XSCALE));
  form.controls.push_back(Double(IDC_PAPER_YSCALE, L"dfdyscale", IDC_PAPER_YSCALE_LABEL, IDS_PAPER_YSCALE));
  form.checks.push_back(OptionCheck{IDC_PAPER_NAME, [](const COptionForm& f, CDataExchange& dx) {
                                      if (!f.Text(L"dformname").empty()) return true;
                                      GetUserInterface().MessageBox(LoadLayouterString(IDS_PAPER_ENTER_NAME), std::wstring(),
                                                                    MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
                                      dx.Fail();
                                      return false;
                                    }});
  form.checks.push_back(PositiveCheck(L"dfdpaperwidth", IDC_PAPER_WIDTH));
  form.checks.push_back(PositiveCheck(L"dfdpaperhight", IDC_PAPER_HEIGHT));
  form.checks.push_back(PositiveCheck(L"dfdxacale", IDC_PAPER_XSCALE));
  form.checks.push_back(PositiveCheck(L"dfdyscale", IDC_PAPER_YSCALE));
  form.onCommand = [](COptionForm& f, uint32_t control) {
    if (control != IDC_PAPER_SIZE) return;
    const std::vector<CPaperSize>& table = CPaperSize::Table();
    const int32_t at = f.Int(L"dfdpapertype");
    const CPaperSize& sheet = table[at >= 0 && at < static_cast<int32_t>(table.size()) ? static_cast<size_t>(at) : 0];
    f.Set(L"dfdpaperwidth", sheet.width);
    f.Set(L"dfdpaperhight", sheet.height);
  };
  return form;
}

COptionForm DatumLineForm() {
  using namespace option;
  COptionForm form;
  for (const wchar_t* key : {L"dlvgap", L"dllgap"}) form.fields.push_back(NumberField(key));
  form.fields.push_back(TruthField(L"dllengauto"));
  form.fields.push_back(NumberField(L"dlrgap"));
  form.fields.push_back(TextField(L"dlfadd"));
  form.fields.push_back(TextField(L"dlradd"));
  form.fields.push_back(ChoiceField(L"dlfig"));
  form.fields.push_back(NumberField(L"dlxplus"));
  form.fields.push_back(NumberField(L"dlyplus"));
  form.controls.push_back(Frame(0, IDS_DL_REFERENCE));
  form.controls.push_back(Double(IDC_DL_VGAP, L"dlvgap", IDC_DL_VGAP_LABEL, IDS_DL_UPPER_MARGIN));
  form.controls.push_back(Double(IDC_DL_LGAP, L"dllgap", IDC_DL_LGAP_LABEL, IDS_DL_LEFT_MARGIN));
  form.controls.push_back(Check(IDC_DL_LINKED, L"dllengauto", IDS_DL_LINKED, true));
  form.controls.push_back(Double(IDC_DL_RGAP, L"dlrgap", IDC_DL_RGAP_LABEL, IDS_DL_RIGHT_PAPER));
  form.controls.push_back(EndFrame());
  form.controls.push_back(Frame(0, IDS_DL_VIEW));
  form.controls.push_back(Edit(IDC_DL_PREFIX, L"dlfadd", IDC_DL_PREFIX_LABEL, IDS_DL_PREFIX));
  form.controls.push_back(Edit(IDC_DL_SUFFIX, L"dlradd", IDC_DL_SUFFIX_LABEL, IDS_DL_SUFFIX));
  form.controls.push_back(Integer(IDC_DL_DIGITS, L"dlfig", IDC_DL_DIGITS_LABEL, IDS_DL_DIGITS));
  form.controls.push_back(Double(IDC_DL_XPLUS, L"dlxplus", IDC_DL_XPLUS_LABEL, IDS_DL_XPLUS));
  form.controls.push_back(Double(IDC_DL_YPLUS, L"dlyplus", IDC_DL_YPLUS_LABEL, IDS_DL_YPLUS));
  form.controls.push_back(EndFrame());
  form.captions[IDC_DL_RGAP_LABEL] = [](const COptionForm& f) {
    return LoadLayouterString(f.Truth(L"dllengauto") ? IDS_DL_RIGHT_MANHOLE : IDS_DL_RIGHT_PAPER);
  };
  form.checks.push_back(DoubleRangeCheck(L"dlvgap", 0, 1000, IDC_DL_VGAP));
  form.checks.push_back(DoubleRangeCheck(L"dllgap", 0, 1000, IDC_DL_LGAP));
  form.checks.push_back(DoubleRangeCheck(L"dlrgap", 0, 1000, IDC_DL_RGAP));
  form.checks.push_back(RangeCheck(L"dlfig", 0, 9, IDC_DL_DIGITS, nullptr));
  return form;
}

}  // namespace dw::layouter
