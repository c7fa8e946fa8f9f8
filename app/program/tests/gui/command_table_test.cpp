// Every command of the application's and the main window's command tables, inside the main
// window with the program's own document template (its frame and view pairs as the program
// registers them), the windows the program lends and the update rules of every binder the
// program binds: each command has a place a person reaches (ribbon, classic menu or toolbar, the
// project view's popup or its keys), and its state, asked as the menus and the ribbon ask it
// (an update request to the main window, which leaves the application's commands to the
// application), is what its rule says with no project, a project without webs, a project with
// webs and its root chosen, a web without routes chosen, a designed web chosen, and that web in
// slave mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/event.h>
#include <wx/treectrl.h>

#include "app/calcdialogs/wx/calc_dialogs.h"
#include "app/calcdialogs/wx/design_dialogs.h"
#include "app/calcdialogs/wx/renumber_dialogs.h"
#include "app/document/doc_catalogues.h"
#include "app/document/doc_network.h"
#include "app/document/layout_ports.h"
#include "app/document/tests/doc_test_support.h"
#include "app/document/tests/network_fixture.h"
#include "app/gridviews/data_entry_frames.h"
#include "app/gridviews/net_grid_views.h"
#include "app/gridviews/node_views.h"
#include "app/gridviews/ratioset_view.h"
#include "app/objectgrids/wx/objectgrid_views.h"
#include "app/outputs/wx/ravid_view.h"
#include "app/panes/wx/web_frame.h"
#include "app/panes/wx/web_frame_view.h"
#include "app/program/app_commands.h"
#include "app/program/conversion_commands.h"
#include "app/program/design_commands.h"
#include "app/program/hx_doc_manager.h"
#include "app/program/hx_document.h"
#include "app/program/method_list_command.h"
#include "app/program/port_commands.h"
#include "app/program/settings_commands.h"
#include "app/program/sheet_commands.h"
#include "app/program/tests/gui/program_window_fixture.h"
#include "app/rangevalues/range_data_windows.h"
#include "app/shell/model/ob_default_project.h"
#include "app/shell/model/project_tree_model.h"
#include "app/shell/model/ribbon_layout.h"
#include "app/shell/model/template_pairs.h"
#include "app/shelldialogs/layout_windows.h"
#include "base/files/path_text.h"
#include "base/support/support_path_param.h"
#include "entities/network/hx_points.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "widgets/app/sdmv_template.h"
#include "widgets/app/toolkit_command_ids.h"

