// Adding a flow-calculation method and the project's common flow-calculation parameters, without a
// window.
#include "app/methods/add_common_forms.h"

#include <algorithm>
#include <array>

#include "app/methods/calc_dialog_form.h"
#include "app/methods/method_strings.h"
#include "base/files/message_box.h"
#include "base/text/format.h"
#include "base/text/split.h"
#include "entities/base/hx_object.h"

namespace dw::methods {

namespace {

// Proposes a unique name for a new flow-calculation method and edits the project's common
// calculation parameters, both without a window. The add form starts from the choices kept here
// for the program run, checks the current name before it accepts a changed choice, and stores the
// choices back on OK. The common form works on its own copy of the project: the constructor turns
// the values into texts and flags, and OK writes them back once the three numbers have been read.
CalcAddChoices g_lastChoices;

// The storm suffixes by storm choice; the first three (rational) take the " - %1" counter.
constexpr std::array<uint32_t, 7> kStormSuffixes = {IDS_SUFFIX_RATIONAL_1,     IDS_SUFFIX_RATIONAL_1 + 1,
                                                    IDS_SUFFIX_RATIONAL_1 + 2, IDS_SUFFIX_EXPERIMENTAL,
                                                    IDS_SUFFIX_COMBINED_FLOW,  IDS_SUFFIX_LINEAR,
                                                    IDS_SUFFIX_RIVER};
constexpr std::array<uint32_t, 3> kSanitarySuffixes = {IDS_SUFFIX_UNIT_SEWAGE, IDS_SUFFIX_POPULATION,
                                                       IDS_SUFFIX_COMBINED_FLOW};

}  // namespace

CalcAddChoices GetLastCalcAddChoices() { return g_lastChoices; }
// Affects forms built afterwards; an open form keeps the copy it took in its constructor.
void SetLastCalcAddChoices(const CalcAddChoices& choices) { g_lastChoices = choices; }

// ---- CalcAddForm

CalcAddForm::CalcAddForm(std::vector<std::wstring> existingNames)
    : m_existing(std::move(existingNames)), m_choices(g_lastChoices) {
  // The position of a text in the comma-separated string is the treatment number used throughout
  // the form.
  zun_parse_string_empty(LoadMethodString(IDS_TREATMENT_TYPES).c_str(), L",", m_treatments);
}

// Builds the stem from treatment text and suffix, then tries numbers until a name is free. With
// stem+1 and stem+3 taken, the bare-number form gives stem+2.
std::wstring CalcAddForm::MakeDefaultName(int32_t treatment, int32_t sanitary, int32_t storm) const {
  if (treatment < 0 || treatment >= static_cast<int32_t>(m_treatments.size()))
    throw CInvalidArgException("treatment type outside the list");
  std::wstring suffix;
  uint32_t counter = 0;  // 0: a bare number
  switch (treatment) {
    case 0: {
      // Out-of-range kinds are clamped instead of refused, so 5 counts as 2, which takes a bare
      // number without the counter text.
      const int32_t choice = std::clamp(sanitary, 0, 2);
      suffix = LoadMethodString(kSanitarySuffixes[choice]);
      if (choice != 2) counter = IDS_METHOD_COUNTER;
      break;
    }
    case 1:
      counter = IDS_METHOD_COUNTER;
      break;
    case 2: {
      const int32_t choice = std::clamp(storm, 0, 6);
      suffix = LoadMethodString(kStormSuffixes[choice]);
      if (choice < 3) counter = IDS_RATIONAL_COUNTER;
      break;
    }
    default:
      break;
  }
  const std::wstring stem = m_treatments[treatment] + suffix;
  for (int n = 1; n <= 99; ++n) {
    const std::wstring number = FormatW(L"%d", n);
    const std::wstring candidate = stem + (counter ? FormatMethodString(counter, number) : number);
    // The comparison is exact, so names differing in case or spacing count as different.
    if (std::find(m_existing.begin(), m_existing.end(), candidate) == m_existing.end()) return candidate;
  }
  return {};
}

void CalcAddForm::Open() { m_name = MakeDefaultName(m_choices.treatment, m_choices.sanitary, m_choices.storm); }

// Only a duplicate is refused; an empty name passes here unless the list itself holds one.
bool CalcAddForm::ReadControls() const {
  if (std::find(m_existing.begin(), m_existing.end(), m_name) == m_existing.end()) return true;
  ShowMessage(FormatMethodString(IDS_DUPLICATE, LoadMethodString(IDS_PROCESS_NAME)), {}, MB_OK | MB_ICONERROR);
  // The hook is optional, and calling an empty std::function would throw.
  if (m_focusName) m_focusName();
  return false;
}

bool CalcAddForm::OnTypeChanged(int32_t treatment) {
  if (!ReadControls()) return false;
  // An unknown treatment is ignored, which keeps MakeDefaultName from throwing. The name is still
  // replaced by a fresh proposal, even if the person had typed another.
  if (treatment >= 0 && treatment < static_cast<int32_t>(m_treatments.size())) m_choices.treatment = treatment;
  m_name = MakeDefaultName(m_choices.treatment, m_choices.sanitary, m_choices.storm);
  return true;
}

bool CalcAddForm::OnKindChanged(int32_t sanitary, int32_t storm) {
  if (!ReadControls()) return false;
  // The two kinds are checked separately, so one valid value is taken even when the other is out
  // of range.
  if (sanitary >= 0 && sanitary <= 2) m_choices.sanitary = sanitary;
  if (storm >= 0 && storm <= 6) m_choices.storm = storm;
  m_name = MakeDefaultName(m_choices.treatment, m_choices.sanitary, m_choices.storm);
  return true;
}

bool CalcAddForm::OnOK() {
  if (!ReadControls()) return false;
  g_lastChoices = m_choices;
  return true;
}

// ---- CalcCommonForm

CalcCommonForm::CalcCommonForm(const CHxProject& project) : m_project(project) {
  convArea = m_project.GetConvareaflg() != 0;
  popuRound = m_project.GetPopuroundby() != 0;
  qrRound = m_project.GetQrroundby() != 0;
  perHaRound = m_project.GetPerharound() != 0;
  minQr = m_project.GetMinqrset() != 0;
  // Fifteen significant digits hide binary rounding noise, so 0.1 appears as "0.1".
  timeStepText = FormatW(L"%.15g", m_project.GetTimestep());
  calcTimeStepText = FormatW(L"%.15g", m_project.GetTimestepcalc());
  // The project keeps the change rate as a factor; the dialog shows it in percent.
  rateText = FormatW(L"%.15g", (m_project.GetVgap() - 1.0) * 100.0);
  // The first flag found set wins, in this order, so a project with several set opens with a
  // single radio.
  if (m_project.GetHaratioround() != 0) {
    m_rounding = true;
    OnRoundRadio(kRoundHaRatio);
  } else if (m_project.GetArearatioround() != 0) {
    m_rounding = true;
    OnRoundRadio(kRoundAreaRatio);
  } else if (m_project.GetAreaharound() == 0) {
    m_rounding = false;  // none set: the first radio is offered for when the box is checked
    OnRoundRadio(kRoundHaRatio);
  } else {
    m_rounding = true;
    OnRoundRadio(kRoundAreaHa);
  }
}

void CalcCommonForm::OnRoundRadio(int radio) {
  // A radio number outside 0 to 2 is clamped, so exactly one flag is set afterwards.
  m_radio = std::clamp(radio, 0, 2);
  for (int i = 0; i < 3; ++i) m_flags[i] = i == m_radio ? 1 : 0;
}

bool CalcCommonForm::OnOK() {
  double timeStep = 0, calcTimeStep = 0, rate = 0;
  // All three texts are read before any setter runs, so a bad number leaves the project copy
  // unchanged. Reading stops at the first failure.
  if (!ReadNumberField(timeStepText, IDS_TIME_STEP, &timeStep) ||
      !ReadNumberField(calcTimeStepText, IDS_CALC_TIME_STEP, &calcTimeStep) ||
      !ReadNumberField(rateText, IDS_VELOCITY_CHANGE_RATE, &rate))
    return false;
  // The radio keeps a flag at 1 even while the box is unchecked, so the flags must be cleared
  // before they are written.
  if (!m_rounding) m_flags[0] = m_flags[1] = m_flags[2] = 0;
  m_project.SetConvareaflg(convArea ? 1 : 0);
  m_project.SetPopuroundby(popuRound ? 1 : 0);
  m_project.SetQrroundby(qrRound ? 1 : 0);
  m_project.SetPerharound(perHaRound ? 1 : 0);
  m_project.SetHaratioround(m_flags[0]);
  m_project.SetArearatioround(m_flags[1]);
  m_project.SetAreaharound(m_flags[2]);
  m_project.SetMinqrset(minQr ? 1 : 0);
  m_project.SetTimestep(timeStep);
  m_project.SetTimestepcalc(calcTimeStep);
  // Reverses the percent conversion of the constructor: 20 becomes 1.2.
  m_project.SetVgap(1.0 + rate / 100.0);
  return true;
}

}  // namespace dw::methods
