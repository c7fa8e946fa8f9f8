// The explorer and properties panes as windows: the tree built through the model shows the
// project with its overlays precomposed, the toolbar's commands stay with the pane, the
// properties pane fills its read-only grid; a screenshot of both panes in each language, with
// the mode list in that language and no label cut.
#include <functional>
#include <map>
#include <string>

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

#include "widgets/tests/clipped_controls.h"
#include "app/document/tests/network_fixture.h"
#include "app/shell/model/context_menus.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/model/shell_strings.h"
#include "app/workbench/panes/pane_strings.h"
#include "app/workbench/panes/wx/explorer_pane.h"
#include "base/app/module.h"
#include "keeper/store/object_manager.h"
#include "widgets/app/wx_text.h"
#include "widgets/tests/gui_harness.h"
#include "widgets/tests/shown_tip.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using namespace dw::panes;

// The tree's paint seam cleared as the test's record goes.
struct Unhooked {
  CExplorerTreeWindow* window;
  ~Unhooked() { window->m_onPaint = nullptr; }
};

class PanesWindow : public dw::doc::test::NetworkTest {
 protected:
  PanesWindow() {
    m_previousLanguage = dw::GetUiLanguage();
    dw::SetUiLanguage(dw::Language::English);
    m_frame = new wxFrame(nullptr, wxID_ANY, L"panes", wxDefaultPosition, wxSize(640, 480));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    m_explorer = new CProjectExplorerPane(m_frame, m_settings);
    m_properties = new CPropertiesPane(m_frame);
    sizer->Add(m_explorer, 1, wxEXPAND);
    sizer->Add(m_properties, 1, wxEXPAND);
    m_frame->SetSizer(sizer);
    m_explorer->SetDocumentSource([this] { return m_doc.get(); });
    m_properties->SetDocumentSource([this] { return m_doc.get(); });
    m_properties->SetExplorer(m_explorer);
    m_frame->Show();
  }
  ~PanesWindow() override {
    m_frame->Destroy();
    dw::test::Pump();
    dw::SetUiLanguage(m_previousLanguage);
  }
  // Two webs, one with a span too short to count.
  void BuildProject() {
    const int32_t north = Net().Web(L"North");
    m_route = Net().Route(north, L"1", {12.5, 0.0});
    Net().Route(Net().Web(L"South"), L"A", {30.0});
    Net().Lateral(m_route, {{L"laspannum", L"1"}, {L"laindist", L"5.0"}, {L"laouttext", L"HC-1"}});
  }

  dw::Language m_previousLanguage;
  dw::shell::CHxSettings m_settings;
  wxFrame* m_frame = nullptr;
  CProjectExplorerPane* m_explorer = nullptr;
  CPropertiesPane* m_properties = nullptr;
  int32_t m_route = 0;
};

