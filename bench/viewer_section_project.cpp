// A generated sewer tree from file to pages, as an engineer's project goes: routes of 10 to 40
// spans of 20 to 40 m, route r (from 0) joining route (r - 1) / 2 at a third or two thirds of its
// length (with --route one route of all the spans instead), the ground 1.5 to 2.5 m over the
// pipes, added to the three-page section project of the
// drawing tests (its catalogue, calculation style and the shipped sample format). For each size the
// project is written (version 16), then, timed by stage in CPU time:
//
//   read      the project file read into a fresh store;
//   design    the web designed by the calculation (CProfileSim::CalcScan, as the main program's);
//   layout    "OUTPROFILE" laid out automatically over the whole web and its rows stored;
//   save      the designed and laid-out project written again (what the page checker reads);
//   pages     every page built in one page run (median CPU ms a page and the total), and with
//             --dxf its DXF written (page1.dxf, ...) with the shipped templates.
//
// and the ratio of the page total and of the layout to the size eight times smaller, the
// process's peak resident size, and where the pages cost more than the median page (the first
// page, the other pages' time beyond the median, the slowest page).
//
//   dw_bench_viewer_section_project [--sizes=1000,8000,64000] [--route] [--out=<folder>] [--dxf]
//                                   [--check-every=K]
//   dw_bench_viewer_section_project --scaling [--sizes=8000,20000] [--turns=N]
//   dw_bench_viewer_section_project --webs [--sizes=800,1600,3200,6400] [--turns=N] [--out=<folder>]
//   dw_bench_viewer_section_project --city=10000,100000 --write=<file.hxx>
//
// Where a size follows one eight times smaller, the pages of both are then built again in turns
// on the same core ("turns" line): a whole pass of the smaller web, then the next eighth of the
// larger web's pages (in one page run over the turns), eight times. What the machine's neighbours
// add to a stretch of time falls on both alike, so the ratio of the larger web's total to the
// smaller web's mean pass is the code's own growth; the ratio of the two single passes above it
// also holds whatever changed on the machine between them. The automatic layouts of the two are
// then laid out again in turns, eight of each (their rows not stored). The smaller web's store
// stays in memory for it, in the larger size's peak resident size.
//
// --scaling measures growths instead, each in one run alternating its two sizes (--turns=N
// turns, 5 unless given; medians): the automatic layout of a binary tree of routes of 10 spans
// (the two children of a route start at its top manhole), and of a trunk of 10-span routes with a
// 10-span lateral joining at the top of each, the group's old rows deleted and the new ones
// stored, at 8,000 and 64,000 spans; and the design scan of the branched web
// (solver/tests/branched_storm_web.h) at 20,000 and 100,000 spans in the test mode and in each
// design mode. "--scaling --sizes=A,B" starts the layout at A spans and the scan at B.
//
// --webs measures the automatic layout of a group with one area for each of many webs, each web
// one route of 10 spans and then of one span (800, 1,600, 3,200 and 6,400 webs unless --sizes
// gives the numbers), the rows stored, in turns (--turns=N, medians), with the ratio of each size
// to the smallest; with --out each laid-out project is written there to be compared.
//
// --city writes the whole city of each size (bench/city.h: webs of mixed shapes, one layout area
// and one flow-report row a web), designed, laid out automatically with its rows stored.
//
// --out keeps the projects and pages in the folder (one sub-folder a size; a scratch folder,
// removed at the end, otherwise). --check-every=K writes the DXF of every K-th page (with --dxf
// of every page) and holds those pages to the saved project with the section page checker
// (drawing/tests/sections/check_section_bands.py, through the system's python3 and ezdxf); the exit status is
// 1 when it reports a mismatch. A stage that fails stops the run with its message and status 1.
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "solver/tests/branched_storm_web.h"
#include "bench/city.h"
#include "bench/run_figures.h"
#include "drawing/entities/layout_dat.h"
#include "drawing/page/draw_page.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"
#include "records/kinds/record_classes.h"
#include "solver/design/profile_sim.h"
#include "viewer/model/layout_dialog_model.h"

namespace {

namespace fs = std::filesystem;
using dw::bench::CpuMs;
using dw::bench::PeakMb;
using dw::bench::ParseSizes;
using dw::platform::text::ToUtf8;

std::wstring Level(double v) { return dw::FormatW(L"%.2f", v); }
double Cm(double v) { return std::round(v * 100.0) / 100.0; }

const wchar_t kGroupName[] = L"OUTPROFILE";

// The generated tree inside the section project's store.
class TreeBuilder {
 public:
  explicit TreeBuilder(CObjectManager& store) : m_store(store) {}

