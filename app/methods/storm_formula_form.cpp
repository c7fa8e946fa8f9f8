// The closed-formula storm method editors without a window: rational methods 1-3, experimental and
// linear.
#include "app/methods/storm_formula_form.h"

#include "app/methods/calc_list_model.h"
#include "app/methods/method_strings.h"
#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "entities/base/hx_object.h"

namespace dw::methods {

namespace {

// The field of a constant of one wrapper class, by its accessors.
template <class W>
std::function<double(const CHxQr&)> Getter(double (W::*get)() const) {
  // The cast is unchecked: the function may be called only with a method whose class is W or
  // derives from it. The constructor keeps this by choosing W from the template, which itself
  // follows from the method's class.
  return [get](const CHxQr& m) { return (static_cast<const W&>(m).*get)(); };
}
template <class W>
std::function<void(CHxQr&, double)> Setter(int (W::*set)(double)) {
  // The setter's int result is dropped, so a caller learns nothing from it. The cast has the same
  // precondition as in Getter.
  return [set](CHxQr& m, double v) { (static_cast<W&>(m).*set)(v); };
}

}  // namespace

int32_t CalcUsuiForm::TemplateFor(const CHxQr& method) {
  if (const auto* r = dynamic_cast<const CHxQrrational*>(&method)) {
    // With a record behind the wrapper the type is read from the record's attribute, 0 when it is
    // absent. Without one the wrapper's own value counts.
    const int32_t type = r->GetData() != nullptr ? r->GetData()->GetSubAttributeInt(L"qrrtype", 0) : r->GetQrrtype();
    // Types 0, 1 and 2 give 898, 918 and 919. A type of 5 gives 0, which the constructor refuses.
    return type == 0 ? 898 : type == 1 ? 918 : type == 2 ? 919 : 0;
  }
  if (dynamic_cast<const CHxQrexperiment*>(&method)) return 899;
  if (dynamic_cast<const CHxQrline*>(&method)) return 900;
  return 0;
}

CalcUsuiForm::CalcUsuiForm(const CHxQr& copy, std::wstring title)
    : CalcRatioRyutatuForm(TemplateFor(copy), copy.GetRyutatu(), copy.GetRatiosetnum(), copy.GetName(),
                           std::move(title)),
      m_copy(static_cast<CHxQr*>(CloneMethod(copy).release())) {
  using R = CHxQrrational;
  using E = CHxQrexperiment;
  using L = CHxQrline;
  // The order of the entries in m_fields matters: m_constants is built from it, and OnOK pairs the
  // two by index. Each case uses accessors of the class that TemplateFor recognised for that
  // template.
  switch (GetTemplateId()) {
    case 898:
      m_fields = {{10001, IDS_CONST_A_LOWER, Getter<R>(&R::GetQrrfalla), Setter<R>(&R::SetQrrfalla)},
                  {10002, IDS_CONST_B, Getter<R>(&R::GetQrrfallb), Setter<R>(&R::SetQrrfallb)},
                  {10003, IDS_CONST_M, Getter<R>(&R::GetQrrfallm), Setter<R>(&R::SetQrrfallm)},
                  {10004, IDS_CONST_N, Getter<R>(&R::GetQrrfalln), Setter<R>(&R::SetQrrfalln)}};
      timeMode = static_cast<const R&>(copy).GetQrtimemode();
      flag = static_cast<const R&>(copy).GetQrfaiflg() != 0;
      break;
    case 918:
      // Only two constants are shown here, and the second sits in control 10003, not 10002.
      // Controls therefore have to be found by their id and not by counting.
      m_fields = {{10001, IDS_RAIN_FREQ_F, Getter<R>(&R::GetQrrfalla), Setter<R>(&R::SetQrrfalla)},
                  {10003, IDS_RAIN_FREQ_COEF_E, Getter<R>(&R::GetQrrfallm), Setter<R>(&R::SetQrrfallm)}};
      break;
    case 919:
      m_fields = {{10001, IDS_CONST_A_UPPER, Getter<R>(&R::GetQrrfalla), Setter<R>(&R::SetQrrfalla)},
                  {10002, IDS_CONST_B, Getter<R>(&R::GetQrrfallb), Setter<R>(&R::SetQrrfallb)},
                  {10003, IDS_CONST_E, Getter<R>(&R::GetQrrfallm), Setter<R>(&R::SetQrrfallm)},
                  {10004, IDS_CONST_N, Getter<R>(&R::GetQrrfalln), Setter<R>(&R::SetQrrfalln)},
                  {10005, IDS_RAIN_FREQ_P, Getter<R>(&R::GetQrrfallp), Setter<R>(&R::SetQrrfallp)}};
      break;
    case 899:
      m_fields = {{10001, IDS_RAIN_INTENSITY_R, Getter<E>(&E::GetQeexpderr), Setter<E>(&E::SetQeexpderr)},
                  {10002, IDS_GROUND_GRADIENT_S, Getter<E>(&E::GetQeexpders), Setter<E>(&E::SetQeexpders)},
                  {10003, IDS_CONST_N, Getter<E>(&E::GetQeexpdern), Setter<E>(&E::SetQeexpdern)}};
      flag = static_cast<const E&>(copy).GetQeignoreflg() != 0;
      break;
    case 900:
      m_fields = {{10001, IDS_CONST_E, Getter<L>(&L::GetQllinee), Setter<L>(&L::SetQllinee)},
                  {10002, IDS_CONST_F, Getter<L>(&L::GetQllinef), Setter<L>(&L::SetQllinef)}};
      break;
    default:
      // Template 0 ends here, so no form exists for a method that TemplateFor does not know.
      throw CInvalidArgException("a method without a formula editor");
  }
  // One text per field, in the same order. Adding to or reordering only one of the two vectors
  // would make OnOK read a text into the wrong constant.
  for (const Field& f : m_fields) m_constants.push_back({f.control, f.label, FormatW(L"%.15g", f.get(*m_copy))});
}

std::wstring CalcUsuiForm::GetDialogDataName() const {
  switch (GetTemplateId()) {
    case 898: return L"CDlgCalcUsui1";
    case 918: return L"CDlgCalcUsui6";
    case 919: return L"CDlgCalcUsui7";
    case 899: return L"CDlgCalcUsui2";
    default: return L"CDlgCalcUsui3";
  }
}

bool CalcUsuiForm::OnOK() {
  // Every text is parsed into this buffer before the copy is touched, so a bad third field does
  // not leave the first two changed.
  std::vector<double> values(m_fields.size());
  for (std::size_t i = 0; i < m_fields.size(); ++i)
    if (!ReadNumberField(m_constants[i].text, m_fields[i].label, &values[i])) return false;
  if (!ReadControls()) return false;
  if (!CheckDuplicateName()) return false;
  ApplyName(*m_copy);
  if (GetRatioNumber() != m_copy->GetRatiosetnum()) {
    m_copy->SetRatiosetnum(GetRatioNumber());
    m_copy->SetEditFlg(true);
  }
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    // The text holds fifteen digits only, so an untouched value can come back slightly different:
    // one third returns as 0.333333333333333, about 3e-16 off. The tolerance keeps that from
    // marking the method edited.
    if (zun_same_double(values[i], m_fields[i].get(*m_copy), 1e-10)) continue;
    m_fields[i].set(*m_copy, values[i]);
    m_copy->SetEditFlg(true);
  }
  if (auto* r = dynamic_cast<CHxQrrational*>(m_copy.get()); r && HasTimeMode()) {
    if (r->GetQrtimemode() != timeMode) r->SetQrtimemode(timeMode), r->SetEditFlg(true);
    // The stored number is compared as on or off, so a stored 2 with the box set counts as
    // unchanged and is not rewritten to 1.
    if ((r->GetQrfaiflg() != 0) != flag) r->SetQrfaiflg(flag ? 1 : 0), r->SetEditFlg(true);
  }
  // The cast yields null for the other classes, so this block runs for the experimental method
  // alone.
  if (auto* e = dynamic_cast<CHxQrexperiment*>(m_copy.get()); e && (e->GetQeignoreflg() != 0) != flag) {
    e->SetQeignoreflg(flag ? 1 : 0);
    e->SetEditFlg(true);
  }
  if (!(GetData() == m_copy->GetRyutatu())) {
    m_copy->SetRyutatu(GetData());
    m_copy->SetEditFlg(true);
  }
  return true;
}

}  // namespace dw::methods
