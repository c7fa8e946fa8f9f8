// A Japanese user's habits in the started DrainWright over a fresh user folder, on the shipped
// sample and on a network the test generates from it (branches into inner manholes, three routes
// meeting at an inner manhole), each under a project named and foldered in Japanese (設計/サンプル計画.hxx):
// - F7 and the section view's Export > DXF, SFC and P21 write a file a page, each name ending in
//   its format's extension, each DXF read by ezdxf and each SFC/P21 by python as ISO 10303-21;
//   the view keeps the page it showed, and the program lives on and saves afterwards;
// - Ctrl+S writes the project from the span grid, the Project View and the section view (after
//   an export too), the saved file read by xmllint;
// - a Japanese path on the command line opens the project under LANG=C.UTF-8 and LANG=C, where
//   the desktop has no Japanese locale;
// - F1 where xdg-open finds no web browser says what is missing.
#include "app/journeys/habits/tests/habit_steps.h"

#include <fstream>

namespace japanese_names_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
using namespace dw::test::habits;
namespace fs = std::filesystem;

const char* const kSanitary = "\xe6\xb1\x9a\xe6\xb0\xb4";                 // 汚水
const char* const kFolder = "\xe8\xa8\xad\xe8\xa8\x88";                    // 設計
const char* const kName = "\xe3\x82\xb5\xe3\x83\xb3\xe3\x83\x97\xe3\x83\xab\xe8\xa8\x88\xe7\x94\xbb";  // サンプル計画

struct Network {
  const char* label;
  bool sample;
  const char* web;  // the web the project opens on
};
const Network kNetworks[] = {{"sample", true, kSanitary}, {"junction", false, kSanitary}};

// python's reading of the files of one format; "accepted <n>" for each, else what it said.
std::string ReadBack(const std::vector<fs::path>& files, const std::string& extension) {
  std::string out;
  for (const fs::path& file : files) {
    std::string script;
    if (extension == ".dxf") {
      script = "import sys, ezdxf\n"
               "doc = ezdxf.readfile(sys.argv[1])\n"
               "a = doc.audit()\n"
               "assert not a.errors, [str(e) for e in a.errors]\n"
               "n = len(doc.modelspace())\n"
               "assert n > 50, n\n"
               "print('accepted', n)\n";
    } else {
      script = "import sys\n"
               "data = open(sys.argv[1], 'rb').read()\n"
               "assert data.startswith(b'ISO-10303-21;'), data[:40]\n"
               "assert data.rstrip().endswith(b'END-ISO-10303-21;'), data[-40:]\n"
               "print('accepted', data.count(b';'))\n";
    }
    const fs::path code = file.parent_path() / ".read.py";
    dw::test::WriteWholeFile(code, script);
    out += file.filename().string() + ": " + Journey::Run("/usr/bin/python3 '" + code.string() + "' '" + file.string() + "' 2>&1");
    fs::remove(code);
  }
  return out;
}

