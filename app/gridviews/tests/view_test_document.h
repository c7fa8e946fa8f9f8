#pragma once
// A project document for the data views' windowed tests: the toolkit's document over a project
// document core, answering the views' questions and handing the core's hints and messages to
// its views; and the tests' fixture of the main window with a template of views over it.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/docview.h>

#include <memory>

#include "app/document/doc_network.h"
#include "app/document/tests/network_fixture.h"
#include "app/workbench/frame/main_frame.h"
#include "app/workbench/frame/shell_events.h"
#include "app/shell/model/hx_settings.h"
#include "app/workbench/views/hx_base_child_frame.h"
#include "app/workbench/views/hx_base_view.h"
#include "widgets/app/toolkit_command_ids.h"
#include "base/app/module.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "widgets/app/sdmv_template.h"
#include "widgets/tests/gui_harness.h"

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
  std::size_t GetViewRouteCount(int32_t id) const override { return static_cast<std::size_t>(core.Network().GetRouteCount(id)); }
  long GetViewWebIdOfObject(long id) const override { return core.Network().GetWebIdOfObject(static_cast<int32_t>(id)); }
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

// The main window and a template of data views over a CDataViewTestDoc, each view in the test
// child frame: the set-up and closing the views' windowed tests share.
class DataViewWindows : public ::testing::Test {
 protected:
  // The main window of the size given in the language given; then the template, whose first view
  // `view` opens for `command`, and its document, which keeps its settings under `settingsKey`.
  void OpenWindows(dw::Language language, wxSize size, int32_t command, wxClassInfo* view,
                   const wchar_t* settingsKey) {
    dw::SetUiLanguage(language);
    dw::doc::test::InstallEmptyDefaults();
    settings.m_rcWindow = {0, 0, size.x, size.y};
    frame = CreateDrainWrightMainFrame(settings);
    wxTheApp->SetTopWindow(frame);
    frame->Show();
    views = new CSDMVTemplate(&manager, command, CLASSINFO(CDataViewTestDoc), CLASSINFO(CHxBaseChildFrame), view);
    doc = dynamic_cast<CDataViewTestDoc*>(views->CreateNewDocument());
    ASSERT_NE(doc, nullptr);
    doc->settings.SetAppKeyPath(settingsKey);
  }
  void AddView(int32_t command, wxClassInfo* view) {
    views->AddFrmView(command, new CFrmViewPackage(CLASSINFO(CHxBaseChildFrame), view));
  }
  // The views, the main window and the document go, and the record definitions are the empty
  // ones again; a second call does nothing more.
  void CloseWindows() {
    if (frame) {
      frame->GetDocumentTabs()->DeleteAllPages();
      frame->Destroy();
      wxTheApp->SetTopWindow(nullptr);
      frame = nullptr;
    }
    dw::test::Pump(50);
    delete doc;
    doc = nullptr;
    CObjectManager().ReSetDefManager(new CObDefManager);
  }
  void TearDown() override { CloseWindows(); }
  template <class View>
  View* OpenView(int32_t command) {
    views->SetCurrentFrmViewAt(command);
    auto* opened = dynamic_cast<View*>(views->CreateFrameAndView(doc));
    dw::test::Pump(30);
    return opened;
  }
  // A command as the main window's menus send it.
  bool Command(int32_t command) {
    wxCommandEvent event(wxEVT_MENU, ToolkitCommandId(command));
    event.SetEventObject(frame);
    return frame->ProcessWindowEvent(event);
  }
  CObjectManager& Store() { return *doc->core.GetObjectManager(); }

  dw::test::ScopedConfigHome home;
  dw::test::CEnglishScope english;
  dw::shell::CHxSettings settings;
  CMainFrame* frame = nullptr;
  wxDocManager manager{0, false};
  CSDMVTemplate* views = nullptr;
  CDataViewTestDoc* doc = nullptr;
};
