// The main frame under the test display: both looks with a project of two webs open (with
// screenshots), the typed messages, the placement and category rules, disabled commands, the
// refused support addresses and the child frames.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <thread>

#include <gtk/gtk.h>
#include <wx/aui/auibook.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/display.h>
#include <wx/docview.h>
#include <wx/filehistory.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/statusbr.h>

#include "app/document/layout_ports.h"
#include "app/workbench/frame/child_frame.h"
#include "app/workbench/frame/command_art.h"
#include "app/workbench/frame/frame_panes.h"
#include "app/workbench/frame/main_frame.h"
#include "app/workbench/frame/ribbon_panel.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/model/ribbon_layout.h"
#include "app/workbench/panes/wx/explorer_pane.h"
#include "app/shell/tests/shell_fakes.h"
#include "keeper/tests/store_fixture.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "widgets/app/wx_text.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

using namespace dw::shell;

namespace {

class MainFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    store.ReSetDefManager(dw::test::MakeDefaults());
    store.CreateProject({CKeyValue(L"prjname", L"Riverside")});
    north = dw::test::IdOfRecord(store.CreateWeb(0, {CKeyValue(L"webname", L"North")}));
    south = dw::test::IdOfRecord(store.CreateWeb(2, {CKeyValue(L"webname", L"South")}));
    settings.m_rcWindow = {0, 0, 1200, 820};
  }
  void TearDown() override {
    if (frame) frame->Destroy();
    dw::test::Pump(50);
    SetCurrentFrameDocument(nullptr);
    store.ReSetDefManager(new CObDefManager);
  }
  CMainFrame* Open(bool classic) {
    settings.m_nUiMode = classic ? 1 : 0;
    frame = CreateDrainWrightMainFrame(settings);
    frame->Show();
    SetCurrentFrameDocument(&document);
    frame->RebuildProjectTree();
    dw::test::Pump(100);
    return frame;
  }
  void Say(const std::wstring& text) {
    CShellMessage m;
    m.id = WM_OUTPUT_TEXT;
    m.text = text;
    SendToMainFrame(m);
  }

  dw::test::ScopedConfigHome home;
  dw::test::CEnglishScope english;
  CObjectManager store;
  CFrameDocumentStandIn document{store, L"/data/riverside.hxp"};
  CHxSettings settings;
  CMainFrame* frame = nullptr;
  int32_t north = 0, south = 0;
};

TEST_F(MainFrame, RibbonLookWithTwoWebs) {
  Open(false);
  ASSERT_NE(frame->GetRibbonBar(), nullptr);
  EXPECT_EQ(frame->GetMenuBar(), nullptr);
  EXPECT_TRUE(frame->GetToolbars().empty());
  ASSERT_NE(frame->GetStatusBar(), nullptr);
  EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 4);
  EXPECT_EQ(frame->GetCategoryNames()[0], L"Home");
  EXPECT_EQ(frame->GetActiveCategory(), 0);
  // The tree: the project and its two webs, the first current.
  CTreeCtrlX* tree = frame->GetProjectTree();
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->GetCount(), 3u);
  EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), wxT("Riverside"));
  EXPECT_EQ(document.GetCurrentWebId(), north);
  EXPECT_EQ(frame->GetTitle(), wxT("Riverside (North) - DRAIN WRIGHT"));
  Say(L"Project opened.");
  Say(L"[12] Span 3: the slope is below the minimum.");
  dw::test::Pump(200);
  EXPECT_EQ(frame->GetMessagePane()->GetList()->GetCount(), 2u);
  EXPECT_EQ(frame->GetMessagePane()->GetTabs()->GetPageCount(), 1u);
  EXPECT_EQ(frame->GetMessagePane()->GetList()->GetId(), 2821);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), wxT("riverside.hxp"));
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(2), wxT("North"));

  // What nothing handles yet is off; what needs a missing document operation too.
  EXPECT_FALSE(frame->IsCommandEnabled(32776));  // new web: no handler yet
  EXPECT_FALSE(frame->IsCommandEnabled(32963));  // web Delete: the document can't yet
  EXPECT_FALSE(frame->IsCommandEnabled(32960));  // web Copy
  EXPECT_TRUE(frame->IsCommandEnabled(33180));   // the explorer pane
  EXPECT_TRUE(frame->IsCommandEnabled(33173));   // the properties pane
  ASSERT_NE(frame->GetExplorerPane(), nullptr);
  EXPECT_TRUE(frame->GetDockingManager().GetPane(frame->GetExplorerPane()).IsShown());
  EXPECT_TRUE(frame->GetDockingManager().GetPane(frame->GetExplorerPane()).icon.IsOk());
  EXPECT_TRUE(frame->GetDockingManager().GetPane(frame->GetPropertiesPane()).icon.IsOk());
  EXPECT_TRUE(frame->IsCommandEnabled(32903));   // the project pane does
  EXPECT_TRUE(frame->IsCommandEnabled(33024));
  frame->SetHandledElsewhere({32776});
  EXPECT_TRUE(frame->IsCommandEnabled(32776));

  const auto shot = dw::test::SaveScreenshot(frame, "main_frame_ribbon");
  ASSERT_FALSE(shot.empty());
  EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

// Every menu of the classic menu bar has an access key of its own, the same letter in both
// languages: marked in the English title, written after the Japanese one in brackets.
TEST_F(MainFrame, TheClassicMenusHaveAccessKeysInBothLanguages) {
  EXPECT_EQ(MenuTitleWithAccessKey(L"System", L'Y'), L"S&ystem");
  EXPECT_EQ(MenuTitleWithAccessKey(L"\u30d5\u30a1\u30a4\u30eb", L'F'), L"\u30d5\u30a1\u30a4\u30eb(&F)");
  EXPECT_EQ(MenuTitleWithAccessKey(L"Other", 0), L"Other");
  std::vector<std::wstring> keys[2];
  int l = 0;
  for (const dw::Language language : {dw::Language::English, dw::Language::Japanese}) {
    dw::SetUiLanguage(language);
    Open(true);
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), 12u);
    std::set<wxChar> letters;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
      const wxString title = bar->GetMenuLabel(i);
      const int amp = title.Find('&');
      ASSERT_NE(amp, wxNOT_FOUND) << title;
      const wxChar key = static_cast<wxChar>(wxToupper(title[static_cast<size_t>(amp) + 1]));
      EXPECT_TRUE(letters.insert(key).second) << "a second menu on " << wxString(key) << ": " << title;
      keys[l].push_back(std::wstring(1, key));
      if (language == dw::Language::Japanese) EXPECT_TRUE(title.EndsWith(wxString("(&") + key + ")")) << title;
    }
    EXPECT_EQ(bar->GetMenuLabel(0), language == dw::Language::English ? wxString("&File") : wxString(L"\u30d5\u30a1\u30a4\u30eb(&F)"));
    frame->Destroy();
    frame = nullptr;
    dw::test::Pump(50);
    ++l;
  }
  EXPECT_EQ(keys[0], keys[1]);
  dw::SetUiLanguage(dw::Language::English);
}