// The X headers that some windows bring define Above, which a solver header of the next test
// file of this program names a function.
#undef Above

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace command_table_test {

namespace fs = std::filesystem;
using dw::doc::test::U8;

// What is open and chosen when a command is asked, in the order of a rule's columns.
enum Situation { NoProject, NoWebs, RootChosen, EmptyWebChosen, DesignedWebChosen, DesignedWebSlave, kSituations };
const char* const kSituationNames[kSituations] = {
    "no project", "a project without webs", "a project with webs, its root chosen", "a web without routes chosen",
    "a web with spans chosen", "a web with spans chosen in slave mode"};

// A rule in words and its state in each situation.
struct Rule {
  const char* words;
  bool on[kSituations];
};
const Rule kAlways{"always", {true, true, true, true, true, true}};
const Rule kFullMode{"full mode", {true, true, true, true, true, false}};
const Rule kProject{"a project is open", {false, true, true, true, true, true}};
const Rule kProjectFullMode{"a project is open, in full mode", {false, true, true, true, true, false}};
const Rule kProjectHasWebs{"the project has webs", {false, false, true, true, true, true}};
const Rule kWeb{"a web is chosen in the project tree", {false, false, false, true, true, true}};
const Rule kWebFullMode{"full mode and a web is chosen", {false, false, false, true, true, false}};
const Rule kSpans{"a web with spans is chosen", {false, false, false, false, true, true}};
const Rule kSpansFullMode{"full mode and a web with spans is chosen", {false, false, false, false, true, false}};
const Rule kWebWithoutSpansFullMode{"the project has webs, full mode, a web is chosen and it has no spans",
                                    {false, false, false, true, false, false}};
// After the open the first web is the current one, and choosing the root keeps it current.
const Rule kCurrentWeb{"a project is open and its current web exists", {false, false, true, true, true, true}};
// None of these projects has page layouts, laid-out sheet arrangements or a copied web.
const Rule kPageLayouts{"a project with page layouts is open", {false, false, false, false, false, false}};
const Rule kPageLayoutsFullMode{"full mode and a project with page layouts is open",
                                {false, false, false, false, false, false}};
const Rule kLaidOutSheets{"a web with spans is chosen and the project has laid-out sheet arrangements",
                          {false, false, false, false, false, false}};
const Rule kCopiedWeb{"the copied web exists", {false, false, false, false, false, false}};

struct CommandRow {
  int32_t id;
  const char* name;
  const Rule& rule;
  bool classicOnly = false;  // a classic toolbar's toggle: the ribbon look has none
};

// The application's files, project, webs and tools; its design, sheet, section and settings
// commands; the data-entry and assist commands; the main window's own.
const CommandRow kCommands[] = {
    {32832, "New Project", kFullMode},
    {32833, "Open Project", kAlways},
    {32964, "Close Project", kProjectFullMode},  // the project has its record
    {32834, "Save Project", kProject},
    {32835, "Save As Project", kProject},
    {57606, "Print Setup", kAlways},
    {32776, "New Web", kProjectFullMode},
    {32777, "Delete Web", kWebFullMode},
    {32778, "Import Data", kProjectFullMode},
    {32779, "Export Data", kProjectHasWebs},
    {33013, "Clone Web", kSpansFullMode},
    {32781, "Import Conversion File", kWebWithoutSpansFullMode},
    {32782, "Export Conversion File", kSpansFullMode},
    {33008, "Export Analysis Tool", kSpansFullMode},
    {33010, "Water Elevation Profile for Runoff Analysis Settings", kSpansFullMode},
    {33011, "Analysis Option Settings", kSpansFullMode},
    {32867, "Output Data List", kSpans},
    {32789, "Edit Project Info", kProject},
    {32790, "Edit Web Info", kWeb},
    {32788, "Edit Coefficient Set", kProject},
    {32791, "Edit Manhole DB", kProject},
    {32792, "Edit Flow Calculation Method", kProject},
    {33357, "Edit Longitudinal Section Format", kAlways},
    {33358, "Edit Pipe Section DB (program)", kAlways},
    {33359, "Edit Manhole DB (program)", kAlways},
    {57664, "About", kAlways},
    {32841, "Longitudinal Design View", kSpans},
    {32842, "Calculate", kSpans},
    {32843, "Hydraulic Gradeline", kSpans},
    {32844, "Pipe Bottom Inverse Calculation", kSpans},
    {32882, "Longitudinal Design Parameter", kSpans},
    {32821, "Calculation Sheet Output Digits", kSpans},
    {32996, "Flow Report Layout", kSpans},
    {32823, "Output Flow Report", kSpans},
    {33373, "Output Multiple Flow Reports", kLaidOutSheets},
    {33005, "Quantity Ledger Sheet Layout", kSpans},
    {33006, "Output Quantity Ledger Sheet", kSpans},
    {32845, "Confirmation Longitudinal Section View", kSpans},
    {32825, "Longitudinal Section Output Digits", kSpans},
    {32995, "Layout Group", kProjectFullMode},          // the layout state is above 0 with a project
    {32851, "Longitudinal Section Layout", kProjectFullMode},
    {32826, "Longitudinal Section View", kPageLayouts},
    {32836, "Longitudinal Section View (Specify Page)", kPageLayoutsFullMode},
    {32859, "Drawing Parameters", kAlways},
    {32992, "Auto String Macro Settings", kAlways},
    {33220, "Preferences", kAlways},
    {32774, "File Read/Save Settings", kAlways},
    {32831, "File Management", kProject},
    {32837, "Grid View Display Items", kAlways},
    {32869, "Grid Behavior Settings", kAlways},
    {32794, "Data Entry, Web", kWeb},
    {32795, "Data Entry, Route", kWeb},
    {32796, "Data Entry, Span", kSpans},
    {32797, "Data Entry, Manhole", kSpans},
    {32798, "Data Entry, Out-of-area Inflow", kSpans},
    {32799, "Data Entry, Fixed Outflow", kSpans},
    {32800, "Data Entry, Underground Facility", kSpans},
    {32801, "Data Entry, Ground Level Change Point", kSpans},
    {32802, "Data Entry, House Connection", kSpans},
    {32803, "Data Entry, Area/Households", kSpans},
    {32848, "Data Entry, End Point Manhole", kSpans},
    {32999, "Data Entry, Range Data", kSpans},
    {33012, "Data Entry, Graphic Data", kSpans},
    {32816, "Change Route Number", kWeb},
    {32817, "Change Manhole Number", kWeb},
    {32818, "Setting Extra Number", kWeb},
    {32988, "Change Ground Level Change Point Station Number", kWeb},
    {32987, "Auto-generate Ground Level Change Point", kWebFullMode},
    {32849, "Setting Stepped Junction", kSpans},
    {33000, "Auto-setting Range Data", kSpansFullMode},
    {32960, "web Copy", kCurrentWeb},
    {32962, "web Paste", kCopiedWeb},
    {32963, "web Delete", kWeb},
    {33001, "Contact us", kAlways},
    {33002, "Web Site", kAlways},
    {33003, "FAQ", kAlways},
    {33025, "Windows", kAlways},
    {57666, "Help", kAlways},
    {57665, "Exit", kAlways},
    {33180, "Project Explorer pane", kAlways},
    {33173, "Property pane", kAlways},
    {32903, "Project View pane", kAlways},
    {32904, "Message pane", kAlways},
    {33016, "Windows XP look", kAlways},
    {33020, "Office 2007 blue look", kAlways},
    {33021, "Office 2007 black look", kAlways},
    {33022, "Office 2007 silver look", kAlways},
    {33023, "Office 2007 aqua look", kAlways},
    {33024, "Windows 7 look", kAlways},
    {32890, "File toolbar", kAlways, true},
    {32891, "Edit toolbar", kAlways, true},
    {32892, "View toolbar", kAlways, true},
    {32893, "Project toolbar", kAlways, true},
    {32894, "Input data toolbar", kAlways, true},
    {32895, "Longitudinal design toolbar", kAlways, true},
    {32896, "Auxiliary toolbar", kAlways, true},
    {32897, "Statement of account toolbar", kAlways, true},
    {32898, "Longitudinal section drawing toolbar", kAlways, true},
    {32899, "System toolbar", kAlways, true},
    {32900, "Window toolbar", kAlways, true},
    {32901, "Help toolbar", kAlways, true},
};

// ---- places ----------------------------------------------------------------------------------

void GatherPlacedIds(const dw::shell::RibbonElement& element, std::set<int32_t>& ids) {
  if (element.id != 0) ids.insert(element.id);
  for (const dw::shell::RibbonElement& sub : element.menu) GatherPlacedIds(sub, ids);
}

// The project view's popups (the project's and a web's, in both modes) and its keys: Enter and
// a double click open the web's data view, Alt+Enter the web's or the project's information,
// Delete and Insert delete a web and make a new one.
std::set<int32_t> ProjectViewPlaces() {
  std::set<int32_t> ids = {32794, 32790, 32789, 32963, 32776, 32960, 32962};
  for (const bool slave : {false, true})
    for (const bool web : {false, true})
      for (const dw::shell::TreeMenuItem& item : dw::shell::TreeContextMenu(slave, web)) ids.insert(item.id);
  return ids;
}

std::set<int32_t> RibbonPlaces(dw::Language language) {
  std::set<int32_t> ids = ProjectViewPlaces();
  for (const int32_t id : dw::shell::RibbonCommandIds(dw::shell::GetRibbonLayout(language))) ids.insert(id);
  return ids;
}

std::set<int32_t> ClassicPlaces(dw::Language language) {
  std::set<int32_t> ids = ProjectViewPlaces();
  for (const dw::shell::ClassicToolbar& bar : dw::shell::ClassicToolbars(language)) {
    for (const dw::shell::RibbonElement& element : bar.elements) GatherPlacedIds(element, ids);
    ids.insert(bar.toggleCommand);
  }
  GatherPlacedIds(dw::shell::GetRibbonLayout(language).styleMenu, ids);
  ids.insert(57665);  // the File menu ends with Exit
  return ids;
}

TEST(CommandTable, EveryCommandHasAPlaceInBothLooksAndLanguages) {
  for (const dw::Language language : {dw::Language::English, dw::Language::Japanese}) {
    SCOPED_TRACE(language == dw::Language::English ? "English" : "Japanese");
    const std::set<int32_t> ribbon = RibbonPlaces(language);
    const std::set<int32_t> classic = ClassicPlaces(language);
    std::string missing;
    for (const CommandRow& row : kCommands) {
      if (!row.classicOnly && ribbon.count(row.id) == 0)
        missing += "\n  ribbon look: " + std::to_string(row.id) + " " + row.name;
      if (classic.count(row.id) == 0) missing += "\n  classic look: " + std::to_string(row.id) + " " + row.name;
    }
    EXPECT_TRUE(missing.empty()) << "on no menu, toolbar, tab, popup or key:" << missing;
  }
}

// ---- states ----------------------------------------------------------------------------------

// Webs "North" (route 1 of two spans and route 2 of one flowing into it, every span with its
// area set) and "East" (no route), in a project named "Basin"; or the project alone.
void WriteTableProject(const fs::path& file, bool withWebs) {
  CObjectManager store;
  dw::doc::test::BuildTwoWebProject(store, 16, 11);
  for (const int32_t web : {102, 107}) EXPECT_TRUE(store.DeleteWebObject(web));
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"prjname", L"Basin");
  if (withWebs) {
    dw::doc::test::CNetworkBuilder net(store);
    const int32_t north = net.Web(L"North");
    const int32_t trunk = net.Route(north, L"1", {10, 12});
    const int32_t branch = net.Route(north, L"2", {5}, trunk, L"1");
    net.Web(L"East");
    std::vector<int32_t> spans = net.Spans(trunk);
    for (const int32_t span : net.Spans(branch)) spans.push_back(span);
    for (const int32_t span : spans) {
      const int32_t id = store.GetNextObjectId();
      store.SetCurrentObjectId(id);
      dw::doc::test::Add<CAreaSet>(store, id, static_cast<uint32_t>(span));
    }
  }
  std::wstring error;
  EXPECT_TRUE(SavePipeDataFile(store, dw::TextFromPath(file), 16, error)) << U8(error);
}

