#pragma once
// Dialog 130 "Pipe Class": a new pipe class (mode 0) or the class of the current tab (mode 1).
// It works on its own copy of the class and ends with OK, Cancel or 1019 ("Calculation", edit
// mode only, after a confirmation). The numbers pass through their edits with 4 or 9 decimals;
// a changed keyword that another class has keeps the dialog open.
#include <string>

#include "conduit/model/qc_records.h"
#include "conduit/model/sect_form.h"
#include "conduit/qc_dialogs.h"

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;

namespace dw::conduit {
class CDwconduitDoc;
}

class CSectDialog : public CQcDlgUpdCmdUI {
 public:
  enum : int {
    IDD = 130,
    IDC_SHAPE = 1000,
    IDC_KEYWORD = 1001,
    IDC_NAME = 1002,
    IDC_ATTRIBUTE = 1003,
    IDC_SHEET_MARK = 1004,
    IDC_DRAW_MARK = 1005,
    IDC_DEPTH_RATIO = 1006,
    IDC_CLEARANCE = 1007,
    IDC_MIN_COVER = 1008,
    IDC_MAX_COVER = 1009,
    IDC_WATER_CALC = 1010,
    IDC_WATER_NO_CALC = 1011,
    IDC_SLANT_CALC = 1012,
    IDC_SLANT_NO_CALC = 1013,
    IDC_KUTTER = 1014,
    IDC_MANNING = 1015,
    IDC_STD_VELOCITY = 1016,
    IDC_MIN_VELOCITY = 1017,
    IDC_MAX_VELOCITY = 1018,
    IDC_CALCULATION = 1019,
    IDC_SHEET_FILE = 1020,
    IDC_DRAW_FILE = 1021,
    IDC_PLANE_MARK = 1022,
    IDC_PLANE_FILE = 1023,
    IDC_PLANE_TEXT = 1024,
    IDC_BROWSE_SHEET = 1025,
    IDC_BROWSE_DRAW = 1026,
  };

  CSectDialog(wxWindow* parent, int mode, CQcSection section);
  void SetDocument(const dw::conduit::CDwconduitDoc* doc) { m_doc = doc; }
  // The class as the dialog ended it (for OK and 1019).
  void GetSection(CQcSection& section) const { section = m_section; }

  // The buttons' work (the tests press them through these): true when the dialog ends.
  bool OnOk();
  bool OnCalculation();
  bool OnCancelAsked();
  void OnBrowse(int button);
  bool OnUpdateCommand(int id, dw::qcgrid::CQcCmdUI& ui) override;
  wxTextCtrl* Edit(int id) const;

 private:
  void ToControls(const dw::conduit::SectFormValues& values);
  dw::conduit::SectFormValues FromControls() const;
  // Steps 1 to 3 of accepting: false (the dialog stays) on a refused value.
  bool Accept();
  void Finish(int code);

  int m_mode;
  CQcSection m_section;
  const dw::conduit::CDwconduitDoc* m_doc = nullptr;
  wxChoice* m_shape = nullptr;
  wxChoice* m_attribute = nullptr;
  wxRadioButton* m_radio[4] = {};
  wxCheckBox* m_kutter = nullptr;
  wxCheckBox* m_manning = nullptr;
};
