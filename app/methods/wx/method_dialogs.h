#pragma once
// The windows of the method editors, the add dialog, the common parameters and the route
// velocity mode dialog: thin layers over the headless forms of app/methods, which hold every
// rule. Each keeps the control ids of its template; its data are stored under its class name.
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/methods/add_common_forms.h"
#include "app/methods/method_editor_forms.h"
#include "app/methods/velocity_forms.h"

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxSizer;
class wxStaticText;
class wxTextCtrl;

namespace dw::methods {

// The editor base: the name edit 10000 over the form's name, read-only for a method being
// added, the title as window text when one is given.
class CCalcDialog : public CHxResizeDialog {
 public:
  enum : int { IDC_NAME = 10000 };
  CalcDialogForm& Form() { return *m_form; }

 protected:
  // The window and the name edit; the heir hands over its form once the form is built.
  CCalcDialog(wxWindow* parent, uint32_t templateId);
  // The form, its title (or the caption when it has none) and the name check's focus.
  void AttachForm(CalcDialogForm* form, const wxString& caption);
  bool OnInitDialog() override;
  // Reads the name edit into the form.
  void ReadName();
  wxTextCtrl* m_name = nullptr;

 private:
  CalcDialogForm* m_form = nullptr;
};

// The coefficient-set choice (combo 10794) over a CalcRatioForm.
class CCalcRatioDialog : public CCalcDialog {
 public:
  enum : int { IDC_RATIOSET = 10794 };

 protected:
  CCalcRatioDialog(wxWindow* parent, uint32_t templateId);
  void AttachRatioForm(CalcRatioForm* form, const wxString& caption);
  // With "Display ratioset comment" the label reads "Reference coefficient set".
  bool OnInitDialog() override;
  // Shows the form's set texts in the heir's controls.
  virtual void ShowSetValues() = 0;
  // One read-only value of the chosen set: its label, its text control and its unit.
  struct SetRow {
    wxString label;
    wxStaticText* value;
    wxString unit;
  };
  // Lays the editor out: the name, the set block ("When calculating converted area") with the
  // combo and the rows, then the per-person flow edit when flowId is not 0 (returned), OK and
  // Cancel.
  wxTextCtrl* LayOutRatioEditor(const std::vector<SetRow>& rows, int flowId, int minWidth);
  wxChoice* m_ratioset = nullptr;
  wxStaticText* m_ratiosetLabel = nullptr;

 private:
  CalcRatioForm* m_ratioForm = nullptr;
};

// The flow-arrival block of the storm editors over a CalcRatioRyutatuForm: the arrival-time
// mode (combo 10795), the inflow time of the uppermost route (10621), the set's runoff
// coefficient (10796), and the buttons that open the assumed-velocity (10622) and route
// velocity mode (10466, only in mode 0) dialogs on copies of the data.
class CCalcRatioRyutatuDialog : public CCalcRatioDialog {
 public:
  enum : int { IDC_MODE = 10795, IDC_INFLOW = 10621, IDC_RUNOFF = 10796, IDC_ASSUMED = 10622, IDC_ROUTE = 10466 };

 protected:
  CCalcRatioRyutatuDialog(wxWindow* parent, uint32_t templateId);
  void AttachRyutatuForm(CalcRatioRyutatuForm* form, const wxString& caption);
  // The block's controls, for the heir to place.
  wxSizer* RyutatuBlock();
  // The storm editors' right-hand column: the set group ("When calculating converted area")
  // over the concentration-time group with the block.
  wxSizer* SetAndTimeColumn();
  bool OnInitDialog() override;
  void ShowSetValues() override;
  // Reads the mode and the inflow time into the form; false (with the field's message) when the
  // time is no number.
  bool ReadRyutatuControls();
  // The name, the mode and the inflow time's text into the form, unchecked (the heir's OK has
  // the form check them in its own order).
  void PutRyutatuControls();