class CommandStates : public ProgramWindowTest<CHxDocManager> {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    if (HasFatalFailure()) return;
    // The template's windows, as the program registers them.
    RegisterNetworkGridViews();
    RegisterObjectGridViews();
    RegisterRatiosetView();
    RegisterWebFrameView();
    RegisterNodeDataViews();
    RegisterRavidView();
    m_pairs = dw::shell::AvailableTemplatePairs(
        [](const char* name) { return wxClassInfo::FindClass(wxString::FromAscii(name)) != nullptr; });
    for (const dw::shell::TemplatePair& p : m_pairs) {
      m_template->AddFrmView(p.commandId, new CFrmViewPackage(wxClassInfo::FindClass(wxString::FromAscii(p.frameClass)),
                                                              wxClassInfo::FindClass(wxString::FromAscii(p.viewClass))));
    }
    // The windows the program lends its commands.
    SetDesignCommandWindows(&m_calcWindows, &m_renumberWindows, true);
    SetDesignParamWindows(&m_paramWindows);
    SetGradeLineWindow(&m_gradeWindow);
    SetRangeDataWindows(&m_rangeDataWindows);
    SetLayoutWindows(&m_layoutWindows);
    // The program's binders, in the program's order.
    BindDocumentCommands(m_application);
    BindSettingsCommandStates(m_application);
    BindDesignCommands(m_application);
    DataEntryBinding dataEntry;
    dataEntry.views = [this] { return m_template; };
    dataEntry.frame = [this] { return m_frame; };
    dataEntry.registered = [this](int32_t id) { return dw::shell::IsTemplateCommandAvailable(id, m_pairs); };
    dataEntry.state = [this] {
      dw::DataEntryState state;
      state.webSelected = WebSelected();
      state.webHasSpans = WebWithSpansSelected();
      state.fullMode = m_settings.m_bMasterMode;
      return state;
    };
    BindDataEntryCommands(m_application, std::move(dataEntry));
    BindApplicationCommands(m_application, m_print, &m_defaults);
    BindConversionCommands(m_application, [] { return std::wstring(); });
    BindSheetCommands(m_application);
    BindPortCommands(m_application);
    BindTemplateCommandStates(m_application,
                              [this](int32_t id) { return dw::shell::IsTemplateCommandAvailable(id, m_pairs); });
    // The application hands the commands to them, as the program's application does.
    wxTheApp->Bind(wxEVT_UPDATE_UI, &CommandStates::ToApplication<wxUpdateUIEvent>, this, kFirstToolkitCommand,
                   kLastToolkitCommand);
    wxTheApp->Bind(wxEVT_MENU, &CommandStates::ToApplication<wxCommandEvent>, this, kFirstToolkitCommand,
                   kLastToolkitCommand);
    // The commands the main window leaves to the application, as the program hands them over.
    std::set<int32_t> handled = MainWindowApplicationCommands();
    handled.insert({57664, 57666});
    handled.merge(SettingsCommandIds());
    handled.merge(MethodListCommandIds());
    m_frame->SetHandledElsewhere(std::move(handled));
    dw::doc::test::InstallEmptyDefaults();
    dw::test::Pump(50);
  }
  void TearDown() override {
    CloseProject();
    wxTheApp->Unbind(wxEVT_UPDATE_UI, &CommandStates::ToApplication<wxUpdateUIEvent>, this, kFirstToolkitCommand,
                     kLastToolkitCommand);
    wxTheApp->Unbind(wxEVT_MENU, &CommandStates::ToApplication<wxCommandEvent>, this, kFirstToolkitCommand,
                     kLastToolkitCommand);
    SetDesignCommandWindows(nullptr, nullptr);
    SetDesignParamWindows(nullptr);
    SetGradeLineWindow(nullptr);
    SetRangeDataWindows(nullptr);
    SetLayoutWindows(nullptr);
    // The catalogue dialogs the object-grid views' registration installed for every document.
    dw::doc::CDocCatalogues::SetProgramCatalogueDialogs(nullptr);
    m_settings.m_bMasterMode = true;
    CObjectManager().ReSetDefManager(new CObDefManager);
    ProgramWindowTest::TearDown();
  }
  void CloseProject() {
    if (CHxDocument* doc = GetProjectDocument()) {
      doc->Modify(false);
      m_manager->CloseDocument(doc, true);
    }
    dw::test::Pump(30);
  }
  bool Open(const fs::path& file) {
    auto* doc = dynamic_cast<CHxDocument*>(m_template->OpenDocumentFile(dw::TextFromPath(file), false, true));
    dw::test::Pump(50);
    return doc != nullptr;
  }
  bool Choose(const std::wstring& name) {
    int32_t id = 0;
    GetProjectDocument()->Core().Network().FindWebIdByName(name, id, 0);
    return id != 0 && m_frame->SelectProjectPaneItem(static_cast<uint32_t>(id));
  }
  // Opens and chooses what the situation says (slave mode after the open: the mode opens
  // projects of its own kind).
  void Enter(Situation situation) {
    m_settings.m_bMasterMode = true;
    switch (situation) {
      case NoProject: ASSERT_EQ(GetProjectDocument(), nullptr); return;
      case NoWebs:
        ASSERT_TRUE(Open(m_folder / "empty.hxx"));
        ASSERT_TRUE(m_frame->SelectProjectPaneItem(0));
        break;
      case RootChosen:
        ASSERT_TRUE(Open(m_folder / "webs.hxx"));
        ASSERT_TRUE(m_frame->SelectProjectPaneItem(0));
        break;
      case EmptyWebChosen:
        ASSERT_TRUE(Open(m_folder / "webs.hxx"));
        ASSERT_TRUE(Choose(L"East"));
        break;
      case DesignedWebChosen:
      case DesignedWebSlave:
        ASSERT_TRUE(Open(m_folder / "webs.hxx"));
        ASSERT_TRUE(Choose(L"North"));
        break;
      default: break;
    }
    m_settings.m_bMasterMode = situation != DesignedWebSlave;
    dw::test::Pump(30);
  }

  static constexpr int kFirstToolkitCommand = ToolkitCommandId(32768), kLastToolkitCommand = 32767;
  // The program's commands reach the binders' handler; one it does not answer goes on.
  template <class Event>
  void ToApplication(Event& event) {
    if (!m_application.ProcessEventLocally(event)) event.Skip();
  }

  wxEvtHandler m_application;
  std::vector<dw::shell::TemplatePair> m_pairs;
  PrintMethodChoice m_print;
  dw::shell::CObDefaultProject m_defaults;
  dw::calcdlg::CCalcWindows m_calcWindows{[] { return wxTheApp->GetTopWindow(); }, [] { return std::wstring(); }};
  dw::calcdlg::CRenumberWindows m_renumberWindows{
      [] { return wxTheApp->GetTopWindow(); }, [] { return std::wstring(); }, [] { return std::wstring(); }};
  dw::calcdlg::CDesignParamWindows m_paramWindows{[] { return wxTheApp->GetTopWindow(); }};
  dw::calcdlg::CGradeLineWindow m_gradeWindow{[] { return wxTheApp->GetTopWindow(); }};
  CRangeDataWindows m_rangeDataWindows;
  CLayoutWindows m_layoutWindows{[this]() -> const CSupportFilePath& { return m_settings.m_supportFiles; },
                                 [](int32_t) {}};
};

