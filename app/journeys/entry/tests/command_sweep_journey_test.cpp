// The data-entry commands of the started DrainWright, in both looks (the ribbon's Data page and
// the classic look's Project and Input data toolbars), on a copy of data/two_webs.hxf with its
// first web selected in the project view: each command opens its dialog (its title names it)
// or its data window in the document area (its grid drawn with headings), and the window is
// closed again before the next command. English interface, 1024 x 768.
#include "test_support/journey.h"

namespace command_sweep_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

struct Point {
  int x, y;
};

// One command: its name, where its button is in each look (inside the main window), and what it
// opens: a dialog whose title holds `dialog`, or (empty) a window in the document area; a data
// grid shows headings.
struct Command {
  const char* name;
  Point ribbon;
  Point classic;
  const char* dialog;
  bool headings;
};

constexpr int kClassicRow = 66;
const Command kCommands[] = {
    {"Manhole DB", {34, 101}, {105, kClassicRow}, "Edit Manhole DB", false},
    {"Pipe Section DB", {104, 101}, {129, kClassicRow}, "", true},
    {"Flow Calculation Method", {199, 101}, {153, kClassicRow}, "Flow calculation method list", false},
    {"Coefficient Set", {316, 89}, {177, kClassicRow}, "", true},
    {"Project Info", {314, 109}, {201, kClassicRow}, "Edit Project Information", false},
    {"Web Info", {305, 129}, {225, kClassicRow}, "Edit Web Information", false},
    {"Web", {401, 101}, {266, kClassicRow}, "", false},
    {"Route", {462, 89}, {290, kClassicRow}, "", true},
    {"Span", {459, 109}, {314, kClassicRow}, "", true},
    {"Manhole", {470, 129}, {338, kClassicRow}, "", true},
    {"Inflow", {540, 89}, {362, kClassicRow}, "", true},
    {"Outflow", {545, 109}, {386, kClassicRow}, "", true},
    {"Underground Facility", {587, 129}, {410, kClassicRow}, "", true},
    {"Ground Level Change Point", {765, 89}, {434, kClassicRow}, "", true},
    {"House Connection", {736, 109}, {458, kClassicRow}, "", true},
    {"Area/Households", {732, 129}, {482, kClassicRow}, "", true},
    {"End Point Manhole", {935, 89}, {506, kClassicRow}, "End point manhole", false},
    // The dialog's caption is "range value", as its resource names it.
    {"Segment Data", {921, 109}, {530, kClassicRow}, "range value", false},
    {"Figure Data", {911, 129}, {554, kClassicRow}, "Graphic Data", false},
};

// The look's geometry: where the first web is in the project view, the ribbon's Data tab (none
// in the classic look), and the document area's tab row.
struct Look {
  const char* label;
  bool classic;
  Point firstWeb;
  Point dataTab;
  int tabRowY;
};
const Look kRibbon{"ribbon", false, {98, 208}, {274, 41}, 168};
const Look kClassic{"classic", true, {98, 191}, {0, 0}, 152};

