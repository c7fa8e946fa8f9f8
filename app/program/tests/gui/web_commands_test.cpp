// The web commands of the project tree on the program's own document, inside the main window:
// Delete Web (32777, the application's), the tree's Copy (32960), Paste (32962) and Delete
// (32963) and its label edit are on exactly when a project, a web and a copied web let them be;
// then a run over a project of three webs: the copy takes a name no web has and joins the tree,
// the explorer and the file; a rename reaches the record, the title and the explorer, and a taken
// or empty name is refused with the reason in the message pane; a delete asks for a web with
// routes, goes only on Yes, and numbers the webs left 1, 2, ... in their former order. And a
// crossing without a text of its own is named by its facility's type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/listbox.h>
#include <wx/treectrl.h>

#include "app/document/doc_network.h"
#include "app/document/doc_strings.h"
#include "app/document/tests/doc_test_support.h"
#include "app/document/tests/network_fixture.h"
#include "app/program/app_commands.h"
#include "app/program/hx_doc_manager.h"
#include "app/program/hx_document.h"
#include "app/program/tests/gui/program_window_fixture.h"
#include "app/shell/model/change_notify.h"
#include "app/workbench/frame/frame_panes.h"
#include "app/workbench/panes/wx/explorer_pane.h"
#include "base/files/path_text.h"
#include "entities/network/hx_points.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "widgets/app/toolkit_command_ids.h"
#include "widgets/controls/tree_ctrl.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace web_commands_test {

namespace fs = std::filesystem;
using dw::doc::test::U8;

constexpr int32_t kDeleteWeb = 32777, kCopy = 32960, kPaste = 32962, kDelete = 32963;

// Webs "North" (two routes, 3 spans), "South" (one route of 1 span) and "East" (no route), in that
// order ("order" 1, 2, 3), every span with its area set, in a project named "Harbour"; or the
// project alone.
void WriteProject(const fs::path& file, bool withWebs) {
  CObjectManager store;
  dw::doc::test::BuildTwoWebProject(store, 16, 11);
  for (const int32_t web : {102, 107}) EXPECT_TRUE(store.DeleteWebObject(web));  // its two webs
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"prjname", L"Harbour");
  if (withWebs) {
    dw::doc::test::CNetworkBuilder net(store);
    const int32_t north = net.Web(L"North");
    const int32_t trunk = net.Route(north, L"1", {10, 12});
    const int32_t branch = net.Route(north, L"2", {5}, trunk, L"1");
    const int32_t south = net.Route(net.Web(L"South"), L"1", {8});
    net.Web(L"East");
    for (const int32_t route : {trunk, branch, south}) {
      for (const int32_t span : net.Spans(route)) {
        const int32_t id = store.GetNextObjectId();
        store.SetCurrentObjectId(id);
        dw::doc::test::Add<CAreaSet>(store, id, static_cast<uint32_t>(span));
      }
    }
  }
  std::wstring error;
  EXPECT_TRUE(SavePipeDataFile(store, dw::TextFromPath(file), 16, error)) << U8(error);
}

