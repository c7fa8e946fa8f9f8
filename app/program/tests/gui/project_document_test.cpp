// The project document inside the main window, under the test display: a project of two webs
// opened through the template in each encoding shows in the tree, Save As through the program's
// prompt writes the other encoding, both files are well-formed and hold the same records, an
// auto-save run comes back through the window's queue, the range-data, calculation and
// renumbering commands reach the document, and closing clears the window.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/docview.h>
#include <wx/radiobut.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "app/dialogs/wx/project_dialogs.h"
#include "app/dialogs/wx/web_dialogs.h"
#include "app/document/doc_calc.h"
#include "app/document/doc_files.h"
#include "app/document/doc_layouts.h"
#include "app/document/doc_sheets.h"
#include "app/document/tests/calc_fixture.h"
#include "app/document/tests/calc_ports_fake.h"
#include "app/document/tests/doc_test_support.h"
#include "app/document/tests/network_fixture.h"
#include "app/document/tests/range_ports_fake.h"
#include "app/panes/wx/web_frame_view.h"
#include "app/program/app_commands.h"
#include "app/program/design_commands.h"
#include "app/grids/data_entry_commands.h"
#include "app/grids/hx_grid_menu.h"
#include "app/program/method_list_command.h"
#include "app/calcdialogs/design_param_buttons.h"
#include "app/calcdialogs/wx/calc_dialogs.h"
#include "app/calcdialogs/wx/design_dialogs.h"
#include "app/workbench/frame/frame_panes.h"
#include "app/workbench/frame/main_frame.h"
#include "app/workbench/panes/wx/explorer_pane.h"
#include "app/program/hx_doc_manager.h"
#include "app/program/hx_document.h"
#include "app/program/project_info_command.h"
#include "app/program/tests/gui/program_window_fixture.h"
#include "app/program/sheet_commands.h"
#include "app/workbench/views/hx_base_view.h"
#include "app/shell/model/document_port.h"
#include "app/shell/model/frame_document.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/model/ribbon_layout.h"
#include "app/shell/model/template_pairs.h"
#include "base/app/user_interface.h"
#include "entities/holder/hx_auto_setting.h"
#include "entities/holder/hx_route_calc_data.h"
#include "entities/holder/hx_span_lists.h"
#include "entities/method/hx_calc.h"
#include "keeper/files/light_readers.h"
#include "keeper/files/project_lock.h"
#include "keeper/files/project_reader.h"
#include "records/base/key_value.h"
#include "records/base/object_types.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "test_support/scoped_env.h"
#include "widgets/app/sdmv_template.h"
#include "widgets/app/wx_text.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

namespace fs = std::filesystem;
using dw::doc::test::U8;
using dw::doc::test::WriteFixture;
using dw::doc::test::XmllintAccepts;

// The program's manager with the file dialog answered by the test: what the dialog was made
// with is recorded, and the test's answer is the chosen path.
class CAnsweringDocManager : public CHxDocManager {
 public:
  std::wstring answer;
  std::wstring proposed;  // the file name the last prompt was given
  int shownFilterIndex = -1;
  wxString shownWildcard;

  int prompts = 0;  // file prompts shown

  bool DoPromptFileName(std::wstring& fileName, uint32_t titleId, uint32_t flags, bool openDialog,
                        wxDocTemplate* docTemplate) override {
    ++prompts;
    proposed = fileName;
    CHxDocManager::DoPromptFileName(fileName, titleId, flags, openDialog, docTemplate);
    if (answer.empty()) return false;
    fileName = answer;
    return true;
  }

 protected:
  bool RunFileDialog(wxFileDialog& dialog) override {
    shownFilterIndex = dialog.GetFilterIndex();
    shownWildcard = dialog.GetWildcard();
    return false;
  }
};

// A record's attributes as "key=value" lines; the project's current web ("activweb") is left
// out, as every save writes it and the fixture has none, and so is a web's "order", which the
// project explorer writes into webs without one when it shows the project.
std::string Attributes(const CPipeObject& record, bool web = false) {
  std::vector<CKeyValue> pairs;
  record.GetSubAttribute(pairs);
  std::string text;
  for (const CKeyValue& pair : pairs) {
    if (pair.GetKeyRef() == L"activweb" || (web && pair.GetKeyRef() == L"order")) continue;
    text += U8(pair.GetKeyRef() + L"=" + pair.GetValueRef()) + "\n";
  }
  return text;
}

// Both files through the reader: kind by kind the same number of records with the same
// attributes in the same order (the open renumbers, so ids are not compared), apart from the
// digit settings the open adds to each web of the fixture.
void ExpectSameRecords(const fs::path& a, const fs::path& b) {
  CObjectManager left, right;
  std::wstring error;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(left, dw::TextFromPath(a), error, false)) << U8(error);
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(right, dw::TextFromPath(b), error, false)) << U8(error);
  size_t compared = 0;
  for (int32_t kind = 0; kind < objectdata::kObjectTypeCount; ++kind) {
    const dw::CObjectContainer* l = left.GetContainer(kind);
    const dw::CObjectContainer* r = right.GetContainer(kind);
    if (!l || !r) {
      EXPECT_EQ(l == nullptr || l->IsEmpty(), r == nullptr || r->IsEmpty()) << "kind " << kind;
      continue;
    }
    // The open completes what the fixture lacks: one record of each digit setting per web.
    if (l->IsEmpty() && (kind == objectdata::CALCFIG || kind == objectdata::DRAWFIG || kind == objectdata::SHEETFIG)) {
      EXPECT_EQ(2u, static_cast<size_t>(r->GetCount())) << "kind " << kind;
      continue;
    }
    ASSERT_EQ(l->GetCount(), r->GetCount()) << "kind " << kind;
    auto ri = r->GetObjectList().begin();
    for (const auto& record : l->GetObjectList()) {
      const bool web = kind == objectdata::WEB;
      EXPECT_EQ(Attributes(*record, web), Attributes(**ri, web)) << "kind " << kind << " record " << compared;
      ++ri;
      ++compared;
    }
  }
  EXPECT_EQ(compared, 11u);  // the project, two webs, their routes, four nodes and two spans
}

class ProjectDocument : public ProgramWindowTest<CAnsweringDocManager> {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    if (HasFatalFailure()) return;
    BindDocumentCommands(m_commands);
    dw::test::Pump(100);
  }
  void Command(int32_t id) {
    wxCommandEvent event(wxEVT_MENU, ToolkitCommandId(id));
    m_commands.ProcessEvent(event);
  }
  // Whether the application's update rule leaves the command on.
  bool Enabled(int32_t id) {
    wxUpdateUIEvent event(ToolkitCommandId(id));
    m_commands.ProcessEvent(event);
    return !event.GetSetEnabled() || event.GetEnabled();
  }
  std::vector<std::wstring> TreeWebs() const {
    std::vector<std::wstring> names;
    for (const auto& web : m_frame->GetTreeModel().Webs()) names.push_back(web.text);
    return names;
  }

  wxEvtHandler m_commands;
};

