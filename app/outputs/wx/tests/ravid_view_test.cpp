// The longitudinal-section view in the main window over the profile fixture (three pages of one
// layout): what the screen shows against the page renderer, paging, the format and layout
// boxes, the panes, and the format-list worker when the view goes.
#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/docview.h>
#include <wx/spinctrl.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/document/doc_calc.h"
#include "app/document/doc_files.h"
#include "app/document/doc_layouts.h"
#include "app/document/tests/network_fixture.h"
#include "app/gridviews/tests/view_test_document.h"
#include "sectionview/outputs_strings.h"
#include "app/outputs/wx/page_dialog.h"
#include "app/outputs/wx/ravid_view.h"
#include "app/shell/model/app_command_rules.h"
#include "app/workbench/frame/frame_panes.h"
#include "app/workbench/frame/main_frame.h"
#include "app/shell/model/hx_settings.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "base/support/support_path_param.h"
#include "drawing/entities/ent_text.h"
#include "drawing/page/draw_page.h"
#include "keeper/files/project_reader.h"
#include "keeper/store/object_manager.h"
#include "platform/device/cairo_dc.h"
#include "platform/text/codepage.h"
#include "test_support/command_output.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "widgets/app/sdmv_template.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);
wxIMPLEMENT_DYNAMIC_CLASS(CDataViewTestDoc, wxDocument);

namespace ravid_view_test {

namespace fs = std::filesystem;

class CFixturePorts : public dw::doc::ILayoutPorts {
 public:
  bool SelectLayoutGroups(std::vector<dw::doc::CSelectLayoutData>&, std::wstring&) override { return false; }
  int32_t EditProfileLayout(CObjectManager&, int32_t, dw::doc::CHxDoc&, CProfileDrawPage&, const CProfileLayoutDat&,
                            int32_t&) override {
    return 0;
  }
  void SendCommandToMain(int32_t) override {}
};

fs::path FixtureProject() {
  return (fs::path(DW_TEST_DATA) / "../../../../../drawing/tests/data/profile/profile.hxx").lexically_normal();
}

class RavidViewWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = dw::test::OutDir() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "form");
  }
  void TearDown() override { Close(); }

  // The fixture project with its one page copied to pages 2 to `pages`, its format exported into
  // the format folder (twice, under one name), and a second layout group.
  void Load(int32_t disposalType = 0, int32_t pages = 3) {
    RegisterRavidView();
    dw::doc::test::InstallEmptyDefaults();
    settings.m_rcWindow = {0, 0, 1100, 760};
    frame = CreateDrainWrightMainFrame(settings);
    wxTheApp->SetTopWindow(frame);
    frame->Show();
    // The view's lines reach the pane as in the program: through the message output over it.
    paneOutput = std::make_unique<CPaneMessageOutput>(frame->GetMessagePane());
    paneScope = std::make_unique<dw::CMessageOutputScope>(*paneOutput);
    views = new CSDMVTemplate(&manager, 32826, CLASSINFO(CDataViewTestDoc), CLASSINFO(CRavidFrame),
                              CLASSINFO(CRavidView));
    doc = dynamic_cast<CDataViewTestDoc*>(views->CreateNewDocument());
    ASSERT_NE(doc, nullptr);
    doc->settings.SetAppKeyPath(L"Software\\DrainWright\\Tests\\RavidView");
    auto store = std::make_unique<CObjectManager>();
    std::wstring message;
    ASSERT_TRUE(dw::CreatePipeObjectFromFile(*store, FixtureProject().wstring(), message, false))
      << FixtureProject() << " " << std::string(message.begin(), message.end());
    CObjectManager& read = *store;
    doc->core.SetObjectManager(std::move(store));
    doc->docSettings.supportPaths[L"Longitudinal format Folder"] = (m_dir / "form").wstring();
    doc->core.Layouts().SetLayoutPorts(&ports);
    doc->settings.m_supportFiles.SetDefault();
    doc->settings.m_supportFiles.SetSupportFilePath(CSupportFilePathParam::PATH_JUDANFORMAT_FOLDER,
                                                    (m_dir / "form").wstring());
    formFile = (m_dir / "form" / "sewer.hxd").wstring();
    ASSERT_TRUE(doc->core.Files().ExportDrawFormat(formFile));
    twinFile = (m_dir / "form" / "twin.hxd").wstring();
    fs::copy_file(formFile, twinFile);
    confirmFile = (m_dir / "quick.hxd").wstring();
    fs::copy_file(formFile, confirmFile);
    doc->docSettings.supportPaths[L"Longitudinal format File for Confirmation"] = confirmFile;
    CProject* project = read.GetProjectObjectOriginal();
    ASSERT_NE(project, nullptr);
    for (const wchar_t* key : {L"drawforms", L"drawformv", L"drawformr", L"drawformc"})
      project->WriteSubAttribute(key, formFile.c_str());
    dw::IdList webs;
    read.GetWebIdList(webs);
    ASSERT_FALSE(webs.empty());
    web = webs.front();
    read.GetWebObjectOriginal(web)->SetDisposalType(disposalType);
    doc->web = web;
    doc->core.SetCurWebId(web);
    // Pages 2 to `pages`: copies of page 1's rows.
    const int32_t group = doc->core.Layouts().FindParangId(L"OUTPROFILE");
    ASSERT_NE(group, 0);
    std::vector<CProfilelayout*> rows;
    ASSERT_TRUE(doc->core.Layouts().GetProfileLayoutList(group, rows));
    for (int32_t page = 2; page <= pages; ++page)
      for (const CProfilelayout* row : rows) {
        const int32_t copy = doc->core.Layouts().CopyLayoutRow(*row, group);
        ASSERT_NE(copy, 0);
        read.GetProfilelayoutObjectOriginal(copy)->WriteSubAttributeInt(L"ploutpage", page);
      }
    zoneGroup = doc->core.Layouts().CreateLayoutGroup(L"Zone");
    for (const CProfilelayout* row : rows) doc->core.Layouts().CopyLayoutRow(*row, zoneGroup);
  }

  CRavidView* Open(bool confirmation) {
    dw::doc::CHxDoc& core = doc->core;
    if (confirmation) core.Layouts().SetCheckPageNo(1);
    else core.Layouts().SetOutputPageNo(1);
    if (!core.Layouts().CreatePageProfile(confirmation ? 2 : 1)) return nullptr;
    views->SetCurrentFrmViewAt(32826);
    auto* view = dynamic_cast<CRavidView*>(views->CreateView(doc, 0));
    if (!view) return nullptr;
    view->SetupSectionView(confirmation ? core.Layouts().GetCheckPage() : core.Layouts().GetOutputPage(), confirmation, {});
    view->OnUpdate(nullptr, nullptr);
    dw::test::Pump(100);
    return view;
  }
  static bool WaitForList(CRavidView* view) {
    for (int i = 0; i < 200 && !view->IsFormatListReady(); ++i) dw::test::Pump(20);
    return view->IsFormatListReady();
  }
  void Close() {
    paneScope.reset();
    paneOutput.reset();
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

  dw::test::ScopedConfigHome home;
  dw::test::CEnglishScope english;
  dw::shell::CHxSettings settings;
  CMainFrame* frame = nullptr;
  std::unique_ptr<CPaneMessageOutput> paneOutput;
  std::unique_ptr<dw::CMessageOutputScope> paneScope;
  wxDocManager manager{0, false};
  CSDMVTemplate* views = nullptr;
  CDataViewTestDoc* doc = nullptr;
  CFixturePorts ports;
  fs::path m_dir;
  std::wstring formFile, twinFile, confirmFile;
  int32_t web = 0;
  int32_t zoneGroup = 0;
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope uiScope{ui};
};

