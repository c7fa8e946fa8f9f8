// The application's window commands inside the main window, under the test display: a data view
// opens once and then comes forward, print setup's choice reaches the section view before the
// web view, the section views open through the template (an open one is only activated, a
// normal view without a format asks first), and the manhole database goes to the document's
// catalogue dialog.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/docview.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "app/dialogs/wx/web_dialogs.h"
#include "app/grids/ratioset_grid.h"
#include "app/grids/wx/data_entry_frames.h"
#include "app/grids/wx/ratioset_view.h"
#include "app/panes/web_frame_strings.h"
#include "app/panes/wx/web_frame.h"
#include "app/panes/wx/web_frame_view.h"
#include "app/panes/wx/windows_dialog.h"
#include "app/document/tests/doc_test_support.h"
#include "app/shell/app_commands.h"
#include "app/shell/conversion_commands.h"
#include "app/shell/dialogs/print_dialog_x.h"
#include "app/shell/frame/child_frame.h"
#include "app/shell/frame/main_frame.h"
#include "app/shell/hx_doc_manager.h"
#include "app/shell/hx_document.h"
#include "app/shell/model/child_frame_rules.h"
#include "app/shell/model/frame_document.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/model/ob_default_project.h"
#include "app/shell/model/shell_strings.h"
#include "app/shell/model/shell_services.h"
#include "app/shell/model/template_pairs.h"
#include "app/shell/views/hx_base_child_frame.h"
#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "platform/ini/profile.h"
#include "entities/network/hx_node.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "test_support/scoped_env.h"
#include "test_support/scripted_path_chooser.h"
#include "widgets/app/sdmv_template.h"
#include "widgets/app/wx_text.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

namespace fs = std::filesystem;

// What the views of this test were given, in the order it happened.
std::vector<std::string> g_viewEvents;

// A data view on the current web that takes a printing method and a section page.
class CAppCommandTestView : public wxView,
                            public dw::shell::IChildFrameView,
                            public dw::shell::IPrintMethodTarget,
                            public ISectionViewSetup {
  wxDECLARE_DYNAMIC_CLASS(CAppCommandTestView);

 public:
  bool OnCreate(wxDocument* doc, long) override {
    SetDocument(doc);
    if (dw::shell::IFrameDocument* frame = dw::shell::GetCurrentFrameDocument()) m_web = frame->GetCurrentWebId();
    return true;
  }
  void OnDraw(wxDC*) override {}
  void OnUpdate(wxView*, wxObject*) override { g_viewEvents.push_back("update"); }
  int32_t GetWebId() const override { return m_web; }
  int32_t GetCurrentRouteId() override { return 0; }
  bool GotoRouteRow(int32_t) override { return false; }
  void SetPrintMethod(bool byScaling, int32_t scale) override {
    g_viewEvents.push_back(std::string(byScaling ? "scaling " : "view ") + std::to_string(scale));
  }
  void SetupSectionView(CProfileDrawPage&, bool confirmation, const PrintMethodChoice& print) override {
    g_viewEvents.push_back(std::string(confirmation ? "confirmation" : "normal") + " page, " +
                           (print.byScaling ? "scaling " : "view ") + std::to_string(print.scale));
  }

 private:
  int32_t m_web = 0;
};
wxIMPLEMENT_DYNAMIC_CLASS(CAppCommandTestView, wxView);

// The data views' and the section views' classes: the main frame finds a command's window by
// its view class, so neither may derive from the other.
class CDataTestView : public CAppCommandTestView {
  wxDECLARE_DYNAMIC_CLASS(CDataTestView);
};
wxIMPLEMENT_DYNAMIC_CLASS(CDataTestView, CAppCommandTestView);
class CSectionTestView : public CAppCommandTestView {
  wxDECLARE_DYNAMIC_CLASS(CSectionTestView);
};
wxIMPLEMENT_DYNAMIC_CLASS(CSectionTestView, CAppCommandTestView);

// A view whose creation fails.
class CFailingTestView : public wxView {
  wxDECLARE_DYNAMIC_CLASS(CFailingTestView);

