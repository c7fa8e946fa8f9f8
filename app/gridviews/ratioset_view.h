#pragma once
// CRatiosetView: the data view of the project's coefficient sets (command 32788), a grid view
// over CRatiosetGrid in a frame that shows no web. Whatever the document tells its views may
// have changed what refers to a set, so every hint, and becoming active again after another
// view had the focus, makes the grid count the references anew.
#include <cstdint>
#include <string>

#include "app/shell/model/grid_column_setting.h"
#include "app/workbench/views/hx_grid_view.h"

namespace dw {
class CRatiosetGrid;
}

// Gives the column setting 2609 its default table and makes the view's class known to the
// program's template; the program calls it once before the template is made.
void RegisterRatiosetView();
// The program's column settings, whose 2609 entry the views take when they are made (hidden
// columns stay hidden); without them, or without that entry, the default table's columns show.
void SetRatiosetViewColumnSettings(const dw::shell::CGridColumnSettingMap* settings);

class CRatiosetView : public CHxGridView {
  wxDECLARE_DYNAMIC_CLASS(CRatiosetView);

 public:
  CRatiosetView();
  bool OnCreate(wxDocument* doc, long flags) override;
  // The columns fitted again in the window's own font (the setup measured before the window).
  void OnInitialUpdate() override;
  void OnHint(wxView* sender, wxObject* hint) override;
  void OnActivateView(bool activate, wxView* activated, wxView* deactivated) override;
  int32_t GetContextCategoryId() const override { return 33207; }
  int GetGridSettingsId(int) const override { return 2609; }
  dw::CRatiosetGrid* RatiosetGrid() const;

 protected:
  std::wstring LoadTitle() const override;
};
