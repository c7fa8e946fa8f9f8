#pragma once
// The project explorer pane and the properties pane of the main frame: windows over the
// headless rules of app/workbench/panes. The explorer holds the display-mode list (33034), its
// toolbar (233, commands handled by the pane itself) and the tree (33033) with the program's
// tree images, each precomposed with the four check overlays; the properties pane shows the
// chosen object's groups in a read-only property grid.
#include <functional>
#include <memory>
#include <unordered_map>

#include <wx/treectrl.h>

#include "app/workbench/panes/wx/explorer_tree_window.h"

#include "app/shell/model/frame_messages.h"
#include "widgets/app/toolkit_command_ids.h"
#include "app/workbench/panes/explorer_model.h"
#include "app/workbench/panes/property_sets.h"
#include "widgets/controls/panes.h"

class wxChoice;
class wxFindDialogEvent;
class wxFindReplaceData;
class wxFindReplaceDialog;
class wxImageList;
class wxPropertyGrid;
class wxToolBar;
class wxTreeEvent;

namespace dw::shell {
class CHxSettings;
}

// The panes' control ids in the toolkit's range (as the frame shifts its command numbers).
inline constexpr int kExplorerPaneId = ToolkitCommandId(33031);
inline constexpr int kPropertiesPaneId = ToolkitCommandId(33035);

// The explorer's images: 28 item images, each also with overlay 1 to 4 (index image * 5 +
// overlay).
std::unique_ptr<wxImageList> CreateExplorerImageList();

// The explorer's tree window behind the rules' tree-control port: the port's calls go to the
// window, the window's deletions and the person's expanding come back to the port's listener.
class CExplorerTreeCtrl : public dw::panes::ITreeControl {
 public:
  CExplorerTreeCtrl(wxWindow* parent, wxWindowID id);

  CExplorerTreeWindow* Window() const { return m_window; }
  dw::panes::TreeItem GetRootItem() const override { return m_window->GetRootItem(); }
  using ITreeControl::InsertItem;
  dw::panes::TreeItem InsertItem(dw::panes::TreeItem parent, dw::panes::TreeItem after, const std::wstring& text,
                                 int32_t image, int32_t overlay) override;
  void DeleteItem(dw::panes::TreeItem item) override;
  void DeleteAllItems() override;
  dw::panes::TreeItem GetParentItem(dw::panes::TreeItem item) const override;
  dw::panes::TreeItem GetChildItem(dw::panes::TreeItem item) const override;
  dw::panes::TreeItem GetNextSiblingItem(dw::panes::TreeItem item) const override;
  dw::panes::TreeItem GetPrevSiblingItem(dw::panes::TreeItem item) const override;
  dw::panes::TreeItem GetNextVisibleItem(dw::panes::TreeItem item) const override;
  bool ItemHasChildren(dw::panes::TreeItem item) const override;
  std::wstring GetItemText(dw::panes::TreeItem item) const override;
  void SetItemText(dw::panes::TreeItem item, const std::wstring& text) override;
  int32_t GetItemImage(dw::panes::TreeItem item) const override;
  uint32_t GetItemData(dw::panes::TreeItem item) const override;
  bool SetItemData(dw::panes::TreeItem item, uint32_t data) override;
  int32_t GetItemOverlay(dw::panes::TreeItem item) const override;
  void SetItemOverlay(dw::panes::TreeItem item, int32_t overlay) override;
  void Expand(dw::panes::TreeItem item) override;
  void Collapse(dw::panes::TreeItem item) override;
  bool IsExpanded(dw::panes::TreeItem item) const override;
  bool SelectItem(dw::panes::TreeItem item) override;
  dw::panes::TreeItem GetSelectedItem() const override { return m_window->GetSelection(); }
  void EnsureVisible(dw::panes::TreeItem item) override;

  static dw::panes::TreeItem ToItem(const wxTreeItemId& id) { return reinterpret_cast<uintptr_t>(id.GetID()); }
  // Whether the program itself is changing the tree (the pane ignores those events).
  bool IsProgrammatic() const { return m_programmatic > 0; }

 private:
  void OnDeleteItem(wxTreeEvent& event);
  void OnExpanded(wxTreeEvent& event);
  void OnCollapsed(wxTreeEvent& event);

  CExplorerTreeWindow* m_window;
  int m_programmatic = 0;
};

class CProjectExplorerPane : public CXRDockablePane, public dw::shell::IRelayPane, public dw::panes::IExplorerHost {
 public:
  CProjectExplorerPane(wxWindow* parent, dw::shell::CHxSettings& settings);
  ~CProjectExplorerPane() override;