// What the canvas shows on the screen, as the X server has it.
wxImage CanvasPicture(CRavidView* view, const std::string& name) {
  auto* frame = dynamic_cast<CRavidFrame*>(view->GetFrame());
  const fs::path shot = dw::test::SaveScreenshot(frame->GetCanvas(), name);
  wxImage image;
  if (!shot.empty()) image.LoadFile(wxString(shot.string()), wxBITMAP_TYPE_PNG);
  return image;
}

// Pixels that differ by more than 48 in a channel, as a share of the picture; the difference
// image goes to the test's output folder when the share passes the limit.
double ShareOff(const wxImage& screen, const dw::platform::device::CImageDC& expected, const fs::path& diff) {
  const int w = std::min(screen.GetWidth(), expected.GetWidth());
  const int h = std::min(screen.GetHeight(), expected.GetHeight());
  if (w <= 0 || h <= 0) return 1.0;
  wxImage picture(w, h);
  long off = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const dw::COLORREF p = expected.GetPixel(x, y);
      const int r = static_cast<int>(p & 0xFF), g = static_cast<int>((p >> 8) & 0xFF), b = static_cast<int>((p >> 16) & 0xFF);
      const bool bad = std::abs(screen.GetRed(x, y) - r) > 48 || std::abs(screen.GetGreen(x, y) - g) > 48 ||
                       std::abs(screen.GetBlue(x, y) - b) > 48;
      if (bad) ++off;
      picture.SetRGB(x, y, bad ? 255 : 0, 0, 0);
    }
  const double share = static_cast<double>(off) / (static_cast<double>(w) * h);
  if (share > 0.005) picture.SaveFile(wxString(diff.string()), wxBITMAP_TYPE_PNG);
  return share;
}

TEST_F(RavidViewWindow, ScreenShowsWhatThePageRendererDrawsAndPagesThroughThree) {
  Load();
  CRavidView* view = Open(false);
  ASSERT_NE(view, nullptr);
  const int32_t opened = view->GetBuildCount();
  ASSERT_TRUE(WaitForList(view));
  dw::test::Pump(200);
  // The page shown was built with the project's format: the format list arriving fills the box
  // and the pane and builds nothing again (a city's page is a quarter of a second).
  EXPECT_EQ(view->GetBuildCount(), opened);
  EXPECT_EQ(view->GetPageCount(), 3);
  EXPECT_EQ(view->GetPageText(), L"1/3 Page");
  EXPECT_EQ(view->GetLayoutText(), L"Default Layout");
  EXPECT_EQ(view->GetFormatText(), L"A3 profile");
  EXPECT_EQ(view->GetFormatTooltip(), formFile);
  dw::outputs::CProfileViewModel* model = view->Model();
  ASSERT_TRUE(model->IsFitted());

  // The same page drawn headless at the same size and zoom by the page renderer.
  const wxImage screen = CanvasPicture(view, "ravid_normal_page1");
  ASSERT_TRUE(screen.IsOk());
  dw::platform::device::CImageDC expected(model->GetClientWidth(), model->GetClientHeight());
  dw::outputs::CDrawPageSource source(doc->core.Layouts().GetOutputPage());
  dw::outputs::CProfileViewModel headless(expected);
  headless.SetPage(&source);
  headless.SetClientSize(model->GetClientWidth(), model->GetClientHeight());
  headless.SetSmoothing(settings.m_bUseGdiPlus);
  headless.PrepareForPaint();
  EXPECT_NEAR(headless.GetZoom(), model->GetZoom(), 1e-12);
  EXPECT_LE(ShareOff(screen, expected, dw::test::OutDir() / "ravid_normal_page1.diff.png"), 0.005);
  EXPECT_EQ(screen.GetRed(2, 2), 0x7F);

  // 100 wheel events draw and build nothing.
  const int32_t builds = view->GetBuildCount();
  for (int i = 0; i < 100; ++i) model->OnWheel(i % 2 ? 120 : -120);
  EXPECT_EQ(view->GetBuildCount(), builds);

  // Next: one build, the pane and the box follow; the box goes back.
  auto* ravidFrame = dynamic_cast<CRavidFrame*>(view->GetFrame());
  wxCommandEvent next(wxEVT_MENU, ToolkitCommandId(32853));
  view->ProcessEvent(next);
  EXPECT_EQ(view->GetBuildCount(), builds + 1);
  EXPECT_EQ(view->GetPageText(), L"2/3 Page");
  EXPECT_EQ(ravidFrame->GetPageBox()->GetSelection(), 1);
  EXPECT_EQ(ravidFrame->GetPageBox()->GetString(1), wxString(L"2 / 3"));
  view->OnPageChosen(0);
  EXPECT_EQ(view->GetCurrentPage(), 1);
  EXPECT_EQ(doc->core.Layouts().GetOutputPageNo(), 1);
  // Prev is off on page 1; Next on page 3.
  EXPECT_FALSE(dw::outputs::GetProfileCommandState(32852, view->CommandContext()).enabled);
  view->GoToPage(3);
  EXPECT_FALSE(dw::outputs::GetProfileCommandState(32853, view->CommandContext()).enabled);
  // Page changes share one page run (the web's regulation is kept between them); any change the
  // document reports ends it, so that the next build sees the edit, and a rebuild runs outside it.
  CProfileDrawPage& page = doc->core.Layouts().GetOutputPage();
  EXPECT_TRUE(page.IsInPageRun());
  doc->wxDocument::UpdateAllViews(nullptr, nullptr);
  EXPECT_FALSE(page.IsInPageRun());
  view->GoToPage(2);
  EXPECT_TRUE(page.IsInPageRun());
  view->UpdateProfileView(true, true);
  EXPECT_FALSE(page.IsInPageRun());
}

