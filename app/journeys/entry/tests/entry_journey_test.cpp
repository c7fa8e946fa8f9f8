// Data entry in the started DrainWright, on copies of a two-web project in both encodings
// (data/two_webs.hxf: code page 932, data version 13; data/two_webs.hxx: UTF-16, data version
// 16; data/make_two_webs.py writes both). The program runs in its classic look at the window
// size it takes on the test's screen (1024 x 768); its data windows are opened from the
// toolbar's data-entry buttons, cells are read through the grid's Ctrl+C, and what it saves is
// read back with Python's own XML parser.
#include "test_support/journey.h"

namespace entry_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// Points inside the main window (classic look, 1024 x 768): the data-entry toolbar's buttons
// and the file toolbar's Open and Save As.
struct Button {
  int x, y;
};
constexpr Button kRouteButton{290, 66}, kSpanButton{314, 66}, kManholeButton{338, 66}, kAreaButton{482, 66};
constexpr Button kOpenButton{47, 38}, kSaveAsButton{119, 38};
// The Project toolbar's Project Info.
constexpr Button kProjectInfoButton{201, 66};
// The project explorer's root line.
constexpr Button kExplorerRoot{96, 368};

// Columns of the span grid as it opens (input order, route, span number, attribute, minimum
// step, length, existing GL, planned GL).
constexpr int kSpanLengthColumn = 5, kSpanExistingGlColumn = 6;
// The route grid: input order, route number, connecting route, class, attribute, existing GL,
// planned GL, length, number of spans.
constexpr int kRouteLengthColumn = 7;
// The area grid: input order, route number, area.
constexpr int kAreaColumn = 2;
// The manhole grid: input order, route number, span number, manhole code, manhole number.
constexpr int kManholeNumberColumn = 4;

class Entry {
 public:
  Entry(const std::string& fixture, Journey::Language language, const std::string& label,
        Journey::Bus bus = Journey::NoBus)
      : m_dir(dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/" + label + "_files")),
        m_project(m_dir / fixture),
        m_j("DrainWright", {"-classic", (m_dir / fixture).string()}, language, label, {}, bus) {
    fs::copy_file(fs::path(DW_TEST_DATA) / fixture, m_project, fs::copy_options::overwrite_existing);
    m_main = m_j.WaitForMainWindow();
  }
  Journey& J() { return m_j; }
  const ShownWindow& Main() const { return m_main; }
  const fs::path& Dir() const { return m_dir; }

  void Press(Button b) {
    m_j.Click(m_main, b.x, b.y);
    m_j.WaitForQuiet();
  }
  // The current cell's text (the grid's Ctrl+C).
  std::string Cell() {
    m_j.ClearClipboard();
    m_j.Keys("ctrl+c");
    // The copy is made once the program has taken the keys.
    m_j.WaitForQuiet();
    std::string text = m_j.Clipboard();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '\t')) text.pop_back();
    return text;
  }
  // The cell of the column in the current row, read again until it shows `want` (a window just
  // opened may take a while on a loaded machine) or the limit passes; the last text read.
  std::string CellOnceItShows(int col, const std::string& want, std::chrono::milliseconds limit = 15s) {
    std::string text;
    m_j.Until(
        [&] {
          Column(col);
          text = Cell();
          return text == want;
        },
        "", limit);
    return text;
  }
  // The current cell read again until it shows `want` or the limit passes (a loaded machine
  // may take its time over the keys just sent); the last text read.
  std::string CellSettled(const std::string& want, std::chrono::milliseconds limit = 5s) {
    std::string text;
    m_j.Until([&] { return (text = Cell()) == want; }, "", limit);
    return text;
  }
  // To a column of the current row.
  void Column(int col) {
    std::string keys = "Home";
    for (int c = 0; c < col; ++c) keys += " Right";
    m_j.Keys(keys);
  }
  // A dialog or message box over the main window (not a tooltip), or none within the limit.
  ShownWindow Box(std::chrono::milliseconds limit = 10s) {
    return m_j.WaitFor([&](const ShownWindow& w) { return w.id != m_main.id && w.width > 250 && w.height > 90; }, limit);
  }
  // Open through the toolkit's open dialog, the name typed into it.
  bool Open(const fs::path& file) {
    Press(kOpenButton);
    const ShownWindow dialog = Box(20s);
    return dialog && m_j.EnterInFileDialog(dialog, file);
  }
  // Save As through the toolkit's save dialog, the name typed into it; true once the file stands.
  bool SaveAs(const fs::path& target) {
    Press(kSaveAsButton);
    const ShownWindow dialog = Box(20s);
    if (!dialog) return false;
    // The dialog opens with its name field focused; it takes keys once it has filled.
    m_j.WaitForQuiet();
    m_j.Focus(dialog);
    m_j.Keys("ctrl+a");
    m_j.Type(target.string());
    m_j.Keys("Return");
    return m_j.WaitForFileWritten(target, fs::file_time_type::min(), 30s);
  }

 private:
  fs::path m_dir;
  fs::path m_project;
  Journey m_j;
  ShownWindow m_main;
};

