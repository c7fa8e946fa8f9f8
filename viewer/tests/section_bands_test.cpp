// The profile projects as the viewer opens them, every page of "OUTPROFILE" written as DXF and
// held against the project's own values by an outside reader (ezdxf, check_section_bands.py):
// the planned ground, invert and cover at every manhole with the web's digits inside their
// cells, a depth at every manhole, a pipe size in every row and the running distance along the
// row, no value in the title columns, no text over another or outside the frame, the scale
// symbol clear of the elevation marks, both inverts and covers where a pipe drops and the planned
// ground at its change points. The reader's counts of every check, enforced or not, are in the
// test's output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>
#include <filesystem>
#include <string>

#include "drawing/page/draw_page.h"
#include "keeper/files/project_writer.h"
#include "base/files/path_text.h"
#include "drawing/page/draw_page.h"
#include "keeper/files/project_writer.h"
#include "platform/text/codepage.h"
#include "test_support/command_output.h"
#include "viewer/model/output_runs.h"
#include "viewer/model/output_strings.h"
#include "viewer/model/ravid_doc.h"
#include "viewer/tests/viewer_fixture.h"
#include "platform/device/cairo_dc.h"

namespace dw::viewer::test {
namespace {

namespace fs = std::filesystem;

class SectionBands : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    const fs::path support(DW_SUPPORT_SOURCE);
    context.supportFolder = TextFromPath(support);
    context.systemSettingFile = TextFromPath(support / "hxsys.ini");
    context.quickViewFile = TextFromPath(support / "zudata_view.hxd");
    files = {TextFromPath(support / "header.dxf"), TextFromPath(support / "table.dxf"),
             TextFromPath(support / "blocks.dxf"), TextFromPath(support / "hxsys.ini")};
  }
  RavidDocContext context;
  CRavidDocDefaultPort port;
  ViewerOutputFiles files;
  platform::device::CImageDC outlines{640, 480};
};

TEST_F(SectionBands, EveryManholeOfEveryPageShowsTheProjectsValues) {
  // Both projects' rows and marks stand inside their format's room, so every check of the
  // values and the layout holds on them: no value reaches into the title columns, no text prints
  // over another or crosses the inner frame, the scale symbol stands clear of the elevation marks,
  // every manhole's "IL=" is its own invert and every change point shows its planned ground.
  // Texts crossed by lines are counted only: the range-value rows above the datum line meet the
  // pipes where a pipe runs at their height, the sub-pipe laid in the trunk runs through its
  // "11.95" and the datum line through "615".
  const struct {
    const char* fixture;
    const char* enforced;
  } cases[] = {{DW_PROFILE_FIXTURE, "values,drops,changes,presence,distance,chainage,spans,titles,leaders,overlap,frame,marks"},
               {DW_PROFILE3_FIXTURE, "values,drops,changes,presence,distance,chainage,spans,titles,leaders,overlap,frame,marks"},
               // The format editor's designed two-web sample as shipped.
               {DW_SUPPORT_SOURCE "/drawsample.hxf", "values,drops,changes,presence,distance,chainage,spans,titles,leaders,overlap,frame,marks"}};
  for (const auto& [fixture, enforced] : cases) {
    const fs::path source(fixture);
    const fs::path out = folder / source.stem();
    fs::create_directories(out);
    const fs::path project = out / source.filename();
    fs::copy_file(source, project, fs::copy_options::overwrite_existing);
    if (fs::exists(source.parent_path() / "north.dxf"))
      fs::copy_file(source.parent_path() / "north.dxf", out / "north.dxf", fs::copy_options::overwrite_existing);
    CRavidDoc doc(context, port);
    ASSERT_TRUE(doc.OnOpenDocument(TextFromPath(project))) << fixture;
    ASSERT_TRUE(doc.ArePagesReady()) << fixture;
    const int32_t pages = doc.GetPageCount();
    ASSERT_GT(pages, 0) << fixture;
    CRavidOutputTarget target(doc, files, &outlines);
    COutputFileSelData choice;
    choice.kind = kOutputDxf;
    choice.range = kOutputAllPages;
    choice.folder = TextFromPath(out);
    choice.baseFileName = L"page";
    choice.file = TextFromPath(out / "one.dxf");
    ASSERT_EQ(RunViewerOutput(target, choice, L"", {}).failedWrites, 0) << fixture;
    std::string command = std::string(DW_PYTHON3) + " '" + DW_SECTION_BANDS_CHECKER + "' '" + project.string() +
                          "' OUTPROFILE --enforce=" + enforced;
    for (int32_t page = 1; page <= pages; ++page)
      command += " " + std::to_string(page) + "='" + (out / ("page" + std::to_string(page) + ".dxf")).string() + "'";
    int status = -1;
    const std::string report = dw::test::CommandOutputAndStatus(command, status);
    std::printf("%s: %d pages\n%s", source.filename().c_str(), pages, report.c_str());
    EXPECT_EQ(status, 0) << fixture << "\n" << report;
    EXPECT_NE(report.find("values    enforced texts compared: "), std::string::npos) << report;
  }
}