// Each command's state in each situation, as the main window gives it to its menus, toolbars
// and ribbon; every difference is listed with the command, the situation and the rule.
TEST_F(CommandStates, EveryCommandIsOnExactlyWhenItsRuleSays) {
  WriteTableProject(m_folder / "empty.hxx", false);
  WriteTableProject(m_folder / "webs.hxx", true);
  std::string differences;
  for (int situation = 0; situation < kSituations; ++situation) {
    SCOPED_TRACE(kSituationNames[situation]);
    Enter(static_cast<Situation>(situation));
    if (HasFatalFailure()) return;
    for (const CommandRow& row : kCommands) {
      const bool on = m_frame->IsCommandEnabled(row.id);
      if (on != row.rule.on[situation]) {
        differences += "\n  " + std::to_string(row.id) + " " + row.name + " is " + (on ? "on" : "off") + " with " +
                       kSituationNames[situation] + "; on when " + row.rule.words;
      }
    }
    CloseProject();
  }
  EXPECT_TRUE(differences.empty()) << differences;
}

// Once the layout dialog has saved page rows, the section view is on in both modes and the view
// at a chosen page in full mode only.
TEST_F(CommandStates, ThePageLayoutCommandsFollowTheSavedRowsAndTheMode) {
  WriteTableProject(m_folder / "webs.hxx", true);
  Enter(DesignedWebChosen);
  ASSERT_FALSE(HasFatalFailure());
  // The layout groups are records of the shipped definitions.
  auto* definitions = new CObDefManager;
  std::wstring message;
  ASSERT_TRUE(definitions->ReadDefFile(dw::TextFromPath(fs::path(DW_SUPPORT_DIR) / "zudata_default.txt"), message));
  CObjectManager().ReSetDefManager(definitions);
  // The layout dialog saves three rows.
  struct CSavingLayoutWindows : dw::doc::ILayoutPorts {
    bool SelectLayoutGroups(std::vector<dw::doc::CSelectLayoutData>&, std::wstring&) override { return false; }
    int32_t EditProfileLayout(CObjectManager&, int32_t, dw::doc::CHxDoc&, CProfileDrawPage&, const CProfileLayoutDat&,
                              int32_t& savedRows) override {
      savedRows = 3;
      return dw::doc::kDialogOk;
    }
    void SendCommandToMain(int32_t) override {}
  } saving;
  SetLayoutWindows(&saving);
  EXPECT_FALSE(m_frame->IsCommandEnabled(32826));
  EXPECT_FALSE(m_frame->IsCommandEnabled(32836));
  wxCommandEvent layout(wxEVT_MENU, ToolkitCommandId(32851));
  layout.SetEventObject(m_frame);
  m_frame->ProcessWindowEvent(layout);
  dw::test::Pump(30);
  ASSERT_EQ(GetProjectDocument()->Core().GetLayoutState(), 2);
  EXPECT_TRUE(m_frame->IsCommandEnabled(32826));
  EXPECT_TRUE(m_frame->IsCommandEnabled(32836));
  m_settings.m_bMasterMode = false;
  EXPECT_TRUE(m_frame->IsCommandEnabled(32826)) << "the section view is shown in slave mode too";
  EXPECT_FALSE(m_frame->IsCommandEnabled(32836)) << "the page choice is a full-mode command";
  m_settings.m_bMasterMode = true;
}

