// The first whole job in the started DrainWright, on a fresh user folder: New Project over the
// shipped support set, New Web (sanitary), two routes joining entered in the route grid (their
// numbers, the connection, three spans each and the route areas), the six spans' lengths and
// ground levels in the span grid. A first calculation warns about the span into the flow end,
// which has no ground yet; a double click on the warning opens the longitudinal design view on
// that span, where its pipe section is typed; the flow end's ground goes in through End Point
// Manhole, and the second calculation runs clean. Its results are read in the design grid (its
// Ctrl+C), saved through Save As, and the saved design is checked by an outside script
// (tools/check_calc_network.py) and against the grid's own figures; the data list of the design
// is read with python's csv (tools/check_calc_list.py) in the run's language.
#include "app/journeys/calc/tests/calc_steps.h"
#include "app/journeys/tests/section_view_steps.h"

namespace calc_journey_test {

namespace {

// Points inside the main window (classic look): the toolbar's New Web, route grid, span grid and
// Save As buttons.
struct Point {
  int x, y;
};
constexpr Point kNewWebButton{23, 66}, kRouteButton{290, 66}, kSpanButton{314, 66};

// A span as the journey enters it: its route, length and ground level at its upper end, typed as
// the existing ground (the planned ground follows it) or, with `plannedOnly`, as the planned
// ground alone, the existing ground left as a new span has it.
struct EnteredSpan {
  const char* route;
  const char* length;
  const char* ground;
  bool plannedOnly = false;
};
// Route 1 into the flow end, route 2 joining its top, whose grounds are planned ones only (no
// survey of the existing ground yet). The flow end lies at 18.8 m.
constexpr EnteredSpan kSpans[] = {{"1", "40", "20"},         {"1", "45", "19.6"},       {"1", "50", "19.2"},
                                  {"2", "35", "21", true},   {"2", "38", "20.6", true}, {"2", "42", "20.2", true}};
constexpr const char* kFlowEndGround = "18.8";
// The section typed into the design grid for route 1's last span, fixed by that.
constexpr const char* kTypedSection = "HP250";
// The second line of the message pane, inside the main window (the first names the web).
constexpr int kMessageLine2 = 641;

// The dialog's field of the label (found on the accessibility bus) clicked and the text typed
// into it (over what it holds when `replace`).
void FillField(Journey& j, const ShownWindow& dialog, const std::string& label, const std::string& text, bool replace) {
  const dw::test::ShownControl field = j.WaitForField(label, dialog.title, 30s);
  ASSERT_TRUE(field) << "no field " << label << " in [" << dialog.title << "]; " << j.WindowTitles();
  j.Click(field);
  if (replace) j.Keys("ctrl+a");
  j.Type(text);
}

// The toolbar's New Web: the web's name typed, OK with the dialog's other choices as it opens
// (sanitary, areas by route).
void NewWeb(Journey& j, const ShownWindow& main, const std::string& name) {
  j.Focus(main);
  j.Click(main, kNewWebButton.x, kNewWebButton.y);
  ShownWindow web = DialogOver(j, main);
  ASSERT_TRUE(web) << j.WindowTitles();
  j.WaitForQuiet();
  // The dialog's name field and OK by their labels.
  FillField(j, web, j.Say("管網名：", "Web name:"), name, false);
  ASSERT_TRUE(j.ClickControl("push button", "OK", web.title, 30s));
  ASSERT_TRUE(j.WaitUntilGone(web.title, 20s)) << j.WindowTitles();
  j.WaitForQuiet();
}

// The whole grid of the active data window as its Ctrl+A, Ctrl+C gives it (tab-separated rows),
// asked again for a few seconds while the clipboard stays empty.
std::string GridText(Journey& j, const ShownWindow& main, Point cell) {
  j.Focus(main);
  j.Click(main, cell.x, cell.y);
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + j.StepLimit(5s);
  do {
    j.ClearClipboard();
    j.Keys("ctrl+a ctrl+c");
    j.WaitForQuiet();
    text = j.Clipboard();
  } while (text.empty() && std::chrono::steady_clock::now() < deadline);
  return text;
}

// The current cell's text (the grid's Ctrl+C), asked again for a few seconds while the
// clipboard stays empty (a loaded machine may take its time over the keys).
std::string CurrentCell(Journey& j) {
  std::string cell;
  const auto deadline = std::chrono::steady_clock::now() + j.StepLimit(5s);
  do {
    j.ClearClipboard();
    j.Keys("ctrl+c");
    j.WaitForQuiet();
    cell = j.Clipboard();
    while (!cell.empty() && (cell.back() == '\n' || cell.back() == '\r' || cell.back() == '\t')) cell.pop_back();
  } while (cell.empty() && std::chrono::steady_clock::now() < deadline);
  return cell;
}

// The saved file's spans against the design grid's rows (tab-separated, one a span: input
// order, route, span number, section, gradient, length, upper and lower invert, upper and lower
// planned cover, upper and lower existing cover, drop, time, velocity, capacity, flow, ...): each
// figure the grid shows is the stored one in its four decimals, and the typed section and
// values are what the file holds.
constexpr const char* kCompareScript = R"PY(
import sys, xml.etree.ElementTree as ET
project, grid_file, typed_section, flow_end = sys.argv[1:5]
data = ET.parse(project).getroot().find('pipedata')
value = lambda r, k: (r.find(k).get('contents') if r.find(k) is not None else '')
routes = {r.get('id'): value(r, 'routenum') for r in data.findall('route')}
spans = {(routes[s.get('routeid')], value(s, 'spno')): s for s in data.findall('span')}
rows = [line.split('\t') for line in open(grid_file, encoding='utf-8').read().splitlines() if line.strip()]
failures = []
if len(rows) != 6 or len(spans) != 6:
    failures.append('%d grid rows and %d spans in the file, 6 each expected' % (len(rows), len(spans)))
columns = [(3, 'spsecrecname'), (4, 'spslant'), (5, 'splength'), (6, 'uppercentinv'), (7, 'lowercentinv'),
           (8, 'uppercentcover'), (9, 'lowercentcover'), (14, 'spve'), (15, 'spqu'), (16, 'spqrall')]
for row in rows:
    key = (row[1], row[2])
    span = spans.get(key)
    if span is None:
        failures.append('no span %s(%s) in the file' % key)
        continue
    for col, name in columns:
        shown, stored = row[col].strip(), value(span, name)
        if col == 3:
            ok = shown == stored and shown != ''
        else:
            ok = stored != '' and abs(float(shown) - float(stored)) <= 0.00005 + 1e-9
        if not ok:
            failures.append('span %s(%s): the grid shows %s "%s", the file holds "%s"' % (key + (name, shown, stored)))
    print('\t'.join(row[:10]))
last = spans.get(('1', '3'))
if last is not None and (value(last, 'spsecrecname') != typed_section or value(last, 'secrecfixflg') in ('', '0')):
    failures.append('route 1 span 3: section "%s" fixed "%s", the typed %s expected fixed'
                    % (value(last, 'spsecrecname'), value(last, 'secrecfixflg'), typed_section))
ends = [n for n in data.findall('node') if not any(s.get('uppernode') == n.get('id') for s in spans.values())]
if not any(abs(float(value(n, 'ndnewgl') or 0) - float(flow_end)) < 1e-9 for n in ends):
    failures.append('no node below the spans lies at the flow end ground %s' % flow_end)
for line in failures:
    print('FAIL ' + line)
sys.exit(1 if failures else 0)
)PY";

// Longitudinal section drawing > Layout of the menu bar (a project without layouts is first
// asked for its layout group: OK takes the default one), Automatic layout, Add, OK with
// "Append Existing Layout" as offered; "Longitudinal section view" saves the rows and opens the
// view; its Export > DXF writes every page.
void LayOutAndExportTheWeb(Journey& j) {
  j.Focus(j.Largest());
  ASSERT_TRUE(dw::test::outputs::ChooseFromMenuBar(j, j.Say("縦断図", "Longitudinal section drawing"),
                                                   j.Say("レイアウト", "Layout")));
  const std::string select = j.Say("縦断図レイアウトの選択", "Select longitudinal layout");
  if (const ShownWindow asked = j.WaitForWindow(select, 5s)) {
    ASSERT_TRUE(dw::test::outputs::Press(j, asked.title, "OK"));
    ASSERT_TRUE(j.WaitUntilGone(select, 30s)) << j.WindowTitles();
  }
  const std::string layoutTitle = j.Say("縦断レイアウト", "Longitudinal layout");
  const ShownWindow layout = j.WaitForWindow(layoutTitle, 30s);
  ASSERT_TRUE(layout) << "no layout dialog; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  ASSERT_TRUE(dw::test::outputs::Press(j, layout.title, j.Say("自動レイアウト", "Automatic layout")));
  const std::string areaTitle = j.Say("自動レイアウト", "Auto layout");
  const ShownWindow area = j.WaitForWindow(areaTitle, 30s);
  ASSERT_TRUE(area) << "no auto-layout dialog; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  ASSERT_TRUE(dw::test::outputs::Press(j, area.title, j.Say("追加", "Add")));
  ASSERT_TRUE(dw::test::outputs::Press(j, area.title, "OK"));
  ASSERT_TRUE(j.WaitUntilGone(areaTitle, 60s)) << "the auto-layout dialog stays; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("laid_out");
  ASSERT_TRUE(dw::test::outputs::Press(j, layout.title, j.Say("縦断図表示", "Longitudinal section view")));
  ASSERT_TRUE(j.WaitUntilGone(layoutTitle, 60s)) << "the layout dialog stays; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("section_view");
  ASSERT_NO_FATAL_FAILURE(dw::test::ExportDxfFromTheSectionView(j));
}

}  // namespace

