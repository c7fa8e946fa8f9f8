#pragma once
// A project document for the data views' windowed tests: the toolkit's document over a project
// document core, answering the views' questions and handing the core's hints and messages to
// its views.
#include <wx/docview.h>

#include <memory>

#include "app/document/tests/network_fixture.h"
#include "app/shell/frame/shell_events.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/views/hx_base_view.h"

class CDataViewTestDoc : public wxDocument, public dw::IHxViewDocument, public dw::doc::IDocViews {
  wxDECLARE_DYNAMIC_CLASS(CDataViewTestDoc);

 public:
  dw::doc::test::CRecordingSettings docSettings;
  dw::doc::test::CRecordingWindow window;
  dw::doc::CHxDoc core{docSettings, &window};
  dw::shell::CHxSettings settings;
  int32_t web = 0;

  CDataViewTestDoc() {
    settings.SetAppKeyPath(L"Software\\DrainWright\\Tests\\DataViews");
    core.SetObjectManager(std::make_unique<CObjectManager>());
    core.SetViewPorts(this, nullptr);
  }
  void OnChangedViewList() override {}
  int32_t GetViewCurrentWebId() const override { return web; }
  std::size_t GetViewRouteCount(int32_t id) const override { return static_cast<std::size_t>(core.GetRouteCount(id)); }
  long GetViewWebIdOfObject(long id) const override { return core.GetWebIdOfObject(static_cast<int32_t>(id)); }
  int32_t GetViewDocumentTag() const override { return 0x4E38; }
  const dw::shell::CHxSettings* GetViewSettings() const override { return &settings; }
  void SetViewModified() override { Modify(true); }
  dw::doc::CHxDoc* GetViewCore() override { return &core; }
  // dw::doc::IDocViews
  // As the program's document: a sender that is no view (a grid, the document) reaches every view.
  void UpdateAllViews(const void* sender, const dw::doc::CObjectHint& hint, const CHxObject* object) override {
    wxView* from = nullptr;
    for (wxView* view : GetViewsVector())
      if (static_cast<const void*>(view) == sender) from = view;
    CHxViewHint change(hint.Code(), object);
    wxDocument::UpdateAllViews(from, &change);
  }
  void NotifyObjectChange(const void*, uint32_t, const CPipeObject*, int32_t) override {}
  int64_t SendToMainFrame(const dw::doc::CFrameMessage&) override { return 0; }
  void SendToViews(const void* sender, const dw::doc::CFrameMessage& message) override {
    for (wxView* view : GetViewsVector()) {
      if (static_cast<const void*>(view) == sender) continue;
      CShellMessageEvent event(dw::shell::CShellMessage(message.message));
      view->ProcessEvent(event);
    }
  }
};
