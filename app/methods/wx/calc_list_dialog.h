#pragma once
// The flow-calculation method list (template 890): the method grid under toolbar 246 (Add,
// Insert, Delete, cursor down, Edit, OK, Cancel), "Common Parameters..." and OK/Cancel. All
// changes stay in the grid's model until OK, which brings them into the store; Cancel drops
// them. The editors open as modal windows over the list.
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/wx/dlg_parent_grid.h"
#include "app/methods/calc_list_grid.h"

class CObjectManager;
class wxSizerItem;

namespace dw::methods {

// The editors as windows: the add dialog and the kind's editor, modal over the parent.
class CCalcListEditors : public ICalcListEditors {
 public:
  explicit CCalcListEditors(wxWindow* parent) : m_parent(parent) {}
  bool ChooseNewMethod(const std::vector<std::wstring>& names, CalcAddChoices* choices, std::wstring* name) override;
  std::unique_ptr<CHxCalc> EditMethod(const CHxCalc& copy, const CalcEditorRequest& request) override;

 private:
  wxWindow* m_parent;
};

class CDlgCalcList : public CDlgParentGrid {
 public:
  enum : int { IDC_GRID = 10073, IDC_COMMON = 10024, ID_EDIT = 10521 };
  static constexpr uint32_t kToolbar = 246;
  // The editors default to the windows above; a test may hand its own.
  CDlgCalcList(wxWindow* parent, CObjectManager& store, ICalcListEditors* editors = nullptr);
  ~CDlgCalcList() override;
  CCalcListGrid& Grid() { return *m_grid; }
  // After OK: whether the store was changed.
  bool IsApplied() const { return m_applied; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void OnCommonParameters();
  std::unique_ptr<CCalcListEditors> m_ownEditors;
  CCalcListGrid* m_grid = nullptr;  // owned by the base
  wxSizerItem* m_toolbarRoom = nullptr;
  bool m_applied = false;
};

// Command 32792: the list over the store, modal; true when OK changed the store (the caller
// marks the document modified).
bool EditFlowCalculationMethods(wxWindow* parent, CObjectManager& store);

}  // namespace dw::methods