// The route commands of a web's window (its route tree's popup and keys, and the ribbon's web
// tab), asked through the main window as its menus ask them while that window is active.
TEST_F(CommandStates, TheWebWindowsRouteCommandsFollowItsTreeAndTheCopiedRoute) {
  WriteTableProject(m_folder / "webs.hxx", true);
  Enter(DesignedWebChosen);
  ASSERT_FALSE(HasFatalFailure());
  const size_t tabs = m_frame->GetDocumentTabs()->GetPageCount();
  wxCommandEvent open(wxEVT_MENU, ToolkitCommandId(32794));
  open.SetEventObject(m_frame);
  m_frame->ProcessWindowEvent(open);
  dw::test::Pump(50);
  ASSERT_EQ(m_frame->GetDocumentTabs()->GetPageCount(), tabs + 1);
  wxAuiNotebook* notebook = m_frame->GetDocumentTabs();
  auto* webFrame = dynamic_cast<CWebFrame*>(notebook->GetPage(static_cast<size_t>(notebook->GetSelection())));
  ASSERT_NE(webFrame, nullptr);
  auto* view = dynamic_cast<CWebView*>(webFrame->GetActiveView());
  ASSERT_TRUE(view != nullptr && view->Client() != nullptr);
  wxTreeCtrl* tree = view->Client()->Pane()->Tree();
  const wxTreeItemId root = tree->GetRootItem();
  ASSERT_TRUE(root.IsOk());
  wxTreeItemIdValue cookie;
  const wxTreeItemId trunk = tree->GetFirstChild(root, cookie);
  ASSERT_TRUE(trunk.IsOk());
  const wxTreeItemId branch = tree->GetFirstChild(trunk, cookie);
  ASSERT_TRUE(branch.IsOk()) << "route 2 flows into route 1";

  struct Step {
    const char* what;
    wxTreeItemId choose;
    bool copyFirst;  // route 1 copied before the item is chosen
    bool copy, paste, remove, makeLast, flowOrder;
  };
  const Step steps[] = {
      // Copy, Delete and Make Last need a route; Paste a copied route; the flow order routes
      // that flow into the item (the root: any route of the web).
      {"the root", root, false, false, false, false, false, true},
      {"route 1, with route 2 flowing into it", trunk, false, true, false, true, true, true},
      {"route 2, with nothing flowing into it", branch, false, true, false, true, true, false},
      {"the root after route 1 was copied", root, true, false, true, false, false, true},
  };
  struct Command {
    int32_t id;
    const char* name;
    bool Step::*on;
  };
  const Command commands[] = {{32967, "Copy Route", &Step::copy},          {32968, "Paste Route", &Step::paste},
                              {32969, "Delete Route", &Step::remove},      {32970, "Make This Route Last", &Step::makeLast},
                              {32986, "Change Flow Order", &Step::flowOrder}, {32985, "Change Flow Order All Route", &Step::flowOrder}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.copyFirst) {
      tree->SelectItem(trunk);
      dw::test::Pump(30);
      wxCommandEvent copy(wxEVT_MENU, ToolkitCommandId(32967));
      copy.SetEventObject(m_frame);
      m_frame->ProcessWindowEvent(copy);
      dw::test::Pump(30);
    }
    tree->SelectItem(step.choose);
    dw::test::Pump(30);
    for (const Command& command : commands)
      EXPECT_EQ(m_frame->IsCommandEnabled(command.id), step.*command.on) << command.id << " " << command.name;
  }
}

