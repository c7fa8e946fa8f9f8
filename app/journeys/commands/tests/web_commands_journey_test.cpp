// The web commands of the project view in the started DrainWright (classic look, English), over
// projects the test writes through the program's own store and writer. In the tree: Ctrl+C and
// Ctrl+V on a web make a copy under a name no web has; F2 renames a web, a taken name is refused
// with the reason in the message pane; the Delete key asks about a web with routes (No keeps it),
// Project > Delete asks again and Yes deletes it, as the context menu's Delete does for another;
// File > Save writes what the tree shows, the webs numbered 1, 2 in order.
// Then System > Export Data writes one web to a ".hxw" file, and System > Data Import brings it
// into another project with its routes; System > Option holds the single settings dialogs.
#include "app/journeys/outputs/tests/dialog_steps.h"
#include "app/journeys/tests/pane_steps.h"
#include "test_support/journey.h"

#include <filesystem>
#include <initializer_list>
#include <string>

#include "app/document/tests/doc_test_support.h"
#include "app/document/tests/network_fixture.h"
#include "base/files/path_text.h"
#include "keeper/files/project_writer.h"
#include "platform/text/codepage.h"
#include "test_support/scratch_folder.h"

namespace web_commands_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
using dw::test::outputs::ChooseFromMenuBar;
using dw::test::outputs::PressMenuItem;
namespace fs = std::filesystem;

// A project named `project` of webs, each of the named routes (one span of 10 m each, the
// first route the web's outlet, the others flowing into it), every span with its area set;
// written as UTF-16 (data version 16).
struct WebOfRoutes {
  const wchar_t* name;
  std::initializer_list<const wchar_t*> routes;
};
fs::path WriteProject(const fs::path& file, const wchar_t* project, std::initializer_list<WebOfRoutes> webs) {
  CObjectManager store;
  dw::doc::test::BuildTwoWebProject(store, 16, 11);
  for (const int32_t web : {102, 107}) EXPECT_TRUE(store.DeleteWebObject(web));  // the fixture's own webs
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"prjname", project);
  dw::doc::test::CNetworkBuilder net(store);
  for (const WebOfRoutes& w : webs) {
    const int32_t web = net.Web(w.name);
    int32_t outlet = 0;
    for (const wchar_t* number : w.routes) {
      const int32_t route = outlet == 0 ? net.Route(web, number, {10}) : net.Route(web, number, {10}, outlet, L"1");
      if (outlet == 0) outlet = route;
      for (const int32_t span : net.Spans(route)) {
        const int32_t id = store.GetNextObjectId();
        store.SetCurrentObjectId(id);
        dw::doc::test::Add<CAreaSet>(store, id, static_cast<uint32_t>(span));
      }
    }
  }
  std::wstring error;
  EXPECT_TRUE(SavePipeDataFile(store, dw::TextFromPath(file), 16, error)) << dw::platform::text::ToUtf8(error);
  return file;
}

// An XPath's value over a saved file (xmllint), without its line end.
std::string Saved(const fs::path& file, const std::string& xpath) {
  std::string value = Journey::Run("xmllint --xpath '" + xpath + "' '" + file.string() + "' 2>&1");
  while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
  return value;
}
std::string WebNames(const fs::path& file) {
  std::string names;
  const int count = std::atoi(Saved(file, "count(//web)").c_str());
  for (int i = 1; i <= count; ++i) {
    if (i > 1) names += ",";
    names += Saved(file, "string(//web[" + std::to_string(i) + "]/webname/@contents)") + ":" +
             Saved(file, "string(//web[" + std::to_string(i) + "]/order/@contents)");
  }
  return names;
}
std::string RoutesOf(const fs::path& file, const std::string& web) {
  return Saved(file, "count(//route[@webid=//web[webname/@contents=\"" + web + "\"]/@id])");
}