TEST_F(RavidViewWindow, FormatBoxShowsTwinNamesAndWritesTheChoiceForAStormWeb) {
  Load();
  CRavidView* view = Open(false);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitForList(view));
  // The shown web is a storm web (the fixture's design draws as a sanitary one, so it becomes
  // one only now).
  doc->core.GetObjectManager()->GetWebObjectOriginal(web)->SetDisposalType(2);
  auto* ravidFrame = dynamic_cast<CRavidFrame*>(view->GetFrame());
  wxChoice* box = ravidFrame->GetFormatBox();
  ASSERT_EQ(box->GetCount(), 2u);
  EXPECT_EQ(box->GetString(0).ToStdWstring(), L"A3 profile  ( " + formFile + L" )");
  EXPECT_EQ(box->GetString(1).ToStdWstring(), L"A3 profile  ( " + twinFile + L" )");
  EXPECT_EQ(box->GetSelection(), 0);
  // The document's current format has that name: choosing either does nothing.
  const int32_t builds = view->GetBuildCount();
  view->OnFormatChosen(1);
  EXPECT_EQ(view->GetBuildCount(), builds);
  // Another name: the storm attribute takes the file and the page is built again.
  CDrawformdat* format = nullptr;
  {
    dw::IdList ids;
    doc->core.GetObjectManager()->GetDrawformdatIdList(ids);
    format = doc->core.GetObjectManager()->GetDrawformdatObjectOriginal(ids.front());
  }
  format->WriteSubAttribute(L"dformname", L"Renamed");
  view->OnFormatChosen(1);
  EXPECT_GT(view->GetBuildCount(), builds);
  const CProject* project = doc->core.GetObjectManager()->GetProjectObjectOriginal();
  EXPECT_EQ(project->GetSubAttribute(L"drawformr"), twinFile);
  EXPECT_EQ(project->GetSubAttribute(L"drawforms"), formFile);
  // A change of another disposal type's format leaves the view alone.
  const int32_t after = view->GetBuildCount();
  view->ReceiveMessage(0x539, reinterpret_cast<int64_t>(formFile.c_str()), reinterpret_cast<int64_t>(twinFile.c_str()));
  EXPECT_EQ(view->GetBuildCount(), after);
}

TEST_F(RavidViewWindow, AChangedFormatFolderBuildsThePageAgainOnceListedAndTheSameFolderDoesNot) {
  Load();
  CRavidView* view = Open(false);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitForList(view));
  const int32_t listed = view->GetBuildCount();
  const std::wstring folder = dw::TextFromPath(m_dir);
  view->ReceiveMessage(kMsgFormatFolderChanged, reinterpret_cast<int64_t>(folder.c_str()),
                       reinterpret_cast<int64_t>(folder.c_str()));
  ASSERT_TRUE(WaitForList(view));
  EXPECT_EQ(view->GetBuildCount(), listed) << "the same folder named twice changes nothing";
  const std::wstring other = dw::TextFromPath(m_dir / "elsewhere");
  view->ReceiveMessage(kMsgFormatFolderChanged, reinterpret_cast<int64_t>(folder.c_str()),
                       reinterpret_cast<int64_t>(other.c_str()));
  ASSERT_TRUE(WaitForList(view));
  dw::test::Pump(50);
  EXPECT_EQ(view->GetBuildCount(), listed + 1) << "a bare format name may now be another file: the page is drawn again";
  EXPECT_EQ(view->GetFormatText(), L"A3 profile");
}

