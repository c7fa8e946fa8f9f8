#pragma once
// The range placement dialog (109), whose grid lists the profile areas of a layout group and
// whose options steer the automatic layout, and the target dialog (107) that edits the options'
// target conditions.
#include <cstdint>
#include <map>

#include <wx/dialog.h>

#include "drawing/page/draw_page.h"
#include "viewer/dialogs/rv_grid_dlg.h"
#include "viewer/model/range_grid.h"
#include "viewer/model/seek_target.h"

class CObjectManager;
class wxCheckBox;
class wxRadioButton;
class wxTextCtrl;

class CRvDrawLayoutRangeDlg : public CRvGridParentDlg {
 public:
  enum : int {
    IDD = 109,
    IDC_INSERT_ROW = 10009,
    IDC_DELETE_ROW = 10010,
    IDC_TARGET = 10011,
    IDC_DOWNWARD = 10022,
    IDC_UPWARD = 10023,
    IDC_FLOW = 10025,
    IDC_NO_SPLIT = 10027,
    IDC_APPEND = 10028,
  };
  explicit CRvDrawLayoutRangeDlg(wxWindow* parent);
  ~CRvDrawLayoutRangeDlg() override { DestroyGridWindow(); }
  // The group's areas into the grid; false means the dialog is not shown.
  bool Load(CObjectManager* store, int32_t groupId);
  dw::viewer::CDrawLayoutRangeGrid& Grid() { return m_grid; }
  // After OK: the direction, the two check boxes and the target settings.
  const _DRAWLAYOUTOPTION& Options() const { return m_options; }
  _DRAWLAYOUTOPTION& Options() { return m_options; }

  void OnTarget();
  void OnOk();

 private:
  void BuildControls();

  dw::viewer::CDrawLayoutRangeGrid m_grid;
  _DRAWLAYOUTOPTION m_options;
  wxCheckBox* m_noSplit = nullptr;
  wxCheckBox* m_append = nullptr;
  wxRadioButton* m_downward = nullptr;
};

class CSeekTergetDlg : public wxDialog {
 public:
  enum : int {
    IDD = 107,
    IDC_NOMINAL = 10079,
    IDC_WIDTH = 10110,
    IDC_ALL = 10105,
    IDC_ANY = 10106,
    IDC_COVER_ROUTE = 10086,
    IDC_COVER_SPAN = 10087,
    IDC_COVER_AVERAGE = 10089,
    IDC_COVER_GREATEST = 10090,
    IDC_COVER = 10092,
    IDC_DEPTH_ROUTE = 10097,
    IDC_DEPTH_SPAN = 10098,
    IDC_DEPTH_AVERAGE = 10100,
    IDC_DEPTH_GREATEST = 10101,
    IDC_DEPTH = 10103,
  };
  CSeekTergetDlg(wxWindow* parent, const _DRAWLAYOUTOPTION& targets);
  const _DRAWLAYOUTOPTION& Targets() const { return m_model.Targets(); }
  // A check box clicked to the state given: its partners follow, the controls are refreshed.
  void OnCheck(int id, bool checked);
  bool TransferDataFromWindow() override;

 private:
  void ShowChecks();
  void EnableGroups();

  dw::viewer::CSeekTergetModel m_model;
  std::map<int, wxCheckBox*> m_checks;
  // The controls of each refine box's group, labels included.
  std::multimap<int, wxWindow*> m_groups;
};