TEST_F(ProjectDocument, OpensTwoWebsAndSavesAsTheOtherEncoding) {
  struct Case {
    const char* source;
    int32_t sourceVersion;
    const char* target;
    int32_t targetVersion;
    int filterShown;  // the prompt preselects the code-page filter for a ".hxf" name
  };
  const Case cases[] = {{"net.hxx", 16, "net2.hxf", 13, 0}, {"net.hxf", 13, "net2.hxx", 16, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const fs::path folder = dw::test::FreshFolder(m_folder / (std::string("from_") + c.source));
    // A cache of its own: the earlier case's auto-save file stays where it was (Save As leaves it).
    dw::test::ScopedEnv cache("XDG_CACHE_HOME", (folder / "cache").string());
    const fs::path source = folder / c.source;
    const fs::path target = folder / c.target;
    WriteFixture(source, c.sourceVersion, 11);

    const uint64_t buildsBefore = m_frame->GetExplorerPane()->Model().ProjectBuilds();
    auto* doc = dynamic_cast<CHxDocument*>(m_template->OpenDocumentFile(dw::TextFromPath(source), false, true));
    ASSERT_NE(doc, nullptr) << (m_ui.shownMessages.empty() ? "" : U8(m_ui.shownMessages.back().text));
    EXPECT_EQ(GetProjectDocument(), doc);
    EXPECT_EQ(dw::shell::GetCurrentFrameDocument()->GetPathName(), dw::TextFromPath(source));
    EXPECT_EQ(TreeWebs(), (std::vector<std::wstring>{L"本線", L"支線"}));
    EXPECT_EQ(m_frame->GetProjectTree()->GetCount(), 3u);
    // The explorer is built once for the open (a long web's takes seconds), and shows the same
    // project down to its spans.
    EXPECT_EQ(m_frame->GetExplorerPane()->Model().ProjectBuilds(), buildsBefore + 1);
    CExplorerTreeCtrl* explorer = m_frame->GetExplorerPane()->GetTree();
    const dw::panes::TreeItem firstWeb = explorer->GetChildItem(explorer->GetRootItem());
    EXPECT_EQ(explorer->GetItemText(firstWeb), L"本線");
    EXPECT_EQ(explorer->GetItemText(explorer->GetNextSiblingItem(firstWeb)), L"支線");
    EXPECT_TRUE(explorer->ItemHasChildren(explorer->GetChildItem(firstWeb)));
    // The shell's services see the same project: two webs, a route in the current one.
    const auto port = MakeProjectDocumentPort();
    ASSERT_NE(port->GetDocument(), nullptr);
    EXPECT_TRUE(dw::shell::ProjectHasWebs(*port));
    EXPECT_EQ(port->GetDocument()->GetRouteCount(port->GetDocument()->GetCurrentWebId()), 1);
    EXPECT_EQ(m_settings.m_strCurrentProject, dw::TextFromPath(source));
    EXPECT_EQ(dw::PathFromText(m_settings.m_strAutoSaveFileName).filename(), "net.hx$");
    dw::test::SaveScreenshot(m_frame, std::string("project_document_") + c.source);

    m_manager->answer = dw::TextFromPath(target);
    Command(32835);
    EXPECT_EQ(m_manager->shownFilterIndex, c.filterShown);
    EXPECT_EQ(m_manager->shownWildcard,
              wxString("DRAIN WRIGHT Ver.16 File (*.hxx)|*.hxx|DRAIN WRIGHT File (*.hxf)|*.hxf|All files (*.*)|*.*"));
    ASSERT_TRUE(fs::exists(target));
    CFileProfile header;
    std::wstring error;
    ASSERT_TRUE(dw::ReadProfileFile(dw::TextFromPath(target), header, error)) << U8(error);
    EXPECT_EQ(header.GetDataver(), c.targetVersion);
    EXPECT_TRUE(XmllintAccepts(source, c.sourceVersion));
    EXPECT_TRUE(XmllintAccepts(target, c.targetVersion));
    ExpectSameRecords(source, target);
    EXPECT_EQ(m_settings.m_strCurrentProject, dw::TextFromPath(target));
    EXPECT_EQ(dw::PathFromText(m_settings.m_strAutoSaveFileName).filename(), "net2.hx$");

    // Save writes the same file again, keeping the old one as ".bak".
    const std::string saved = dw::test::ReadWholeFile(target);
    Command(32834);
    EXPECT_EQ(dw::test::ReadWholeFile(fs::path(target).replace_extension(".bak")), saved);

    // Closing ends the auto-save and empties the window.
    const fs::path autoSave = dw::PathFromText(m_settings.m_strAutoSaveFileName);
    ASSERT_TRUE(m_manager->CloseDocument(doc, true));
    EXPECT_EQ(GetProjectDocument(), nullptr);
    EXPECT_EQ(MakeProjectDocumentPort()->GetDocument(), nullptr);
    EXPECT_EQ(dw::shell::GetCurrentFrameDocument(), nullptr);
    EXPECT_TRUE(TreeWebs().empty());
    EXPECT_EQ(m_frame->GetExplorerPane()->GetTree()->GetRootItem(), dw::panes::kNoItem);
    EXPECT_TRUE(m_settings.m_strAutoSaveFileName.empty());
    EXPECT_FALSE(fs::exists(autoSave));
  }
}

// The project view lists the webs by the numbers the explorer gives webs that have none: right
// after the open as at every later rebuild (the explorer is built once, at the open's end).
TEST_F(ProjectDocument, TheProjectViewListsTheWebsAtTheOpenAsEveryLaterRebuildDoes) {
  const fs::path file = m_folder / "three_webs.hxx";
  {
    CObjectManager store;
    dw::doc::test::BuildTwoWebProject(store, 16, 11);
    dw::doc::test::CNetworkBuilder net(store);
    const int32_t web = net.Web(L"W");
    net.Route(web, L"1", {10, 10});
    std::wstring error;
    ASSERT_TRUE(SavePipeDataFile(store, dw::TextFromPath(file), 16, error)) << U8(error);
  }
  auto* doc = dynamic_cast<CHxDocument*>(m_template->OpenDocumentFile(dw::TextFromPath(file), false, true));
  ASSERT_NE(doc, nullptr) << (m_ui.shownMessages.empty() ? "" : U8(m_ui.shownMessages.back().text));
  const std::vector<std::wstring> atOpen = TreeWebs();
  ASSERT_EQ(atOpen.size(), 3u);
  m_frame->RebuildProjectTree();
  EXPECT_EQ(TreeWebs(), atOpen);
  ASSERT_TRUE(m_manager->CloseDocument(doc, true));
}

// File > Open in both encodings shows the same project; a project DrainWright saved opens
// again. Cancel, a file that is no project (a header alone, an empty file, a torn one) and a
// cancelled save question each keep the open project, its tree and its Save; the project that
// a new one replaces leaves no auto-save file behind.
TEST_F(ProjectDocument, FileOpenKeepsTheOpenProjectUntilANewOneIsRead) {
  const fs::path hxx = m_folder / "net.hxx";
  const fs::path hxf = m_folder / "net2.hxf";
  WriteFixture(hxx, 16, 11);
  WriteFixture(hxf, 13, 11);
  const std::vector<std::wstring> webs{L"本線", L"支線"};
  EXPECT_FALSE(Enabled(32834));
  EXPECT_FALSE(Enabled(32835));
  EXPECT_FALSE(Enabled(32964));

  for (const fs::path& file : {hxx, hxf}) {
    SCOPED_TRACE(file.filename().string());
    const std::wstring earlierAutoSave = m_settings.m_strAutoSaveFileName;
    m_manager->answer = dw::TextFromPath(file);
    Command(32833);
    // The open prompt shows both encodings under one filter, chosen first.
    EXPECT_EQ(m_manager->shownWildcard, wxString("DRAIN WRIGHT File (*.hxx *.hxf)|*.hxx;*.hxf|All files (*.*)|*.*"));
    EXPECT_EQ(m_manager->shownFilterIndex, 0);
    ASSERT_NE(GetProjectDocument(), nullptr) << (m_ui.shownMessages.empty() ? "" : U8(m_ui.shownMessages.back().text));
    EXPECT_EQ(dw::shell::GetCurrentFrameDocument()->GetPathName(), dw::TextFromPath(file));
    EXPECT_EQ(TreeWebs(), webs);
    EXPECT_TRUE(Enabled(32834));
    EXPECT_TRUE(Enabled(32835));
    EXPECT_TRUE(Enabled(32964));
    if (!earlierAutoSave.empty()) {
      EXPECT_FALSE(fs::exists(dw::PathFromText(earlierAutoSave)));
    }
  }
  EXPECT_TRUE(m_ui.shownMessages.empty());

  // Saved by the program as ".hxx", then opened again.
  const fs::path saved = m_folder / "saved.hxx";
  m_manager->answer = dw::TextFromPath(saved);
  Command(32835);
  ASSERT_TRUE(fs::exists(saved));
  m_manager->answer = dw::TextFromPath(hxx);
  Command(32833);
  m_manager->answer = dw::TextFromPath(saved);
  Command(32833);
  EXPECT_EQ(dw::shell::GetCurrentFrameDocument()->GetPathName(), dw::TextFromPath(saved));
  EXPECT_EQ(TreeWebs(), webs);
  EXPECT_TRUE(m_ui.shownMessages.empty());

  CHxDocument* const open = GetProjectDocument();
  const fs::path headerOnly = m_folder / "header.hxf";
  dw::doc::test::WriteHeaderOnly(headerOnly, 13);
  const fs::path empty = m_folder / "empty.hxx";
  dw::test::WriteWholeFile(empty, "");
  const fs::path torn = m_folder / "torn.hxx";
  const std::string whole = dw::test::ReadWholeFile(hxx);
  dw::test::WriteWholeFile(torn, whole.substr(0, whole.size() / 3));
  struct Case {
    const char* name;
    std::wstring answer;  // empty: the dialog is cancelled
    size_t messages;
  };
  const Case cases[] = {{"cancelled dialog", L"", 0},
                        {"header only", dw::TextFromPath(headerOnly), 1},
                        {"empty file", dw::TextFromPath(empty), 1},
                        {"torn file", dw::TextFromPath(torn), 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_ui.shownMessages.clear();
    m_manager->answer = c.answer;
    Command(32833);
    EXPECT_EQ(m_ui.shownMessages.size(), c.messages);
    EXPECT_EQ(GetProjectDocument(), open);
    EXPECT_EQ(dw::shell::GetCurrentFrameDocument()->GetPathName(), dw::TextFromPath(saved));
    EXPECT_EQ(TreeWebs(), webs);
    EXPECT_TRUE(Enabled(32834));
    EXPECT_TRUE(fs::exists(dw::PathFromText(m_settings.m_strAutoSaveFileName)));
  }

  // A changed project: the question comes after the choice; Cancel keeps everything.
  open->Modify(true);
  m_ui.shownMessages.clear();
  m_ui.messageAnswers = {dw::MsgResult::Cancel};
  m_manager->answer = dw::TextFromPath(hxf);
  Command(32833);
  ASSERT_EQ(m_ui.shownMessages.size(), 1u);
  EXPECT_EQ(GetProjectDocument(), open);
  EXPECT_EQ(dw::shell::GetCurrentFrameDocument()->GetPathName(), dw::TextFromPath(saved));
  EXPECT_TRUE(open->IsModified());

  // Close Project: the project goes, the program stays with nothing to save.
  open->Modify(false);
  Command(32964);
  EXPECT_EQ(GetProjectDocument(), nullptr);
  EXPECT_TRUE(TreeWebs().empty());
  EXPECT_FALSE(Enabled(32834));
}

// The project's own frame and view: the template's default pair, found by the class names the
// program registers, made hidden with every project File > Open reads. No tab shows it, no
// web-deletion notice reaches it, a data window opened and closed beside it leaves the project
// open, a project opened over it brings its own, a failed open keeps it, and Close Project takes
// it away with its window.
TEST_F(ProjectDocument, EveryOpenedProjectHasOneHiddenFrameOfTheDefaultViewOnItsCurrentWeb) {
  wxClassInfo* frameClass = wxClassInfo::FindClass(dw::shell::kDefaultFrameClass);
  wxClassInfo* viewClass = wxClassInfo::FindClass(dw::shell::kDefaultViewClass);
  ASSERT_NE(frameClass, nullptr);
  ASSERT_NE(viewClass, nullptr);
  EXPECT_EQ(frameClass, wxCLASSINFO(CChildFrame));
  EXPECT_EQ(viewClass, wxCLASSINFO(CHxView));
  m_template->AddFrmView(101, new CFrmViewPackage(frameClass, viewClass));
  ASSERT_TRUE(m_template->SetCurrentFrmViewAt(101));
  RegisterWebFrameView();
  m_template->AddFrmView(32794, new CFrmViewPackage(wxCLASSINFO(CWebFrame), wxCLASSINFO(CWebView)));
  wxAuiNotebook* tabs = m_frame->GetDocumentTabs();

  // The one hidden frame of the project: its window, outside the tabs and not shown.
  auto hiddenFrame = [&]() -> CChildFrame* {
    CHxDocument* doc = GetProjectDocument();
    if (doc == nullptr) return nullptr;
    CChildFrame* found = nullptr;
    int count = 0;
    for (wxView* view : doc->GetViewsVector()) {
      if (view->GetClassInfo() != wxCLASSINFO(CHxView)) continue;
      ++count;
      found = dynamic_cast<CChildFrame*>(view->GetFrame());
    }
    EXPECT_EQ(count, 1);
    if (found == nullptr) return nullptr;
    EXPECT_TRUE(found->IsHiddenFrame());
    EXPECT_FALSE(found->IsShown());
    EXPECT_EQ(tabs->GetPageIndex(found), wxNOT_FOUND);
    EXPECT_EQ(found->GetActiveView()->GetFrame(), found);
    // It shows the project's current web.
    EXPECT_NE(doc->Core().GetCurWebId(), 0);
    EXPECT_EQ(dynamic_cast<CHxView*>(found->GetActiveView())->GetWebId(), doc->Core().GetCurWebId());
    return found;
  };
  auto childFramesOfTheWindow = [&]() {
    size_t n = 0;
    for (wxWindow* child : m_frame->GetChildren())
      if (dynamic_cast<CChildFrame*>(child) != nullptr) ++n;
    return n;
  };

  const fs::path hxx = m_folder / "net.hxx";
  const fs::path hxf = m_folder / "net2.hxf";
  WriteFixture(hxx, 16, 11);
  WriteFixture(hxf, 13, 11);
  m_manager->answer = dw::TextFromPath(hxx);
  Command(32833);
  ASSERT_NE(GetProjectDocument(), nullptr);
  CChildFrame* first = hiddenFrame();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(tabs->GetPageCount(), 0u);
  EXPECT_EQ(childFramesOfTheWindow(), 1u);
  // The template shows the frames of later commands again.
  EXPECT_TRUE(m_template->IsMakeVisible());

  // A web frame of the current web opens as a tab; a deletion notice of that web closes it and
  // leaves the hidden frame.
  CHxDocument* doc = GetProjectDocument();
  const int32_t web = doc->Core().GetCurWebId();
  ASSERT_TRUE(OpenDataView(32794));
  dw::test::Pump(50);
  ASSERT_EQ(tabs->GetPageCount(), 1u);
  dw::shell::GetCurrentFrameDocument()->NotifyObjectFrames(web, dw::doc::kHintDeleting);
  dw::test::Pump(100);
  EXPECT_EQ(tabs->GetPageCount(), 0u);
  EXPECT_EQ(hiddenFrame(), first);

  // A web frame opened and closed by its tab leaves the project open, unasked.
  doc->Modify(true);
  ASSERT_TRUE(OpenDataView(32794));
  dw::test::Pump(50);
  ASSERT_EQ(tabs->GetPageCount(), 1u);
  tabs->DeletePage(0);
  dw::test::Pump(50);
  EXPECT_EQ(GetProjectDocument(), doc);
  EXPECT_TRUE(m_ui.shownMessages.empty());
  EXPECT_EQ(hiddenFrame(), first);
  doc->Modify(false);

  // Another project read over this one: its own hidden frame, the old one gone.
  m_manager->answer = dw::TextFromPath(hxf);
  Command(32833);
  EXPECT_EQ(dw::shell::GetCurrentFrameDocument()->GetPathName(), dw::TextFromPath(hxf));
  EXPECT_NE(hiddenFrame(), nullptr);
  EXPECT_EQ(childFramesOfTheWindow(), 1u);
  EXPECT_EQ(tabs->GetPageCount(), 0u);

  // A file that is no project keeps the open one with its frame.
  CChildFrame* second = hiddenFrame();
  const fs::path headerOnly = m_folder / "header.hxf";
  dw::doc::test::WriteHeaderOnly(headerOnly, 13);
  m_manager->answer = dw::TextFromPath(headerOnly);
  Command(32833);
  EXPECT_EQ(m_ui.shownMessages.size(), 1u);
  EXPECT_EQ(dw::shell::GetCurrentFrameDocument()->GetPathName(), dw::TextFromPath(hxf));
  EXPECT_EQ(hiddenFrame(), second);
  EXPECT_EQ(childFramesOfTheWindow(), 1u);

  // Close Project: the frame goes with the project.
  Command(32964);
  EXPECT_EQ(GetProjectDocument(), nullptr);
  dw::test::Pump(50);
  EXPECT_EQ(childFramesOfTheWindow(), 0u);
}

// Opening a file that is no project with nothing open leaves no empty document behind.
TEST_F(ProjectDocument, AFailedOpenWithoutAProjectLeavesNoDocument) {
  const fs::path headerOnly = m_folder / "header.hxx";
  dw::doc::test::WriteHeaderOnly(headerOnly, 16);
  m_manager->answer = dw::TextFromPath(headerOnly);
  Command(32833);
  ASSERT_EQ(m_ui.shownMessages.size(), 1u);
  EXPECT_NE(m_ui.shownMessages[0].text.find(dw::TextFromPath(headerOnly)), std::wstring::npos);
  EXPECT_EQ(GetProjectDocument(), nullptr);
  EXPECT_EQ(m_manager->GetDocuments().GetCount(), 0u);
  EXPECT_FALSE(Enabled(32834));
}

// Cancels every modal dialog that opens while it lives, counting them.
class CModalCanceller : public wxTimer {
 public:
  CModalCanceller() { Start(20); }
  ~CModalCanceller() override { Stop(); }
  int cancelled = 0;
  void Notify() override {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<wxDialog*>(window);
      if (dialog == nullptr || !dialog->IsModal()) continue;
      ++cancelled;
      dialog->EndModal(wxID_CANCEL);
      return;
    }
  }
};

// What a person can see of the program after a command: messages, prompts and dialogs shown,
// addresses opened, the windows and panes, the bars, the category, the look, the project and
// its file, and the command's own check mark.
struct ObservedState {
  size_t messages = 0;
  int prompts = 0;
  int dialogs = 0;
  int launched = 0;
  size_t topWindows = 0;
  size_t tabs = 0;
  std::string panes;
  bool statusBar = false;
  int32_t category = -1;
  int32_t look = 0;
  const void* project = nullptr;
  bool modified = false;
  ino_t projectFile = 0;  // a save writes a new file in the old one's place
  std::wstring title;
  bool checked = false;
  bool operator==(const ObservedState&) const = default;
};

// Why a command of the looks is off in the sweep (the main window and the project document,
// without the application object and with no view open).
enum class CommandOff {
  NoProject,         // on once a project is open (the look's own sweep with a project shows it)
  Application,       // answered by the application object: its data-entry, design, sheet,
                     // conversion, port, settings, help and about commands
  ContextTab,        // the id of a view's own ribbon tab, which that view's activation shows
  NoActiveView,      // a command of a view's tab (grid, web view, section view, pipe-section
                     // database) or of the grids' popup menu: no such view is active
  NoDocumentWindow,  // Cascade, Tile and Arrange Icons: no document window is open
  NoClassicToolbar,  // the classic look's toolbar toggles, in the ribbon look
  Unnamed,
};

// The ids of an element and of its menu's items, and of a grid menu item and its sub-menu's.
void GatherElementIds(const dw::shell::RibbonElement& element, std::set<int32_t>& ids) {
  if (element.id != 0) ids.insert(element.id);
  for (const dw::shell::RibbonElement& item : element.menu) GatherElementIds(item, ids);
}
void GatherMenuIds(const dw::UGMenuItem& item, std::set<int32_t>& ids) {
  if (item.id != 0) ids.insert(item.id);
  for (const dw::UGMenuItem& sub : item.items) GatherMenuIds(sub, ids);
}

CommandOff ReasonOff(int32_t id, bool onWithAProject, bool classicLook) {
  if (onWithAProject) return CommandOff::NoProject;
  static const std::set<int32_t> application = [] {
    std::set<int32_t> ids = MainWindowApplicationCommands();
    // The application's settings commands (Preferences, File Read/Save Settings, File
    // Management, Grid View Display Items, Grid Behavior Settings, the runoff analysis files,
    // the sibling programs, Edit Project Information), Web Information, the flow calculation
    // method list, About and Help.
    for (const int32_t settings : {33220, 32774, 32831, 32837, 32869, 33010, 33011, 33357, 33358, 33359, 32789})
      ids.insert(settings);
    ids.insert({kCommandWebInformation, kCommandFlowCalculationMethods, 57664, 57666});
    return ids;
  }();
  static std::set<int32_t> tabs, onTabs;
  if (tabs.empty()) {
    for (const dw::shell::RibbonCategory& category : dw::shell::GetRibbonLayout(dw::Language::English).categories) {
      if (category.contextId == 0) continue;
      tabs.insert(category.contextId);
      for (const dw::shell::RibbonPanel& panel : category.panels)
        for (const dw::shell::RibbonElement& element : panel.elements) GatherElementIds(element, onTabs);
    }
    // The grids' own commands: those of their popup menu.
    for (const std::vector<dw::UGMenuItem>& menu : dw::HxGridMenuResource(dw::Language::English))
      for (const dw::UGMenuItem& item : menu) GatherMenuIds(item, onTabs);
  }
  if (application.count(id)) return CommandOff::Application;
  if (tabs.count(id)) return CommandOff::ContextTab;
  if (onTabs.count(id)) return CommandOff::NoActiveView;
  if (id == 57649 || id == 57650 || id == 57651 || id == 57652) return CommandOff::NoDocumentWindow;
  if (!classicLook && dw::shell::ClassicToolbarOfToggle(id) != 0) return CommandOff::NoClassicToolbar;
  return CommandOff::Unnamed;
}

// Every command of both looks, with no project and with one: a command that is on is handled
// by someone (the frame, or the application's file commands) and does something a person sees
// (a message, a prompt or dialog, a window, a pane, a bar, its check mark, the project); what
// no one handles is off. Exit and Close Project end the window or the project and are shown by
// their own tests. A command that is off is so for a reason the state names (CommandOff), and
// the data-entry commands' own rule turns them on with a project and a web selected.
TEST_F(ProjectDocument, EveryEnabledCommandOfBothLooksIsHandled) {
  std::set<int32_t> ids;
  for (const int32_t id : dw::shell::RibbonCommandIds(dw::shell::GetRibbonLayout(dw::Language::English))) ids.insert(id);
  for (const auto& bar : dw::shell::ClassicToolbars(dw::Language::English)) {
    for (const auto& e : bar.elements) {
      if (e.id != 0) ids.insert(e.id);
      ids.insert(bar.toggleCommand);
    }
  }
  ids.erase(57665);
  ids.erase(32964);
  const fs::path file = m_folder / "net.hxx";
  WriteFixture(file, 16, 11);
  // The application's commands on the application, where the frame's events go next (they stay
  // bound for the rest of this program's tests, which send no command through a frame).
  BindDocumentCommands(*wxTheApp);
  int launched = 0;
  CModalCanceller dialogs;
  const auto observe = [&](int32_t id) {
    ObservedState state;
    state.messages = m_ui.shownMessages.size();
    state.prompts = m_manager->prompts;
    state.dialogs = dialogs.cancelled;
    state.launched = launched;
    state.topWindows = wxTopLevelWindows.GetCount();
    state.tabs = m_frame->GetDocumentTabs()->GetPageCount();
    const wxAuiPaneInfoArray& panes = m_frame->GetDockingManager().GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i) state.panes += panes.Item(i).IsShown() ? '1' : '0';
    state.statusBar = m_frame->GetStatusBar() != nullptr && m_frame->GetStatusBar()->IsShown();
    state.category = m_frame->GetActiveCategory();
    state.look = m_frame->GetAppLook();
    state.project = GetProjectDocument();
    state.modified = GetProjectDocument() != nullptr && GetProjectDocument()->IsModified();
    struct stat file {};
    if (GetProjectDocument() != nullptr && ::stat(GetProjectDocument()->GetFilename().utf8_str(), &file) == 0) {
      state.projectFile = file.st_ino;
    }
    state.title = m_frame->GetTitle().ToStdWstring();
    wxUpdateUIEvent update(ToolkitCommandId(id));
    update.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(update);
    state.checked = update.GetSetChecked() && update.GetChecked();
    return state;
  };
  std::vector<std::string> silent;
  std::vector<std::string> unnamed;
  for (const int32_t ui : {0, 1}) {
    if (GetProjectDocument()) m_manager->CloseDocument(GetProjectDocument(), true);
    m_frame->Destroy();
    dw::test::Pump(50);
    m_settings.m_nUiMode = ui;
    m_frame = CreateDrainWrightMainFrame(m_settings);
    ASSERT_NE(m_frame, nullptr);
    m_frame->Show();
    m_frame->SetHandledElsewhere({32833, 32834, 32835, 32964});
    m_frame->SetAddressLauncher([&](const std::wstring&) { return ++launched > 0; });
    std::set<int32_t> off[2];  // the commands off with no project, and with one
    for (const bool withProject : {false, true}) {
      SCOPED_TRACE(::testing::Message() << (ui ? "classic" : "ribbon") << (withProject ? ", a project" : ", none"));
      if (withProject && !GetProjectDocument()) {
        ASSERT_NE(m_template->OpenDocumentFile(dw::TextFromPath(file), false, true), nullptr);
      }
      if (!withProject && GetProjectDocument()) m_manager->CloseDocument(GetProjectDocument(), true);
      dw::test::Pump(50);
      int enabled = 0;
      for (const int32_t id : ids) {
        if (!m_frame->IsCommandEnabled(id)) {
          off[withProject].insert(id);
          continue;
        }
        ++enabled;
        m_manager->answer.clear();  // a prompt is cancelled
        const ObservedState before = observe(id);
        wxCommandEvent command(wxEVT_MENU, ToolkitCommandId(id));
        command.SetEventObject(m_frame);
        EXPECT_TRUE(m_frame->ProcessWindowEvent(command)) << "command " << id << " is on but nothing handles it";
        dw::test::Pump(30);
        if (observe(id) == before) {
          silent.push_back(std::string(ui ? "classic " : "ribbon ") + (withProject ? "project " : "none ") + std::to_string(id));
        }
      }
      EXPECT_GT(enabled, 10);
      // The file commands follow the project.
      EXPECT_EQ(m_frame->IsCommandEnabled(32834), withProject);
      EXPECT_EQ(m_frame->IsCommandEnabled(32835), withProject);
      EXPECT_EQ(m_frame->IsCommandEnabled(32964), withProject);
      EXPECT_TRUE(m_frame->IsCommandEnabled(32833));
    }
    // Every command that is off has a named reason, and the reason holds in the state swept.
    const std::string look = ui ? "classic " : "ribbon ";
    for (const bool withProject : {false, true}) {
      for (const int32_t id : off[withProject]) {
        const CommandOff reason = ReasonOff(id, !withProject && !off[true].count(id), ui == 1);
        switch (reason) {
          case CommandOff::NoProject:
          case CommandOff::Application:
          case CommandOff::ContextTab:
          case CommandOff::NoClassicToolbar:
            break;
          case CommandOff::NoActiveView:
          case CommandOff::NoDocumentWindow:
            // No view is open in the sweep: the commands of a view, and those arranging the
            // document windows, have nothing to act on.
            EXPECT_EQ(m_frame->GetDocumentTabs()->GetPageCount(), 0u) << id;
            break;
          case CommandOff::Unnamed:
            unnamed.push_back(look + (withProject ? "project " : "none ") + std::to_string(id));
            break;
        }
        // A data-entry command is the application's; its rule turns it on with a project and a
        // web with spans selected, the state of the sweep with a project.
        if (withProject && dw::NeedOfCommand(id) != dw::CommandNeed::None) {
          dw::DataEntryState state;
          state.webSelected = state.webHasSpans = state.webRecord = true;
          state.fullMode = true;
          EXPECT_TRUE(dw::IsCommandEnabled(dw::NeedOfCommand(id), state)) << "data-entry command " << id;
        }
      }
    }
  }
  EXPECT_EQ(silent, std::vector<std::string>{}) << "on, but nothing a person sees changes";
  EXPECT_EQ(unnamed, std::vector<std::string>{}) << "off, and no state of the program names why";
}