// A value the project file holds, read with Python's XML parser after decoding the file by its
// own encoding (a byte-order mark: UTF-16; else code page 932). `what` is "span <attribute>",
// "area <attribute>" (the span's area set) or "node <attribute>" (its upper manhole), of span
// `spno` on the route numbered `route`; "project <attribute>" is the project record's;
// "encoding" and "dataver" describe the file.
std::string Stored(const fs::path& file, const std::string& what, const std::string& route = "",
                   const std::string& spno = "") {
  const std::string script = R"PY(
import re, sys, xml.etree.ElementTree as ET
path, what, route, spno = sys.argv[1:5]
data = open(path, 'rb').read()
unicode = data[:2] in (b'\xff\xfe', b'\xfe\xff')
text = data.decode('utf-16') if unicode else data.decode('cp932')
text = re.sub(r'^\s*<\?xml[^>]*\?>', '', text)
root = ET.fromstring(text)
value = lambda e, a: (e.find(a).get('contents') if e is not None and e.find(a) is not None else '')
if what == 'encoding':
    print('utf-16' if unicode else 'cp932'); sys.exit()
if what == 'dataver':
    print(value(root.find('.//profile'), 'dataver')); sys.exit()
kind, attribute = what.split()
if kind == 'project':
    print(value(root.find('.//project'), attribute)); sys.exit()
routes = {r.get('id'): value(r, 'routenum') for r in root.iter('route')}
span = next(s for s in root.iter('span') if routes.get(s.get('routeid')) == route and value(s, 'spno') == spno)
if kind == 'span':
    print(value(span, attribute))
elif kind == 'area':
    print(value(next(a for a in root.iter('areaset') if a.get('asspanid') == span.get('id')), attribute))
else:
    print(value(next(n for n in root.iter('node') if n.get('id') == span.get('uppernode')), attribute))
)PY";
  const fs::path py = file.parent_path() / "read_stored.py";
  dw::test::WriteWholeFile(py, script);
  std::string out = Journey::Run("python3 '" + py.string() + "' '" + file.string() + "' '" + what + "' '" + route +
                                 "' '" + spno + "' 2>&1");
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

double Number(const std::string& text) { return text.empty() ? -1e300 : std::strtod(text.c_str(), nullptr); }

// Whether the message pane's first line (inside the main window, classic look, 1024 x 768)
// shows text.
bool MessageLineShown(const wxImage& shot, const ShownWindow& main) {
  constexpr int kMessageLineY = 620;
  for (int y = kMessageLineY - 7; y <= kMessageLineY + 7; ++y)
    for (int x = 8; x <= 600; ++x)
      if (shot.GetRed(main.x + x, main.y + y) < 128) return true;
  return false;
}
// The message pane's lines as drawn (a red level a pixel): a new line changes them.
std::vector<int> MessageLines(const wxImage& shot, const ShownWindow& main) {
  std::vector<int> pixels;
  for (int y = 610; y <= 690; ++y)
    for (int x = 8; x <= 600; ++x) pixels.push_back(shot.GetRed(main.x + x, main.y + y));
  return pixels;
}