// The quick check of a branch lays out its flow path with the quick view format: route 1-1 and
// then the trunk it joins at its third manhole. The trunk does not continue the branch (it starts
// at its own top), so the two rows share the lower tier a row gap apart; the rows the viewer made
// are written out with the store and the checker holds every page to them.
TEST_F(SectionBands, TheQuickCheckOfABranchKeepsTheRowsOfOneTierApart) {
  CObjectManager store;
  std::wstring message;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, platform::text::FromUtf8(DW_PROFILE3_FIXTURE), message, false));
  dw::IdList webs;
  store.GetWebIdList(webs);
  int32_t web = 0, branch = 0;
  for (int32_t id : webs)
    if (store.GetWebObjectOriginal(id)->GetSubAttribute(L"webname") == L"Sanitary") web = id;
  ASSERT_NE(web, 0);
  dw::IdList routes;
  store.GetRouteIdList(web, routes);
  for (int32_t id : routes)
    if (store.GetRouteObjectOriginal(id)->GetSubAttribute(L"routenum") == L"1-1") branch = id;
  ASSERT_NE(branch, 0);
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"webcurrentrouteid", std::to_wstring(branch));
  const fs::path out = folder / "quick";
  fs::create_directories(out);
  const fs::path project = out / "quick.hxx";
  std::wstring error;
  ASSERT_TRUE(dw::SavePipeDataFile(store, TextFromPath(project), 16, error)) << platform::text::ToUtf8(error);
  fs::copy_file(fs::path(DW_PROFILE3_FIXTURE).parent_path() / "north.dxf", out / "north.dxf",
                fs::copy_options::overwrite_existing);

  RavidDocContext quick = context;
  quick.quickCheck = true;
  CRavidDoc doc(quick, port);
  ASSERT_TRUE(doc.OnOpenDocument(TextFromPath(project)));
  ASSERT_TRUE(doc.ArePagesReady());
  const int32_t pages = doc.GetPageCount();
  ASSERT_GT(pages, 0);
  CRavidOutputTarget target(doc, files, &outlines);
  COutputFileSelData choice;
  choice.kind = kOutputDxf;
  choice.range = kOutputAllPages;
  choice.folder = TextFromPath(out);
  choice.baseFileName = L"page";
  choice.file = TextFromPath(out / "one.dxf");
  ASSERT_EQ(RunViewerOutput(target, choice, L"", {}).failedWrites, 0);
  // The rows and the quick view format live in the viewer's store only: written beside the pages.
  const fs::path drawn = out / "drawn.hxx";
  ASSERT_TRUE(dw::SavePipeDataFile(doc, TextFromPath(drawn), 16, error)) << platform::text::ToUtf8(error);
  // Page 1 holds both routes on one tier, the trunk's row the format's row gap after the branch's.
  dw::IdList groups, rows;
  doc.GetProfilearangIdList(groups);
  int32_t group = 0;
  for (int32_t id : groups)
    if (doc.GetProfilearangObjectOriginal(id)->GetSubAttribute(L"parangname") == L"CHKPROFILE") group = id;
  ASSERT_NE(group, 0);
  doc.GetProfilelayoutIdList(group, rows);
  std::vector<std::pair<double, double>> first;  // start and end of the rows on page 1, tier 0
  for (int32_t id : rows) {
    const CProfilelayout* row = doc.GetProfilelayoutObjectOriginal(id);
    if (row->GetSubAttributeInt(L"ploutpage", 0) == 1 && row->GetSubAttributeInt(L"ploutsteps", 0) == 0)
      first.emplace_back(row->GetSubAttributeDouble(L"ploutstpos", 0), row->GetSubAttributeDouble(L"ploutendpos", 0));
  }
  std::sort(first.begin(), first.end());
  ASSERT_EQ(first.size(), 2u) << "the branch and the trunk on page 1's lower tier";
  const double gap = doc.GetDrawformdatObjectOriginal()->GetSubAttributeDouble(L"profilegap", 0);
  EXPECT_NEAR(first[1].first - first[0].second, gap, 0.01);
  // As on the profile projects, lines through texts are counted only ("11.95" of the sub-pipe laid
  // in the trunk, "615" on the datum line).
  std::string command = std::string(DW_PYTHON3) + " '" + DW_SECTION_BANDS_CHECKER + "' '" + drawn.string() +
                        "' CHKPROFILE --enforce=values,drops,changes,presence,titles,leaders,distance,overlap,frame,marks";
  for (int32_t page = 1; page <= pages; ++page)
    command += " " + std::to_string(page) + "='" + (out / ("page" + std::to_string(page) + ".dxf")).string() + "'";
  int status = -1;
  const std::string report = dw::test::CommandOutputAndStatus(command, status);
  std::printf("quick check of route 1-1: %d pages\n%s", pages, report.c_str());
  EXPECT_EQ(status, 0) << report;
}

}  // namespace
}  // namespace dw::viewer::test

