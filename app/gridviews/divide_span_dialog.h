#pragma once
// Enter the splitting distance (template 848): asks at which distance from its upstream end a
// span is split. It opens with half the span, shows the span's length, and takes only a number
// at least one step of the grid's decimals from either end; a refused text keeps it open with
// the focus on the edit. The dialog widens but keeps its height.
#include <string>

#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/grids/split_distance.h"

class wxStaticText;
class wxTextCtrl;

class CDlgEditDivideSpan : public CHxResizeDialog {
 public:
  enum : int { IDC_DISTANCE = 10000, IDC_LENGTH = 10012, IDC_LABEL = 10013, IDC_UNIT = 10014 };
  // decimals: the "Grid decimal" setting.
  CDlgEditDivideSpan(double spanLength, int decimals, wxWindow* parent);

  // The distance after OK, metres from the upstream end.
  double GetDistance() const { return m_dDistance; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  dw::SplitDistanceQuestion m_question;
  int m_decimals;
  double m_dDistance;
  wxTextCtrl* m_edit = nullptr;
};