 public:
  bool OnCreate(wxDocument*, long) override { return false; }
  void OnDraw(wxDC*) override {}
};
wxIMPLEMENT_DYNAMIC_CLASS(CFailingTestView, wxView);

// The manhole catalogue dialog: it sees the rows and answers as told.
class CAnsweringCatalogue : public dw::doc::ICatalogueDialogs {
 public:
  int32_t answer = dw::doc::kDialogCancel;
  size_t rowsShown = 0;
  int32_t calls = 0;
  int32_t SelectPipeSection(CHxPipeData&, const dw::doc::CPipeTemplates&, std::wstring&, bool&) override {
    return dw::doc::kDialogCancel;
  }
  int32_t EditManholes(std::vector<CHxManhole*>& rows, const CHxManhole&, std::wstring&, int32_t&) override {
    ++calls;
    rowsShown = rows.size();
    return answer;
  }
};

// The conversion-set dialog: the set and order it is given, or Cancel.
class CAnsweringConversionSets : public IConversionSetDialog {
 public:
  bool ok = false;
  int32_t set = 1;
  int32_t order = 0;
  std::vector<std::wstring> files;
  bool Choose(const std::wstring& file, int32_t& setNumber, int32_t& recordOrder) override {
    files.push_back(file);
    if (!ok) return false;
    setNumber = set;
    recordOrder = order;
    return true;
  }
};

class AppCommandWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    g_viewEvents.clear();
    m_folder = dw::test::FreshFolder(dw::test::OutDir() / ::testing::UnitTest::GetInstance()->current_test_info()->name());
    m_cache = std::make_unique<dw::test::ScopedEnv>("XDG_CACHE_HOME", (m_folder / "cache").string());
    m_settings.m_rcWindow = {0, 0, 1200, 820};
    m_settings.m_nUiMode = 1;
    SetDocumentProgram(m_settings, L"19.0.0");
    m_frame = CreateDrainWrightMainFrame(m_settings);
    ASSERT_NE(m_frame, nullptr);
    m_frame->Show();
    m_manager = new CHxDocManager;
    m_template = new CSDMVTemplate(m_manager, 101, wxCLASSINFO(CHxDoc), nullptr, nullptr,
                                   L"\nDrainWright\nDrainWright\nDRAIN WRIGHT File (*.hxf)\n.hxf\nDrainWright.Project\n");
    for (const int32_t command : {32788, 32794}) {
      m_template->AddFrmView(command, new CFrmViewPackage(wxCLASSINFO(CChildFrame), wxCLASSINFO(CDataTestView)));
    }
    for (const int32_t command : {32826, 32845}) {
      m_template->AddFrmView(command, new CFrmViewPackage(wxCLASSINFO(CChildFrame), wxCLASSINFO(CSectionTestView)));
    }
    BindApplicationCommands(m_commands, m_print, &m_defaults);
    dw::test::Pump(50);
  }
  void TearDown() override {
    if (CHxDoc* doc = GetProjectDocument()) {
      doc->Core().SetCatalogueDialogs(nullptr);
      doc->Modify(false);
    }
    delete m_manager;  // closes the document and its views, and frees the template
    dw::shell::SetCurrentFrameDocument(nullptr);
    if (m_frame) m_frame->Destroy();
    dw::test::Pump(50);
    g_viewEvents.clear();
  }
  CHxDoc* OpenFixture() {
    const fs::path file = m_folder / "net.hxx";
    dw::doc::test::WriteFixture(file, 16, 11);
    auto* doc = dynamic_cast<CHxDoc*>(m_template->OpenDocumentFile(dw::TextFromPath(file), false, true));
    if (doc) doc->Modify(false);
    dw::test::Pump(50);
    return doc;
  }
  void Command(int32_t id) {
    wxCommandEvent event(wxEVT_MENU, ToolkitCommandId(id));
    m_commands.ProcessEvent(event);
    dw::test::Pump(20);
  }
  bool Enabled(int32_t id) {
    wxUpdateUIEvent event(ToolkitCommandId(id));
    m_commands.ProcessEvent(event);
    return event.GetSetEnabled() && event.GetEnabled();
  }
  size_t Tabs() const { return m_frame->GetDocumentTabs()->GetPageCount(); }

  dw::test::ScopedConfigHome m_home;
  dw::test::CEnglishScope m_english;
  dw::CScriptedUserInterface m_ui;
  dw::CUserInterfaceScope m_uiScope{m_ui};
  std::unique_ptr<dw::test::ScopedEnv> m_cache;
  fs::path m_folder;
  dw::shell::CHxSettings m_settings;
  dw::shell::CObDefaultProject m_defaults;
  PrintMethodChoice m_print;
  CMainFrame* m_frame = nullptr;
  CHxDocManager* m_manager = nullptr;
  CSDMVTemplate* m_template = nullptr;
  wxEvtHandler m_commands;
};