class TreeRun {
 public:
  TreeRun(const fs::path& project, const std::string& label)
      : m_j("DrainWright", {"-classic", project.string()}, Journey::English, label, {}, Journey::AccessibilityBus) {
    m_main = m_j.WaitForMainWindow();
  }
  Journey& J() { return m_j; }
  const ShownWindow& Main() const { return m_main; }
  // The tree's web of the number (1 the first) chosen by the keys, wherever the tree has
  // scrolled: a click on the tree's first line gives it the keys, Home goes to the project and
  // each Down one web further.
  void ChooseWeb(int number) {
    if (!m_view) m_view = dw::test::ProjectViewTree(m_j, m_main);
    dw::test::ClickTree(m_j, dw::test::TreeItem(m_view, 0, 0));
    std::string keys = "Home";
    for (int i = 0; i < number; ++i) keys += " Down";
    m_j.Keys(keys);
    m_j.WaitForQuiet();
  }
  // The context menu of the web of the number, chosen first (Home has put the project on the
  // tree's first line, so the web stands on the line of its number while the tree has room).
  void ContextMenuOfWeb(int number) {
    ChooseWeb(number);
    dw::test::ClickTree(m_j, dw::test::TreeItem(m_view, number, 1), 3);
  }
  // Whether the main window's title comes to hold the text.
  bool TitleBecomes(const std::string& text) {
    return m_j.Until([&] { return m_j.Refresh(m_main).title.find(text) != std::string::npos; }, "", 20s);
  }
  std::string Title() { return m_j.Refresh(m_main).title; }
  // A message box over the main window, or none within the limit.
  ShownWindow Box(std::chrono::milliseconds limit) {
    return m_j.WaitFor([&](const ShownWindow& w) { return w.id != m_main.id && w.width > 250 && w.height > 90; }, limit);
  }
  // Whether a line of the message pane comes to hold the text.
  bool MessageShows(const std::string& text) {
    return m_j.Until(
        [&] {
          for (const dw::test::ShownControl& c : m_j.Controls(std::string(), true))
            if (c.name.find(text) != std::string::npos) return true;
          return false;
        },
        "", 20s);
  }
  // F2 on the chosen web, the name typed over the old one, Return.
  void Rename(const std::string& name) {
    m_j.Keys("F2");
    m_j.WaitForQuiet();
    m_j.Screenshot("rename_" + name);
    m_j.Keys("ctrl+a");
    m_j.Type(name);
    m_j.WaitForQuiet();
    m_j.Screenshot("typed_" + name);
    m_j.Keys("Return");
    m_j.WaitForQuiet();
  }

 private:
  Journey m_j;
  ShownWindow m_main;
  dw::test::ShownControl m_view;
};