TEST_F(RavidViewWindow, LayoutBoxListsGroupsButTheConfirmationOne) {
  Load();
  CRavidView* view = Open(false);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitForList(view));
  auto* ravidFrame = dynamic_cast<CRavidFrame*>(view->GetFrame());
  wxChoice* box = ravidFrame->GetLayoutBox();
  std::vector<std::wstring> items;
  for (unsigned i = 0; i < box->GetCount(); ++i) items.push_back(box->GetString(i).ToStdWstring());
  // The fixture's groups: its default, the vacuum web's and the zone this test adds.
  EXPECT_EQ(items, (std::vector<std::wstring>{L"Default Layout", L"VACUUM", L"Zone"}));
  view->GoToPage(2);
  // The project's format now lies outside the format folder.
  CProject* project = doc->core.GetObjectManager()->GetProjectObjectOriginal();
  project->WriteSubAttribute(L"drawforms", confirmFile.c_str());
  view->OnLayoutChosen(2);
  EXPECT_EQ(view->GetFormatText(), L"Unset");
  EXPECT_EQ(view->GetFormatTooltip(),
            L"Cannot find the specified file (" + confirmFile + L") in the longitudinal section format folder.");
  EXPECT_EQ(project->GetSubAttribute(L"curparangname"), L"Zone");
  EXPECT_EQ(view->GetPageText().substr(0, 2), L"1/");  // the group's rows re-flowed from page 1
  EXPECT_EQ(doc->core.Layouts().GetOutputPageNo(), 1);
  EXPECT_EQ(view->GetLayoutText(), L"Zone");
  view->OnLayoutChosen(0);
  EXPECT_EQ(project->GetSubAttribute(L"curparangname"), L"OUTPROFILE");
  EXPECT_EQ(view->GetPageText(), L"1/3 Page");
  EXPECT_EQ(view->GetLayoutText(), L"Default Layout");
}

// Up to the limit the page box lists the pages; one page more and it is a number entry with the
// count after it, which pages, follows paging and the rebuilds, refuses a page outside the layout,
// and gives way to the list again when a layout of few pages is chosen.
TEST_F(RavidViewWindow, PageBoxListsPagesUpToTheLimitAndIsANumberEntryBeyond) {
  const int32_t limit = dw::outputs::kListedPageLimit;
  {
    SCOPED_TRACE("at the limit");
    Load(0, limit);
    CRavidView* view = Open(false);
    ASSERT_NE(view, nullptr);
    auto* ravidFrame = dynamic_cast<CRavidFrame*>(view->GetFrame());
    EXPECT_TRUE(ravidFrame->IsPageListShown());
    EXPECT_TRUE(ravidFrame->GetPageBox()->IsShown());
    EXPECT_FALSE(ravidFrame->GetPageNumberBox()->IsShown());
    ASSERT_EQ(ravidFrame->GetPageBox()->GetCount(), static_cast<unsigned>(limit));
    EXPECT_EQ(ravidFrame->GetPageBox()->GetString(limit - 1), wxString(std::to_wstring(limit) + L" / " + std::to_wstring(limit)));
    view->OnPageChosen(limit - 1);
    EXPECT_EQ(view->GetCurrentPage(), limit);
    EXPECT_EQ(ravidFrame->GetPageBox()->GetSelection(), limit - 1);
    Close();
    SetUp();  // a fresh output folder for the second project
  }
  SCOPED_TRACE("one page more");
  Load(0, limit + 1);
  CRavidView* view = Open(false);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitForList(view));
  auto* ravidFrame = dynamic_cast<CRavidFrame*>(view->GetFrame());
  wxSpinCtrl* number = ravidFrame->GetPageNumberBox();
  EXPECT_FALSE(ravidFrame->IsPageListShown());
  EXPECT_FALSE(ravidFrame->GetPageBox()->IsShown());
  EXPECT_EQ(ravidFrame->GetPageBox()->GetCount(), 0u);
  ASSERT_TRUE(number->IsShown());
  EXPECT_EQ(number->GetMin(), 1);
  EXPECT_EQ(number->GetMax(), limit + 1);
  EXPECT_EQ(number->GetValue(), 1);
  EXPECT_EQ(number->GetId(), ravidFrame->GetPageBox()->GetId());  // the box's command and state

  // A number entered as the toolkit reports it: the page is built and shown.
  const int32_t builds = view->GetBuildCount();
  number->SetValue(limit);
  wxSpinEvent entered(wxEVT_SPINCTRL, number->GetId());
  entered.SetEventObject(number);
  entered.SetPosition(limit);
  number->GetEventHandler()->ProcessEvent(entered);
  EXPECT_EQ(view->GetCurrentPage(), limit);
  EXPECT_EQ(doc->core.Layouts().GetOutputPageNo(), limit);
  EXPECT_EQ(view->GetBuildCount(), builds + 1);
  EXPECT_EQ(view->GetPageText(), std::to_wstring(limit) + L"/" + std::to_wstring(limit + 1) + L" Page");
  // Next: the entry follows; a rebuild keeps it.
  wxCommandEvent next(wxEVT_MENU, ToolkitCommandId(32853));
  view->ProcessEvent(next);
  EXPECT_EQ(number->GetValue(), limit + 1);
  view->UpdateProfileView(true, true);
  EXPECT_EQ(number->GetValue(), limit + 1);
  EXPECT_FALSE(ravidFrame->IsPageListShown());
  // Outside the layout nothing is built and the entry shows the page again.
  number->SetValue(3);
  for (const int outside : {0, limit + 2}) view->OnPageNumberEntered(outside);
  EXPECT_EQ(view->GetCurrentPage(), limit + 1);
  EXPECT_EQ(number->GetValue(), limit + 1);
  EXPECT_EQ(view->GetBuildCount(), builds + 3);

  // The zone group holds page 1's rows only: the list again.
  view->OnLayoutChosen(2);
  ASSERT_LE(view->GetPageCount(), limit);
  EXPECT_TRUE(ravidFrame->IsPageListShown());
  EXPECT_TRUE(ravidFrame->GetPageBox()->IsShown());
  EXPECT_FALSE(number->IsShown());
  EXPECT_EQ(ravidFrame->GetPageBox()->GetCount(), static_cast<unsigned>(view->GetPageCount()));
  EXPECT_EQ(ravidFrame->GetPageBox()->GetSelection(), 0);
}