TEST_F(ProjectDocument, NewProjectAndNewWebThroughTheirCommands) {
  const fs::path support(DW_SUPPORT_DIR);
  auto* definitions = new CObDefManager;
  std::wstring message;
  ASSERT_TRUE(definitions->ReadDefFile(dw::TextFromPath(support / "zudata_default.txt"), message));
  CObjectManager().ReSetDefManager(definitions);
  m_settings.m_bMasterMode = true;
  m_settings.m_supportFiles.SetDefault();
  ASSERT_TRUE(m_settings.m_supportFiles.SetSupportFilePath(CSupportFilePathParam::PATH_PROJECTDEF_FILE,
                                                           dw::TextFromPath(support / "projectdef.txt")));
  CHxProject projectTemplate;
  dw::shell::CObDefaultProject defaults;
  defaults.m_pipeSectionFiles = {dw::TextFromPath(support / "standard.hxs")};
  defaults.m_manholeFiles = {dw::TextFromPath(support / "standard.hxm")};
  SetNewProjectSources(&projectTemplate, &defaults);
  // The program's own pair under the template's id: the new project's frame is made hidden.
  m_template->AddFrmView(101, new CFrmViewPackage(wxClassInfo::FindClass(dw::shell::kDefaultFrameClass),
                                                  wxClassInfo::FindClass(dw::shell::kDefaultViewClass)));
  EXPECT_TRUE(Enabled(32832));
  EXPECT_FALSE(Enabled(32776));  // no project yet

  dw::test::ModalDriver<CDlgProjectNew> newProject([](CDlgProjectNew* dialog) {
    dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CDlgProjectNew::IDC_NAME))->SetValue(L"Plan 1;2");
    dw::test::ClickId(dialog, wxID_OK);
  });
  Command(32832);
  EXPECT_TRUE(newProject.Acted());
  CHxDocument* doc = GetProjectDocument();
  ASSERT_NE(nullptr, doc) << (m_ui.shownMessages.empty() ? std::string("no message")
                                                         : dw::doc::test::U8(m_ui.shownMessages[0].text));
  ASSERT_NE(nullptr, doc->Core().GetObjectManager());
  EXPECT_EQ(L"Plan 1;2.hxf", fs::path(doc->Core().GetPathName()).filename().wstring());
  EXPECT_NE(0u, doc->Core().GetObjectManager()->GetManHoleId(L"1号"));
  ASSERT_EQ(doc->GetViewsVector().size(), 1u);
  auto* own = dynamic_cast<CChildFrame*>(doc->GetViewsVector()[0]->GetFrame());
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(doc->GetViewsVector()[0]->GetClassInfo(), wxCLASSINFO(CHxView));
  EXPECT_TRUE(own->IsHiddenFrame());
  EXPECT_FALSE(own->IsShown());
  EXPECT_EQ(0u, m_frame->GetDocumentTabs()->GetPageCount());

  EXPECT_TRUE(Enabled(32776));
  // Each new web is selected in the tree (the first web of the list is what a rebuild selects,
  // so the second web shows that the new one is chosen) and becomes the current web; its web
  // frame opens on it.
  RegisterWebFrameView();
  m_template->AddFrmView(32794, new CFrmViewPackage(wxCLASSINFO(CWebFrame), wxCLASSINFO(CWebView)));
  CTreeCtrlX* tree = m_frame->GetProjectTree();
  for (const wchar_t* name : {L"Main", L"Sub"}) {
    dw::test::ModalDriver<CDlgWebNew> newWeb([name](CDlgWebNew* dialog) {
      dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CDlgWebNew::IDC_NAME))->SetValue(name);
      dw::test::ClickId(dialog, wxID_OK);
    });
    Command(32776);
    EXPECT_TRUE(newWeb.Acted());
    dw::test::Pump(50);
    const int32_t current = doc->Core().GetCurWebId();
    ASSERT_NE(nullptr, doc->Core().GetObjectManager()->GetWebObjectOriginal(current));
    EXPECT_EQ(name, doc->Core().GetObjectManager()->GetWebObjectOriginal(current)->GetSubAttribute(L"webname"));
    EXPECT_EQ(dw::shell::TreeItemRef::Web(static_cast<uint32_t>(current)), m_frame->GetTreeModel().Selected());
    EXPECT_EQ(dw::shell::TreeItemRef::Web(static_cast<uint32_t>(current)), m_frame->GetTreeModel().Current());
    ASSERT_TRUE(tree->GetSelection().IsOk());
    EXPECT_EQ(wxString(name), tree->GetItemText(tree->GetSelection()));
    wxAuiNotebook* tabs = m_frame->GetDocumentTabs();
    ASSERT_NE(tabs->GetSelection(), wxNOT_FOUND);
    auto* webFrame = dynamic_cast<CWebFrame*>(tabs->GetPage(static_cast<size_t>(tabs->GetSelection())));
    ASSERT_NE(webFrame, nullptr) << name;
    auto* webView = dynamic_cast<CWebView*>(webFrame->GetActiveView());
    ASSERT_NE(webView, nullptr);
    EXPECT_EQ(webView->GetWebId(), current);
  }
  EXPECT_EQ(2u, m_frame->GetDocumentTabs()->GetPageCount());
  EXPECT_EQ((std::vector<std::wstring>{L"Main", L"Sub"}), TreeWebs());

  // Save of the never-saved project asks for a place, proposing the name made from "Plan 1;2".
  const fs::path chosen = m_folder / "Plan.hxx";
  m_manager->answer = dw::TextFromPath(chosen);
  Command(32834);
  EXPECT_EQ(L"Plan 1;2.hxf", m_manager->proposed);
  EXPECT_TRUE(fs::exists(chosen));
  EXPECT_EQ(chosen.wstring(), dw::FromWx(doc->GetFilename()));
  EXPECT_FALSE(doc->IsModified());
  m_manager->answer.clear();

  SetNewProjectSources(nullptr, nullptr);
  doc->Modify(false);  // closes without the save question
  m_manager->CloseDocument(doc, true);
  CObjectManager().ReSetDefManager(new CObDefManager);
}