  // Adds a web of `spans` spans (the last route cut short to make the count) and returns its id;
  // with `oneRoute` the web is a single route of them all. With `routeSpans` every route has that
  // many spans and both children of a route start at its top manhole; with `trunk` as well, the
  // routes are a trunk line instead of a binary tree: routes 0, 2, 4, ... each join the one before
  // at its top, and every odd route is a lateral joining the trunk route before it at its top.
  int32_t Build(int32_t spans, bool oneRoute, int32_t routeSpans = 0, bool trunk = false,
                const std::wstring& name = L"Tree") {
    const int32_t web = dw::ObjectIdOf(*m_store.CreateWeb(0, {CKeyValue(L"webname", name),
                                                              CKeyValue(L"personname", L"Tanaka")}));
    for (const auto& [key, value] :
         {std::pair{L"wbsecgroupnamemain", L"G"}, std::pair{L"wbsecgroupnamesub", L"G"}, std::pair{L"wbminv", L"0.6"},
          std::pair{L"wbmaxv", L"3"}, std::pair{L"wbstdv", L"1"},
          std::pair{L"wbtempcvflg", L"1"}, std::pair{L"wbtempcv", L"1.2"}})
      m_store.GetWebObjectOriginal(web)->WriteSubAttribute(key, value);
    int32_t done = 0;
    for (int32_t r = 0; done < spans; ++r) {
      const int32_t count = oneRoute ? spans : std::min(routeSpans > 0 ? routeSpans : 10 + (r * 7) % 31, spans - done);
      std::vector<double> lengths;
      for (int32_t i = 0; i < count; ++i) lengths.push_back(20.0 + static_cast<double>((done + i) * 7 % 21));
      if (r == 0) {
        AddRoute(web, 0, lengths, 30.0 + Fall(oneRoute) * Sum(lengths), 0, Fall(oneRoute));
      } else {
        // Children 2p + 1 and 2p + 2 join their parent p at a third and at two thirds of it, 30 cm
        // over the invert of the parent's pipe leaving the manhole they end in.
        const Route& parent = m_routes[static_cast<size_t>(trunk ? (r % 2 == 1 ? r - 1 : r - 2) : (r - 1) / 2)];
        const size_t span = (r % 2 == 1 ? 1 : 2) * parent.nodes.size() / 3;
        const size_t at = routeSpans > 0 ? 0 : std::min(span, parent.uppers.size() - 1);
        AddRoute(web, parent.id, lengths, Cm(parent.uppers[at] + 0.30 + 0.001 * Sum(lengths)), parent.nodes[at], 0.001);
      }
      done += count;
    }
    return web;
  }

 private:
  struct Route {
    int32_t id = 0;
    std::vector<int32_t> nodes;  // top first, the last the manhole it ends in
    std::vector<double> uppers;  // the invert leaving each node but the last
  };

  // The pipes and the ground fall 1 per mille along the tree's short routes. Along the one long
  // route they fall 1.1 per mille: the designed pipes fall a shade steeper than 1 per mille
  // (about 0.3 mm a span), and over 64,000 spans the pipes under a 1 per mille ground would end
  // 20 m deep; at 1.1 the ground leads and the design keeps the pipes at their cover.
  static double Fall(bool oneRoute) { return oneRoute ? 0.0011 : 0.001; }
  static double Sum(const std::vector<double>& values) {
    double s = 0;
    for (double v : values) s += v;
    return s;
  }
  double Ground(double invert) {
    ++m_manholes;
    return Cm(invert + 0.66 + 1.5 + 0.5 * std::sin(m_manholes / 5.0));
  }
  int32_t NewNode(double gl) {
    return dw::ObjectIdOf(*m_store.CreateNode({CKeyValue(L"ndnewgl", Level(gl)), CKeyValue(L"ndoldgl", Level(gl - 0.2)),
                                               CKeyValue(L"manholecode", L"1"),
                                               CKeyValue(L"mholeno", std::to_wstring(m_manholes))}));
  }
  // A route falling `fall` a metre from a new top manhole at the invert `top` into the manhole `into`
  // (a new one when 0).
  void AddRoute(int32_t web, int32_t connect, const std::vector<double>& lengths, double top, int32_t into,
                double fall) {
    Route route;
    route.id = dw::ObjectIdOf(*m_store.CreateRoute(
        web, connect, {CKeyValue(L"routenum", std::to_wstring(m_routes.size() + 1))}));
    std::vector<double> lower, gl;
    double invert = top;
    for (double length : lengths) {
      route.uppers.push_back(invert);
      invert = Cm(invert - length * fall);
      lower.push_back(invert);
    }
    for (double upper : route.uppers) {
      gl.push_back(Ground(upper));
      route.nodes.push_back(NewNode(gl.back()));
    }
    if (into != 0) {
      gl.push_back(m_store.GetNodeObjectOriginal(into)->GetSubAttributeDouble(L"ndnewgl", 0));
      route.nodes.push_back(into);
    } else {
      gl.push_back(Ground(lower.back()));
      route.nodes.push_back(NewNode(gl.back()));
    }
    for (size_t i = 0; i < lengths.size(); ++i)
      m_store.CreateSpanNoarea(
          route.nodes[i], route.nodes[i + 1], route.id,
          {CKeyValue(L"order", std::to_wstring(i + 1)), CKeyValue(L"spno", std::to_wstring(i + 1)),
           CKeyValue(L"splength", Level(lengths[i])), CKeyValue(L"newgl", Level(gl[i])),
           CKeyValue(L"oldgl", Level(gl[i] - 0.2)), CKeyValue(L"uppercentinv", Level(route.uppers[i])),
           CKeyValue(L"lowercentinv", Level(lower[i])),
           CKeyValue(L"uppercentcover", Level(gl[i] - route.uppers[i] - 0.66)),
           CKeyValue(L"lowercentcover", Level(gl[i + 1] - lower[i] - 0.66)), CKeyValue(L"spslant", L"1.0"),
           CKeyValue(L"spsecrecname", L"D600"), CKeyValue(L"calcstylename", L"SV1")});
    m_routes.push_back(std::move(route));
  }

