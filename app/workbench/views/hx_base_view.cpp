// The view bases of the data views: the web shown, the grid layout's id and the ribbon context
// category.
#include "app/workbench/views/hx_base_view.h"

#include <memory>

#include <wx/ribbon/bar.h>
#include <wx/toplevel.h>

#include "app/workbench/frame/main_frame.h"
#include "app/shell/model/hx_settings.h"
#include "app/workbench/views/hx_base_child_frame.h"

namespace {

// The main frame's ribbon for the context rules.
class CMainFrameRibbon : public dw::IHxViewRibbon {
 public:
  CMainFrameRibbon(CMainFrame& frame, wxRibbonBar& ribbon, bool activateTab)
      : m_frame(frame), m_ribbon(ribbon), m_activateTab(activateTab) {}
  bool IsMinimised() const override { return !m_ribbon.ArePanelsShown(); }
  bool IsContextShown(int32_t contextId) const override {
    for (size_t i = 0; i < m_ribbon.GetPageCount(); ++i)
      if (m_frame.GetCategoryContextId(i) == contextId && m_ribbon.IsPageShown(i)) return true;
    return false;
  }
  bool IsContextActive() const override {
    const int active = m_ribbon.GetActivePage();
    return active >= 0 && m_frame.GetCategoryContextId(static_cast<size_t>(active)) != 0;
  }
  int32_t RememberedMainCategory() const override { return m_frame.GetRememberedCategory(); }
  bool IsCategoryVisible(int32_t index) const override {
    return index >= 0 && static_cast<size_t>(index) < m_ribbon.GetPageCount() && m_ribbon.IsPageShown(index);
  }
  void ActivateCategory(int32_t index) override { m_frame.ActivateCategory(static_cast<size_t>(index)); }
  void HideContexts() override {
    for (size_t i = 0; i < m_ribbon.GetPageCount(); ++i)
      if (m_frame.GetCategoryContextId(i) != 0) m_ribbon.HidePage(i);
  }
  void ShowContext(int32_t contextId) override {
    for (size_t i = 0; i < m_ribbon.GetPageCount(); ++i)
      if (m_frame.GetCategoryContextId(i) == contextId) m_ribbon.ShowPage(i);
  }
  void Relayout() override { m_ribbon.Realize(); }
  void ActivateContext(int32_t contextId) override {
    for (size_t i = 0; i < m_ribbon.GetPageCount(); ++i) {
      if (m_frame.GetCategoryContextId(i) == contextId) {
        m_frame.ActivateCategory(i);
        return;
      }
    }
  }
  bool ActivatesContextTab() const override { return m_activateTab; }

 private:
  CMainFrame& m_frame;
  wxRibbonBar& m_ribbon;
  bool m_activateTab;
};

const dw::shell::CHxSettings* ViewSettingsOf(const CHxBaseView& view) {
  dw::IHxViewDocument* document = view.ViewDocument();
  return document ? document->GetViewSettings() : nullptr;
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CHxView, wxView);

CHxBaseView::~CHxBaseView() {
  // A view deleted before its window leaves the window without it (its owner closes it).
  if (auto* frame = dynamic_cast<CChildFrame*>(GetFrame()); frame && frame->GetActiveView() == this) frame->DetachView();
}

int CHxBaseView::GetGridSettingsId(int) const { return m_gridSettingsId; }

CMainFrame* CHxBaseView::GetMainFrame() const {
  wxWindow* frame = GetFrame();
  return frame ? dynamic_cast<CMainFrame*>(wxGetTopLevelParent(frame)) : nullptr;
}

void CHxBaseView::OnActivateView(bool activate, wxView* activated, wxView* deactivated) {
  // The project's hidden frame is never a tab: the ribbon does not follow its view.
  if (auto* frame = dynamic_cast<CChildFrame*>(GetFrame()); frame && frame->IsHiddenFrame()) {
    wxView::OnActivateView(activate, activated, deactivated);
    return;
  }
  const dw::shell::CHxSettings* settings = ViewSettingsOf(*this);
  CMainFrame* main = GetMainFrame();
  const bool masterMode = settings ? settings->m_bMasterMode : true;
  if (masterMode && main && !main->IsClassicLook() && activated == deactivated) ActivateRibbonContextCategory(activate);
  wxView::OnActivateView(activate, activated, deactivated);
}

void CHxBaseView::ActivateRibbonContextCategory(bool activate) {
  CMainFrame* main = GetMainFrame();
  if (!main || !main->GetRibbonBar()) return;
  const dw::shell::CHxSettings* settings = ViewSettingsOf(*this);
  CMainFrameRibbon ribbon(*main, *main->GetRibbonBar(), settings ? settings->m_bActivateContextTab : true);
  dw::HxActivateRibbonContextCategory(ribbon, GetContextCategoryId(), activate);
}

void CHxBaseView::ActivateMainRibbonCategory() {
  CMainFrame* main = GetMainFrame();
  if (!main || !main->GetRibbonBar()) return;
  CMainFrameRibbon ribbon(*main, *main->GetRibbonBar(), false);
  dw::HxActivateMainRibbonCategory(ribbon);
}

void CHxBaseView::OnUpdate(wxView* sender, wxObject* hint) {
  if (!m_initialUpdateDone) {
    m_initialUpdateDone = true;
    OnInitialUpdate();
    // A window opens as the active tab before its view stands: the view takes its
    // activation now.
    auto* frame = dynamic_cast<CHxBaseChildFrame*>(GetFrame());
    if (frame && frame->IsActiveTab()) OnActivateView(true, this, this);
    return;
  }
  OnHint(sender, hint);
}

bool CHxBaseView::DestroyParentFrame() {
  wxWindow* window = GetFrame();
  if (auto* frame = dynamic_cast<CHxBaseChildFrame*>(window)) return frame->DestroyFrame();
  // A view in a plain child frame: the document may be handing a notice to its views one by one
  // right now, so the window and the view go once the program is back in its event loop.
  auto* frame = dynamic_cast<CChildFrame*>(window);
  if (frame == nullptr || m_frameClosing) return false;
  m_frameClosing = true;
  std::weak_ptr<int> alive = m_alive;
  frame->CallAfter([frame, view = static_cast<wxView*>(this), alive] {
    if (alive.expired() || view->GetFrame() != frame) return;
    view->SetFrame(nullptr);
    frame->DiscardFrame();
    delete view;
  });
  return true;
}

void CHxView::OnInitialUpdate() {
  if (dw::IHxViewDocument* document = ViewDocument()) m_webId = document->GetViewCurrentWebId();
}