TEST_F(ProjectDocument, AutoSaveRunEndsThroughTheWindowQueue) {
  const fs::path source = m_folder / "net.hxx";
  WriteFixture(source, 16, 11);
  auto* doc = dynamic_cast<CHxDocument*>(m_template->OpenDocumentFile(dw::TextFromPath(source), false, true));
  ASSERT_NE(doc, nullptr);
  const std::wstring file = m_settings.m_strAutoSaveFileName;
  ASSERT_FALSE(file.empty());
  const int lines = m_frame->GetMessagePane()->GetCount();

  doc->Core().Files().AutoSave(file);
  // The run ends only when the window hands the end-of-run event back to the document.
  for (int i = 0; i < 300 && doc->Core().Files().GetAutoSaveState() != 0; ++i) dw::test::Pump(20);
  EXPECT_EQ(doc->Core().Files().GetAutoSaveState(), 0);
  EXPECT_TRUE(XmllintAccepts(dw::PathFromText(file), 16));
  ExpectSameRecords(source, dw::PathFromText(file));
  // The run's start line, then the notice of the finished run, once.
  wxString shown;
  for (unsigned i = 0; i < m_frame->GetMessagePane()->GetList()->GetCount(); ++i) shown += m_frame->GetMessagePane()->GetList()->GetString(i) + "\n";
  EXPECT_EQ(m_frame->GetMessagePane()->GetCount(), lines + 2) << shown;
  const wxString last = m_frame->GetMessagePane()->GetList()->GetString(m_frame->GetMessagePane()->GetList()->GetCount() - 1);
  EXPECT_NE(last.find(dw::ToWx(dw::PathFromText(file).filename().wstring())), wxNOT_FOUND) << last;
}

