#pragma once
// The pipe-section editor's dialog bases. CQcDlgUpdCmdUI gives a dialog the idle command-state
// updates of frames: every control (and every item of a popup menu opened from the dialog) whose
// id has an update handler is enabled or relabelled by it; controls without one stay enabled.
// CQcDlgCmn hosts one grid of the grid base and routes the ten grid commands of the context menu
// to it.
#include <memory>

#include <wx/dialog.h>

#include "conduit/gridbase/qc_grid.h"

class CQcDlgUpdCmdUI : public wxDialog {
 public:
  CQcDlgUpdCmdUI(wxWindow* parent, int templateId, const wxString& caption);

  // The state of a command for the idle update: false when the dialog has no handler for it.
  virtual bool OnUpdateCommand(int id, dw::qcgrid::CQcCmdUI& ui);
  // Runs every update once, as an idle pass would (the tests call it).
  void OnKickIdle();

 private:
  void OnUpdateUI(wxUpdateUIEvent& event);
};

class CQcDlgCmn : public CQcDlgUpdCmdUI {
 public:
  CQcDlgCmn(wxWindow* parent, int templateId, const wxString& caption);
  ~CQcDlgCmn() override;

  dw::qcgrid::CQcCmnGrid* GetGrid() const { return m_grid.get(); }
  bool OnUpdateCommand(int id, dw::qcgrid::CQcCmdUI& ui) override;

 protected:
  // The heir makes the grid before any command can reach the dialog.
  void SetGrid(std::unique_ptr<dw::qcgrid::CQcCmnGrid> grid) { m_grid = std::move(grid); }

 private:
  void OnGridCommand(wxCommandEvent& event);
  std::unique_ptr<dw::qcgrid::CQcCmnGrid> m_grid;
};