TEST_F(AppCommandWindows, ADataViewOpensOnceThenComesForwardAndAFailedOneSaysSo) {
  EXPECT_FALSE(Enabled(kCommandCoefficientSets));  // no project
  ASSERT_NE(OpenFixture(), nullptr);
  const size_t before = Tabs();
  ASSERT_TRUE(Enabled(kCommandCoefficientSets));
  Command(kCommandCoefficientSets);
  ASSERT_EQ(Tabs(), before + 1);
  EXPECT_EQ(g_viewEvents, std::vector<std::string>{"update"});
  const int opened = m_frame->GetDocumentTabs()->GetSelection();
  // Another tab in front; the command brings the open view forward without a second one.
  m_frame->GetDocumentTabs()->SetSelection(0);
  Command(kCommandCoefficientSets);
  EXPECT_EQ(Tabs(), before + 1);
  EXPECT_EQ(m_frame->GetDocumentTabs()->GetSelection(), opened);
  EXPECT_EQ(g_viewEvents.size(), 1u);
  // The template's pair stays the project's for the next document.
  EXPECT_EQ(m_template->GetCurrentID(), 101);

  // A window whose creation fails says so and leaves no tab, whether its view makes its own
  // window or the pair names the data views' frame (which is a tab before the view is made:
  // it leaves the notebook and the view is deleted once).
  for (wxClassInfo* frameClass : {static_cast<wxClassInfo*>(nullptr), wxCLASSINFO(CHxBaseChildFrame)}) {
    m_template->AddFrmView(32841, new CFrmViewPackage(frameClass, wxCLASSINFO(CFailingTestView)));
    EXPECT_FALSE(OpenDataView(32841));
    EXPECT_EQ(Tabs(), before + 1);
    for (size_t page = 0; page < Tabs(); ++page) {
      m_frame->GetDocumentTabs()->SetSelection(page);
      EXPECT_NE(dynamic_cast<CChildFrame*>(m_frame->GetDocumentTabs()->GetPage(page)), nullptr);
    }
    dw::test::Pump(20);
  }
  ASSERT_EQ(m_ui.shownMessages.size(), 2u);
  EXPECT_EQ(m_ui.shownMessages[1].text, dw::shell::LoadShellString(dw::shell::IDS_CREATE_VIEW_FAILED));
  m_template->RemoveFrmView(kCommandCoefficientSets);
  EXPECT_FALSE(Enabled(kCommandCoefficientSets));
}

TEST_F(AppCommandWindows, CoefficientSetCommandOpensTheProgramsViewOverTheProjectsSets) {
  RegisterRatiosetView();
  m_template->RemoveFrmView(kCommandCoefficientSets);
  m_template->AddFrmView(kCommandCoefficientSets,
                         new CFrmViewPackage(wxCLASSINFO(CNoWebChildFrame), wxCLASSINFO(CRatiosetView)));
  CHxDoc* doc = OpenFixture();
  ASSERT_NE(doc, nullptr);
  CObjectManager* store = doc->Core().GetObjectManager();
  ASSERT_TRUE(Enabled(kCommandCoefficientSets));
  const size_t before = Tabs();
  Command(kCommandCoefficientSets);
  ASSERT_EQ(Tabs(), before + 1);
  CRatiosetView* view = nullptr;
  for (wxView* v : doc->GetViewsVector())
    if (auto* found = dynamic_cast<CRatiosetView*>(v)) view = found;
  ASSERT_NE(view, nullptr);
  dw::RecordPtrList<CRaitoSet> stored;
  store->GetRaitoSetObjectListFromWeb(stored);
  // The project's sets, or the placeholder row of a project without any.
  EXPECT_EQ(std::max<long>(1, static_cast<long>(stored.size())), view->GetGrid()->GetNumberRows());
  if (!stored.empty()) {
    EXPECT_EQ(std::to_wstring(stored.front()->GetSubAttributeInt(L"rtnumber", 0)), view->GetGrid()->QuickGetText(1, 0));
  }
}