TEST(CalcJourney, ANetworkEnteredThroughTheWindowsIsCalculatedAndItsResultsShowInTheGrids) {
  for (Journey::Language language : {Journey::English, Journey::Japanese}) {
    const std::string label = language == Journey::Japanese ? "ja" : "en";
    SCOPED_TRACE(label);
    const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/entered_" + label);
    Journey j("DrainWright", {"-classic"}, language, "entered_run_" + label, {{"PATH", OpenerPath(dir)}},
              Journey::AccessibilityBus);
    ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();

    // File > New: the project's name, OK.
    j.Focus(main);
    j.Keys("F10 Down Return");
    ShownWindow project = DialogOver(j, main);
    ASSERT_TRUE(project) << j.WindowTitles();
    j.WaitForQuiet();
    FillField(j, project, j.Say("プロジェクト名：", "Project name:"), j.Say("試験網", "Test network"), false);
    ASSERT_TRUE(j.ClickControl("push button", "OK", project.title, 30s));
    ASSERT_TRUE(j.WaitUntilGone(project.title, 20s)) << j.WindowTitles();
    j.WaitForQuiet();

    // New Web: its name; sanitary and areas by route as it opens.
    NewWeb(j, main, j.Say("汚水処理区", "Web A"));
    if (HasFatalFailure()) return;

    // The route grid opens on an empty row: route 1 into the flow end with three spans and
    // 1.2 ha, then, on the row Enter opens after the last column, route 2 joining route 1 with
    // three spans and 0.8 ha. (Columns: input order, route number, connecting route, class,
    // attribute, existing GL, planned GL, length, number of spans, area, extended number, comment.)
    j.Focus(main);
    j.Click(main, kRouteButton.x, kRouteButton.y);
    j.WaitForQuiet();
    j.Type("1");
    j.Keys("Return Right Right Right Right Right Right");
    j.Type("3");
    j.Keys("Return");
    j.Type("1.2");
    j.Keys("Return End Return");
    j.WaitForQuiet();
    j.Keys("Home Right Right");
    j.Type("1");
    j.Keys("Return Right Right Right Right Right");
    j.Type("3");
    j.Keys("Return");
    j.Type("0.8");
    j.Keys("Return");
    j.WaitForQuiet();
    j.Screenshot("route_grid");

    // The span grid: each span's length and planned ground level (the existing ground follows).
    j.Click(main, kSpanButton.x, kSpanButton.y);
    j.WaitForQuiet();
    for (size_t i = 0; i < std::size(kSpans); ++i) {
      j.Keys(i == 0 ? "Home" : "Home Down");
      j.Keys("Right Right Right Right Right");
      j.Type(kSpans[i].length);
      j.Keys(kSpans[i].plannedOnly ? "Return Right" : "Return");
      j.Type(kSpans[i].ground);
      j.Keys("Return");
      j.WaitForQuiet();
    }
    j.Screenshot("span_grid");
    const std::string spanText = GridText(j, main, {350, 212});
    for (const EnteredSpan& span : kSpans)
      EXPECT_NE(spanText.find(std::string("\t") + span.length + ".0000\t"), std::string::npos) << spanText;

    // A first calculation before the flow end has its ground: the span into it lies far below
    // the ground it is given (none), and the warning of the maximum cover names it (the web's
    // message switches are not set yet, so every warning shows). A double click on that line of
    // the message pane opens the longitudinal design view on the span.
    Calculate(j, main, false);
    j.Screenshot("warned");
    j.DoubleClick(main, 250, kMessageLine2);
    j.WaitForQuiet();
    j.Screenshot("jumped");
    std::string row;
    for (const char* keys : {"Home", "Right", "Right"}) {
      j.Keys(keys);
      row += CurrentCell(j) + "|";
    }
    EXPECT_EQ(row, "3|1|3|") << "the design view does not stand on route 1 span 3 (input order|route|span)";
    // That span's section typed there.
    j.Keys("Right");
    j.Type(kTypedSection);
    j.Keys("Return");
    j.WaitForQuiet();

    // Input data > End Point Manhole: the flow end's name and its planned and existing ground.
    j.Focus(main);
    j.Keys(kEndPointManholeKeys);
    ShownWindow end = DialogOver(j, main);
    ASSERT_TRUE(end) << j.WindowTitles();
    j.WaitForQuiet();
    FillField(j, end, j.Say("流末名", "End point name"), j.Say("終末処理場", "Outfall"), false);
    FillField(j, end, j.Say("計画地盤高 [m]", "Planned ground level [m]"), kFlowEndGround, true);
    FillField(j, end, j.Say("現況地盤高 [m]", "Existing ground level [m]"), kFlowEndGround, true);
    j.Screenshot("end_point_manhole");
    ASSERT_TRUE(j.ClickControl("push button", "OK", end.title, 30s));
    ASSERT_TRUE(j.WaitUntilGone(end.title, 20s)) << j.WindowTitles();
    j.WaitForQuiet();

    const std::string log = CalculateWithLog(j, main);
    const fs::path raw = dir / "calc_raw.log";
    dw::test::WriteWholeFile(raw, log);
    const std::string text = language == Journey::Japanese
                                 ? Journey::Run("iconv -f CP932 -t UTF-8 '" + raw.string() + "'")
                                 : log;
    EXPECT_NE(text.find(j.Say("計算が正常に終了しました", "Successfully completed")), std::string::npos) << text;
    EXPECT_EQ(text.find(j.Say("エラー", "Error")), std::string::npos) << text;
    const fs::path logFile = dir / "calc.log";
    dw::test::WriteWholeFile(logFile, text);

    // The design in the grid: every span with a section, a fall, inverts and covers.
    const std::string designed = GridText(j, main, {350, 212});
    j.Screenshot("designed_grid");
    const fs::path grid = dir / "grid.txt";
    dw::test::WriteWholeFile(grid, designed);

    // Save As offers the project's whole name, its blank kept.
    const fs::path saved = dir / "network.hxx";
    std::string proposed;
    ASSERT_TRUE(SaveAs(j, main, saved, &proposed)) << j.WindowTitles();
    EXPECT_EQ(proposed, j.Say("試験網.hxf", "Test network.hxf"));
    const fs::path report = dir / "check.txt";
    const std::string check = "python3 '" + std::string(DW_SOURCE_DIR) + "/tools/check_calc_network.py' '" +
                              saved.string() + "' '" + logFile.string() + "' > '" + report.string() + "' 2>&1";
    EXPECT_EQ(0, std::system(check.c_str())) << dw::test::ReadWholeFile(report);
    const fs::path script = dir / "compare_grid.py";
    dw::test::WriteWholeFile(script, kCompareScript);
    const fs::path compared = dir / "compare.txt";
    const std::string compare = "python3 '" + script.string() + "' '" + saved.string() + "' '" + grid.string() + "' " +
                                kTypedSection + " " + kFlowEndGround + " > '" + compared.string() + "' 2>&1";
    EXPECT_EQ(0, std::system(compare.c_str())) << dw::test::ReadWholeFile(compared) << "\ngrid:\n" << designed;

    // The data list of the design, with the design grid still focused.
    j.Focus(main);
    j.Keys(kDataListKeys);
    ShownWindow dialog = j.WaitForWindow(j.Say("データリスト出力", "Output data list"), 20s);
    ASSERT_TRUE(dialog) << j.WindowTitles();
    j.WaitForQuiet();
    WriteAndCheckDataList(j, dialog, dir);

    // In the Japanese run (the automatic layout journeys take the English words): the new project
    // names the shipped format, and its first automatic layout works. 縦断図 > レイアウト, the
    // default layout group taken, 自動レイアウト, 追加 (the web, every route of it), OK as offered;
    // 縦断図表示 saves the rows and draws them, and Export > DXF writes every page. No entity of any page lies outside the sheet
    // (A3, 420 by 297 mm, as the shipped format has it), read by ezdxf; route 2, whose existing
    // ground nobody entered, draws no existing ground line at 0 m across the bands or under the
    // sheet: every existing ground line lies on the planned one (route 1's, entered equal).
    if (language == Journey::Japanese) {
      ASSERT_NO_FATAL_FAILURE(LayOutAndExportTheWeb(j));
      const std::vector<fs::path> pages = dw::test::FilesWithExtension({j.Home(), j.Home() / "Documents"}, ".dxf");
      ASSERT_FALSE(pages.empty()) << "no page written";
      std::string command = "/usr/bin/python3 '" + std::string(DW_SOURCE_DIR) +
                            "/tools/check_dxf_within_sheet.py' --existing-on-planned 420 297";
      for (const fs::path& page : pages) command += " '" + page.string() + "'";
      const fs::path within = dir / "within.txt";
      EXPECT_EQ(0, std::system((command + " > '" + within.string() + "' 2>&1").c_str())) << dw::test::ReadWholeFile(within);
    }
    j.Signal(SIGTERM);
    if (const ShownWindow box = j.WaitForWindow("DrainWright", 10s); box && box.id != j.Largest().id) {
      j.Focus(box);
      j.Keys("n");
    }
    EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  }
}

