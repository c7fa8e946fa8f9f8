#pragma once
// Dialog 156 "Assessment of percolation amount ratio": K = aH + b with b = cW + d. "Calculation"
// reads the six values, computes K and shows them again; OK hands on the K the edit shows,
// computed or typed.
#include <map>
#include <string>

#include <wx/dialog.h>

#include "conduit/model/conduit_view.h"

class wxTextCtrl;

class CPaneCalcDlg : public wxDialog {
 public:
  enum : int { IDD = 156, IDC_A = 1028, IDC_H = 1029, IDC_W = 1030, IDC_C = 1031, IDC_D = 1032, IDC_K = 1033, IDC_CALC = 1034 };

  CPaneCalcDlg(wxWindow* parent, dw::conduit::InfiltrationValues values);
  const dw::conduit::InfiltrationValues& GetValues() const { return m_values; }
  void OnCalculation();
  bool TransferDataFromWindow() override;
  bool TransferDataToWindow() override;
  wxTextCtrl* Edit(int id) const;

 private:
  dw::conduit::InfiltrationValues m_values;
  std::map<int, std::wstring> m_labels;  // each field's label, by its id
};