struct EntryRun {
  const char* fixture;
  Journey::Language language;
  const char* label;
  const char* saved;  // the Save As name (its extension picks the encoding)
  const char* encoding;
};
constexpr EntryRun kRuns[] = {
    {"two_webs.hxf", Journey::English, "cp932_en", "saved.hxf", "cp932"},
    {"two_webs.hxx", Journey::Japanese, "utf16_ja", "saved.hxx", "utf-16"},
};

// The span, manhole and area grids: a typed value (a span's length and levels, a manhole's
// number, a route's area) is shown as the record holds it in the column's digits and Save As
// writes it; a letter is refused from the first key with a message in the message pane, a text
// that is no number is refused at Enter with the editor left open, and Escape shows the old value, which is also what the file
// keeps.
TEST(EntryJourney, TypedValuesAreShownAndSavedAsStoredAndRefusedTextChangesNothing) {
  for (const EntryRun& run : kRuns) {
    SCOPED_TRACE(run.label);
    Entry e(run.fixture, run.language, run.label);
    Journey& j = e.J();
    ASSERT_TRUE(e.Main()) << j.WindowTitles();

    // Span grid: the first span of route 1 (length 41.0, existing GL 19.800).
    e.Press(kSpanButton);
    ASSERT_EQ(e.CellOnceItShows(kSpanLengthColumn, "41.0000"), "41.0000") << "the span grid did not open on span 1 of route 1";
    j.Screenshot("span_grid");
    j.Type("53.5");
    j.Keys("Return");
    j.Keys("Left");
    EXPECT_EQ(e.CellSettled("53.5000"), "53.5000") << "the cell shows something else than the record after Enter";
    // The first key replaces the text: typed over 53.5000, "7" then "2" give 72.
    j.Type("72");
    j.Keys("Return Left");
    EXPECT_EQ(e.CellSettled("72.0000"), "72.0000");
    // Letters never reach a number cell; the old value stays on screen.
    j.Keys("Right");
    ASSERT_EQ(e.CellSettled("19.8000"), "19.8000");
    // Enter moved the cursor right, onto a column that was out of sight: it scrolled into view.
    j.Type("72");
    j.Keys("Return Left");
    j.Screenshot("planned_gl_in_view");
    EXPECT_EQ(e.CellSettled("72.0000"), "72.0000");
    j.Keys("Right");
    EXPECT_EQ(e.CellSettled("72.0000"), "72.0000") << "the planned GL follows an existing GL typed while it is not fixed";
    j.Keys("Left");
    j.Type("19.8");
    j.Keys("Return Left");
    ASSERT_EQ(e.CellSettled("19.8000"), "19.8000");
    ASSERT_FALSE(MessageLineShown(j.Screenshot("no_message"), e.Main())) << "the message pane was not empty";
    j.Type("abc");
    EXPECT_TRUE(MessageLineShown(j.Screenshot("letters_refused"), e.Main())) << "letters were refused without a word";
    j.Keys("Return Left");
    EXPECT_EQ(e.CellSettled("19.8000"), "19.8000");
    // A sign alone is no number: Enter leaves the editor open, Escape puts the old value back.
    j.Type("-");
    j.Keys("Return");
    j.Screenshot("refused_sign");
    j.Keys("Escape");
    EXPECT_EQ(e.CellSettled("19.8000"), "19.8000");

    // Manhole grid: its columns and rows are there (route 1, span 1 on the first row).
    e.Press(kManholeButton);
    EXPECT_EQ(e.CellOnceItShows(1, "1"), "1");
    j.Screenshot("manhole_grid");
    e.Column(2);
    EXPECT_EQ(e.CellSettled("1"), "1");
    // The manhole number of that row (the upper manhole of span 1 of route 1) typed over: the
    // cell shows it and Save As writes it.
    e.Column(kManholeNumberColumn);
    ASSERT_EQ(e.CellSettled("1"), "1");
    j.Type("M-7");
    j.Keys("Return");
    e.Column(kManholeNumberColumn);
    EXPECT_EQ(e.CellSettled("M-7"), "M-7");

    // Area grid: one row a route; route 1's area is its first span's area set.
    e.Press(kAreaButton);
    ASSERT_EQ(e.CellOnceItShows(kAreaColumn, "0.1000"), "0.1000");
    j.Screenshot("area_grid");
    j.Type("0.375");
    j.Keys("Return");
    e.Column(kAreaColumn);
    EXPECT_EQ(e.CellSettled("0.3750"), "0.3750");
    const std::vector<int> messagesBefore = MessageLines(j.Screenshot(), e.Main());
    j.Type("x");
    j.WaitForQuiet();
    EXPECT_TRUE(MessageLines(j.Screenshot("area_letter_refused"), e.Main()) != messagesBefore)
        << "a letter typed into the area was refused without a word";
    j.Keys("Escape");
    EXPECT_EQ(e.CellSettled("0.3750"), "0.3750");
    // The explorer's Property on its root: the project's names in the properties pane, the
    // language's, on the screen's picture of the pane at this size.
    j.Click(e.Main(), kExplorerRoot.x, kExplorerRoot.y);
    j.WaitForQuiet();
    j.Click(e.Main(), kExplorerRoot.x, kExplorerRoot.y, 3);
    j.WaitForQuiet();
    j.Keys("p");
    j.Focus(e.Main());
    j.WaitForQuiet();
    j.Screenshot("properties");

    const fs::path saved = e.Dir() / run.saved;
    ASSERT_TRUE(e.SaveAs(saved)) << j.WindowTitles();
    EXPECT_EQ(Stored(saved, "encoding"), run.encoding);
    EXPECT_DOUBLE_EQ(Number(Stored(saved, "span splength", "1", "1")), 72.0);
    EXPECT_DOUBLE_EQ(Number(Stored(saved, "span oldgl", "1", "1")), 19.8);
    // The other spans keep their lengths.
    EXPECT_DOUBLE_EQ(Number(Stored(saved, "span splength", "1", "2")), 42.0);
    EXPECT_DOUBLE_EQ(Number(Stored(saved, "span splength", "1-1", "1")), 41.0);
    EXPECT_DOUBLE_EQ(Number(Stored(saved, "area asarea", "1", "1")), 0.375);
    EXPECT_EQ(Stored(saved, "node mholeno", "1", "1"), "M-7");
    EXPECT_EQ(Stored(saved, "node mholeno", "1", "2"), "2");
    EXPECT_DOUBLE_EQ(Number(Stored(saved, "area asarea", "1", "2")), 0.11);
    EXPECT_TRUE(j.Alive());
  }
}