// ---- the longitudinal-section views ----------------------------------------------------------

// What the section view shows when a command is asked: the normal view on its first and its
// last page, the normal view waiting for the zoom window's first corner, the normal view in
// slave mode, and the confirmation view.
enum ViewSituation { FirstPage, LastPage, ZoomWindowWaits, ZoomBand, SlavePage, ConfirmationPage, kViewSituations };
const char* const kViewSituationNames[kViewSituations] = {
    "the section view on page 1 of 3", "the section view on page 3 of 3",
    "the section view waiting for the zoom window's corner", "the section view drawing the zoom window's rectangle",
    "the section view in slave mode", "the confirmation view on its page 1"};

struct ViewRule {
  const char* words;
  bool on[kViewSituations];
};
const ViewRule kViewAlways{"always", {true, true, true, true, true, true}};
const ViewRule kNotZoomBand{"off while the zoom window's rectangle is drawn", {true, true, true, false, true, true}};
const ViewRule kNoZoomWindow{"off in the zoom window", {true, true, false, false, true, true}};
const ViewRule kPrevPage{"off in the zoom window; on past page 1", {false, true, false, false, false, false}};
// The confirmation view lays out the chosen route on pages of its own (the trunk: more than one).
const ViewRule kNextPage{"off in the zoom window; on before the last page", {true, false, false, false, true, true}};
const ViewRule kFullModeOutput{"off in slave mode", {true, true, true, true, false, true}};
// The classic look refreshes at any time; the ribbon's view not while the rectangle is drawn.
const ViewRule kRefreshClassic{"always in the classic look", {true, true, true, true, true, true}};
// The document's gate (a project whose layout state is above 0, not in slave mode) holds over
// the view's own rule (the format list read, or the classic look), which the view meets here.
const ViewRule kLayoutDialog{"off in slave mode (the document's gate)", {true, true, true, true, false, true}};

struct ViewCommandRow {
  int32_t id;
  const char* name;
  const ViewRule& rule;
  bool confirmation;  // the confirmation view's tab holds it too
  bool classicMenu;   // the classic look's menu and toolbar hold it (else the view's popup, the wheel or F12)
  const ViewRule* classicRule = nullptr;  // where the classic look's rule differs
};

