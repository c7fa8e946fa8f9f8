// The small longitudinal-design dialogs without a window: maximum step, split spans, drop pipes and
// batch route settings.
#include "app/calcdialogs/design_forms.h"

#include <cwctype>

#include "app/calcdialogs/calc_strings.h"
#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "base/text/number_text.h"
#include "entities/holder/hx_route_calc_data.h"
#include "keeper/store/object_manager.h"

namespace dw::calcdlg {

namespace {

// Checks what is typed in four small design dialogs and passes it on. Numbers are held as text
// while the dialog is open and are read on OK or Run; a rejected one brings a message and a false
// result. The maximum step then goes into the web record, the split and drop-pipe values stay in
// their forms, and the batch settings are written into the rows the caller passes.
constexpr int32_t kDiameterEdit = 10609;
// Highest value accepted for the maximum step and the split interval, itself included.
constexpr double kLargestValue = 100000.0;

// Fixed decimals, so 2.5 with three decimals becomes "2.500"; digits beyond them are rounded away.
std::wstring Number(double value, int decimals) { return FormatW(L"%.*f", decimals, value); }

// An empty prefix fits each item, so a route without a formula name selects the first one in the
// WebCalcForm constructor.
bool CaseBlindPrefix(const std::wstring& item, const std::wstring& prefix) {
  if (prefix.size() > item.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::towlower(item[i]) != std::towlower(prefix[i])) return false;
  return true;
}

}  // namespace

// Both bounds are allowed values. The caller's variable is set only on success, and fieldId
// supplies the name shown in either message.
bool ReadRangedNumber(const std::wstring& text, double lowest, double highest, uint32_t fieldId, double& value) {
  // The whole text as typed, read as the grids read their cells.
  const std::optional<double> typed = TypedFieldReal(text);
  if (!typed) {
    ShowCalcMessage(FormatCalcString(IDS_NOT_A_NUMBER, LoadCalcString(fieldId)));
    return false;
  }
  const double read = *typed;
  if (read < lowest || read > highest) {
    ShowCalcMessage(FormatCalcString(IDS_OUT_OF_RANGE, LoadCalcString(fieldId), FormatW(L"%g", lowest),
                                     FormatW(L"%g", highest)));
    return false;
  }
  value = read;
  return true;
}

// A line feed ends an item, so "a\nb\n" gives two items and no empty third, while an empty line in
// the middle is kept as an item. An empty list gives none.
std::vector<std::wstring> SplitItems(const std::wstring& list) {
  std::vector<std::wstring> items;
  size_t start = 0;
  while (start < list.size()) {
    const size_t end = list.find(L'\n', start);
    items.push_back(list.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  return items;
}

// ---- StairsSetForm --------------------------------------------------------------------------

StairsSetForm::StairsSetForm(CObjectManager& store, int32_t webId) : m_store(store), m_webId(webId) {
  if (const CWeb* web = store.GetWebObjectOriginal(webId))
    maxStepText = FormatW(L"%.15g", web->GetSubAttributeDouble(L"stairsmaxstep", 0.0));
}

bool StairsSetForm::OnOK() {
  double step = 0;
  // The typed text is checked before the web is fetched, so a bad number is reported first. A web
  // that no longer exists gives false without a message.
  if (!ReadRangedNumber(maxStepText, 0.0, kLargestValue, IDS_MAX_STEP, step)) return false;
  CWeb* web = m_store.GetWebObjectOriginal(m_webId);
  if (web == nullptr) return false;
  web->WriteSubAttribute(L"stairsmaxstep", Number(step, 13));
  return true;
}

// ---- SpanDivForm ----------------------------------------------------------------------------

SpanDivForm::SpanDivForm(bool flag, double maxInterval)
    : autoSplit(flag), intervalText(Number(maxInterval, 3)), m_flag(flag), m_interval(maxInterval) {}

void SpanDivForm::ReformatInterval() {
  // Text that is no number stays as typed, for OK to refuse by name.
  if (const std::optional<double> typed = TypedFieldReal(intervalText)) intervalText = Number(*typed, 3);
}

bool SpanDivForm::OnOK() {
  double interval = 0;
  if (!ReadRangedNumber(intervalText, 0.0, kLargestValue, IDS_SPLIT_INTERVAL, interval)) return false;
  // Flag and interval are taken together after the check, so a refused interval leaves the earlier
  // pair whole. The value is the text as it stands: 2.71828 is kept in full unless
  // ReformatInterval has already cut it to "2.718".
  m_flag = autoSplit;
  m_interval = interval;
  return true;
}

// ---- SubSectForm ----------------------------------------------------------------------------

SubSectForm::SubSectForm(bool flag, double diameter)
    : autoInstall(flag), diameterText(Number(diameter, 4)), m_flag(flag), m_diameter(diameter) {}

// Gives the field the four decimals it opened with, so "0.25" becomes "0.2500". Text that is no
// number is left for OnOK to refuse.
void SubSectForm::ReformatDiameter() {
  if (const std::optional<double> typed = TypedFieldReal(diameterText)) diameterText = Number(*typed, 4);
}

bool SubSectForm::OnOK(bool gridModified) {
  if (autoInstall != m_flag) {
    m_flag = autoInstall;
    m_edited = true;
  }
  // A blank field reads as 0, which the positive check below refuses.
  double value = 0;
  // Comparing the value with itself catches NaN, the one value that differs from itself.
  if (!ReadTypedReal(diameterText, value) || value != value) {
    ShowCalcMessage(LoadCalcString(IDS_DIAMETER_INVALID));
    if (m_focus) m_focus(kDiameterEdit);
    return false;
  }
  if (!zun_is_positive(value, 1e-5)) {
    ShowCalcMessage(LoadCalcString(IDS_DIAMETER_NOT_POSITIVE));
    if (m_focus) m_focus(kDiameterEdit);
    return false;
  }
  // Compared with a tolerance, so a diameter that merely went through its text form, 0.25 shown as
  // "0.2500", is not taken for an edit.
  if (!zun_same_double(value, m_diameter, 1e-5)) {
    m_diameter = value;
    m_edited = true;
  }
  // A change in the grid counts as an edit even when flag and diameter are the same. Nothing in
  // this method resets m_edited.
  if (gridModified) m_edited = true;
  return true;
}

// ---- WebCalcForm ----------------------------------------------------------------------------

WebCalcForm::WebCalcForm(const std::wstring& names, const CHxRouteCalcData& first) {
  // The positions in this array are the indices used in items and selection, and OnRun writes them
  // back by the same numbers, so the order must match there.
  const uint32_t lists[] = {IDS_FLOW_FORMULAS, IDS_VELOCITY_CALCULATIONS, IDS_SIMULATIONS, IDS_JOINING_METHODS};
  for (int i = 0; i < 4; ++i) items[i] = SplitItems(LoadCalcString(lists[i]));
  items[4] = SplitItems(names);
  selection = {first.GetSpcvType(), first.GetSpvelocType(), first.GetSimType(), first.GetJointType(), 0};
  // A stored type the list does not have shows as no selection. The flow formulas have two items,
  // so type 2 becomes -1, and OnRun writes 0 for it if nothing is chosen.
  for (int i = 0; i < 4; ++i)
    if (selection[i] < 0 || selection[i] >= static_cast<int>(items[i].size())) selection[i] = -1;
  // The processing formula is found by the start of its name, whatever the case; a name not
  // in the list shows the first item, which "Run" then writes.
  for (size_t i = 0; i < items[4].size(); ++i) {
    // The first item that fits wins, so where several names begin alike their order in the list
    // decides.
    if (CaseBlindPrefix(items[4][i], first.GetCalcStylename())) {
      selection[4] = static_cast<int>(i);
      break;
    }
  }
  ratioText = FormatW(L"%.15g", first.GetSpwaterLevel());
  osmoticText = FormatW(L"%.15g", first.GetRtpeneconi());
  conductivityText = FormatW(L"%.15g", first.GetRtpeneconh());
  glItems = {LoadCalcString(IDS_PLANNED_GL), LoadCalcString(IDS_EXISTING_GL)};
  // 0 selects the planned and 1 the existing ground level, matching the order of glItems; other
  // values select neither.
  glType = first.GetRtglmode() == 0 || first.GetRtglmode() == 1 ? first.GetRtglmode() : -1;
}

bool WebCalcForm::OnRun(std::vector<std::unique_ptr<CHxRouteCalcData>>& rows) {
  const double huge = 1e300;
  double ratio = 0, osmotic = 0, conductivity = 0;
  // All three numbers are read before a row is touched, so a refusal leaves the rows unchanged.
  // Reading stops at the first bad field, so one message appears. The huge bounds put no practical
  // limit on the values.
  if (!ReadRangedNumber(ratioText, -huge, huge, IDS_WATER_LEVEL_RATIO, ratio) ||
      !ReadRangedNumber(osmoticText, -huge, huge, IDS_OSMOTIC_COEFFICIENT, osmotic) ||
      !ReadRangedNumber(conductivityText, -huge, huge, IDS_CONDUCTIVITY, conductivity))
    return false;
  // A list without a selection counts as its first item, since -1 must be neither stored nor used
  // as an index.
  auto chosen = [this](int list) { return selection[list] < 0 ? 0 : selection[list]; };
  // An empty formula list has no item to index, so the rows then get an empty name.
  const std::wstring name = items[4].empty() ? std::wstring() : items[4][static_cast<size_t>(chosen(4))];
  // The same nine values go into each row, replacing what the routes had before, including those
  // the user did not change in the dialog.
  for (const auto& row : rows) {
    row->SetSpcvType(chosen(0));
    row->SetSpvelocType(chosen(1));
    row->SetSimType(chosen(2));
    row->SetJointType(chosen(3));
    row->SetSpwaterLevel(ratio);
    row->SetCalcStylename(name);
    row->SetRtpeneconi(osmotic);
    row->SetRtpeneconh(conductivity);
    row->SetRtglmode(glType < 0 ? 0 : glType);
  }
  return true;
}

}  // namespace dw::calcdlg
