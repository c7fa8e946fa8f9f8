#pragma once
// Steps the journeys of refused values, questions and route divisions share: a project copied
// into the run's folder and opened from the command line (classic look), the data windows from
// the toolbar, cells read through the grid's Ctrl+C, message boxes read through their Ctrl+C and
// answered by their buttons' keys, and the saved project read back with xmllint.
#include <filesystem>
#include <string>

#include "app/document/tests/doc_test_support.h"
#include "app/document/tests/network_fixture.h"
#include "base/files/path_text.h"
#include "keeper/files/project_writer.h"
#include "platform/text/codepage.h"
#include "test_support/journey.h"
#include "test_support/scratch_folder.h"

namespace edit_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// Points inside the main window (classic look, 1024 x 768): the data-entry toolbar's route,
// span and inflow buttons and the file toolbar's Open.
struct Point {
  int x, y;
};
constexpr Point kRouteButton{290, 66}, kSpanButton{314, 66}, kInflowButton{362, 66}, kOpenButton{47, 38};
// The first and second webs' lines in the project view (the sample's 汚水; the generated
// project's "G", second by its order).
constexpr Point kFirstWeb{98, 190}, kSecondWeb{98, 213};
// The first row's input order cell of the active grid window.
constexpr Point kFirstRowOrder{300, 213};
// The toolbar's Divide Route (Longitudinal design's Assist and Edit's Tool, the third row).
constexpr Point kDivideRouteButton{224, 94};

// Columns of the span grid as it opens (input order, route, span number, attribute, minimum
// step, length, existing ground level) and of the route grid (input order, route number, connecting route, class,
// attribute, existing GL, planned GL, length, number of spans).
constexpr int kSpanRouteColumn = 1, kSpanNumberColumn = 2, kSpanLengthColumn = 5, kSpanExistingGlColumn = 6;
constexpr int kRouteNumberColumn = 1, kRouteConnectColumn = 2, kRouteSpansColumn = 8;

// Longitudinal design > Calculation by the menu bar's keys (F10 opens it on File).
constexpr const char* kCalculationKeys = "F10 Right Right Right Right Right Down Down Return";

// The grid steps: the current cell through the grid's Ctrl+C, read again until it shows what the
// step waits for, and the keys to a column of the current row.

// The current cell's text (the grid's Ctrl+C), without its line end; empty when the copy brought
// nothing within a few seconds (an empty cell).
inline std::string Cell(Journey& j) {
  std::string text = j.CopiedText(5s);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '\t')) text.pop_back();
  return text;
}
// The current cell read again until it shows `want` or the limit passes (stretched on a loaded
// machine, as the journey's steps are); the last text read.
inline std::string CellSettled(Journey& j, const std::string& want, std::chrono::milliseconds limit = 10s) {
  std::string text;
  j.Until(
      [&] {
        text = Cell(j);
        return text == want;
      },
      "", limit);
  return text;
}
// To a column of the current row.
inline void Column(Journey& j, int col) {
  std::string keys = "Home";
  for (int c = 0; c < col; ++c) keys += " Right";
  j.Keys(keys);
}

class EditRun {
 public:
  EditRun(const fs::path& project, Journey::Language language, const std::string& label,
          std::map<std::string, std::string> environment = {}, Journey::Bus bus = Journey::NoBus)
      : m_project(project),
        m_j("DrainWright", {"-classic", project.string()}, language, label, std::move(environment), bus) {
    m_main = m_j.WaitForMainWindow();
  }
  Journey& J() { return m_j; }
  const ShownWindow& Main() const { return m_main; }
  const fs::path& Project() const { return m_project; }

