// The multi-view document template with the toolkit's document manager and real frames.
#include "widgets/app/sdmv_template.h"

#include <gtest/gtest.h>

#include <fstream>

#include <wx/docview.h>
#include <wx/frame.h>

#include "widgets/tests/gui_harness.h"

// Small document, view and frame classes are given to a CSDMVTemplate as two frame and view pairs,
// and the tests check which pair it builds from and which document it hands back. The fixture
// makes a new manager and template for each test, with IDR_PROJECT as the current pair and ID_GRID
// added beside it. SetCurrentFrmViewAt picks the pair and CreateFrameAndView then builds from its
// class infos, so the switch has to come before the creation. Hidden opening, a failed open, the
// description strings and removal are covered too.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::test::Pump;

// Reads no content: it records the path and succeeds when the file exists, so a test picks success
// or failure by the path alone.
class CProjectDoc : public wxDocument {
 public:
  bool OnOpenDocument(const wxString& path) override {
    opened = path;
    return wxFileExists(path);
  }
  wxString opened;
  wxDECLARE_DYNAMIC_CLASS(CProjectDoc);
};
wxIMPLEMENT_DYNAMIC_CLASS(CProjectDoc, wxDocument);

// Counts its OnUpdate calls, so a test can see that a new view got its first update. The template
// receives class infos, not objects, which is why these classes need the dynamic class macros.
class CNetworkView : public wxView {
 public:
  void OnDraw(wxDC*) override {}
  int updates = 0;
  void OnUpdate(wxView*, wxObject*) override { ++updates; }
  wxDECLARE_DYNAMIC_CLASS(CNetworkView);
};
wxIMPLEMENT_DYNAMIC_CLASS(CNetworkView, wxView);

// Has a class info of its own, so IsKindOf can tell the second pair's view from the first, and
// inherits the update counter that OneDocumentManyFrames reads through a cast to the base.
class CGridView : public CNetworkView {
  wxDECLARE_DYNAMIC_CLASS(CGridView);
};
wxIMPLEMENT_DYNAMIC_CLASS(CGridView, CNetworkView);

class CNetworkFrame : public wxDocChildFrame, public IDocViewFrame {
 public:
  // The frame is default-constructed first, and Create then joins it to its document and view.
  // wxDynamicCast gives null for a parent that is not a wxFrame.
  bool CreateForView(wxDocument* doc, wxView* view, wxWindow* parent) override {
    return Create(doc, view, wxDynamicCast(parent, wxFrame), wxID_ANY, "network");
  }
  wxWindow* GetFrameWindow() override { return this; }
  wxDECLARE_DYNAMIC_CLASS(CNetworkFrame);
};
wxIMPLEMENT_DYNAMIC_CLASS(CNetworkFrame, wxDocChildFrame);

class CGridFrame : public CNetworkFrame {
  wxDECLARE_DYNAMIC_CLASS(CGridFrame);
};
wxIMPLEMENT_DYNAMIC_CLASS(CGridFrame, CNetworkFrame);

constexpr int32_t IDR_PROJECT = 128;
constexpr int32_t ID_GRID = 32800;

class WidgetsSDMV : public ::testing::Test {
 protected:
  void SetUp() override {
    m_manager = new wxDocManager;
    m_tmpl = new CSDMVTemplate(m_manager, IDR_PROJECT, wxCLASSINFO(CProjectDoc), wxCLASSINFO(CNetworkFrame),
                              wxCLASSINFO(CNetworkView), L"\nProject\nProject\nProject files (*.hxp)\n.hxp\nDW.Project\nProject");
    m_tmpl->AddFrmView(ID_GRID, new CFrmViewPackage(wxCLASSINFO(CGridFrame), wxCLASSINFO(CGridView)));
  }
  void TearDown() override {
    // Documents are closed by force while their template still exists; the pump comes last because
    // wxWidgets deletes top-level windows later, from the event loop.
    m_manager->CloseDocuments(true);
    delete m_manager;  // deletes its templates
    Pump();
  }
  wxDocManager* m_manager = nullptr;
  CSDMVTemplate* m_tmpl = nullptr;
};