// The template's commands as the menus send them (shifted into the toolkit's range): a pair
// whose classes are not in the program turns its command off before the command's own rule
// is asked; an available one leaves the decision to that rule.
TEST(TemplateCommandStates, UnavailablePairsAreOffAtTheirToolkitIds) {
  wxEvtHandler application;
  int ownRuleAsked = 0;
  for (const dw::shell::TemplatePair& pair : dw::shell::TemplatePairs())
    application.Bind(wxEVT_UPDATE_UI, [&ownRuleAsked](wxUpdateUIEvent& event) {
      ++ownRuleAsked;
      event.Enable(true);
    }, ToolkitCommandId(pair.commandId));
  BindTemplateCommandStates(application, [](int32_t command) { return command == 32803; });
  auto enabled = [&application](int32_t command) {
    wxUpdateUIEvent event(ToolkitCommandId(command));
    application.ProcessEvent(event);
    return event.GetSetEnabled() && event.GetEnabled();
  };
  EXPECT_TRUE(enabled(32803));
  EXPECT_EQ(ownRuleAsked, 1);
  for (const int32_t command : {32788, 32798, 32841}) EXPECT_FALSE(enabled(command)) << command;
  EXPECT_EQ(ownRuleAsked, 1);
}

TEST_F(AppCommandWindows, PrintSetupReachesTheSectionViewBeforeTheWebViewAndCancelKeepsTheChoice) {
  auto choose = [](bool byView, const wchar_t* scale, int button) {
    return [=](CPrintDialogX* dialog) {
      dynamic_cast<wxRadioButton*>(dialog->FindWindow(byView ? CPrintDialogX::IDC_BY_VIEW : CPrintDialogX::IDC_BY_SCALING))
          ->SetValue(true);
      dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CPrintDialogX::IDC_SCALE))->SetValue(scale);
      dw::test::ClickId(dialog, button);
    };
  };
  EXPECT_TRUE(Enabled(kCommandPrintSetup));
  {
    // Nothing open: the choice is only kept.
    dw::test::ModalDriver<CPrintDialogX> driver(choose(false, L"40", wxID_OK));
    Command(kCommandPrintSetup);
    EXPECT_TRUE(driver.Acted());
  }
  EXPECT_TRUE(m_print.byScaling);
  EXPECT_EQ(m_print.scale, 40);
  EXPECT_TRUE(g_viewEvents.empty());

  ASSERT_NE(OpenFixture(), nullptr);
  ASSERT_TRUE(OpenDataView(32794));  // the web view only
  g_viewEvents.clear();
  {
    dw::test::ModalDriver<CPrintDialogX> driver(choose(true, L"40", wxID_OK));
    Command(kCommandPrintSetup);
  }
  EXPECT_FALSE(m_print.byScaling);
  EXPECT_EQ(g_viewEvents, std::vector<std::string>{"view 40"});

  // With a confirmation view open it takes the choice, and the web view no longer does.
  ASSERT_TRUE(OpenDataView(dw::shell::kCommandConfirmationView));
  g_viewEvents.clear();
  {
    dw::test::ModalDriver<CPrintDialogX> driver(choose(false, L"75", wxID_OK));
    Command(kCommandPrintSetup);
  }
  EXPECT_EQ(g_viewEvents, std::vector<std::string>{"scaling 75"});
  // Cancel changes nothing and reaches no view.
  g_viewEvents.clear();
  {
    dw::test::ModalDriver<CPrintDialogX> driver(choose(true, L"10", wxID_CANCEL));
    Command(kCommandPrintSetup);
  }
  EXPECT_TRUE(m_print.byScaling);
  EXPECT_EQ(m_print.scale, 75);
  EXPECT_TRUE(g_viewEvents.empty());
}