// The confirmation view of the project's current web in the classic look, in Japanese: every
// export writes a file a page with its extension, readable by an outside reader, the page shown
// stays, and Ctrl+S from the view writes the project afterwards.
TEST(JapaneseNamesJourney, TheSectionViewOfAJapaneseNamedProjectExportsEveryFormatKeepsItsPageAndSaves) {
  for (const Network& network : kNetworks) {
    SCOPED_TRACE(network.label);
    const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/files_export_" + network.label);
    const fs::path project = ProjectIn(dir / kFolder, network.sample, std::string(kName) + ".hxx");
    Journey j("DrainWright", {"-classic", project.string()}, Journey::Japanese, std::string("export_") + network.label,
              {}, Journey::AccessibilityBus);
    ShownWindow main = j.WaitFor([&](const ShownWindow& w) { return w.title.find(network.web) != std::string::npos; }, 180s);
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    // The pages need the design: calculated, then F7.
    main = CalculatedSectionView(j, main);
    const wxImage shown = j.Screenshot("section");
    const fs::path documents = j.Home() / "Documents";
    size_t pages = 0;
    for (const auto& [item, extension] : {std::pair{0, ".dxf"}, std::pair{1, ".sfc"}, std::pair{2, ".p21"}}) {
      SCOPED_TRACE(extension);
      const std::set<std::string> before = dw::test::FilesBelow(j.Home());
      ASSERT_NO_FATAL_FAILURE(ExportPages(j, item));
      ASSERT_TRUE(j.Alive()) << "the export ended the program:\n" << j.Stderr();
      const std::vector<fs::path> files = NewFiles(j.Home(), before);
      ASSERT_FALSE(files.empty()) << "the export wrote nothing below " << j.Home();
      if (pages == 0) pages = files.size();
      EXPECT_EQ(files.size(), pages) << "a file a page";
      for (const fs::path& file : files) {
        EXPECT_EQ(file.extension().string(), extension) << file;
        EXPECT_EQ(file.filename().string().rfind(std::string(kName) + "(" + network.web + ") - ", 0), 0u) << file;
      }
      const std::string read = ReadBack(files, extension);
      std::printf("%s", read.c_str());
      size_t accepted = 0;
      for (size_t at = read.find(": accepted"); at != std::string::npos; at = read.find(": accepted", at + 1)) ++accepted;
      EXPECT_EQ(accepted, files.size()) << read;
      // The view shows the page it showed before the export.
      const wxImage after = j.Screenshot(std::string("after_") + (extension + 1));
      EXPECT_LT(DrawingDifference(shown, after, main), 0.02) << "the page drawn changed with the export";
    }
    // Ctrl+S in the section view, after the exports (no click: the drawing has the keys again
    // once the output file dialog is gone), and again after Escape in the drawing.
    j.Focus(main);
    EXPECT_NE(CtrlSWrites(j, project, "the section view after the exports").find(network.web), std::string::npos);
    j.Click(main, main.width * 3 / 5, main.height / 2);
    j.Keys("Escape");
    const std::string webs = CtrlSWrites(j, project, "the section view");
    EXPECT_NE(webs.find(network.web), std::string::npos) << webs;
    EXPECT_TRUE(dw::test::EndKeepingTheFile(j)) << j.WindowTitles();
  }
}

// Ctrl+S from the span grid (twice), the Project View and the section view (classic look,
// English): each writes the project, read back by xmllint.
TEST(JapaneseNamesJourney, CtrlSWritesTheProjectFromTheGridTheProjectViewAndTheSectionView) {
  for (const Network& network : kNetworks) {
    SCOPED_TRACE(network.label);
    const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/files_save_" + network.label);
    const fs::path project = ProjectIn(dir / kFolder, network.sample, std::string(kName) + ".hxx");
    Journey j("DrainWright", {"-classic", project.string()}, Journey::English, std::string("save_") + network.label, {},
              Journey::AccessibilityBus);
    ShownWindow main = j.WaitFor([&](const ShownWindow& w) { return w.title.find(network.web) != std::string::npos; }, 180s);
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    // Longitudinal design > Calculation, Calculate: the section view's pages need the design.
    calc_journey_test::Calculate(j, main, false);
    // The span grid: Input data > Span (the menu and its item by their labels); a click in the
    // grid gives it the keys.
    ASSERT_TRUE(dw::test::outputs::ChooseFromMenuBar(j, "Input data", "Span"));
    main = j.Largest();
    j.Click(main, main.width * 3 / 5, main.height / 3);
    j.Screenshot("grid");
    EXPECT_NE(CtrlSWrites(j, project, "the span grid").find(network.web), std::string::npos);
    // Twice: a save keeps the keys where they were.
    EXPECT_NE(CtrlSWrites(j, project, "the span grid, again").find(network.web), std::string::npos);
    // The Project View: its first web (the line below the project's).
    const dw::test::ShownControl view = dw::test::ProjectViewTree(j, main);
    ASSERT_TRUE(view);
    dw::test::ClickTree(j, dw::test::TreeItem(view, 1, 1));
    j.Screenshot("project_view");
    EXPECT_NE(CtrlSWrites(j, project, "the Project View").find(network.web), std::string::npos);
    // F7, then Ctrl+S in the section view.
    j.Keys("F7");
    j.WaitForQuiet();
    main = j.Largest();
    j.Screenshot("section_view");
    EXPECT_NE(CtrlSWrites(j, project, "the section view").find(network.web), std::string::npos);
    EXPECT_TRUE(dw::test::EndKeepingTheFile(j)) << j.WindowTitles();
  }
}