TEST_F(PanesWindow, TheTreeShowsTheProjectWithOverlaysAndCommandsStayWithThePane) {
  BuildProject();
  m_explorer->RebuildTree(0, false, false);
  CExplorerTreeCtrl* tree = m_explorer->GetTree();
  EXPECT_EQ(m_explorer->GetModeChoice()->GetCount(), 12u);
  const TreeItem shortSpan = m_explorer->Model().Tree().FindItemById(static_cast<uint32_t>(Net().Spans(m_route)[1]));
  ASSERT_NE(shortSpan, kNoItem);
  EXPECT_EQ(tree->GetItemOverlay(shortSpan), 1);
  EXPECT_EQ(tree->Window()->GetItemImage(shortSpan), kImageSpan * 5 + 1 + 5);
  // An overlay set and cleared again shows in the item's picture; the plain one comes back.
  const TreeItem firstSpan = m_explorer->Model().Tree().FindItemById(static_cast<uint32_t>(Net().Spans(m_route)[0]));
  ASSERT_NE(firstSpan, kNoItem);
  tree->SetItemOverlay(firstSpan, 0);
  const int plain = tree->Window()->GetItemImage(firstSpan);
  EXPECT_EQ(plain % 5, 0);
  for (const int32_t overlay : {3, 3, 0, 0, 2}) {
    tree->SetItemOverlay(firstSpan, overlay);
    EXPECT_EQ(tree->Window()->GetItemImage(firstSpan), plain + overlay) << "overlay " << overlay;
  }
  const TreeItem route = m_explorer->Model().Tree().FindItemById(static_cast<uint32_t>(m_route));
  ASSERT_NE(route, kNoItem);
  // An item put in with its overlay shows it from the start, as one given the overlay afterwards
  // does (a branch copied in after a calculation is put in so).
  for (const int32_t overlay : {0, 1, 2, 3, 4}) {
    const TreeItem added = tree->InsertItem(route, kInsertLast, L"added", kImageSpan, overlay);
    ASSERT_NE(added, kNoItem);
    EXPECT_EQ(tree->GetItemOverlay(added), overlay);
    EXPECT_EQ(tree->GetItemImage(added), kImageSpan);
    EXPECT_EQ(tree->Window()->GetItemImage(added), kImageSpan * 5 + overlay) << "overlay " << overlay;
    tree->DeleteItem(added);
  }
  // Deleting through the window keeps the index honest.
  tree->DeleteItem(shortSpan);
  EXPECT_EQ(m_explorer->Model().Tree().FindItemById(static_cast<uint32_t>(Net().Spans(m_route)[1])), kNoItem);

  tree->SelectItem(route);
  EXPECT_FALSE(m_explorer->IsCommandEnabled(33156));  // Up on the first route
  EXPECT_TRUE(m_explorer->IsCommandEnabled(33157));
  m_explorer->RunCommand(33164);  // Open/Close expands the branch
  EXPECT_TRUE(tree->IsExpanded(m_explorer->Model().Tree().FindItemById(static_cast<uint32_t>(Net().Spans(m_route)[0]))));
}

TEST_F(PanesWindow, PropertiesFillAReadOnlyGridAndEmptyForNoKind) {
  BuildProject();
  m_properties->SetSelection(kKindSpan, static_cast<uint32_t>(Net().Spans(m_route)[0]), static_cast<uint32_t>(m_route));
  m_properties->RefreshProperties();
  wxPropertyGrid* grid = m_properties->GetGrid();
  ASSERT_GT(grid->GetRoot()->GetChildCount(), 0u);
  wxPGProperty* general = grid->GetRoot()->Item(0);
  EXPECT_EQ(general->GetLabel(), L"General");
  wxPGProperty* slope = general->Item(4);
  EXPECT_EQ(slope->GetLabel(), L"Slope distance");
  EXPECT_EQ(slope->GetValueAsString(), L"12.500000");
  EXPECT_TRUE(slope->HasFlag(wxPG_PROP_READONLY));
  m_properties->SetSelection(-1, 0, 0);
  m_properties->RefreshProperties();
  EXPECT_EQ(grid->GetRoot()->GetChildCount(), 0u);
}

// The pane on the screen follows each item chosen in the explorer, without a click into it.
TEST_F(PanesWindow, PropertiesFollowTheExplorersSelection) {
  BuildProject();
  m_explorer->RebuildTree(0, false, false);
  dw::test::Pump();
  CExplorerTreeCtrl* tree = m_explorer->GetTree();
  wxPropertyGrid* grid = m_properties->GetGrid();
  const TreeItem span = m_explorer->Model().Tree().FindItemById(static_cast<uint32_t>(Net().Spans(m_route)[0]));
  const TreeItem route = m_explorer->Model().Tree().FindItemById(static_cast<uint32_t>(m_route));
  ASSERT_NE(span, kNoItem);
  ASSERT_NE(route, kNoItem);
  tree->SelectItem(span);
  dw::test::Pump();
  EXPECT_EQ(m_properties->GetKind(), kKindSpan);
  ASSERT_GT(grid->GetRoot()->GetChildCount(), 0u);
  EXPECT_EQ(grid->GetRoot()->Item(0)->Item(4)->GetValueAsString(), L"12.500000");  // the span's slope distance
  tree->SelectItem(route);
  dw::test::Pump();
  EXPECT_EQ(m_properties->GetKind(), kKindRoute);
  EXPECT_GT(grid->GetRoot()->GetChildCount(), 0u);
  EXPECT_NE(wxWindow::FindFocus(), grid) << "the pane does not take the keys";
}