  CObjectManager& m_store;
  std::vector<Route> m_routes;
  int m_manholes = 1000;
};

struct Figures {
  int spans = 0, pages = 0, rows = 0;
  double writeMs = 0, readMs = 0, designMs = 0, layoutMs = 0, saveMs = 0;
  double laidOutMs = 0;  // of layoutMs, the layout before its rows are stored
  double medianMs = 0, buildMs = 0, dxfMs = 0, wallMs = 0;
  int checked = 0;
  std::string spread;  // where the pages cost more than the median
};

struct Options {
  std::vector<int> sizes{1000, 8000, 64000};
  fs::path out;
  bool dxf = false;
  bool oneRoute = false;
  int checkEvery = 0;
  bool scaling = false;
  bool webs = false;
  bool sizesGiven = false;
  std::vector<int> city;
  fs::path write;
  int turns = 5;
};

// A size's project, kept after its figures for the turns with the next size.
struct Project {
  std::unique_ptr<CObjectManager> store = std::make_unique<CObjectManager>();
  std::unique_ptr<CProfileDrawPage> page = std::make_unique<CProfileDrawPage>();
  int32_t group = 0;
  Figures f;
};

std::string LastMessages(const dw::CScriptedMessageOutput& pane, const dw::CScriptedUserInterface& ui) {
  std::string text;
  if (!pane.shownTexts.empty()) text += ToUtf8(pane.shownTexts.back());
  if (!ui.shownMessages.empty()) text += (text.empty() ? "" : " / ") + ToUtf8(ui.shownMessages.back().text);
  return text.empty() ? "(no message)" : text;
}

int32_t GroupOf(CObjectManager& store, const wchar_t* name) {
  dw::IdList groups;
  store.GetProfilearangIdList(groups);
  for (int32_t id : groups)
    if (store.GetProfilearangObjectOriginal(id)->GetSubAttribute(L"parangname") == name) return id;
  return 0;
}

// A page object as Ravid sets one up: the viewer's calls, the shipped system settings, no
// progress window.
void ForTheViewer(CProfileDrawPage& page) {
  page.SetCallApp(CProfileDrawPage::CALLAPP_VIEWER);
  page.SetSupportFile(dw::TextFromPath(fs::path(DW_SUPPORT_DIR) / "hxsys.ini"));
  page.SetProgressDlgDisp(false);
}

bool Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  return false;
}