namespace dw::viewer::test {
namespace {

// The quick check opens the shipped projects as they come (the sample not designed yet, the
// format editor's sample and the profile fixture naming no active web): each lays out its first
// web's flow path and draws a page that shows something, with no message. The pages of the
// designed two are written and held to the project.
TEST_F(SectionBands, TheQuickCheckDrawsThePageOfEveryShippedProjectWithoutAMessage) {
  constexpr const char* kQuickChecks = "values,changes,presence,titles,leaders,distance,chainage,spans,overlap,frame,marks";
  const struct {
    fs::path source;
    const char* enforced;  // empty: the values are not held (a project not designed)
  } cases[] = {{fs::path(DW_SUPPORT_SOURCE) / "sample" / "sample.hxx", ""},
               {fs::path(DW_SUPPORT_SOURCE) / "drawsample.hxf", kQuickChecks},
               {fs::path(DW_PROFILE_FIXTURE), kQuickChecks}};
  for (const auto& [source, enforced] : cases) {
    const fs::path out = folder / ("quick-" + source.stem().string());
    fs::create_directories(out);
    const fs::path project = out / source.filename();
    fs::copy_file(source, project, fs::copy_options::overwrite_existing);
    if (fs::exists(source.parent_path() / "north.dxf"))
      fs::copy_file(source.parent_path() / "north.dxf", out / "north.dxf", fs::copy_options::overwrite_existing);
    RavidDocContext quick = context;
    quick.quickCheck = true;
    ui.shownMessages.clear();
    CRavidDoc doc(quick, port);
    ASSERT_TRUE(doc.OnOpenDocument(TextFromPath(project))) << source;
    for (const auto& m : ui.shownMessages) ADD_FAILURE() << source << " said: " << platform::text::ToUtf8(m.text);
    ASSERT_TRUE(doc.ArePagesReady()) << source;
    ASSERT_GT(doc.GetPageCount(), 0) << source;
    const CProfileDrawPage* page = doc.ShowPage(1);
    ASSERT_NE(page, nullptr) << source;
    EXPECT_GT(page->GetEntSize(), 0) << source << ": an empty page";
    EXPECT_TRUE(ui.shownMessages.empty()) << source;
    if (*enforced == '\0') continue;
    CRavidOutputTarget target(doc, files, &outlines);
    COutputFileSelData choice;
    choice.kind = kOutputDxf;
    choice.range = kOutputAllPages;
    choice.folder = TextFromPath(out);
    choice.baseFileName = L"page";
    choice.file = TextFromPath(out / "one.dxf");
    ASSERT_EQ(RunViewerOutput(target, choice, L"", {}).failedWrites, 0) << source;
    // The rows the quick check made are in the document's store, not in the file: write it out.
    const fs::path laidOut = out / ("laid-out" + source.extension().string());
    std::wstring error;
    ASSERT_TRUE(dw::SavePipeDataFile(doc, TextFromPath(laidOut), source.extension() == ".hxf" ? 13 : 16, error));
    std::string command = std::string(DW_PYTHON3) + " '" + DW_SECTION_BANDS_CHECKER + "' '" + laidOut.string() +
                          "' CHKPROFILE --enforce=" + enforced;
    for (int32_t p = 1; p <= doc.GetPageCount(); ++p)
      command += " " + std::to_string(p) + "='" + (out / ("page" + std::to_string(p) + ".dxf")).string() + "'";
    int status = -1;
    const std::string report = dw::test::CommandOutputAndStatus(command, status);
    std::printf("%s (quick check)\n%s", source.filename().c_str(), report.c_str());
    EXPECT_EQ(status, 0) << source << "\n" << report;
  }
}

// A span without its calculation style cannot be drawn: its page is reported with the route and
// span that stopped it, gets no file and is counted; the other pages are written as before.
TEST_F(SectionBands, APageThatCannotBeBuiltIsNamedAndGetsNoFile) {
  std::string text = dw::test::ReadWholeFile(DW_PROFILE3_FIXTURE);
  // Span 19 starts page 2.
  const std::size_t span = text.find("<span id = \"19\"");
  ASSERT_NE(span, std::string::npos);
  const std::string style = "<calcstylename contents = \"SV1\"/>";
  const std::size_t at = text.find(style, span);
  ASSERT_LT(at, text.find("</span>", span));
  text.erase(at, style.size());
  const fs::path project = folder / "unstyled.hxx";
  std::ofstream(project, std::ios::binary) << text;
  CRavidDoc doc(context, port);
  ASSERT_TRUE(doc.OnOpenDocument(TextFromPath(project)));
  ASSERT_TRUE(doc.ArePagesReady());
  ASSERT_EQ(doc.GetPageCount(), 3);
  CRavidOutputTarget target(doc, files, &outlines);
  const fs::path out = folder / "out";
  fs::create_directories(out);
  COutputFileSelData choice;
  choice.kind = kOutputDxf;
  choice.range = kOutputAllPages;
  choice.folder = TextFromPath(out);
  choice.baseFileName = L"page";
  choice.file = TextFromPath(out / "one.dxf");
  ui.shownMessages.clear();
  const ViewerOutputResult result = RunViewerOutput(target, choice, L"", {});
  EXPECT_EQ(result.failedPages, (std::vector<int32_t>{2}));
  EXPECT_EQ(result.failedWrites, 1);
  EXPECT_TRUE(fs::exists(out / "page1.dxf"));
  EXPECT_FALSE(fs::exists(out / "page2.dxf")) << "no file for the page that failed";
  EXPECT_TRUE(fs::exists(out / "page3.dxf"));
  EXPECT_EQ(result.written.size(), 2u);
  ASSERT_FALSE(ui.shownMessages.empty());
  // The summary names the page, the route and span that stopped it, and why.
  const CSpan* unstyled = doc.GetSpanObjectOriginal(19);
  ASSERT_NE(unstyled, nullptr);
  const CRoute* route = doc.GetRouteObjectOriginal(static_cast<int32_t>(unstyled->GetRouteId()));
  ASSERT_NE(route, nullptr);
  const std::wstring where = L"Page 2: route " + route->GetSubAttribute(L"routenum") + L", span " +
                             unstyled->GetSubAttribute(L"spno") + L": ";
  ASSERT_EQ(result.failures.size(), 1u);
  // Whichever part of the page stopped first (a band, the laterals), the span that stopped it is
  // named with the reason.
  const std::wstring& failure = result.failures[0];
  EXPECT_EQ(failure.rfind(where, 0), 0u) << dw::platform::text::ToUtf8(failure);
  const std::wstring reason = L" The span has no calculation method.";
  EXPECT_TRUE(failure.size() > reason.size() && failure.compare(failure.size() - reason.size(), reason.size(), reason) == 0)
      << dw::platform::text::ToUtf8(failure);
  EXPECT_EQ(ui.shownMessages.back().text,
            L"These pages could not be built and were not written: 2\n" + result.failures[0]);
  EXPECT_EQ(ui.shownMessages.back().icon, MsgIcon::Warning);
  std::vector<std::wstring> said;
  for (const auto& m : ui.shownMessages) said.push_back(m.text);
  EXPECT_GE(said.size(), 2u) << "the page's own reason comes before the summary";
  for (const auto& m : said) std::printf("said: %s\n", platform::text::ToUtf8(m).c_str());
}

}  // namespace
}  // namespace dw::viewer::test

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "base/text/format.h"
#include "drawing/entities/layout_dat.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/layout_engine.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "records/kinds/record_classes.h"
#include "viewer/model/layout_dialog_model.h"
#include "solver/design/profile_sim.h"
#include "base/app/user_interface.h"