// The view's tab of the ribbon ("Longitudinal section", and "Confirmation Longitudinal Section"
// without the HPGL, the format and layout boxes and Layout): the page, format, view, output and
// print panels. The combo boxes are the ribbon's alone.
const ViewCommandRow kViewCommands[] = {
    {32772, "Zoom Window", kViewAlways, true, true},
    {33258, "Zoom In", kNotZoomBand, true, false},
    {33259, "Zoom Out", kNotZoomBand, true, false},
    {33260, "Fit", kNotZoomBand, true, false},
    {33264, "800%", kNotZoomBand, true, false},
    {33263, "400%", kNotZoomBand, true, false},
    {33262, "200%", kNotZoomBand, true, false},
    {33261, "100%", kNotZoomBand, true, false},
    {33265, "50%", kNotZoomBand, true, false},
    {33266, "25%", kNotZoomBand, true, false},
    {32771, "Pan", kNoZoomWindow, true, true},
    // The page box is on in slave mode too once the format list is read.
    {33269, "Page: (normal view)", kNoZoomWindow, false, false},
    {33271, "Page: (confirmation view)", kNoZoomWindow, true, false},
    {32852, "Prev", kPrevPage, true, true},
    {32853, "Next", kNextPage, true, true},
    {32905, "Refresh", kNotZoomBand, true, false, &kRefreshClassic},
    {33272, "Format:", kViewAlways, false, false},
    {33273, "Layout:", kViewAlways, false, false},
    {32851, "Layout", kLayoutDialog, false, true},
    {32856, "Axis", kViewAlways, true, false},
    {32860, "Form Frame", kViewAlways, true, false},
    {32857, "Plot Out", kViewAlways, true, true},
    {32859, "Plotter Settings", kViewAlways, true, true},
    {32855, "DXF", kFullModeOutput, true, true},
    {32854, "HPGL", kViewAlways, false, true},
    {32989, "SFC", kFullModeOutput, true, true},
    {32990, "P21", kFullModeOutput, true, true},
    {57607, "Print", kViewAlways, true, true},
    {57609, "Print Preview", kViewAlways, true, true},
    {57606, "Print Setup", kViewAlways, true, true},
};

const dw::shell::RibbonCategory* ContextCategory(const dw::shell::RibbonLayout& layout, int32_t contextId) {
  for (const dw::shell::RibbonCategory& category : layout.categories)
    if (category.contextId == contextId) return &category;
  return nullptr;
}

std::set<int32_t> CategoryIds(const dw::shell::RibbonCategory& category) {
  std::set<int32_t> ids;
  for (const dw::shell::RibbonPanel& panel : category.panels)
    for (const dw::shell::RibbonElement& element : panel.elements) GatherPlacedIds(element, ids);
  return ids;
}

// Each view's tab holds exactly its commands (the confirmation tab none of the normal view's
// own), and the classic look's menus and toolbars the commands it carries.
TEST(CommandTable, EverySectionViewCommandIsOnItsViewsTab) {
  for (const dw::Language language : {dw::Language::English, dw::Language::Japanese}) {
    SCOPED_TRACE(language == dw::Language::English ? "English" : "Japanese");
    const dw::shell::RibbonLayout& layout = dw::shell::GetRibbonLayout(language);
    const dw::shell::RibbonCategory* normal = ContextCategory(layout, 33218);
    const dw::shell::RibbonCategory* confirmation = ContextCategory(layout, 33219);
    ASSERT_TRUE(normal != nullptr && confirmation != nullptr);
    std::set<int32_t> normalIds = CategoryIds(*normal), confirmationIds = CategoryIds(*confirmation);
    std::set<int32_t> classic;
    for (const dw::shell::ClassicToolbar& bar : dw::shell::ClassicToolbars(language))
      for (const dw::shell::RibbonElement& element : bar.elements) GatherPlacedIds(element, classic);
    std::string differences;
    for (const ViewCommandRow& row : kViewCommands) {
      const std::string command = std::to_string(row.id) + " " + row.name;
      const bool normalView = row.id != 33271;
      if (normalView != (normalIds.erase(row.id) == 1))
        differences += "\n  " + command + (normalView ? " is missing from" : " is on") + " the section view's tab";
      if (row.confirmation != (confirmationIds.erase(row.id) == 1))
        differences += "\n  " + command + (row.confirmation ? " is missing from" : " is on") + " the confirmation tab";
      if (row.classicMenu && classic.count(row.id) == 0) differences += "\n  " + command + " is on no classic menu";
    }
    for (const int32_t id : normalIds) differences += "\n  " + std::to_string(id) + " on the section view's tab has no row";
    for (const int32_t id : confirmationIds)
      differences += "\n  " + std::to_string(id) + " on the confirmation tab has no row";
    EXPECT_TRUE(differences.empty()) << differences;
  }
}

fs::path ProfileProject() {
  return (fs::path(DW_TEST_DATA) / "../../../../../drawing/tests/data/profile/profile3.hxx").lexically_normal();
}