TEST_F(WidgetsSDMV, SwitchingPairsAndUnknownIds) {
  EXPECT_EQ(IDR_PROJECT, m_tmpl->GetCurrentID());
  // An id without a pair is refused and leaves the current pair as it was.
  EXPECT_FALSE(m_tmpl->SetCurrentFrmViewAt(4711));
  EXPECT_EQ(IDR_PROJECT, m_tmpl->GetCurrentID());
  EXPECT_EQ(wxCLASSINFO(CNetworkView), m_tmpl->GetViewClassInfo());
  EXPECT_EQ(wxCLASSINFO(CNetworkFrame), m_tmpl->GetCurrentFrameClass());
  EXPECT_TRUE(m_tmpl->SetCurrentFrmViewAt(ID_GRID));
  EXPECT_EQ(ID_GRID, m_tmpl->GetCurrentID());
  EXPECT_EQ(wxCLASSINFO(CGridView), m_tmpl->GetViewClassInfo());
  EXPECT_EQ(wxCLASSINFO(CGridView), m_tmpl->GetViewClass(ID_GRID));
  m_tmpl->RemoveFrmView(ID_GRID);
  EXPECT_EQ(nullptr, m_tmpl->GetViewClass(ID_GRID));
  m_tmpl->AddFrmView(ID_GRID, new CFrmViewPackage(wxCLASSINFO(CGridFrame), wxCLASSINFO(CGridView)));
  // Adding under an id already in use is no error: the later pair wins, so the lookup below gives
  // CNetworkView instead of CGridView.
  m_tmpl->AddFrmView(ID_GRID, new CFrmViewPackage(wxCLASSINFO(CNetworkFrame), wxCLASSINFO(CNetworkView)));  // replaced
  EXPECT_EQ(wxCLASSINFO(CNetworkView), m_tmpl->GetViewClass(ID_GRID));
}

TEST_F(WidgetsSDMV, OneDocumentManyFrames) {
  EXPECT_EQ(nullptr, m_tmpl->GetFirstDocPosition());
  // An empty path asks for a new document. CProjectDoc::OnOpenDocument would answer false for it,
  // so success here does not hang on that call.
  wxDocument* doc = m_tmpl->OpenDocumentFile(L"", true);
  ASSERT_NE(nullptr, doc);
  ASSERT_EQ(1u, doc->GetViewsVector().size());
  wxView* first = doc->GetFirstView();
  EXPECT_TRUE(first->IsKindOf(wxCLASSINFO(CNetworkView)));
  EXPECT_TRUE(first->GetFrame()->IsKindOf(wxCLASSINFO(CNetworkFrame)));
  EXPECT_TRUE(first->GetFrame()->IsShown());

  // The data-entry command: its own pair, the same document.
  ASSERT_TRUE(m_tmpl->SetCurrentFrmViewAt(ID_GRID));
  CSDMVTemplate::POSITION pos = m_tmpl->GetFirstDocPosition();
  ASSERT_NE(nullptr, pos);
  // GetNextDoc takes the position by reference and moves it on, so the position must be fetched
  // again for another pass.
  wxDocument* same = m_tmpl->GetNextDoc(pos);
  EXPECT_EQ(doc, same);
  EXPECT_EQ(nullptr, pos);  // enumeration yields it once
  wxView* grid = m_tmpl->CreateFrameAndView(same);
  ASSERT_NE(nullptr, grid);
  EXPECT_TRUE(grid->IsKindOf(wxCLASSINFO(CGridView)));
  EXPECT_TRUE(grid->GetFrame()->IsKindOf(wxCLASSINFO(CGridFrame)));
  EXPECT_EQ(doc, grid->GetDocument());
  EXPECT_EQ(1, static_cast<CNetworkView*>(grid)->updates);
  // While a document is open the template returns that one, and the counts below show that neither
  // a view nor a document was added.
  EXPECT_EQ(doc, m_tmpl->CreateNewDocument());  // no second document
  EXPECT_EQ(2u, doc->GetViewsVector().size());
  EXPECT_EQ(1u, m_manager->GetDocuments().size());
}