bool Measure(int spans, const Options& options, const fs::path& folder, Project& kept, dw::CScriptedMessageOutput& pane,
             const dw::CScriptedUserInterface& ui) {
  const fs::path support(DW_SUPPORT_DIR);
  Figures& f = kept.f;
  f.spans = spans;
  const fs::path project = folder / "tree.hxx";
  const fs::path designed = folder / "designed.hxx";
  std::wstring error;

  // The project as the engineer hands it in: entered, not yet designed, no layout rows.
  double t0 = CpuMs();
  {
    CObjectManager entered;
    if (!dw::CreatePipeObjectFromFile(entered, dw::platform::text::FromUtf8(DW_PROFILE3_FIXTURE), error, false))
      return Fail("the section project was not read: " + ToUtf8(error));
    TreeBuilder(entered).Build(spans, options.oneRoute);
    if (!dw::SavePipeDataFile(entered, dw::TextFromPath(project), 16, error))
      return Fail("the generated project was not written: " + ToUtf8(error));
  }
  f.writeMs = CpuMs() - t0;

  const auto wall0 = std::chrono::steady_clock::now();
  CObjectManager& store = *kept.store;
  t0 = CpuMs();
  if (!dw::CreatePipeObjectFromFile(store, dw::TextFromPath(project), error, false))
    return Fail(project.string() + " was not read: " + ToUtf8(error));
  f.readMs = CpuMs() - t0;
  dw::IdList webs;
  store.GetWebIdList(webs);
  int32_t web = 0;
  for (int32_t id : webs)
    if (store.GetWebObjectOriginal(id)->GetSubAttribute(L"webname") == L"Tree") web = id;
  if (web == 0) return Fail("the generated web is not in " + project.string());

  t0 = CpuMs();
  {
    CProfileSim engine{1};
    engine.SetRegKey(L"Software\\Bench");
    engine.SetSendMesWnd(&pane);
    if (engine.CalcScan(&store, web, L"") != 0) return Fail("the design stopped: " + LastMessages(pane, ui));
  }
  f.designMs = CpuMs() - t0;
  for (const std::wstring& text : pane.shownTexts)
    if (text.find(L"Error:") != std::wstring::npos) return Fail("the design reported: " + ToUtf8(text));

  // The group's rows replaced by the automatic layout of the whole web, stored as the layout
  // dialog stores them.
  const int32_t group = GroupOf(store, kGroupName);
  if (group == 0) return Fail("the project has no layout group OUTPROFILE");
  kept.group = group;
  t0 = CpuMs();
  {
    dw::IdList rows;
    store.GetProfilelayoutIdList(group, rows);
    for (int32_t id : rows) store.DeleteProfilelayoutObject(id);
    store.CreateProfilearea(group, {CKeyValue(L"order", L"1"), CKeyValue(L"pareawebid", std::to_wstring(web)),
                                    CKeyValue(L"pareastrouteid", L"0"), CKeyValue(L"pareaendrouteid", L"0")});
    CProfileDrawPage layout;
    ForTheViewer(layout);
    if (layout.CreateProfileLayout(&store, group, {}) != 1 || layout.GetLayoutSize() == 0)
      return Fail("the automatic layout failed: " + LastMessages(pane, ui));
    f.laidOutMs = CpuMs() - t0;
    f.rows = layout.GetLayoutSize();
    for (int i = 0; i < layout.GetLayoutSize(); ++i)
      if (store.CreateProfilelayout(group, dw::viewer::RvLayoutAttributes(*layout.GetLayoutDat(i))) == nullptr)
        return Fail("layout row " + std::to_string(i + 1) + " was not stored");
    f.pages = layout.GetLayoutDat(layout.GetLayoutSize() - 1)->GetPage();
  }
  f.layoutMs = CpuMs() - t0;

  t0 = CpuMs();
  if (!dw::SavePipeDataFile(store, dw::TextFromPath(designed), 16, error))
    return Fail("the designed project was not written: " + ToUtf8(error));
  f.saveMs = CpuMs() - t0;

  const std::wstring header = dw::TextFromPath(support / "header.dxf"), table = dw::TextFromPath(support / "table.dxf"),
                     blocks = dw::TextFromPath(support / "blocks.dxf");
  std::vector<double> times;
  std::vector<int> written;
  CProfileDrawPage& page = *kept.page;
  ForTheViewer(page);
  {
    CProfilePageRun run(page);
    for (int p = 1; p <= f.pages; ++p) {
      t0 = CpuMs();
      const bool built = page.CreatePageProfile(&store, group, p, L"", L"", dw::TextFromPath(support), nullptr, false);
      times.push_back(CpuMs() - t0);
      if (!built) return Fail("page " + std::to_string(p) + " was not built: " + LastMessages(pane, ui));
      if (options.dxf || (options.checkEvery > 0 && (p - 1) % options.checkEvery == 0)) {
        t0 = CpuMs();
        const fs::path file = folder / ("page" + std::to_string(p) + ".dxf");
        if (page.DxfOutProfile13(dw::TextFromPath(file), header, table, blocks) != 1)
          return Fail("page " + std::to_string(p) + ": the DXF was not written to " + file.string());
        f.dxfMs += CpuMs() - t0;
        written.push_back(p);
      }
    }
  }
  f.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count();
  for (double t : times) f.buildMs += t;
  std::vector<double> sorted = times;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
  f.medianMs = sorted[sorted.size() / 2];
  f.spread = dw::bench::PageSpread(times);

  if (options.checkEvery > 0) {
    std::string command = std::string(DW_PYTHON3) + " '" + DW_SECTION_BANDS_CHECKER + "' '" + designed.string() + "' OUTPROFILE";
    for (int p : written)
      if ((p - 1) % options.checkEvery == 0) {
        command += " " + std::to_string(p) + "='" + (folder / ("page" + std::to_string(p) + ".dxf")).string() + "'";
        ++f.checked;
      }
    std::fflush(stdout);
    const int status = std::system(command.c_str());
    if (status != 0) return Fail("the page checker found a mismatch on the " + std::to_string(f.checked) + " pages checked");
  }
  return true;
}

// Builds pages [first, last] of the project; their CPU time in `ms`.
bool BuildPages(Project& p, int first, int last, double& ms) {
  const std::wstring support = dw::TextFromPath(fs::path(DW_SUPPORT_DIR));
  for (int n = first; n <= last; ++n) {
    const double t0 = CpuMs();
    const bool built = p.page->CreatePageProfile(p.store.get(), p.group, n, L"", L"", support, nullptr, false);
    ms += CpuMs() - t0;
    if (!built) return Fail("page " + std::to_string(n) + " of " + std::to_string(p.f.spans) + " spans was not built");
  }
  return true;
}

// The automatic layout of the project's group laid out again (its rows not stored); CPU ms.
bool LayOut(Project& p, double& ms) {
  CProfileDrawPage layout;
  ForTheViewer(layout);
  const double t0 = CpuMs();
  const bool laid = layout.CreateProfileLayout(p.store.get(), p.group, {}) == 1;
  ms = CpuMs() - t0;
  if (!laid || layout.GetLayoutSize() != p.f.rows)
    return Fail("the layout of " + std::to_string(p.f.spans) + " spans laid out again gave " +
                std::to_string(layout.GetLayoutSize()) + " rows, not " + std::to_string(p.f.rows));
  return true;
}

// The layouts of `small` and `large` in turns, eight of each; their mean CPU ms.
bool LayoutsInTurns(Project& small, Project& large, double& smallMean, double& largeMean) {
  constexpr int kTurns = 8;
  smallMean = largeMean = 0;
  for (int turn = 0; turn < kTurns; ++turn) {
    double ms = 0;
    if (!LayOut(small, ms)) return false;
    smallMean += ms / kTurns;
    if (!LayOut(large, ms)) return false;
    largeMean += ms / kTurns;
  }
  return true;
}

