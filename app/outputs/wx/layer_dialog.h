#pragma once
// "Layer Setting" (3389): the DXF layer, layer colour, line type and colour of every pen item of
// the drawing format, edited on a copy of the caller's pens before a DXF export. The grid's rules
// are sectionview/layer_grid_rules; CGridLayer moves them into cells.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/dialogs/wx/dlg_parent_grid.h"
#include "app/grids/zun_grid.h"
#include "sectionview/layer_grid_rules.h"
#include "records/base/attribute_map.h"
#include "entities/format/disp_pen.h"

class CObjectManager;
class CHxDrawpendat;

class CGridLayer : public dw::CZunDlgGrid {
 public:
  // The pens (and the defaults their gaps are filled from) are read into a pen view of the
  // grid's own; SaveTo writes it back into them.
  CGridLayer(std::span<CHxDrawpendat* const> pens, const dw::CAttributeMap& defaults);
  dw::outputs::CLayerGridRules& Rules() { return *m_rules; }
  CDispPen& PenView() { return m_pens; }
  int FindColumn(int headingId) const;
  bool IsChanged() const { return m_rules->IsChanged(); }

  void OnSetup() override;
  void OnSheetSetup(int sheet) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool interactive) override;
  bool SetCellListIndex(int col, long row, int index, bool interactive) override;
  bool SetCellSpin(int col, long row, int step, const std::wstring& text, bool interactive) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  int GetRowOrder(long row) override { return static_cast<int>(row) + 1; }
  bool RowHasObject(long) override { return true; }

 private:
  int RulesColumn(int col) const;
  void ShowRowCells(long row);
  CDispPen m_pens;
  std::unique_ptr<dw::outputs::CLayerGridRules> m_rules;
};

class CDlgLayer : public CDlgParentGrid {
 public:
  enum : int { IDD = 3389, IDC_GRID = 10073 };
  // `pens` is the caller's copy; on OK with an edit it holds the edited values.
  CDlgLayer(wxWindow* parent, std::vector<CHxDrawpendat*> pens, const dw::CAttributeMap& defaults);
  CGridLayer* Grid() const { return m_grid; }
  // True after OK when a pen was edited; after Cancel, when the grid was changed.
  bool IsEdited() const { return m_edited; }
  void OnOK() override;
  void OnCancel() override;

 protected:
  bool OnInitDialog() override;

 private:
  std::vector<CHxDrawpendat*> m_pens;
  CGridLayer* m_grid = nullptr;
  bool m_edited = false;
};