  // A click on a point of the main window (a toolbar button, a line of the project view), and
  // the program done with what it opens.
  void Press(Point p) {
    m_j.Focus(m_main);
    m_j.Click(m_main, p.x, p.y);
    m_j.WaitForQuiet();
  }
  std::string Cell() { return edit_journey_test::Cell(m_j); }
  std::string CellSettled(const std::string& want, std::chrono::milliseconds limit = 10s) {
    return edit_journey_test::CellSettled(m_j, want, limit);
  }
  void Column(int col) { edit_journey_test::Column(m_j, col); }
  // The whole grid of the active window as its Ctrl+A, Ctrl+C gives it (tab-separated rows),
  // asked again until the copy brings something.
  std::string GridText() {
    m_j.Click(m_main, kFirstRowOrder.x, kFirstRowOrder.y);
    m_j.WaitForQuiet();
    std::string text;
    m_j.Until(
        [&] {
          m_j.Keys("ctrl+a");
          text = m_j.CopiedText(5s);
          return !text.empty();
        },
        "", 20s);
    return text;
  }
  // To the first row whose cell in `col` reads `want` (found in the grid's copied text), on that
  // column; true once the cell there reads it.
  bool RowWhere(int col, const std::string& want) {
    const std::string text = GridText();
    int index = -1, row = 0;
    for (std::size_t start = 0; start < text.size() && index < 0; ++row) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::size_t cellStart = 0;
      for (int c = 0; c < col && cellStart != std::string::npos; ++c) {
        cellStart = line.find('\t', cellStart);
        if (cellStart != std::string::npos) ++cellStart;
      }
      if (cellStart != std::string::npos && line.substr(cellStart, line.find('\t', cellStart) - cellStart) == want)
        index = row;
      start = end + 1;
    }
    if (index < 0) return false;
    m_j.Click(m_main, kFirstRowOrder.x, kFirstRowOrder.y);
    m_j.WaitForQuiet();
    std::string keys = "ctrl+Home";
    for (int r = 0; r < index; ++r) keys += " Down";
    m_j.Keys(keys);
    Column(col);
    return CellSettled(want) == want;
  }
  // A dialog or message box over the main window (not a tooltip or menu), or none.
  ShownWindow Box(std::chrono::milliseconds limit = 10s) {
    return m_j.WaitFor([&](const ShownWindow& w) { return w.id != m_main.id && w.width > 250 && w.height > 60; }, limit);
  }
  // Answers a message box by its button's key (y, n, c) and waits until it has gone.
  bool Answer(const ShownWindow& box, const char* key) {
    m_j.Focus(box);
    m_j.Keys(key);
    return m_j.WaitUntilGone(box.title, 10s) || !m_j.Refresh(box);
  }
  // Ctrl+S, and the project file written anew (its time changed) and closed within the limit.
  bool Save(std::chrono::milliseconds limit = 30s) {
    const auto before = fs::last_write_time(m_project);
    m_j.Focus(m_main);
    m_j.Keys("ctrl+s");
    return m_j.WaitForFileWritten(m_project, before, limit);
  }

 private:
  fs::path m_project;
  Journey m_j;
  ShownWindow m_main;
};

// An XPath over the saved project read by xmllint (a ".hxx" is UTF-16 with its mark, which
// xmllint reads itself); the value without its line end.
inline std::string Saved(const fs::path& file, const std::string& xpath) {
  std::string value = Journey::Run("xmllint --xpath '" + xpath + "' '" + file.string() + "' 2>&1");
  while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
  return value;
}
// A count over the saved project: xmllint prints the number (an error is no number).
inline std::string Count(const fs::path& file, const std::string& xpath) {
  std::string value = Saved(file, "count(" + xpath + ")");
  if (value.empty()) value = "(xmllint printed nothing for count(" + xpath + "))";
  return value;
}
// The XPath of the route of a number in the web of a name.
inline std::string RouteOf(const std::string& web, const std::string& number) {
  return "//route[@webid=//web[webname/@contents=\"" + web + "\"]/@id and routenum/@contents=\"" + number + "\"]";
}
// The XPath of span `spno` of a route.
inline std::string SpanOf(const std::string& web, const std::string& route, const std::string& spno) {
  return "//span[@routeid=" + RouteOf(web, route) + "/@id and spno/@contents=\"" + spno + "\"]";
}

// The message pane's lines as drawn (a red level a pixel, classic look): a new line changes them.
inline std::vector<int> MessageLines(const wxImage& shot, const ShownWindow& main) {
  std::vector<int> pixels;
  for (int y = 610; y <= 690; ++y)
    for (int x = 8; x <= 600; ++x) pixels.push_back(shot.GetRed(main.x + x, main.y + y));
  return pixels;
}

// The shipped sample copied into the folder (UTF-16 ".hxx"); its path.
inline fs::path ShippedSample(const fs::path& folder) {
  const fs::path target = folder / "sample.hxx";
  fs::copy_file(fs::path(DW_SOURCE_DIR) / "support" / "sample" / "sample.hxx", target,
                fs::copy_options::overwrite_existing);
  return target;
}

// A network of its own, written through the program's store and writer as ".hxx": beside the
// project's two webs, web "G" whose trunk "T1" (three spans) flows into "T2" (three spans) into
// the flow end; at the manhole where T1 meets T2, inside the trunk, branch "B1" (two spans) joins
// too (a junction of three routes); "B2" (one span) joins T1 at its top and "B3" (two spans)
// joins B1 at its top. Its path.
inline fs::path GeneratedNetwork(const fs::path& folder) {
  CObjectManager store;
  dw::doc::test::BuildTwoWebProject(store, 16, 11);
  dw::doc::test::CNetworkBuilder net(store);
  const int32_t web = net.Web(L"G");
  const int32_t t2 = net.Route(web, L"T2", {31, 32, 33});
  const int32_t t1 = net.Route(web, L"T1", {21, 22, 23}, t2, L"T2");
  const int32_t b1 = net.Route(web, L"B1", {11, 12}, t2, L"T2");
  net.Route(web, L"B2", {15}, t1, L"T1");
  net.Route(web, L"B3", {16, 17}, b1, L"B1");
  const fs::path file = folder / "generated.hxx";
  std::wstring error;
  EXPECT_TRUE(SavePipeDataFile(store, dw::TextFromPath(file), 16, error)) << dw::platform::text::ToUtf8(error);
  return file;
}

}  // namespace edit_journey_test