TEST_F(RavidViewWindow, PanesInJapanese) {
  dw::SetUiLanguage(dw::Language::Japanese);
  Load();
  CRavidView* view = Open(false);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitForList(view));
  EXPECT_EQ(view->GetPageText(), L"1/3 ページ");
  EXPECT_EQ(view->GetLayoutText(), L"既定のレイアウト");
  auto* ravidFrame = dynamic_cast<CRavidFrame*>(view->GetFrame());
  EXPECT_EQ(ravidFrame->GetLayoutBox()->GetString(0).ToStdWstring(), L"既定のレイアウト");
  EXPECT_TRUE(CanvasPicture(view, "ravid_normal_page1_ja").IsOk());
}

// The classic look has no ribbon, but the view's strip and status line are its own: the format
// and layout boxes and the status line's panes are filled as in the ribbon look, never left empty
// with "Cannot be obtained in classic mode".
TEST_F(RavidViewWindow, TheClassicLookFillsTheFormatAndLayoutBoxesAsTheRibbonLookDoes) {
  struct Shown {
    std::vector<std::wstring> formats, layouts;
    int format = -1, layout = -1;
    std::wstring formatPane, layoutPane, statusFormat, statusLayout;
  };
  std::vector<Shown> looks;
  for (const int32_t look : {0, 1}) {
    SCOPED_TRACE(look);
    Close();
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "form");
    settings.m_nUiMode = look;
    Load();
    CRavidView* view = Open(false);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->CommandContext().classicLook, look != 0);
    ASSERT_TRUE(WaitForList(view));
    auto* ravidFrame = dynamic_cast<CRavidFrame*>(view->GetFrame());
    Shown shown;
    for (unsigned i = 0; i < ravidFrame->GetFormatBox()->GetCount(); ++i)
      shown.formats.push_back(ravidFrame->GetFormatBox()->GetString(i).ToStdWstring());
    for (unsigned i = 0; i < ravidFrame->GetLayoutBox()->GetCount(); ++i)
      shown.layouts.push_back(ravidFrame->GetLayoutBox()->GetString(i).ToStdWstring());
    shown.format = ravidFrame->GetFormatBox()->GetSelection();
    shown.layout = ravidFrame->GetLayoutBox()->GetSelection();
    EXPECT_TRUE(ravidFrame->GetFormatBox()->IsShown());
    EXPECT_TRUE(ravidFrame->GetLayoutBox()->IsShown());
    shown.formatPane = view->GetFormatText();
    shown.layoutPane = view->GetLayoutText();
    shown.statusLayout = ravidFrame->GetStatusBar()->GetStatusText(2).ToStdWstring();
    shown.statusFormat = ravidFrame->GetStatusBar()->GetStatusText(3).ToStdWstring();
    looks.push_back(shown);
  }
  ASSERT_EQ(looks.size(), 2u);
  const Shown& ribbon = looks[0];
  const Shown& classic = looks[1];
  ASSERT_EQ(ribbon.formats.size(), 2u);
  EXPECT_EQ(classic.formats, ribbon.formats);
  EXPECT_EQ(classic.layouts, ribbon.layouts);
  EXPECT_EQ(classic.format, 0);
  EXPECT_EQ(classic.layout, ribbon.layout);
  EXPECT_EQ(classic.formatPane, ribbon.formatPane);
  EXPECT_EQ(classic.layoutPane, L"Default Layout");
  EXPECT_EQ(classic.statusFormat, ribbon.statusFormat);
  EXPECT_EQ(classic.statusLayout, L"Default Layout");
  EXPECT_FALSE(classic.statusFormat.empty());
  EXPECT_EQ(classic.statusFormat.find(L"classic"), std::wstring::npos) << classic.statusFormat;
}

TEST_F(RavidViewWindow, ConfirmationViewHasNoFormatBoxAndNoHpgl) {
  Load();
  CRavidView* view = Open(true);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetContextCategoryId(), 33219);
  EXPECT_EQ(view->GetLayoutText(), L"Confirmation Layout");
  EXPECT_EQ(view->GetFormatText(), L"Confirmation Format");
  auto* ravidFrame = dynamic_cast<CRavidFrame*>(view->GetFrame());
  EXPECT_FALSE(ravidFrame->GetFormatBox()->IsShown());
  EXPECT_FALSE(ravidFrame->GetLayoutBox()->IsShown());
  EXPECT_FALSE(dw::outputs::GetProfileCommandState(32854, view->CommandContext()).present);
  EXPECT_FALSE(view->Model()->GetShowPaperFrame());
  const wxImage screen = CanvasPicture(view, "ravid_confirmation");
  ASSERT_TRUE(screen.IsOk());
  // No backdrop without the paper frame: the corner is the paper colour.
  EXPECT_EQ(screen.GetRed(2, 2), 0xFF);
}

TEST_F(RavidViewWindow, TheViewGoesOnlyAfterItsWorkerEnded) {
  Load();
  for (int i = 0; i < 500; ++i) fs::copy_file(formFile, m_dir / "form" / ("copy" + std::to_string(i) + ".hxd"));
  CRavidView* view = Open(false);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->IsReadingFormatList());
  // Paging while the worker reads: the page box stays usable outside slave mode.
  EXPECT_TRUE(dw::outputs::GetProfileCommandState(33269, view->CommandContext()).enabled);
  view->GoToPage(2);
  view->ReceiveMessage(0x539, reinterpret_cast<int64_t>(formFile.c_str()), reinterpret_cast<int64_t>(twinFile.c_str()));
  frame->GetDocumentTabs()->DeleteAllPages();  // the view and its frame go while the list is read
  dw::test::Pump(50);
  EXPECT_TRUE(dw::doc::SectionViews().empty());
}

TEST_F(RavidViewWindow, AViewWithoutLayoutRowsClosesItsFrame) {
  Load();
  CRavidView* view = Open(false);
  ASSERT_NE(view, nullptr);
  wxAuiNotebook* tabs = frame->GetDocumentTabs();
  ASSERT_EQ(tabs->GetPageCount(), 1u);
  // The current group becomes one without rows.
  doc->core.Layouts().CreateLayoutGroup(L"Empty");
  doc->core.GetObjectManager()->GetProjectObjectOriginal()->WriteSubAttribute(L"curparangname", L"Empty");
  view->UpdateProfileView(false, true);
  dw::test::Pump(100);
  EXPECT_EQ(tabs->GetPageCount(), 0u);
}

