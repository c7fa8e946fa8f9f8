#pragma once
// The pipe-section code selection dialog (866): the pipe classes of a catalogue in a drop-down
// list and the sizes of the chosen class in a grid; "Select" gives the code of the grid's
// current size. Each shape keeps its own stored size and grid layout ("CDlgPipesec2_<shape>"),
// since the columns differ by shape. The dialog works on the caller's copy of the catalogue and
// never reports it changed: values typed into its grid are not meant to reach the project.
#include <wx/choice.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/dialogs/wx/dlg_parent_grid.h"
#include "app/document/catalogue_templates.h"
#include "app/grids/pipesec_grid.h"
#include "entities/section/hx_section.h"

namespace dw::objectgrids {

class CDlgPipesec2 : public CDlgParentGrid {
 public:
  enum : int { IDD = 866, IDC_GRID = 10073, IDC_CLASS = 10044 };

  // The catalogue and the templates stay the caller's and must outlive the dialog.
  CDlgPipesec2(wxWindow* parent, CHxPipeData& catalogue, const doc::CPipeTemplates& templates);

  CPipesecGrid2& Grid() const { return *static_cast<CPipesecGrid2*>(GetGrid()); }
  wxChoice* Combo() const { return m_combo; }
  // The list entry chosen (CBN_SELENDOK): a valid index other than the current one shows its
  // class, rebuilding the columns when the shape differs from the previous class's.
  void OnClassChosen(int index);
  // Shows one class in the grid; the layout of the class shown so far is stored first.
  void SelectPipeClass(CHxSection* section, bool rebuildColumns);
  // "Select": the current size's code (empty without one), the layout stored, OK.
  void OnOK() override;

  const std::wstring& GetResultCode() const { return m_resultCode; }
  bool IsChanged() const { return m_changed; }
  bool IsEdit() const override { return m_changed; }
  // The persistence name of a shape.
  static std::wstring PersistenceName(int32_t shape);

 protected:
  bool OnInitDialog() override;

 private:
  CHxSection* ClassAt(int index) const;

  CHxPipeData& m_catalogue;
  std::vector<CHxSection*> m_classes;  // the list's entries, in list order
  wxChoice* m_combo = nullptr;
  int m_current = -1;
  std::wstring m_resultCode;
  bool m_changed = false;
};

// Runs dialog 866 over the top window for the document's catalogue port.
int32_t RunPipeSectionSelection(CHxPipeData& catalogue, const doc::CPipeTemplates& templates, std::wstring& code,
                                bool& changed);

}  // namespace dw::objectgrids