class WebCommands : public ProgramWindowTest<CHxDocManager> {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    if (HasFatalFailure()) return;
    // Delete Web is the application's, as in the program: the frame leaves it to the handlers
    // bound on the application (they stay bound for the program's later tests).
    BindDocumentCommands(*wxTheApp);
    m_frame->SetHandledElsewhere(MainWindowApplicationCommands());
    // The store makes the copy's outlet node from the defaults, as from the support set's.
    dw::doc::test::InstallEmptyDefaults();
    dw::test::Pump(50);
  }
  void TearDown() override {
    if (CHxDocument* doc = GetProjectDocument()) {
      doc->Modify(false);
      m_manager->CloseDocument(doc, true);
    }
    CObjectManager().ReSetDefManager(new CObDefManager);
    ProgramWindowTest::TearDown();
  }
  CHxDocument* Open(const fs::path& file) {
    auto* doc = dynamic_cast<CHxDocument*>(m_template->OpenDocumentFile(dw::TextFromPath(file), false, true));
    dw::test::Pump(50);
    return doc;
  }
  // A command as a menu, the ribbon or the tree's keys send it to the main window.
  void Command(int32_t id) {
    wxCommandEvent command(wxEVT_MENU, ToolkitCommandId(id));
    command.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(command);
    dw::test::Pump(30);
  }
  // The tree's label edit as the control reports it: whether it may begin, and whether the
  // label typed stays when it ends.
  bool LabelEditMayBegin() {
    CTreeCtrlX* tree = m_frame->GetProjectTree();
    wxTreeEvent begin(wxEVT_TREE_BEGIN_LABEL_EDIT, tree, tree->GetSelection());
    tree->GetEventHandler()->ProcessEvent(begin);
    return begin.IsAllowed();
  }
  bool EndLabelEdit(const std::wstring& text) {
    CTreeCtrlX* tree = m_frame->GetProjectTree();
    wxTreeEvent end(wxEVT_TREE_END_LABEL_EDIT, tree, tree->GetSelection());
    end.SetLabel(text);
    tree->GetEventHandler()->ProcessEvent(end);
    dw::test::Pump(30);
    return end.IsAllowed();
  }
  std::vector<std::wstring> TreeWebs() const {
    std::vector<std::wstring> names;
    for (const auto& web : m_frame->GetTreeModel().Webs()) names.push_back(web.text);
    return names;
  }
  std::vector<std::wstring> ExplorerWebs() const {
    std::vector<std::wstring> names;
    CExplorerTreeCtrl* explorer = m_frame->GetExplorerPane()->GetTree();
    if (explorer->GetRootItem() == dw::panes::kNoItem) return names;
    for (dw::panes::TreeItem item = explorer->GetChildItem(explorer->GetRootItem()); item != dw::panes::kNoItem;
         item = explorer->GetNextSiblingItem(item))
      names.push_back(explorer->GetItemText(item));
    return names;
  }
  // The webs of the store by their order, each as "name:order".
  std::vector<std::wstring> StoredWebs() const {
    std::vector<std::wstring> webs;
    CObjectManager& store = *GetProjectDocument()->Core().GetObjectManager();
    dw::IdList ids;
    store.GetWebIdList(ids);
    for (const int32_t id : ids) {
      const CWeb* web = store.GetWebObjectOriginal(id);
      webs.push_back(web->GetSubAttribute(L"webname") + L":" + web->GetSubAttribute(L"order"));
    }
    return webs;
  }
  std::wstring LastMessageLine() const {
    wxListBox* list = m_frame->GetMessagePane()->GetList();
    return list->GetCount() == 0 ? std::wstring() : list->GetString(list->GetCount() - 1).ToStdWstring();
  }
  // The open project's web of the name (the open gives every record a new id).
  int32_t Web(const std::wstring& name) const {
    int32_t id = 0;
    GetProjectDocument()->Core().Network().FindWebIdByName(name, id, 0);
    return id;
  }
  bool Choose(const std::wstring& web) { return m_frame->SelectProjectPaneItem(static_cast<uint32_t>(Web(web))); }
  int32_t RouteCount(int32_t webId) const { return GetProjectDocument()->Core().Network().GetRouteCount(webId); }
};

