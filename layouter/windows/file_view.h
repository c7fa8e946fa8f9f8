#pragma once
// The format-file pane: the format files of the format folder in a tree (CViewTree) under a
// small toolbar (CFileViewToolBar), with menu 109 on the tree. Its rules are CFormatFileList's
// (layouter/model/format_folder.h); the tree's items hold the list's keys, never a path.
//
// Folders are opened with the desktop's file manager through an argument vector; tests replace
// the launcher and the document opener.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/toolbar.h>
#include <wx/treectrl.h>

#include "layouter/model/format_folder.h"
#include "widgets/controls/panes.h"

class wxMenu;

namespace dw::layouter {

// The key of a file item into the pane's list (0 for the root and the "not found" item).
class CFileItemData : public wxTreeItemData {
 public:
  explicit CFileItemData(uint32_t key) : m_key(key) {}
  uint32_t Key() const { return m_key; }

 private:
  uint32_t m_key;
};

class CViewTree : public wxTreeCtrl {
 public:
  CViewTree(wxWindow* parent, wxWindowID id);
  // The key of an item; 0 for none.
  uint32_t KeyOf(const wxTreeItemId& item) const;
};

// Its command-state updates reach the pane, whose handlers decide which buttons are enabled.
class CFileViewToolBar : public wxToolBar {
 public:
  explicit CFileViewToolBar(wxWindow* parent);
};

class CFileView : public CXRDockablePane {
 public:
  using Launcher = std::function<bool(const std::vector<std::wstring>& argv)>;
  using DocumentOpener = std::function<void(const std::wstring& path)>;

  CFileView(wxWindow* parent, wxWindowID id);
  ~CFileView() override;

  // Lists the format files of a folder.
  void FillFileList(const std::wstring& folder);
  CViewTree* GetTree() const { return m_tree; }
  CFileViewToolBar* GetToolBar() const { return m_toolBar; }
  const CFormatFileList& GetList() const { return m_list; }
  // The list's item of a tree item; null for none.
  const CFormatFileList::Item* ItemOfTree(const wxTreeItemId& item) const;
  // Selects the tree item whose text is given; false when there is none.
  bool SelectItemByText(const std::wstring& text);

  // Runs one of the pane's commands (32841, 32846, 32843, 32842, 32776) as its menu item does.
  void DoCommand(int32_t command);
  // Whether the command is enabled now.
  bool IsCommandEnabled(int32_t command) const;
  // Menu 109.
  wxMenu* CreateFileViewMenu() const;
  // The context menu asked for at a screen point (wxDefaultPosition: from the keyboard): the
  // item under a mouse point becomes the selected one; the tree takes the focus.
  void PrepareContextMenu(const wxPoint& screenPoint);

  void SetLauncher(Launcher launcher) { m_launcher = std::move(launcher); }
  void SetDocumentOpener(DocumentOpener opener) { m_opener = std::move(opener); }

 private:
  void OnTreeContextMenu(wxContextMenuEvent& event);
  void OnPaintFrame(wxPaintEvent& event);
  void RunAction(const FileViewAction& action);
  void BrowseFolder();
  void PostProperties();

  CViewTree* m_tree = nullptr;
  wxImageList* m_images = nullptr;
  CFileViewToolBar* m_toolBar = nullptr;
  CFormatFileList m_list;
  Launcher m_launcher;
  DocumentOpener m_opener;
};

}  // namespace dw::layouter