TEST_F(RavidViewWindow, AViewWhoseCurrentPageHasNoWebClosesItsFrame) {
  Load();
  CRavidView* view = Open(false);
  ASSERT_NE(view, nullptr);
  wxAuiNotebook* tabs = frame->GetDocumentTabs();
  ASSERT_EQ(tabs->GetPageCount(), 1u);
  // The rows stand, but the current page lies past the last one: its web is 0.
  doc->core.Layouts().SetOutputPageNo(4);
  view->UpdateProfileView(false, true);
  dw::test::Pump(100);
  EXPECT_EQ(tabs->GetPageCount(), 0u);
}

// The texts of the page's drawing.
std::vector<std::wstring> PageTexts(CProfileDrawPage& page) {
  std::vector<std::wstring> texts;
  for (int i = 0; i < page.GetEntSize(); ++i)
    if (const auto* text = dynamic_cast<const CProfileEntText*>(page.GetEntDat(i))) texts.push_back(text->GetText());
  return texts;
}

bool Shows(CProfileDrawPage& page, const std::wstring& text) {
  const std::vector<std::wstring> texts = PageTexts(page);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The message pane's last line, empty when it has none.
std::wstring LastPaneLine() {
  CMainFrame* main = GetMainFrame();
  COutputWnd* pane = main ? main->GetMessagePane() : nullptr;
  if (!pane || pane->GetCount() == 0) return {};
  return pane->GetList()->GetString(static_cast<unsigned>(pane->GetCount() - 1)).ToStdWstring();
}

// Plot Out to the desktop's Print to File: the pages asked for go into the PDF named, whole, and
// the message pane says what was written; another output format is refused by the file's name, a
// dialog that named no printer says that nothing was plotted; nothing goes to the spooler.
TEST_F(RavidViewWindow, PlotOutToAFileWritesThePagesAskedForAndSaysSo) {
  Load();
  CRavidView* view = Open(false);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitForList(view));
  ASSERT_EQ(view->GetPageCount(), 3);
  view->GoToPage(2);
  struct CNoSpooler : dw::outputs::ISectionSpooler {
    bool FindPort(const std::wstring&, std::wstring&) override { return ++asked, false; }
    bool SendFile(const std::wstring&, const std::wstring&, const std::wstring&) override { return ++asked, false; }
    int asked = 0;
  } spooler;
  const struct {
    const char* name;
    bool selection, range;
    int32_t from, to;
    const char* format;
    const char* printer;
    int pages;  // in the PDF; 0: none written
    const wchar_t* said;
  } kCases[] = {{"all.pdf", false, false, 1, 1, "pdf", "Print to File", 3, L"Plotted 3 page(s) to "},
                {"range.pdf", false, true, 1, 2, "pdf", "Print to File", 2, L"Plotted 2 page(s) to "},
                {"shown.pdf", true, false, 1, 1, "", "Print to File", 1, L"Plotted 1 page(s) to "},
                {"refused.svg", false, false, 1, 1, "svg", "Print to File", 0, L"Only PDF can be plotted to "},
                {"", false, false, 1, 1, "", "", 0, L"No printer was chosen. Nothing was plotted."}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const fs::path file = *c.name ? m_dir / c.name : fs::path();
    view->SetOutputPorts(nullptr,
                         [&](int32_t, dw::outputs::SectionPlotRequest& request) {
                           request.printer = wxString(c.printer).ToStdWstring();
                           request.selection = c.selection;
                           request.pageRange = c.range;
                           request.fromPage = c.from;
                           request.toPage = c.to;
                           request.file = file.wstring();
                           request.fileFormat = c.format;
                           return true;
                         },
                         &spooler);
    wxCommandEvent plot(wxEVT_MENU, ToolkitCommandId(32857));
    view->ProcessEvent(plot);
    EXPECT_EQ(LastPaneLine().rfind(c.said, 0), 0u) << wxString(LastPaneLine());
    if (c.pages == 0) {
      if (*c.name) EXPECT_FALSE(fs::exists(file));
      continue;
    }
    EXPECT_NE(LastPaneLine().find(file.wstring()), std::wstring::npos);
    const std::string info = dw::test::CommandOutput("pdfinfo '" + file.string() + "'");
    const std::size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    EXPECT_EQ(std::stoi(info.substr(pages + 6)), c.pages) << info;
    EXPECT_NE(dw::test::CommandOutput("pdftotext '" + file.string() + "' -").find("PROFILE No.1"), std::string::npos);
  }
  EXPECT_EQ(spooler.asked, 0) << "a plot into a file sends nothing";
  EXPECT_EQ(view->GetCurrentPage(), 2) << "the page shown stays";
}