namespace dw::viewer::test {
namespace {

std::wstring Level(double v) { return dw::FormatW(L"%.2f", v); }
double Cm(double v) { return std::round(v * 100.0) / 100.0; }

// The checker's checks but the lines through the range-value rows' texts.
constexpr const char* kEveryCheckButRanges =
    "values,drops,changes,presence,titles,leaders,distance,chainage,spans,overlap,frame,lines,marks,routes";

// Networks made for the section checker inside the three-page project: routes of D600 at 1 per
// mille, the ground over each manhole its outgoing invert plus the pipe (0.66 m outside) and a
// cover between 1.0 and 2.0 m, so that the section's values are the project's own.
class GeneratedNetworks : public SectionBands {
 protected:
  void SetUp() override {
    SectionBands::SetUp();
    std::wstring message;
    ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, platform::text::FromUtf8(fixtureFile), message, false))
        << fixtureFile;
  }
  // The project the networks are entered into.
  std::string fixtureFile = DW_PROFILE3_FIXTURE;
  int32_t NewNode(double gl) {
    return dw::ObjectIdOf(*store.CreateNode({CKeyValue(L"ndnewgl", Level(gl)), CKeyValue(L"ndoldgl", Level(gl - 0.2)),
                                             CKeyValue(L"manholecode", L"1"),
                                             CKeyValue(L"mholeno", std::to_wstring(++manholes))}));
  }
  static double Ground(double invert, int k) { return Cm(invert + 0.66 + 1.5 + 0.5 * std::sin(k / 5.0)); }
  // A route of the given span lengths from a new top manhole at the invert `top`, ending in the
  // manhole `into` (whose ground and the invert of the pipe leaving it, `intoInvert`, are
  // given) or in a new one; a drop of `drop` metres at every `dropEvery`-th manhole. Returns
  // the route's nodes, top first.
  std::vector<int32_t> Route(int32_t web, int32_t connect, const wchar_t* number, const std::vector<double>& lengths,
                             double top, int32_t into = 0, double intoGl = 0, int dropEvery = 0, double drop = 0) {
    const int32_t route = dw::ObjectIdOf(*store.CreateRoute(web, connect, {CKeyValue(L"routenum", number)}));
    std::vector<double> upper, lower, gl;
    double invert = top;
    for (size_t i = 0; i < lengths.size(); ++i) {
      upper.push_back(invert);
      invert = Cm(invert - lengths[i] * 0.001);
      lower.push_back(invert);
      if (dropEvery != 0 && (i + 1) % static_cast<size_t>(dropEvery) == 0) invert = Cm(invert - drop);
    }
    for (size_t i = 0; i < lengths.size(); ++i) gl.push_back(Ground(upper[i], static_cast<int>(manholes + i)));
    gl.push_back(into != 0 ? intoGl : Ground(lower.back(), static_cast<int>(manholes + lengths.size())));
    std::vector<int32_t> nodes;
    for (size_t i = 0; i < lengths.size(); ++i) nodes.push_back(NewNode(gl[i]));
    nodes.push_back(into != 0 ? into : NewNode(gl.back()));
    for (size_t i = 0; i < lengths.size(); ++i)
      store.CreateSpanNoarea(
          nodes[i], nodes[i + 1], route,
          {CKeyValue(L"order", std::to_wstring(i + 1)), CKeyValue(L"spno", std::to_wstring(i + 1)),
           CKeyValue(L"splength", Level(lengths[i])), CKeyValue(L"newgl", Level(gl[i])),
           CKeyValue(L"oldgl", Level(gl[i] - 0.2)), CKeyValue(L"uppercentinv", Level(upper[i])),
           CKeyValue(L"lowercentinv", Level(lower[i])), CKeyValue(L"uppercentcover", Level(gl[i] - upper[i] - 0.66)),
           CKeyValue(L"lowercentcover", Level(gl[i + 1] - lower[i] - 0.66)), CKeyValue(L"spslant", L"1.0"),
           CKeyValue(L"spsecrecname", L"D600"), CKeyValue(L"calcstylename", L"SV1")});
    routes[number] = route;
    return nodes;
  }
  // A web as the store makes one: its digit records from the shipped defaults.
  int32_t NewWeb(const wchar_t* name) {
    return dw::ObjectIdOf(*store.CreateWeb(0, {CKeyValue(L"webname", name), CKeyValue(L"personname", L"Tanaka")}));
  }
  // "OUTPROFILE" gets the areas {web, first route, last route} in order (0, 0: the whole web),
  // laid out by the automatic placement over the shipped sample format; the project is saved,
  // the viewer opens it and writes every page as DXF, and the checker holds every page to it
  // (`enforced`: the checks that must hold; empty: the checker's own choice). Returns the number
  // of pages.
  int32_t LayOutWriteAndCheck(const std::string& name, const std::vector<std::array<int32_t, 3>>& areas,
                              const std::string& enforced = {}) {
    dw::IdList groups;
    store.GetProfilearangIdList(groups);
    int32_t group = 0;
    for (int32_t id : groups)
      if (store.GetProfilearangObjectOriginal(id)->GetSubAttribute(L"parangname") == L"OUTPROFILE") group = id;
    // A project that has never been laid out gets the group as the main program makes it.
    if (group == 0) group = dw::ObjectIdOf(*store.CreateProfilearang({CKeyValue(L"parangname", L"OUTPROFILE")}));
    EXPECT_NE(group, 0);
    dw::IdList rows;
    store.GetProfilelayoutIdList(group, rows);
    for (int32_t id : rows) EXPECT_TRUE(store.DeleteProfilelayoutObject(id));
    // The areas given replace the group's own (of the fixture, or of a layout before).
    dw::IdList oldAreas;
    store.GetProfileareaIdList(group, oldAreas);
    for (int32_t id : oldAreas) EXPECT_TRUE(store.DeleteProfileareaObject(id));
    int order = 0;
    for (const auto& [web, first, last] : areas)
      store.CreateProfilearea(group, {CKeyValue(L"order", std::to_wstring(++order)),
                                      CKeyValue(L"pareawebid", std::to_wstring(web)),
                                      CKeyValue(L"pareastrouteid", std::to_wstring(first)),
                                      CKeyValue(L"pareaendrouteid", std::to_wstring(last))});
    CProfileDrawPage page;
    page.SetCallApp(CProfileDrawPage::CALLAPP_VIEWER);
    page.SetSupportFile(context.systemSettingFile);
    ui.shownMessages.clear();
    if (page.CreateProfileLayout(&store, group, {}) != 1 || page.GetLayoutSize() == 0) {
      ADD_FAILURE() << "no layout: "
                    << (ui.shownMessages.empty() ? std::string() : platform::text::ToUtf8(ui.shownMessages.back().text));
      return 0;
    }
    for (int i = 0; i < page.GetLayoutSize(); ++i)
      EXPECT_TRUE(store.CreateProfilelayout(group, RvLayoutAttributes(*page.GetLayoutDat(i)))) << i;
    // Every route of the areas' webs is drawn: each of their spans stands in one row.
    std::set<int32_t> drawn;
    for (int i = 0; i < page.GetLayoutSize(); ++i) {
      const CProfileLayoutDat& row = *page.GetLayoutDat(i);
      std::vector<const CSpan*> spans;
      EXPECT_TRUE(dw::drawing::RowSpans(store, row.GetSTSpanID(), row.GetEndSpanID(), row.GetDir(), spans)) << i;
      for (const CSpan* span : spans) EXPECT_TRUE(drawn.insert(static_cast<int32_t>(span->GetObjectId())).second);
    }
    for (const auto& area : areas) {
      dw::IdList spans;
      store.GetSpanFromWeb(area[0], spans);
      for (int32_t id : spans) EXPECT_TRUE(drawn.count(id)) << "span " << id << " of web " << area[0] << " in no row";
    }
    const fs::path out = folder / name;
    fs::create_directories(out);
    const fs::path project = out / (name + ".hxx");
    std::wstring error;
    EXPECT_TRUE(dw::SavePipeDataFile(store, TextFromPath(project), 16, error)) << platform::text::ToUtf8(error);

    CRavidDoc doc(context, port);
    EXPECT_TRUE(doc.OnOpenDocument(TextFromPath(project)));
    EXPECT_TRUE(doc.ArePagesReady());
    const int32_t pages = doc.GetPageCount();
    EXPECT_EQ(pages, page.GetLayoutDat(page.GetLayoutSize() - 1)->GetPage());
    CRavidOutputTarget target(doc, files, &outlines);
    COutputFileSelData choice;
    choice.kind = kOutputDxf;
    choice.range = kOutputAllPages;
    choice.folder = TextFromPath(out);
    choice.baseFileName = L"page";
    choice.file = TextFromPath(out / "one.dxf");
    EXPECT_EQ(RunViewerOutput(target, choice, L"", {}).failedWrites, 0);
    std::string command = std::string(DW_PYTHON3) + " '" + DW_SECTION_BANDS_CHECKER + "' '" + project.string() + "' OUTPROFILE";
    if (!enforced.empty()) command += " --enforce=" + enforced;
    for (int32_t p = 1; p <= pages; ++p)
      command += " " + std::to_string(p) + "='" + (out / ("page" + std::to_string(p) + ".dxf")).string() + "'";
    int status = -1;
    const std::string report = dw::test::CommandOutputAndStatus(command, status);
    std::printf("%s: %d pages, %d rows\n%s", name.c_str(), pages, page.GetLayoutSize(), report.c_str());
    EXPECT_EQ(status, 0) << report;
    lastReport = report;
    lastProject = project;
    return pages;
  }