TEST_F(AppCommandWindows, SectionViewsComeForwardAndANormalViewWithoutAFormatAsksFirst) {
  EXPECT_FALSE(Enabled(dw::shell::kCommandConfirmationView));
  CHxDoc* doc = OpenFixture();
  ASSERT_NE(doc, nullptr);
  // The fixture has no page layouts: only the confirmation view is on.
  EXPECT_LE(doc->Core().GetLayoutState(), 1);
  EXPECT_FALSE(Enabled(dw::shell::kCommandSectionView));
  ASSERT_TRUE(Enabled(dw::shell::kCommandConfirmationView));
  // Nor has it a drawing format: its page can't be built, and no window opens.
  const size_t before = Tabs();
  Command(dw::shell::kCommandConfirmationView);
  EXPECT_EQ(Tabs(), before);
  EXPECT_TRUE(g_viewEvents.empty());

  // An open confirmation view is brought forward: no page is built or stored, no update.
  ASSERT_TRUE(OpenDataView(dw::shell::kCommandConfirmationView));
  const int opened = m_frame->GetDocumentTabs()->GetSelection();
  ASSERT_TRUE(OpenDataView(32794));
  doc->Core().SetCheckPageNo(5);
  g_viewEvents.clear();
  Command(dw::shell::kCommandConfirmationView);
  EXPECT_EQ(Tabs(), before + 2);
  EXPECT_EQ(m_frame->GetDocumentTabs()->GetSelection(), opened);
  EXPECT_EQ(doc->Core().GetCheckPageNo(), 5);
  EXPECT_TRUE(g_viewEvents.empty());

  // A normal view without a format: the question; Cancel opens nothing, the confirmation
  // choice brings the open confirmation view forward.
  m_ui.taskAnswers = {2, dw::shell::kMissingFormatConfirm};
  m_frame->GetDocumentTabs()->SetSelection(static_cast<size_t>(1 - opened));
  EXPECT_FALSE(OpenLongitudinalSectionView(false, 1, m_print));
  EXPECT_NE(m_frame->GetDocumentTabs()->GetSelection(), opened);
  EXPECT_TRUE(OpenLongitudinalSectionView(false, 1, m_print));
  EXPECT_EQ(m_frame->GetDocumentTabs()->GetSelection(), opened);
  EXPECT_EQ(Tabs(), before + 2);
  ASSERT_EQ(m_ui.shownTasks.size(), 2u);
  EXPECT_EQ(m_ui.shownTasks[0].content, dw::shell::LoadShellString(dw::shell::IDS_FORMAT_MISSING));
  EXPECT_TRUE(g_viewEvents.empty());
  // Without the pair the views stay off.
  m_template->RemoveFrmView(dw::shell::kCommandConfirmationView);
  EXPECT_FALSE(Enabled(dw::shell::kCommandConfirmationView));
}