// Every menu's items, and those of every submenu, as (label, id, submenu) in order; separators
// left out.
struct ShownItem {
  wxString label;
  int id;
  wxMenu* sub;
};
std::vector<ShownItem> ItemsOf(wxMenu* menu) {
  std::vector<ShownItem> items;
  for (auto node = menu->GetMenuItems().GetFirst(); node; node = node->GetNext())
    if (!node->GetData()->IsSeparator())
      items.push_back({node->GetData()->GetItemLabel(), node->GetData()->GetId(), node->GetData()->GetSubMenu()});
  return items;
}

// The access key a menu label marks (upper case), or 0.
wxChar MarkedKey(const wxString& label) {
  for (size_t i = 0; i + 1 < label.size(); ++i) {
    if (label[i] != '&') continue;
    if (label[i + 1] == '&') {
      ++i;
      continue;
    }
    return static_cast<wxChar>(wxToupper(label[i + 1]));
  }
  return 0;
}

// Each item of the menu and its submenus with an access key, no two items of one menu on one
// key; `where` names the menu in a failure. The number of items checked.
int ExpectUniqueAccessKeys(wxMenu* menu, const std::string& where) {
  std::map<wxChar, wxString> keys;
  int checked = 0;
  for (const ShownItem& item : ItemsOf(menu)) {
    const wxChar key = MarkedKey(item.label);
    EXPECT_NE(key, 0) << where << ": no access key in " << item.label;
    if (key != 0) {
      const auto [at, fresh] = keys.emplace(key, item.label);
      EXPECT_TRUE(fresh) << where << ": " << item.label << " and " << at->second << " on " << wxString(key);
    }
    ++checked;
    if (item.sub) checked += ExpectUniqueAccessKeys(item.sub, where + " > " + item.label.ToStdString());
  }
  return checked;
}

// The classic menus' items carry access keys in both languages, unique in each menu (and each
// submenu); the Japanese items write the English letter after the text ("開く(&O)...").
TEST_F(MainFrame, EveryClassicMenuItemHasAnAccessKeyOfItsOwnInItsMenu) {
  for (const dw::Language language : {dw::Language::English, dw::Language::Japanese}) {
    dw::SetUiLanguage(language);
    Open(true);
    wxMenuBar* bar = frame->GetMenuBar();
    int checked = 0;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
      checked += ExpectUniqueAccessKeys(bar->GetMenu(i), bar->GetMenuLabelText(i).ToStdString());
    EXPECT_GT(checked, 100);
    // File > Open in the language's style.
    const wxMenuItem* open = bar->GetMenu(0)->FindItem(ToolkitCommandId(32833));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->GetItemLabel(), language == dw::Language::English ? wxString("&Open") : wxString(L"開く(&O)"));
    frame->Destroy();
    frame = nullptr;
    dw::test::Pump(50);
  }
  dw::SetUiLanguage(dw::Language::English);
}

// The ribbon's keyboard menu (Alt alone): every tab a submenu of its groups, each group under
// its caption (the Home tab's two "Web" buttons in "New" and "Data Entry"), no combo box among
// its commands, every item keyed uniquely in its menu.
TEST_F(MainFrame, TheKeyMenuShowsEachTabsGroupsAndOffersNoComboBox) {
  std::set<int> combos;
  for (const RibbonCategory& category : GetRibbonLayout(dw::Language::English).categories)
    for (const RibbonPanel& panel : category.panels)
      for (const RibbonElement& e : panel.elements)
        if (e.kind == RibbonElementKind::ComboBox) combos.insert(ToolkitCommandId(e.id));
  ASSERT_FALSE(combos.empty()) << "the ribbon has combo boxes";
  for (const dw::Language language : {dw::Language::English, dw::Language::Japanese}) {
    dw::SetUiLanguage(language);
    Open(false);
    const std::unique_ptr<wxMenu> menu(frame->RibbonKeyMenu());
    ExpectUniqueAccessKeys(menu.get(), "key menu");
    const std::function<void(wxMenu*)> noCombo = [&](wxMenu* m) {
      for (const ShownItem& item : ItemsOf(m)) {
        EXPECT_EQ(combos.count(item.id), 0u) << "the combo box " << item.label << " offered as a command";
        if (item.sub) noCombo(item.sub);
      }
    };
    noCombo(menu.get());
    if (language == dw::Language::English) {
      const std::vector<ShownItem> tabs = ItemsOf(menu.get());
      ASSERT_FALSE(tabs.empty());
      ASSERT_NE(tabs[0].sub, nullptr);
      std::vector<wxString> webGroups;
      for (const ShownItem& group : ItemsOf(tabs[0].sub)) {
        ASSERT_NE(group.sub, nullptr) << group.label << ": a group of the Home tab without its submenu";
        for (const ShownItem& button : ItemsOf(group.sub))
          if (wxMenuItem::GetLabelText(button.label) == "Web") webGroups.push_back(wxMenuItem::GetLabelText(group.label));
      }
      EXPECT_EQ(webGroups, (std::vector<wxString>{"New", "Data Entry"}));
    }
    frame->Destroy();
    frame = nullptr;
    dw::test::Pump(50);
  }
  dw::SetUiLanguage(dw::Language::English);
}

// The ribbon's application menu lists the recent files, as many as the preferences' number of
// files to display, above Preferences and Exit; each item is the recent-file command the classic
// File menu's item is (the program opens the file of its number).
TEST_F(MainFrame, TheApplicationMenuListsTheRecentFilesUpToTheSetNumber) {
  class CHistoryManager : public wxDocManager {
   public:
    CHistoryManager() : wxDocManager(0, false) { m_fileHistory = &m_history; }
    ~CHistoryManager() override { m_fileHistory = nullptr; }
    wxFileHistory m_history{16, 0x6000};
  } manager;
  for (int i = 10; i >= 1; --i) manager.GetFileHistory()->AddFileToHistory(wxString::Format("/data/plan%d.hxx", i));
  settings.m_nMruListNum = 8;
  Open(false);
  const std::unique_ptr<wxMenu> menu(frame->ApplicationMenu());
  std::vector<ShownItem> recent;
  for (const ShownItem& item : ItemsOf(menu.get()))
    if (item.label.Contains("/data/")) recent.push_back(item);
  ASSERT_EQ(recent.size(), 8u) << "the number of files to display";
  for (size_t i = 0; i < recent.size(); ++i) {
    EXPECT_EQ(recent[i].id, 0x6000 + static_cast<int>(i));
    EXPECT_EQ(recent[i].label, wxString::Format("&%zu /data/plan%zu.hxx", i + 1, i + 1));
  }
  const std::vector<ShownItem> items = ItemsOf(menu.get());
  ASSERT_GE(items.size(), 2u);
  EXPECT_EQ(items.back().id, ToolkitCommandId(57665)) << "Exit at the foot";
  EXPECT_EQ(items[items.size() - 2].id, ToolkitCommandId(33220)) << "Preferences above it";
  ExpectUniqueAccessKeys(menu.get(), "application menu");
  frame->Destroy();
  frame = nullptr;
  dw::test::Pump(50);
}