// The calculated network of two routes without its sanitary method (data/network_no_method.hxx)
// and a second web entered through the windows: New Web, one route of two spans in the route
// grid, their lengths and grounds in the span grid, the flow end's ground in End Point Manhole.
// The second web's calculation names the method its spans carry and no method does; once that
// method is added through Project > Flow Calculation Method (its name typed, its coefficient set
// chosen) the second web and then the first, chosen in the project view (the calculation then
// opened by F10 from there), are designed without an error, and the saved project passes the
// outside check on both webs.
TEST(CalcJourney, ASecondWebOfAProjectWithoutMethodsNamesTheMissingOneAndOnceAddedBothWebsAreDesigned) {
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/second_web");
  const fs::path project = dir / "network.hxx";
  fs::copy_file(fs::path(DW_TEST_DATA) / "network_no_method.hxx", project);
  Journey j("DrainWright", {"-classic", project.string()}, Journey::English, "second_web_run", {},
            Journey::AccessibilityBus);
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();

  NewWeb(j, main, "Web B");
  if (HasFatalFailure()) return;

  j.Focus(main);
  j.Click(main, kRouteButton.x, kRouteButton.y);
  j.WaitForQuiet();
  j.Type("1");
  j.Keys("Return Right Right Right Right Right Right");
  j.Type("2");
  j.Keys("Return");
  j.Type("0.5");
  j.Keys("Return");
  j.WaitForQuiet();
  j.Click(main, kSpanButton.x, kSpanButton.y);
  j.WaitForQuiet();
  const EnteredSpan spans[] = {{"1", "30", "17"}, {"1", "32", "16.7"}};
  for (size_t i = 0; i < std::size(spans); ++i) {
    j.Keys(i == 0 ? "Home" : "Home Down");
    j.Keys("Right Right Right Right Right");
    j.Type(spans[i].length);
    j.Keys("Return");
    j.Type(spans[i].ground);
    j.Keys("Return");
    j.WaitForQuiet();
  }
  j.Focus(main);
  j.Keys(kEndPointManholeKeys);
  ShownWindow end = DialogOver(j, main);
  ASSERT_TRUE(end) << j.WindowTitles();
  j.WaitForQuiet();
  FillField(j, end, "End point name", "Outfall B", false);
  FillField(j, end, "Planned ground level [m]", "16", true);
  FillField(j, end, "Existing ground level [m]", "16", true);
  ASSERT_TRUE(j.ClickControl("push button", "OK", end.title, 30s));
  ASSERT_TRUE(j.WaitUntilGone(end.title, 20s)) << j.WindowTitles();
  j.WaitForQuiet();

  const std::string refused = CalculateWithLog(j, main);
  const std::string named = "Route number [1(1)] : Error:Failed to initialize Flow calculation method. (No flow calculation method is named \"汚水標準\"";
  const fs::path raw = dir / "refused.log";
  dw::test::WriteWholeFile(raw, refused);
  const std::string text = Journey::Run("iconv -f CP932 -t UTF-8 '" + raw.string() + "'");
  EXPECT_NE(text.find(named), std::string::npos) << text;

  // Project > Flow Calculation Method: Add, the name typed over the proposed one, the set chosen.
  j.Focus(main);
  j.Keys(kMethodListKeys);
  ShownWindow list = j.WaitForWindow("Flow calculation method list", 20s);
  ASSERT_TRUE(list) << j.WindowTitles();
  j.WaitForQuiet();
  j.Click(list, 42, 42);  // Add
  ShownWindow add = j.WaitForWindow("Add Flow calculation method", 20s);
  ASSERT_TRUE(add) << j.WindowTitles();
  j.WaitForQuiet();
  j.Type("汚水標準");
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("push button", "OK", add.title, 30s));  // sanitary, unit sewage quantity
  ShownWindow editor = j.WaitForWindow("Unit sewage quantity", 20s);
  ASSERT_TRUE(editor) << j.WindowTitles();
  j.WaitForQuiet();
  // The coefficient set list (the dialog's one list to choose from).
  dw::test::ShownControl sets;
  j.Until(
      [&] {
        for (const dw::test::ShownControl& c : j.Controls(editor.title))
          if (c.role == "combo box") sets = c;
        return static_cast<bool>(sets);
      },
      "", 30s);
  ASSERT_TRUE(sets) << "no coefficient set list in [" << editor.title << "]";
  j.Click(sets);
  j.WaitForQuiet();
  j.Keys("Down Return");
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("push button", "OK", editor.title, 30s));
  EXPECT_TRUE(j.WaitUntilGone("Unit sewage quantity", 20s)) << j.WindowTitles();
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("push button", "OK", list.title, 30s));  // OK of the list, at its foot
  EXPECT_TRUE(j.WaitUntilGone("Flow calculation method list", 20s)) << j.WindowTitles();
  j.WaitForQuiet();

  for (const char* which : {"second", "first"}) {
    SCOPED_TRACE(which);
    if (std::string(which) == "first") {
      // The first web in the project view (its line below the project's).
      const dw::test::ShownControl view = dw::test::ProjectViewTree(j, main);
      ASSERT_TRUE(view);
      dw::test::ClickTree(j, dw::test::TreeItem(view, 1, 1));
    }
    const std::string log = CalculateWithLog(j, main);
    dw::test::WriteWholeFile(raw, log);
    const std::string after = Journey::Run("iconv -f CP932 -t UTF-8 '" + raw.string() + "'");
    EXPECT_NE(after.find(std::string("Successfully completed computation of ") +
                         (std::string(which) == "first" ? "汚水" : "Web B")),
              std::string::npos)
        << after;
    EXPECT_EQ(after.find("Error"), std::string::npos) << after;
  }

  const fs::path saved = dir / "saved.hxx";
  ASSERT_TRUE(SaveAs(j, main, saved)) << j.WindowTitles();
  const fs::path report = dir / "check.txt";
  const std::string check = "python3 '" + std::string(DW_SOURCE_DIR) + "/tools/check_calc_network.py' '" +
                            saved.string() + "' > '" + report.string() + "' 2>&1";
  EXPECT_EQ(0, std::system(check.c_str())) << dw::test::ReadWholeFile(report);
  // Both webs' spans were checked: three and three of the first web, two of the second.
  const std::string checked = dw::test::ReadWholeFile(report);
  EXPECT_EQ(8, std::count(checked.begin(), checked.end(), '\n')) << checked;
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

}  // namespace calc_journey_test