// The auto-save the window's timer starts also looks at the project's lock: taken over by a
// program of another machine, the pane says once that this window holds none; once that program
// has let it go, the next auto-save takes it back.
TEST_F(ProjectDocument, AnAutoSaveLooksAtTheProjectsLock) {
  const fs::path source = m_folder / "held.hxx";
  WriteFixture(source, 16, 11);
  auto* doc = dynamic_cast<CHxDocument*>(m_template->OpenDocumentFile(dw::TextFromPath(source), false, true));
  ASSERT_NE(doc, nullptr);
  const fs::path lock = dw::LockFileOf(source);
  ASSERT_TRUE(fs::exists(lock));
  const std::string own = dw::test::ReadWholeFile(lock);
  const std::wstring file = m_settings.m_strAutoSaveFileName;
  ASSERT_FALSE(file.empty());
  const auto autoSave = [&] {
    dw::shell::GetCurrentFrameDocument()->AutoSave(file);
    for (int i = 0; i < 300 && doc->Core().Files().GetAutoSaveState() != 0; ++i) dw::test::Pump(20);
  };
  const auto shown = [&] {
    wxString lines;
    for (unsigned i = 0; i < m_frame->GetMessagePane()->GetList()->GetCount(); ++i)
      lines += m_frame->GetMessagePane()->GetList()->GetString(i) + "\n";
    return lines;
  };
  const auto count = [&](const wxString& words) {
    int found = 0;
    for (unsigned i = 0; i < m_frame->GetMessagePane()->GetList()->GetCount(); ++i)
      if (m_frame->GetMessagePane()->GetList()->GetString(i).Contains(words)) ++found;
    return found;
  };
  const std::string theirs = "planner,far-host,77,2026-12-29 09:00,DrainWright,abc,12;\n";
  dw::test::WriteWholeFile(lock, theirs);
  autoSave();
  autoSave();
  EXPECT_EQ(1, count("has been taken over by DrainWright (planner@far-host, 2026-12-29 09:00)")) << shown();
  EXPECT_EQ(theirs, dw::test::ReadWholeFile(lock));
  fs::remove(lock);
  autoSave();
  EXPECT_EQ(1, count("is free again: this window holds it again")) << shown();
  EXPECT_EQ(own.substr(0, own.find(",DrainWright")), dw::test::ReadWholeFile(lock).substr(0, own.find(",DrainWright")));
}

TEST_F(ProjectDocument, ProjectInformationOkUnchangedLeavesTheDocumentAndARenameReachesTheRecord) {
  const fs::path source = m_folder / "net.hxx";
  WriteFixture(source, 16, 11);
  auto* doc = dynamic_cast<CHxDocument*>(m_template->OpenDocumentFile(dw::TextFromPath(source), false, true));
  ASSERT_NE(doc, nullptr);
  doc->Modify(false);
  const CProject* record = doc->Core().GetObjectManager()->GetProjectObjectOriginal();
  ASSERT_NE(record, nullptr);
  dw::shell::CObDefaultProject defaults;
  auto rename = [](const wchar_t* name, int button) {
    return [name, button](CDlgProjrctInfo* dialog) {
      if (name) dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CDlgProjrctInfo::IDC_NAME))->SetValue(name);
      dw::test::ClickId(dialog, button);
    };
  };
  struct Case {
    const wchar_t* typed;  // null: the dialog's values as they came
    int button;
    bool changed;
    const wchar_t* stored;
  };
  for (const Case& c : {Case{nullptr, wxID_OK, false, L"下水道 第1期"}, Case{L"Stage 2", wxID_CANCEL, false, L"下水道 第1期"},
                        Case{L"Stage 2", wxID_OK, true, L"Stage 2"}}) {
    SCOPED_TRACE(::testing::Message() << (c.typed ? "typed" : "as shown") << ", button " << c.button);
    dw::test::ModalDriver<CDlgProjrctInfo> driver(rename(c.typed, c.button));
    EXPECT_EQ(RunProjectInformation(*doc, defaults), c.changed);
    EXPECT_TRUE(driver.Acted());
    EXPECT_EQ(doc->IsModified(), c.changed);
    EXPECT_EQ(record->GetSubAttribute(L"prjname"), c.stored);
  }
  doc->Modify(false);  // closes without the save question
  m_manager->CloseDocument(doc, true);
}

TEST_F(ProjectDocument, WebInformationRenamesTheCurrentWebInItsRecordAndTheTree) {
  const fs::path source = m_folder / "net.hxx";
  WriteFixture(source, 16, 11);
  auto* doc = dynamic_cast<CHxDocument*>(m_template->OpenDocumentFile(dw::TextFromPath(source), false, true));
  ASSERT_NE(doc, nullptr);
  dw::test::Pump(50);
  const int32_t webId = doc->Core().GetCurWebId();
  const CWeb* record = doc->Core().GetObjectManager()->GetWebObjectOriginal(webId);
  ASSERT_NE(record, nullptr);
  const std::wstring oldName = record->GetSubAttribute(L"webname");
  auto typing = [](const wchar_t* name) {
    return [name](CDlgProjectInfoWeb* dialog) {
      if (name) dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CDlgProjectInfoWeb::kFirstTextId))->SetValue(name);
      dw::test::ClickId(dialog, wxID_OK);
    };
  };
  // OK as shown: nothing written, yet the document counts as modified.
  doc->Modify(false);
  {
    dw::test::ModalDriver<CDlgProjectInfoWeb> driver(typing(nullptr));
    EXPECT_FALSE(RunWebInformation(*doc));
    EXPECT_TRUE(driver.Acted());
  }
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(record->GetSubAttribute(L"webname"), oldName);
  {
    dw::test::ModalDriver<CDlgProjectInfoWeb> driver(typing(L"Outfall"));
    EXPECT_TRUE(RunWebInformation(*doc));
    EXPECT_TRUE(driver.Acted());
  }
  dw::test::Pump(50);
  EXPECT_EQ(record->GetSubAttribute(L"webname"), L"Outfall");
  const std::vector<std::wstring> webs = TreeWebs();
  EXPECT_NE(std::find(webs.begin(), webs.end(), L"Outfall"), webs.end());
  EXPECT_EQ(std::find(webs.begin(), webs.end(), oldName), webs.end());
  EXPECT_EQ(doc->Core().GetCurWebId(), webId);  // the renamed web stays the current one
  doc->Modify(false);  // closes without the save question
  m_manager->CloseDocument(doc, true);
}

// Range Data and Auto-setting Range Data sent to the main window reach the project document
// through the application: off while the program has no range-data windows, on for the selected
// web with the scripted ones; a group added by OK is in the saved file, Cancel adds nothing, and
// a failed automatic run keeps the saved rule and shows its message once.
TEST_F(ProjectDocument, RangeDataCommandsThroughTheMainWindow) {
  const fs::path file = m_folder / "net.hxx";
  WriteFixture(file, 16, 11);
  // As in the test of every command: the application's commands stay bound on the application.
  BindDocumentCommands(*wxTheApp);
  m_frame->SetHandledElsewhere({32834, 32999, 33000});
  auto* doc = dynamic_cast<CHxDocument*>(m_template->OpenDocumentFile(dw::TextFromPath(file), false, true));
  ASSERT_NE(doc, nullptr) << (m_ui.shownMessages.empty() ? "" : U8(m_ui.shownMessages.back().text));
  CObjectManager& store = *doc->Core().GetObjectManager();
  // The band texts and rules are records of the shipped definitions.
  auto* definitions = new CObDefManager;
  std::wstring message;
  ASSERT_TRUE(definitions->ReadDefFile(dw::TextFromPath(fs::path(DW_SUPPORT_DIR) / "zudata_default.txt"), message));
  CObjectManager().ReSetDefManager(definitions);
  struct Restore {
    ~Restore() { CObjectManager().ReSetDefManager(new CObDefManager); }
  } restore;
  dw::IdList webs;
  ASSERT_TRUE(store.GetWebIdList(webs));
  const int32_t web = webs.front();
  m_frame->SelectTreeWeb(static_cast<uint32_t>(web));
  ASSERT_EQ(web, doc->Core().GetCurWebId());
  const auto send = [&](int32_t id) {
    wxCommandEvent command(wxEVT_MENU, ToolkitCommandId(id));
    command.SetEventObject(m_frame);
    return m_frame->ProcessWindowEvent(command);
  };
  const auto groupsOfWeb = [&] {
    std::vector<std::wstring> names;
    dw::IdList ids;
    store.GetDrawbelttxIdList(web, ids);
    for (const int32_t id : ids) names.push_back(store.GetDrawbelttxObjectOriginal(id)->GetSubAttribute(L"dbtgrname"));
    return names;
  };
  EXPECT_FALSE(m_frame->IsCommandEnabled(32999));
  EXPECT_FALSE(m_frame->IsCommandEnabled(33000));

  dw::doc::test::CScriptedRangePorts windows;
  SetRangeDataWindows(&windows);
  struct Unlend {
    ~Unlend() { SetRangeDataWindows(nullptr); }
  } unlend;
  EXPECT_TRUE(m_frame->IsCommandEnabled(32999));
  m_settings.m_bMasterMode = false;
  EXPECT_TRUE(m_frame->IsCommandEnabled(32999));
  EXPECT_FALSE(m_frame->IsCommandEnabled(33000));  // a full-mode command
  m_settings.m_bMasterMode = true;
  EXPECT_TRUE(m_frame->IsCommandEnabled(33000));

  int shown = 0;
  for (const int32_t answer : {dw::doc::kDialogCancel, dw::doc::kDialogOk}) {
    SCOPED_TRACE(answer);
    windows.groupsDialog = [&](CDrawbelttxGroupList& groups) {
      ++shown;
      EXPECT_TRUE(groups.empty());
      groups.Add(doc->Core().Layouts().CreateDrawbelttxContainer(web, L"G", 5));
      return answer;
    };
    EXPECT_TRUE(send(32999));
  }
  EXPECT_EQ(2, shown);
  EXPECT_EQ((std::vector<std::wstring>{L"G"}), groupsOfWeb());  // the web's one span, once
  EXPECT_TRUE(doc->IsModified());
  EXPECT_TRUE(send(32834));
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ("1\n", dw::doc::test::XmllintXpath(file, "count(//drawbelttx)"));
  EXPECT_EQ("5\n",
            dw::doc::test::XmllintXpath(file, "string(//drawbelttx[dbtgrname/@contents=\"G\"]/dbttxnum/@contents)"));

  windows.listDialog = dw::doc::test::CScriptedRangePorts::AddRuleAndRun(L"S", L"kept");
  windows.runDialog = [](const std::vector<std::wstring>& groups, int32_t&, std::wstring& group) {
    EXPECT_EQ((std::vector<std::wstring>{L"G"}), groups);
    group = L"T";
    return dw::doc::kDialogOk;
  };
  windows.scan = [](const std::wstring&, int32_t, const std::wstring&) { return dw::doc::kAutoScanFailed; };
  m_ui.shownMessages.clear();
  EXPECT_TRUE(send(33000));
  EXPECT_EQ(1, windows.listCalls);
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(L"Automatic section data setup failed.", m_ui.shownMessages[0].text);
  dw::IdList rules;
  store.GetRetainautoIdList(web, rules);
  EXPECT_EQ(1u, rules.size());
  EXPECT_TRUE(doc->IsModified());
  doc->Modify(false);  // closes without the save question
}

}  // namespace

