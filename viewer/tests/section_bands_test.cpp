// The profile projects as the viewer opens them, every page of "OUTPROFILE" written as DXF and
// held against the project's own values by an outside reader (ezdxf, check_section_bands.py):
// the planned ground, invert and cover at every manhole with the web's digits inside their
// cells, a depth at every manhole, a pipe size in every row and the running distance along the
// row; for the three-page project also no value in the title columns. The reader's counts of
// every check, enforced or not, are in the test's output.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>
#include <filesystem>
#include <string>

#include "base/files/path_text.h"
#include "platform/text/codepage.h"
#include "viewer/model/output_runs.h"
#include "viewer/model/output_strings.h"
#include "viewer/model/ravid_doc.h"
#include "viewer/tests/viewer_fixture.h"
#include "platform/device/cairo_dc.h"

namespace dw::viewer::test {
namespace {

namespace fs = std::filesystem;

std::string RunReader(const std::string& command, int& status) {
  std::string out;
  if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
    char buffer[512];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    status = pclose(pipe);
  }
  return out;
}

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
  // The three-page project's rows and marks stand inside its format's room, so every check holds
  // there: no value reaches into the title columns, no text prints over another or crosses the
  // inner frame. The two-page one keeps the rows and marks the drawing's own goldens were drawn
  // with (their first manhole on the data area's edge, the start scale's datum-level text over
  // the frame's left line); its title, frame and overlap counts are reported. Every manhole's
  // "IL=" is held to its own invert in both.
  const struct {
    const char* fixture;
    const char* enforced;
  } cases[] = {{DW_PROFILE_FIXTURE, "values,presence,distance,leaders"},
               {DW_PROFILE3_FIXTURE, "values,presence,distance,titles,leaders,overlap,frame"}};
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
    const std::string report = RunReader(command, status);
    std::printf("%s: %d pages\n%s", source.filename().c_str(), pages, report.c_str());
    EXPECT_EQ(status, 0) << fixture << "\n" << report;
    EXPECT_NE(report.find("values    enforced texts compared: "), std::string::npos) << report;
  }
}

}  // namespace
}  // namespace dw::viewer::test

