#pragma once
// CDlgEditReplace: the modeless find and replace dialog a grid opens on Replace. It starts from
// the find state the process remembers (texts, options, histories, placement), sends its
// owner a find-next, replace or replace-all event (synchronously) and, once destroyed, a
// closed event after which the owner keeps its state for the next dialog.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/event.h>

#include "layouter/model/grid_find.h"
#include "layouter/windows/dwlayouter_dialog.h"

namespace dw::layouter {

// The events the dialog sends its owner; the event object is the dialog.
wxDECLARE_EVENT(DW_EVT_GRID_FIND_NEXT, wxCommandEvent);     // 0x590
wxDECLARE_EVENT(DW_EVT_GRID_REPLACE, wxCommandEvent);       // 0x591
wxDECLARE_EVENT(DW_EVT_GRID_REPLACE_ALL, wxCommandEvent);   // 0x592
wxDECLARE_EVENT(DW_EVT_GRID_REPLACE_CLOSED, wxCommandEvent);  // 0x593

class CDlgEditReplace : public CDwlayouterDialog {
 public:
  // Built from the remembered state; inSelection when the grid had several cells selected.
  CDlgEditReplace(wxWindow* owner, const GridFindState& state, bool inSelection);
  ~CDlgEditReplace() override;

  const GridFindState& GetState() const { return m_state; }
  bool IsInSelection() const { return m_state.options.inSelection; }
  // The buttons' work, also for tests: read the controls, update the histories, send the event.
  void FindNext() { Send(DW_EVT_GRID_FIND_NEXT); }
  void Replace() { Send(DW_EVT_GRID_REPLACE); }
  void ReplaceAll() { Send(DW_EVT_GRID_REPLACE_ALL); }
  void OnCancel() override;
  // The owner is going away: no further events reach it.
  void DetachOwner() { m_owner = nullptr; }

  wxComboBox* SearchBox() const { return m_search; }
  wxComboBox* ReplacementBox() const { return m_replacement; }
  wxCheckBox* SelectionBox() const { return m_selection; }
  wxWindow* FindNextButton() const { return m_findNext; }
  wxWindow* ReplaceButton() const { return m_replace; }

 protected:
  bool OnInitDialog() override;

 private:
  void ReadControls();
  void ShowMembers();
  void Send(const wxEventType& type);
  void OnSelectionClicked(wxCommandEvent& event);

  wxWindow* m_owner;
  GridFindState m_state;
  wxComboBox* m_search = nullptr;
  wxComboBox* m_replacement = nullptr;
  wxChoice* m_direction = nullptr;
  wxCheckBox* m_matchCase = nullptr;
  wxCheckBox* m_matchWidth = nullptr;
  wxCheckBox* m_whole = nullptr;
  wxCheckBox* m_selection = nullptr;
  wxWindow* m_findNext = nullptr;
  wxWindow* m_replace = nullptr;
  wxWindow* m_replaceAll = nullptr;
};

// The owner side: what a grid dialog does with the dialog's events for its grid. Returns the
// text of the warning to show ("String '%1' not found."), empty when something was found.
class CDwlayouterGrid;
std::wstring HandleGridFindEvent(CDwlayouterGrid& grid, const wxEventType& type, const GridFindState& state);

}  // namespace dw::layouter