class SectionViewCommandStates : public CommandStates {
 protected:
  void ExpectEveryViewCommandAsItsRuleSays();
  // The view the tabs show, once its format list is read.
  CRavidView* ShownSectionView() {
    wxAuiNotebook* notebook = m_frame->GetDocumentTabs();
    if (notebook->GetSelection() < 0) return nullptr;
    auto* frame = dynamic_cast<CRavidFrame*>(notebook->GetPage(static_cast<size_t>(notebook->GetSelection())));
    auto* view = frame ? dynamic_cast<CRavidView*>(frame->GetActiveView()) : nullptr;
    for (int i = 0; view && view->IsReadingFormatList() && i < 2000; ++i) dw::test::Pump(5);
    dw::test::Pump(30);
    return view;
  }
  void Run(int32_t command) {
    wxCommandEvent event(wxEVT_MENU, ToolkitCommandId(command));
    event.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(event);
    dw::test::Pump(50);
  }
  // Opens the three-page project with its sanitary web chosen and shows what the situation says.
  CRavidView* Show(ViewSituation situation) {
    m_settings.m_bMasterMode = true;
    const fs::path project = m_folder / "profile3.hxx";
    if (!fs::exists(project)) {
      fs::copy_file(ProfileProject(), project);
      fs::copy_file(ProfileProject().parent_path() / "north.dxf", m_folder / "north.dxf");
      // A user folder whose format folder holds the shipped format the project names, and the
      // shipped record definitions, as the program has them after its start.
      const fs::path user = m_folder / "user";
      fs::create_directories(user / "form");
      fs::copy_file(fs::path(DW_SUPPORT_DIR) / "form" / "sample.hxd", user / "form" / "sample.hxd");
      CSupportFilePath& files = m_settings.m_supportFiles;
      files.SetDefault();
      files.SetSupportFilePath(CSupportFilePathParam::PATH_USER_FOLDER, dw::TextFromPath(user) + L"/");
      files.SetSupportFilePath(CSupportFilePathParam::PATH_SUPPORT_FOLDER, dw::TextFromPath(fs::path(DW_SUPPORT_DIR)));
      files.SetSupportFilePath(CSupportFilePathParam::PATH_JUDANFORMAT_FOLDER, dw::TextFromPath(user / "form"));
      files.SetSupportFilePath(CSupportFilePathParam::PATH_QUICKFORM_FILE,
                               dw::TextFromPath(fs::path(DW_SUPPORT_DIR) / "quickform.txt"));
      SetDocumentProgram(m_settings, L"19.0.0");
      auto* definitions = new CObDefManager;
      std::wstring message;
      if (!definitions->ReadDefFile(dw::TextFromPath(fs::path(DW_SUPPORT_DIR) / "zudata_default.txt"), message)) {
        delete definitions;
        ADD_FAILURE() << U8(message);
        return nullptr;
      }
      CObjectManager().ReSetDefManager(definitions);
    }
    if (!Open(project) || !Choose(L"Sanitary")) return nullptr;
    Run(situation == ConfirmationPage ? 32845 : 32826);
    CRavidView* view = ShownSectionView();
    if (!view || view->IsConfirmationView() != (situation == ConfirmationPage)) return nullptr;
    if (situation == LastPage) {
      Run(32853);  // Next, twice
      Run(32853);
    }
    if (situation == ZoomWindowWaits || situation == ZoomBand) Run(32772);
    if (situation == ZoomBand) {
      // The first corner: a click and release on the drawing.
      view->Model()->OnLeftDown(dw::CPoint(40, 40));
      view->Model()->OnLeftUp(dw::CPoint(40, 40));
    }
    if (situation == SlavePage) m_settings.m_bMasterMode = false;
    dw::test::Pump(30);
    return view;
  }
};

// Each command of the section views' tabs, asked through the main window as its ribbon, menus
// and toolbars ask it while the view is the active tab; every difference is listed with the
// command, what the view shows and the rule.
void SectionViewCommandStates::ExpectEveryViewCommandAsItsRuleSays() {
  const bool classic = m_frame->IsClassicLook();
  ASSERT_EQ(classic, m_look == 1);
  std::string differences;
  for (int situation = 0; situation < kViewSituations; ++situation) {
    SCOPED_TRACE(kViewSituationNames[situation]);
    CRavidView* view = Show(static_cast<ViewSituation>(situation));
    ASSERT_NE(view, nullptr) << "no section view showed";
    const dw::outputs::ProfileCommandContext context = view->CommandContext();
    ASSERT_TRUE(context.formatListReady || context.confirmation);
    if (situation != ConfirmationPage) EXPECT_EQ(context.pageCount, 3);
    EXPECT_EQ(context.currentPage, situation == LastPage ? 3 : 1);
    EXPECT_EQ(context.mouseMode, situation == ZoomWindowWaits ? 2 : situation == ZoomBand ? 3 : 1);
    for (const ViewCommandRow& row : kViewCommands) {
      // The normal view's own commands are not the confirmation view's: the main window's
      // rules answer them there (the first table above).
      if (situation == ConfirmationPage ? !row.confirmation : row.id == 33271) continue;
      const ViewRule& rule = classic && row.classicRule ? *row.classicRule : row.rule;
      const bool on = m_frame->IsCommandEnabled(row.id);
      if (on != rule.on[situation]) {
        differences += "\n  " + std::to_string(row.id) + " " + row.name + " is " + (on ? "on" : "off") + " with " +
                       kViewSituationNames[situation] + "; " + rule.words;
      }
    }
    m_settings.m_bMasterMode = true;
    CloseProject();
  }
  EXPECT_TRUE(differences.empty()) << (classic ? "classic look:" : "ribbon look:") << differences;
}

TEST_F(SectionViewCommandStates, EveryViewCommandIsOnExactlyWhenItsRuleSaysInTheClassicLook) {
  ExpectEveryViewCommandAsItsRuleSays();
}

class SectionViewRibbonCommandStates : public SectionViewCommandStates {
 protected:
  SectionViewRibbonCommandStates() { m_look = 0; }
};

TEST_F(SectionViewRibbonCommandStates, EveryViewCommandIsOnExactlyWhenItsRuleSaysOnTheRibbon) {
  ExpectEveryViewCommandAsItsRuleSays();
}

}  // namespace command_table_test