namespace dw::viewer::test {
namespace {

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

#include <cmath>

#include "base/text/format.h"
#include "drawing/entities/layout_dat.h"
#include "drawing/page/draw_page.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "records/kinds/record_classes.h"
#include "viewer/model/layout_dialog_model.h"

namespace dw::viewer::test {
namespace {

std::wstring Level(double v) { return dw::FormatW(L"%.2f", v); }

// One route of 500 spans (20 to 40 m, D600 at 1 per mille, a 2 cm drop at every tenth
// manhole, the cover between 1.0 and 2.0 m) added to the three-page project, laid out
// automatically over the shipped sample's room as the layout dialog's automatic placement lays
// it out, saved, opened by the viewer and every page written as DXF: the checker holds every
// page to the project, every text inside its page's frame and none over another.
TEST_F(SectionBands, AGeneratedRouteOf500SpansLaidOutAutomaticallyShowsTheProjectsValuesOnEveryPage) {
  CObjectManager store;
  std::wstring message;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, platform::text::FromUtf8(DW_PROFILE3_FIXTURE), message, false));
  dw::IdList webs;
  ASSERT_TRUE(store.GetWebIdList(webs));
  int32_t web = 0;
  for (int32_t id : webs)
    if (store.GetWebObjectOriginal(id)->GetSubAttribute(L"webname") == L"Sanitary") web = id;
  ASSERT_NE(web, 0);
  const int32_t route = dw::ObjectIdOf(*store.CreateRoute(web, 0, {CKeyValue(L"routenum", L"9")}));
  constexpr int kSpans = 500;
  std::vector<double> gl, upper, lower, length;
  double invert = 40.0;
  for (int i = 0; i < kSpans; ++i) {
    length.push_back(20.0 + (i * 7) % 21);
    upper.push_back(invert);
    invert = std::round((invert - length.back() * 0.001) * 100.0) / 100.0;
    lower.push_back(invert);
    if ((i + 1) % 10 == 0) invert -= 0.02;
  }
  // The ground over each manhole: its outgoing invert, the pipe (0.66 m outside) and the cover.
  for (int i = 0; i <= kSpans; ++i) {
    const double bottom = i < kSpans ? upper[static_cast<size_t>(i)] : lower.back();
    gl.push_back(std::round((bottom + 0.66 + 1.5 + 0.5 * std::sin(i / 5.0)) * 100.0) / 100.0);
  }
  std::vector<int32_t> nodes;
  for (int i = 0; i <= kSpans; ++i)
    nodes.push_back(dw::ObjectIdOf(*store.CreateNode(
        {CKeyValue(L"ndnewgl", Level(gl[static_cast<size_t>(i)])), CKeyValue(L"ndoldgl", Level(gl[static_cast<size_t>(i)] - 0.2)),
         CKeyValue(L"manholecode", L"1"), CKeyValue(L"mholeno", std::to_wstring(1000 + i))})));
  for (size_t i = 0; i < static_cast<size_t>(kSpans); ++i)
    store.CreateSpanNoarea(
        nodes[i], nodes[i + 1], route,
        {CKeyValue(L"order", std::to_wstring(i + 1)), CKeyValue(L"spno", std::to_wstring(i + 1)),
         CKeyValue(L"splength", Level(length[i])), CKeyValue(L"newgl", Level(gl[i])), CKeyValue(L"oldgl", Level(gl[i] - 0.2)),
         CKeyValue(L"uppercentinv", Level(upper[i])), CKeyValue(L"lowercentinv", Level(lower[i])),
         CKeyValue(L"uppercentcover", Level(gl[i] - upper[i] - 0.66)),
         CKeyValue(L"lowercentcover", Level(gl[i + 1] - lower[i] - 0.66)), CKeyValue(L"spslant", L"1.0"),
         CKeyValue(L"spsecrecname", L"D600"), CKeyValue(L"calcstylename", L"SV1")});
  // "OUTPROFILE" becomes the one area of the long route, laid out afresh.
  dw::IdList groups;
  ASSERT_TRUE(store.GetProfilearangIdList(groups));
  int32_t group = 0;
  for (int32_t id : groups)
    if (store.GetProfilearangObjectOriginal(id)->GetSubAttribute(L"parangname") == L"OUTPROFILE") group = id;
  ASSERT_NE(group, 0);
  dw::IdList rows;
  store.GetProfilelayoutIdList(group, rows);
  for (int32_t id : rows) ASSERT_TRUE(store.DeleteProfilelayoutObject(id));
  store.CreateProfilearea(group, {CKeyValue(L"order", L"1"), CKeyValue(L"pareawebid", std::to_wstring(web)),
                                  CKeyValue(L"pareastrouteid", std::to_wstring(route)),
                                  CKeyValue(L"pareaendrouteid", std::to_wstring(route))});
  CProfileDrawPage page;
  page.SetCallApp(CProfileDrawPage::CALLAPP_VIEWER);
  page.SetSupportFile(context.systemSettingFile);
  ui.shownMessages.clear();
  ASSERT_EQ(page.CreateProfileLayout(&store, group, {}), 1)
      << (ui.shownMessages.empty() ? std::string() : platform::text::ToUtf8(ui.shownMessages.back().text));
  ASSERT_GT(page.GetLayoutSize(), 50);
  for (int i = 0; i < page.GetLayoutSize(); ++i)
    ASSERT_TRUE(store.CreateProfilelayout(group, RvLayoutAttributes(*page.GetLayoutDat(i)))) << i;
  const fs::path out = folder / "long";
  fs::create_directories(out);
  const fs::path project = out / "long.hxx";
  std::wstring error;
  ASSERT_TRUE(dw::SavePipeDataFile(store, TextFromPath(project), 16, error)) << platform::text::ToUtf8(error);

  CRavidDoc doc(context, port);
  ASSERT_TRUE(doc.OnOpenDocument(TextFromPath(project)));
  ASSERT_TRUE(doc.ArePagesReady());
  const int32_t pages = doc.GetPageCount();
  ASSERT_EQ(pages, page.GetLayoutDat(page.GetLayoutSize() - 1)->GetPage());
  CRavidOutputTarget target(doc, files, &outlines);
  COutputFileSelData choice;
  choice.kind = kOutputDxf;
  choice.range = kOutputAllPages;
  choice.folder = TextFromPath(out);
  choice.baseFileName = L"page";
  choice.file = TextFromPath(out / "one.dxf");
  ASSERT_EQ(RunViewerOutput(target, choice, L"", {}).failedWrites, 0);
  std::string command = std::string(DW_PYTHON3) + " '" + DW_SECTION_BANDS_CHECKER + "' '" + project.string() + "' OUTPROFILE";
  for (int32_t p = 1; p <= pages; ++p)
    command += " " + std::to_string(p) + "='" + (out / ("page" + std::to_string(p) + ".dxf")).string() + "'";
  int status = -1;
  const std::string report = RunReader(command, status);
  std::printf("long.hxx: %d pages\n%s", pages, report.c_str());
  EXPECT_EQ(status, 0) << report;
}

}  // namespace
}  // namespace dw::viewer::test