// The four commands and the label edit, by what is open and selected: Delete Web and the tree's
// Delete need a web selected (Delete Web also the full mode), Copy the document's current web
// (the web last chosen stays current when the project is chosen), Paste a copied web that
// still exists; the label edit needs an open project (the project's or a web's name). (Paste
// in slave mode, on and copying nothing, is the tree controller's own test.)
TEST_F(WebCommands, AreOnExactlyWhenTheProjectAndItsTreeLetThem) {
  const fs::path empty = m_folder / "empty.hxx";
  const fs::path webs = m_folder / "webs.hxx";
  WriteProject(empty, false);
  WriteProject(webs, true);
  enum Project { None, NoWebs, ThreeWebs };
  enum Chosen { Nothing, Root, South };
  struct Case {
    const char* what;
    Project project;
    Chosen choose;
    bool copied;  // South was copied before
    bool slave;
    bool deleteWeb, copy, paste, treeDelete, labelEdit;
  };
  const Case cases[] = {
      {"no project", None, Nothing, false, false, false, false, false, false, false},
      {"a project without webs", NoWebs, Root, false, false, false, false, false, false, true},
      {"a web chosen", ThreeWebs, South, false, false, true, true, false, true, true},
      {"a web chosen after a copy", ThreeWebs, South, true, false, true, true, true, true, true},
      {"the project chosen after a copy", ThreeWebs, Root, true, false, false, true, true, false, true},
      {"a web chosen in slave mode", ThreeWebs, South, true, true, false, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.project == None) {
      ASSERT_EQ(GetProjectDocument(), nullptr);
    } else {
      ASSERT_NE(Open(c.project == NoWebs ? empty : webs), nullptr);
    }
    m_settings.m_bMasterMode = !c.slave;
    if (c.choose == South || c.copied) ASSERT_TRUE(Choose(L"South"));
    if (c.copied) Command(kCopy);
    if (c.choose == Root) ASSERT_TRUE(m_frame->SelectProjectPaneItem(0));
    dw::test::Pump(30);
    EXPECT_EQ(m_frame->IsCommandEnabled(kDeleteWeb), c.deleteWeb);
    EXPECT_EQ(m_frame->IsCommandEnabled(kCopy), c.copy);
    EXPECT_EQ(m_frame->IsCommandEnabled(kPaste), c.paste);
    EXPECT_EQ(m_frame->IsCommandEnabled(kDelete), c.treeDelete);
    EXPECT_EQ(LabelEditMayBegin(), c.labelEdit);
    if (CHxDocument* doc = GetProjectDocument()) {
      doc->Modify(false);
      m_manager->CloseDocument(doc, true);
    }
    dw::test::Pump(30);
  }
  m_settings.m_bMasterMode = true;
}

