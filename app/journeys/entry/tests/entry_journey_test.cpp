// Data entry in the started DrainWright, on copies of a two-web project in both encodings
// (data/two_webs.hxf: code page 932, data version 13; data/two_webs.hxx: UTF-16, data version
// 16; data/make_two_webs.py writes both). The program runs in its classic look at the window
// size it takes on the test's screen (1024 x 768); its data windows are opened through the menu
// bar's Input data menu, its items found by their labels on the accessibility bus, cells are read
// through the grid's Ctrl+C, and what it saves is read back with Python's own XML parser.
#include "app/journeys/outputs/tests/dialog_steps.h"
#include "app/journeys/tests/pane_steps.h"
#include "test_support/journey.h"

namespace entry_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// Commands of the menu bar (classic look): the menu and its item by their labels in the run's
// language, chosen by the mouse.
struct Label {
  const char* japanese;
  const char* english;
};
struct Command {
  Label menu, item;
};
constexpr Label kFileMenu{"ファイル", "File"}, kProjectMenu{"プロジェクト", "Project"}, kInputDataMenu{"データ入力", "Input data"};
constexpr Command kRouteGrid{kInputDataMenu, {"路線", "Route"}}, kSpanGrid{kInputDataMenu, {"スパン", "Span"}},
    kManholeGrid{kInputDataMenu, {"マンホール", "Manhole"}}, kAreaGrid{kInputDataMenu, {"面積データ", "Area data"}};