// The normal view of a real project whose format is a bare name: the program's support table
// (a user folder with "support" and "form" beside it) is what the page build reads, through the
// document's settings, with no layout windows registered at all. The format in the user folder's
// "form" opens the view on page 1; a format only in "support/form" is not the format folder's,
// and the question comes instead.
TEST_F(AppCommandWindows, NormalViewOfAProjectBuildsItsPageWithTheFormatOfTheUserFormFolder) {
  const fs::path user = m_folder / "user";
  fs::create_directories(user / "support" / "form");
  fs::create_directories(user / "form");
  const fs::path sources = fs::path(DW_SUPPORT_DIR).parent_path() / "drawing" / "tests" / "data" / "profile";
  fs::copy_file(sources / "profile.hxx", m_folder / "profile.hxx");
  fs::copy_file(sources / "north.dxf", m_folder / "north.dxf");
  CSupportFilePath& files = m_settings.m_supportFiles;
  files.SetDefault();
  files.SetSupportFilePath(CSupportFilePathParam::PATH_USER_FOLDER, dw::TextFromPath(user) + L"/");
  files.SetSupportFilePath(CSupportFilePathParam::PATH_SUPPORT_FOLDER, dw::TextFromPath(user / "support"));
  files.SetSupportFilePath(CSupportFilePathParam::PATH_JUDANFORMAT_FOLDER, dw::TextFromPath(user / "form"));
  SetDocumentProgram(m_settings, L"19.0.0");
  SetLayoutWindows(nullptr);
  // The shipped record definitions, as the program reads them at its start.
  auto* definitions = new CObDefManager;
  std::wstring message;
  ASSERT_TRUE(definitions->ReadDefFile(dw::TextFromPath(fs::path(DW_SUPPORT_DIR) / "zudata_default.txt"), message));
  CObjectManager().ReSetDefManager(definitions);
  struct Restore {
    ~Restore() {
      CObjectManager().ReSetDefManager(new CObDefManager);
    }
  } restore;

  auto* doc = dynamic_cast<CHxDoc*>(
      m_template->OpenDocumentFile(dw::TextFromPath(m_folder / "profile.hxx"), false, true));
  ASSERT_NE(doc, nullptr);
  doc->Core().GetObjectManager()->GetProjectObjectOriginal()->WriteSubAttribute(L"drawforms", L"sample.hxd");
  doc->Modify(false);
  dw::test::Pump(50);
  ASSERT_TRUE(Enabled(dw::shell::kCommandSectionView));
  const size_t before = Tabs();

  // Only in support/form: not the format folder's, so the question comes (Cancel) and nothing opens.
  fs::copy_file(fs::path(DW_SUPPORT_DIR) / "form" / "sample.hxd", user / "support" / "form" / "sample.hxd");
  m_ui.taskAnswers = {2};
  Command(dw::shell::kCommandSectionView);
  ASSERT_EQ(m_ui.shownTasks.size(), 1u);
  EXPECT_EQ(m_ui.shownTasks[0].content, dw::shell::LoadShellString(dw::shell::IDS_FORMAT_MISSING));
  EXPECT_EQ(Tabs(), before);
  EXPECT_TRUE(g_viewEvents.empty());

  // In the user folder's "form": the page is built and the view opens on page 1, asking nothing.
  fs::copy_file(fs::path(DW_SUPPORT_DIR) / "form" / "sample.hxd", user / "form" / "sample.hxd");
  m_ui.shownTasks.clear();
  Command(dw::shell::kCommandSectionView);
  EXPECT_TRUE(m_ui.shownTasks.empty());
  EXPECT_EQ(Tabs(), before + 1);
  EXPECT_EQ(g_viewEvents, (std::vector<std::string>{"normal page, scaling 100", "update"}));
  dw::doc::CHxDoc& core = doc->Core();
  EXPECT_EQ(core.GetOutputPageNo(), 1);
  EXPECT_EQ(core.GetOutputPage().get_drawfname(), dw::TextFromPath(user / "form" / "sample.hxd"));
  EXPECT_GT(core.GetOutputPage().GetEntSize(), 100);
}