namespace {

// Transfer windows as the program will have them (its support folder, its log opener) with
// scripted answers.
class CScriptedTransferWindows : public CProgramRenumberPorts {
 public:
  dw::doc::test::CScriptedRenumberPorts script;
  std::vector<std::wstring> opened;
  bool RenumberRoutenum(CObjectManager& store, int32_t web, int32_t mode, dw::doc::CRenumberChoice& choice) override {
    return script.RenumberRoutenum(store, web, mode, choice);
  }
  bool RenumberMholeno(CObjectManager& store, int32_t web, dw::doc::CRenumberChoice& choice) override {
    return script.RenumberMholeno(store, web, choice);
  }
  bool GlchangeAuto(CObjectManager& store, int32_t web, dw::doc::CGlAutoChoice& choice) override {
    return script.GlchangeAuto(store, web, choice);
  }
  bool GlchangeRenumber(CObjectManager& store, int32_t web, dw::doc::CGlRenumberChoice& choice) override {
    return script.GlchangeRenumber(store, web, choice);
  }
  void OpenLog(const std::wstring& path) override { opened.push_back(path); }
};

constexpr int32_t kDesignCommandList[] = {32842, 32844, 32849, 32819, 32816, 32817, 32818, 32987, 32988};

// The open project of the design-command tests with its first web selected and an engine
// that answers from a script.
class DesignCommands : public ProjectDocument {
 protected:
  void SetUp() override {
    ProjectDocument::SetUp();
    m_file = m_folder / "net.hxx";
    WriteFixture(m_file, 16, 11);
    BindDesignCommands(*wxTheApp);
    BindDocumentCommands(*wxTheApp);
    std::set<int32_t> handled = DesignCommandIds();
    handled.insert(32834);
    m_frame->SetHandledElsewhere(handled);
    m_doc = dynamic_cast<CHxDocument*>(m_template->OpenDocumentFile(dw::TextFromPath(m_file), false, true));
    ASSERT_NE(m_doc, nullptr);
    m_store = m_doc->Core().GetObjectManager();
    dw::IdList webs;
    ASSERT_TRUE(m_store->GetWebIdList(webs));
    m_web = webs.front();
    m_frame->SelectTreeWeb(static_cast<uint32_t>(m_web));
    ASSERT_EQ(m_web, m_doc->Core().GetCurWebId());
    dw::IdList routes;
    ASSERT_TRUE(m_store->GetRouteIdList(m_web, routes));
    m_route = routes.front();
    m_doc->Core().Calc().SetCalcEngineFactory([this](const std::wstring&, bool) -> std::unique_ptr<dw::doc::ICalcEngine> {
      return std::make_unique<dw::doc::test::CScriptedEngine>(m_engineAnswer, dw::doc::CCalcResultIds{}, m_engine);
    });
  }
  void TearDown() override {
    SetDesignCommandWindows(nullptr, nullptr);
    if (m_emptyDefaults) CObjectManager().ReSetDefManager(new CObDefManager);
    if (m_doc) m_doc->Modify(false);  // closes without the save question
    ProjectDocument::TearDown();
  }
  bool Send(int32_t id) {
    wxCommandEvent command(wxEVT_MENU, ToolkitCommandId(id));
    command.SetEventObject(m_frame);
    return m_frame->ProcessWindowEvent(command);
  }
  // Every record kind creatable with no defaults of its own, until the test ends.
  void InstallEmptyDefaultsForTheTest() {
    dw::doc::test::InstallEmptyDefaults();
    m_emptyDefaults = true;
  }
  std::wstring Web(const wchar_t* key) { return m_store->GetWebObjectOriginal(m_web)->GetSubAttribute(key); }
  std::set<int32_t> EnabledCommands() {
    std::set<int32_t> on;
    for (const int32_t id : kDesignCommandList)
      if (m_frame->IsCommandEnabled(id)) on.insert(id);
    return on;
  }