TEST_F(MainFrame, ClassicLookHasMenusTwelveToolbarsInRowsOfThreeAndThreeStatusParts) {
  Open(true);
  EXPECT_EQ(frame->GetRibbonBar(), nullptr);
  ASSERT_NE(frame->GetMenuBar(), nullptr);
  EXPECT_EQ(frame->GetMenuBar()->GetMenuCount(), 12u);
  EXPECT_EQ(frame->GetMenuBar()->GetMenuLabelText(0), wxT("File"));
  ASSERT_EQ(frame->GetToolbars().size(), 12u);
  for (size_t i = 0; i < 12; ++i) {
    const wxAuiPaneInfo& pane = frame->GetDockingManager().GetPane(frame->GetToolbars()[i]);
    EXPECT_EQ(pane.dock_row, static_cast<int>(i / 3)) << i;
    EXPECT_EQ(pane.dock_direction, wxAUI_DOCK_TOP);
  }
  ASSERT_NE(frame->GetStatusBar(), nullptr);
  EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 3);
  // A toolbar toggle hides and shows its toolbar.
  EXPECT_TRUE(frame->IsCommandEnabled(32891));
  wxCommandEvent toggle(wxEVT_MENU, ToolkitCommandId(32891));
  frame->ProcessWindowEvent(toggle);
  EXPECT_FALSE(frame->GetDockingManager().GetPane(frame->GetToolbars()[1]).IsShown());
  frame->ProcessWindowEvent(toggle);
  EXPECT_TRUE(frame->GetDockingManager().GetPane(frame->GetToolbars()[1]).IsShown());
  Say(L"Classic look.");
  dw::test::Pump(200);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), wxT("\tNorth"));
  const auto shot = dw::test::SaveScreenshot(frame, "main_frame_classic");
  ASSERT_FALSE(shot.empty());
  EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

// The commands every program of the kind has: the ribbon look's two menu buttons and About are
// on after the window's update; the classic File menu ends with the recent files and Exit; the
// application's commands follow the application's own rule.
TEST_F(MainFrame, MenuButtonsExitAndRecentFilesAreThere) {
  {
    Open(false);
    // The bar's tools take their state from the update rules when the program is idle.
    dw::test::Pump(200);
    wxAuiToolBar* bar = frame->GetCompactBar();
    ASSERT_NE(bar, nullptr);
    int menuButtons = 0;
    for (size_t i = 0; i < bar->GetToolCount(); ++i) {
      const wxAuiToolBarItem* tool = bar->FindToolByIndex(static_cast<int>(i));
      if (!tool->HasDropDown()) continue;
      ++menuButtons;
      EXPECT_TRUE(bar->GetToolEnabled(tool->GetId())) << tool->GetLabel();
    }
    EXPECT_EQ(menuButtons, 2);
    frame->Destroy();
    frame = nullptr;
    dw::test::Pump(50);
  }
  // A manager with a recent-file list of the test's own.
  class CHistoryManager : public wxDocManager {
   public:
    CHistoryManager() : wxDocManager(0, false) { m_fileHistory = &m_history; }
    ~CHistoryManager() override { m_fileHistory = nullptr; }
    wxFileHistory m_history;
  } manager;
  manager.GetFileHistory()->AddFileToHistory(wxT("/data/recent.hxx"));
  Open(true);
  wxMenu* file = frame->GetMenuBar()->GetMenu(0);
  const wxMenuItemList& items = file->GetMenuItems();
  ASSERT_GE(items.GetCount(), 3u);
  const wxMenuItem* last = items.GetLast()->GetData();
  EXPECT_EQ(last->GetId(), ToolkitCommandId(57665));
  EXPECT_EQ(last->GetItemLabelText(), wxT("Exit"));
  bool recent = false;
  for (auto node = items.GetFirst(); node; node = node->GetNext()) {
    recent = recent || node->GetData()->GetItemLabelText().Contains(wxT("recent.hxx"));
  }
  EXPECT_TRUE(recent);
  EXPECT_TRUE(frame->IsCommandEnabled(57665));
  EXPECT_TRUE(frame->IsCommandEnabled(CommandOfToolkitId(0x6000)));
  // The application's commands: on without a rule, else as the rule says.
  frame->SetHandledElsewhere({32834, 57664});
  EXPECT_TRUE(frame->IsCommandEnabled(57664));
  auto rule = [](wxUpdateUIEvent& event) { event.Enable(false); };
  wxTheApp->Bind(wxEVT_UPDATE_UI, rule, ToolkitCommandId(32834));
  EXPECT_FALSE(frame->IsCommandEnabled(32834));
  wxTheApp->Unbind(wxEVT_UPDATE_UI, rule, ToolkitCommandId(32834));
  frame->Destroy();
  frame = nullptr;
  dw::test::Pump(50);
}

// A line wider than the pane (a page's name of 250 bytes and the system's reason after it) is
// read whole from the clipboard: Ctrl+C, Ctrl+Insert and the context menu's Copy copy the chosen
// line; with no line chosen nothing is copied and Copy is greyed.
TEST_F(MainFrame, TheMessagePanesChosenLineIsCopiedWhole) {
  Open(false);
  COutputWnd* pane = frame->GetMessagePane();
  wxListBox* list = pane->GetList();
  const std::wstring page = L"/home/planner/" + std::wstring(80, L'水') + L"(汚水) - Longitudinal Section12.dxf";
  const std::wstring line = L"Can not write the file " + page + L": File name too long";
  Say(line);
  Say(L"a shorter line after it");
  const auto clipboard = [] {
    wxClipboardLocker locker;
    wxTextDataObject text;
    return !!locker && wxTheClipboard->GetData(text) ? dw::FromWx(text.GetText()) : std::wstring();
  };
  const auto press = [&](int key) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = key;
    event.m_controlDown = true;
    event.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(event);
  };
  const auto setClipboard = [](const wxString& text) {
    wxClipboardLocker locker;
    wxTheClipboard->SetData(new wxTextDataObject(text));
  };
  const int lineAt = list->FindString(dw::ToWx(line));
  ASSERT_NE(wxNOT_FOUND, lineAt);
  for (int key : {int('C'), int(WXK_INSERT)}) {
    SCOPED_TRACE(key);
    setClipboard(wxT("before"));
    list->SetSelection(lineAt);
    press(key);
    EXPECT_EQ(line, clipboard());
  }
  // The context menu's command, in both languages.
  setClipboard(wxT("before"));
  list->SetSelection(lineAt);
  std::unique_ptr<wxMenu> menu(pane->MakeContextMenu());
  ASSERT_NE(nullptr, menu->FindItem(wxID_COPY));
  EXPECT_EQ(wxT("&Copy"), menu->FindItem(wxID_COPY)->GetItemLabel().BeforeFirst('\t'));
  EXPECT_TRUE(menu->IsEnabled(wxID_COPY));
  wxCommandEvent copy(wxEVT_MENU, wxID_COPY);
  copy.SetEventObject(list);
  list->GetEventHandler()->ProcessEvent(copy);
  EXPECT_EQ(line, clipboard());
  dw::SetUiLanguage(dw::Language::Japanese);
  std::unique_ptr<wxMenu> ja(pane->MakeContextMenu());
  dw::SetUiLanguage(dw::Language::English);
  EXPECT_EQ(wxString(L"コピー(&C)"), ja->FindItem(wxID_COPY)->GetItemLabel().BeforeFirst('\t'));
  // No line chosen: the clipboard keeps what it held.
  setClipboard(wxT("before"));
  list->SetSelection(wxNOT_FOUND);
  press('C');
  EXPECT_EQ(L"before", clipboard());
  std::unique_ptr<wxMenu> none(pane->MakeContextMenu());
  EXPECT_FALSE(none->IsEnabled(wxID_COPY));
}

