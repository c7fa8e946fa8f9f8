#pragma once
// "Flow Report Output Settings" (940): one option set of a flow-report layout: output order and
// unit, which records the report holds, the units of some columns, optional columns and the four
// format workbooks of the project. The further inflow record, the layout's name and its kind
// pass through unchanged.
#include <array>
#include <string>

#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/document/flow_report_option.h"

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;

namespace dw::outdlg {

class CDlgSheetArea3Option : public CHxResizeDialog {
 public:
  enum : int {
    IDD = 940, IDC_ORDER = 10044, IDC_UNIT = 10045,
    IDC_INFLOW_OUTPUT = 10601, IDC_INFLOW_NONE = 10678, IDC_INFLOW_KEEP = 10602,
    IDC_FIXED_INFLOW = 10134, IDC_AREA_INFLOW = 10135, IDC_FIXED_OUTFLOW = 10136, IDC_AREA_OUTFLOW = 10142,
    IDC_OUTFLOW_M3 = 10603, IDC_OUTFLOW_LITER = 10605, IDC_STEP_M = 10606, IDC_STEP_CM = 10607,
    IDC_DROP_M = 10608, IDC_DROP_CM = 10610, IDC_DEPTH_M = 10612, IDC_DEPTH_CM = 10613, IDC_DEPTH_MM = 10203,
    IDC_VELOCITY = 10137, IDC_VELOCITY_CALC_ROW = 10202, IDC_TOTAL_FLOW = 10138, IDC_OMIT_AREA = 10139,
    IDC_OMIT_LEVELS = 10140, IDC_OMIT_OBOX = 10141, IDC_DISTINGUISH = 10656,
    IDC_FORM_SANITARY = 10800, IDC_FORM_AGRICULTURAL = 10801, IDC_FORM_STORM = 10802, IDC_FORM_COMBINED = 10803,
    IDC_BROWSE_FIRST = 12190  // to 12193, the browse buttons of the four forms
  };

  explicit CDlgSheetArea3Option(wxWindow* parent);

  doc::CDataSheetOption options;
  // The layout's shown name for the caption; empty for the plain caption.
  std::wstring captionName;
  // Where a form's file dialog starts when its path is empty.
  std::wstring formFolder;

  void OnOK() override;
  // "Fill in": the second velocity box follows it.
  void OnFillIn();
  void OnBrowse(int form);

 protected:
  bool OnInitDialog() override;

 private:
  void ShowValues();
  void TakeValues();
  static int RadioIndex(const std::array<wxRadioButton*, 3>& group, int count);
  wxChoice* m_order = nullptr;
  wxChoice* m_unit = nullptr;
  std::array<std::array<wxRadioButton*, 3>, 5> m_radios{};  // inflow, outflow, step, drop, depth
  std::array<wxCheckBox*, 11> m_checks{};
  std::array<wxTextCtrl*, doc::CDataSheetOption::kFormCount> m_forms{};
};

}  // namespace dw::outdlg