  dw::panes::CProjectExplorerModel& Model() { return *m_model; }
  CExplorerTreeCtrl* GetTree() const { return m_tree.get(); }
  wxChoice* GetModeChoice() const { return m_mode; }
  wxToolBar* GetToolBar() const { return m_toolBar; }
  // The project document the pane shows (none: null).
  void SetDocumentSource(std::function<dw::doc::CHxDoc*()> source) { m_document = std::move(source); }
  // Refills the tree from the current document in the mode.
  void RebuildTree(int32_t mode, bool focus, bool keepExpansion);
  // Empties the tree (it shows nothing of a project that has gone).
  void ClearTree(int32_t mode);

  // IRelayPane
  intptr_t OnShellMessage(const dw::shell::CShellMessage& message) override;
  const void* Handle() const override { return m_model->Handle(); }

  // IExplorerHost
  void SetStatusText(const std::wstring& text) override;
  intptr_t SendToMainFrame(const dw::shell::CShellMessage& message) override;
  void SendCommand(int32_t command) override;
  void PostCommand(int32_t command) override;
  void UpdateAllViews(uint32_t hint, const CHxObject* object) override;
  void ShowMessage(const std::wstring& text) override;
  bool MayTakeFocus() const override { return IsShownOnScreen(); }
  void ActivatePane() override { ShowPane(true, false, true); }
  void StoreSpansByOrder(bool on) override;
  void GoToRow(int32_t command, int32_t webId, uint32_t objectId) override {
    if (m_rowJump) m_rowJump(command, webId, objectId);
  }
  // How Open View reaches the row of the object in the command's view (the main frame's).
  void SetRowJump(std::function<void(int32_t command, int32_t webId, uint32_t objectId)> jump) {
    m_rowJump = std::move(jump);
  }

  // The tree's popup: the menu the application registered for the project explorer (menu 234
  // under the name of string 2824); null while none is registered.
  std::unique_ptr<wxMenu> CreateItemMenu() const;
  // Runs a pane command (33156-33165) as the toolbar and context menu do.
  void RunCommand(int32_t command);
  bool IsCommandEnabled(int32_t command) const;

 private:
  void OnModeChanged(wxCommandEvent& event);
  void OnSelChanged(wxTreeEvent& event);
  void OnToolTip(wxTreeEvent& event);
  void OnItemMenu(wxTreeEvent& event);
  void OnBeginLabelEdit(wxTreeEvent& event);
  void OnActivated(wxTreeEvent& event);
  void OnCommand(wxCommandEvent& event);
  void OnUpdateCommand(wxUpdateUIEvent& event);
  void OnFindDialog(wxFindDialogEvent& event);
  void ShowSettings();
  dw::doc::CHxDoc* Document() const { return m_document ? m_document() : nullptr; }

  dw::shell::CHxSettings& m_settings;
  wxChoice* m_mode = nullptr;
  wxToolBar* m_toolBar = nullptr;
  std::unique_ptr<CExplorerTreeCtrl> m_tree;
  wxString m_tipGiven;  // the tip given the tree last (as wrapped), empty when none
  std::unique_ptr<wxImageList> m_images;
  std::unique_ptr<dw::panes::CProjectExplorerModel> m_model;
  std::function<dw::doc::CHxDoc*()> m_document;
  std::function<void(int32_t, int32_t, uint32_t)> m_rowJump;
  wxFindReplaceDialog* m_findDialog = nullptr;
  std::unique_ptr<wxFindReplaceData> m_findData;
};

class CPropertiesPane : public CXRDockablePane, public dw::shell::IPropertyPaneTarget {
 public:
  explicit CPropertiesPane(wxWindow* parent);

  wxPropertyGrid* GetGrid() const { return m_grid; }
  void SetDocumentSource(std::function<dw::doc::CHxDoc*()> source) { m_document = std::move(source); }
  // The explorer whose selection the pane reads when it gets the focus (may be null), and,
  // while the pane is on the screen, each time the person selects another item in it.
  void SetExplorer(CProjectExplorerPane* explorer);
  // Shows the properties of the explorer's selected item (an empty pane without one).
  void TakeExplorerSelection();

  void SetSelection(int32_t kind, uint32_t objectId, uint32_t parentId) override;
  bool HasGridWindow() const override { return m_grid != nullptr; }
  void RefreshProperties() override;
  void ShowPane(bool show, bool delay, bool activate) override { CXRDockablePane::ShowPane(show, delay, activate); }
  int32_t GetKind() const { return m_kind; }
  // The project's records changed (a grid or a dialog stored a value): the shown object's
  // properties are read again once the change is over, the groups opened or closed and the
  // scroll position as they were; several changes of one edit rebuild the grid once.
  void RecordsChanged();

 private:
  void OnFocus(wxFocusEvent& event);
  // The name column as wide as the widest name of the shown set.
  void FitNameColumn();

  wxPropertyGrid* m_grid = nullptr;
  std::function<dw::doc::CHxDoc*()> m_document;
  CProjectExplorerPane* m_explorer = nullptr;
  int32_t m_kind = -1;
  uint32_t m_objectId = 0;
  uint32_t m_parentId = 0;
  bool m_refreshQueued = false;  // RecordsChanged waits for the change to end
};