class Sweep {
 public:
  explicit Sweep(const Look& look)
      : m_look(look),
        m_dir(dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/sweep_" + look.label + "_files")),
        m_j("DrainWright", Arguments(), Journey::English, std::string("sweep_") + look.label) {
    m_main = m_j.WaitForMainWindow();
  }
  Journey& J() { return m_j; }
  const ShownWindow& Main() const { return m_main; }

  // Whether the document area (below its tab row, left of the main window's right edge) shows
  // nothing but its background.
  bool AreaEmpty(const wxImage& shot) const {
    const int x0 = m_main.x + 260, x1 = m_main.x + 1000;
    const int y0 = m_main.y + m_look.tabRowY - 10, y1 = m_main.y + m_look.tabRowY + 150;
    const unsigned char r = shot.GetRed(x0, y0), g = shot.GetGreen(x0, y0), b = shot.GetBlue(x0, y0);
    for (int y = y0; y <= y1; y += 2) {
      for (int x = x0; x <= x1; x += 2) {
        if (shot.GetRed(x, y) != r || shot.GetGreen(x, y) != g || shot.GetBlue(x, y) != b) return false;
      }
    }
    return true;
  }
  // Whether the grid's heading row (below the tab row, and below the view's own toolbar where it
  // has one) shows dark text over the width of several columns.
  bool HeadingsShown(const wxImage& shot) const {
    int darkColumns = 0;
    for (int x = m_main.x + 300; x < m_main.x + 1000; ++x) {
      for (int y = m_main.y + m_look.tabRowY + 20; y <= m_main.y + m_look.tabRowY + 90; ++y) {
        if (shot.GetRed(x, y) < 90 && shot.GetGreen(x, y) < 90 && shot.GetBlue(x, y) < 90) {
          ++darkColumns;
          break;
        }
      }
    }
    return darkColumns > 60;
  }
  // Polls the screen until `wanted` holds or the limit passes.
  bool ScreenUntil(const std::function<bool(const wxImage&)>& wanted, std::chrono::milliseconds limit) {
    return m_j.Until([&] { return wanted(m_j.Screenshot()); }, "", limit);
  }
  // A window over the main one (not a tooltip), within the limit.
  ShownWindow Dialog(std::chrono::milliseconds limit) {
    return m_j.WaitFor([&](const ShownWindow& w) { return w.id != m_main.id && w.width > 200 && w.height > 80; }, limit);
  }

  // Runs the command and closes what it opened; a failure is named with the command.
  void Run(const Command& c) {
    SCOPED_TRACE(std::string(m_look.label) + ": " + c.name);
    if (!m_look.classic) {
      m_j.Click(m_main, m_look.dataTab.x, m_look.dataTab.y);
      m_j.WaitForQuiet();
    }
    const Point at = m_look.classic ? c.classic : c.ribbon;
    m_j.Click(m_main, at.x, at.y);
    if (*c.dialog != 0) {
      const ShownWindow dialog = Dialog(15s);
      ASSERT_TRUE(dialog) << c.name << " opened no dialog; windows: " << m_j.WindowTitles();
      EXPECT_NE(dialog.title.find(c.dialog), std::string::npos) << c.name << " opened [" << dialog.title << "]";
      m_j.WaitForQuiet();
      m_j.Focus(dialog);
      m_j.Keys("Escape");
      EXPECT_TRUE(m_j.WaitUntilGone(dialog.title, 10s)) << dialog.title << " stayed open";
      m_j.Focus(m_main);
      return;
    }
    const bool opened = ScreenUntil([&](const wxImage& shot) { return !AreaEmpty(shot); }, 15s);
    std::string shot = std::string(m_look.label) + "_" + c.name;
    std::replace(shot.begin(), shot.end(), '/', '_');
    m_j.Screenshot(shot);
    ASSERT_TRUE(opened) << c.name << " opened nothing in the document area; windows: " << m_j.WindowTitles();
    EXPECT_EQ(m_j.Windows().size(), 1u) << m_j.WindowTitles();
    if (c.headings) {
      EXPECT_TRUE(ScreenUntil([&](const wxImage& shot) { return HeadingsShown(shot); }, 10s))
          << c.name << ": the grid shows no headings";
    }
    // The middle button on the only tab closes it.
    m_j.Click(m_main, 330, m_look.tabRowY, 2);
    EXPECT_TRUE(ScreenUntil([&](const wxImage& shot) { return AreaEmpty(shot); }, 10s)) << c.name << " stayed open";
  }

 private:
  std::vector<std::string> Arguments() {
    const fs::path project = m_dir / "two_webs.hxf";
    fs::copy_file(fs::path(DW_TEST_DATA) / "two_webs.hxf", project, fs::copy_options::overwrite_existing);
    std::vector<std::string> args{project.string()};
    if (m_look.classic) args.insert(args.begin(), "-classic");
    return args;
  }
  Look m_look;
  fs::path m_dir;
  Journey m_j;
  ShownWindow m_main;
};

void SweepLook(const Look& look) {
  Sweep sweep(look);
  Journey& j = sweep.J();
  ASSERT_TRUE(sweep.Main()) << j.WindowTitles();
  j.WaitForQuiet();
  j.Click(sweep.Main(), look.firstWeb.x, look.firstWeb.y);
  j.WaitForQuiet();
  ASSERT_TRUE(sweep.ScreenUntil([&](const wxImage& shot) { return sweep.AreaEmpty(shot); }, 5s))
      << "the document area was not empty at the start";
  for (const Command& c : kCommands) {
    sweep.Run(c);
    ASSERT_TRUE(j.Alive()) << c.name << "\n" << j.Stderr();
  }
}

TEST(CommandSweepJourney, EveryDataEntryCommandOfTheRibbonOpensItsWindow) { SweepLook(kRibbon); }

TEST(CommandSweepJourney, EveryDataEntryCommandOfTheClassicToolbarsOpensItsWindow) { SweepLook(kClassic); }

}  // namespace command_sweep_journey_test
