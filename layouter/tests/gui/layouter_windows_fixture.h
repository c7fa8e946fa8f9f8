/*
 * Builds a main frame and document manager for a test and takes them down afterwards. SetUp goes
 * from the scratch folder and environment to the shared context's paths, then the defaults, and
 * last the manager, template and frame. OpenFixture loads a document through that manager, and
 * ViewOf finds its view. Events are pumped between the steps, so that wxWidgets gets through
 * pending work before the next one. The manager and the frame are raw pointers which TearDown has
 * to release.
 */
#pragma once
// The format editor's windows under the test display: the context pointed at the repository's
// support set, the defaults file read once, a scratch folder per test, and the main frame with
// the document template as the program makes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <wx/docview.h>

#include "base/files/path_text.h"
#include "keeper/files/ob_def_manager.h"
#include "layouter/windows/dwl_doc_manager.h"
#include "layouter/windows/dwlayouter_doc.h"
#include "layouter/windows/dwlayouter_view.h"
#include "layouter/windows/layouter_context.h"
#include "layouter/windows/main_frame.h"
#include "test_support/config_home.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"
#include "widgets/tests/gui_harness.h"

namespace dw::layouter::test {

namespace fs = std::filesystem;

class LayouterWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch = dw::test::ScratchFolder(DW_TEST_OUT);
    dataHome = std::make_unique<dw::test::ScopedEnv>("XDG_DATA_HOME", (scratch / "data").string());
    LayouterContext& context = GetLayouterContext();
    // The context is reached through a global accessor, so settings and paths are reset here to
    // keep one test's changes out of the next.
    context.settings = LayouterSettings();
    CSupportFilePath& paths = context.supportPaths;
    paths.SetDefault();
    const fs::path support(DW_SUPPORT_DIR);
    const struct {
      CSupportFilePathParam::PathID id;
      const char* file;
    } files[] = {{CSupportFilePathParam::PATH_DEFAULT_FILE, "zudata_default.txt"},
                 {CSupportFilePathParam::PATH_HXSYS_FILE, "hxsys.ini"},
                 {CSupportFilePathParam::PATH_DRAWSAMPLE_FILE, "drawsample.hxf"},
                 {CSupportFilePathParam::PATH_HEADERDXF_FILE, "header.dxf"},
                 {CSupportFilePathParam::PATH_TABLEDXF_FILE, "table.dxf"},
                 {CSupportFilePathParam::PATH_BLOCKDXF_FILE, "blocks.dxf"},
                 {CSupportFilePathParam::PATH_VECTORINDEX_FILE, "index.vp"},
                 {CSupportFilePathParam::PATH_VECTORDATA_FILE, "data.vp"}};
    for (const auto& f : files) paths.SetSupportFilePath(f.id, TextFromPath(support / f.file));
    // The static initialiser runs once per process and keeps its result. If the read fails, the
    // assertion below therefore fails for the later tests too.
    static const bool read = [] {
      std::wstring message;
      return gpObDefManager->ReadDefFile(TextFromPath(fs::path(DW_SUPPORT_DIR) / "zudata_default.txt"), message);
    }();
    ASSERT_TRUE(read);
    manager = new CDwlDocManager;
    // The template registers itself with the manager, which owns it from then on; that is why the
    // pointer is not kept.
    new wxDocTemplate(manager, wxT("Longitudinal Section Format"), wxT("*.hxd;*.hxdx"), wxString(), wxT("hxd"),
                      wxT("Dwlayouter.Document"), wxT("Dwlayouter.View"), CLASSINFO(CDwlayouterDoc),
                      CLASSINFO(CDwlayouterView));
    frame = new CMainFrame(manager, wxT("Dwlayouter"));
    wxTheApp->SetTopWindow(frame);
    frame->Show();
    dw::test::Pump();
  }
  void TearDown() override {
    // SetUp can stop at its assertion before the manager and frame exist, hence the null checks.
    // Clearing with force closes the documents and their views while the frame is still there.
    if (manager) manager->Clear(true);
    dw::test::Pump();
    if (frame) frame->Destroy();
    // Destroy on a frame is deferred, so events are pumped before the manager it was given is
    // deleted.
    dw::test::Pump();
    wxTheApp->SetTopWindow(nullptr);
    delete manager;
  }

  // A new main frame in the language in effect (the ribbon takes its texts when it is made).
  void RecreateFrame() {
    // Documents go first because their views live in the frame about to be destroyed. Document and
    // view pointers obtained earlier are invalid after this call.
    manager->CloseDocuments(true);
    dw::test::Pump();
    frame->Destroy();
    dw::test::Pump();
    frame = new CMainFrame(manager, wxT("Dwlayouter"));
    wxTheApp->SetTopWindow(frame);
    frame->Show();
    dw::test::Pump();
  }

  // Opens a copy of the fixture format under the name.
  CDwlayouterDoc* OpenFixture(const std::string& name = "sample_format.hxd") {
    const fs::path copy = scratch / name;
    fs::copy_file(fs::path(DW_LAYOUTER_TEST_DATA) / "sample_format.hxd", copy, fs::copy_options::overwrite_existing);
    auto* doc = dynamic_cast<CDwlayouterDoc*>(manager->CreateDocument(wxString(copy.string()), wxDOC_SILENT));
    dw::test::Pump(100);
    return doc;
  }
  // Accepts null, so the result of OpenFixture can be passed straight in.
  CDwlayouterView* ViewOf(CDwlayouterDoc* doc) {
    return doc ? dynamic_cast<CDwlayouterView*>(doc->GetFirstView()) : nullptr;
  }

  dw::test::ScopedConfigHome home;
  fs::path scratch;
  std::unique_ptr<dw::test::ScopedEnv> dataHome;
  wxDocManager* manager = nullptr;
  CMainFrame* frame = nullptr;
};

}  // namespace dw::layouter::test