TEST_F(MainFrame, TheProcessMessageOutputWritesThePaneAndDropsTextsOnceItIsGone) {
  Open(false);
  CPaneMessageOutput output(frame->GetMessagePane());
  dw::CMessageOutputScope scope(output);
  const unsigned before = frame->GetMessagePane()->GetList()->GetCount();
  dw::GetMessageOutput().ShowMessage(L"main thread");
  ASSERT_EQ(frame->GetMessagePane()->GetList()->GetCount(), before + 1);
  EXPECT_EQ(frame->GetMessagePane()->GetList()->GetString(before), wxT("main thread"));
  // A worker's text waits for the main loop and lands whole.
  std::thread worker([] { dw::GetMessageOutput().ShowMessage(L"from a worker"); });
  worker.join();
  EXPECT_EQ(frame->GetMessagePane()->GetList()->GetCount(), before + 1);
  dw::test::Pump(100);
  ASSERT_EQ(frame->GetMessagePane()->GetList()->GetCount(), before + 2);
  EXPECT_EQ(frame->GetMessagePane()->GetList()->GetString(before + 1), wxT("from a worker"));
  // Texts after the pane is gone (a closing program) go nowhere and harm nothing.
  frame->Destroy();
  frame = nullptr;
  dw::test::Pump(50);
  std::thread late([] { dw::GetMessageOutput().ShowMessage(L"late"); });
  late.join();
  dw::GetMessageOutput().ShowMessage(L"after");
  dw::GetMessageOutput().Beep();
  dw::test::Pump(50);
}

// A run's texts gathered into batches leave the pane's list as the same texts one by one: the
// lines, their order and the chosen line, whether the batch drops some of the old lines, all of
// them or none.
TEST_F(MainFrame, ARunsBatchesLeaveThePaneAsItsTextsOneByOne) {
  Open(false);
  COutputWnd* pane = frame->GetMessagePane();
  CPaneMessageOutput output(pane);
  dw::CMessageOutputScope scope(output);
  const auto shown = [&](int old, int texts, bool batched) {
    pane->Clear();
    for (int i = 0; i < old; ++i) pane->Append(L"old " + std::to_wstring(i));
    {
      std::optional<dw::CMessageBatchScope> batch;
      if (batched) batch.emplace();
      for (int i = 0; i < texts; ++i) dw::GetMessageOutput().ShowMessage(L"new " + std::to_wstring(i));
    }
    std::vector<std::wstring> lines;
    for (unsigned i = 0; i < pane->GetList()->GetCount(); ++i) lines.push_back(pane->GetList()->GetString(i).ToStdWstring());
    return std::pair{lines, pane->GetList()->GetSelection()};
  };
  for (const auto& [old, texts] : {std::pair{0, 5}, std::pair{10, 995}, std::pair{600, 700}, std::pair{20, 2500}}) {
    const auto one = shown(old, texts, false);
    const auto batch = shown(old, texts, true);
    EXPECT_EQ(one.first, batch.first) << old << " old lines, " << texts << " texts";
    EXPECT_EQ(one.second, batch.second) << old << " old lines, " << texts << " texts";
  }
}

// The list's rows are of one height and its one column as wide as its widest line: a line wider
// than the pane can be scrolled to whole, and the column follows the lines as they come and go.
TEST_F(MainFrame, TheMessagePanesColumnIsAsWideAsItsWidestLine) {
  Open(false);
  COutputWnd* pane = frame->GetMessagePane();
  GtkTreeView* view = pane->GetList()->m_treeview;
  ASSERT_NE(view, nullptr);
  GtkTreeViewColumn* column = gtk_tree_view_get_column(view, 0);
  ASSERT_NE(column, nullptr);
  EXPECT_TRUE(gtk_tree_view_get_fixed_height_mode(view));
  // What the list's own text cell asks for a line, measured by the toolkit.
  GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(column));
  ASSERT_NE(cells, nullptr);
  GtkCellRenderer* cell = GTK_CELL_RENDERER(cells->data);
  g_list_free(cells);
  const auto asked = [&](const std::wstring& line) {
    g_object_set(cell, "text", wxString(line).utf8_str().data(), nullptr);
    int least = 0;
    int natural = 0;
    gtk_cell_renderer_get_preferred_width(cell, GTK_WIDGET(view), &least, &natural);
    return natural;
  };
  const std::wstring shortLine = L"[12]Route number [1(3)] : Notice:short";
  const std::wstring longLine = L"[13]Route number [1(4)] : Warning message:" + std::wstring(300, L'長');
  pane->Clear();
  pane->Append(shortLine);
  const int narrow = gtk_tree_view_column_get_fixed_width(column);
  EXPECT_GE(narrow, asked(shortLine));
  pane->AppendLines({L"skipped", longLine, shortLine}, 1);
  const int wide = gtk_tree_view_column_get_fixed_width(column);
  EXPECT_GE(wide, asked(longLine));
  EXPECT_LT(wide, asked(longLine) + 40);
  // The pane scrolls across the whole of the long line.
  frame->SetClientSize(600, 700);
  frame->Show();
  dw::test::Pump(200);
  GtkAdjustment* across = gtk_scrollable_get_hadjustment(GTK_SCROLLABLE(view));
  ASSERT_NE(across, nullptr);
  EXPECT_GE(gtk_adjustment_get_upper(across), wide);
  // The long line gone from the front, the column is the short lines' again.
  pane->DeleteFirstLines(2);
  EXPECT_EQ(gtk_tree_view_column_get_fixed_width(column), narrow);
  pane->Append(longLine);
  pane->DeleteFirst();
  EXPECT_EQ(gtk_tree_view_column_get_fixed_width(column), wide);
  // Lines put in past the pane are measured all the same.
  pane->Clear();
  pane->GetList()->Append(wxString(longLine));
  pane->Append(shortLine);
  EXPECT_EQ(gtk_tree_view_column_get_fixed_width(column), wide);
}