TEST(WebCommandsJourney, CopyPasteRenameAndDeleteOfWebsFromTheProjectView) {
  const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/web_commands_files");
  const fs::path project =
      WriteProject(folder / "harbour.hxx", L"Harbour", {{L"North", {L"1", L"2"}}, {L"South", {L"1"}}});
  TreeRun run(project, "tree");
  Journey& j = run.J();
  ASSERT_TRUE(run.Main()) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();

  // South (the tree's second web), copied and pasted twice: each copy is chosen, under a name
  // no web has.
  run.ChooseWeb(2);
  ASSERT_TRUE(run.TitleBecomes("Harbour (South)")) << run.Title();
  j.Keys("ctrl+c");
  j.WaitForQuiet();
  j.Keys("ctrl+v");
  j.WaitForQuiet();
  EXPECT_TRUE(run.TitleBecomes("Harbour (South copy)")) << "the paste made no copy: " << run.Title();
  j.Keys("ctrl+v");
  j.WaitForQuiet();
  EXPECT_TRUE(run.TitleBecomes("Harbour (South copy(1))")) << "the second paste made no copy: " << run.Title();
  j.Screenshot("pasted");

  // The second copy renamed with F2; then a name another web has, refused with the reason.
  run.Rename("Outfall");
  EXPECT_TRUE(run.TitleBecomes("Harbour (Outfall)")) << "the rename did not take: " << run.Title();
  run.Rename("North");
  EXPECT_TRUE(run.MessageShows("Duplicate web name. Please enter a unique web name.")) << run.Title();
  EXPECT_NE(run.Title().find("Harbour (Outfall)"), std::string::npos) << run.Title();
  j.Screenshot("refused");

  // North (routes 1 and 2) by the Delete key: the question; No keeps it.
  run.ChooseWeb(1);
  ASSERT_TRUE(run.TitleBecomes("Harbour (North)")) << run.Title();
  j.Keys("Delete");
  ShownWindow question = run.Box(20s);
  ASSERT_TRUE(question) << "Delete asked nothing; windows: " << j.WindowTitles();
  const std::string asked = j.MessageBoxText(question);
  EXPECT_NE(asked.find("Are you sure you want to delete the web \xE2\x80\x9CNorth\xE2\x80\x9D and all data in the web?"),
            std::string::npos)
      << asked;
  j.Focus(question);
  j.Keys("n");
  ASSERT_TRUE(j.WaitUntilClosed(question)) << j.WindowTitles();
  j.WaitForQuiet();
  EXPECT_NE(run.Title().find("Harbour (North)"), std::string::npos) << run.Title();

  // Project > Delete on the same web: asked again; Yes deletes it.
  ASSERT_TRUE(ChooseFromMenuBar(j, "Project", "Delete"));
  question = run.Box(20s);
  ASSERT_TRUE(question) << "Project > Delete asked nothing; windows: " << j.WindowTitles();
  EXPECT_NE(j.MessageBoxText(question).find("North"), std::string::npos);
  j.Focus(question);
  j.Keys("y");
  ASSERT_TRUE(j.WaitUntilClosed(question)) << j.WindowTitles();
  EXPECT_TRUE(run.TitleBecomes("Harbour - DRAIN WRIGHT")) << run.Title();

  // The original South (now the first web) by the context menu's Delete, after its question.
  run.ContextMenuOfWeb(1);
  ASSERT_TRUE(run.TitleBecomes("Harbour (South)")) << run.Title();
  j.Screenshot("context_menu");
  ASSERT_TRUE(PressMenuItem(j, "Delete"));
  question = run.Box(20s);
  ASSERT_TRUE(question) << "the context menu's Delete asked nothing; windows: " << j.WindowTitles();
  EXPECT_NE(j.MessageBoxText(question).find("South"), std::string::npos);
  j.Focus(question);
  j.Keys("y");
  ASSERT_TRUE(j.WaitUntilClosed(question)) << j.WindowTitles();
  EXPECT_TRUE(run.TitleBecomes("Harbour - DRAIN WRIGHT")) << run.Title();
  j.Screenshot("deleted");

  // File > Save writes the webs the tree shows, numbered in their order; the copy has the
  // route of its source, and North's and South's routes are gone.
  const fs::file_time_type before = fs::last_write_time(project);
  ASSERT_TRUE(ChooseFromMenuBar(j, "File", "Save"));
  ASSERT_TRUE(j.WaitForFileWritten(project, before, 30s)) << j.WindowTitles();
  EXPECT_EQ(WebNames(project), "South copy:1,Outfall:2");
  EXPECT_EQ(RoutesOf(project, "South copy"), "1");
  EXPECT_EQ(RoutesOf(project, "Outfall"), "1");
  EXPECT_EQ(Saved(project, "count(//route)"), "2");

  ASSERT_TRUE(ChooseFromMenuBar(j, "File", "Exit"));
  ASSERT_TRUE(j.WaitForExit(30s)) << "the program stayed (a question?); windows: " << j.WindowTitles();
  EXPECT_TRUE(j.ExitedNormally()) << "status " << j.Status() << "\n" << j.Stderr();
}

