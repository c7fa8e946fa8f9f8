#pragma once
// The ground-level change point view (32801) and the house-connection view (32802): grid
// views over the points and house connections of the document's current web. Each makes its
// grid when the document is known, sends the grid's refusals to the message pane, and follows
// the document's hints (points added by the assist commands appear at the end), span changes
// (0x518) and, for house connections, changes of the pipe-section database (0x531).
#include <cstdint>
#include <string>

#include "app/objectgrids/wx/objectgrid_views.h"

namespace dw::objectgrids {
class CGlChangeGrid;
class CLateralGrid;
}  // namespace dw::objectgrids

class CObjectManager;
class CShellMessageEvent;

// What the two views share: the grid is made once the document is known, with the view as the
// sender of its notices and its refusals going to the message pane; its columns fit their
// headings at the first update; the title and the current route come from it. Instantiated for
// the two grids only.
template <class Grid>
class CPointGridView : public CObjectGridView {
 public:
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnInitialUpdate() override;

 protected:
  CPointGridView(uint32_t titleId, int32_t objectKind);
  Grid* TypedGrid() const;

  // A hint about an object of another view, taken apart.
  struct ObjectHint {
    uint32_t kind = 0;       // the object kind bits
    uint32_t operation = 0;  // added, changed, selected, deleting...
    CObjectManager* store = nullptr;
    int32_t id = 0;
  };
  // Whether the grid follows the hint: not when the update hint handled it, it came from this
  // view, names no object or the document has no store, nor (with `rowsOnly`) when the grid
  // has no row. A span or route change drops the model's span cache before the store is asked.
  bool TakeObjectHint(wxView* sender, wxObject* hint, bool rowsOnly, ObjectHint& taken);
  std::wstring LoadTitle() const override;
  long GridCurrentRouteId() override;
  bool GridSelectRowOfRoute(long routeId) override;

 private:
  uint32_t m_titleId;
  int32_t m_objectKind;  // the kind of the rows' objects, carried in their clipboard blocks
};

extern template class CPointGridView<dw::objectgrids::CGlChangeGrid>;
extern template class CPointGridView<dw::objectgrids::CLateralGrid>;

class CGlChangeView : public CPointGridView<dw::objectgrids::CGlChangeGrid> {
  wxDECLARE_DYNAMIC_CLASS(CGlChangeView);

 public:
  CGlChangeView();
  void OnHint(wxView* sender, wxObject* hint) override;
  int32_t GetContextCategoryId() const override { return 33213; }
  int GetGridSettingsId(int) const override { return 2603; }
  dw::objectgrids::CGlChangeGrid* GlChangeGrid() const;

 private:
  void OnShellMessage(CShellMessageEvent& event);
};

class CLateralView : public CPointGridView<dw::objectgrids::CLateralGrid> {
  wxDECLARE_DYNAMIC_CLASS(CLateralView);

 public:
  CLateralView();
  void OnHint(wxView* sender, wxObject* hint) override;
  int32_t GetContextCategoryId() const override { return 33214; }
  int GetGridSettingsId(int) const override { return 2605; }
  dw::objectgrids::CLateralGrid* LateralGrid() const;

 private:
  void OnShellMessage(CShellMessageEvent& event);
};

// Names the two classes so that the program's template finds them.
void RegisterGlLateralViews();