TEST_F(MainFrame, SendsRunAtOnceAndPostsFromAnotherThreadWaitForTheQueue) {
  CObjectManager fakeStore;
  dw::test::CFakeDocument fake(fakeStore);
  Open(false);
  SetCurrentFrameDocument(&fake);
  settings.m_strAutoSaveFileName = L"/tmp/riverside-auto.hxp";
  fake.autoSaveState = 1;
  const unsigned before = frame->GetMessagePane()->GetList()->GetCount();
  Say(L"now");
  EXPECT_EQ(frame->GetMessagePane()->GetList()->GetCount(), before + 1);  // no pumping needed

  std::thread worker([] { PostToMainFrame(CShellMessage{WM_AUTOSAVE_DONE}); });
  worker.join();
  EXPECT_EQ(frame->GetMessagePane()->GetList()->GetCount(), before + 1);  // still queued
  dw::test::Pump(100);
  ASSERT_EQ(frame->GetMessagePane()->GetList()->GetCount(), before + 2);
  EXPECT_EQ(frame->GetMessagePane()->GetList()->GetString(before + 1), wxT("/tmp/riverside-auto.hxp automatically saved."));
  EXPECT_EQ(fake.autoSaveState, 0);

  // A send of 0x513 is queued as well.
  fake.autoSaveState = 1;
  EXPECT_EQ(SendToMainFrame(CShellMessage{WM_AUTOSAVE_DONE}), 0);
  EXPECT_EQ(fake.autoSaveState, 1);
  dw::test::Pump(100);
  EXPECT_EQ(fake.autoSaveState, 0);
}

TEST_F(MainFrame, PlacementAndCategories) {
  settings.m_rcWindow = {0, 0, 0, 0};
  settings.m_strLastTabName = L"Nowhere";
  Open(false);
  const wxRect work = wxDisplay(0u).GetClientArea();
  EXPECT_EQ(frame->GetPosition(), wxPoint(0, 0));
  EXPECT_EQ(frame->GetSize(), work.GetSize());
  EXPECT_EQ(frame->GetActiveCategory(), 0);  // no category of that name

  // Closing while a context category is active stores the last normal one.
  ASSERT_TRUE(frame->ActivateCategory(2));  // Edit
  const std::vector<std::wstring> names = frame->GetCategoryNames();
  size_t context = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == L"Route Operation") context = i;
  }
  ASSERT_NE(context, 0u);
  frame->ShowContextCategory(33199, true);
  ASSERT_TRUE(frame->ActivateCategory(context));
  frame->StoreFrameState();
  EXPECT_EQ(settings.m_strLastTabName, L"Edit");
  ASSERT_TRUE(frame->ActivateCategory(1));
  frame->StoreFrameState();
  EXPECT_EQ(settings.m_strLastTabName, L"File");
}

TEST_F(MainFrame, TheStoredCategoryIsActivatedAtStart) {
  settings.m_strLastTabName = L"View";
  Open(false);
  EXPECT_EQ(frame->GetCategoryNames()[static_cast<size_t>(frame->GetActiveCategory())], L"View");
}

TEST_F(MainFrame, SupportAddressesOpenOnlyAsWebOrMail) {
  Open(false);
  std::vector<std::wstring> launched;
  frame->SetAddressLauncher([&](const std::wstring& a) {
    launched.push_back(a);
    return true;
  });
  settings.m_strWebUrl = L"file:///etc/passwd";
  wxCommandEvent web(wxEVT_MENU, ToolkitCommandId(33002));
  frame->ProcessWindowEvent(web);
  EXPECT_TRUE(launched.empty());
  wxListBox* list = frame->GetMessagePane()->GetList();
  ASSERT_GT(list->GetCount(), 0u);
  EXPECT_EQ(list->GetString(list->GetCount() - 1),
            wxT("The address \"file:///etc/passwd\" was not opened: only http:, https: and mailto: addresses are opened."));
  settings.m_strFaqUrl = L"https://example.org/faq";
  wxCommandEvent faq(wxEVT_MENU, ToolkitCommandId(33003));
  frame->ProcessWindowEvent(faq);
  wxCommandEvent mail(wxEVT_MENU, ToolkitCommandId(33001));
  frame->ProcessWindowEvent(mail);
  ASSERT_EQ(launched.size(), 2u);
  EXPECT_EQ(launched[0], L"https://example.org/faq");
  EXPECT_EQ(launched[1].rfind(L"mailto:", 0), 0u);
  EXPECT_NE(launched[1].find(L"&body="), std::wstring::npos);
}

// Without a browser or mail program the desktop's opener starts but fails: the frame hears of it
// when the opener ends and says so in the message pane; an opener that succeeds adds nothing.
TEST_F(MainFrame, ASupportAddressTheDesktopCannotOpenIsReported) {
  Open(false);
  wxListBox* list = frame->GetMessagePane()->GetList();
  settings.m_strWebUrl = L"https://example.org/";
  const auto open = [&](const wchar_t* opener) {
    frame->SetAddressOpener(opener);
    wxCommandEvent web(wxEVT_MENU, ToolkitCommandId(33002));
    frame->ProcessWindowEvent(web);
  };
  // The openers' ends reach the frame through the event loop: wait for the failure's line, then
  // a little longer for anything else.
  const auto waitForLines = [&](unsigned before) {
    for (int i = 0; i < 200 && list->GetCount() == before; ++i) dw::test::Pump(50);
    dw::test::Pump(200);
    return list->GetCount() - before;
  };
  unsigned before = list->GetCount();
  open(L"/bin/true");
  open(L"/bin/false");
  ASSERT_EQ(waitForLines(before), 1u);
  EXPECT_EQ(list->GetString(list->GetCount() - 1),
            wxT("The address \"https://example.org/\" could not be opened: check that a default web browser and "
                "mail program are set up."));
  // An opener that is not there at all fails the same way.
  before = list->GetCount();
  open(L"/nonexistent/opener");
  EXPECT_EQ(waitForLines(before), 1u);
}

TEST_F(MainFrame, VisualStyleIsStoredAndChecked) {
  Open(false);
  wxCommandEvent windows7(wxEVT_MENU, ToolkitCommandId(33024));
  frame->ProcessWindowEvent(windows7);
  EXPECT_EQ(settings.m_nAppLook, 33024);
  wxUpdateUIEvent check(ToolkitCommandId(33024));
  frame->ProcessWindowEvent(check);
  EXPECT_TRUE(check.GetChecked());
  bool fixed = false;
  for (const auto& e : frame->GetColourScheme()) fixed = fixed || e.colour == dw::RGB(58, 49, 44);
  EXPECT_TRUE(fixed);
  wxCommandEvent aqua(wxEVT_MENU, ToolkitCommandId(33023));
  frame->ProcessWindowEvent(aqua);
  EXPECT_EQ(settings.m_nAppLook, 33023);
}

