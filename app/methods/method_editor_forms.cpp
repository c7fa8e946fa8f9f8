// The sanitary, agricultural and combined method editors without a window, each on a working copy.
#include "app/methods/method_editor_forms.h"

#include "app/methods/method_strings.h"
#include "base/numeric/compare.h"
#include "base/text/format.h"

namespace dw::methods {

namespace {

// The result must agree with CopySanitary: both test the same classes, and whatever is neither
// CHxSvyokohama nor CHxSvperpopula is edited as the unit sewage kind.
int32_t TemplateOfSanitary(const CHxSv& copy) {
  if (dynamic_cast<const CHxSvyokohama*>(&copy)) return CalcOsuiForm::kTemplateOsui3;
  if (dynamic_cast<const CHxSvperpopula*>(&copy)) return CalcOsuiForm::kTemplateOsui2;
  return CalcOsuiForm::kTemplateOsui1;
}

// Copying through the concrete class keeps the fields a CHxSv copy would cut off, and lets the
// casts in the constructor and OnOK find the kind again.
std::unique_ptr<CHxSv> CopySanitary(const CHxSv& copy) {
  if (auto* m = dynamic_cast<const CHxSvyokohama*>(&copy)) return std::make_unique<CHxSvyokohama>(*m);
  if (auto* m = dynamic_cast<const CHxSvperpopula*>(&copy)) return std::make_unique<CHxSvperpopula>(*m);
  if (auto* m = dynamic_cast<const CHxSvperarea*>(&copy)) return std::make_unique<CHxSvperarea>(*m);
  // A CHxSv of no listed class becomes a CHxSvperarea, the kind that fits template 893.
  auto plain = std::make_unique<CHxSvperarea>();
  plain->Copy(static_cast<const CHxObject*>(&copy));
  return plain;
}

}  // namespace

// ---- CalcOsuiForm

CalcOsuiForm::CalcOsuiForm(const CHxSv& copy, std::wstring title)
    : CalcRatioForm(TemplateOfSanitary(copy), copy.GetRatiosetnum(), copy.GetName(), std::move(title)),
      m_templateId(TemplateOfSanitary(copy)),
      m_copy(CopySanitary(copy)) {
  // Fifteen significant digits show 0.1 as "0.1" and not as 0.10000000000000001. The text read
  // back may differ from the stored value in its last bits, which is why OnOK compares with a
  // tolerance.
  if (auto* m = dynamic_cast<const CHxSvperpopula*>(m_copy.get())) flowPerPersonText = FormatW(L"%.15g", m->GetSpqpp());
  if (auto* m = dynamic_cast<const CHxSvyokohama*>(m_copy.get())) flowPerPersonText = FormatW(L"%.15g", m->GetSyqpp());
}

std::wstring CalcOsuiForm::GetDialogDataName() const {
  // For template 894 the number is 894 - 893 + 1 = 2, so the three template ids must stay
  // consecutive.
  return FormatW(L"CDlgCalcOsui%d", m_templateId - kTemplateOsui1 + 1);
}

void CalcOsuiForm::OnRatiosetChanged(const CHxRatioset& set) {
  switch (m_templateId) {
    case kTemplateOsui1:
      m_setTexts = {FormatSetValue(set.GetSewageratio()), FormatSetValue(set.GetGround())};
      break;
    case kTemplateOsui2:
      m_setTexts = {FormatSetValue(set.GetPopularatio()), FormatSetValue(set.GetGround())};
      break;
    default:
      m_setTexts = {FormatSetValue(set.GetPopularatio()), FormatSetValue(set.GetIndus()),
                    FormatSetValue(set.GetGround()), FormatSetValue(set.GetChannel())};
      break;
  }
}

bool CalcOsuiForm::OnOK() {
  // Stays 0 for template 893, where neither cast below succeeds and the value is not used.
  double perPerson = 0;
  if (HasFlowPerPerson() && !ReadNumberField(flowPerPersonText, IDS_FLOW_PER_PERSON, &perPerson)) return false;
  // The last check before the first write; a refusal up to here leaves the working copy untouched.
  if (!CheckDuplicateName()) return false;
  ApplyName(*m_copy);
  if (GetRatioNumber() != m_copy->GetRatiosetnum()) {
    m_copy->SetRatiosetnum(GetRatioNumber());
    m_copy->SetEditFlg(true);
  }
  // The null test on m must come first, since the comparison reads through it. An unchanged text
  // stays within 1e-10 and does not mark the copy edited.
  if (auto* m = dynamic_cast<CHxSvperpopula*>(m_copy.get()); m && !zun_same_double(perPerson, m->GetSpqpp(), 1e-10)) {
    m->SetSpqpp(perPerson);
    m->SetEditFlg(true);
  }
  if (auto* m = dynamic_cast<CHxSvyokohama*>(m_copy.get()); m && !zun_same_double(perPerson, m->GetSyqpp(), 1e-10)) {
    m->SetSyqpp(perPerson);
    m->SetEditFlg(true);
  }
  return true;
}

// ---- CalcSyuhaiForm

CalcSyuhaiForm::CalcSyuhaiForm(const CHxRural& copy, std::wstring title)
    : CalcRatioForm(896, copy.GetRatiosetnum(), copy.GetName(), std::move(title)), m_copy(copy) {
  flowPerPersonText = FormatW(L"%.15g", m_copy.GetQpp());
}

void CalcSyuhaiForm::OnRatiosetChanged(const CHxRatioset& set) { m_manRatioText = FormatSetValue(set.GetManratio()); }

bool CalcSyuhaiForm::OnOK() {
  double perPerson = 0;
  // As in the sanitary editor, the number is read before the name is checked, and nothing is
  // written until both pass.
  if (!ReadNumberField(flowPerPersonText, IDS_FLOW_PER_PERSON, &perPerson)) return false;
  if (!CheckDuplicateName()) return false;
  ApplyName(m_copy);
  m_copy.SetRatiosetnum(GetRatioNumber());
  m_copy.SetQpp(perPerson);
  return true;
}

// ---- CalcGoryuForm

CalcGoryuForm::CalcGoryuForm(const CHxCombi& copy, std::vector<std::wstring> sanitaryNames,
                             std::vector<std::wstring> stormNames, std::wstring title)
    : CalcDialogForm(897, copy.GetName(), std::move(title)),
      m_copy(copy),
      m_sanitary(std::move(sanitaryNames)),
      m_storm(std::move(stormNames)) {
  m_sanitarySel = SelectByName(m_sanitary, m_copy.GetCssvname());
  m_stormSel = SelectByName(m_storm, m_copy.GetCsqrname());
}

// An index outside the list is ignored and the earlier selection kept, so OnOK can index the list
// after testing only for a negative value.
void CalcGoryuForm::SelectSanitary(int index) {
  if (index >= 0 && index < static_cast<int>(m_sanitary.size())) m_sanitarySel = index;
}

void CalcGoryuForm::SelectStorm(int index) {
  if (index >= 0 && index < static_cast<int>(m_storm.size())) m_stormSel = index;
}

bool CalcGoryuForm::OnOK() {
  if (!CheckDuplicateName()) return false;
  ApplyName(m_copy);
  // With an empty list the selection is -1 and the stored name stays. If the stored name is "A"
  // and the list holds "B" and "C", the first entry was preselected, so OK writes "B" and marks
  // the copy edited even when the user touched nothing.
  if (m_sanitarySel >= 0 && m_sanitary[m_sanitarySel] != m_copy.GetCssvname()) {
    m_copy.SetCssvname(m_sanitary[m_sanitarySel]);
    m_copy.SetEditFlg(true);
  }
  if (m_stormSel >= 0 && m_storm[m_stormSel] != m_copy.GetCsqrname()) {
    m_copy.SetCsqrname(m_storm[m_stormSel]);
    m_copy.SetEditFlg(true);
  }
  return true;
}

}  // namespace dw::methods