TEST_F(PanesWindow, ScreenshotsInBothLanguages) {
  BuildProject();
  for (const dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(language);
    m_explorer->RebuildTree(0, false, false);
    m_properties->SetSelection(kKindWeb, static_cast<uint32_t>(Net().Spans(m_route)[0]) - 1, 0);
    m_properties->SetSelection(kKindRoute, static_cast<uint32_t>(m_route), 0);
    m_properties->RefreshProperties();
    dw::test::Pump(100);
    const auto file = dw::test::SaveScreenshot(m_frame, language == dw::Language::English ? "panes_en" : "panes_ja");
    EXPECT_TRUE(std::filesystem::exists(file));
    // The mode list speaks the language of the rebuild, and no control cuts its label.
    wxChoice* modes = m_explorer->GetModeChoice();
    for (int32_t mode = 0; mode < 12; ++mode)
      EXPECT_EQ(modes->GetString(static_cast<unsigned>(mode)), dw::ToWx(DisplayModeName(mode))) << mode;
    EXPECT_EQ(ClippedControls(m_frame), std::vector<std::wstring>{});
  }
}

// At the width the main window gives the left panes (about 230 pixels at 1024 x 768), every
// name of the project, web, route, span and manhole sets that fits beside some 60 pixels of
// value stands whole left of the name column's edge, in both languages; a wider name takes all
// the room there is and shows whole in its tooltip. Made wider, the pane shows more names whole,
// and at 560 pixels every name of every set.
TEST_F(PanesWindow, PropertyNamesAreNotCutAtTheMainWindowsPaneWidth) {
  BuildProject();
  // A frame of the pane alone, as wide as the main window's left column.
  auto* frame = new wxFrame(nullptr, wxID_ANY, L"properties", wxDefaultPosition, wxDefaultSize);
  auto* pane = new CPropertiesPane(frame);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(pane, 1, wxEXPAND);
  frame->SetSizer(sizer);
  pane->SetDocumentSource([this] { return m_doc.get(); });
  frame->SetClientSize(230, 420);
  frame->Show();
  frame->Layout();
  dw::test::Pump(50);
  ASSERT_LE(pane->GetGrid()->GetClientSize().x, 230);
  ASSERT_GE(pane->GetGrid()->GetClientSize().x, 200);
  CObjectManager& store = *m_doc->GetObjectManager();
  const uint32_t span = static_cast<uint32_t>(Net().Spans(m_route)[0]);
  const uint32_t node = store.GetSpanObjectOriginal(static_cast<int32_t>(span))->GetUpperNodeId();
  const uint32_t web = store.GetRouteObjectOriginal(m_route)->GetWebId();
  int32_t project = 0;
  store.GetProjectId(project);
  struct Shown {
    int32_t kind;
    uint32_t id, parent;
  };
  const Shown sets[] = {{kKindProject, static_cast<uint32_t>(project), 0}, {kKindWeb, web, 0},
                        {kKindRoute, static_cast<uint32_t>(m_route), web}, {kKindSpan, span, static_cast<uint32_t>(m_route)},
                        {kKindNode, node, span}};
  for (const dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(language);
    for (const Shown& shown : sets) {
      pane->SetSelection(shown.kind, shown.id, shown.parent);
      pane->RefreshProperties();
      dw::test::Pump(20);
      wxPropertyGrid* grid = pane->GetGrid();
      ASSERT_GT(grid->GetRoot()->GetChildCount(), 0u) << shown.kind;
      const int edge = grid->GetSplitterPosition();
      size_t names = 0;
      for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it) {
        wxPGProperty* property = *it;
        if (property->IsCategory()) continue;
        ++names;
        const int need = grid->GetMarginWidth() + grid->GetTextExtent(property->GetLabel()).x + 2 * wxPG_XBEFORETEXT;
        // A name wider than the pane leaves beside some 60 pixels of value (the width the
        // grid had when it was filled, its scroll bar not yet shown) takes all of that.
        const int room = grid->GetClientSize().x - 70;
        EXPECT_GE(edge, std::min(need, room)) << "kind " << shown.kind << ": \"" << property->GetLabel().utf8_str() << "\" is cut (grid " << grid->GetClientSize().x << " wide)";
      }
      EXPECT_GT(names, 3u) << shown.kind;
      EXPECT_LE(edge, grid->GetClientSize().x - 60) << shown.kind << ": no room is left for the values";
      // The names too wide for the pane show whole in their tooltips.
      EXPECT_TRUE(grid->HasFlag(wxPG_TOOLTIPS));
    }
    dw::test::Pump(100);
    dw::test::SaveScreenshot(frame, language == dw::Language::English ? "node_properties_en" : "node_properties_ja");
  }
  // The manhole set of English names, the pane made as wide as a person may drag it: every name
  // of it fits and stands whole.
  frame->SetClientSize(420, 420);
  frame->Layout();
  dw::test::Pump(100);
  wxPropertyGrid* grid = pane->GetGrid();
  ASSERT_GE(grid->GetClientSize().x, 400);
  for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it) {
    if ((*it)->IsCategory()) continue;
    const int need = grid->GetMarginWidth() + grid->GetTextExtent((*it)->GetLabel()).x + 2 * wxPG_XBEFORETEXT;
    EXPECT_GE(grid->GetSplitterPosition(), need) << (*it)->GetLabel().utf8_str() << " is cut in the wide pane";
  }
  dw::test::SaveScreenshot(frame, "node_properties_wide");
  // Dragged by its sash to 560 pixels (half the main window at 1024 x 768), the pane shows every
  // name of every set whole in both languages; the values keep their 60 pixels.
  frame->SetClientSize(560, 420);
  frame->Layout();
  dw::test::Pump(100);
  for (const dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(language);
    for (const Shown& shown : sets) {
      pane->SetSelection(shown.kind, shown.id, shown.parent);
      pane->RefreshProperties();
      dw::test::Pump(20);
      wxPropertyGrid* wide = pane->GetGrid();
      const int edge = wide->GetSplitterPosition();
      for (wxPropertyGridIterator it = wide->GetIterator(wxPG_ITERATE_NORMAL); !it.AtEnd(); ++it) {
        if ((*it)->IsCategory()) continue;
        const int indent = std::max(0, static_cast<int>((*it)->GetDepth()) - 1) * 10;
        const int need = wide->GetMarginWidth() + indent + wide->GetTextExtent((*it)->GetLabel()).x + 2 * wxPG_XBEFORETEXT;
        EXPECT_GE(edge, need) << "kind " << shown.kind << ": \"" << (*it)->GetLabel().utf8_str() << "\" is cut in the widened pane";
      }
      EXPECT_LE(edge, wide->GetClientSize().x - 60) << shown.kind;
    }
    dw::test::SaveScreenshot(frame, language == dw::Language::English ? "properties_widened_en" : "properties_widened_ja");
  }
  frame->Destroy();
  dw::test::Pump();
}