class CWebView : public wxView, public IChildFrameView {
 public:
  int32_t web = 0;
  bool OnCreate(wxDocument*, long) override { return true; }
  void OnDraw(wxDC*) override {}
  int32_t GetWebId() const override { return web; }
  int32_t GetCurrentRouteId() override { return 0; }
  bool GotoRouteRow(int32_t) override { return false; }
};

TEST_F(MainFrame, ChildFramesAreTabsThatTitleThemselvesAndCloseWithTheirWeb) {
  Open(false);
  CWebView southView;
  southView.web = south;
  auto* child = new CChildFrame;
  ASSERT_TRUE(child->CreateForView(nullptr, &southView, frame));
  EXPECT_EQ(frame->GetDocumentTabs()->GetPageCount(), 1u);
  child->SetFrameTitle(L"Route");
  EXPECT_EQ(child->GetFrameTitle(), L"Route of Web(South)");
  child->OnActivated();
  EXPECT_EQ(document.GetCurrentWebId(), south);

  CWebView plain;
  auto* noWeb = new CNoWebChildFrame;
  ASSERT_TRUE(noWeb->CreateForView(nullptr, &plain, frame));
  noWeb->SetFrameTitle(L"Coefficient Set");
  EXPECT_EQ(noWeb->GetFrameTitle(), L"Coefficient Set");

  // The web renamed (as the project view's label edit tells the main window): the tab of its
  // window names it anew, the other windows keep their titles.
  store.GetWebObjectOriginal(south)->WriteSubAttribute(L"webname", L"South 2");
  CShellMessage renamed(WM_WEB_TEXT);
  renamed.objectId = static_cast<uint32_t>(south);
  renamed.text = L"South 2";
  SendToMainFrame(renamed);
  EXPECT_EQ(child->GetFrameTitle(), L"Route of Web(South 2)");
  const int page = frame->GetDocumentTabs()->GetPageIndex(child);
  ASSERT_NE(page, wxNOT_FOUND);
  EXPECT_EQ(frame->GetDocumentTabs()->GetPageText(static_cast<size_t>(page)), wxString(L"Route of Web(South 2)"));
  EXPECT_EQ(noWeb->GetFrameTitle(), L"Coefficient Set");
  renamed.objectId = static_cast<uint32_t>(north);
  SendToMainFrame(renamed);
  EXPECT_EQ(child->GetFrameTitle(), L"Route of Web(South 2)");

  EXPECT_FALSE(child->OnWebDeleted(static_cast<uint32_t>(north)));
  EXPECT_EQ(frame->GetDocumentTabs()->GetPageCount(), 2u);
  EXPECT_TRUE(child->OnWebDeleted(static_cast<uint32_t>(south)));
  EXPECT_EQ(frame->GetDocumentTabs()->GetPageCount(), 1u);
  frame->GetDocumentTabs()->DeleteAllPages();
}

}  // namespace

namespace {

class CRouteGridView : public wxView, public IChildFrameView {
  wxDECLARE_DYNAMIC_CLASS(CRouteGridView);

 public:
  int32_t web = 0;
  bool OnCreate(wxDocument*, long) override { return true; }
  void OnDraw(wxDC*) override {}
  int32_t GetWebId() const override { return web; }
  int32_t GetCurrentRouteId() override { return 0; }
  bool GotoRouteRow(int32_t) override { return false; }
};
wxIMPLEMENT_DYNAMIC_CLASS(CRouteGridView, wxView);

class CSpanGridView : public wxView, public IChildFrameView {
  wxDECLARE_DYNAMIC_CLASS(CSpanGridView);

 public:
  int32_t web = 0;
  bool OnCreate(wxDocument*, long) override { return true; }
  void OnDraw(wxDC*) override {}
  int32_t GetWebId() const override { return web; }
  int32_t GetCurrentRouteId() override { return 0; }
  bool GotoRouteRow(int32_t) override { return false; }
};
wxIMPLEMENT_DYNAMIC_CLASS(CSpanGridView, wxView);

// A multi-view template (owned by the manager) whose default pair is a route grid's.
CSDMVTemplate* ViewTemplate(wxDocManager& manager) {
  return new CSDMVTemplate(&manager, 32795, CLASSINFO(wxDocument), CLASSINFO(CChildFrame), CLASSINFO(CRouteGridView));
}
// A document tab of the main frame for the view.
CChildFrame* TabOf(wxView& view, CMainFrame* frame) {
  auto* child = new CChildFrame;
  EXPECT_TRUE(child->CreateForView(nullptr, &view, frame));
  return child;
}

TEST_F(MainFrame, FindsTheOpenWindowOfACommandForAWeb) {
  Open(false);
  wxDocManager manager;
  auto* multiView = ViewTemplate(manager);
  multiView->AddFrmView(32796, new CFrmViewPackage(CLASSINFO(CChildFrame), CLASSINFO(CSpanGridView)));
  CRouteGridView northRoutes;
  northRoutes.web = north;
  CSpanGridView southSpans;
  southSpans.web = south;
  CChildFrame* first = TabOf(northRoutes, frame);
  CChildFrame* second = TabOf(southSpans, frame);

  // Activating South's window made South the current web.
  EXPECT_EQ(document.GetCurrentWebId(), south);
  EXPECT_EQ(frame->FindChildFrameForCommand(32796, 0, multiView), second);
  EXPECT_EQ(frame->FindChildFrameForCommand(32795, north, multiView), first);
  EXPECT_EQ(frame->FindChildFrameForCommand(32795, 0, multiView), nullptr);
  EXPECT_EQ(frame->FindChildFrameForCommand(32796, north, multiView), nullptr);
  EXPECT_EQ(frame->FindChildFrameForCommand(32841, north, multiView), nullptr);  // no view registered
  frame->GetDocumentTabs()->DeleteAllPages();
}

// A longitudinal-section view as the main frame sees it: its page decides which command's
// window it is.
class CSectionPageView : public wxView, public dw::doc::ISectionView {
  wxDECLARE_DYNAMIC_CLASS(CSectionPageView);

