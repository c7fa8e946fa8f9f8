// The application's window commands inside the main window, under the test display: a data view
// opens once and then comes forward, print setup's choice reaches the section view before the
// web view, the section views open through the template (an open one is only activated, a
// normal view without a format asks first), the manhole database goes to the document's
// catalogue dialog, and the commands whose windows other parts of the program build (digits, web
// import, export and clone, plotter and macro settings, the sheet outputs) go through scripted
// windows, or say that the window is not available.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/docview.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "app/dialogs/wx/web_dialogs.h"
#include "app/document/doc_catalogues.h"
#include "app/document/doc_layouts.h"
#include "app/document/exchange_ports.h"
#include "app/document/sheet_ports.h"
#include "app/document/tests/doc_test_support.h"
#include "app/exchange/model/exchange_strings.h"
#include "app/exchange/wx/file_command_dialogs.h"
#include "app/exchange/wx/web_copy_dialogs.h"
#include "app/grids/ratioset_grid.h"
#include "app/gridviews/data_entry_frames.h"
#include "app/gridviews/ratioset_view.h"
#include "app/outputdialogs/flow_report_strings.h"
#include "app/panes/web_frame_strings.h"
#include "app/panes/wx/web_frame.h"
#include "app/panes/wx/web_frame_view.h"
#include "app/panes/wx/windows_dialog.h"
#include "app/program/app_commands.h"
#include "app/program/conversion_commands.h"
#include "app/program/design_commands.h"
#include "app/program/exchange_windows.h"
#include "app/shelldialogs/layout_windows.h"
#include "app/shelldialogs/print_dialog_x.h"
#include "app/workbench/frame/child_frame.h"
#include "app/workbench/frame/main_frame.h"
#include "app/program/hx_doc_manager.h"
#include "app/program/tests/gui/program_window_fixture.h"
#include "app/program/hx_document.h"
#include "app/shell/model/child_frame_rules.h"
#include "app/shell/model/frame_document.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/model/ob_default_project.h"
#include "app/shell/model/ribbon_layout.h"
#include "app/shell/model/shell_services.h"
#include "app/shell/model/shell_strings.h"
#include "app/shell/model/template_pairs.h"
#include "app/program/port_commands.h"
#include "app/program/sheet_commands.h"
#include "app/workbench/views/hx_base_child_frame.h"
#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "drawing/page/draw_page.h"
#include "entities/holder/hx_sheet.h"
#include "entities/network/hx_node.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "platform/ini/profile.h"
#include "records/base/key_value.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "test_support/scoped_env.h"
#include "test_support/scripted_path_chooser.h"
#include "widgets/app/sdmv_template.h"
#include "widgets/app/toolkit_command_ids.h"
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

// A data view that answers one command of the main window's menus and toolbars for itself
// (as a grid view answers Divide Route): on while it is the active tab's, and run there.
class CAnsweringTestView : public CAppCommandTestView {
  wxDECLARE_DYNAMIC_CLASS(CAnsweringTestView);

 public:
  static constexpr int32_t kAnswered = 32997;
  CAnsweringTestView() {
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, ToolkitCommandId(kAnswered));
    Bind(wxEVT_MENU, [](wxCommandEvent&) { g_viewEvents.push_back("answered"); }, ToolkitCommandId(kAnswered));
  }
};
wxIMPLEMENT_DYNAMIC_CLASS(CAnsweringTestView, CAppCommandTestView);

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

// The digit dialogs: OK sets the digits of the row of text id 2307 (span length) to 4.
class CScriptedDigitDialogs : public IDigitDialogs {
 public:
  bool ok = false;
  int sheetCalls = 0;
  int drawCalls = 0;
  size_t rowsShown = 0;
  bool EditSheetDigits(CHxSheetfig& digits) override {
    ++sheetCalls;
    return Edit(digits.GetvecFig());
  }
  bool EditDrawDigits(CHxDrawfig& digits) override {
    ++drawCalls;
    return Edit(digits.GetvecFig());
  }

 private:
  bool Edit(std::vector<CHxCmnFig>& rows) {
    rowsShown = rows.size();
    for (CHxCmnFig& row : rows)
      if (row.GetResourceID() == 2307) row.SetFig(4);
    return ok;
  }
};

// The web workers: an import that adds a web, an export that counts, a clone that adds a web
// named "Copy" when told to succeed.
class CScriptedWebWorkers : public dw::doc::IWebExchange, public IWebCloner {
 public:
  int exports = 0;
  int cloneAnswer = 1;
  bool Export(CObjectManager&) override {
    ++exports;
    return true;
  }
  bool Import(CObjectManager& store, dw::IdList& createdWebs, dw::IdList&) override {
    createdWebs.push_back(AddWeb(store, L"Imported"));
    return true;
  }
  int32_t CloneWeb(CObjectManager& store) override {
    if (cloneAnswer == 0) AddWeb(store, L"Copy");
    return cloneAnswer;
  }

 private:
  static int32_t AddWeb(CObjectManager& store, const wchar_t* name) {
    int32_t id = 0;
    EXPECT_TRUE(store.CreateWeb(0, dw::KeyValueArray{CKeyValue(L"webname", name)}, &id)) << "without the shipped definitions";
    return id;
  }
};