// The real pointer going down the tree's rows and up again paints none of them: no repaint the
// explorer asks for, no scroll-bar indicator fading in and out over the rows (the tree's paint
// walks every expanded item, so each paint costs the whole tree). On an item's button and off it
// again the tree paints that item's line only.
TEST_F(PanesWindow, ThePointerOverTheRowsPaintsNoneOfThem) {
  BuildProject();
  for (const wchar_t* name : {L"East", L"West", L"Upper", L"Lower", L"Inner", L"Outer"}) Net().Route(Net().Web(name), L"1", {20.0});
  m_explorer->RebuildTree(0, false, false);
  CExplorerTreeCtrl* tree = m_explorer->GetTree();
  CExplorerTreeWindow* window = tree->Window();
  dw::test::Pump(100);
  GtkWidget* scrolled = window->GetHandle();
  ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(scrolled));
  EXPECT_FALSE(gtk_scrolled_window_get_overlay_scrolling(GTK_SCROLLED_WINDOW(scrolled)));
  std::vector<std::pair<TreeItem, wxPoint>> labels;
  for (TreeItem item = tree->GetRootItem(); item != kNoItem; item = tree->GetNextVisibleItem(item)) {
    wxRect rect;
    if (!window->GetBoundingRect(item, rect, true)) continue;
    if (!window->GetClientRect().Contains(rect)) break;
    labels.emplace_back(item, wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
  }
  ASSERT_GE(labels.size(), 6u) << "too few lines shown";
  wxUIActionSimulator pointer;
  pointer.MouseMove(window->ClientToScreen(labels.front().second));
  dw::test::Pump(200);
  std::vector<wxRect> painted;
  const Unhooked unhooked{window};
  window->m_onPaint = [&](const wxRect& box) { painted.push_back(box); };
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t at = 0; at < labels.size(); ++at) {
      const wxPoint point = labels[pass == 0 ? at : labels.size() - 1 - at].second;
      pointer.MouseMove(window->ClientToScreen(point));
      dw::test::Pump(40);
      pointer.MouseMove(window->ClientToScreen(point + wxPoint(3, 1)));
      dw::test::Pump(40);
    }
  }
  EXPECT_EQ(painted.size(), 0u) << "first painted: " << painted.front().y << " + " << painted.front().height;

  // Onto the button of the first route and off it again.
  const TreeItem branch = m_explorer->Model().Tree().FindItemById(static_cast<uint32_t>(m_route));
  const auto found = std::find_if(labels.begin(), labels.end(), [&](const auto& label) { return label.first == branch; });
  ASSERT_NE(found, labels.end());
  wxPoint button(-1, found->second.y);
  for (int x = 0; x < found->second.x && button.x < 0; ++x) {
    int flags = 0;
    if (window->HitTest(wxPoint(x, button.y), flags) != 0 && (flags & wxTREE_HITTEST_ONITEMBUTTON) != 0) button.x = x;
  }
  ASSERT_GE(button.x, 0) << "no button on the route's line";
  wxRect line;
  ASSERT_TRUE(window->GetBoundingRect(branch, line, false));
  painted.clear();
  pointer.MouseMove(window->ClientToScreen(button));
  dw::test::Pump(60);
  pointer.MouseMove(window->ClientToScreen(found->second));
  dw::test::Pump(60);
  ASSERT_FALSE(painted.empty()) << "the button's highlight was not painted";
  for (const wxRect& box : painted) {
    EXPECT_GE(box.y, line.y);
    EXPECT_LE(box.GetBottom(), line.GetBottom());
  }
}