 public:
  bool confirmation = false;
  bool OnCreate(wxDocument*, long) override { return true; }
  void OnDraw(wxDC*) override {}
  bool IsFrameVisible() const override { return true; }
  bool IsConfirmationView() const override { return confirmation; }
  void ReceiveMessage(uint32_t, int64_t, int64_t) override {}
  void CloseFrame() override {}
  void UpdateProfileView() override {}
};
wxIMPLEMENT_DYNAMIC_CLASS(CSectionPageView, wxView);

// The normal (32826) and the confirmation (32845) section views share their class: each command
// finds the window of its own page, none when only the other one is open.
TEST_F(MainFrame, TheSectionFrameMatchFollowsTheConfirmationFlag) {
  Open(false);
  wxDocManager manager;
  auto* multiView = ViewTemplate(manager);
  for (const int32_t command : {32826, 32845})
    multiView->AddFrmView(command, new CFrmViewPackage(CLASSINFO(CChildFrame), CLASSINFO(CSectionPageView)));
  CSectionPageView normalView;
  CChildFrame* normal = TabOf(normalView, frame);
  EXPECT_EQ(frame->FindChildFrameForCommand(32826, 0, multiView), normal);
  EXPECT_EQ(frame->FindChildFrameForCommand(32845, 0, multiView), nullptr);
  CSectionPageView checkView;
  checkView.confirmation = true;
  CChildFrame* check = TabOf(checkView, frame);
  // From either tab the walk finds each command's own page.
  for (CChildFrame* active : {normal, check}) {
    frame->ActivateChild(active);
    EXPECT_EQ(frame->FindChildFrameForCommand(32826, 0, multiView), normal);
    EXPECT_EQ(frame->FindChildFrameForCommand(32845, 0, multiView), check);
  }
  frame->GetDocumentTabs()->DeleteAllPages();
}

// A tab carries the picture of the command that opens its kind of view, the one the ribbon
// shows for that command: the template's pair being made names it.
TEST_F(MainFrame, EveryTabCarriesThePictureOfItsViewKind) {
  Open(false);
  wxDocManager manager;
  auto* multiView = ViewTemplate(manager);
  multiView->AddFrmView(32795, new CFrmViewPackage(CLASSINFO(CChildFrame), CLASSINFO(CRouteGridView)));
  multiView->AddFrmView(32796, new CFrmViewPackage(CLASSINFO(CChildFrame), CLASSINFO(CSpanGridView)));
  wxDocument doc;
  doc.SetDocumentTemplate(multiView);
  const auto pixels = [](const wxBitmap& bitmap) {
    if (!bitmap.IsOk()) return std::string();
    const wxImage image = bitmap.ConvertToImage();
    return std::string(reinterpret_cast<const char*>(image.GetData()), image.GetWidth() * image.GetHeight() * 3);
  };
  ASSERT_NE(pixels(CommandTabBitmap(32795, 16)), pixels(CommandTabBitmap(32796, 16)));
  CRouteGridView routes;
  CSpanGridView spans;
  const std::pair<int32_t, wxView*> opened[] = {{32795, &routes}, {32796, &spans}};
  for (const auto& [command, view] : opened) {
    ASSERT_TRUE(multiView->SetCurrentFrmViewAt(command));
    auto* child = new CChildFrame;
    ASSERT_TRUE(child->CreateForView(&doc, view, frame));
    const int page = frame->GetDocumentTabs()->GetPageIndex(child);
    ASSERT_NE(page, wxNOT_FOUND);
    EXPECT_EQ(pixels(frame->GetDocumentTabs()->GetPageBitmap(static_cast<size_t>(page))), pixels(CommandTabBitmap(command, 16)))
        << command;
  }
  // A view no command opens has no picture.
  CSectionPageView plain;
  auto* bare = new CNoWebChildFrame;
  ASSERT_TRUE(bare->CreateForView(nullptr, &plain, frame));
  EXPECT_FALSE(frame->GetDocumentTabs()->GetPageBitmap(frame->GetDocumentTabs()->GetPageCount() - 1).IsOk());
  frame->GetDocumentTabs()->DeleteAllPages();
}

// 0x515 from another pane selects in the project pane: a web's item for a stored web, the root
// for 0 or the project's id; another id changes nothing, and the pane's own selection is not
// heard again.
TEST_F(MainFrame, AnObjectSelectedElsewhereSelectsTheProjectPanesItem) {
  Open(false);
  EXPECT_EQ(frame->GetTreeModel().Selected(), TreeItemRef::Web(static_cast<uint32_t>(north)));
  CShellMessage selected(WM_OBJECT_SELECTED);
  selected.objectId = static_cast<uint32_t>(south);
  frame->SendShellMessage(selected);
  EXPECT_EQ(frame->GetTreeModel().Selected(), TreeItemRef::Web(static_cast<uint32_t>(south)));
  EXPECT_EQ(document.GetCurrentWebId(), south);
  CTreeCtrlX* tree = frame->GetProjectTree();
  dw::test::Pump(50);
  EXPECT_EQ(tree->GetItemText(tree->GetSelection()), wxT("South"));

  auto* pane = dynamic_cast<CProjectWnd*>(tree->GetParent());
  ASSERT_NE(pane, nullptr);
  selected.objectId = 987654;  // no web
  EXPECT_EQ(pane->OnShellMessage(selected), 0);
  EXPECT_EQ(frame->GetTreeModel().Selected(), TreeItemRef::Web(static_cast<uint32_t>(south)));
  selected.objectId = static_cast<uint32_t>(north);
  selected.sender = pane->Handle();
  frame->SendShellMessage(selected);
  EXPECT_EQ(frame->GetTreeModel().Selected(), TreeItemRef::Web(static_cast<uint32_t>(south)));
  selected.sender = nullptr;
  selected.objectId = store.GetProjectObjectOriginal()->GetObjectId();
  EXPECT_EQ(pane->OnShellMessage(selected), 1);
  EXPECT_EQ(frame->GetTreeModel().Selected(), TreeItemRef::Root());
  selected.objectId = static_cast<uint32_t>(north);
  EXPECT_EQ(pane->OnShellMessage(selected), 1);
  EXPECT_EQ(frame->GetTreeModel().Selected(), TreeItemRef::Web(static_cast<uint32_t>(north)));
  selected.objectId = 0;
  EXPECT_EQ(pane->OnShellMessage(selected), 1);
  EXPECT_EQ(frame->GetTreeModel().Selected(), TreeItemRef::Root());
}

// The network view's class (a route grid is not one).
class CNetworkTestView : public CRouteGridView {
  wxDECLARE_DYNAMIC_CLASS(CNetworkTestView);
};
wxIMPLEMENT_DYNAMIC_CLASS(CNetworkTestView, CRouteGridView);

// Choosing a web in the tree while the network view of another web is active brings an open
// network view of the chosen web forward and leaves the focus in the tree; without one, or from
// a view of no web, the tabs stay as they are.
TEST_F(MainFrame, ATreeSelectionSwitchesToAnOpenNetworkViewOfTheNewWeb) {
  Open(false);
  wxDocManager manager;
  auto* multiView = ViewTemplate(manager);
  multiView->AddFrmView(32794, new CFrmViewPackage(CLASSINFO(CChildFrame), CLASSINFO(CNetworkTestView)));
  CNetworkTestView northView;
  northView.web = north;
  CNetworkTestView southView;
  southView.web = south;
  CChildFrame* northFrame = TabOf(northView, frame);
  CChildFrame* southFrame = TabOf(southView, frame);
  wxAuiNotebook* tabs = frame->GetDocumentTabs();
  frame->ActivateChild(northFrame);
  ASSERT_EQ(tabs->GetPage(static_cast<size_t>(tabs->GetSelection())), northFrame);
  CTreeCtrlX* tree = frame->GetProjectTree();
  const auto itemOf = [tree](const wxString& text) {
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = tree->GetFirstChild(tree->GetRootItem(), cookie); c.IsOk(); c = tree->GetNextChild(tree->GetRootItem(), cookie))
      if (tree->GetItemText(c) == text) return c;
    return wxTreeItemId();
  };
  tree->SelectItem(itemOf(wxT("South")));
  dw::test::Pump(50);
  EXPECT_EQ(document.GetCurrentWebId(), south);
  EXPECT_EQ(tabs->GetPage(static_cast<size_t>(tabs->GetSelection())), southFrame);
  // Back to North: its view comes forward again.
  tree->SelectItem(itemOf(wxT("North")));
  dw::test::Pump(50);
  EXPECT_EQ(tabs->GetPage(static_cast<size_t>(tabs->GetSelection())), northFrame);
  // A route grid of North is active and South has no network view any more: nothing moves.
  tabs->DeletePage(static_cast<size_t>(tabs->GetPageIndex(southFrame)));
  CRouteGridView routes;
  routes.web = north;
  CChildFrame* grid = TabOf(routes, frame);
  frame->SwitchToWebViewOf(static_cast<uint32_t>(south));
  EXPECT_EQ(tabs->GetPage(static_cast<size_t>(tabs->GetSelection())), grid);
  tabs->DeleteAllPages();
}