// The plotter dialog chooses maker 2, model 3 of a plotter file; the macro dialog rewrites the
// file, noting what the backup held at that moment.
class CScriptedSettingDialogs : public dw::shell::IPlotSettingsDialog, public dw::shell::IMacroSettingsDialog {
 public:
  std::wstring plotterFile;
  std::vector<std::wstring> readFiles;
  std::pair<int32_t, int32_t> shownPlotter{0, 0};
  std::string backupWhenWritten;
  bool ReadPlotterMakers(const std::wstring& file) override {
    readFiles.push_back(file);
    return true;
  }
  bool Show(int32_t& maker, int32_t& model) override {
    shownPlotter = {maker, model};
    maker = 2;
    model = 3;
    return true;
  }
  std::wstring PlotterFile() const override { return plotterFile; }
  bool Show(const std::wstring& file) override {
    readFiles.push_back(file);
    return true;
  }
  bool WriteSettings(const std::wstring& file) override {
    fs::path backup = dw::PathFromText(file);
    backup.replace_extension(".bak");
    backupWhenWritten = fs::exists(backup) ? dw::test::ReadWholeFile(backup) : std::string("(none)");
    dw::test::WriteWholeFile(dw::PathFromText(file), "[Control]\r\nWritten=1\r\n");
    return true;
  }
};

// The sheet windows: every output dialog answers Cancel, the data-list dialog names a file.
class CScriptedOutputWindows : public dw::doc::ISheetPorts, public dw::doc::IDocOutputDialogs {
 public:
  std::vector<bool> areaDialogs;  // ledger or flow report, in the order shown
  int multipleDialogs = 0;
  std::wstring listFile;
  std::vector<std::pair<std::wstring, std::wstring>> launched;
  std::wstring GetSupportPath(const std::wstring& name) const override {
    return name == L"Excel Application" ? L"/opt/sheet/bin/sheet" : std::wstring();
  }
  void UpdateSupportPath(const std::wstring&, const std::wstring&) override {}
  bool IsUnicodeCsv() const override { return false; }
  bool SelectSheetLayouts(int32_t, std::vector<dw::doc::CSelectLayoutData>&, std::wstring&) override { return false; }
  dw::doc::CSheetDialogResult EditSheetAreas(bool ledger, CObjectManager&, int32_t, CHxSheetArang&) override {
    areaDialogs.push_back(ledger);
    return {};
  }
  bool ChooseMultipleSheets(CObjectManager&, dw::doc::CMultiSheetChoice&) override {
    ++multipleDialogs;
    return false;
  }
  std::wstring AskOpenWorkbook(const std::wstring&, const std::wstring&) override { return {}; }
  bool LaunchExternalProgram(const std::wstring& program, const std::wstring& file) override {
    launched.emplace_back(program, file);
    return true;
  }
  bool EditGraphicData(CObjectManager&, std::vector<std::unique_ptr<CHxSpdxfin>>&) override { return false; }
  bool EditDataListOptions(dw::doc::CDataListOptions& options) override {
    options.items[dw::doc::CDataListOptions::Route] = true;
    options.items[dw::doc::CDataListOptions::Span] = true;
    options.file = listFile;
    return dw::doc::CheckDataListOptions(options) == 0;
  }
  std::wstring AskAnalysisWorkbook(const std::wstring&) override { return {}; }
};

