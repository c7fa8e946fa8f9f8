#pragma once
// The area-set dialog (822, "Outside the region area"): the grid of an out-of-area inflow's
// in-area sets or of a regional outflow's out-of-area sets under a toolbar of Add, Insert,
// Delete, Cursor down move, OK and Cancel. It edits the caller's list of wrappers only; the
// caller writes them to the store after OK.
//
// CAreaSetDialogs is the port both grids open it through: the inflow grid's IInareasetDialog
// and the outflow grid's IAreaSetDialog.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/dialogs/wx/dlg_parent_grid.h"
#include "app/grids/outq_grid.h"
#include "app/objectgrids/inareaset_grid.h"
#include "app/objectgrids/inflow_grid.h"

class CObjectManager;
class wxSizerItem;

namespace dw::objectgrids {

class CDlgInareaset : public CDlgParentGrid {
 public:
  enum : int { IDD = 822, IDC_GRID = 10073 };
  static constexpr uint32_t kToolbarId = 247;
  // Toolbar commands besides the grid's: Add Row appends; Insert Row inserts below the
  // current row; OK and Cancel end the dialog.
  static constexpr int kAddRow = 33321;
  static constexpr int kInsertRow = 32861;

  CDlgInareaset(int32_t ownerId, int32_t disposalType, int mode, const CObjectManager& store, wxWindow* parent);
  // Before showing: the rows are the list's wrappers in its order.
  void SetAreaSetList(const std::vector<CHxAreaSet*>& list) { Grid().SetAreaSetList(list); }
  // After OK: the caller's wrappers with the new ones (now the caller's) and the deleted
  // ones marked; not those added and deleted again here.
  void GetAreaSetList(std::vector<CHxAreaSet*>& list) { Grid().GetAreaSetList(list); }
  CInareasetGrid& Grid() const { return *static_cast<CInareasetGrid*>(GetGrid()); }

 protected:
  bool OnInitDialog() override;

 private:
  wxSizerItem* m_toolbarSpace = nullptr;
};

// Opens dialog 822 modally over the parent for either kind of owner.
class CAreaSetDialogs : public IInareasetDialog, public IAreaSetDialog {
 public:
  CAreaSetDialogs(wxWindow* parent, const CObjectManager& store) : m_parent(parent), m_store(store) {}
  bool EditInareasets(int32_t areaInqId, int32_t disposalType, std::vector<CHxAreaSet*>& list) override;
  bool EditAreaSets(doc::CHxDoc& doc, int32_t outflowId, int32_t disposalType, int32_t mode,
                    std::vector<std::unique_ptr<CHxOutareaset>>& sets) override;

 private:
  bool Run(int32_t ownerId, int32_t disposalType, int mode, std::vector<CHxAreaSet*>& list);
  wxWindow* m_parent;
  const CObjectManager& m_store;
};

}  // namespace dw::objectgrids