// The pages of `small` and of `large` in turns (see the head of the file); the smaller web's
// passes and the larger web's total, ms.
bool PagesInTurns(Project& small, Project& large, std::vector<double>& smallPasses, double& largeTotal) {
  constexpr int kTurns = 8;
  CProfilePageRun largeRun(*large.page);
  for (int turn = 0; turn < kTurns; ++turn) {
    double pass = 0;
    {
      CProfilePageRun smallRun(*small.page);
      if (!BuildPages(small, 1, small.f.pages, pass)) return false;
    }
    smallPasses.push_back(pass);
    const int first = large.f.pages * turn / kTurns + 1, last = large.f.pages * (turn + 1) / kTurns;
    if (!BuildPages(large, first, last, largeTotal)) return false;
  }
  return true;
}

std::string Ratio(double now, double before) { return before > 0 ? dw::platform::text::ToUtf8(dw::FormatW(L"%.2f", now / before)) : "-"; }

// ---- the scaling run (--scaling)

// The section project with a tree of routes of 10 spans added (each route's two children
// starting at its top manhole) and its layout group over the
// whole web, in memory (no file written or read).
// With `trunk` the routes are a trunk line with a lateral joining at the top of every trunk route
// (spans / 20 pairs), the shape of a town's sewer.
bool TenSpanTree(int spans, Project& p, bool trunk) {
  std::wstring error;
  if (!dw::CreatePipeObjectFromFile(*p.store, dw::platform::text::FromUtf8(DW_PROFILE3_FIXTURE), error, false))
    return Fail("the section project was not read: " + ToUtf8(error));
  const int32_t web = TreeBuilder(*p.store).Build(spans, false, 10, trunk);
  p.group = GroupOf(*p.store, kGroupName);
  if (p.group == 0) return Fail("the project has no layout group OUTPROFILE");
  p.store->CreateProfilearea(p.group, {CKeyValue(L"order", L"1"), CKeyValue(L"pareawebid", std::to_wstring(web)),
                                       CKeyValue(L"pareastrouteid", L"0"), CKeyValue(L"pareaendrouteid", L"0")});
  p.f.spans = spans;
  return true;
}

// The section project with `webs` webs added, each a single route of `spans` spans and a name of
// its own, and one area of the layout group for each web, in order, in memory.
bool ManyWebs(int webs, int spans, Project& p) {
  std::wstring error;
  if (!dw::CreatePipeObjectFromFile(*p.store, dw::platform::text::FromUtf8(DW_PROFILE3_FIXTURE), error, false))
    return Fail("the section project was not read: " + ToUtf8(error));
  p.group = GroupOf(*p.store, kGroupName);
  if (p.group == 0) return Fail("the project has no layout group OUTPROFILE");
  TreeBuilder builder(*p.store);
  for (int w = 0; w < webs; ++w) {
    const int32_t web = builder.Build(spans, true, 0, false, L"Web " + std::to_wstring(w + 1));
    p.store->CreateProfilearea(p.group, {CKeyValue(L"order", std::to_wstring(w + 2)),
                                         CKeyValue(L"pareawebid", std::to_wstring(web)),
                                         CKeyValue(L"pareastrouteid", L"0"), CKeyValue(L"pareaendrouteid", L"0")});
  }
  p.f.spans = webs * spans;
  return true;
}

