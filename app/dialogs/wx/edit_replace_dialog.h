#pragma once
// The modeless Replace dialog of the grids: the text to search for and its replacement with
// their histories, the direction and four options. Its buttons are told to the owner (Search
// Next 0x590, Replace 0x591, Replace all 0x592) and so is its closing (0x593); the grid does
// the searching and takes the dialog's values back when it closes.
#include <functional>

#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/grids/search_settings.h"

class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxButton;

class CDlgEditReplace : public CHxResizeDialog {
 public:
  enum : int { IDC_SEARCH_NEXT = 10021, IDC_REPLACE = 10022, IDC_REPLACE_ALL = 10023, IDC_CASE = 10033,
               IDC_WIDTH = 10034, IDC_EXACT = 10035, IDC_SELECTION = 10036, IDC_DIRECTION = 10044,
               IDC_SEARCH_TEXT = 10045, IDC_REPLACEMENT = 10046 };
  enum : int { kMsgFindNext = 0x590, kMsgReplace = 0x591, kMsgReplaceAll = 0x592, kMsgClosed = 0x593 };
  using Sink = std::function<void(int message)>;

  CDlgEditReplace(wxWindow* parent, const dw::HxSearchSettings& start, bool selectionOnly, Sink sink);
  // What the dialog holds now (after closing: what it held then).
  dw::HxSearchSettings Values() const;
  bool SelectionOnly() const { return m_selectionOnly; }
  bool IsClosed() const { return m_closed; }
  // The owner is gone: nothing more is told.
  void DropSink() { m_sink = nullptr; }
  // Presses a button as a click does (tests and the key handling).
  void Press(int id);

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;

 private:
  void PullValues();
  void UpdateButtons();
  void Remember(wxComboBox* box, std::vector<std::wstring>* history, const std::wstring& text);

  dw::HxSearchSettings m_values;
  bool m_selectionOnly;
  bool m_selectionAllowed;
  bool m_closed = false;
  Sink m_sink;
  wxComboBox* m_search = nullptr;
  wxComboBox* m_replacement = nullptr;
  wxChoice* m_direction = nullptr;
  wxCheckBox* m_case = nullptr;
  wxCheckBox* m_width = nullptr;
  wxCheckBox* m_exact = nullptr;
  wxCheckBox* m_selection = nullptr;
  wxButton* m_next = nullptr;
  wxButton* m_replace = nullptr;
};

namespace dw::dialogs {
// Installs the grids' Replace: each grid's command opens a CDlgEditReplace whose buttons reach
// that grid (its owner window, or the application's top window, as parent).
void InstallGridReplaceDialog();
}  // namespace dw::dialogs