// A Japanese path on the command line where the desktop has no Japanese locale: the program
// takes its arguments as UTF-8 and opens the project (DrainWright's title names the project's web,
// the section viewer shows the layout window of the project's layout group), in both programs.
TEST(JapaneseNamesJourney, AJapanesePathOnTheCommandLineOpensWithoutAJapaneseLocale) {
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/command_line");
  const fs::path project = ProjectIn(dir / kFolder, true, std::string(kName) + ".hxx");
  for (const char* locale : {"C.UTF-8", "C"}) {
    for (const char* program : {"DrainWright", "Ravid"}) {
      const std::string label = std::string(program) + "_" + (locale[1] == '.' ? "c_utf8" : "c");
      SCOPED_TRACE(label);
      Journey j(program, {project.string()}, Journey::English, label,
                {{"LANG", locale}, {"LC_ALL", locale}, {"LANGUAGE", ""}});
      const ShownWindow main = j.WaitFor([&](const ShownWindow& w) { return w.title.find(kName) != std::string::npos ||
                                                                             w.title.find(kSanitary) != std::string::npos ||
                                                                             w.title.find("OUTPROFILE") != std::string::npos; },
                                         120s);
      EXPECT_TRUE(main) << "the project did not open; windows: " << j.WindowTitles() << "\n" << j.Stderr();
      j.Screenshot("opened");
      EXPECT_TRUE(dw::test::EndKeepingTheFile(j, 5s)) << j.WindowTitles();
    }
  }
}

// F1 where the desktop's opener finds no web browser (none is installed or named as the
// default for HTML pages; the test skips where the machine has one): xdg-open ends with 3, and the program says that no web
// browser shows the help page, naming the page, in both languages.
TEST(JapaneseNamesJourney, F1WithoutAWebBrowserSaysWhatIsMissing) {
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/no_browser");
  const fs::path empty = dir / "no_applications";
  fs::create_directories(empty);
  const std::map<std::string, std::string> environment{{"BROWSER", ""}, {"XDG_CURRENT_DESKTOP", ""}, {"DE", ""}};
  // The opener itself, asked outside the program, finds nothing for an HTML page here.
  dw::test::WriteWholeFile(dir / "page.html", "<html></html>");
  const std::string asked = Journey::Run("env HOME='" + dir.string() +
                                         "' XDG_DATA_HOME='" + empty.string() + "' XDG_CONFIG_HOME='" + empty.string() +
                                         "' BROWSER= xdg-open 'file://" + (dir / "page.html").string() +
                                         "' >/dev/null 2>&1; echo $?");
  if (asked.rfind("3", 0) != 0) GTEST_SKIP() << "xdg-open finds a viewer on this machine (exit " << asked << ")";
  for (Journey::Language language : {Journey::English, Journey::Japanese}) {
    Journey j("DrainWright", {"-classic"}, language, language == Journey::Japanese ? "f1_ja" : "f1_en", environment);
    const ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    j.Focus(main);
    j.Keys("F1");
    const ShownWindow box = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.width > 100; }, 30s);
    ASSERT_TRUE(box) << "F1 said nothing; windows: " << j.WindowTitles();
    const std::string text = j.MessageBoxText(box);
    j.Screenshot("message");
    EXPECT_NE(text.find(j.Say("Web \xe3\x83\x96\xe3\x83\xa9\xe3\x82\xa6\xe3\x82\xb6\xe3\x83\xbc", "web browser")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("drainwright.html"), std::string::npos) << text;
    j.Focus(box);
    j.Keys("Return");
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  }
}

}  // namespace japanese_names_journey_test