// The group's rows replaced by a new automatic layout, stored as the main program's layout dialog
// stores them: the old rows deleted and the new ones created in one transaction. CPU ms of the
// whole and of the storing.
bool LayOutAndStore(Project& p, double& ms, double& storeMs) {
  CObjectManager& store = *p.store;
  const double t0 = CpuMs();
  CProfileDrawPage layout;
  ForTheViewer(layout);
  if (layout.CreateProfileLayout(&store, p.group, {}) != 1 || layout.GetLayoutSize() == 0)
    return Fail("the automatic layout of " + std::to_string(p.f.spans) + " spans failed");
  const double t1 = CpuMs();
  store.BeginTransaction();
  dw::IdList old;
  store.GetProfilelayoutIdList(p.group, old);
  for (int32_t id : old)
    if (!store.DeleteProfilelayoutObject(id)) return Fail("layout row " + std::to_string(id) + " was not deleted");
  for (int i = 0; i < layout.GetLayoutSize(); ++i)
    if (store.CreateProfilelayout(p.group, dw::viewer::RvLayoutAttributes(*layout.GetLayoutDat(i))) == nullptr)
      return Fail("layout row " + std::to_string(i + 1) + " was not stored");
  store.CommitTransaction();
  ms = CpuMs() - t0;
  storeMs = CpuMs() - t1;
  if (p.f.rows != 0 && p.f.rows != layout.GetLayoutSize())
    return Fail("the layout of " + std::to_string(p.f.spans) + " spans gave " + std::to_string(layout.GetLayoutSize()) +
                " rows, not " + std::to_string(p.f.rows) + " as before");
  p.f.rows = layout.GetLayoutSize();
  return true;
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// The automatic layout of a tree of 10-span routes at `small` and 8 x `small` spans, its rows
// stored, in turns; then the design scan of the branched web at `scanSmall` and 5 x `scanSmall`
// spans in the test mode and each design mode, in turns. Prints the medians and their ratios.
bool Scaling(int small, int scanSmall, int turns) {
  bool met = true;
  for (const bool trunk : {false, true}) {
    Project a, b;
    if (!TenSpanTree(small, a, trunk) || !TenSpanTree(small * 8, b, trunk)) return false;
    std::vector<double> msA, msB, storeA, storeB;
    for (int turn = 0; turn < turns; ++turn) {
      double ms = 0, storeMs = 0;
      if (!LayOutAndStore(a, ms, storeMs)) return false;
      msA.push_back(ms), storeA.push_back(storeMs);
      if (!LayOutAndStore(b, ms, storeMs)) return false;
      msB.push_back(ms), storeB.push_back(storeMs);
    }
    const double ratio = Median(msB) / Median(msA);
    std::printf("layout of %s of 10-span routes, rows stored (median of %d turns, CPU):\n",
                trunk ? "a trunk with a lateral at every route" : "a binary tree", turns);
    std::printf("  %7d spans %6d rows %9.1f ms (storing %.1f)\n", a.f.spans, a.f.rows, Median(msA), Median(storeA));
    std::printf("  %7d spans %6d rows %9.1f ms (storing %.1f)\n", b.f.spans, b.f.rows, Median(msB), Median(storeB));
    std::printf("  x layout %.2f for x8 spans (goal at most 10)\n", ratio);
    met = met && ratio <= 10;
    std::fflush(stdout);
  }
  std::printf("design scan of the branched web (median of %d turns, CPU):\n", turns);
  std::printf("  %-9s %12s %12s %8s\n", "mode", "us/span", "us/span", "ratio");
  std::printf("  %-9s %12d %12d %8s\n", "", scanSmall, scanSmall * 5, "x5");
  dw::branched::Web webA = dw::branched::BuildBranched(scanSmall), webB = dw::branched::BuildBranched(scanSmall * 5);
  dw::CScriptedMessageOutput quiet;
  dw::CMessageOutputScope scope(quiet);
  auto scan = [&](dw::branched::Web& web, int32_t mode, double& ms) {
    quiet.shownTexts.clear();
    CProfileSim engine;
    if (mode < 0) engine.UseTestMode();
    const double t0 = CpuMs();
    const bool done = engine.CalcScan(web.store.get(), web.webId, L"") == 0;
    ms = CpuMs() - t0;
    // The copies the scan handed to the store are let go, as after every command (untimed).
    web.store->BeginTransaction();
    web.store->CommitTransaction();
    if (!done) return Fail("the design scan stopped: " + (quiet.shownTexts.empty() ? std::string("(no message)") : ToUtf8(quiet.shownTexts.back())));
    return true;
  };
  for (int32_t mode : {-1, 0, 1, 2, 3}) {
    dw::branched::SetMode(webA, mode < 0 ? 0 : mode);
    dw::branched::SetMode(webB, mode < 0 ? 0 : mode);
    std::vector<double> a, b;
    for (int turn = 0; turn < turns; ++turn) {
      double ms = 0;
      if (!scan(webA, mode, ms)) return false;
      a.push_back(ms * 1e3 / scanSmall);
      if (!scan(webB, mode, ms)) return false;
      b.push_back(ms * 1e3 / (scanSmall * 5));
    }
    const double perA = Median(a), perB = Median(b), ratio = perB * 5 / perA;
    std::printf("  %-9s %12.1f %12.1f %8.2f\n", mode < 0 ? "test" : ("mode " + std::to_string(mode)).c_str(), perA, perB,
                ratio);
    std::fflush(stdout);
    if (mode >= 0) met = met && perA <= 40 && perB <= 40 && ratio <= 5.5;
  }
  std::printf("  goal: at most 40 us a span in every design mode, ratio at most 5.5: %s\n", met ? "met" : "not met");
  return true;
}

// The automatic layout of a group with one area for each of many webs of one route, rows stored,
// at each size (webs of `routeSpans` spans) in turns; the medians and the ratio of the largest to
// the smallest. With `out` each size's laid-out project is written there (webs<W>x<S>.hxx).
bool WebsScaling(const std::vector<int>& sizes, int turns, const fs::path& out) {
  bool met = true;
  for (const int routeSpans : {10, 1}) {
    std::vector<std::unique_ptr<Project>> projects;
    for (int webs : sizes) {
      projects.push_back(std::make_unique<Project>());
      if (!ManyWebs(webs, routeSpans, *projects.back())) return false;
    }
    std::vector<std::vector<double>> ms(sizes.size());
    for (int turn = 0; turn < turns; ++turn)
      for (size_t i = 0; i < sizes.size(); ++i) {
        double whole = 0, storeMs = 0;
        if (!LayOutAndStore(*projects[i], whole, storeMs)) return false;
        ms[i].push_back(whole);
      }
    std::printf("layout of a group of webs of one %d-span route, one area a web, rows stored (median of %d turns, CPU):\n",
                routeSpans, turns);
    for (size_t i = 0; i < sizes.size(); ++i) {
      const double ratio = Median(ms[i]) / Median(ms[0]);
      std::printf("  %6d webs %7d spans %6d rows %10.1f ms  x%.2f for x%.0f webs\n", sizes[i], projects[i]->f.spans,
                  projects[i]->f.rows, Median(ms[i]), ratio, static_cast<double>(sizes[i]) / sizes[0]);
      if (sizes[i] == sizes[0] * 8) met = met && ratio <= 10;
    }
    std::fflush(stdout);
    if (!out.empty()) {
      fs::create_directories(out);
      for (size_t i = 0; i < sizes.size(); ++i) {
        std::wstring error;
        const fs::path file = out / ("webs" + std::to_string(sizes[i]) + "x" + std::to_string(routeSpans) + ".hxx");
        if (!dw::SavePipeDataFile(*projects[i]->store, dw::TextFromPath(file), 16, error))
          return Fail(file.string() + " was not written: " + ToUtf8(error));
      }
    }
  }
  std::printf("  goal: at most x10 for x8 webs: %s\n", met ? "met" : "not met");
  return true;
}

// The whole city of each size (bench/city.h), every web designed, with one layout area and one
// flow-report row a web, its layout group laid out automatically and the rows stored as the
// layout dialog stores them,
// written to the file (with "-<spans>" before the extension when there are several sizes): the
// projects the measuring scripts take to the started program (tools/city-outputs.sh).
bool WriteCities(const std::vector<int>& sizes, const fs::path& file) {
  for (const int spans : sizes) {
    dw::bench::city::City city = dw::bench::city::BuildCity(spans);
    Project p;
    p.store = std::move(city.store.store);
    // Every web designed, as the flow report needs.
    dw::IdList webs;
    p.store->GetWebIdList(webs);
    CProfileSim engine;
    for (const int32_t web : webs)
      if (engine.CalcScan(p.store.get(), web, L"") != 0) return Fail("the design of web " + std::to_string(web) + " stopped");
    p.store->BeginTransaction();
    p.store->CommitTransaction();
    dw::bench::city::UseShippedForms(*p.store);
    p.group = dw::bench::city::AddLayoutAreas(*p.store);
    dw::bench::city::AddFlowReportRows(*p.store);
    p.f.spans = city.spans;
    double ms = 0, storeMs = 0;
    if (!LayOutAndStore(p, ms, storeMs)) return false;
    fs::path out = file;
    if (sizes.size() > 1) out.replace_filename(file.stem().string() + "-" + std::to_string(spans) + file.extension().string());
    std::wstring error;
    if (!dw::SavePipeDataFile(*p.store, dw::TextFromPath(out), 16, error))
      return Fail(out.string() + " was not written: " + ToUtf8(error));
    std::printf("%s: %d webs, %d spans, %d layout rows (laid out and stored in %.0f ms CPU)\n", out.string().c_str(),
                city.webs, city.spans, p.f.rows, ms);
    std::fflush(stdout);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option.rfind("--sizes=", 0) == 0) {
      options.sizes = ParseSizes(option.substr(8));
      options.sizesGiven = true;
    } else if (option.rfind("--out=", 0) == 0) options.out = option.substr(6);
    else if (option == "--dxf") options.dxf = true;
    else if (option == "--route") options.oneRoute = true;
    else if (option.rfind("--check-every=", 0) == 0) options.checkEvery = std::max(1, std::atoi(option.c_str() + 14));
    else if (option == "--scaling") options.scaling = true;
    else if (option == "--webs") options.webs = true;
    else if (option.rfind("--turns=", 0) == 0) options.turns = std::max(1, std::atoi(option.c_str() + 8));
    else if (option.rfind("--city=", 0) == 0) options.city = ParseSizes(option.substr(7));
    else if (option.rfind("--write=", 0) == 0) options.write = option.substr(8);
    else {
      std::fprintf(stderr, "usage: %s [--sizes=1000,8000,64000] [--route] [--out=<folder>] [--dxf] [--check-every=K]\n"
                   "       %s --scaling [--sizes=8000,20000] [--turns=N]\n"
                   "       %s --webs [--sizes=800,1600,3200,6400] [--turns=N] [--out=<folder>]\n"
                   "       %s --city=10000,100000 --write=<file.hxx>\n",
                   argv[0], argv[0], argv[0], argv[0]);
      return 2;
    }
  }
  if (options.sizes.empty() || std::any_of(options.sizes.begin(), options.sizes.end(), [](int s) { return s < 10; })) {
    std::fprintf(stderr, "every size must be at least 10 spans\n");
    return 2;
  }
  // The process's manager (the store's library makes it) reads the shipped defaults.
  std::wstring message;
  if (gpObDefManager == nullptr ||
      !gpObDefManager->ReadDefFile(dw::TextFromPath(fs::path(DW_SUPPORT_DIR) / "zudata_default.txt"), message)) {
    std::fprintf(stderr, "the shipped defaults file was not read: %s\n", ToUtf8(message).c_str());
    return 1;
  }
  dw::SetUiLanguage(dw::Language::English);
  if (!options.city.empty()) {
    if (options.write.empty()) {
      std::fprintf(stderr, "--city needs --write=<file.hxx>\n");
      return 2;
    }
    dw::CScriptedMessageOutput pane;
    dw::CMessageOutputScope paneScope(pane);
    dw::CScriptedUserInterface ui;
    dw::CUserInterfaceScope uiScope(ui);
    if (WriteCities(options.city, options.write)) return 0;
    std::fprintf(stderr, "%s\n", LastMessages(pane, ui).c_str());
    return 1;
  }
  if (options.webs) {
    // --sizes gives the numbers of webs here.
    const std::vector<int> webs = options.sizesGiven ? options.sizes : std::vector<int>{800, 1600, 3200, 6400};
    dw::CScriptedMessageOutput pane;
    dw::CMessageOutputScope paneScope(pane);
    dw::CScriptedUserInterface ui;
    dw::CUserInterfaceScope uiScope(ui);
    return WebsScaling(webs, options.turns, options.out) ? 0 : 1;
  }
  if (options.scaling) {
    // --sizes gives the layout's smaller size and the design scan's smaller size.
    const int layoutSmall = options.sizes.size() == 2 ? options.sizes[0] : 8000;
    const int scanSmall = options.sizes.size() == 2 ? options.sizes[1] : 20000;
    dw::CScriptedMessageOutput pane;
    dw::CMessageOutputScope paneScope(pane);
    dw::CScriptedUserInterface ui;
    dw::CUserInterfaceScope uiScope(ui);
    return Scaling(layoutSmall, scanSmall, options.turns) ? 0 : 1;
  }
  const bool scratch = options.out.empty();
  const fs::path root = scratch ? fs::temp_directory_path() / ("dw_bench_section_project_" + std::to_string(::getpid()))
                                : options.out;

  std::printf("%7s %6s %6s %9s %9s %9s %9s %9s %8s %10s %9s %10s %7s %7s\n", "spans", "pages", "rows", "write ms",
              "read ms", "design ms", "layout ms", "save ms", "ms/page", "pages ms", "dxf ms", "wall ms", "x pages",
              "x layout");
  dw::CScriptedMessageOutput pane;
  dw::CMessageOutputScope paneScope(pane);
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope uiScope(ui);
  std::vector<Figures> done;
  std::unique_ptr<Project> previous;
  int status = 0;
  for (int spans : options.sizes) {
    const fs::path folder = root / ((options.oneRoute ? "route" : "tree") + std::to_string(spans));
    fs::remove_all(folder);
    fs::create_directories(folder);
    auto project = std::make_unique<Project>();
    if (!Measure(spans, options, folder, *project, pane, ui)) {
      status = 1;
      break;
    }
    const Figures& f = project->f;
    std::string pagesRatio = "-", layoutRatio = "-";
    for (const Figures& before : done)
      if (before.spans * 8 == f.spans) pagesRatio = Ratio(f.buildMs, before.buildMs), layoutRatio = Ratio(f.layoutMs, before.layoutMs);
    std::printf("%7d %6d %6d %9.0f %9.0f %9.0f %9.0f %9.0f %8.2f %10.0f %9.0f %10.0f %7s %7s\n", f.spans, f.pages, f.rows,
                f.writeMs, f.readMs, f.designMs, f.layoutMs, f.saveMs, f.medianMs, f.buildMs, f.dxfMs, f.wallMs,
                pagesRatio.c_str(), layoutRatio.c_str());
    std::printf("        read to last page: %.1f s CPU (%.1f s wall), peak resident %.0f MB%s\n",
                (f.readMs + f.designMs + f.layoutMs + f.saveMs + f.buildMs + f.dxfMs) / 1e3, f.wallMs / 1e3, PeakMb(),
                f.checked > 0 ? (", " + std::to_string(f.checked) + " pages held to the project by the checker").c_str() : "");
    std::printf("        pages: %s\n", f.spread.c_str());
    std::printf("        layout: %.1f ms laid out, %.1f ms its rows stored\n", f.laidOutMs, f.layoutMs - f.laidOutMs);
    if (previous && previous->f.spans * 8 == f.spans) {
      std::vector<double> passes;
      double largeTotal = 0;
      if (!PagesInTurns(*previous, *project, passes, largeTotal)) {
        std::fprintf(stderr, "%s\n", LastMessages(pane, ui).c_str());
        status = 1;
        break;
      }
      double sum = 0;
      for (double t : passes) sum += t;
      const double mean = sum / static_cast<double>(passes.size());
      const auto [least, most] = std::minmax_element(passes.begin(), passes.end());
      std::printf("        turns: %d spans %.0f ms a pass (%.0f-%.0f in %zu passes), %d spans %.0f ms: x pages %s\n",
                  previous->f.spans, mean, *least, *most, passes.size(), f.spans, largeTotal, Ratio(largeTotal, mean).c_str());
      double smallLayout = 0, largeLayout = 0;
      if (!LayoutsInTurns(*previous, *project, smallLayout, largeLayout)) {
        status = 1;
        break;
      }
      std::printf("        turns: layouts %.1f and %.1f ms (8 of each): x layout %s\n", smallLayout, largeLayout,
                  Ratio(largeLayout, smallLayout).c_str());
    }
    std::fflush(stdout);
    done.push_back(f);
    previous = std::move(project);
  }
  if (scratch) fs::remove_all(root);
  return status;
}
