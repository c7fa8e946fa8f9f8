#pragma once
// The project dialogs of the main program: New Project (template 876), with its two catalogue
// lists, and Edit Project Information (877). Each edits a copy of the project wrapper and of
// the project defaults; the caller reads them back (the defaults copy also after Cancel when it
// is marked edited). Their rules live in app/dialogs (headless); these are the windows.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/catalogue_file_list.h"
#include "app/dialogs/project_dialog_rules.h"
#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/shell/model/ob_default_project.h"
#include "entities/network/hx_project.h"

class CXREditBrowseCtrl;
class wxCheckBox;
class wxListCtrl;
class wxStaticText;
class wxListEvent;
class wxTextCtrl;

// A replacement of the initial-value dialog over the dialog's defaults copy (tests). Without
// one, "Initial value settings..." runs the initial-value dialog on the project page, and does
// nothing when the program has no defaults manager.
using ProjectInitialValueEditor = std::function<void(wxWindow* parent, dw::shell::CObDefaultProject& defaults)>;

class CProjectDialog : public CHxResizeDialog {
 public:
  const CHxProject& GetProject() const { return m_project; }
  const dw::shell::CObDefaultProject& GetDefaults() const { return m_defaults; }
  void SetInitialValueEditor(ProjectInitialValueEditor editor) { m_initialValues = std::move(editor); }
  // "Initial value settings...".
  void OnInitialValueSettings();

 protected:
  CProjectDialog(uint32_t templateId, const CHxProject& project, const dw::shell::CObDefaultProject& defaults);

  CHxProject m_project;
  dw::shell::CObDefaultProject m_defaults;
  ProjectInitialValueEditor m_initialValues;
};

class CDlgProjectNew : public CProjectDialog {
 public:
  enum : int {
    IDC_NAME = 10000, IDC_CITY = 10001, IDC_COMPANY = 10002, IDC_SECTION_ADD = 10021, IDC_SECTION_DELETE = 10022,
    IDC_MANHOLE_ADD = 10023, IDC_MANHOLE_DELETE = 10024, IDC_INITIAL_VALUES = 10025, IDC_INTERPOLATE = 10033,
    IDC_SPLIT_SPAN = 10034, IDC_SECTION_MODE = 10035, IDC_MANHOLE_MODE = 10036, IDC_SECTION_LIST = 10064,
    IDC_MANHOLE_LIST = 10065,
  };

  CDlgProjectNew(wxWindow* parent, const CHxProject& project, const dw::shell::CObDefaultProject& defaults,
                 dw::dialogs::CatalogueReader reader = dw::dialogs::StoreCatalogueReader());

  const std::vector<std::wstring>& GetSectionFiles() const { return m_sections.Files(); }
  const std::vector<std::wstring>& GetManholeFiles() const { return m_manholes.Files(); }
  const dw::dialogs::CCatalogueFileList& GetList(dw::dialogs::CatalogueKind kind) const {
    return kind == dw::dialogs::CatalogueKind::Sections ? m_sections : m_manholes;
  }
  wxListCtrl* GetListCtrl(dw::dialogs::CatalogueKind kind) const {
    return kind == dw::dialogs::CatalogueKind::Sections ? m_sectionList : m_manholeList;
  }
  // The question before a contents-mode removal; the task dialog unless replaced (tests).
  void SetRemovalQuestion(dw::dialogs::RemovalQuestion ask) { m_askRemoval = std::move(ask); }
  bool IsAskBeforeRemoval() const { return m_bAskBeforeRemoval; }
  // Where "Add..." starts: the support folder.
  void SetSupportFolder(const std::wstring& folder) { m_supportFolder = folder; }

  // What "Add..." does with the files chosen in the file dialog.
  int32_t AddCatalogueFiles(dw::dialogs::CatalogueKind kind, const std::vector<std::wstring>& paths);
  // What "Delete" does with the list's selected rows.
  bool DeleteSelectedRows(dw::dialogs::CatalogueKind kind);
  // The values the controls show.
  dw::dialogs::NewProjectValues CurrentValues() const;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  wxListCtrl* MakeList(int id);
  void ShowRows(dw::dialogs::CatalogueKind kind);
  void OnAdd(dw::dialogs::CatalogueKind kind);
  void OnModeChanged(dw::dialogs::CatalogueKind kind);
  void OnColumnClick(dw::dialogs::CatalogueKind kind, wxListEvent& event);
  bool CanDelete(dw::dialogs::CatalogueKind kind) const;

  dw::dialogs::CCatalogueFileList m_sections;
  dw::dialogs::CCatalogueFileList m_manholes;
  dw::dialogs::RemovalQuestion m_askRemoval;
  bool m_bAskBeforeRemoval = true;
  std::wstring m_supportFolder;
  bool m_sortDescending[2] = {false, false};
  wxTextCtrl* m_name = nullptr;
  wxTextCtrl* m_city = nullptr;
  wxTextCtrl* m_company = nullptr;
  wxCheckBox* m_interpolate = nullptr;
  wxCheckBox* m_splitSpan = nullptr;
  wxStaticText* m_okHint = nullptr;
  wxCheckBox* m_sectionMode = nullptr;
  wxCheckBox* m_manholeMode = nullptr;
  wxListCtrl* m_sectionList = nullptr;
  wxListCtrl* m_manholeList = nullptr;
};

class CDlgProjrctInfo : public CProjectDialog {
 public:
  enum : int {
    IDC_NAME = 10000, IDC_CITY = 10001, IDC_COMPANY = 10002, IDC_INITIAL_VALUES = 10021, IDC_INTERPOLATE = 10033,
    IDC_SPLIT_SPAN = 10034,
  };
  // The eight format edits: drawing formats sanitary, agricultural, storm, combined, then the
  // flow-report formats in the same order.
  static const int kFormatIds[8];

  CDlgProjrctInfo(wxWindow* parent, const CHxProject& project, const dw::shell::CObDefaultProject& defaults);
  dw::dialogs::ProjectInfoValues CurrentValues() const;
  CXREditBrowseCtrl* GetFormatEdit(int index) const { return m_formats[index]; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  wxTextCtrl* m_name = nullptr;
  wxTextCtrl* m_city = nullptr;
  wxTextCtrl* m_company = nullptr;
  wxCheckBox* m_interpolate = nullptr;
  wxCheckBox* m_splitSpan = nullptr;
  CXREditBrowseCtrl* m_formats[8] = {};
};
