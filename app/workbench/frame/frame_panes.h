#pragma once
// The two panes the main frame builds itself: the project pane (the project tree) and the
// message pane (a list of lines with the frame's line limit).
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/weakref.h>

#include <deque>

class wxNotebook;

#include "app/shell/model/frame_messages.h"
#include "app/shell/model/frame_rules.h"
#include "base/app/user_interface.h"
#include "widgets/app/toolkit_command_ids.h"
#include "widgets/controls/panes.h"
#include "widgets/controls/tree_ctrl.h"

// The panes' control ids, shifted into the toolkit's range as the command ids are.
inline constexpr int kProjectPaneId = ToolkitCommandId(33028);
inline constexpr int kMessagePaneId = ToolkitCommandId(33029);
inline constexpr int kMessageListId = 2821;

class CProjectWnd : public CXRDockablePane, public dw::shell::IRelayPane {
 public:
  explicit CProjectWnd(wxWindow* parent);
  CTreeCtrlX* GetTree() const { return m_tree; }
  // The pane shows the project and its webs; route messages have nothing to change here. An
  // object selected elsewhere (0x515) selects the root or the web's item (the main frame's
  // selection), unless this pane sent it; 1 when an item was selected.
  intptr_t OnShellMessage(const dw::shell::CShellMessage& message) override;
  const void* Handle() const override { return this; }

 private:
  CTreeCtrlX* m_tree;
};

class COutputWnd : public CXRDockablePane, public dw::shell::IMessageLineList, public dw::shell::IMessagePaneTarget {
 public:
  explicit COutputWnd(wxWindow* parent);
  wxListBox* GetList() const { return m_list; }
  wxNotebook* GetTabs() const { return m_tabs; }

  int32_t GetCount() const override { return static_cast<int32_t>(m_list->GetCount()); }
  void DeleteFirst() override;
  void Append(const std::wstring& text) override;
  // A run's lines in one step each way: the list is frozen while rows go, and takes the new
  // ones as one insertion.
  void DeleteFirstLines(int32_t count) override;
  void AppendLines(const std::vector<std::wstring>& texts, size_t from) override;
  void SelectLast() override;
  void ClearSelection() override { m_list->SetSelection(wxNOT_FOUND); }
  dw::shell::IMessageLineList* List() override { return this; }
  void Clear() override;

  // A line longer than the pane is wide can be read whole elsewhere: Ctrl+C (or Ctrl+Insert)
  // and the context menu's Copy put the chosen line on the clipboard. False when no line is
  // chosen or the clipboard can't be had.
  bool CopyChosenLine();
  // The context menu: Copy, enabled when a line is chosen.
  wxMenu* MakeContextMenu() const;

 private:
  void OnDoubleClick(wxCommandEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);
  // The list's rows are of one height and its column as wide as its widest line, both set here:
  // the toolkit's list would measure every row again at each change, and a run puts up to the
  // pane's whole limit of lines in at a time, several times a second.
  void FixRows();
  void LinesAdded(const wxArrayString& lines);
  void FitColumn();
  wxNotebook* m_tabs;
  wxListBox* m_list;
  std::deque<int> m_lineWidths;  // each line's width in pixels, in the list's order
  int m_columnWidth = 0;
  int m_columnPadding = 0;  // the column's width beside its widest line
};

// The process's message output while a message pane lives: each text a line of the pane.
// Texts from other threads are handed to the main loop; once the pane is gone they are dropped
// (the program is closing).
class CPaneMessageOutput : public dw::IMessageOutput {
 public:
  explicit CPaneMessageOutput(COutputWnd* pane) : m_pane(pane) {}
  void ShowMessage(const std::wstring& text) override;
  // A batch (dw::CMessageBatchScope) in one step of the pane.
  void ShowMessages(const std::vector<std::wstring>& texts) override;
  void Beep() override;

 private:
  wxWeakRef<COutputWnd> m_pane;
};