  void WriteAll(int32_t web, std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> values) {
    CWeb* record = store.GetWebObjectOriginal(web);
    for (const auto& [key, value] : values) record->WriteSubAttribute(key, value);
  }
  // The web designed as the main program's calculation designs it, with the sanitary web's
  // section group and velocity limits and the web's `extra` settings: the drawn values are the
  // design's. The calculation must succeed and say no error.
  void Design(int32_t web, std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> extra = {}) {
    WriteAll(web, {{L"wbsecgroupnamemain", L"G"}, {L"wbsecgroupnamesub", L"G"}, {L"wbminv", L"0.6"}, {L"wbmaxv", L"3"},
                   {L"wbstdv", L"1"}});
    WriteAll(web, extra);
    CScriptedMessageOutput pane;
    {
      CProfileSim engine{1};
      engine.SetRegKey(L"Software\\Test");
      engine.SetSendMesWnd(&pane);
      ASSERT_EQ(engine.CalcScan(&store, web, L""), 0);
    }
    for (const std::wstring& text : pane.shownTexts)
      EXPECT_EQ(text.find(L"Error:"), std::wstring::npos) << platform::text::ToUtf8(text);
  }
  // The span of the web leaving a node.
  int32_t SpanOf(int32_t web, int32_t upperNode) {
    dw::IdList spans;
    store.GetSpanFromWeb(web, spans);
    for (int32_t id : spans)
      if (static_cast<int32_t>(store.GetSpanObjectOriginal(id)->GetUpperNodeId()) == upperNode) return id;
    return 0;
  }

  // How many texts the checker compared for a check (-1: no such line).
  int Compared(const std::string& check) const {
    const std::size_t at = lastReport.find(check + " ");
    if (at == std::string::npos || lastReport.compare(at, check.size() + 1, check + " ") != 0) return -1;
    const std::size_t n = lastReport.find("texts compared: ", at);
    return n == std::string::npos ? -1 : std::atoi(lastReport.c_str() + n + 16);
  }

  CObjectManager store;
  int manholes = 1000;
  std::map<std::wstring, int32_t> routes;
  std::string lastReport;
  fs::path lastProject;
};

// One route of 500 spans of 20 to 40 m with a 2 cm drop at every tenth manhole.
TEST_F(GeneratedNetworks, ARouteOf500SpansLaidOutAutomaticallyShowsTheProjectsValuesOnEveryPage) {
  const int32_t web = NewWeb(L"Long");
  std::vector<double> lengths;
  for (int i = 0; i < 500; ++i) lengths.push_back(20.0 + (i * 7) % 21);
  Route(web, 0, L"9", lengths, 40.0, 0, 0, 10, 0.02);
  // No line runs through a text but through the range-value rows' texts, which stand in the
  // profile at the heights the format stacks them (counted apart, not enforced).
  EXPECT_EQ(LayOutWriteAndCheck("long", {{web, 0, 0}}, kEveryCheckButRanges), 84);
}

// A town in high ground: every level of these pages has four digits (the datum line, the
// elevation marks' ticks, the ground, invert and cover bands, the leaders' "IL="), and each
// text must keep inside the room the format gives it. Two webs laid out together over the
// shipped sample format:
//   High  one route of 60 spans falling from 1,350 m, designed by the calculation: the datum
//         text at the start of every tier stays inside the frame;
//   Deep  one route of 40 spans entered 7 m under the ground, so that the datum line of every
//         row is lowered at the row's first span: the shortened pipe in front of the row and
//         its leader stand at the row's first manhole as that manhole is drawn, over the
//         datum line, not down in the band block over the first manhole's values.
// With DW_WRITE_HIGH_GROUND set, the laid-out project is also written there (the project Ravid's
// journey exports, drawing/tests/data/highground/highground.hxx).
TEST_F(GeneratedNetworks, RoutesInHighGroundKeepTheirFourDigitLevelsInsideTheirRoom) {
  const int32_t high = NewWeb(L"High");
  std::vector<double> lengths;
  for (int i = 0; i < 60; ++i) lengths.push_back(20.0 + (i * 7) % 21);
  Route(high, 0, L"H", lengths, 1350.0);
  ASSERT_NO_FATAL_FAILURE(Design(high, {{L"wbtempcvflg", L"1"}, {L"wbtempcv", L"1.2"}}));

  const int32_t deep = NewWeb(L"Deep");
  const std::vector<int32_t> nodes = Route(deep, 0, L"D", std::vector<double>(40, 30.0), 1250.0);
  const double lower = 5.0;  // the ground this much higher over the same pipes
  for (int32_t node : nodes) {
    CNode* record = store.GetNodeObjectOriginal(node);
    record->WriteSubAttribute(L"ndnewgl", Level(record->GetSubAttributeDouble(L"ndnewgl", 0) + lower));
    record->WriteSubAttribute(L"ndoldgl", Level(record->GetSubAttributeDouble(L"ndoldgl", 0) + lower));
  }
  dw::IdList spans;
  store.GetSpanIdList(routes[L"D"], spans);
  for (int32_t id : spans) {
    CSpan* span = store.GetSpanObjectOriginal(id);
    for (const wchar_t* key : {L"newgl", L"oldgl", L"uppercentcover", L"lowercentcover"})
      span->WriteSubAttribute(key, Level(span->GetSubAttributeDouble(key, 0) + lower));
  }

  EXPECT_GE(LayOutWriteAndCheck("high", {{high, 0, 0}, {deep, 0, 0}}, kEveryCheckButRanges), 15);
  EXPECT_GT(Compared("frame"), 0) << lastReport;
  EXPECT_GT(Compared("overlap"), 0) << lastReport;
  if (const char* fixture = std::getenv("DW_WRITE_HIGH_GROUND")) {
    fs::copy_file(lastProject, fixture, fs::copy_options::overwrite_existing);
    std::printf("written: %s\n", fixture);
  }
}

