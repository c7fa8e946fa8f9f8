#pragma once
// The properties pane: the file properties of a format file chosen in the format-file pane, or
// of the format folder, and a format file's main settings, in a read-only property grid under
// a toolbar whose four buttons have never had a command. What it shows is
// BuildFileProperties' (layouter/model/file_properties.h).
#include <optional>
#include <string>

#include <wx/toolbar.h>

#include "widgets/controls/panes.h"

class wxPropertyGrid;

namespace dw::layouter {

class CShowPropertiesEvent;

class CPropertiesToolBar : public wxToolBar {
 public:
  explicit CPropertiesToolBar(wxWindow* parent);
};

class CPropertiesWnd : public CXRDockablePane {
 public:
  CPropertiesWnd(wxWindow* parent, wxWindowID id);

  // Fills the grid for a file, or for the format folder without a path (or with a folder's).
  void ShowFileProperties(const std::optional<std::wstring>& path);
  wxPropertyGrid* GetPropertyGrid() const { return m_grid; }
  CPropertiesToolBar* GetToolBar() const { return m_toolBar; }

 private:
  void OnShowProperties(CShowPropertiesEvent& event);

  wxPropertyGrid* m_grid = nullptr;
  CPropertiesToolBar* m_toolBar = nullptr;
};

}  // namespace dw::layouter
