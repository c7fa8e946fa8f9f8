#pragma once
// The data views of the object-kind grids: the area and household view (32803) and the
// external inflow view (32798), grid views over the document's current web. They make their
// grid when the document is known, send the grids' refusals to the main window's message
// pane, follow the document's hints through the grid and keep the web's current route in step
// with the current row; the program's template finds them by their class names.
#include <cstdint>
#include <memory>
#include <string>

#include "app/objectgrids/objectgrid_common.h"
#include "app/workbench/views/hx_grid_view.h"

namespace dw::objectgrids {
class CAreaGrid;
class CInflowGrid;
class CAreaSetDialogs;
}  // namespace dw::objectgrids

// Makes the classes of these views known to the program's template; the program calls it
// once before the template is made.
void RegisterObjectGridViews();

class CObjectGridView : public CHxGridView {
 public:
  using CHxGridView::CHxGridView;
  int32_t GetCurrentRouteId() override;
  bool GotoRouteRow(int32_t routeId) override;

 protected:
  virtual long GridCurrentRouteId() = 0;
  virtual bool GridSelectRowOfRoute(long routeId) = 0;
};

class CAreaView : public CObjectGridView {
  wxDECLARE_DYNAMIC_CLASS(CAreaView);

 public:
  CAreaView();
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnHint(wxView* sender, wxObject* hint) override;
  int32_t GetContextCategoryId() const override { return 33215; }
  int GetGridSettingsId(int sheet) const override;
  dw::objectgrids::CAreaGrid* AreaGrid() const;

 protected:
  // "Area data", or "number of households data" in an agricultural web.
  std::wstring LoadTitle() const override;
  long GridCurrentRouteId() override;
  bool GridSelectRowOfRoute(long routeId) override;
};

class CInflowView : public CObjectGridView {
  wxDECLARE_DYNAMIC_CLASS(CInflowView);

 public:
  CInflowView();
  ~CInflowView() override;
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnHint(wxView* sender, wxObject* hint) override;
  int32_t GetContextCategoryId() const override { return 33210; }
  // 2615 (3244 in an agricultural web), 2616, 2617.
  int GetGridSettingsId(int sheet) const override;
  dw::objectgrids::CInflowGrid* InflowGrid() const;

 protected:
  std::wstring LoadTitle() const override;
  long GridCurrentRouteId() override;
  bool GridSelectRowOfRoute(long routeId) override;

 private:
  std::unique_ptr<dw::objectgrids::CAreaSetDialogs> m_areaSetDialogs;
};