// A web of a trunk and three branches (one a branch of a branch), entered with drops where they
// join and change points of the planned, the existing and both grounds, then designed: the
// automatic placement puts the longest chain first and routes that do not continue one another
// a row gap apart on one tier; the trunk runs over four sheets.
TEST_F(GeneratedNetworks, ABranchedWebLaidOutAutomaticallyShowsTheProjectsValuesOnEveryPage) {
  const int32_t web = NewWeb(L"Branched");
  const std::vector<int32_t> trunk = Route(web, 0, L"A", std::vector<double>(16, 30.0), 30.0);
  auto groundAt = [&](int32_t node) { return store.GetNodeObjectOriginal(node)->GetSubAttributeDouble(L"ndnewgl", 0); };
  auto invertLeaving = [&](size_t k) { return 30.0 - 0.03 * static_cast<double>(k); };
  // Each branch ends 30 cm over the invert of the trunk's pipe leaving the manhole it joins.
  const double a1Top = Cm(invertLeaving(3) + 0.30 + 0.185);
  const std::vector<int32_t> a1 =
      Route(web, routes[L"A"], L"A-1", {25, 35, 30, 40, 30, 25}, a1Top, trunk[3], groundAt(trunk[3]));
  Route(web, routes[L"A"], L"A-2", {30, 30, 30, 30}, Cm(invertLeaving(9) + 0.30 + 0.12), trunk[9], groundAt(trunk[9]));
  Route(web, routes[L"A-1"], L"A-1-1", {20, 20, 20}, Cm(a1Top - 0.06 + 0.30 + 0.06), a1[2], groundAt(a1[2]));
  const struct {
    int span;
    double dist, level;
    int type;
  } points[] = {{2, 12, 0, 0}, {5, 18, 0, 1}, {11, 9, 0, 2}};
  for (const auto& p : points) {
    const double gl = groundAt(trunk[static_cast<size_t>(p.span) - 1]) + 0.35;
    store.CreateGlChange(routes[L"A"], {CKeyValue(L"glspannum", std::to_wstring(p.span)), CKeyValue(L"glindist", Level(p.dist)),
                                        CKeyValue(L"glelev", Level(gl)), CKeyValue(L"gltype", std::to_wstring(p.type)),
                                        CKeyValue(L"glstationno", L"CP" + std::to_wstring(p.span))});
  }
  const double before = store.GetSpanObjectOriginal(SpanOf(web, trunk[5]))->GetSubAttributeDouble(L"uppercentinv", 0);
  ASSERT_NO_FATAL_FAILURE(Design(web));
  std::printf("the design moved the invert at the trunk's sixth manhole from %.2f to %.3f\n", before,
              store.GetSpanObjectOriginal(SpanOf(web, trunk[5]))->GetSubAttributeDouble(L"uppercentinv", 0));
  EXPECT_GE(LayOutWriteAndCheck("branched", {{web, 0, 0}}, kEveryCheckButRanges), 3);
}

// A network of its own, not one added to another project's: the three-page project's webs are
// removed (its catalogue, calculation style, section group and manhole stay), and two sanitary
// webs are entered, each a trunk with branches, drops and change points of the planned, the
// existing and both grounds, then designed by the calculation and laid out together in
// "OUTPROFILE" with the shipped sample format. North's trunk runs over three sheets. Every page
// Ravid writes is held to the project by the checker, drops and change points among its checks.
// With DW_WRITE_TWO_WEBS set, the laid-out project is also written there (the fixture that
// DrainWright's journey exports, drawing/tests/data/twowebs/twowebs.hxx).
TEST_F(GeneratedNetworks, TwoDesignedWebsLaidOutTogetherShowTheProjectsValuesOnEveryPage) {
  dw::IdList old;
  store.GetWebIdList(old);
  for (int32_t id : old) ASSERT_TRUE(store.DeleteWebObject(id)) << id;
  dw::IdList groups;
  store.GetProfilearangIdList(groups);
  for (int32_t group : groups) {
    dw::IdList rows;
    store.GetProfilelayoutIdList(group, rows);
    for (int32_t id : rows) ASSERT_TRUE(store.DeleteProfilelayoutObject(id));
  }
  auto groundAt = [&](int32_t node) { return store.GetNodeObjectOriginal(node)->GetSubAttributeDouble(L"ndnewgl", 0); };
  auto changePoint = [&](const wchar_t* route, int span, double dist, int type, double rise) {
    dw::IdList spans;
    const int32_t id = routes[route];
    store.GetSpanIdList(id, spans);
    const CSpan* on = store.GetSpanObjectOriginal(*std::next(spans.begin(), span - 1));
    // Given by its level ("glhilevel" 1, the level in "glinhi"), as an engineer enters a
    // surveyed point.
    const std::wstring level = Level(on->GetSubAttributeDouble(L"newgl", 0) + rise);
    store.CreateGlChange(id, {CKeyValue(L"glspannum", std::to_wstring(span)), CKeyValue(L"glindist", Level(dist)),
                              CKeyValue(L"glhilevel", L"1"), CKeyValue(L"glinhi", level), CKeyValue(L"glelev", level),
                              CKeyValue(L"gltype", std::to_wstring(type)),
                              CKeyValue(L"glstationno", std::wstring(route) + L"-CP" + std::to_wstring(span))});
  };

  const int32_t north = NewWeb(L"North");
  const std::vector<int32_t> n1 = Route(north, 0, L"N1", std::vector<double>(12, 40.0), 20.0, 0, 0, 4, 0.05);
  Route(north, routes[L"N1"], L"N1-1", {30, 30, 30, 30, 30}, 20.3, n1[4], groundAt(n1[4]));
  Route(north, routes[L"N1"], L"N1-2", {25, 25, 25}, 20.0, n1[8], groundAt(n1[8]));
  changePoint(L"N1", 2, 15, 0, 0.4);
  changePoint(L"N1", 6, 20, 1, -0.3);
  changePoint(L"N1", 10, 25, 2, 0.5);
  const int32_t south = NewWeb(L"South");
  const std::vector<int32_t> s1 = Route(south, 0, L"S1", std::vector<double>(8, 35.0), 18.0, 0, 0, 3, 0.04);
  Route(south, routes[L"S1"], L"S1-1", {30, 30, 30, 30}, 18.2, s1[3], groundAt(s1[3]));
  changePoint(L"S1", 3, 10, 2, 0.3);
  changePoint(L"S1", 5, 12, 0, -0.25);

  // Pipes laid 1.2 m under the ground at the least (the section kind's minimum cover, which the
  // spans use).
  store.GetSectionObjectOriginal(store.GetSectionId(L"FP"))->WriteSubAttribute(L"semincover", L"1.2");
  for (int32_t web : {north, south}) ASSERT_NO_FATAL_FAILURE(Design(web)) << web;

  CProject* project = store.GetProjectObjectOriginal();
  project->WriteSubAttribute(L"projectname", L"Two webs");
  project->WriteSubAttribute(L"activweb", std::to_wstring(north));
  store.GetWebObjectOriginal(north)->WriteSubAttribute(L"webcurrentrouteid", std::to_wstring(routes[L"N1"]));
  store.GetWebObjectOriginal(south)->WriteSubAttribute(L"webcurrentrouteid", std::to_wstring(routes[L"S1"]));
  // Lines through texts are counted, not enforced: the leader of the pipe beyond a row's end
  // (at a drop) can print its invert over the row's last pipe.
  const int32_t pages = LayOutWriteAndCheck("twowebs", {{north, 0, 0}, {south, 0, 0}},
                                            "values,drops,changes,presence,titles,leaders,distance,chainage,spans,"
                                            "overlap,frame,marks,routes");
  EXPECT_GE(pages, 4);
  // North's trunk is drawn on three sheets (the rows the layout made, as saved), and the checker
  // compared drops and change points.
  dw::IdList trunk;
  store.GetSpanIdList(routes[L"N1"], trunk);
  ASSERT_EQ(trunk.size(), 12u);
  std::set<int32_t> sheets;
  dw::IdList savedGroups;
  store.GetProfilearangIdList(savedGroups);
  for (int32_t group : savedGroups) {
    dw::IdList rows;
    store.GetProfilelayoutIdList(group, rows);
    for (int32_t id : rows) {
      const CProfilelayout* row = store.GetProfilelayoutObjectOriginal(id);
      const int32_t first = row->GetSubAttributeInt(L"ploutstspid", 0);
      if (std::find(trunk.begin(), trunk.end(), first) != trunk.end())
        sheets.insert(row->GetSubAttributeInt(L"ploutpage", 0));
    }
  }
  EXPECT_EQ(sheets.size(), 3u) << "North's trunk over three sheets";
  EXPECT_GT(Compared("drops"), 0) << lastReport;
  EXPECT_GT(Compared("changes"), 0) << lastReport;
  EXPECT_GT(Compared("leaders"), 0) << lastReport;
  if (const char* fixture = std::getenv("DW_WRITE_TWO_WEBS")) {
    fs::copy_file(lastProject, fixture, fs::copy_options::overwrite_existing);
    std::printf("written: %s\n", fixture);
  }
}
// The shipped sample project as a user first meets it: not yet designed. Both its webs are
// designed by the calculation with the sample's own settings, laid out together with the shipped
// sample format and held to the project: every band value, the running distance going on over
// the pages a route fills, the pipe size the shipped catalogue's plane text gives, every span's
// length.
class ShippedSample : public GeneratedNetworks {
 protected:
  ShippedSample() { fixtureFile = std::string(DW_SUPPORT_SOURCE) + "/sample/sample.hxx"; }
};