 private:
  void OnAssumedVelocity();
  void OnRouteVelocity();
  CalcRatioRyutatuForm* m_ryutatu = nullptr;
  wxChoice* m_mode = nullptr;
  wxTextCtrl* m_inflow = nullptr;
  wxStaticText* m_runoff = nullptr;
};

// The sanitary editors 893-895 (CDlgCalcOsui1 to CDlgCalcOsui3 by the copy's kind).
class CDlgCalcOsui : public CCalcRatioDialog {
 public:
  enum : int { IDC_FLOW = 10001, IDC_VALUE1 = 10013 };
  CDlgCalcOsui(wxWindow* parent, const CHxSv& copy, const std::wstring& title);
  CalcOsuiForm& Osui() { return m_osui; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void ShowSetValues() override;

 private:
  CalcOsuiForm m_osui;
  std::vector<wxStaticText*> m_values;
  wxTextCtrl* m_flow = nullptr;
};

// The agricultural editor 896.
class CDlgCalcSyuhai : public CCalcRatioDialog {
 public:
  enum : int { IDC_FLOW = 10001, IDC_MAN_RATIO = 10013 };
  CDlgCalcSyuhai(wxWindow* parent, const CHxRural& copy, const std::wstring& title);
  CalcSyuhaiForm& Syuhai() { return m_syuhai; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void ShowSetValues() override;

 private:
  CalcSyuhaiForm m_syuhai;
  wxStaticText* m_manRatio = nullptr;
  wxTextCtrl* m_flow = nullptr;
};

// The combined editor 897.
class CDlgCalcGoryu : public CCalcDialog {
 public:
  enum : int { IDC_SANITARY = 10044, IDC_STORM = 10045 };
  CDlgCalcGoryu(wxWindow* parent, const CHxCombi& copy, std::vector<std::wstring> sanitary,
                std::vector<std::wstring> storm, const std::wstring& title);
  CalcGoryuForm& Goryu() { return m_goryu; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CalcGoryuForm m_goryu;
  wxChoice* m_sanitary = nullptr;
  wxChoice* m_storm = nullptr;
};

// Adding a method, 892.
class CDlgCalcAdd : public CHxResizeDialog {
 public:
  enum : int { IDC_NAME = 10000, IDC_TYPE = 10044, IDC_SANITARY_GROUP = 10014, IDC_STORM_GROUP = 10015,
               IDC_SANITARY_FIRST = 10053 };
  // The storm radios in dialog order.
  static constexpr int kStormIds[7] = {10056, 10061, 10684, 10057, 10058, 10059, 10060};
  CDlgCalcAdd(wxWindow* parent, std::vector<std::wstring> existingNames);
  CalcAddForm& Form() { return m_form; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void ShowChoices();
  void OnTypeChanged();
  void OnKindChanged();
  CalcAddForm m_form;
  wxTextCtrl* m_name = nullptr;
  wxChoice* m_type = nullptr;
  wxRadioButton* m_sanitary[3] = {};
  wxRadioButton* m_storm[7] = {};
};

// The common parameters, 891.
class CDlgCalcCommon : public CHxResizeDialog {
 public:
  enum : int { IDC_CONV_AREA = 10033, IDC_POPU_ROUND = 10034, IDC_QR_ROUND = 10035, IDC_PER_HA_ROUND = 10036,
               IDC_MIN_QR = 10040, IDC_ROUNDING = 10041, IDC_RADIO_FIRST = 10053, IDC_TIME_STEP = 10000,
               IDC_CALC_TIME_STEP = 10001, IDC_RATE = 10002 };
  CDlgCalcCommon(wxWindow* parent, const CHxProject& project);
  CalcCommonForm& Form() { return m_form; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CalcCommonForm m_form;
  wxCheckBox* m_checks[6] = {};  // 10033-10036, 10040, 10041
  wxRadioButton* m_radios[3] = {};
  wxTextCtrl* m_edits[3] = {};
};

// The route velocity mode, 852.
class CDlgCalcRouteve : public CHxResizeDialog {
 public:
  enum : int { IDC_RADIO_FIRST = 10053 };
  CDlgCalcRouteve(wxWindow* parent, const CHxRyutatu& data);
  CalcRouteveForm& Form() { return m_form; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CalcRouteveForm m_form;
  wxRadioButton* m_radios[3] = {};
};

}  // namespace dw::methods
