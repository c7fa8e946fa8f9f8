#pragma once
// The manhole and outflow data views: grid views over the node grid (one row per span of the
// document's current web, with its upstream manhole) and the outflow grid (regional and fixed
// outflows on two tabbed sheets). Their grids edit the network through the project document,
// so a view makes its grid when it is created for a document; without a project document the
// view stays empty. The program's template finds the views by their class names.
#include <cstdint>
#include <string>

#include "app/shell/model/grid_column_setting.h"
#include "app/workbench/views/hx_grid_view.h"

namespace dw {
class CNodeGrid;
class COutqGrid;
class IAreaSetDialog;
}  // namespace dw

// Gives the column settings 2606, 3237, 3243 and 2607 their full tables as defaults and makes
// the two views' classes known to the template; the program calls it once before the template
// is made.
void RegisterNodeDataViews();
// The program's column settings, whose visible columns the views show (null: every column of
// the default tables). The map must outlive the views.
void SetNodeDataViewColumnSettings(const dw::shell::CGridColumnSettingMap* settings);
// The area-set dialog the outflow view opens from a regional outflow's coefficient-set cell
// (null: the cell's button does nothing). It must outlive the views.
void SetOutflowAreaSetDialog(dw::IAreaSetDialog* dialog);

class CNodeView : public CHxGridView {
  wxDECLARE_DYNAMIC_CLASS(CNodeView);

 public:
  CNodeView();
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnHint(wxView* sender, wxObject* hint) override;
  int32_t GetContextCategoryId() const override { return 33209; }
  dw::CNodeGrid* NodeGrid() const;

 protected:
  std::wstring LoadTitle() const override;
};

class COutqView : public CHxGridView {
  wxDECLARE_DYNAMIC_CLASS(COutqView);

 public:
  COutqView();
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnHint(wxView* sender, wxObject* hint) override;
  int32_t GetContextCategoryId() const override { return 33211; }
  // 2607 for the fixed sheet; 3243 for the regional sheet of an agricultural web, else 3237.
  int GetGridSettingsId(int sheet) const override;
  dw::COutqGrid* OutqGrid() const;

 protected:
  std::wstring LoadTitle() const override;
};