// The colour of the screen at a point inside the main window.
unsigned long PixelAt(const wxImage& shot, const ShownWindow& main, int x, int y) {
  const int px = main.x + x, py = main.y + y;
  return (static_cast<unsigned long>(shot.GetRed(px, py)) << 16) | (shot.GetGreen(px, py) << 8) | shot.GetBlue(px, py);
}

// Project A with its span grid (edited), route tree and manhole grid open; opening project B
// asks to save A (answered No) and closes every window of A; B's span, manhole, area and route
// grids then open and take values, and the program (built with the address sanitizer) stays alive and saves B.
TEST(EntryJourney, OpeningAnotherProjectClosesEveryWindowOfTheFirst) {
  Entry e("two_webs.hxf", Journey::English, "replace");
  Journey& j = e.J();
  ASSERT_TRUE(e.Main()) << j.WindowTitles();
  // The empty client area, before any window of A.
  const int probeX = 650, probeY = 400;
  const unsigned long empty = PixelAt(j.Screenshot("empty"), e.Main(), probeX, probeY);

  e.Press(kSpanButton);
  ASSERT_EQ(e.CellOnceItShows(kSpanLengthColumn, "41.0000"), "41.0000");
  j.Type("53.5");
  j.Keys("Return");
  e.Press(kRouteButton);
  e.Press(kManholeButton);
  const unsigned long withWindows = PixelAt(j.Screenshot("project_a"), e.Main(), probeX, probeY);
  ASSERT_NE(withWindows, empty) << "no window of A stands at the probe";

  const fs::path other = e.Dir() / "other.hxx";
  fs::copy_file(fs::path(DW_TEST_DATA) / "two_webs.hxx", other);
  ASSERT_TRUE(e.Open(other)) << j.WindowTitles();
  // A was changed: the save question, answered No.
  const ShownWindow question = e.Box(20s);
  ASSERT_TRUE(question) << j.WindowTitles();
  EXPECT_NE(j.MessageBoxText(question).find("二処理区の計画"), std::string::npos);
  j.Focus(question);
  j.Keys("n");
  ASSERT_TRUE(j.WaitUntilGone(question.title, 10s) || !j.Refresh(question));
  // The first project's windows close and the second project opens on the main thread.
  j.WaitForQuiet();
  EXPECT_EQ(PixelAt(j.Screenshot("project_b"), e.Main(), probeX, probeY), empty)
      << "a window of the first project is still open";
  ASSERT_TRUE(j.Alive()) << j.Stderr();

  // B's own grids: its span 1 has the file's length (A's 53.5 was not saved), and takes values.
  e.Press(kSpanButton);
  EXPECT_EQ(e.CellOnceItShows(kSpanLengthColumn, "41.0000"), "41.0000");
  j.Type("12");
  j.Keys("Return Left");
  EXPECT_EQ(e.CellSettled("12.0000"), "12.0000");
  e.Press(kManholeButton);
  EXPECT_EQ(e.CellOnceItShows(1, "1"), "1");
  e.Column(kManholeNumberColumn);
  j.Type("B-7");
  j.Keys("Return");
  e.Column(kManholeNumberColumn);
  EXPECT_EQ(e.CellSettled("B-7"), "B-7");
  e.Press(kAreaButton);
  ASSERT_EQ(e.CellOnceItShows(kAreaColumn, "0.1000"), "0.1000");
  j.Type("0.5");
  j.Keys("Return");
  // B's route grid: its route 1 renumbered B1.
  e.Press(kRouteButton);
  ASSERT_EQ(e.CellOnceItShows(1, "1"), "1");
  j.Type("B1");
  j.Keys("Return");
  e.Column(1);
  EXPECT_EQ(e.CellSettled("B1"), "B1");
  ASSERT_TRUE(j.Alive()) << j.Stderr();

  const fs::path saved = e.Dir() / "b_saved.hxx";
  ASSERT_TRUE(e.SaveAs(saved)) << j.WindowTitles();
  EXPECT_DOUBLE_EQ(Number(Stored(saved, "span splength", "B1", "1")), 12.0);
  EXPECT_DOUBLE_EQ(Number(Stored(saved, "area asarea", "B1", "1")), 0.5);
  EXPECT_EQ(Stored(saved, "node mholeno", "B1", "1"), "B-7");
  EXPECT_TRUE(j.Alive()) << j.Stderr();
}