// The toolbar's tips come from the panes' table in the language the pane is made in.
TEST_F(PanesWindow, ToolbarTipsSpeakTheLanguageOfThePane) {
  for (const dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(language);
    auto* pane = new CProjectExplorerPane(m_frame, m_settings);
    wxToolBar* tools = nullptr;
    for (wxWindow* child : pane->GetChildren())
      if (auto* bar = dynamic_cast<wxToolBar*>(child)) tools = bar;
    ASSERT_NE(nullptr, tools);
    EXPECT_EQ(tools->GetToolByPos(0)->GetShortHelp(),
              language == dw::Language::Japanese ? wxString(L"ビューを開く") : wxString(L"Open View"));
    // Every tool is named in the bar's overflow menu, where a narrow pane puts the tools it has
    // no room for (Find among them beside a long project name).
    for (size_t i = 0; i < tools->GetToolsCount(); ++i) {
      const wxToolBarToolBase* each = tools->GetToolByPos(static_cast<int>(i));
      if (each->IsSeparator()) continue;
      EXPECT_FALSE(each->GetLabel().empty()) << i;
      EXPECT_EQ(each->GetLabel(), each->GetShortHelp()) << i;
    }
    pane->Destroy();
  }
}

// The tree's popup is the menu the application registered for the explorer before its windows
// loaded: none before, menu 234 with the pane's commands after.
TEST_F(PanesWindow, TheTreePopupIsTheMenuTheApplicationRegistered) {
  dw::shell::CContextMenuManager& menus = dw::shell::GetContextMenuManager();
  EXPECT_EQ(m_explorer->CreateItemMenu(), nullptr);
  dw::shell::RegisterApplicationContextMenus(menus);
  const std::unique_ptr<wxMenu> menu = m_explorer->CreateItemMenu();
  menus.RemoveMenu(dw::shell::LoadShellString(dw::shell::IDS_PROJECT_EXPLORER_MENU_NAME));
  ASSERT_NE(menu, nullptr);
  // Up, Property, Open View, Down, Find, Refresh, Open/Close and Settings.
  for (const int32_t command : {33156, 33157, 33158, 33159, 33161, 33162, 33164, 33165}) {
    EXPECT_NE(menu->FindItem(ToolkitCommandId(command)), nullptr) << command;
  }
  EXPECT_EQ(m_explorer->CreateItemMenu(), nullptr);
}

}  // namespace