// An open view follows the design: an edit another window reports, the end of a calculation and
// a deletion are drawn without Refresh, once each change is over (a burst of notices builds the
// page once), a hidden tab when it comes to the front; a view whose route has gone closes.
TEST_F(RavidViewWindow, AnOpenViewFollowsEditsCalculationsAndDeletions) {
  Load();
  CObjectManager& store = *doc->core.GetObjectManager();
  // The confirmation view shows the path of the web's current route.
  store.GetWebObjectOriginal(web)->WriteSubAttributeInt(L"webcurrentrouteid", 6);
  CRavidView* confirmation = Open(true);
  ASSERT_NE(confirmation, nullptr);
  CProfileDrawPage& check = doc->core.Layouts().GetCheckPage();
  CSpan* span = store.GetSpanObjectOriginal(16);
  ASSERT_NE(span, nullptr);
  ASSERT_TRUE(Shows(check, L"11.00"));
  const auto edit = [&](const wchar_t* invert) {
    span->WriteSubAttribute(L"uppercentinv", invert);
    return store.GetSpanObjectOriginal(16) != nullptr;
  };
  const dw::doc::CObjectHint spanChanged = dw::doc::CObjectHint::FromCode(dw::doc::kHintChanged | dw::doc::kHintSpan);

  // An edit: nothing is built while the notices come, one build after them.
  int32_t builds = confirmation->GetBuildCount();
  ASSERT_TRUE(edit(L"10.98"));
  for (int i = 0; i < 20; ++i) doc->UpdateAllViews(nullptr, spanChanged, nullptr);
  EXPECT_EQ(confirmation->GetBuildCount(), builds);
  dw::test::Pump(100);
  EXPECT_EQ(confirmation->GetBuildCount(), builds + 1);
  EXPECT_TRUE(Shows(check, L"10.98"));
  EXPECT_FALSE(Shows(check, L"11.00"));
  // A selection changes nothing drawn.
  builds = confirmation->GetBuildCount();
  doc->UpdateAllViews(nullptr, dw::doc::CObjectHint::FromCode(dw::doc::kHintSelected | dw::doc::kHintSpan), nullptr);
  dw::test::Pump(100);
  EXPECT_EQ(confirmation->GetBuildCount(), builds);

  // The end of a calculation (its results written without a notice of their own).
  ASSERT_TRUE(edit(L"10.87"));
  doc->core.Calc().NotifyCalculated();
  dw::test::Pump(100);
  EXPECT_TRUE(Shows(check, L"10.87"));
  EXPECT_EQ(confirmation->GetBuildCount(), builds + 1);

  // The normal view in front: the confirmation view waits until it is shown again.
  CRavidView* normal = Open(false);
  ASSERT_NE(normal, nullptr);
  wxAuiNotebook* tabs = frame->GetDocumentTabs();
  ASSERT_EQ(tabs->GetPageCount(), 2u);
  tabs->SetSelection(1);
  dw::test::Pump(100);
  builds = confirmation->GetBuildCount();
  const int32_t normalBuilds = normal->GetBuildCount();
  ASSERT_TRUE(edit(L"10.76"));
  doc->UpdateAllViews(nullptr, spanChanged, nullptr);
  dw::test::Pump(100);
  EXPECT_GT(normal->GetBuildCount(), normalBuilds);
  EXPECT_TRUE(Shows(doc->core.Layouts().GetOutputPage(), L"10.76"));
  EXPECT_EQ(confirmation->GetBuildCount(), builds);
  EXPECT_TRUE(confirmation->IsFollowingLater());
  // Its tab in front, the view activated as the main window activates the view of a tab.
  tabs->SetSelection(0);
  dw::test::Pump(100);
  confirmation->OnActivateView(true, confirmation, normal);
  dw::test::Pump(100);
  EXPECT_FALSE(confirmation->IsFollowingLater());
  EXPECT_EQ(confirmation->GetBuildCount(), builds + 1);
  EXPECT_TRUE(Shows(check, L"10.76"));

  // The route the confirmation view shows is deleted: it closes, the normal view stays.
  const int32_t route = doc->core.Layouts().GetCheckRouteId();
  ASSERT_EQ(route, 6);
  doc->UpdateAllViews(nullptr, dw::doc::CObjectHint::FromCode(dw::doc::kHintDeleting | dw::doc::kHintRoute), nullptr);
  ASSERT_TRUE(store.DeleteRouteObject(route, false));
  dw::test::Pump(200);
  EXPECT_EQ(LastPaneLine(), L"The route of the Longitudinal Section View for Confirmation was deleted. The view closes.");
  ASSERT_EQ(tabs->GetPageCount(), 1u);
  ASSERT_EQ(dw::doc::SectionViews().size(), 1u);
  EXPECT_EQ(dw::doc::SectionViews().front(), static_cast<dw::doc::ISectionView*>(normal));
}

// The framing the person gave the view (a zoom, a pan) stays over the builds that follow a
// calculation or an edit; the view still draws the new values.
TEST_F(RavidViewWindow, TheViewKeepsItsZoomAndPanOverTheBuildsThatFollowTheDesign) {
  Load();
  CObjectManager& store = *doc->core.GetObjectManager();
  store.GetWebObjectOriginal(web)->WriteSubAttributeInt(L"webcurrentrouteid", 6);
  for (const bool confirmationView : {true, false}) {
    CRavidView* view = Open(confirmationView);
    ASSERT_NE(view, nullptr);
    dw::test::Pump(200);
    dw::outputs::CProfileViewModel* model = view->Model();
    ASSERT_TRUE(model->IsFitted());
    model->ScaleZoom(1.6);
    model->ScrollByPixels(37, -23);
    model->Render(true);
    const double zoom = model->GetZoom();
    const dw::platform::device::CPoint origin = model->GetViewportOrg();
    const dw::platform::device::CRect visible = model->GetVisibleRegion();

    CSpan* span = store.GetSpanObjectOriginal(16);
    ASSERT_NE(span, nullptr);
    const int32_t builds = view->GetBuildCount();
    span->WriteSubAttribute(L"uppercentinv", confirmationView ? L"10.91" : L"10.93");
    doc->core.Calc().NotifyCalculated();
    dw::test::Pump(200);
    ASSERT_GT(view->GetBuildCount(), builds);
    CProfileDrawPage& page = confirmationView ? doc->core.Layouts().GetCheckPage() : doc->core.Layouts().GetOutputPage();
    EXPECT_TRUE(Shows(page, confirmationView ? L"10.91" : L"10.93"));
    EXPECT_DOUBLE_EQ(model->GetZoom(), zoom);
    EXPECT_EQ(model->GetViewportOrg().x, origin.x);
    EXPECT_EQ(model->GetViewportOrg().y, origin.y);
    EXPECT_EQ(model->GetVisibleRegion(), visible);

    // An edit's build keeps it as well.
    doc->UpdateAllViews(nullptr, dw::doc::CObjectHint::FromCode(dw::doc::kHintChanged | dw::doc::kHintSpan), nullptr);
    dw::test::Pump(200);
    EXPECT_DOUBLE_EQ(model->GetZoom(), zoom);
    EXPECT_EQ(model->GetViewportOrg().x, origin.x);
    EXPECT_EQ(model->GetViewportOrg().y, origin.y);
  }
}