// The route grid, in both encodings: the length of a route of one span is typed over its cell
// (the first key replaces the text), shown again and stored on the span, as Save As shows; a
// letter typed there is refused with a message in the message pane and the cell keeps its
// value; the length of a route of several spans is shown read-only and a typed one changes
// nothing.
TEST(EntryJourney, ARouteLengthTypedInTheRouteGridIsStoredOnItsSpan) {
  for (const EntryRun& run : kRuns) {
    SCOPED_TRACE(run.label);
    Entry e(run.fixture, run.language, std::string("route_") + run.label);
    Journey& j = e.J();
    ASSERT_TRUE(e.Main()) << j.WindowTitles();
    // The second web (routes A1 of six spans, A1-1 of three, A2 of one) in the project tree.
    j.Click(e.Main(), 98, 214);
    j.WaitForQuiet();
    e.Press(kRouteButton);
    ASSERT_EQ(e.CellOnceItShows(1, "A1"), "A1");
    j.Keys("Down Down");
    e.Column(kRouteLengthColumn);
    j.Screenshot("route_grid");
    ASSERT_EQ(e.CellSettled("41.0000"), "41.0000") << "not on the length of route A2";
    ASSERT_FALSE(MessageLineShown(j.Screenshot("no_message"), e.Main())) << "the message pane was not empty";
    j.Type("abc");
    j.Keys("Return");
    j.Until([&] { return MessageLineShown(j.Screenshot(), e.Main()); }, "", 10s);
    EXPECT_TRUE(MessageLineShown(j.Screenshot("letters_refused"), e.Main())) << "letters were refused without a word";
    j.Keys("Escape");
    e.Column(kRouteLengthColumn);
    EXPECT_EQ(e.CellSettled("41.0000"), "41.0000") << "letters changed the route's length";
    j.Type("250.5");
    j.Keys("Return");
    e.Column(kRouteLengthColumn);
    EXPECT_EQ(e.CellSettled("250.5000"), "250.5000");
    j.Keys("Right");
    EXPECT_EQ(e.CellSettled("1"), "1") << "the number of spans changed";
    // A1-1 has three spans: its length takes no typing.
    j.Keys("Up");
    e.Column(kRouteLengthColumn);
    ASSERT_EQ(e.CellSettled("126.0000"), "126.0000");
    j.Type("99");
    j.Keys("Escape");
    EXPECT_EQ(e.CellSettled("126.0000"), "126.0000");
    j.Screenshot("route_grid_after");

    const fs::path saved = e.Dir() / (std::string("route_") + run.saved);
    ASSERT_TRUE(e.SaveAs(saved)) << j.WindowTitles();
    EXPECT_EQ(Stored(saved, "encoding"), run.encoding);
    EXPECT_DOUBLE_EQ(Number(Stored(saved, "span splength", "A2", "1")), 250.5);
    EXPECT_DOUBLE_EQ(Number(Stored(saved, "span splength", "A1-1", "1")), 41.0);
    EXPECT_DOUBLE_EQ(Number(Stored(saved, "span splength", "A1-1", "3")), 43.0);
    EXPECT_DOUBLE_EQ(Number(Stored(saved, "span splength", "1", "1")), 41.0);
    EXPECT_TRUE(j.Alive()) << j.Stderr();
    // Saved and unchanged since, the program ends on the session's end, and the name it saved
    // under is among its recent files.
    j.Signal(SIGTERM);
    ASSERT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
    // (The recent files are the "File<n>" values; "Current Project" names it too.)
    EXPECT_NE(Journey::Run("grep -rE '\"File[0-9]+\"=.*" + saved.stem().string() + "[.]hx' '" + j.Settings().Dir().string() + "'"), "")
        << "Save As did not add the file to the recent files";
  }
}