class AppCommandWindows : public ProgramWindowTest<CHxDocManager> {
 protected:
  void SetUp() override {
    g_viewEvents.clear();
    ProgramWindowTest::SetUp();
    if (HasFatalFailure()) return;
    for (const int32_t command : {32788, 32794}) {
      m_template->AddFrmView(command, new CFrmViewPackage(wxCLASSINFO(CChildFrame), wxCLASSINFO(CDataTestView)));
    }
    for (const int32_t command : {32826, 32845}) {
      m_template->AddFrmView(command, new CFrmViewPackage(wxCLASSINFO(CChildFrame), wxCLASSINFO(CSectionTestView)));
    }
    BindApplicationCommands(m_commands, m_print, &m_defaults);
    BindPortCommands(m_commands);
    BindSheetCommands(m_commands);
    dw::test::Pump(50);
  }
  void TearDown() override {
    if (m_shippedDefinitions) CObjectManager().ReSetDefManager(new CObDefManager);
    SetPortCommandWindows({});
    SetSheetCommandWindows(nullptr, nullptr);
    if (CHxDocument* doc = GetProjectDocument()) {
      doc->Core().Catalogues().SetCatalogueDialogs(nullptr);
      doc->Modify(false);
    }
    ProgramWindowTest::TearDown();
    g_viewEvents.clear();
  }
  CHxDocument* OpenFixture() {
    const fs::path file = m_folder / "net.hxx";
    dw::doc::test::WriteFixture(file, 16, 11);
    auto* doc = dynamic_cast<CHxDocument*>(m_template->OpenDocumentFile(dw::TextFromPath(file), false, true));
    if (doc) doc->Modify(false);
    dw::test::Pump(50);
    return doc;
  }
  // The fixture with its first web selected in the main window's tree.
  CHxDocument* OpenFixtureWithWebSelected() {
    CHxDocument* doc = OpenFixture();
    if (doc != nullptr) m_frame->SelectTreeWeb(static_cast<uint32_t>(doc->Core().GetCurWebId()));
    return doc;
  }
  // The records of the shipped definitions (webs with their digit records, arrangements), until
  // the test ends.
  void UseShippedDefinitions() {
    auto* definitions = new CObDefManager;
    std::wstring message;
    ASSERT_TRUE(definitions->ReadDefFile(dw::TextFromPath(fs::path(DW_SUPPORT_DIR) / "zudata_default.txt"), message));
    CObjectManager().ReSetDefManager(definitions);
    m_shippedDefinitions = true;
  }
  size_t TreeWebCount() const { return m_frame->GetTreeModel().Webs().size(); }
  // The texts of the messages shown since the last call.
  std::vector<std::wstring> TakeShownMessages() {
    std::vector<std::wstring> texts;
    for (const auto& message : m_ui.shownMessages) texts.push_back(message.text);
    m_ui.shownMessages.clear();
    return texts;
  }
  static std::vector<std::wstring> NotAvailable() {
    return {dw::shell::LoadShellString(dw::shell::IDS_WINDOW_NOT_AVAILABLE)};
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
  // Data Entry/Web opens the program's web frame and view, a web being selected.
  void BindWebFrameCommand() {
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
  }

  dw::shell::CObDefaultProject m_defaults;
  PrintMethodChoice m_print;
  wxEvtHandler m_commands;
  bool m_shippedDefinitions = false;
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

// The data views' frame hands the main window's command states and commands to its view.
TEST_F(AppCommandWindows, TheActiveDataWindowsViewAnswersTheMainWindowsCommands) {
  m_template->RemoveFrmView(kCommandCoefficientSets);
  m_template->AddFrmView(kCommandCoefficientSets,
                         new CFrmViewPackage(wxCLASSINFO(CChildFrame), wxCLASSINFO(CAnsweringTestView)));
  ASSERT_NE(OpenFixture(), nullptr);
  EXPECT_FALSE(m_frame->IsCommandEnabled(CAnsweringTestView::kAnswered));
  Command(kCommandCoefficientSets);
  ASSERT_NE(dynamic_cast<CChildFrame*>(m_frame->GetDocumentTabs()->GetCurrentPage()), nullptr);
  EXPECT_TRUE(m_frame->IsCommandEnabled(CAnsweringTestView::kAnswered));
  g_viewEvents.clear();
  wxCommandEvent command(wxEVT_MENU, ToolkitCommandId(CAnsweringTestView::kAnswered));
  command.SetEventObject(m_frame);
  m_frame->GetEventHandler()->ProcessEvent(command);
  EXPECT_EQ(g_viewEvents, std::vector<std::string>{"answered"});
}

TEST_F(AppCommandWindows, CoefficientSetCommandOpensTheProgramsViewOverTheProjectsSets) {
  RegisterRatiosetView();
  m_template->RemoveFrmView(kCommandCoefficientSets);
  m_template->AddFrmView(kCommandCoefficientSets,
                         new CFrmViewPackage(wxCLASSINFO(CNoWebChildFrame), wxCLASSINFO(CRatiosetView)));
  CHxDocument* doc = OpenFixture();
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

// Print of a section view: the print dialog (not the setup) opens on the view's method, not on
// the kept choice; OK hands the new method back and keeps it for the next view, Cancel changes
// neither.
TEST_F(AppCommandWindows, SectionPrintDialogOpensOnTheViewsMethodAndKeepsTheChoiceOnOk) {
  PrintMethodChoice kept{true, 100};
  PrintMethodChoice method{false, 30};
  wxPrintDialogData printer;
  printer.SetMaxPage(3);
  printer.SetFromPage(2);
  printer.SetAllPages(false);
  bool seededByView = false, setupOnly = true;
  wxString seededScale;
  auto answer = [&](int button) {
    return [&, button](CPrintDialogX* dialog) {
      setupOnly = dialog->IsPrintSetupOnly();
      seededByView = dynamic_cast<wxRadioButton*>(dialog->FindWindow(CPrintDialogX::IDC_BY_VIEW))->GetValue();
      auto* scale = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CPrintDialogX::IDC_SCALE));
      seededScale = scale->GetValue();
      dynamic_cast<wxRadioButton*>(dialog->FindWindow(CPrintDialogX::IDC_BY_SCALING))->SetValue(true);
      scale->SetValue(L"60");
      dw::test::ClickId(dialog, button);
    };
  };
  {
    dw::test::ModalDriver<CPrintDialogX> driver(answer(wxID_CANCEL));
    EXPECT_FALSE(RunSectionPrintDialog(kept, m_frame, method, printer));
    EXPECT_TRUE(driver.Acted());
  }
  EXPECT_FALSE(setupOnly);
  EXPECT_TRUE(seededByView);
  EXPECT_EQ(seededScale, L"30");
  EXPECT_FALSE(method.byScaling);
  EXPECT_EQ(method.scale, 30);
  EXPECT_EQ(kept.scale, 100);
  {
    dw::test::ModalDriver<CPrintDialogX> driver(answer(wxID_OK));
    EXPECT_TRUE(RunSectionPrintDialog(kept, m_frame, method, printer));
  }
  EXPECT_TRUE(method.byScaling);
  EXPECT_EQ(method.scale, 60);
  EXPECT_TRUE(kept.byScaling);
  EXPECT_EQ(kept.scale, 60);
  // No printer was chosen, so no pages either: the job is every page.
  EXPECT_TRUE(printer.GetAllPages());
  EXPECT_FALSE(printer.GetSelection());
  EXPECT_EQ(printer.GetFromPage(), 1);
  EXPECT_EQ(printer.GetToPage(), 3);
}

TEST_F(AppCommandWindows, SectionViewsComeForwardAndANormalViewWithoutAFormatAsksFirst) {
  EXPECT_FALSE(Enabled(dw::shell::kCommandConfirmationView));
  CHxDocument* doc = OpenFixture();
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
  doc->Core().Layouts().SetCheckPageNo(5);
  g_viewEvents.clear();
  Command(dw::shell::kCommandConfirmationView);
  EXPECT_EQ(Tabs(), before + 2);
  EXPECT_EQ(m_frame->GetDocumentTabs()->GetSelection(), opened);
  EXPECT_EQ(doc->Core().Layouts().GetCheckPageNo(), 5);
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

  auto* doc = dynamic_cast<CHxDocument*>(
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
  EXPECT_EQ(core.Layouts().GetOutputPageNo(), 1);
  EXPECT_EQ(core.Layouts().GetOutputPage().get_drawfname(), dw::TextFromPath(user / "form" / "sample.hxd"));
  EXPECT_GT(core.Layouts().GetOutputPage().GetEntSize(), 100);
}

TEST_F(AppCommandWindows, ManholeDatabaseGoesToTheDocumentsCatalogueDialog) {
  EXPECT_FALSE(Enabled(kCommandManholeDb));
  CHxDocument* doc = OpenFixture();
  ASSERT_NE(doc, nullptr);
  EXPECT_FALSE(Enabled(kCommandManholeDb));  // no catalogue dialog lent to the document
  CAnsweringCatalogue catalogue;
  doc->Core().Catalogues().SetCatalogueDialogs(&catalogue);
  ASSERT_TRUE(Enabled(kCommandManholeDb));
  Command(kCommandManholeDb);
  EXPECT_EQ(catalogue.calls, 1);
  EXPECT_FALSE(doc->IsModified());  // Cancel
  catalogue.answer = dw::doc::kDialogOk;
  Command(kCommandManholeDb);
  EXPECT_EQ(catalogue.calls, 2);
  EXPECT_TRUE(doc->IsModified());
}

// A system setting file with one conversion set of route, connected route, manhole and length
// fields, made the program's.
fs::path UseConversionSetFile(const fs::path& folder, dw::shell::CHxSettings& settings) {
  const fs::path parameters = folder / "hxsys.ini";
  {
    std::ofstream out(parameters, std::ios::binary);
    out << "[ConvertControl]\r\nRegistSet=1\r\nOrder=0\r\nActiveSet=1\r\n"
           "[C1]\r\nName=Routes\r\nFormat=1\r\nFields=1,3,8,45\r\nCols=4,4,4,6.2\r\n";
  }
  dw::platform::ini::ClearProfileCache();
  settings.m_supportFiles.SetDefault();
  EXPECT_TRUE(settings.m_supportFiles.SetSupportFilePath(CSupportFilePathParam::PATH_HXSYS_FILE,
                                                         dw::TextFromPath(parameters)));
  return parameters;
}

TEST_F(AppCommandWindows, ConversionFileCommandsFollowTheWebAndPassTheSetToTheConverter) {
  const fs::path parameters = UseConversionSetFile(m_folder, m_settings);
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

  CHxDocument* doc = OpenFixture();
  ASSERT_NE(doc, nullptr);
  dw::doc::CHxDoc& core = doc->Core();
  const int32_t web = core.GetCurWebId();
  ASSERT_NE(web, 0);
  m_frame->SelectTreeWeb(static_cast<uint32_t>(web));
  dw::IdList routes;
  core.GetObjectManager()->GetRouteIdList(web, routes);
  ASSERT_FALSE(routes.empty());
  // The program's stand-in for the set dialog says that it is not there; nothing is written.
  ASSERT_TRUE(Enabled(kCommandExportConversion));
  Command(kCommandExportConversion);
  EXPECT_EQ(m_ui.shownMessages.size(), 1u);
  m_ui.shownMessages.clear();
  EXPECT_TRUE(files.proposed.empty());
  // With the dialog a web with routes takes no import.
  CAnsweringConversionSets sets;
  SetConversionSetDialog(&sets);
  EXPECT_FALSE(Enabled(kCommandImportConversion));
  EXPECT_TRUE(Enabled(kCommandExportConversion));

  // Cancel reads nothing.
  EXPECT_EQ(ImportConversionFile(core, sets, dw::TextFromPath(parameters), L""), -1);
  EXPECT_FALSE(doc->IsModified());
  sets.ok = true;
  // The program's record definitions, which the records the file makes start from.
  auto* definitions = new CObDefManager;
  std::wstring definitionsMessage;
  ASSERT_TRUE(definitions->ReadDefFile(dw::TextFromPath(fs::path(DW_SUPPORT_DIR) / "zudata_default.txt"), definitionsMessage));
  CObjectManager().ReSetDefManager(definitions);
  struct Restore {
    ~Restore() { CObjectManager().ReSetDefManager(new CObDefManager); }
  } restore;
  files.answers = {dw::TextFromPath(input)};
  EXPECT_EQ(ImportConversionFile(core, sets, dw::TextFromPath(parameters), L""), 1);
  EXPECT_TRUE(doc->IsModified());
  ASSERT_EQ(pane.shownTexts.size(), 1u);  // the converter's own result, in the message pane
  EXPECT_TRUE(m_ui.shownMessages.empty());  // the coefficient sets merged
  // The file's two routes joined the web's, "71" with its two spans flowing into "72".
  dw::IdList after;
  core.GetObjectManager()->GetRouteIdList(web, after);
  EXPECT_EQ(after.size(), routes.size() + 2);
  const int32_t r71 = core.GetObjectManager()->GetRouteIdFromRouteNum(L"71", web);
  const int32_t r72 = core.GetObjectManager()->GetRouteIdFromRouteNum(L"72", web);
  ASSERT_NE(r71, 0);
  ASSERT_NE(r72, 0);
  EXPECT_EQ(core.GetObjectManager()->GetRouteObjectOriginal(r71)->GetConnectId(), static_cast<uint32_t>(r72));
  dw::IdList spans71;
  core.GetObjectManager()->GetSortSpanInRoute(r71, spans71, false);
  EXPECT_EQ(spans71.size(), 2u);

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

  // Not in slave mode.
  m_settings.m_bMasterMode = false;
  EXPECT_FALSE(Enabled(kCommandExportConversion));
  m_settings.m_bMasterMode = true;
  SetConversionSetDialog(nullptr);
}

// ---- the commands whose windows other parts of the program build

TEST_F(AppCommandWindows, DigitSettingsEditACopyOfTheWebsRecordAndOnlyOkWritesIt) {
  EXPECT_FALSE(Enabled(kCommandSheetDigits));
  EXPECT_FALSE(Enabled(kCommandDrawDigits));
  CHxDocument* doc = OpenFixtureWithWebSelected();
  ASSERT_NE(doc, nullptr);
  ASSERT_TRUE(Enabled(kCommandSheetDigits));
  ASSERT_TRUE(Enabled(kCommandDrawDigits));
  CObjectManager* store = doc->Core().GetObjectManager();
  const int32_t web = doc->Core().GetCurWebId();
  dw::IdList sheets, draws;
  ASSERT_TRUE(store->GetSheetfigIdList(web, sheets) && !sheets.empty());
  ASSERT_TRUE(store->GetDrawfigIdList(web, draws) && !draws.empty());
  const auto sheetDigits = [&] { return store->GetSheetfigObjectOriginal(sheets.front())->GetSubAttribute(L"sfspanlenfig"); };
  const std::wstring before = sheetDigits();
  ASSERT_NE(before, L"4");

  CScriptedDigitDialogs dialogs;
  SetPortCommandWindows({.digits = &dialogs});
  // Cancel: the record and the document stay as they were.
  Command(kCommandSheetDigits);
  EXPECT_EQ(dialogs.sheetCalls, 1);
  EXPECT_EQ(dialogs.rowsShown, 27u);
  EXPECT_EQ(sheetDigits(), before);
  EXPECT_FALSE(doc->IsModified());
  // OK writes the rows back into the web's record.
  dialogs.ok = true;
  Command(kCommandSheetDigits);
  EXPECT_EQ(sheetDigits(), L"4");
  EXPECT_TRUE(doc->IsModified());
  Command(kCommandDrawDigits);
  EXPECT_EQ(dialogs.rowsShown, 28u);
  EXPECT_EQ(store->GetDrawfigObjectOriginal(draws.front())->GetSubAttribute(L"dfspanlenfig"), L"4");
  EXPECT_TRUE(TakeShownMessages().empty());

  // A web without its record: the error box, and no dialog.
  ASSERT_TRUE(store->DeleteDrawfigObject(draws.front()));
  Command(kCommandDrawDigits);
  EXPECT_EQ(dialogs.drawCalls, 1);
  EXPECT_EQ(TakeShownMessages(), std::vector<std::wstring>{dw::shell::LoadShellString(dw::shell::IDS_DRAW_DIGITS_MISSING)});

  // The program's stand-in says the window is not there and writes nothing.
  SetPortCommandWindows({});
  doc->Modify(false);
  Command(kCommandSheetDigits);
  EXPECT_EQ(TakeShownMessages(), NotAvailable());
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(AppCommandWindows, WebImportExportAndCloneGoThroughTheirWorkersAndTheTreeShowsNewWebs) {
  UseShippedDefinitions();
  EXPECT_FALSE(Enabled(kCommandImportData));
  EXPECT_FALSE(Enabled(kCommandExportData));
  CHxDocument* doc = OpenFixtureWithWebSelected();
  ASSERT_NE(doc, nullptr);
  const size_t webs = TreeWebCount();
  ASSERT_EQ(webs, 2u);
  CScriptedWebWorkers workers;
  SetPortCommandWindows({.webExchange = &workers, .cloner = &workers});
  ASSERT_TRUE(Enabled(kCommandImportData));
  ASSERT_TRUE(Enabled(kCommandExportData));
  ASSERT_TRUE(Enabled(kCommandCloneWeb));

  Command(kCommandExportData);
  EXPECT_EQ(workers.exports, 1);
  Command(kCommandImportData);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(TreeWebCount(), webs + 1);

  // A cancelled clone changes nothing; a created web marks the project and joins the tree.
  doc->Modify(false);
  Command(kCommandCloneWeb);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(TreeWebCount(), webs + 1);
  workers.cloneAnswer = 0;
  Command(kCommandCloneWeb);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(TreeWebCount(), webs + 2);
  EXPECT_TRUE(TakeShownMessages().empty());

  // Import and clone are full-mode commands; export is not.
  m_settings.m_bMasterMode = false;
  EXPECT_FALSE(Enabled(kCommandImportData));
  EXPECT_FALSE(Enabled(kCommandCloneWeb));
  EXPECT_TRUE(Enabled(kCommandExportData));
  m_settings.m_bMasterMode = true;

  // The program's stand-ins: a message, and the store keeps its webs.
  SetPortCommandWindows({});
  dw::IdList before, after;
  doc->Core().GetObjectManager()->GetWebIdList(before);
  for (const int32_t id : {kCommandImportData, kCommandExportData, kCommandCloneWeb}) {
    Command(id);
    EXPECT_EQ(TakeShownMessages(), NotAvailable()) << id;
  }
  doc->Core().GetObjectManager()->GetWebIdList(after);
  EXPECT_EQ(before, after);
}

// The program's exchange windows behind the commands: Clone Web opens the copy dialog (872) and
// the copy joins the tree; the conversion-set dialog (809) answers the set of the chosen name.
TEST_F(AppCommandWindows, TheProgramsExchangeWindowsServeCloneAndTheConversionSets) {
  UseShippedDefinitions();  // the copy's creates take the store's defaults
  CHxDocument* doc = OpenFixtureWithWebSelected();
  ASSERT_NE(doc, nullptr);
  const size_t webs = TreeWebCount();
  // The fixture's spans carry no area sets, without which a span is not copied.
  CObjectManager* store = doc->Core().GetObjectManager();
  dw::RecordPtrList<CSpan> spans;
  store->GetSpanObjectListFromWeb(doc->Core().GetCurWebId(), spans);
  for (const CSpan* span : spans) {
    dw::IdList sets;
    if (!store->GetAreaSetIdList(static_cast<int32_t>(span->GetObjectId()), sets))
      ASSERT_NE(nullptr, store->CreateAreaSet(static_cast<int32_t>(span->GetObjectId()), dw::KeyValueArray{}));
  }
  CProgramWebCloner cloner;
  SetPortCommandWindows({.cloner = &cloner});
  dw::test::ModalDriver<dw::exchange::CCopyWebDlg> copy([](dw::exchange::CCopyWebDlg* dialog) {
    dialog->NameField()->SetValue(L"Clone");
    dw::test::ClickId(dialog, wxID_OK);
  });
  Command(kCommandCloneWeb);
  EXPECT_TRUE(copy.Acted());
  EXPECT_NE(0, store->GetWebIdFormName(L"Clone"));
  EXPECT_EQ(TreeWebCount(), webs + 1);
  EXPECT_TRUE(doc->IsModified());
  SetPortCommandWindows({});

  const fs::path system = m_folder / "sets.ini";
  std::ofstream(system) << "[ConvertControl]\nRegistSet=2\nActiveSet=2\n[C1]\nName=First\n[C2]\nName=Second\n";
  dw::platform::ini::ClearProfileCache();
  CProgramConversionSets sets;
  dw::test::ModalDriver<dw::exchange::CDlgCsvSet> choose([](dw::exchange::CDlgCsvSet* dialog) {
    dialog->Order(3)->SetValue(true);
    dw::test::ClickId(dialog, wxID_OK);
  });
  int32_t number = 0, order = -1;
  EXPECT_TRUE(sets.Choose(dw::TextFromPath(system), number, order));
  EXPECT_EQ(2, number);
  EXPECT_EQ(3, order);
}

TEST_F(AppCommandWindows, PlotterAndMacroSettingsWorkOnTheSystemSettingFile) {
  const fs::path system = m_folder / "hxsys.ini";
  const std::string original = "[Control]\r\nOriginal=1\r\n";
  dw::test::WriteWholeFile(system, original);
  const fs::path plotter = m_folder / "plotter.ini";
  dw::test::WriteWholeFile(plotter, "[Control]\r\nActivePlotter=1,1\r\n");
  dw::platform::ini::ClearProfileCache();
  m_settings.m_supportFiles.SetDefault();
  ASSERT_TRUE(m_settings.m_supportFiles.SetSupportFilePath(CSupportFilePathParam::PATH_HXSYS_FILE,
                                                           dw::TextFromPath(system)));
  // Both need no project.
  EXPECT_TRUE(Enabled(kCommandPlotSettings));
  EXPECT_TRUE(Enabled(kCommandAutoStringMacros));

  // Without the windows: a message, and neither file changes.
  Command(kCommandPlotSettings);
  Command(kCommandAutoStringMacros);
  EXPECT_EQ(TakeShownMessages().size(), 2u);
  EXPECT_EQ(dw::test::ReadWholeFile(system), original);
  EXPECT_FALSE(fs::exists(m_folder / "hxsys.bak"));

  CScriptedSettingDialogs dialogs;
  dialogs.plotterFile = dw::TextFromPath(plotter);
  SetPortCommandWindows({.plotSettings = &dialogs, .macros = &dialogs});
  Command(kCommandPlotSettings);
  EXPECT_EQ(dialogs.shownPlotter, std::make_pair(1, 1));
  dw::platform::ini::ClearProfileCache();
  EXPECT_EQ(dw::platform::ini::GetPrivateProfileString(L"Control", L"ActivePlotter", L"", dialogs.plotterFile), L"2,3");
  Command(kCommandAutoStringMacros);
  // The backup held the file as it was before the dialog wrote it.
  EXPECT_EQ(dialogs.backupWhenWritten, original);
  EXPECT_EQ(dw::test::ReadWholeFile(m_folder / "hxsys.bak"), original);
  EXPECT_EQ(dw::test::ReadWholeFile(system), "[Control]\r\nWritten=1\r\n");
  EXPECT_EQ(dialogs.readFiles, (std::vector<std::wstring>{dw::TextFromPath(system), dw::TextFromPath(system)}));
  EXPECT_TRUE(TakeShownMessages().empty());
}

TEST_F(AppCommandWindows, OutputCommandsRunTheDocumentsOutputsAndOpenWhatTheyWrote) {
  UseShippedDefinitions();
  const std::vector<int32_t> outputs = {32823, 33006, 33373, 32867};
  for (const int32_t id : outputs) EXPECT_FALSE(Enabled(id)) << id;
  CHxDocument* doc = OpenFixtureWithWebSelected();
  ASSERT_NE(doc, nullptr);
  CScriptedOutputWindows windows;
  windows.listFile = dw::TextFromPath(m_folder / "list.txt");
  SetSheetCommandWindows(&windows, &windows);
  EXPECT_TRUE(Enabled(32823));
  EXPECT_TRUE(Enabled(33006));
  EXPECT_TRUE(Enabled(32867));
  // Multiple output waits for a flow-report arrangement with areas.
  EXPECT_FALSE(Enabled(33373));
  CObjectManager* store = doc->Core().GetObjectManager();
  const CSheetarang* arrangement = store->CreateSheetarang(dw::KeyValueArray{CKeyValue(L"sarangtype", L"0")});
  ASSERT_NE(arrangement, nullptr);
  store->CreateSheetarea(static_cast<int32_t>(arrangement->GetObjectId()), dw::KeyValueArray{});
  EXPECT_TRUE(Enabled(33373));

  Command(32823);
  Command(33006);
  EXPECT_EQ(windows.areaDialogs, (std::vector<bool>{false, true}));
  Command(33373);
  EXPECT_EQ(windows.multipleDialogs, 1);
  EXPECT_TRUE(windows.launched.empty());
  // The data list is written as ".csv" and opened with the spreadsheet program.
  Command(32867);
  const fs::path list = m_folder / "list.csv";
  EXPECT_TRUE(fs::exists(list));
  ASSERT_EQ(windows.launched.size(), 1u);
  EXPECT_EQ(windows.launched[0], std::make_pair(std::wstring(L"/opt/sheet/bin/sheet"), dw::TextFromPath(list)));
  // (The writer says which of the fixture's spans, which have no pipe sections, it could not
  // set up for calculation.)
  TakeShownMessages();

  // The program's windows: Output Flow Report (931), Output Quantity Ledger Sheet (868),
  // multiple output (3381) and the data list (810) open (cancelled here) and start nothing.
  SetSheetCommandWindows(nullptr, nullptr);
  const std::pair<int32_t, uint32_t> dialogs[] = {{32823, dw::outdlg::IDS_FR_TITLE_FLOW_REPORT},
                                                  {33006, dw::outdlg::IDS_FR_TITLE_LEDGER},
                                                  {33373, dw::outdlg::IDS_FR_TITLE_MULTIPLE}};
  for (const auto& [id, title] : dialogs) {
    std::wstring shown;
    // The dialogs' classes live in a library of their own: the driver knows them by their title.
    dw::test::ModalDriver<wxDialog> driver([&shown](wxDialog* dialog) {
      shown = dialog->GetTitle().ToStdWstring();
      dialog->EndModal(wxID_CANCEL);
    });
    Command(id);
    EXPECT_EQ(shown, dw::outdlg::LoadFlowReportString(title)) << id;
  }
  EXPECT_TRUE(TakeShownMessages().empty());
  std::wstring listTitle;
  dw::test::ModalDriver<wxDialog> listDriver([&listTitle](wxDialog* dialog) {
    listTitle = dialog->GetTitle().ToStdWstring();
    dialog->EndModal(wxID_CANCEL);
  });
  Command(32867);
  EXPECT_EQ(listTitle, dw::exchange::LoadExchangeString(dw::exchange::IDS_LOGOUT_CAPTION));
  EXPECT_TRUE(TakeShownMessages().empty());
  EXPECT_EQ(windows.launched.size(), 1u) << "a cancelled list opens nothing";
}

// Every command of both looks that one of the application's binders gives an update rule is
// left to the application by the main window: otherwise the window's own rule (the active tab's,
// or off) would hide the application's.
TEST_F(AppCommandWindows, TheMainWindowLeavesEveryCommandWithAnApplicationRuleToTheApplication) {
  wxEvtHandler application;
  BindDocumentCommands(application);
  BindApplicationCommands(application, m_print, &m_defaults);
  BindConversionCommands(application, [] { return std::wstring(); });
  BindSheetCommands(application);
  BindPortCommands(application);
  BindDesignCommands(application);
  BindDataEntryCommands(application, DataEntryBinding{});
  std::set<int32_t> ids;
  for (const int32_t id : dw::shell::RibbonCommandIds(dw::shell::GetRibbonLayout(dw::Language::English))) ids.insert(id);
  for (const auto& bar : dw::shell::ClassicToolbars(dw::Language::English)) {
    for (const auto& element : bar.elements) ids.insert(element.id);
  }
  const std::set<int32_t> left = MainWindowApplicationCommands();
  int ruled = 0;
  for (const int32_t id : ids) {
    wxUpdateUIEvent asked(ToolkitCommandId(id));
    if (!application.ProcessEvent(asked)) continue;
    ++ruled;
    EXPECT_TRUE(left.contains(id)) << "command " << id << " has an application rule the main window hides";
  }
  EXPECT_GT(ruled, 40);
}

}  // namespace

// Data Entry/Web opens the program's web frame on the current web (once per web), and Windows
// lists the document tabs and brings the chosen one forward.
TEST_F(AppCommandWindows, WebCommandOpensTheRouteTreeAndWindowsBringsATabForward) {
  BindWebFrameCommand();
  EXPECT_TRUE(Enabled(33025));  // no window: the list is empty
  CHxDocument* doc = OpenFixture();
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
  // The tab names the web (and the route selected in its tree).
  const wxString tabTitle = tabs->GetPageText(static_cast<size_t>(webPage));
  EXPECT_EQ(tabTitle, dw::ToWx(view->Client()->Title()));
  EXPECT_NE(tabTitle.Find(tree->GetItemText(root)), wxNOT_FOUND) << tabTitle;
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

// An import into an empty web shows its routes in the web's open route tree.
TEST_F(AppCommandWindows, ConversionImportRebuildsTheOpenRouteTreeOfItsWeb) {
  UseShippedDefinitions();
  UseConversionSetFile(m_folder, m_settings);
  const fs::path input = m_folder / "in.csv";
  {
    std::ofstream out(input, std::ios::binary);
    out << "1,2,A1,10.0\r\n1,2,A2,12.0\r\n2,,B1,5.0\r\n";
  }
  BindWebFrameCommand();
  BindConversionCommands(m_commands, [this] { return dw::TextFromPath(m_folder); });
  CAnsweringConversionSets sets;
  sets.ok = true;
  SetConversionSetDialog(&sets);
  struct Unlend {
    ~Unlend() { SetConversionSetDialog(nullptr); }
  } unlend;
  dw::test::CScriptedPathChooser files;
  dw::CPathChooserScope chooserScope(files);
  dw::CScriptedMessageOutput pane;
  dw::CMessageOutputScope paneScope(pane);

  CHxDocument* doc = OpenFixture();
  ASSERT_NE(doc, nullptr);
  int32_t empty = 0;
  ASSERT_TRUE(doc->Core().GetObjectManager()->CreateWeb(0, dw::KeyValueArray{CKeyValue(L"webname", L"Empty")}, &empty));
  m_frame->RebuildProjectTree();
  m_frame->SelectTreeWeb(static_cast<uint32_t>(empty));
  ASSERT_EQ(doc->Core().GetCurWebId(), empty);
  Command(32794);
  auto* frame = dynamic_cast<CWebFrame*>(Tabs() > 0 ? m_frame->GetDocumentTabs()->GetCurrentPage() : nullptr);
  auto* view = frame != nullptr ? dynamic_cast<CWebView*>(frame->GetActiveView()) : nullptr;
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Client(), nullptr);
  wxTreeCtrl* tree = view->Client()->Pane()->Tree();
  EXPECT_EQ(tree->GetChildrenCount(tree->GetRootItem(), true), 0u);

  ASSERT_TRUE(Enabled(kCommandImportConversion));
  files.answers = {dw::TextFromPath(input)};
  Command(kCommandImportConversion);
  dw::IdList routes;
  doc->Core().GetObjectManager()->GetRouteIdList(empty, routes);
  ASSERT_EQ(routes.size(), 2u);
  // Route 1 flows into route 2: both in the tree, one under the other.
  EXPECT_EQ(tree->GetChildrenCount(tree->GetRootItem(), true), 2u);
}
