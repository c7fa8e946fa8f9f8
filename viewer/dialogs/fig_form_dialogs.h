#pragma once
// The value-digits dialog (111): a network's drawing-figure record in the 28-row digits grid,
// another network chosen in the combo box; and the format file dialog (102): the six format
// paths of a project, each with its file chooser.
#include <array>

#include <wx/dialog.h>

#include "viewer/dialogs/rv_grid_dlg.h"
#include "viewer/model/draw_fig_grid.h"
#include "viewer/model/draw_form_model.h"

class CObjectManager;
class wxChoice;
class wxTextCtrl;

class CRvDrawFigDlg : public CRvGridParentDlg {
 public:
  enum : int { IDD = 111, IDC_WEB = 10019 };
  CRvDrawFigDlg(wxWindow* parent, CObjectManager* store);
  ~CRvDrawFigDlg() override { DestroyGridWindow(); }
  // False means the dialog is not shown (1102 told when the networks cannot be listed).
  bool Create();
  dw::viewer::CRvDrawFigModel& Model() { return m_model; }
  wxChoice* WebChoice() const { return m_webs; }
  // The combo's selection changed.
  void OnWebChanged(int index);
  void OnOk();

 private:
  void FitItemColumn();

  CObjectManager* m_store;
  dw::viewer::CRvDrawFigModel m_model;
  wxChoice* m_webs = nullptr;
};

class CDrawFormDlg : public wxDialog {
 public:
  enum : int { IDD = 102 };
  // The edits and browse buttons by kind, in the dialog's order.
  static const std::array<int, dw::viewer::kFormatKinds>& EditIds();
  static const std::array<int, dw::viewer::kFormatKinds>& BrowseIds();

  CDrawFormDlg(wxWindow* parent, const dw::viewer::CDrawFormModel& paths);
  dw::viewer::CDrawFormModel& Model() { return m_model; }
  wxTextCtrl* Edit(int kind) const { return m_edits[static_cast<size_t>(kind)]; }
  // A browse button: the chooser's path goes into the edit at once; a cancelled choice leaves it.
  void OnBrowse(int kind);
  bool TransferDataFromWindow() override;

 private:
  dw::viewer::CDrawFormModel m_model;
  std::array<wxTextCtrl*, dw::viewer::kFormatKinds> m_edits{};
};