TEST_F(AppCommandWindows, ManholeDatabaseGoesToTheDocumentsCatalogueDialog) {
  EXPECT_FALSE(Enabled(kCommandManholeDb));
  CHxDoc* doc = OpenFixture();
  ASSERT_NE(doc, nullptr);
  EXPECT_FALSE(Enabled(kCommandManholeDb));  // no catalogue dialog lent to the document
  CAnsweringCatalogue catalogue;
  doc->Core().SetCatalogueDialogs(&catalogue);
  ASSERT_TRUE(Enabled(kCommandManholeDb));
  Command(kCommandManholeDb);
  EXPECT_EQ(catalogue.calls, 1);
  EXPECT_FALSE(doc->IsModified());  // Cancel
  catalogue.answer = dw::doc::kDialogOk;
  Command(kCommandManholeDb);
  EXPECT_EQ(catalogue.calls, 2);
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(AppCommandWindows, ConversionFileCommandsFollowTheWebAndPassTheSetToTheConverter) {
  const fs::path parameters = m_folder / "hxsys.ini";
  {
    std::ofstream out(parameters, std::ios::binary);
    out << "[ConvertControl]\r\nRegistSet=1\r\nOrder=0\r\nActiveSet=1\r\n"
           "[C1]\r\nName=Routes\r\nFormat=1\r\nFields=1,3,8,45\r\nCols=4,4,4,6.2\r\n";
  }
  dw::platform::ini::ClearProfileCache();
  m_settings.m_supportFiles.SetDefault();
  ASSERT_TRUE(m_settings.m_supportFiles.SetSupportFilePath(CSupportFilePathParam::PATH_HXSYS_FILE,
                                                           dw::TextFromPath(parameters)));
  const fs::path input = m_folder / "in.csv";
  {
    std::ofstream out(input, std::ios::binary);
    out << "71,72,A1,10.0\r\n71,72,A2,12.0\r\n72,,B1,5.0\r\n";
  }
  BindConversionCommands(m_commands, [this] { return dw::TextFromPath(m_folder); });
  dw::test::CScriptedPathChooser files;
  dw::CPathChooserScope chooserScope(files);
  dw::CScriptedMessageOutput pane;
  dw::CMessageOutputScope paneScope(pane);

  CHxDoc* doc = OpenFixture();
  ASSERT_NE(doc, nullptr);
  dw::doc::CHxDoc& core = doc->Core();
  const int32_t web = core.GetCurWebId();
  ASSERT_NE(web, 0);
  m_frame->SelectTreeWeb(static_cast<uint32_t>(web));
  dw::IdList routes;
  core.GetObjectManager()->GetRouteIdList(web, routes);
  ASSERT_FALSE(routes.empty());
  // Without the dialog the commands are off; with it a web with routes takes no import.
  EXPECT_FALSE(Enabled(kCommandExportConversion));
  CAnsweringConversionSets sets;
  SetConversionSetDialog(&sets);
  EXPECT_FALSE(Enabled(kCommandImportConversion));
  EXPECT_TRUE(Enabled(kCommandExportConversion));

  // Cancel reads nothing.
  EXPECT_EQ(ImportConversionFile(core, sets, dw::TextFromPath(parameters), L""), -1);
  EXPECT_FALSE(doc->IsModified());
  sets.ok = true;
  files.answers = {dw::TextFromPath(input)};
  EXPECT_EQ(ImportConversionFile(core, sets, dw::TextFromPath(parameters), L""), 1);
  EXPECT_TRUE(doc->IsModified());
  ASSERT_EQ(pane.shownTexts.size(), 1u);  // the converter's own result, in the message pane
  EXPECT_TRUE(m_ui.shownMessages.empty());  // the coefficient sets merged

  // The export through its command: the same set file, and a save name from the project.
  const fs::path output = m_folder / "out.csv";
  files.answers = {dw::TextFromPath(output)};
  Command(kCommandExportConversion);
  ASSERT_EQ(sets.files.size(), 3u);
  EXPECT_EQ(sets.files.back(), dw::TextFromPath(parameters));
  ASSERT_EQ(files.proposed.size(), 1u);
  // The proposed name comes from the project's file.
  EXPECT_NE(files.proposed[0].find(L"net"), std::wstring::npos);
  EXPECT_EQ(pane.shownTexts.size(), 2u);

  // Neither in slave mode, nor without the dialog.
  m_settings.m_bMasterMode = false;
  EXPECT_FALSE(Enabled(kCommandExportConversion));
  m_settings.m_bMasterMode = true;
  SetConversionSetDialog(nullptr);
  EXPECT_FALSE(Enabled(kCommandExportConversion));
}

}  // namespace