// A layout row whose start span went from the store behind the document's edits (as a file
// edited elsewhere and read again holds it): the normal view's page is not built, the pane says
// which page and row of which layout and what to do, the page holds nothing of its old drawing
// and the view shows none of it; its DXF output writes nothing for the page and says so.
TEST_F(RavidViewWindow, APageWhoseLayoutRowLostItsSpanShowsNothingOldAndSaysToLayOutAgain) {
  Load();
  CRavidView* view = Open(false);
  ASSERT_NE(view, nullptr);
  dw::test::Pump(200);
  CObjectManager& store = *doc->core.GetObjectManager();
  std::vector<CProfilelayout*> rows;
  ASSERT_TRUE(doc->core.Layouts().GetProfileLayoutList(doc->core.Layouts().FindParangId(L"OUTPROFILE"), rows));
  const CProfilelayout* first = nullptr;
  for (const CProfilelayout* row : rows)
    if (row->GetSubAttributeInt(L"ploutpage", 0) == 1 && (first == nullptr || row->GetSubAttributeInt(L"order", 0) <
                                                                                  first->GetSubAttributeInt(L"order", 0)))
      first = row;
  ASSERT_NE(first, nullptr);
  const int32_t order = first->GetSubAttributeInt(L"order", 0);
  const int32_t span = first->GetSubAttributeInt(L"ploutstspid", 0);
  CProfileDrawPage& page = doc->core.Layouts().GetOutputPage();
  ASSERT_GT(page.GetEntSize(), 0);
  const wxImage before = CanvasPicture(view, "ravid_row_before");

  doc->UpdateAllViews(nullptr, dw::doc::CObjectHint::FromCode(dw::doc::kHintDeleting | dw::doc::kHintSpan), nullptr);
  ASSERT_TRUE(store.DeleteSpanObject(span, true));
  doc->UpdateAllViews(nullptr, dw::doc::CObjectHint::FromCode(dw::doc::kHintRemovedById | dw::doc::kHintSpan), nullptr);
  dw::test::Pump(200);
  const std::wstring said = L"Page 1 of the layout \"OUTPROFILE\": its row " + std::to_wstring(order) +
                            L" no longer runs from its start span to its end span (a span was deleted or moved). Lay the "
                            L"pages out again (Longitudinal section drawing > Layout); this page was not built.";
  const auto saidByTheDocument = [&] {
    for (const auto& line : doc->window.lines)
      if (line.text == said) return true;
    return false;
  };
  EXPECT_TRUE(saidByTheDocument()) << (doc->window.lines.empty() ? std::string("no line")
                                                                 : dw::platform::text::ToUtf8(doc->window.lines.back().text));
  EXPECT_EQ(page.GetEntSize(), 0);
  const wxImage after = CanvasPicture(view, "ravid_row_after");
  ASSERT_TRUE(before.IsOk() && after.IsOk());
  long changed = 0;
  for (int y = 0; y < std::min(before.GetHeight(), after.GetHeight()); ++y)
    for (int x = 0; x < std::min(before.GetWidth(), after.GetWidth()); ++x)
      changed += before.GetRed(x, y) != after.GetRed(x, y);
  EXPECT_GT(changed, 1000) << "the view still shows the page as it was";

  const fs::path out = m_dir / "dxf";
  fs::create_directories(out);
  EXPECT_FALSE(view->WriteOutputFiles(static_cast<int32_t>(dw::outputs::SectionOutputKind::Dxf),
                                      dw::outputs::kSectionAllPages, out.wstring(), L"plan", L".dxf", 1, 3, L"", L"",
                                      false));
  EXPECT_FALSE(fs::exists(out / "plan1.dxf"));
  EXPECT_EQ(LastPaneLine(), L"DXF output failed: page 1 could not be built (files written: 0).");
}

TEST_F(RavidViewWindow, ARelayedCloseForEachViewClosesBoth) {
  Load();
  ASSERT_NE(Open(false), nullptr);
  ASSERT_NE(Open(true), nullptr);
  wxAuiNotebook* tabs = frame->GetDocumentTabs();
  ASSERT_EQ(tabs->GetPageCount(), 2u);
  for (size_t n = dw::doc::SectionViews().size(); n > 0; --n) dw::doc::CDocLayouts::SendToRavidViews(0x0010, 0, 0);
  dw::test::Pump(100);
  EXPECT_EQ(tabs->GetPageCount(), 0u);
}

}  // namespace ravid_view_test

namespace ravid_view_test {

TEST(ProfilePageDialog, ProposesTheLastPageAndRefusesPagesOutsideTheLayout) {
  dw::test::CEnglishScope english;
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope{ui};
  // A 4-page layout with the view last on page 6: the dialog proposes page 4.
  CDlgProfilePageLayout dialog(nullptr, dw::shell::InitialProfilePage(6, 4), 1, 4);
  EXPECT_EQ(dialog.GetSpin()->GetValue(), 4);
  for (const wchar_t* typed : {L"0", L"5", L"x"}) {
    dialog.GetSpin()->SetValue(wxString(typed));
    EXPECT_FALSE(dialog.TakePage()) << typed;
  }
  ASSERT_EQ(ui.shownMessages.size(), 3u);
  EXPECT_EQ(ui.shownMessages.front().text, L"Enter an integer between 1 and 4.");
  dialog.GetSpin()->SetValue(wxT("3"));
  EXPECT_TRUE(dialog.TakePage());
  EXPECT_EQ(dialog.GetPage(), 3);
  dialog.Destroy();
}

}  // namespace ravid_view_test