namespace {

// The explorer's tips on the screen, the pointer moved by the window system over the webs of a
// project: each jump of the pointer, one item or several at once, from outside the tree too,
// shows the tip of the web it lands on, and after a click the tip comes back with the next move.
TEST_F(PanesWindow, TheTipShownIsTheWebsUnderThePointer) {
  const wchar_t* names[] = {L"North", L"South", L"East", L"West", L"Upper", L"Lower"};
  std::map<std::wstring, int32_t> webs;
  for (const wchar_t* name : names) {
    webs[name] = Net().Web(name);
    Net().Route(webs[name], L"1", {20.0});
  }
  m_explorer->RebuildTree(0, false, false);
  CExplorerTreeCtrl* tree = m_explorer->GetTree();
  CExplorerTreeWindow* window = tree->Window();
  for (const wchar_t* name : names) tree->Collapse(m_explorer->Model().Tree().FindItemById(static_cast<uint32_t>(webs[name])));
  dw::test::Pump(100);
  const auto point = [&](const wchar_t* name) {
    wxRect label;
    EXPECT_TRUE(window->GetBoundingRect(m_explorer->Model().Tree().FindItemById(static_cast<uint32_t>(webs[name])), label, true));
    return window->ClientToScreen(wxPoint(label.x + label.width / 2, label.y + label.height / 2));
  };
  wxUIActionSimulator pointer;
  // Waits for a tip naming the web (at most 2 s); answers what is shown.
  const auto tipNaming = [](const wxString& name) {
    const std::string wanted = name.utf8_string();
    for (int round = 0; round < 100 && dw::test::ShownTipText().find(wanted) == std::string::npos; ++round) dw::test::Pump(20);
    return dw::test::ShownTipText();
  };
  const auto expectTip = [&](const wchar_t* name, const std::string& what) {
    const std::string shown = tipNaming(name);
    EXPECT_NE(shown.find(wxString(name).utf8_string()), std::string::npos) << what << ": shown \"" << shown << "\"";
    for (const wchar_t* other : names)
      if (wxString(other) != name)
        EXPECT_EQ(shown.find(wxString(other).utf8_string()), std::string::npos) << what << ": " << wxString(other) << "'s tip";
  };
  pointer.MouseMove(point(L"North"));
  dw::test::Pump(60);
  pointer.MouseMove(point(L"North") + wxPoint(2, 0));
  expectTip(L"North", "resting on North");
  pointer.MouseMove(point(L"South"));
  expectTip(L"South", "one line down");
  pointer.MouseMove(point(L"Upper"));
  expectTip(L"Upper", "three lines down at once");
  pointer.MouseClick();
  dw::test::Pump(100);
  pointer.MouseMove(point(L"Upper") + wxPoint(3, 0));
  expectTip(L"Upper", "after a click");
  pointer.MouseMove(point(L"East"));
  expectTip(L"East", "two lines up at once");
  pointer.MouseMove(m_properties->GetScreenRect().GetTopLeft() + wxPoint(40, 40));
  for (int round = 0; round < 50 && !dw::test::ShownTipText().empty(); ++round) dw::test::Pump(20);
  pointer.MouseMove(point(L"Lower"));
  expectTip(L"Lower", "from outside the tree onto Lower");
  pointer.MouseMove(m_properties->GetScreenRect().GetTopLeft() + wxPoint(40, 40));
  for (int round = 0; round < 50 && !dw::test::ShownTipText().empty(); ++round) dw::test::Pump(20);
}

}  // namespace