// Copy and Paste, rename and delete on a project of three webs, each seen in the store, the
// project tree, the window's title and the explorer.
TEST_F(WebCommands, CopyRenameAndDeleteChangeTheProjectAsTheTreeShowsIt) {
  const fs::path file = m_folder / "webs.hxx";
  WriteProject(file, true);
  CHxDocument* doc = Open(file);
  ASSERT_NE(doc, nullptr) << (m_ui.shownMessages.empty() ? "" : U8(m_ui.shownMessages.back().text));
  const int32_t north = Web(L"North"), south = Web(L"South"), east = Web(L"East");
  EXPECT_EQ(TreeWebs(), (std::vector<std::wstring>{L"North", L"South", L"East"}));
  doc->Modify(false);

  // Copy and Paste of South, twice: each copy a name no web has, in the tree (chosen, so the
  // current web and the title's) and in the explorer, with the source's route.
  ASSERT_TRUE(Choose(L"South"));
  Command(kCopy);
  // From the project view's keys: the view keeps them for the next one.
  m_frame->GetProjectTree()->SetFocus();
  dw::test::Pump(50);
  ASSERT_EQ(wxWindow::FindFocus(), m_frame->GetProjectTree());
  Command(kPaste);
  EXPECT_EQ(wxWindow::FindFocus(), m_frame->GetProjectTree()) << "the paste took the keys from the project view";
  EXPECT_TRUE(doc->IsModified());
  const int32_t copy = doc->Core().GetCurWebId();
  EXPECT_NE(copy, south);
  EXPECT_EQ(RouteCount(copy), RouteCount(south));
  EXPECT_EQ(TreeWebs(), (std::vector<std::wstring>{L"North", L"South", L"East", L"South copy"}));
  EXPECT_EQ(m_frame->GetTreeModel().Selected(), dw::shell::TreeItemRef::Web(static_cast<uint32_t>(copy)));
  EXPECT_EQ(m_frame->GetTitle(), wxString(L"Harbour (South copy) - DRAIN WRIGHT"));
  Command(kPaste);
  EXPECT_EQ(TreeWebs(), (std::vector<std::wstring>{L"North", L"South", L"East", L"South copy", L"South copy(1)"}));
  EXPECT_EQ(ExplorerWebs(), TreeWebs());
  EXPECT_EQ(StoredWebs(),
            (std::vector<std::wstring>{L"North:1", L"South:2", L"East:3", L"South copy:4", L"South copy(1):5"}));

  // The second copy renamed in the tree: the record, the label, the title and, once the edit is
  // over, the explorer.
  EXPECT_TRUE(LabelEditMayBegin());
  EXPECT_TRUE(EndLabelEdit(L"Outfall"));
  const int32_t renamed = doc->Core().GetCurWebId();
  EXPECT_EQ(doc->Core().GetObjectManager()->GetWebObjectOriginal(renamed)->GetSubAttribute(L"webname"), L"Outfall");
  EXPECT_EQ(TreeWebs().back(), L"Outfall");
  EXPECT_EQ(m_frame->GetTitle(), wxString(L"Harbour (Outfall) - DRAIN WRIGHT"));
  EXPECT_EQ(ExplorerWebs().back(), L"Outfall");

  // A name another web has, and no name: refused, the reason in the message pane, nothing
  // changed anywhere.
  struct Refusal {
    const wchar_t* typed;
    std::wstring said;
  };
  const Refusal refusals[] = {
      {L"North", dw::doc::LoadDocString(dw::doc::IDS_DUPLICATE_WEBNAME)},
      {L"", L"Enter a name for the web: the web keeps the name \u201cOutfall\u201d."},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(U8(r.typed));
    EXPECT_FALSE(EndLabelEdit(r.typed));
    EXPECT_EQ(LastMessageLine(), r.said);
    EXPECT_EQ(doc->Core().GetObjectManager()->GetWebObjectOriginal(renamed)->GetSubAttribute(L"webname"), L"Outfall");
    EXPECT_EQ(doc->Core().GetObjectManager()->GetWebObjectOriginal(north)->GetSubAttribute(L"webname"), L"North");
    EXPECT_EQ(TreeWebs(), (std::vector<std::wstring>{L"North", L"South", L"East", L"South copy", L"Outfall"}));
    EXPECT_EQ(m_frame->GetTitle(), wxString(L"Harbour (Outfall) - DRAIN WRIGHT"));
  }
  EXPECT_EQ(L"Duplicate web name. Please enter a unique web name.", refusals[0].said);

  // The project's own name through the root's label.
  ASSERT_TRUE(m_frame->SelectProjectPaneItem(0));
  EXPECT_TRUE(EndLabelEdit(L"Harbour East"));
  EXPECT_EQ(doc->Core().GetObjectManager()->GetProjectObjectOriginal()->GetSubAttribute(L"prjname"), L"Harbour East");
  EXPECT_EQ(m_frame->GetTitle(), wxString(L"Harbour East - DRAIN WRIGHT"));

  // North, which has a route, by the tree's Delete: No keeps it; Yes deletes it with its route,
  // from the store, the tree and the explorer, and the webs left are numbered again in order.
  ASSERT_TRUE(Choose(L"North"));
  const size_t asked = m_ui.shownMessages.size();
  m_ui.messageAnswers = {dw::MsgResult::No};
  Command(kDelete);
  ASSERT_EQ(m_ui.shownMessages.size(), asked + 1);
  EXPECT_EQ(m_ui.shownMessages.back().text,
            L"Are you sure you want to delete the web \u201cNorth\u201d and all data in the web?");
  EXPECT_EQ(TreeWebs().front(), L"North");
  m_ui.messageAnswers = {dw::MsgResult::Yes};
  Command(kDelete);
  EXPECT_EQ(doc->Core().GetObjectManager()->GetWebObjectOriginal(north), nullptr);
  EXPECT_EQ(RouteCount(north), 0);
  EXPECT_EQ(TreeWebs(), (std::vector<std::wstring>{L"South", L"East", L"South copy", L"Outfall"}));
  EXPECT_EQ(ExplorerWebs(), TreeWebs());
  EXPECT_EQ(doc->Core().GetCurWebId(), 0);
  EXPECT_EQ(StoredWebs(), (std::vector<std::wstring>{L"South:1", L"East:2", L"South copy:3", L"Outfall:4"}));

  // East, which has no route, by Delete Web (the File tab's Delete): gone without a question.
  ASSERT_TRUE(Choose(L"East"));
  ASSERT_TRUE(m_frame->IsCommandEnabled(kDeleteWeb));
  Command(kDeleteWeb);
  EXPECT_EQ(m_ui.shownMessages.size(), asked + 2);
  EXPECT_EQ(doc->Core().GetObjectManager()->GetWebObjectOriginal(east), nullptr);
  EXPECT_EQ(TreeWebs(), (std::vector<std::wstring>{L"South", L"South copy", L"Outfall"}));
  EXPECT_EQ(StoredWebs(), (std::vector<std::wstring>{L"South:1", L"South copy:2", L"Outfall:3"}));

  // What the tree shows is what is saved.
  ASSERT_TRUE(doc->Save());
  CObjectManager saved;
  std::wstring error;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(saved, dw::TextFromPath(file), error, false)) << U8(error);
  dw::IdList savedWebs;
  saved.GetWebIdList(savedWebs);
  std::vector<std::wstring> names;
  for (const int32_t id : savedWebs) names.push_back(saved.GetWebObjectOriginal(id)->GetSubAttribute(L"webname"));
  EXPECT_EQ(names, TreeWebs());
  EXPECT_EQ(saved.GetProjectObjectOriginal()->GetSubAttribute(L"prjname"), L"Harbour East");
}