// Data Entry/Web opens the program's web frame on the current web (once per web), and Windows
// lists the document tabs and brings the chosen one forward.
TEST_F(AppCommandWindows, WebCommandOpensTheRouteTreeAndWindowsBringsATabForward) {
  RegisterWebFrameView();
  m_template->AddFrmView(32794, new CFrmViewPackage(wxCLASSINFO(CWebFrame), wxCLASSINFO(CWebView)));
  DataEntryBinding binding;
  binding.views = [this] { return m_template; };
  binding.frame = [this] { return m_frame; };
  binding.registered = [](int32_t) { return true; };
  binding.state = [] {
    dw::DataEntryState state;
    state.webSelected = true;
    return state;
  };
  BindDataEntryCommands(m_commands, binding);
  EXPECT_FALSE(Enabled(33025));  // no window
  CHxDoc* doc = OpenFixture();
  ASSERT_NE(doc, nullptr);
  const int32_t webId = doc->Core().GetCurWebId();
  ASSERT_NE(webId, 0);
  const size_t before = Tabs();

  Command(32794);
  ASSERT_EQ(Tabs(), before + 1);
  wxAuiNotebook* tabs = m_frame->GetDocumentTabs();
  const int webPage = tabs->GetSelection();
  auto* frame = dynamic_cast<CWebFrame*>(tabs->GetPage(static_cast<size_t>(webPage)));
  ASSERT_NE(frame, nullptr);
  auto* view = dynamic_cast<CWebView*>(frame->GetActiveView());
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Client(), nullptr);
  EXPECT_EQ(view->GetWebId(), webId);
  dw::CTreePane& pane = *view->Client()->Pane();
  EXPECT_EQ(pane.WebId(), webId);
  // The web's one route under the root, as the document holds it.
  wxTreeCtrl* tree = pane.Tree();
  const wxTreeItemId root = tree->GetRootItem();
  ASSERT_TRUE(root.IsOk());
  EXPECT_EQ(tree->GetChildrenCount(root, true), 1u);
  wxTreeItemIdValue cookie;
  EXPECT_NE(tree->GetItemText(tree->GetFirstChild(root, cookie)).Find("R-1"), wxNOT_FOUND);
  EXPECT_NE(tabs->GetPageText(static_cast<size_t>(webPage)).Find(dw::ToWx(dw::LoadWebFrameString(dw::IDS_WF_PRINT_TITLE))),
            wxNOT_FOUND);
  // A second command on the same web brings that tab forward.
  Command(kCommandCoefficientSets);
  ASSERT_EQ(Tabs(), before + 2);
  Command(32794);
  EXPECT_EQ(Tabs(), before + 2);
  EXPECT_EQ(tabs->GetSelection(), webPage);

  // Windows: every tab listed, the active one selected; Activate on another brings it forward.
  ASSERT_TRUE(Enabled(33025));
  tabs->SetSelection(static_cast<size_t>(webPage == 0 ? 1 : 0));
  std::vector<wxString> listed;
  int shownSelection = -1;
  {
    dw::test::ModalDriver<dw::CWindowsDlg> driver([&](dw::CWindowsDlg* dialog) {
      for (unsigned i = 0; i < dialog->List()->GetCount(); ++i) listed.push_back(dialog->List()->GetString(i));
      shownSelection = dialog->List()->GetSelection();
      dialog->List()->SetSelection(webPage);
      dialog->Activate();
    });
    Command(33025);
    EXPECT_TRUE(driver.Acted());
  }
  ASSERT_EQ(listed.size(), Tabs());
  for (size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(listed[i], tabs->GetPageText(i));
  EXPECT_EQ(shownSelection, webPage == 0 ? 1 : 0);
  EXPECT_EQ(tabs->GetSelection(), webPage);

  // The active web tab answers for Print, Print Preview and New Route, and Print Setup's method
  // reaches its web view when no section view is open.
  EXPECT_TRUE(m_frame->IsCommandEnabled(57607));
  EXPECT_TRUE(m_frame->IsCommandEnabled(57609));
  EXPECT_TRUE(m_frame->IsCommandEnabled(32840));
  CFramePrintTargets frames;
  EXPECT_TRUE(dw::shell::PassPrintMethod(frames, false, 40));
  EXPECT_FALSE(view->Client()->View()->PrintMethod().printAll);
  EXPECT_EQ(view->Client()->View()->PrintMethod().scale, 40);
}
