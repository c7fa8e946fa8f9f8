#pragma once
// The windows of the pipe-section database: the pipe-class dialog (912), the section-group
// dialogs (914 with its range grid, 915 for a group's name) and the manhole database dialog
// (911 with the manhole grid), and the two ports through which the grid and the document open
// them. Their rules are the headless forms and grids of app/objectgrids and app/grids.
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/wx/dlg_parent_grid.h"
#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/document/doc_ports.h"
#include "app/grids/manhole_grid.h"
#include "app/grids/sect_group_grid.h"
#include "app/objectgrids/pipesec_forms.h"
#include "app/objectgrids/pipesec_grid3.h"

class wxCheckBox;
class wxButton;
class wxSizerItem;

namespace dw::objectgrids {

// The support folder of a path id (2 flow report formats, 3 longitudinal formats).
using SupportFolder = std::function<std::wstring(int32_t pathId)>;

class CDlgSect : public CHxResizeDialog {
 public:
  enum : int {
    IDD = 912, IDC_SHAPE = 10624, IDC_KEYWORD = 10625, IDC_NAME = 10626, IDC_ATTRIBUTE = 10630,
    IDC_SHEET_MARK = 10627, IDC_SHEET_FILE = 10639, IDC_DRAW_MARK = 10631, IDC_DRAW_FILE = 10640,
    IDC_SIZE_TEXT = 10002, IDC_FIRST_NUMBER = 10632, IDC_WATER_ON = 10643, IDC_WATER_OFF = 10644,
    IDC_SLANT_ON = 10645, IDC_SLANT_OFF = 10646, IDC_KUTTER = 10647, IDC_MANNING = 10648,
    IDC_BROWSE_SHEET = 10641, IDC_BROWSE_DRAW = 10642, IDC_CALCULATE = 10475
  };
  // Edits `section` (taken back by the caller); `classes` for the keyword check.
  CDlgSect(wxWindow* parent, bool isNew, CHxSection& section, const CHxSectionPtrList& classes,
           SupportFolder folders = {});
  CSectClassForm& Form() { return m_form; }
  // A numeric field as leaving it rewrites it.
  void LeaveNumber(int index);
  void OnOK() override;
  void OnCalculate();
  wxTextCtrl* NumberField(int index) const { return m_numbers[static_cast<std::size_t>(index)]; }

 protected:
  bool OnInitDialog() override;

 private:
  void ShowForm();
  void TakeForm();
  bool StoreForm();
  void Browse(bool drawing);

  bool m_isNew;
  CHxSection& m_section;
  const CHxSectionPtrList& m_classes;
  SupportFolder m_folders;
  CSectClassForm m_form;
  wxChoice* m_shape = nullptr;
  wxChoice* m_attribute = nullptr;
  std::array<wxTextCtrl*, 7> m_texts{};  // keyword, name, sheet mark, sheet file, draw mark, draw file, size
  std::array<wxTextCtrl*, CSectClassForm::kNumbers> m_numbers{};
  std::array<wxRadioButton*, 4> m_radios{};
  wxCheckBox* m_kutter = nullptr;
  wxCheckBox* m_manning = nullptr;
  wxButton* m_calculate = nullptr;
};

class CDlgSectGroupEdit : public CHxResizeDialog {
 public:
  enum : int { IDD = 915, IDC_NAME = 10650 };
  CDlgSectGroupEdit(wxWindow* parent, const CSectGroupEditor& editor, const std::wstring& name, int32_t editedId);
  std::wstring GetGroupName() const;
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  const CSectGroupEditor& m_editor;
  int32_t m_editedId;
  wxTextCtrl* m_name = nullptr;
};

class CDlgSectGroup2 : public CDlgParentGrid {
 public:
  enum : int { IDD = 914, IDC_GROUP = 10649, IDC_ADD = 10661, IDC_EDIT = 10818, IDC_DELETE = 10660, IDC_GRID = 10073 };
  static constexpr uint32_t kToolbarId = 258;
  CDlgSectGroup2(wxWindow* parent, CHxSectGroupList& groups, const CHxSectGroupRec& defaultRange);
  CSectGroupGrid2& Grid() const { return *static_cast<CSectGroupGrid2*>(GetGrid()); }
  CSectGroupEditor& Editor() { return m_editor; }
  // The buttons' actions; the name comes from dialog 915 unless given (tests).
  void AddGroup(const std::wstring* name = nullptr);
  void EditGroup(const std::wstring* name = nullptr);
  void DeleteGroup();
  void SelectGroup(int index);
  wxChoice* Combo() const { return m_combo; }
  // Both hand every range to the caller's groups (the caller frees them on Cancel).
  void OnOK() override;
  void OnCancel() override;

 protected:
  bool OnInitDialog() override;

 private:
  void FillCombo(const CHxSectGroup* select);
  CHxSectGroup* Selected() const;
  CSectGroupEditor m_editor;
  CHxSectGroupRec m_defaultRange;
  std::vector<CHxSectGroup*> m_listed;
  wxChoice* m_combo = nullptr;
  wxSizerItem* m_toolbarSpace = nullptr;
};

class CDlgManhole : public CDlgParentGrid {
 public:
  enum : int { IDD = 911, IDC_GRID = 10073, kCheckCodes = 10623, kPercolation = 10468, kAddRow = 33321,
               kInsertRow = 33345 };
  static constexpr uint32_t kToolbarId = 251;
  CDlgManhole(wxWindow* parent, std::vector<std::unique_ptr<CHxManhole>> rows, const CHxManhole& templ);
  CManholeGrid& Grid() const { return *static_cast<CManholeGrid*>(GetGrid()); }
  // The result, taken from the grid as the dialog ends: the current row's catalogue id and code.
  int32_t GetResultId() const { return m_resultId; }
  const std::wstring& GetResultCode() const { return m_resultCode; }
  void OnOK() override;
  // The percolation dialog's K into the selection (the program runs dialog 855 for it).
  void OnPercolation();

 protected:
  bool OnInitDialog() override;

 private:
  void TakeResult();
  wxSizerItem* m_toolbarSpace = nullptr;
  int32_t m_resultId = 0;
  std::wstring m_resultCode;
};

// The grid's dialogs over a parent window.
class CPipesecWindows : public IPipesecDialogs {
 public:
  CPipesecWindows(wxWindow* parent, SupportFolder folders) : m_parent(parent), m_folders(std::move(folders)) {}
  int32_t EditClass(CHxSection& section, const CHxSectionPtrList& classes, bool isNew) override;
  int32_t EditGroups(CHxSectGroupList& groups, const CHxSectGroup& defaultGroup,
                     const CHxSectGroupRec& defaultRange) override;
  bool PercolationK(double& k) override;

 private:
  wxWindow* m_parent;
  SupportFolder m_folders;
};

// The document's catalogue port in the program: the pipe-section code selection dialog (866)
// and the manhole database dialog.
class CCatalogueWindows : public doc::ICatalogueDialogs {
 public:
  int32_t SelectPipeSection(CHxPipeData& catalogue, const doc::CPipeTemplates& templates, std::wstring& code,
                            bool& changed) override;
  int32_t EditManholes(std::vector<CHxManhole*>& rows, const CHxManhole& templ, std::wstring& code,
                       int32_t& chosenId) override;
};

}  // namespace dw::objectgrids