TEST_F(ShippedSample, DesignedAndLaidOutItShowsItsValuesOnEveryPage) {
  dw::IdList webs;
  store.GetWebIdList(webs);
  ASSERT_EQ(webs.size(), 2u);
  // The format chosen for both webs, as the layout dialog records it.
  CProject* project = store.GetProjectObjectOriginal();
  for (const wchar_t* key : {L"drawforms", L"drawformr"})
    project->WriteSubAttribute(key, TextFromPath(fs::path(DW_SUPPORT_SOURCE) / "form" / "sample.hxd"));
  std::vector<std::array<int32_t, 3>> areas;
  for (int32_t web : webs) {
    CScriptedMessageOutput pane;
    CProfileSim engine{1};
    engine.SetRegKey(L"Software\\Test");
    engine.SetSendMesWnd(&pane);
    ASSERT_EQ(engine.CalcScan(&store, web, L""), 0) << web;
    areas.push_back({web, 0, 0});
  }
  const int32_t pages = LayOutWriteAndCheck("sample", areas, kEveryCheckButRanges);
  EXPECT_GE(pages, 4);
  EXPECT_GT(Compared("chainage"), 0) << lastReport;
  EXPECT_GT(Compared("spans"), 0) << lastReport;
  // The shipped format's title is the format's own text on every page: no page number of the
  // first page stands on the others.
  for (int32_t p = 1; p <= pages; ++p) {
    const fs::path dxf = folder / "sample" / ("page" + std::to_string(p) + ".dxf");
    int status = -1;
    const std::string titles = dw::test::CommandOutputAndStatus(
        std::string(DW_PYTHON3) +
            " -c \"import ezdxf,sys; d=ezdxf.readfile(sys.argv[1], encoding='cp932'); "
            "print('|'.join(t.dxf.text for t in d.modelspace().query('TEXT') if 'PROFILE' in t.dxf.text))\" '" +
            dxf.string() + "'",
        status);
    EXPECT_EQ(status, 0) << titles;
    EXPECT_EQ(titles, "PROFILE\n") << "page " << p;
  }
  // With DW_WRITE_SAMPLE set, the designed and laid-out sample is written there, its format named
  // as the format folder holds it (drawing/tests/data/sample/sample.hxx, which the journeys of
  // Ravid and DrainWright open).
  if (const char* fixture = std::getenv("DW_WRITE_SAMPLE")) {
    for (const wchar_t* key : {L"drawforms", L"drawformr"}) project->WriteSubAttribute(key, L"sample.hxd");
    std::wstring error;
    ASSERT_TRUE(dw::SavePipeDataFile(store, platform::text::FromUtf8(fixture), 16, error)) << platform::text::ToUtf8(error);
    std::printf("written: %s\n", fixture);
  }

  // A project whose digit records hold the slope's digits only (as an older program wrote
  // them): the viewer takes the others from the shipped defaults, so that levels and inverts
  // print as in the project above (the checker falls back to the same defaults).
  for (int32_t web : webs) {
    dw::IdList ids;
    ASSERT_TRUE(store.GetDrawfigIdList(web, ids));
    for (int32_t id : ids) {
      CDrawfig* record = store.GetDrawfigObjectOriginal(id);
      std::vector<std::wstring> keys;
      for (const auto& [key, value] : record->GetSubAttribute()) keys.push_back(std::wstring(key));
      for (const std::wstring& key : keys)
        if (key != L"dfslfig") record->DeleteSubAttribute(key);
    }
  }
  EXPECT_GE(LayOutWriteAndCheck("sample-slope-digits", areas, kEveryCheckButRanges), 4);
  EXPECT_GT(Compared("leaders"), 0) << lastReport;
}

