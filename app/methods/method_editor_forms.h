#pragma once
// The editors of the sanitary methods (templates 893-895), the agricultural method (896) and
// the combined method (897), without a window. Each works on a working copy of the method's
// wrapper; the method list takes the copy over after OK when it differs from the method.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/methods/calc_dialog_form.h"
#include "entities/method/hx_calc.h"
#include "entities/method/hx_sewage.h"

namespace dw::methods {

// The three sanitary editors: 893 (CHxSvperarea: unit sewage quantity and groundwater), 894
// (CHxSvperpopula: population density, groundwater and a flow per person per day) and 895
// (CHxSvyokohama: population density, business drainage, groundwater, discharge coefficient and
// a flow per person per day).
class CalcOsuiForm : public CalcRatioForm {
 public:
  enum : int32_t { kTemplateOsui1 = 893, kTemplateOsui2 = 894, kTemplateOsui3 = 895 };

  // The working copy decides the kind; its coefficient-set number starts the choice.
  CalcOsuiForm(const CHxSv& copy, std::wstring title);

  // The dialog-data name: "CDlgCalcOsui1", "CDlgCalcOsui2" or "CDlgCalcOsui3".
  std::wstring GetDialogDataName() const;
  // Whether the editor has the per-person flow (894, 895).
  bool HasFlowPerPerson() const { return m_templateId != kTemplateOsui1; }
  // The read-only set values in control order (10013, 10014, and for 895 10015, 10016): empty
  // until a set is shown.
  const std::vector<std::wstring>& GetSetTexts() const { return m_setTexts; }
  // Edit 10001.
  std::wstring flowPerPersonText;

  void OnRatiosetChanged(const CHxRatioset& set) override;
  // OK: the per-person flow must be a number; the duplicate check; then the name, the set
  // number and (beyond 1e-10) the per-person flow, each marking the copy edited when it
  // changes. False keeps the dialog open.
  bool OnOK();
  const CHxSv& GetCopy() const { return *m_copy; }

 private:
  int32_t m_templateId;
  std::unique_ptr<CHxSv> m_copy;
  std::vector<std::wstring> m_setTexts;
};

// The agricultural editor (896, CHxRural).
class CalcSyuhaiForm : public CalcRatioForm {
 public:
  CalcSyuhaiForm(const CHxRural& copy, std::wstring title);
  // Static 10013: the set's persons per household.
  const std::wstring& GetManRatioText() const { return m_manRatioText; }
  // Edit 10001.
  std::wstring flowPerPersonText;

  void OnRatiosetChanged(const CHxRatioset& set) override;
  // OK: the flow must be a number; the duplicate check; the name as the sanitary editors; the
  // set number and the flow are set whether or not they changed.
  bool OnOK();
  const CHxRural& GetCopy() const { return m_copy; }

 private:
  CHxRural m_copy;
  std::wstring m_manRatioText;
};

// The combined editor (897, CHxCombi): one sanitary and one storm method of the project.
class CalcGoryuForm : public CalcDialogForm {
 public:
  CalcGoryuForm(const CHxCombi& copy, std::vector<std::wstring> sanitaryNames, std::vector<std::wstring> stormNames,
                std::wstring title);
  // Lists 10044 and 10045 keep the given order; each selects the last entry equal to the
  // copy's name, or the first entry when none is (-1 for an empty list).
  const std::vector<std::wstring>& GetSanitaryNames() const { return m_sanitary; }
  const std::vector<std::wstring>& GetStormNames() const { return m_storm; }
  int GetSanitarySelection() const { return m_sanitarySel; }
  int GetStormSelection() const { return m_stormSel; }
  void SelectSanitary(int index);
  void SelectStorm(int index);
  // OK: the duplicate check, the name, then each list's selected name when it differs.
  bool OnOK();
  const CHxCombi& GetCopy() const { return m_copy; }

 private:
  CHxCombi m_copy;
  std::vector<std::wstring> m_sanitary;
  std::vector<std::wstring> m_storm;
  int m_sanitarySel = -1;
  int m_stormSel = -1;
};

}  // namespace dw::methods
