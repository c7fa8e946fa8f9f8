#pragma once
// CChildFrame: the window of a data view (the grids and the network view), a tab of the main
// frame's document area, made by the multi-view document template by class. It keeps the
// document's current web and route in step with the window the person activates, titles
// itself after the web it shows and closes when that web is deleted. CNoWebChildFrame holds
// views that show no web and keeps its title as the view gives it.
//
// A view takes part by implementing dw::shell::IChildFrameView (its web, its grid's route).
#include <cstdint>
#include <string>

#include <wx/panel.h>

#include "app/shell/model/child_frame_rules.h"
#include "widgets/app/sdmv_template.h"

class wxDocument;
class wxView;

class CChildFrame : public wxPanel, public IDocViewFrame {
  wxDECLARE_DYNAMIC_CLASS(CChildFrame);

 public:
  CChildFrame() = default;
  // A window closed on its own (its tab's close button) leaves its view without a window.
  ~CChildFrame() override;

  // Makes the window a tab of the main frame (or a child of another parent) for the view.
  bool CreateForView(wxDocument* doc, wxView* view, wxWindow* parent) override;
  wxWindow* GetFrameWindow() override { return this; }
  // Without its view; a tab of the main frame leaves the notebook as it goes.
  void DiscardFrame() override;

  virtual int32_t GetCurrentRouteId();
  virtual int32_t GotoRouteRow(int32_t routeId);
  virtual void SetFrameTitle(const std::wstring& text);
  // The tab's whole title as given, for a view that names its frame itself.
  void SetWholeTitle(const std::wstring& title);
  // Whether the frame may appear among the document tabs: while its view is a data view (a
  // page behind the active tab is hidden by the notebook and still counts).
  virtual bool CanShowOnTabs();

  const std::wstring& GetFrameTitle() const { return m_title; }
  int32_t GetCloseRequested() const { return m_closeRequested; }
  void RequestClose() { m_closeRequested = 1; }
  // The frame became the active document window.
  void OnActivated();
  // 0x506: closes the frame when its view shows the web; true when it did.
  bool OnWebDeleted(uint32_t webId);
  // The web was renamed: a frame whose view shows it names it anew in its tab; true when it did.
  bool OnWebRenamed(uint32_t webId);
  wxView* GetActiveView() const { return m_view; }
  // The view goes before the window: the window no longer reaches it.
  void DetachView() { m_view = nullptr; }
  // Made while the template showed no frames (the project's own frame, opened with it): a
  // hidden window outside the document tabs, which no one sees, activates or lists.
  bool IsHiddenFrame() const { return m_hidden; }

 protected:
  // Menu commands and their states that the main window hands the active tab reach the tab's
  // view first (a grid view answers Copy, Fix, Divide Route ... for its grid).
  bool TryBefore(wxEvent& event) override;
  virtual bool IsWebFrame() const { return true; }
  dw::shell::IChildFrameView* DataView() const;

 private:
  wxView* m_view = nullptr;
  std::wstring m_title;
  std::wstring m_titleText;  // the view's own part of the title, as last given
  int32_t m_closeRequested = 0;
  bool m_hidden = false;
};

// The command whose window the view is (the data-entry, design and section views'), by which
// its tab is pictured; 0 for a view no command opens.
int32_t ViewKindCommand(wxDocument* doc, wxView* view);

class CNoWebChildFrame : public CChildFrame {
  wxDECLARE_DYNAMIC_CLASS(CNoWebChildFrame);

 protected:
  bool IsWebFrame() const override { return false; }
};