TEST_F(WidgetsSDMV, MakeVisibleOffOpensWithoutShowing) {
  const std::filesystem::path file = dw::test::OutDir() / "project.hxp";
  // The temporary stream closes at the end of this statement, so the file exists before
  // OnOpenDocument looks for it.
  std::ofstream(file) << "<project/>";
  // MakeVisible returns the previous setting, so true here means "was on", and the false at the
  // end of the test shows that the setting had stayed off.
  EXPECT_TRUE(m_tmpl->MakeVisible(false));  // was on
  wxDocument* doc = m_tmpl->OpenDocumentFile(file.wstring(), true);  // the caller's "visible" gives way
  ASSERT_NE(nullptr, doc);
  EXPECT_EQ(wxString(file.string()), static_cast<CProjectDoc*>(doc)->opened);
  EXPECT_FALSE(doc->GetFirstView()->GetFrame()->IsShown());
  EXPECT_FALSE(m_tmpl->MakeVisible(true));
}

TEST_F(WidgetsSDMV, FailedOpenRemovesOnlyItsOwnFrame) {
  wxDocument* doc = m_tmpl->OpenDocumentFile(L"", true);
  ASSERT_NE(nullptr, doc);
  // The path does not exist, so OnOpenDocument fails after another document already has its
  // window; the pump lets delayed window deletions happen before the views are counted.
  EXPECT_EQ(nullptr, m_tmpl->OpenDocumentFile(L"/no/such/project.hxp", true));
  Pump();
  EXPECT_EQ(1u, doc->GetViewsVector().size());  // the project's first window stays
}

TEST_F(WidgetsSDMV, DocumentStringsAndRemoval) {
  std::wstring text;
  EXPECT_TRUE(m_tmpl->GetDocString(text, CSDMVTemplate::docName));
  EXPECT_EQ(L"Project", text);
  EXPECT_TRUE(m_tmpl->GetDocString(text, CSDMVTemplate::windowTitle));
  EXPECT_EQ(L"", text);
  m_tmpl->SetDDEFlg(true);
  EXPECT_TRUE(m_tmpl->GetDocString(text, CSDMVTemplate::windowTitle));
  EXPECT_EQ(L"appname", text);
  m_tmpl->SetDDEFlg(false);
  // The strings are fields of the constructor's text, parted by line feeds; filterExt is the
  // fifth, ".hxp".
  EXPECT_TRUE(m_tmpl->GetDocString(text, CSDMVTemplate::filterExt));
  EXPECT_EQ(L".hxp", text);

  wxDocument* doc = m_tmpl->OpenDocumentFile(L"", true);
  ASSERT_NE(nullptr, doc);
  m_tmpl->RemoveDocument(doc);
  EXPECT_EQ(nullptr, m_tmpl->GetFirstDocPosition());
  EXPECT_EQ(nullptr, doc->GetDocumentTemplate());
  // The document object outlives its removal from the template, so the link is restored before
  // TearDown closes it.
  doc->SetDocumentTemplate(m_tmpl);

  m_tmpl->SetKandanmenArray({L"縦断1", L"縦断2"});
  m_tmpl->SetManholeArray({L"MH-1"});
  m_tmpl->SetWParam(7);
  m_tmpl->SetLParam(-3);
  EXPECT_EQ(2u, m_tmpl->GetKandanmenArray().size());
  EXPECT_EQ(L"MH-1", m_tmpl->GetManholeArray()[0]);
  EXPECT_EQ(7u, m_tmpl->GetWParam());
  EXPECT_EQ(-3, m_tmpl->GetLParam());
}

TEST_F(WidgetsSDMV, ClosedDocumentLeavesTheTemplate) {
  wxDocument* doc = m_tmpl->OpenDocumentFile(L"", true);
  ASSERT_NE(nullptr, doc);
  ASSERT_NE(nullptr, m_tmpl->GetFirstDocPosition());
  m_manager->CloseDocument(doc, true);
  Pump();
  EXPECT_EQ(nullptr, m_tmpl->GetFirstDocPosition());
  // Unlike in OneDocumentManyFrames, no document is left to hand back, so this call has to make
  // one. The old pointer must not be used after the close.
  wxDocument* fresh = m_tmpl->CreateNewDocument();  // a new one now
  ASSERT_NE(nullptr, fresh);
  m_manager->CloseDocument(fresh, true);
}

}  // namespace
