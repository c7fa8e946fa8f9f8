#pragma once
// The underground-facility view (32800): a grid view over the crossings of the document's
// current web. It makes its grid when the document is known, sends the grid's refusals to the
// message pane, follows the document's hints and span changes (0x518) through the grid, marks
// the break points that the longitudinal-design view toggles, and tells that view of the break
// points it toggles itself.
#include <cstdint>
#include <string>

#include "app/grids/net_grid.h"
#include "app/objectgrids/wx/objectgrid_views.h"

namespace dw::objectgrids {
class CIntersGrid;
}

class CShellMessageEvent;

class CIntersView : public CObjectGridView, public dw::IFacilityBreakMarks {
  wxDECLARE_DYNAMIC_CLASS(CIntersView);

 public:
  CIntersView();
  bool OnCreate(wxDocument* doc, long flags) override;
  // Columns at least as wide as their headings.
  void OnInitialUpdate() override;
  void OnHint(wxView* sender, wxObject* hint) override;
  int32_t GetContextCategoryId() const override { return 33212; }
  int GetGridSettingsId(int) const override { return 2604; }
  dw::objectgrids::CIntersGrid* IntersGrid() const;
  // dw::IFacilityBreakMarks: the longitudinal-design view toggled this span's break point.
  void UpdateBreakPointMark(const CSpan& span) override;

 protected:
  std::wstring LoadTitle() const override;
  long GridCurrentRouteId() override;
  bool GridSelectRowOfRoute(long routeId) override;

 private:
  void OnSpanMessage(CShellMessageEvent& event);
  // The design view's row of the span shows the span's mark again.
  void MarkDesignRow(const CSpan& span);
};