  fs::path m_file;
  CHxDocument* m_doc = nullptr;
  CObjectManager* m_store = nullptr;
  int32_t m_web = 0;
  int32_t m_route = 0;
  int32_t m_engineAnswer = 0;
  dw::doc::test::CScriptedEngine::Log m_engine;
  bool m_emptyDefaults = false;
};

// Through the main window: the commands are off without their windows and by their rules with
// them; each runs its document operation with the lent windows and marks the document
// modified as its rule says; the calculation state and the new route number reach the saved
// file, and the route log is written in the program's support folder.
TEST_F(DesignCommands, RunTheDocumentOperationsWithTheLentWindows) {
  m_settings.m_bMasterMode = true;
  EXPECT_TRUE(EnabledCommands().empty());
  dw::doc::test::CScriptedCalcDialogs calc;
  CScriptedTransferWindows transfer;
  const fs::path support = dw::test::FreshFolder(m_folder / "support");
  m_settings.m_supportFiles.SetDefault();
  ASSERT_TRUE(m_settings.m_supportFiles.SetSupportFilePath(CSupportFilePathParam::PATH_SUPPORT_FOLDER,
                                                           dw::TextFromPath(support)));
  std::set<int32_t> all(std::begin(kDesignCommandList), std::end(kDesignCommandList));
  std::set<int32_t> withoutRoute = all;
  withoutRoute.erase(32819);  // the web has no current route yet
  // Transfer windows without the change-point dialogs leave those two commands off.
  SetDesignCommandWindows(&calc, &transfer);
  std::set<int32_t> noChangePoints = withoutRoute;
  noChangePoints.erase(32987);
  noChangePoints.erase(32988);
  EXPECT_EQ(noChangePoints, EnabledCommands());
  SetDesignCommandWindows(&calc, &transfer, true);
  EXPECT_EQ(withoutRoute, EnabledCommands());
  m_store->GetWebObjectOriginal(m_web)->WriteSubAttribute(L"webcurrentrouteid", std::to_wstring(m_route));
  EXPECT_EQ(all, EnabledCommands());
  m_settings.m_bMasterMode = false;
  std::set<int32_t> slave = all;
  slave.erase(32987);  // a full-mode command
  EXPECT_EQ(slave, EnabledCommands());
  m_settings.m_bMasterMode = true;

  struct Case {
    int32_t command;
    bool ok;
    int32_t engineAnswer;
    std::vector<std::wstring> runs;
    const wchar_t* state;  // "wbcalsta" afterwards
    bool modified;
  };
  const Case cases[] = {
      {32842, false, 0, {}, L"", true},  // cancelled: nothing runs, the document is marked all the same
      {32842, true, 0, {L"scan"}, L"1", true},
      {32844, true, 1, {L"reverse"}, L"6", true},
      {32849, false, 0, {}, L"6", false},  // Cancel changes nothing
      {32849, true, 0, {L"stairs"}, L"6", true},
      {32816, false, 0, {}, L"6", false},  // route numbers: modified only when confirmed
      {32817, false, 0, {}, L"6", true},   // manholes and change points: whatever the answer
      {32987, false, 0, {}, L"6", true},
      {32988, false, 0, {}, L"6", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    m_doc->Modify(false);
    m_engine.runs.clear();
    calc.ok = transfer.script.ok = c.ok;
    m_engineAnswer = c.engineAnswer;
    EXPECT_TRUE(Send(c.command));
    EXPECT_EQ(c.runs, m_engine.runs);
    EXPECT_EQ(c.state, Web(L"wbcalsta"));
    EXPECT_EQ(c.modified, m_doc->IsModified());
  }
  EXPECT_EQ(5, calc.opened);

  // Interpolation asks for the current route's levels; its Cancel still marks the document.
  calc.glTarget = -1;
  m_doc->Modify(false);
  EXPECT_TRUE(Send(32819));
  EXPECT_EQ(6, calc.opened);
  EXPECT_TRUE(m_doc->IsModified());

  // The web's route renumbered with a log in the support folder, and an extra number.
  transfer.script.ok = true;
  transfer.script.choice.rows = {{m_route, L"R-1", L"R-9", true}};
  transfer.script.choice.writeLog = true;
  m_doc->Modify(false);
  EXPECT_TRUE(Send(32816));
  EXPECT_EQ(L"R-9", m_store->GetRouteObjectOriginal(m_route)->GetSubAttribute(L"routenum"));
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_EQ((std::vector<std::wstring>{dw::TextFromPath(support / "ReNumRoute.txt")}), transfer.opened);
  EXPECT_TRUE(fs::exists(support / "ReNumRoute.txt"));
  EXPECT_EQ((std::vector<int32_t>{0, 0}), transfer.script.modes);  // the cancelled run and this one
  transfer.script.choice.rows = {{m_route, L"", L"A", true}};
  transfer.script.choice.writeLog = false;
  EXPECT_TRUE(Send(32818));
  EXPECT_EQ(L"A", m_store->GetRouteObjectOriginal(m_route)->GetSubAttribute(L"subnum"));

  EXPECT_TRUE(Send(32834));
  EXPECT_FALSE(m_doc->IsModified());
  EXPECT_EQ("6\n", dw::doc::test::XmllintXpath(m_file, "string(//wbcalsta/@contents)"));
  EXPECT_EQ("1\n", dw::doc::test::XmllintXpath(m_file, "count(//routenum[@contents=\"R-9\"])"));
}

// The program's calculation windows through the main window: Calculate writes the web's options
// and, with the log left unchecked, gives the engine no log file although the warning settings
// show the default one; the reverse form hands over its start route and the warning bit; the
// stepped junction's step refuses an empty field and is written before the scan; the
// interpolation's choice; Cancel runs nothing.
TEST_F(DesignCommands, CalculationWindowsWriteTheWebAndHandTheirChoicesToTheEngine) {
  dw::calcdlg::CCalcWindows windows([] { return nullptr; }, [] { return std::wstring(L"/tmp/support/calc.log"); });
  SetDesignCommandWindows(&windows, nullptr);
  CWeb* web = m_store->GetWebObjectOriginal(m_web);
  web->WriteSubAttribute(L"wbcalflg", L"");
  const std::wstring routeNumber = m_store->GetRouteObjectOriginal(m_route)->GetSubAttribute(L"routenum");
  {
    std::wstring shownLog;
    dw::test::ModalDriver<dw::calcdlg::CDlgCalcMess> warnings([&](dw::calcdlg::CDlgCalcMess* dialog) {
      shownLog = static_cast<wxTextCtrl*>(dialog->FindWindow(dw::calcdlg::CDlgCalcMess::IDC_LOG_FILE))->GetValue()
                     .ToStdWstring();
      dw::test::ClickId(dialog, wxID_OK);
    });
    dw::test::ModalDriver<dw::calcdlg::CDlgCalcScan> scan([](dw::calcdlg::CDlgCalcScan* dialog) {
      dw::test::ClickId(dialog, dw::calcdlg::CDlgCalcScan::IDC_WARNING_SETTINGS);
      dw::test::ClickId(dialog, wxID_OK);
    });
    EXPECT_TRUE(Send(32842));
    EXPECT_EQ(L"/tmp/support/calc.log", shownLog);
  }
  EXPECT_EQ((std::vector<std::wstring>{L"scan"}), m_engine.runs);
  EXPECT_EQ(L"", m_engine.logFile);
  EXPECT_EQ(L"16", Web(L"wbcalflg"));  // -1 went through the warning settings' box
  EXPECT_EQ(L"0", Web(L"wbbubunflg"));

  m_engine = {};
  {
    dw::test::ModalDriver<dw::calcdlg::CDlgCalcMess> reverse([&](dw::calcdlg::CDlgCalcMess* dialog) {
      static_cast<wxCheckBox*>(dialog->FindWindow(dw::calcdlg::CDlgCalcMess::IDC_WARNINGS))->SetValue(false);
      static_cast<wxComboBox*>(dialog->FindWindow(dw::calcdlg::CDlgCalcMess::IDC_ROUTE))->SetValue(routeNumber);
      dw::test::ClickId(dialog, wxID_OK);
    });
    EXPECT_TRUE(Send(32844));
  }
  EXPECT_EQ((std::vector<std::wstring>{L"reverse"}), m_engine.runs);
  EXPECT_EQ(m_route, m_engine.startRouteId);
  EXPECT_EQ(L"0", Web(L"wbcalflg"));

  m_engine = {};
  m_ui.shownMessages.clear();
  {
    dw::test::ModalDriver<dw::calcdlg::CDlgStairsSet> stairs([](dw::calcdlg::CDlgStairsSet* dialog) {
      auto* step = static_cast<wxTextCtrl*>(dialog->FindWindow(dw::calcdlg::CDlgStairsSet::IDC_STEP));
      step->SetValue(L"");
      dw::test::ClickId(dialog, wxID_OK);  // refused: the dialog stays
      step->SetValue(L"0.75");
      dw::test::ClickId(dialog, wxID_OK);
    });
    EXPECT_TRUE(Send(32849));
  }
  EXPECT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ((std::vector<std::wstring>{L"stairs"}), m_engine.runs);
  EXPECT_EQ(L"0.7500000000000", Web(L"stairsmaxstep"));

  m_engine = {};
  {
    dw::test::ModalDriver<dw::calcdlg::CDlgCalcScan> cancel(
        [](dw::calcdlg::CDlgCalcScan* dialog) { dw::test::ClickId(dialog, wxID_CANCEL); });
    EXPECT_TRUE(Send(32842));
  }
  EXPECT_TRUE(m_engine.runs.empty());

  for (const auto& choice : {std::pair{10053, 0}, std::pair{10055, 2}}) {
    const int button = choice.first;
    const int type = choice.second;
    dw::test::ModalDriver<dw::calcdlg::CDlgSupplementGl> choose([button](dw::calcdlg::CDlgSupplementGl* dialog) {
      static_cast<wxRadioButton*>(dialog->FindWindow(button))->SetValue(true);
      dw::test::ClickId(dialog, wxID_OK);
    });
    EXPECT_EQ(type, windows.SupplementGl());
  }
}

// Hydraulic Gradeline through the main window: off without its window; OK writes the starts the
// grid holds and runs no calculation; Calculation writes them and calculates with the option.
TEST_F(DesignCommands, GradeLineWritesTheStartsAndOnlyCalculationCalculates) {
  EXPECT_FALSE(m_frame->IsCommandEnabled(32843));
  dw::calcdlg::CGradeLineWindow window([] { return nullptr; });
  std::vector<int32_t> options;
  SetGradeLineWindow(&window, [&](CObjectManager&, int32_t, int32_t option) {
    options.push_back(option);
    return 0;
  });
  struct Unlend {
    ~Unlend() { SetGradeLineWindow(nullptr); }
  } unlend;
  EXPECT_TRUE(m_frame->IsCommandEnabled(32843));
  CRoute* route = m_store->GetRouteObjectOriginal(m_route);
  route->WriteSubAttribute(L"mvwaflg", L"1");
  route->WriteSubAttribute(L"stwalvl", L"2.5");
  {
    dw::test::ModalDriver<dw::calcdlg::CDlgMvWater> ok([](dw::calcdlg::CDlgMvWater* dialog) { dialog->OnOK(); });
    m_doc->Modify(false);
    EXPECT_TRUE(Send(32843));
  }
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_TRUE(options.empty());
  EXPECT_EQ(L"2.5000000000000", route->GetSubAttribute(L"stwalvl"));
  {
    dw::test::ModalDriver<dw::calcdlg::CDlgMvWater> calculate([](dw::calcdlg::CDlgMvWater* dialog) {
      static_cast<wxCheckBox*>(dialog->FindWindow(dw::calcdlg::CDlgMvWater::IDC_DOWNSTREAM))->SetValue(true);
      dialog->OnCalculate();
    });
    EXPECT_TRUE(Send(32843));
  }
  EXPECT_EQ((std::vector<int32_t>{1}), options);
  EXPECT_EQ(L"1", route->GetSubAttribute(L"mvwaflg"));
}

// The design-parameter dialog and its sub-dialogs as scripts: the dialog presses the buttons
// the test lists; each sub-dialog answers `ok` after the test's edit.
class CScriptedParamWindows : public IDesignParamDialogs {
 public:
  bool ok = true;
  std::function<void(CDesignParamButtons&)> press;
  std::vector<std::string> opened;
  std::wstring shownStyles;
  std::function<void(std::vector<std::unique_ptr<CHxRouteCalcData>>&)> editRoutes;
  std::function<void(std::vector<std::unique_ptr<CHxMinCoverData>>&)> editCovers;
  std::function<void(CHxAidData&)> editAid;
  std::function<void(CSpanDivData&)> editSpanDiv;
  std::function<void(CSubSectData&)> editSubSect;

  void ShowParameters(CDesignParamButtons& buttons) override { press(buttons); }
  bool RouteCalc(const std::wstring& names, std::vector<std::unique_ptr<CHxRouteCalcData>>& rows) override {
    opened.push_back("route");
    shownStyles = names;
    if (editRoutes) editRoutes(rows);
    return ok;
  }
  bool WebCalc(const std::wstring& names, std::vector<std::unique_ptr<CHxRouteCalcData>>& rows) override {
    opened.push_back("web");
    shownStyles = names;
    if (editRoutes) editRoutes(rows);
    return ok;
  }
  bool MinCover(std::vector<std::unique_ptr<CHxMinCoverData>>& rows) override {
    opened.push_back("cover");
    if (editCovers) editCovers(rows);
    return ok;
  }
  bool Aid(CHxAidData& data) override {
    opened.push_back("aid");
    if (editAid) editAid(data);
    return ok;
  }
  bool SpanDiv(CSpanDivData& data) override {
    opened.push_back("spandiv");
    if (editSpanDiv) editSpanDiv(data);
    return ok;
  }
  bool SubSect(CSubSectData& data) override {
    opened.push_back("subsect");
    if (editSubSect) editSubSect(data);
    return ok;
  }
};

// Longitudinal Design/Parameters through the main window: off without the dialog; the route
// buttons stop with message 2185 while the web has no calculation style; each button writes
// the web's settings and its rows after OK only and marks the document modified then; a
// cancelled split-span or drop-pipe dialog frees the rows and record copies it was given (the
// leak check of the sanitizer build watches), and the settings reach the saved file.
TEST_F(DesignCommands, ParameterButtonsWriteAfterOkOnly) {
  InstallEmptyDefaultsForTheTest();
  CScriptedParamWindows windows;
  EXPECT_FALSE(m_frame->IsCommandEnabled(32882));
  SetDesignParamWindows(&windows);
  struct Unlend {
    ~Unlend() { SetDesignParamWindows(nullptr); }
  } unlend;
  EXPECT_TRUE(m_frame->IsCommandEnabled(32882));
  const auto pressAndSend = [&](bool ok, std::function<bool(CDesignParamButtons&)> button) {
    windows.ok = ok;
    windows.opened.clear();
    bool result = false;
    windows.press = [&](CDesignParamButtons& buttons) { result = button(buttons); };
    m_doc->Modify(false);
    EXPECT_TRUE(Send(32882));
    EXPECT_EQ(result, m_doc->IsModified());
    return result;
  };

  // No calculation style: message 2185 and no sub-dialog, for both route buttons.
  for (auto button : {&CDesignParamButtons::RouteUnit, &CDesignParamButtons::Batch}) {
    m_ui.shownMessages.clear();
    EXPECT_FALSE(pressAndSend(true, button));
    EXPECT_TRUE(windows.opened.empty());
    ASSERT_EQ(1u, m_ui.shownMessages.size());
    EXPECT_EQ(L"There is no processing formula.", m_ui.shownMessages[0].text);
    EXPECT_EQ(dw::MsgIcon::Information, m_ui.shownMessages[0].icon);
  }
  // With one: the rows of the web's one route, the span's style given the first name.
  dw::doc::test::Add<CSvperarea>(*m_store, 900)->WriteSubAttribute(L"saname", L"Area");
  size_t routeRows = 0;
  windows.editRoutes = [&](std::vector<std::unique_ptr<CHxRouteCalcData>>& rows) { routeRows = rows.size(); };
  EXPECT_FALSE(pressAndSend(false, &CDesignParamButtons::RouteUnit));
  EXPECT_TRUE(pressAndSend(true, &CDesignParamButtons::Batch));
  EXPECT_EQ((std::vector<std::string>{"web"}), windows.opened);
  EXPECT_EQ(L"Area\n", windows.shownStyles);
  EXPECT_EQ(1u, routeRows);

  // Subsidy criteria: Cancel writes nothing, OK the five settings.
  windows.editAid = [](CHxAidData& data) {
    data.SetAidFlag(true);
    data.SetAidArea(1.25);
  };
  EXPECT_FALSE(pressAndSend(false, &CDesignParamButtons::Subsidy));
  EXPECT_EQ(L"", Web(L"aidflg"));
  EXPECT_TRUE(pressAndSend(true, &CDesignParamButtons::Subsidy));
  EXPECT_EQ(L"1", Web(L"aidflg"));
  EXPECT_EQ(L"0", Web(L"aidinareaflg"));
  EXPECT_EQ(L"1.2500000000000", Web(L"aidarea"));

  // Split spans: a new row creates a record after OK; the next dialog gets it as a copy and is
  // cancelled.
  const auto divideRecords = [&] {
    dw::IdList ids;
    m_store->GetDivideSpanRecIdList(m_web, ids);
    return ids.size();
  };
  windows.editSpanDiv = [](CSpanDivData& data) {
    data.SetSpanDivFlag(true);
    data.SetMaxInterval(50);
    auto* row = new CSpanDivDataRec;
    row->SetID(-1);
    row->SetPipeDiameter(0.3);
    row->SetMaxInterval(40);
    data.GetData().push_back(row);
  };
  EXPECT_TRUE(pressAndSend(true, &CDesignParamButtons::SplitSpan));
  EXPECT_EQ(1u, divideRecords());
  EXPECT_EQ(L"1", Web(L"divspanflg"));
  EXPECT_EQ(L"50.0000000000000", Web(L"divspanmaxleng"));
  size_t copiesGiven = 0;
  windows.editSpanDiv = [&](CSpanDivData& data) {
    copiesGiven = data.GetData().size();
    data.SetMaxInterval(10);
  };
  EXPECT_FALSE(pressAndSend(false, &CDesignParamButtons::SplitSpan));
  EXPECT_EQ(1u, copiesGiven);
  EXPECT_EQ(L"50.0000000000000", Web(L"divspanmaxleng"));

  // Drop pipes the same way.
  windows.editSubSect = [](CSubSectData& data) {
    data.SetSubSectFlag(true);
    data.SetSubSectDiameter(0.2);
    auto* row = new CSubSectDataRec;
    row->SetID(-1);
    row->SetPipeDiameter(0.3);
    row->SetSubPipeDiameter(0.2);
    data.GetData().push_back(row);
  };
  EXPECT_TRUE(pressAndSend(true, &CDesignParamButtons::DropPipe));
  windows.editSubSect = [&](CSubSectData& data) { copiesGiven = data.GetData().size(); };
  EXPECT_FALSE(pressAndSend(false, &CDesignParamButtons::DropPipe));
  EXPECT_EQ(1u, copiesGiven);
  EXPECT_EQ(L"0.2000000000000", Web(L"wbsubsecmax"));

  // Minimum covers go into the stored spans themselves.
  windows.editCovers = [](std::vector<std::unique_ptr<CHxMinCoverData>>& rows) {
    for (auto& row : rows) {
      row->SetMinCover(1.2);
      row->SetSpcoverflg(1);
    }
  };
  EXPECT_TRUE(pressAndSend(true, &CDesignParamButtons::MinCovering));
  dw::IdList spans;
  ASSERT_TRUE(m_store->GetSpanIdList(m_route, spans));
  EXPECT_EQ(L"1.2000000000000", m_store->GetSpanObjectOriginal(spans.front())->GetSubAttribute(L"spmincover"));

  m_doc->Modify(true);
  EXPECT_TRUE(Send(32834));
  EXPECT_EQ("1\n", dw::doc::test::XmllintXpath(m_file, "string(//aidflg/@contents)"));
  EXPECT_EQ("1\n", dw::doc::test::XmllintXpath(m_file, "count(//subsecrec)"));
}

// Layout Group and Longitudinal Section Layout sent to the main window reach the project
// document's layout commands through the application: off without layout windows or in slave
// mode, on with them; the layout dialog's answer and rows reach the document.
TEST_F(ProjectDocument, LayoutCommandsThroughTheMainWindow) {
  const fs::path file = m_folder / "net.hxx";
  WriteFixture(file, 16, 11);
  BindDocumentCommands(*wxTheApp);
  m_frame->SetHandledElsewhere({32851, 32995});
  auto* doc = dynamic_cast<CHxDocument*>(m_template->OpenDocumentFile(dw::TextFromPath(file), false, true));
  ASSERT_NE(doc, nullptr) << (m_ui.shownMessages.empty() ? "" : U8(m_ui.shownMessages.back().text));
  // The layout groups are records of the shipped definitions.
  auto* definitions = new CObDefManager;
  std::wstring message;
  ASSERT_TRUE(definitions->ReadDefFile(dw::TextFromPath(fs::path(DW_SUPPORT_DIR) / "zudata_default.txt"), message));
  CObjectManager().ReSetDefManager(definitions);
  struct Restore {
    ~Restore() { CObjectManager().ReSetDefManager(new CObDefManager); }
  } restore;
  const auto send = [&](int32_t id) {
    wxCommandEvent command(wxEVT_MENU, ToolkitCommandId(id));
    command.SetEventObject(m_frame);
    return m_frame->ProcessWindowEvent(command);
  };
  EXPECT_FALSE(m_frame->IsCommandEnabled(32851));
  EXPECT_FALSE(m_frame->IsCommandEnabled(32995));

  struct CScriptedLayoutWindows : dw::doc::ILayoutPorts {
    int layouts = 0, groups = 0;
    int32_t seenGroup = 0;
    bool SelectLayoutGroups(std::vector<dw::doc::CSelectLayoutData>& entries, std::wstring& name) override {
      ++groups;
      EXPECT_FALSE(entries.empty());
      EXPECT_EQ(L"OUTPROFILE", name);
      return false;
    }
    int32_t EditProfileLayout(CObjectManager&, int32_t groupId, dw::doc::CHxDoc&, CProfileDrawPage&,
                              const CProfileLayoutDat&, int32_t& savedRows) override {
      ++layouts;
      seenGroup = groupId;
      savedRows = 3;
      return dw::doc::kDialogOk;
    }
    void SendCommandToMain(int32_t) override {}
  } windows;
  SetLayoutWindows(&windows);
  struct Unlend {
    ~Unlend() { SetLayoutWindows(nullptr); }
  } unlend;
  EXPECT_TRUE(m_frame->IsCommandEnabled(32851));
  EXPECT_TRUE(m_frame->IsCommandEnabled(32995));
  m_settings.m_bMasterMode = false;
  EXPECT_FALSE(m_frame->IsCommandEnabled(32851));
  m_settings.m_bMasterMode = true;

  EXPECT_TRUE(send(32995));
  EXPECT_EQ(1, windows.groups);
  EXPECT_TRUE(send(32851));
  EXPECT_EQ(1, windows.layouts);
  EXPECT_EQ(doc->Core().Layouts().FindParangId(L"OUTPROFILE"), windows.seenGroup);
  EXPECT_EQ(2, doc->Core().GetLayoutState());
  doc->Modify(false);  // closes without the save question
}

TEST_F(ProjectDocument, SheetLayoutCommandsThroughTheMainWindow) {
  const fs::path file = m_folder / "sheets.hxx";
  WriteFixture(file, 16, 11);
  BindSheetCommands(*wxTheApp);
  m_frame->SetHandledElsewhere({32996, 33005, 33012, 33008});
  auto* doc = dynamic_cast<CHxDocument*>(m_template->OpenDocumentFile(dw::TextFromPath(file), false, true));
  ASSERT_NE(doc, nullptr) << (m_ui.shownMessages.empty() ? "" : U8(m_ui.shownMessages.back().text));
  // The arrangements are records of the shipped definitions.
  auto* definitions = new CObDefManager;
  std::wstring message;
  ASSERT_TRUE(definitions->ReadDefFile(dw::TextFromPath(fs::path(DW_SUPPORT_DIR) / "zudata_default.txt"), message));
  CObjectManager().ReSetDefManager(definitions);
  struct Restore {
    ~Restore() { CObjectManager().ReSetDefManager(new CObDefManager); }
  } restore;
  struct CScriptedSheetWindows : dw::doc::ISheetPorts {
    std::vector<std::pair<int32_t, std::wstring>> shown;
    std::wstring GetSupportPath(const std::wstring&) const override { return {}; }
    void UpdateSupportPath(const std::wstring&, const std::wstring&) override {}
    bool IsUnicodeCsv() const override { return false; }
    bool SelectSheetLayouts(int32_t mode, std::vector<dw::doc::CSelectLayoutData>& entries, std::wstring& name) override {
      shown.emplace_back(mode, name);
      EXPECT_EQ(entries.size(), 1u);
      name = L"RENAMED";
      entries.front().m_renamed = true;
      entries.front().m_name = L"RENAMED";
      return true;
    }
    dw::doc::CSheetDialogResult EditSheetAreas(bool, CObjectManager&, int32_t, CHxSheetArang&) override { return {}; }
    bool ChooseMultipleSheets(CObjectManager&, dw::doc::CMultiSheetChoice&) override { return false; }
    std::wstring AskOpenWorkbook(const std::wstring&, const std::wstring&) override { return {}; }
    bool LaunchExternalProgram(const std::wstring&, const std::wstring&) override { return false; }
  } windows;
  SetSheetCommandWindows(&windows, nullptr);
  struct Unlend {
    ~Unlend() { SetSheetCommandWindows(nullptr, nullptr); }
  } unlend;
  const auto send = [&](int32_t id) {
    wxCommandEvent command(wxEVT_MENU, ToolkitCommandId(id));
    command.SetEventObject(m_frame);
    return m_frame->ProcessWindowEvent(command);
  };
  EXPECT_TRUE(m_frame->IsCommandEnabled(32996));
  EXPECT_TRUE(m_frame->IsCommandEnabled(33005));
  // The fixture's web with spans is selected: Graphic Data in both modes, the analysis export in
  // full mode only.
  EXPECT_TRUE(m_frame->IsCommandEnabled(33012));
  EXPECT_TRUE(m_frame->IsCommandEnabled(33008));
  m_settings.m_bMasterMode = false;
  EXPECT_TRUE(m_frame->IsCommandEnabled(33012));
  EXPECT_FALSE(m_frame->IsCommandEnabled(33008));
  m_settings.m_bMasterMode = true;
  EXPECT_TRUE(send(32996));
  EXPECT_TRUE(send(33005));
  const std::vector<std::pair<int32_t, std::wstring>> expected{{0, L"DEFSHEET"}, {1, L"DEFVOLC"}};
  EXPECT_EQ(windows.shown, expected);
  CObjectManager* store = doc->Core().GetObjectManager();
  EXPECT_EQ(store->GetProjectObjectOriginal()->GetSubAttribute(L"cursarangname"), L"RENAMED");
  EXPECT_EQ(store->GetProjectObjectOriginal()->GetSubAttribute(L"curvarangname"), L"RENAMED");
  EXPECT_NE(doc->Core().Sheets().FindSheetArangId(L"RENAMED", 0), 0);
  EXPECT_NE(doc->Core().Sheets().FindSheetArangId(L"RENAMED", 1), 0);
  doc->Modify(false);  // closes without the save question
}

}  // namespace