constexpr Command kOpen{kFileMenu, {"開く", "Open"}}, kSaveAs{kFileMenu, {"名前を付けて保存", "Save As"}};
constexpr Command kProjectInfo{kProjectMenu, {"プロジェクト情報", "Project Info"}};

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
  // `desktop`, when given, is the desktop's locale (LANG and LC_ALL) instead of the language's.
  Entry(const std::string& fixture, Journey::Language language, const std::string& label, const char* desktop = nullptr)
      : m_dir(dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/" + label + "_files")),
        m_project(m_dir / fixture),
        m_j("DrainWright", {"-classic", (m_dir / fixture).string()}, language, label, DesktopLocale(desktop),
            Journey::AccessibilityBus) {
    fs::copy_file(fs::path(DW_TEST_DATA) / fixture, m_project, fs::copy_options::overwrite_existing);
    m_main = m_j.WaitForMainWindow();
  }
  Journey& J() { return m_j; }
  const ShownWindow& Main() const { return m_main; }
  const fs::path& Dir() const { return m_dir; }
  const fs::path& Project() const { return m_project; }
  static std::map<std::string, std::string> DesktopLocale(const char* locale) {
    if (locale == nullptr) return {};
    return {{"LANG", locale}, {"LC_ALL", locale}};
  }

  // The command through its menu; false (the test failed) when its item does not show.
  bool Press(const Command& c) {
    m_j.Focus(m_j.Refresh(m_main) ? m_j.Refresh(m_main) : m_main);
    return dw::test::outputs::ChooseFromMenuBar(m_j, m_j.Say(c.menu.japanese, c.menu.english),
                                                m_j.Say(c.item.japanese, c.item.english));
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
    Press(kOpen);
    const ShownWindow dialog = Box(20s);
    return dialog && m_j.EnterInFileDialog(dialog, file);
  }
  // Save As through the toolkit's save dialog, the name typed into it; true once the file stands.
  bool SaveAs(const fs::path& target) {
    Press(kSaveAs);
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

// The length of span 1 of route 1 as the saved project holds it, read by xmllint (which decodes
// the file by its own declaration or byte-order mark).
std::string FirstSpanLength(const fs::path& file) {
  std::string out = Journey::Run(
      "xmllint --xpath \"string(//span[spno/@contents='1' and @routeid=//route[routenum/@contents='1']/@id]"
      "/splength/@contents)\" '" + file.string() + "' 2>&1");
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

// The message pane's line that holds `part` (its lines are cells on the accessibility bus),
// once it shows; empty when none does within the limit.
std::string PaneLineWith(Journey& j, const std::string& part, std::chrono::milliseconds limit = 15s) {
  std::string line;
  j.Until(
      [&] {
        for (const dw::test::ShownControl& c : j.Controls("", true))
          if (c.role == "table cell" && c.name.find(part) != std::string::npos) line = c.name;
        return !line.empty();
      },
      "", limit);
  return line;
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
  const char* desktop;  // the desktop's locale, when it is not the language's own
};
// The English interface on a German desktop, whose locale writes a decimal comma; the Japanese
// one on a Japanese desktop.
constexpr EntryRun kRuns[] = {
    {"two_webs.hxf", Journey::English, "cp932_en", "saved.hxf", "cp932", "de_DE.UTF-8"},
    {"two_webs.hxx", Journey::Japanese, "utf16_ja", "saved.hxx", "utf-16", nullptr},
};

// The span, manhole and area grids: a typed value (a span's length and levels, a manhole's
// number, a route's area) is shown as the record holds it in the column's digits and Save As
// writes it; a text that is no number (letters, a sign alone, a decimal comma) is refused whole
// at Enter with a message in the message pane naming the column and the text, the editor left
// open, and Escape shows the old value, which is also what Ctrl+S writes; a length typed with its
// point is written so by Ctrl+S, on a German desktop too.
TEST(EntryJourney, TypedValuesAreShownAndSavedAsStoredAndRefusedTextChangesNothing) {
  for (const EntryRun& run : kRuns) {
    SCOPED_TRACE(run.label);
    Entry e(run.fixture, run.language, run.label, run.desktop);
    Journey& j = e.J();
    ASSERT_TRUE(e.Main()) << j.WindowTitles();

    // Span grid: the first span of route 1 (length 41.0, existing GL 19.800).
    e.Press(kSpanGrid);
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
    // Letters go into the editor as typed; Enter refuses the whole text with a word in the
    // message pane and leaves the editor open; Escape puts the old value back.
    j.Type("abc");
    j.Keys("Return");
    EXPECT_FALSE(PaneLineWith(j, "abc").empty()) << "letters were refused without a word";
    j.Screenshot("letters_refused");
    j.Keys("Escape");
    EXPECT_EQ(e.CellSettled("19.8000"), "19.8000");
    // A sign alone is no number: Enter leaves the editor open, Escape puts the old value back.
    j.Type("-");
    j.Keys("Return");
    j.Screenshot("refused_sign");
    j.Keys("Escape");
    EXPECT_EQ(e.CellSettled("19.8000"), "19.8000");
    // A decimal comma (the German desktop's) makes no number of the digits around it: "12,5"
    // and Enter are refused whole, the pane names the column and the text; Escape keeps the old
    // length, which Ctrl+S writes (never 125).
    e.Column(kSpanLengthColumn);
    ASSERT_EQ(e.CellSettled("72.0000"), "72.0000");
    j.Type("12,5");
    j.Keys("Return");
    const std::string told = PaneLineWith(j, "12,5");
    j.Screenshot("comma_refused");
    EXPECT_NE(told.find(j.Say("スパン長", "Span length")), std::string::npos) << told;
    EXPECT_NE(told.find(j.Say("数値ではありません", "is not a number")), std::string::npos) << told;
    j.Keys("Escape");
    EXPECT_EQ(e.CellSettled("72.0000"), "72.0000");
    auto beforeSave = fs::last_write_time(e.Project());
    j.Keys("ctrl+s");
    ASSERT_TRUE(j.WaitForFileWritten(e.Project(), beforeSave, 30s)) << "Ctrl+S wrote nothing; " << j.WindowTitles();
    EXPECT_DOUBLE_EQ(Number(FirstSpanLength(e.Project())), 72.0) << "the refused \"12,5\" changed the length";
    // 12.5 is stored as 12.5 whatever the desktop's locale: shown so, and written so by Ctrl+S.
    j.Type("12.5");
    j.Keys("Return Left");
    EXPECT_EQ(e.CellSettled("12.5000"), "12.5000");
    beforeSave = fs::last_write_time(e.Project());
    j.Keys("ctrl+s");
    ASSERT_TRUE(j.WaitForFileWritten(e.Project(), beforeSave, 30s)) << "Ctrl+S wrote nothing; " << j.WindowTitles();
    const std::string written = FirstSpanLength(e.Project());
    EXPECT_EQ(written.find(','), std::string::npos) << written;
    EXPECT_DOUBLE_EQ(Number(written), 12.5) << written;
    // Full-width digits typed fast with the first key of the edit among them, then an input
    // method's string committed at once: the whole number reaches the cell and Ctrl+S writes it
    // (never the digits left after a lost first key); a Japanese comma is refused whole, named.
    j.TypeQuickly("\uFF137.5\n");
    j.Keys("Left");
    EXPECT_EQ(e.CellSettled("37.5000"), "37.5000") << "a full-width first key was lost";
    j.TypeQuickly("\uFF14\uFF15\uFF0E\uFF12\uFF15\n");
    j.Keys("Left");
    EXPECT_EQ(e.CellSettled("45.2500"), "45.2500") << "a committed full-width string was not read whole";
    beforeSave = fs::last_write_time(e.Project());
    j.Keys("ctrl+s");
    ASSERT_TRUE(j.WaitForFileWritten(e.Project(), beforeSave, 30s)) << "Ctrl+S wrote nothing; " << j.WindowTitles();
    EXPECT_DOUBLE_EQ(Number(FirstSpanLength(e.Project())), 45.25);
    j.TypeQuickly("45\u300125\n");
    const std::string toldComma = PaneLineWith(j, "45\u300125");
    EXPECT_NE(toldComma.find(j.Say("スパン長", "Span length")), std::string::npos) << toldComma;
    j.Keys("Escape");
    EXPECT_EQ(e.CellSettled("45.2500"), "45.2500");
    j.Type("72");
    j.Keys("Return Left");
    EXPECT_EQ(e.CellSettled("72.0000"), "72.0000");

    // Manhole grid: its columns and rows are there (route 1, span 1 on the first row).
    e.Press(kManholeGrid);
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
    e.Press(kAreaGrid);
    ASSERT_EQ(e.CellOnceItShows(kAreaColumn, "0.1000"), "0.1000");
    j.Screenshot("area_grid");
    j.Type("0.375");
    j.Keys("Return");
    e.Column(kAreaColumn);
    EXPECT_EQ(e.CellSettled("0.3750"), "0.3750");
    j.Type("0.5x");
    j.Keys("Return");
    EXPECT_FALSE(PaneLineWith(j, "0.5x").empty()) << "a letter typed into the area was refused without a word";
    j.Screenshot("area_letter_refused");
    j.Keys("Escape");
    EXPECT_EQ(e.CellSettled("0.3750"), "0.3750");
    // The explorer's Property on its root: the project's names in the properties pane, the
    // language's, on the screen's picture of the pane at this size.
    const dw::test::ShownControl explorer = dw::test::ExplorerTree(j, e.Main());
    ASSERT_TRUE(explorer);
    dw::test::ClickTree(j, dw::test::TreeItem(explorer, 0));
    dw::test::ClickTree(j, dw::test::TreeItem(explorer, 0), 3);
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

  e.Press(kSpanGrid);
  ASSERT_EQ(e.CellOnceItShows(kSpanLengthColumn, "41.0000"), "41.0000");
  j.Type("53.5");
  j.Keys("Return");
  e.Press(kRouteGrid);
  e.Press(kManholeGrid);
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
  e.Press(kSpanGrid);
  EXPECT_EQ(e.CellOnceItShows(kSpanLengthColumn, "41.0000"), "41.0000");
  j.Type("12");
  j.Keys("Return Left");
  EXPECT_EQ(e.CellSettled("12.0000"), "12.0000");
  e.Press(kManholeGrid);
  EXPECT_EQ(e.CellOnceItShows(1, "1"), "1");
  e.Column(kManholeNumberColumn);
  j.Type("B-7");
  j.Keys("Return");
  e.Column(kManholeNumberColumn);
  EXPECT_EQ(e.CellSettled("B-7"), "B-7");
  e.Press(kAreaGrid);
  ASSERT_EQ(e.CellOnceItShows(kAreaColumn, "0.1000"), "0.1000");
  j.Type("0.5");
  j.Keys("Return");
  // B's route grid: its route 1 renumbered B1.
  e.Press(kRouteGrid);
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
// letter or a decimal comma typed there is refused with a message in the message pane naming the
// column, and the cell keeps its value; the length of a route of several spans is shown read-only and a typed one changes
// nothing.
TEST(EntryJourney, ARouteLengthTypedInTheRouteGridIsStoredOnItsSpan) {
  for (const EntryRun& run : kRuns) {
    SCOPED_TRACE(run.label);
    Entry e(run.fixture, run.language, std::string("route_") + run.label, run.desktop);
    Journey& j = e.J();
    ASSERT_TRUE(e.Main()) << j.WindowTitles();
    // The second web (routes A1 of six spans, A1-1 of three, A2 of one) in the project tree.
    const dw::test::ShownControl view = dw::test::ProjectViewTree(j, e.Main());
    ASSERT_TRUE(view);
    dw::test::ClickTree(j, dw::test::TreeItem(view, 2, 1));
    e.Press(kRouteGrid);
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
    // A German comma and a full-width comma are refused whole too, each named in the pane.
    for (const char* typed : {"45,30", "5\uFF0C0"}) {
      SCOPED_TRACE(typed);
      j.Type(typed);
      j.Keys("Return");
      const std::string told = PaneLineWith(j, typed);
      EXPECT_NE(told.find(j.Say("路線長", "Route length")), std::string::npos) << "refused without naming the column: " << told;
      j.Keys("Escape");
      e.Column(kRouteLengthColumn);
      EXPECT_EQ(e.CellSettled("41.0000"), "41.0000") << "a refused length changed the route's length";
    }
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

// The cells of the grid in the window (the grid's largest pane inside its scroll pane: right of
// its row headings, below its column headings), once they show; empty when they do not.
dw::test::ShownControl GridCells(Journey& j, const std::string& window) {
  dw::test::ShownControl cells;
  j.Until(
      [&] {
        const std::vector<dw::test::ShownControl> controls = j.Controls(window);
        for (const dw::test::ShownControl& grid : controls) {
          if (grid.role != "scroll pane") continue;
          for (const dw::test::ShownControl& c : controls)
            if (c.role == "panel" && c.x > grid.x && c.y > grid.y && c.x + c.width <= grid.x + grid.width &&
                c.y + c.height <= grid.y + grid.height && (!cells || c.width * c.height > cells.width * cells.height))
              cells = c;
        }
        return static_cast<bool>(cells);
      },
      "", 60s);
  return cells;
}

// The push button of the label inside the window's rectangle (a file dialog whose name may be
// empty, over a dialog with a button of the same label), once it shows; empty when it does not.
dw::test::ShownControl ButtonInside(Journey& j, const ShownWindow& window, const std::string& label) {
  dw::test::ShownControl found;
  j.Until(
      [&] {
        for (const dw::test::ShownControl& c : j.Controls(window.title))
          if (c.role == "push button" && dw::test::outputs::NamedAs(c.name, label) && c.x >= window.x &&
              c.y >= window.y && c.x + c.width <= window.x + window.width && c.y + c.height <= window.y + window.height) {
            found = c;
            return true;
          }
        return false;
      },
      "", 60s);
  return found;
}

// The label of the text among the window's labels that stands nearest below the heading (a row
// of a group of rows under its heading), once it shows; empty when it does not.
dw::test::ShownControl LabelBelow(Journey& j, const std::string& window, const std::string& heading,
                                  const std::string& label) {
  dw::test::ShownControl found;
  j.Until(
      [&] {
        const std::vector<dw::test::ShownControl> controls = j.Controls(window);
        for (const dw::test::ShownControl& h : controls) {
          if (h.role != "label" || h.name != heading) continue;
          for (const dw::test::ShownControl& c : controls)
            if (c.role == "label" && c.name == label && c.y > h.y && (!found || c.y < found.y)) found = c;
        }
        return static_cast<bool>(found);
      },
      "", 60s);
  return found;
}

// The toolkit's choosers behind the dialogs' browse buttons, on the X server: Preferences > File
// Management, the browse button of the support folder opens the folder dialog; the folder chosen
// there is taken (the program asks whether the files below it move too) and kept. Then Project
// Info, the browse button of a format row opens the file dialog; the file chosen there fills
// the row and Save As writes it into the project.
TEST(EntryJourney, ABrowseButtonOpensTheToolkitsDialogAndTakesTheChosenFolderOrFile) {
  Entry e("two_webs.hxf", Journey::English, "browse");
  Journey& j = e.J();
  ASSERT_TRUE(e.Main()) << j.WindowTitles();
  j.Focus(e.Main());
  // System > Option > Option (the single settings dialogs follow it in its submenu).
  j.Keys("F10 Right Right Right Right Right Right Right Right Right Down Right Return");
  const ShownWindow options = e.Box(15s);
  ASSERT_TRUE(options) << j.WindowTitles();
  j.WaitForQuiet();
  // The File Management tab, then the browse button of the support folder's row (the grid's
  // second): a click on the first row's cell gives the grid the keys, Down goes to the support
  // folder's row and Space presses its button.
  ASSERT_TRUE(j.ClickControl("page tab", "File Management", options.title, 30s));
  j.WaitForQuiet();
  const dw::test::ShownControl cells = GridCells(j, options.title);
  ASSERT_TRUE(cells) << "no file grid in the options:\n" << dw::test::outputs::ControlsShown(j, options.title);
  j.Click(ShownWindow{}, cells.x + cells.width / 3, cells.y + 3);
  j.WaitForQuiet();
  j.Keys("Down");
  j.WaitForQuiet();
  j.Keys("space");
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
  const dw::test::ShownControl open = ButtonInside(j, chooser, "Open");
  ASSERT_TRUE(open) << "the folder dialog shows no Open button:\n" << dw::test::outputs::ControlsShown(j, chooser.title);
  j.Click(open);
  ASSERT_TRUE(j.Until([&] { return !j.Refresh(chooser); }, "", 30s)) << "the folder dialog stayed; " << j.WindowTitles();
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
  e.Press(kProjectInfo);
  const ShownWindow info = j.WaitForWindow("Edit Project Information", 15s);
  ASSERT_TRUE(info) << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("project_info");
  // The Sanitary row under "Flow report format": its text box and its browse button, right of
  // its label.
  const dw::test::ShownControl sanitary = LabelBelow(j, info.title, "Flow report format", "Sanitary:");
  ASSERT_TRUE(sanitary) << dw::test::outputs::ControlsShown(j, info.title);
  const dw::test::ShownControl formatBox = dw::test::outputs::ControlRightOf(j, info.title, sanitary);
  const dw::test::ShownControl formatBrowse = dw::test::outputs::ControlRightOf(j, info.title, sanitary, "push button");
  ASSERT_TRUE(formatBox && formatBrowse);
  j.Click(formatBrowse);
  const ShownWindow fileChooser =
      j.WaitFor([&](const ShownWindow& w) { return w.width > 900 && w.id != e.Main().id; }, 15s);
  ASSERT_TRUE(fileChooser) << "no file dialog; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  j.Focus(fileChooser);
  j.Screenshot("file_dialog");
  j.Keys("ctrl+l");
  j.WaitForQuiet();
  j.Paste(format.string());
  // Its Open button (Return may go to the entry's completion of the path instead).
  const dw::test::ShownControl openFile = ButtonInside(j, fileChooser, "Open");
  ASSERT_TRUE(openFile) << "the file dialog shows no Open button:\n" << dw::test::outputs::ControlsShown(j, fileChooser.title);
  j.Click(openFile);
  ASSERT_TRUE(j.Until([&] { return !j.Refresh(fileChooser); }, "", 30s)) << "the file dialog stayed; " << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("file_taken");
  j.Click(formatBox);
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

// The route (and attribute) of the route numbered `route` in the saved project, read by xmllint:
// "connectnum" its destination number, "connectid" the number of the route it flows into (empty
// when none), "count" how many routes carry the number.
std::string SavedRoute(const fs::path& file, const std::string& route, const std::string& what) {
  const std::string at = "//route[routenum/@contents='" + route + "']";
  const std::string query = what == "count"       ? "count(" + at + ")"
                            : what == "connectid" ? "string(//route[@id=" + at + "/@connectid]/routenum/@contents)"
                                                  : "string(" + at + "/" + what + "/@contents)";
  std::string out = Journey::Run("xmllint --xpath \"" + query + "\" '" + file.string() + "' 2>&1");
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

// Route numbers typed full-width in the started program's route grid (as an input method
// commits them): a destination "１" connects route 2-1 to route 1, a route number "２" beside
// route 2 is refused as a duplicate with the pane saying so, "３" renames the route to 3; Save As
// writes the numbers in ASCII and the connection, as xmllint reads them back.
TEST(EntryJourney, FullWidthRouteNumbersConnectAndRenameRoutesInTheRouteGrid) {
  Entry e("two_webs.hxx", Journey::Japanese, "fullwidth_routes");
  Journey& j = e.J();
  ASSERT_TRUE(e.Main()) << j.WindowTitles();
  e.Press(kRouteGrid);
  ASSERT_EQ(e.CellOnceItShows(1, "1"), "1");
  // The first web's routes in their order: 1, 1-1, 1-2, 2, 2-1.
  j.Keys("Down Down Down Down");
  e.Column(1);
  ASSERT_EQ(e.CellSettled("2-1"), "2-1");
  e.Column(2);
  j.Type("\uFF11");
  j.Keys("Return");
  e.Column(2);
  EXPECT_EQ(e.CellSettled("1"), "1") << "the destination was not taken in its plain form";

  e.Column(1);
  j.Type("\uFF12");
  j.Keys("Return");
  EXPECT_NE(PaneLineWith(j, "路線番号が重複"), "") << "a full-width duplicate of route 2 was taken without a word";
  j.Keys("Escape");
  e.Column(1);
  EXPECT_EQ(e.CellSettled("2-1"), "2-1") << "the refused number changed the route";
  j.Type("\uFF13");
  j.Keys("Return");
  e.Column(1);
  EXPECT_EQ(e.CellSettled("3"), "3");
  j.Screenshot("fullwidth_routes");

  const fs::path saved = e.Dir() / "fullwidth_routes.hxx";
  ASSERT_TRUE(e.SaveAs(saved)) << j.WindowTitles();
  EXPECT_EQ(SavedRoute(saved, "3", "connectnum"), "1");
  EXPECT_EQ(SavedRoute(saved, "3", "connectid"), "1") << "route 3 does not flow into route 1";
  EXPECT_EQ(SavedRoute(saved, "2", "count"), "1");
  EXPECT_EQ(SavedRoute(saved, "\uFF12", "count"), "0");
  EXPECT_EQ(SavedRoute(saved, "2-1", "count"), "0");
  EXPECT_TRUE(j.Alive()) << j.Stderr();
  j.Signal(SIGTERM);
  ASSERT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

}  // namespace entry_journey_test