// Every panel of every category shown is at least as wide as its caption and lies whole within
// its page (none hides past the window's edge), and the buttons of a panel that is not folded get
// at least their smallest size; returns the panels that do not fit.
std::vector<std::wstring> RibbonPanelsThatDoNotFit(CMainFrame* frame) {
  std::vector<std::wstring> cut;
  wxRibbonBar* ribbon = frame->GetRibbonBar();
  const auto names = frame->GetCategoryNames();
  for (size_t c = 0; c < ribbon->GetPageCount(); ++c) {
    if (!ribbon->IsPageShown(c)) continue;
    ribbon->SetActivePage(c);
    dw::test::Pump(50);
    wxRibbonPage* page = ribbon->GetPage(c);
    for (wxWindow* child : page->GetChildren()) {
      auto* panel = dynamic_cast<CCaptionedRibbonPanel*>(child);
      if (!panel) continue;
      const wxRect rect = panel->GetRect();
      const wxString where = names[c] + L" / " + panel->GetLabel();
      if (rect.GetWidth() < panel->GetCaptionWidth()) {
        cut.push_back(where.ToStdWstring());
      }
      if (rect.GetLeft() < 0 || rect.GetRight() >= page->GetClientSize().GetWidth()) {
        cut.push_back((where + L" (outside the page)").ToStdWstring());
      }
      if (panel->IsMinimised()) continue;
      // The buttons get at least the smallest size they can be drawn in.
      for (wxWindow* bar : panel->GetChildren()) {
        const wxSize need = bar->GetMinSize();
        if (bar->GetSize().GetWidth() < need.GetWidth() || bar->GetSize().GetHeight() < need.GetHeight()) {
          cut.push_back((where + L" (buttons)").ToStdWstring());
        }
      }
    }
  }
  ribbon->SetActivePage(static_cast<size_t>(0));
  return cut;
}

// At 1024 x 768 every panel's caption is whole and every panel within the window in both languages
// (screenshots of the Home category in each): where small icons with their labels are still too
// wide, the largest panels fold into one button each, so Help and Exit stay in reach.
TEST_F(MainFrame, RibbonFitsTheSmallestScreenInBothLanguages) {
  settings.m_rcWindow = {0, 0, 1024, 768};
  for (const dw::Language language : {dw::Language::English, dw::Language::Japanese}) {
    dw::SetUiLanguage(language);
    // A project name wider than the tree pane's first width: the pane widens to show it whole.
    store.GetProjectObjectOriginal()->WriteSubAttribute(
        L"prjname", language == dw::Language::English ? L"Riverside district sewerage plan, revised"
                                                      : L"川辺地区公共下水道事業計画（変更）");
    Open(false);
    ASSERT_EQ(frame->GetSize(), wxSize(1024, 768));
    EXPECT_EQ(RibbonPanelsThatDoNotFit(frame), std::vector<std::wstring>{});
    CTreeCtrlX* tree = frame->GetProjectTree();
    wxRect name;
    ASSERT_TRUE(tree->GetBoundingRect(tree->GetRootItem(), name, true));
    EXPECT_LE(name.GetRight(), tree->GetClientSize().GetWidth()) << tree->GetItemText(tree->GetRootItem());
    // A folded panel drops its buttons down, and they still send their commands to the window.
    int folded = 0;
    for (wxWindow* child : frame->GetRibbonBar()->GetPage(0)->GetChildren()) {
      auto* panel = dynamic_cast<CCaptionedRibbonPanel*>(child);
      if (panel == nullptr || !panel->IsMinimised()) continue;
      ++folded;
      ASSERT_TRUE(panel->ShowExpanded()) << panel->GetLabel();
      dw::test::Pump(50);
      wxRibbonPanel* shown = panel->GetExpandedPanel();
      ASSERT_NE(shown, nullptr);
      auto* bar = shown->GetChildren().empty() ? nullptr : dynamic_cast<wxRibbonButtonBar*>(shown->GetChildren()[0]);
      ASSERT_NE(bar, nullptr);
      ASSERT_GT(bar->GetButtonCount(), 0u);
      const int id = bar->GetItemId(bar->GetItem(0));
      int sent = 0;
      const auto count = [&sent](wxCommandEvent&) { ++sent; };
      frame->Bind(wxEVT_MENU, count, id);
      wxRibbonButtonBarEvent click(wxEVT_RIBBONBUTTONBAR_CLICKED, id, bar);
      click.SetEventObject(bar);
      bar->ProcessWindowEvent(click);
      frame->Unbind(wxEVT_MENU, count, id);
      EXPECT_EQ(sent, 1) << panel->GetLabel();
      // The choice closes the drop-down, as a menu closes: it must not stay over the window the
      // command opens, holding the keyboard.
      EXPECT_EQ(panel->GetExpandedPanel(), nullptr) << panel->GetLabel();
      panel->HideExpanded();
      dw::test::Pump(50);
    }
    EXPECT_GT(folded, 0);
    dw::test::Pump(100);
    const auto shot = dw::test::SaveScreenshot(
        frame, language == dw::Language::English ? "main_frame_1024_en" : "main_frame_1024_ja");
    EXPECT_FALSE(shot.empty());
    frame->Destroy();
    frame = nullptr;
    dw::test::Pump(50);
  }
}

}  // namespace