// A crossing whose own text is empty is named by its facility's type wherever the main window
// names it (the explorer, its messages): the document finds the facility of the crossing.
TEST_F(WebCommands, ACrossingIsNamedByItsFacilitysType) {
  const fs::path file = m_folder / "crossing.hxx";
  {
    CObjectManager store;
    dw::doc::test::BuildTwoWebProject(store, 16, 11);
    for (const int32_t web : {102, 107}) ASSERT_TRUE(store.DeleteWebObject(web));
    dw::doc::test::CNetworkBuilder net(store);
    const int32_t route = net.Route(net.Web(L"North"), L"1", {10});
    CIntPos* crossing = net.Crossing(route, {{L"ipspannum", L"1"}, {L"ipindist", L"4.000"}});
    store.GetIntersObjectOriginal(static_cast<int32_t>(crossing->GetObj2Id()))->WriteSubAttribute(L"ittype", L"2");
    std::wstring error;
    ASSERT_TRUE(SavePipeDataFile(store, dw::TextFromPath(file), 16, error)) << U8(error);
  }
  CHxDocument* doc = Open(file);
  ASSERT_NE(doc, nullptr);
  const CPipeObject* crossing = nullptr;
  for (const auto& record : doc->Core().GetObjectManager()->GetContainer(objectdata::INTPOS)->GetObjectList())
    crossing = record.get();
  ASSERT_NE(crossing, nullptr);
  dw::shell::IFrameDocument* document = dw::shell::GetCurrentFrameDocument();
  ASSERT_TRUE(document->HasOperation(dw::shell::DocOperation::ResolveIntPosSpan));
  const CPipeObject* facility = document->ResolveIntPosSpan(*crossing);
  ASSERT_NE(facility, nullptr);
  EXPECT_EQ(facility->GetSubAttribute(L"ittype"), L"2");
  const std::wstring type = CHxInters::GetIttypeString(2);
  ASSERT_FALSE(type.empty());
  EXPECT_EQ(dw::shell::ChangeDisplayText(*dw::shell::FindChangeKind(dw::shell::NOTIFY_INTPOS), crossing, document), type);
}

}  // namespace web_commands_test
