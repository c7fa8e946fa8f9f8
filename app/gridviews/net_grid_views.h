#pragma once
// The data views of routes, spans and the longitudinal design: grid views over the route,
// span and design grids of the document's current web. The views hand their grid the project
// document, follow its hints through the grid, and reach every command through the grid's
// command routing; the program's template finds them by their class names.
#include <cstdint>
#include <string>

#include "app/grids/net_grid.h"
#include "app/workbench/views/hx_grid_view.h"

namespace dw {
class CRouteGrid;
class CSpanGrid;
class CProfileGrid;
}  // namespace dw

// Gives the column settings the default tables of these views and makes their classes known
// to the program's template; the program calls it once before the template is made.
void RegisterNetworkGridViews();

// The view command that opens the underground-facility view.
inline constexpr int32_t kFacilityViewCommand = 32800;

// The span commands' questions in the program's windows: the split distance through dialog 848
// over the view's window; a break point reaches the underground-facility view of the same web
// when one is open (its view answers IFacilityBreakMarks; while the program has no such view,
// no frame is found and nothing is marked).
class CNetGridDialogs : public dw::INetGridDialogs {
 public:
  explicit CNetGridDialogs(CHxGridView& view) : m_view(view) {}
  bool AskSplitDistance(double spanLength, double* distance) override;
  void UpdateFacilityBreakMarks(int32_t spanId) override;

 private:
  CHxGridView& m_view;
};

class CNetGridView : public CHxGridView {
 public:
  CNetGridView(uint32_t titleId, int32_t contextId) : CHxGridView(titleId), m_contextId(contextId) {}
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnHint(wxView* sender, wxObject* hint) override;
  int32_t GetContextCategoryId() const override { return m_contextId; }

 protected:
  std::wstring LoadTitle() const override;
  dw::CNetGrid* NetGrid() const { return static_cast<dw::CNetGrid*>(GetGrid()); }
  virtual void ApplyHint(uint32_t code, const CHxObject* object) = 0;

 private:
  int32_t m_contextId;
  CNetGridDialogs m_dialogs{*this};
};

class CRouteView : public CNetGridView {
  wxDECLARE_DYNAMIC_CLASS(CRouteView);

 public:
  CRouteView();

 protected:
  void ApplyHint(uint32_t code, const CHxObject* object) override;
};

class CSpanView : public CNetGridView {
  wxDECLARE_DYNAMIC_CLASS(CSpanView);

 public:
  CSpanView();
  bool OnCreate(wxDocument* doc, long flags) override;

 protected:
  void ApplyHint(uint32_t code, const CHxObject* object) override;
};

class CProfileView : public CNetGridView {
  wxDECLARE_DYNAMIC_CLASS(CProfileView);

 public:
  CProfileView();
  // The view opens on the span the document keeps for it (the message line's jump), if any.
  bool OnCreate(wxDocument* doc, long flags) override;

 protected:
  void ApplyHint(uint32_t code, const CHxObject* object) override;

 private:
  // 0x531: the section and margin cells are coloured again; 0x534: every cell is shown again.
  void OnDocumentMessage(CShellMessageEvent& event);
};
