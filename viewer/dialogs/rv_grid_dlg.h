#pragma once
// The base of the viewer's dialogs that host one table grid: the grid's window sits at the
// placeholder 10000, the edit commands (the grid's context menu, the dialog's buttons and keys)
// reach the grid through the dialog's command map, F10, Ctrl+U and Ctrl+D become Fixed/Unfixed,
// Move Up and Move Down, and Enter and Esc typed in the cell editor finish or cancel the edit
// instead of closing the dialog. The grid itself lives in the dialog's model.
#include <cstdint>
#include <memory>

#include <wx/sizer.h>

#include "grid/ug_clipboard.h"
#include "viewer/model/rv_grid.h"
#include "widgets/dialogs/dlg_cm_resize.h"

namespace dw {
class CUGWindow;
}

class CRvGridDlg : public CDlgCmResize {
 public:
  CRvGridDlg(uint32_t templateId, wxWindow* parent, const wxString& title);
  ~CRvGridDlg() override;

 protected:
  // Lays the controls out once by the sizer at their smallest, then leaves every later size to
  // the resizer's groups (so the registered codes decide who grows and who moves).
  void FixLayout(wxSizer* top);

 private:
  std::unique_ptr<wxSizer> m_layout;
};

class CRvGridParentDlg : public CRvGridDlg {
 public:
  enum : int { IDC_GRID = 10000 };
  CRvGridParentDlg(uint32_t templateId, wxWindow* parent, const wxString& title, dw::viewer::RvGridCommandMap map);
  ~CRvGridParentDlg() override;

  dw::viewer::CRvDlgGrid* GetGrid() const { return m_grid; }
  dw::CUGWindow* GetGridWindow() const { return m_window; }
  // Runs a grid command as its menu item would: its update first, nothing when disabled.
  void RunGridCommand(int command);
  bool IsGridCommandEnabled(int command);

 protected:
  // Makes the grid's window at the placeholder (its set-up runs now) with the editor moving
  // right after Enter; the grid stays its model's.
  dw::CUGWindow* AttachGrid(dw::viewer::CRvDlgGrid& grid, wxSize size);
  // The grid's window goes before the grid does: heirs whose model holds the grid call it
  // first in their destructor.
  void DestroyGridWindow();

 private:
  void OnCharHook(wxKeyEvent& event);

  dw::viewer::RvGridCommandMap m_map;
  dw::viewer::CRvDlgGrid* m_grid = nullptr;
  dw::CUGWindow* m_window = nullptr;
  dw::CUGDesktopClipboard m_clipboard;
};