TEST(WebCommandsJourney, ExportDataWritesOneWebThatDataImportBringsIntoAnotherProject) {
  const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/web_export_files");
  // "Brook" comes first in the export's list of names (it is sorted), and so is chosen.
  const fs::path source =
      WriteProject(folder / "source.hxx", L"Source", {{L"Meadow", {L"1"}}, {L"Brook", {L"1", L"2", L"3"}}});
  const fs::path target = WriteProject(folder / "target.hxx", L"Target", {{L"Meadow", {L"1"}}});
  const fs::path exported = folder / "brook.hxw";
  {
    TreeRun run(source, "export");
    Journey& j = run.J();
    ASSERT_TRUE(run.Main()) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    ASSERT_TRUE(ChooseFromMenuBar(j, "System", "Export Data"));
    const ShownWindow select = j.WaitForWindow("Export web data", 20s);
    ASSERT_TRUE(select) << "no web selection; windows: " << j.WindowTitles();
    j.WaitForQuiet();
    j.Screenshot("export_selection");
    ASSERT_TRUE(j.ClickControl("push button", "OK", select.title, 30s));
    const ShownWindow chooser = run.Box(20s);
    ASSERT_TRUE(chooser) << "no save dialog; windows: " << j.WindowTitles();
    ASSERT_TRUE(j.EnterInFileDialog(chooser, exported)) << j.WindowTitles();
    ASSERT_TRUE(j.WaitForFileWritten(exported, fs::file_time_type::min(), 30s)) << j.WindowTitles();
    EXPECT_FALSE(run.Box(2s)) << "the export said something; windows: " << j.WindowTitles();
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(30s));
  }
  // The file holds the one web with its three routes (code page 932 text, read through iconv).
  const fs::path readable = folder / "brook.utf8.xml";
  Journey::Run("iconv -f CP932 -t UTF-8 '" + exported.string() + "' | sed 's/encoding=\"[^\"]*\"/encoding=\"UTF-8\"/' > '" +
               readable.string() + "'");
  EXPECT_EQ(Saved(readable, "count(//web)"), "1");
  EXPECT_EQ(Saved(readable, "string(//web/webname/@contents)"), "Brook");
  EXPECT_EQ(Saved(readable, "count(//route)"), "3");

  TreeRun run(target, "import");
  Journey& j = run.J();
  ASSERT_TRUE(run.Main()) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  ASSERT_TRUE(ChooseFromMenuBar(j, "System", "Data Import"));
  const ShownWindow import = j.WaitForWindow("Import", 20s);
  ASSERT_TRUE(import) << j.WindowTitles();
  j.WaitForQuiet();
  const dw::test::ShownControl sourceField = j.WaitForField("Source file", "Import", 30s);
  ASSERT_TRUE(sourceField);
  j.Click(sourceField);
  j.Paste(exported.string());
  ASSERT_TRUE(j.ClickControl("push button", "Import web...", "Import", 30s));
  const ShownWindow webs = j.WaitForWindow("Import web", 20s);
  ASSERT_TRUE(webs) << j.WindowTitles();
  j.WaitForQuiet();
  j.Click(webs, 48, 42);  // the file's one web in the list (its rows are not on the bus)
  ASSERT_TRUE(j.ClickControl("check box", "Import project DB", "Import web", 30s));
  j.WaitForQuiet();
  j.Screenshot("import_web");
  ASSERT_TRUE(j.ClickControl("push button", "Import", "Import web", 30s));
  ASSERT_TRUE(j.WaitUntilGone("Import", 60s)) << j.WindowTitles();
  j.WaitForQuiet();
  // The imported web is the tree's second; chosen, the title names it.
  run.ChooseWeb(2);
  EXPECT_TRUE(run.TitleBecomes("Target (Brook)")) << run.Title();
  const fs::file_time_type before = fs::last_write_time(target);
  ASSERT_TRUE(ChooseFromMenuBar(j, "File", "Save"));
  ASSERT_TRUE(j.WaitForFileWritten(target, before, 30s)) << j.WindowTitles();
  EXPECT_EQ(Saved(target, "count(//web)"), "2");
  EXPECT_EQ(RoutesOf(target, "Brook"), "3");
  EXPECT_EQ(RoutesOf(target, "Meadow"), "1");
  ASSERT_TRUE(ChooseFromMenuBar(j, "File", "Exit"));
  ASSERT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  EXPECT_TRUE(j.ExitedNormally()) << "status " << j.Status() << "\n" << j.Stderr();
}

// The single settings dialogs under System > Option: File Read/Save Settings and Grid Behavior
// Settings each open from their item and close with Cancel.
TEST(WebCommandsJourney, TheSingleSettingsDialogsOpenFromTheSystemMenu) {
  const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/settings_files");
  const fs::path project = WriteProject(folder / "harbour.hxx", L"Harbour", {{L"North", {L"1"}}});
  TreeRun run(project, "settings");
  Journey& j = run.J();
  ASSERT_TRUE(run.Main()) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  const struct {
    const char* item;
    const char* title;
  } dialogs[] = {{"Open/Save Settings", "File Read/Save Settings"}, {"Grid Settings", "Grid Behavior Settings"}};
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.item);
    ASSERT_TRUE(dw::test::outputs::Press(j, "", "System", "menu"));
    // Option is a submenu (Preferences first): chosen, the arrow key opens it.
    ASSERT_TRUE(dw::test::outputs::Press(j, "", "Option", "menu"));
    j.Keys("Right");
    j.WaitForQuiet();
    ASSERT_TRUE(PressMenuItem(j, d.item));
    const ShownWindow dialog = j.WaitForWindow(d.title, 20s);
    ASSERT_TRUE(dialog) << "no dialog; windows: " << j.WindowTitles();
    j.WaitForQuiet();
    ASSERT_TRUE(j.ClickControl("push button", "Cancel", dialog.title, 30s));
    EXPECT_TRUE(j.WaitUntilClosed(dialog)) << j.WindowTitles();
    j.WaitForQuiet();
  }
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s));
}

}  // namespace web_commands_journey_test
