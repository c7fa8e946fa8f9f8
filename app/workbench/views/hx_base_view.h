#pragma once
// The view bases of the program's data views, on the toolkit's document and view classes.
// CHxBaseView: the web a view shows, the id under which a grid's layout is stored, and the
// view's ribbon context category, shown while its window is the active tab. CHxView: the plain
// data view, which shows the document's current web. The document answers through
// dw::IHxViewDocument; a view of another document works with none of it.
//
// The first update a view gets (the template sends it once the window stands) is its initial
// update; later ones carry the document's object-change hints (CHxViewHint).
#include <cstdint>
#include <memory>

#include <wx/docview.h>

#include "app/document/doc_ports.h"
#include "app/grids/grid_view_rules.h"
#include "app/shell/model/child_frame_rules.h"

class CHxObject;
class CMainFrame;

// An object-change hint as the views get it: the document's object-change code and the
// object's wrapper (null when the change names none).
class CHxViewHint : public wxObject {
 public:
  CHxViewHint(uint32_t code, const CHxObject* object) : hint(dw::doc::CObjectHint::FromCode(code)), object(object) {}
  dw::doc::CObjectHint hint;
  const CHxObject* object;
};

class CHxBaseView : public wxView, public dw::shell::IChildFrameView {
 public:
  // A view deleted before its window leaves no window pointing at it.
  ~CHxBaseView() override;

  // The id under which a sheet's layout is stored; 0 when it is not stored. The base gives
  // its one id for every sheet; views with a column table per sheet give one per sheet.
  virtual int GetGridSettingsId(int sheet) const;
  virtual void SetGridSettingsId(int id) { m_gridSettingsId = id; }
  // The context category of the view's ribbon tab; 0: none.
  virtual int32_t GetContextCategoryId() const { return 0; }

  // dw::shell::IChildFrameView
  int32_t GetWebId() const override { return m_webId; }
  int32_t GetCurrentRouteId() override { return 0; }
  bool GotoRouteRow(int32_t) override { return false; }

  // The frame itself was activated or left (the activated and left view are this one): in
  // master mode with the ribbon, the view's context tab follows.
  void OnActivateView(bool activate, wxView* activated, wxView* deactivated) override;
  void ActivateRibbonContextCategory(bool activate);
  void ActivateMainRibbonCategory();

  void OnDraw(wxDC*) override {}
  // The first update is the initial one; the later ones go to OnHint.
  void OnUpdate(wxView* sender, wxObject* hint) override;
  virtual void OnInitialUpdate() {}
  // Whether the view has had its initial update (a view made for a project being opened has
  // not, until the project is read).
  bool HasInitialUpdate() const { return m_initialUpdateDone; }
  virtual void OnHint(wxView*, wxObject*) {}
  // The window is about to close: the view stores what it keeps while its windows stand.
  virtual void OnDestroy() {}
  // The view of a web frame (the route tree of its web) takes the document's private messages
  // for that web (route added, renamed, moved, deleted, selected, inflow order, waiting mark);
  // its answer is the message's result. Other views take none.
  virtual bool IsWebFrameView() const { return false; }
  virtual int64_t OnFrameMessage(const dw::doc::CFrameMessage&) { return 0; }
  // A view never closes the document; its window closes the view.
  bool OnClose(bool) override { return true; }

  dw::IHxViewDocument* ViewDocument() const { return dynamic_cast<dw::IHxViewDocument*>(GetDocument()); }
  // The main window the view's window sits in, or null.
  CMainFrame* GetMainFrame() const;
  // The view's window closes (and the view with it); true when it did.
  bool DestroyParentFrame();

 protected:
  int m_gridSettingsId = 0;
  int32_t m_webId = 0;

 private:
  bool m_initialUpdateDone = false;
  // A close of the view's window is on its way; the token tells it whether the view still stands.
  bool m_frameClosing = false;
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The plain data view: it shows the document's current web. It is the view of the project's
// own frame, which the template makes hidden with every project it opens or creates (by class
// name "CHxView").
class CHxView : public CHxBaseView {
  wxDECLARE_DYNAMIC_CLASS(CHxView);

 public:
  void OnInitialUpdate() override;
};