// A tree of three levels of tributaries in a town on a hillside, every level of four digits:
// trunk T of 36 spans from 1,204 m over several sheets, T-1 joining it at its 7th manhole, T-1-1
// joining T-1 and T-1-1-1 joining T-1-1 (a route number of seven characters), each with a drop
// where it joins, and a tributary of one span (T-2), a row of one span; spans are entered as a
// design leaves them. The checker holds every page, the running distance along the flow
// path on every sheet the trunk fills among its checks.
TEST_F(GeneratedNetworks, ATreeOfThreeTributaryLevelsInFourDigitLevelsShowsItsValuesOnEveryPage) {
  const int32_t web = NewWeb(L"Hillside");
  std::vector<double> lengths;
  for (int i = 0; i < 36; ++i) lengths.push_back(25.0 + (i * 11) % 26);
  const std::vector<int32_t> trunk = Route(web, 0, L"T", lengths, 1204.0, 0, 0, 5, 0.03);
  auto groundAt = [&](int32_t node) { return store.GetNodeObjectOriginal(node)->GetSubAttributeDouble(L"ndnewgl", 0); };
  auto invertLeaving = [&](int32_t node) {
    return store.GetSpanObjectOriginal(SpanOf(web, node))->GetSubAttributeDouble(L"uppercentinv", 0);
  };
  // Each tributary ends 20 cm over the invert of the pipe leaving the manhole it joins.
  const std::vector<int32_t> t1 =
      Route(web, routes[L"T"], L"T-1", {30, 35, 40, 30, 25, 30}, Cm(invertLeaving(trunk[6]) + 0.2 + 0.19), trunk[6],
            groundAt(trunk[6]));
  const std::vector<int32_t> t11 =
      Route(web, routes[L"T-1"], L"T-1-1", {20, 25, 30, 20}, Cm(invertLeaving(t1[3]) + 0.2 + 0.1), t1[3],
            groundAt(t1[3]));
  Route(web, routes[L"T-1-1"], L"T-1-1-1", {20, 20, 25}, Cm(invertLeaving(t11[2]) + 0.2 + 0.085), t11[2],
        groundAt(t11[2]));
  Route(web, routes[L"T"], L"T-2", {37.5}, Cm(invertLeaving(trunk[15]) + 0.25 + 0.0375), trunk[15],
        groundAt(trunk[15]));
  // Lines through texts are counted, not enforced: a pipe's leader over the next pipe down the
  // hillside.
  const int32_t pages = LayOutWriteAndCheck(
      "hillside", {{web, 0, 0}},
      "values,drops,changes,presence,titles,leaders,distance,chainage,spans,overlap,frame,marks,routes");
  EXPECT_GE(pages, 4);
  EXPECT_GT(Compared("drops"), 0) << lastReport;
  EXPECT_GT(Compared("chainage"), 0) << lastReport;
  if (const char* fixture = std::getenv("DW_WRITE_HILLSIDE")) {
    fs::copy_file(lastProject, fixture, fs::copy_options::overwrite_existing);
    std::printf("written: %s\n", fixture);
  }
}
// A second town, higher up and laid out with another web before it: "Pass", a trunk of 64 spans
// of 12 to 75 m from 2,486 m with a 6 cm drop at every third manhole (long spans next to short
// ones, so that some sheets end or start with a row of one span), two tributaries of the trunk,
// one with a tributary of its own and that one another (P-2-1-1, three levels), and "Valley", a
// web of one route of three spans laid out first. Every page is held to the project.
TEST_F(GeneratedNetworks, AHighPassOfLongAndShortSpansAfterAnotherWebShowsItsValuesOnEveryPage) {
  const int32_t valley = NewWeb(L"Valley");
  Route(valley, 0, L"V", {40, 45, 50}, 2210.0);
  const int32_t web = NewWeb(L"Pass");
  std::vector<double> lengths;
  for (int i = 0; i < 64; ++i) lengths.push_back(i % 5 == 4 ? 75.0 : 12.0 + (i * 13) % 30);
  const std::vector<int32_t> trunk = Route(web, 0, L"P", lengths, 2486.0, 0, 0, 3, 0.06);
  auto groundAt = [&](int32_t node) { return store.GetNodeObjectOriginal(node)->GetSubAttributeDouble(L"ndnewgl", 0); };
  auto invertLeaving = [&](int32_t node) {
    return store.GetSpanObjectOriginal(SpanOf(web, node))->GetSubAttributeDouble(L"uppercentinv", 0);
  };
  Route(web, routes[L"P"], L"P-1", {35, 30, 25}, Cm(invertLeaving(trunk[11]) + 0.15 + 0.09), trunk[11],
        groundAt(trunk[11]));
  const std::vector<int32_t> p2 = Route(web, routes[L"P"], L"P-2", {30, 40, 30, 20, 35},
                                        Cm(invertLeaving(trunk[30]) + 0.25 + 0.155), trunk[30], groundAt(trunk[30]));
  const std::vector<int32_t> p21 = Route(web, routes[L"P-2"], L"P-2-1", {25, 25, 30},
                                         Cm(invertLeaving(p2[2]) + 0.1 + 0.08), p2[2], groundAt(p2[2]));
  Route(web, routes[L"P-2-1"], L"P-2-1-1", {20, 30}, Cm(invertLeaving(p21[1]) + 0.12 + 0.05), p21[1],
        groundAt(p21[1]));
  const int32_t pages = LayOutWriteAndCheck(
      "pass", {{valley, 0, 0}, {web, 0, 0}},
      "values,drops,changes,presence,titles,leaders,distance,chainage,spans,overlap,frame,marks,routes");
  EXPECT_GE(pages, 6);
  EXPECT_GT(Compared("drops"), 0) << lastReport;
  EXPECT_GT(Compared("chainage"), 0) << lastReport;
  // With DW_WRITE_PASS set, the laid-out project is also written there (drawing/tests/data/pass).
  if (const char* fixture = std::getenv("DW_WRITE_PASS")) {
    fs::copy_file(lastProject, fixture, fs::copy_options::overwrite_existing);
    std::printf("written: %s\n", fixture);
  }
}
}  // namespace
}  // namespace dw::viewer::test