// Points inside the project information dialog: the browse button and the edit of the Sanitary
// flow report format's row, and its OK.
constexpr int kFormatBrowseX = 544, kFormatEditX = 300, kSanitaryReportRowY = 301;

// The toolkit's choosers behind the dialogs' browse buttons, on the X server: Preferences > File
// Management, the browse button of the support folder opens the folder dialog; the folder chosen
// there is taken (the program asks whether the files below it move too) and kept. Then Project
// Info, the browse button of a format row opens the file dialog; the file chosen there fills
// the row and Save As writes it into the project.
TEST(EntryJourney, ABrowseButtonOpensTheToolkitsDialogAndTakesTheChosenFolderOrFile) {
  Entry e("two_webs.hxf", Journey::English, "browse", Journey::AccessibilityBus);
  Journey& j = e.J();
  ASSERT_TRUE(e.Main()) << j.WindowTitles();
  j.Focus(e.Main());
  // System > Option.
  j.Keys("F10 Right Right Right Right Right Right Right Right Right Down Return");
  const ShownWindow options = e.Box(15s);
  ASSERT_TRUE(options) << j.WindowTitles();
  j.WaitForQuiet();
  // The File Management tab, then the browse button at the end of the support folder's row.
  ASSERT_TRUE(j.ClickControl("page tab", "File Management", options.title, 30s));
  j.WaitForQuiet();
  j.Click(options, 684, 110);
  const ShownWindow chooser =
      j.WaitFor([&](const ShownWindow& w) { return w.width > 900 && w.id != e.Main().id; }, 15s);
  ASSERT_TRUE(chooser) << "no file dialog; windows: " << j.WindowTitles();
  j.Screenshot("folder_dialog");
  const fs::path chosen = e.Dir() / "my_support";
  fs::create_directories(chosen);
  // The dialog fills its folders first; the typed path then completes.
  j.WaitForQuiet();
  j.Focus(chooser);
  j.Type(chosen.string() + "/");
  j.WaitForQuiet();
  // Its Open button.
  j.Click(chooser, chooser.width - 50, chooser.height - 24);
  ASSERT_TRUE(j.WaitUntilGone(chooser.title.empty() ? std::string("\x01") : chooser.title, 10s) || !j.Refresh(chooser));
  const ShownWindow question = j.WaitFor([&](const ShownWindow& w) { return w.id != options.id && w.id != e.Main().id && w.width > 250 && w.width < 900; }, 10s);
  ASSERT_TRUE(question) << j.WindowTitles();
  EXPECT_NE(j.MessageBoxText(question).find("support folder"), std::string::npos);
  j.Focus(question);
  j.Keys("n");
  j.WaitForQuiet();
  j.Screenshot("folder_taken");
  // OK: the dialog closes and the program keeps the folder among its settings.
  ASSERT_TRUE(j.ClickControl("push button", "OK", options.title, 30s));
  ASSERT_TRUE(j.WaitUntilGone(options.title, 10s)) << j.WindowTitles();
  EXPECT_TRUE(j.Alive()) << j.Stderr();

  // A file the same way: Project Info, the browse button of the Sanitary flow report format's
  // row; the file chosen in the toolkit's dialog fills the row, and after OK Save As writes it
  // into the project.
  const fs::path format = e.Dir() / "sanitary_report.xls";
  dw::test::WriteWholeFile(format, "a flow report format");
  j.Focus(e.Main());
  e.Press(kProjectInfoButton);
  const ShownWindow info = j.WaitForWindow("Edit Project Information", 15s);
  ASSERT_TRUE(info) << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("project_info");
  j.Click(info, kFormatBrowseX, kSanitaryReportRowY);
  const ShownWindow fileChooser =
      j.WaitFor([&](const ShownWindow& w) { return w.width > 900 && w.id != e.Main().id; }, 15s);
  ASSERT_TRUE(fileChooser) << "no file dialog; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  j.Focus(fileChooser);
  j.Screenshot("file_dialog");
  j.Keys("ctrl+l");
  j.WaitForQuiet();
  j.Paste(format.string());
  j.Keys("Return");
  ASSERT_TRUE(j.WaitUntilGone(fileChooser.title.empty() ? std::string("\x01") : fileChooser.title, 10s) ||
              !j.Refresh(fileChooser));
  j.WaitForQuiet();
  j.Screenshot("file_taken");
  j.Click(info, kFormatEditX, kSanitaryReportRowY);
  j.Keys("ctrl+a");
  EXPECT_EQ(j.CopiedText(), format.string()) << "the row does not show the chosen file";
  ASSERT_TRUE(j.ClickControl("push button", "OK", info.title, 30s));
  ASSERT_TRUE(j.WaitUntilGone("Edit Project Information", 10s)) << j.WindowTitles();
  const fs::path saved = e.Dir() / "saved.hxf";
  ASSERT_TRUE(e.SaveAs(saved)) << j.WindowTitles();
  EXPECT_EQ(Stored(saved, "project sheetforms"), format.string());

  j.Signal(SIGTERM);
  ASSERT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  EXPECT_NE(Journey::Run("grep -r 'my_support' '" + j.Settings().Dir().string() + "'"), "")
      << "the chosen folder was not kept";
}

}  // namespace entry_journey_test
