// The main program's section pages as its longitudinal-section view writes them: the document
// builds each page of the group (CreatePageProfile with the program's support paths, the
// project's format found in the format folder) and the page's own writer writes it as DXF, as
// the view's Export > DXF does page by page. The section checker (ezdxf) holds every page to
// the project: a generated route of 500 spans laid out automatically with the shipped sample
// format, and the two designed webs of drawing/tests/data/twowebs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/document/doc_layouts.h"
#include "app/document/tests/doc_test_support.h"
#include "app/document/tests/recording_window.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "drawing/entities/layout_dat.h"
#include "drawing/page/draw_page.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"
#include "records/kinds/record_classes.h"
#include "test_support/command_output.h"
#include "test_support/scratch_folder.h"

namespace dw::doc::test {
namespace {

namespace fs = std::filesystem;

std::wstring Level(double v) { return FormatW(L"%.2f", v); }
double Cm(double v) { return std::round(v * 100.0) / 100.0; }

class SectionPages : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = dw::test::ScratchFolder(DW_TEST_OUT);
    // The shipped defaults, as the program reads them at its start: a web gets its digit records.
    auto* defaults = new CObDefManager;
    std::wstring message;
    ASSERT_TRUE(defaults->ReadDefFile(TextFromPath(support / "zudata_default.txt"), message))
        << platform::text::ToUtf8(message);
    CObjectManager().ReSetDefManager(defaults);
    settings.supportPaths[L"Support Folder"] = TextFromPath(support);
    settings.supportPaths[L"System setting File"] = TextFromPath(support / "hxsys.ini");
    settings.supportPaths[L"Longitudinal format Folder"] = TextFromPath(support / "form");
    settings.supportPaths[L"Vector index File"] = TextFromPath(support / "index.vp");
    settings.supportPaths[L"Vector data File"] = TextFromPath(support / "data.vp");
  }
  void TearDown() override { CObjectManager().ReSetDefManager(new CObDefManager); }

  // Opens the project in a document, builds and writes every page of "OUTPROFILE" as the view's
  // export does, and runs the checker on the pages with the checks named. Returns the pages.
  int32_t WriteEveryPageAndCheck(const fs::path& project, const std::string& enforced) {
    auto store = std::make_unique<CObjectManager>();
    std::wstring message;
    EXPECT_TRUE(dw::CreatePipeObjectFromFile(*store, TextFromPath(project), message, false));
    CHxDoc doc(settings, &window);
    doc.SetObjectManager(std::move(store));
    const int32_t pages = doc.Layouts().GetLayoutPageCount();
    EXPECT_GT(pages, 0);
    std::string command = std::string(DW_PYTHON3) + " '" + DW_SECTION_BANDS_CHECKER + "' '" + project.string() +
                          "' OUTPROFILE --enforce=" + enforced;
    for (int32_t page = 1; page <= pages; ++page) {
      doc.Layouts().SetOutputPageNo(page);
      if (!doc.Layouts().CreatePageProfile(1)) {
        ADD_FAILURE() << "page " << page << ": "
                      << (window.lines.empty() ? std::string() : platform::text::ToUtf8(window.lines.back().text));
        return 0;
      }
      const fs::path file = project.parent_path() / ("page" + std::to_string(page) + ".dxf");
      EXPECT_NE(doc.Layouts().GetOutputPage().DxfOutProfile13(TextFromPath(file), TextFromPath(support / "header.dxf"),
                                                    TextFromPath(support / "table.dxf"),
                                                    TextFromPath(support / "blocks.dxf")),
                0)
          << page;
      command += " " + std::to_string(page) + "='" + file.string() + "'";
    }
    int status = -1;
    report = dw::test::CommandOutputAndStatus(command, status);
    std::printf("%s: %d pages\n%s", project.filename().c_str(), pages, report.c_str());
    EXPECT_EQ(status, 0) << report;
    return pages;
  }

  const fs::path support{DW_SUPPORT_DIR};
  fs::path folder;
  CRecordingSettings settings;
  CRecordingWindow window;
  std::string report;
};

// One route of 500 spans of 20 to 40 m at 1 per mille with a 2 cm drop at every tenth manhole,
// added to the three-page project, laid out automatically in "OUTPROFILE" with the shipped
// sample format: 84 pages, every line clear of every text but those of the range-value rows.
TEST_F(SectionPages, ARouteOf500SpansWrittenPageByPageShowsTheProjectsValues) {
  CObjectManager store;
  std::wstring message;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, platform::text::FromUtf8(DW_PROFILE3_FIXTURE), message, false));
  const int32_t web = ObjectIdOf(*store.CreateWeb(0, {CKeyValue(L"webname", L"Long"), CKeyValue(L"personname", L"Tanaka")}));
  const int32_t route = ObjectIdOf(*store.CreateRoute(web, 0, {CKeyValue(L"routenum", L"9")}));
  std::vector<double> lengths, upper, lower, ground;
  double invert = 40.0;
  for (int i = 0; i < 500; ++i) {
    lengths.push_back(20.0 + (i * 7) % 21);
    upper.push_back(invert);
    invert = Cm(invert - lengths.back() * 0.001);
    lower.push_back(invert);
    if ((i + 1) % 10 == 0) invert = Cm(invert - 0.02);
  }
  // The ground over each manhole: its outgoing invert, the pipe (0.66 m outside) and a cover
  // between 1.0 and 2.0 m.
  for (int i = 0; i <= 500; ++i)
    ground.push_back(Cm((i < 500 ? upper[i] : lower.back()) + 0.66 + 1.5 + 0.5 * std::sin(i / 5.0)));
  std::vector<int32_t> nodes;
  for (int i = 0; i <= 500; ++i)
    nodes.push_back(ObjectIdOf(*store.CreateNode({CKeyValue(L"ndnewgl", Level(ground[i])),
                                                  CKeyValue(L"ndoldgl", Level(ground[i] - 0.2)),
                                                  CKeyValue(L"manholecode", L"1"),
                                                  CKeyValue(L"mholeno", std::to_wstring(1001 + i))})));
  for (int i = 0; i < 500; ++i)
    store.CreateSpanNoarea(
        nodes[i], nodes[i + 1], route,
        {CKeyValue(L"order", std::to_wstring(i + 1)), CKeyValue(L"spno", std::to_wstring(i + 1)),
         CKeyValue(L"splength", Level(lengths[i])), CKeyValue(L"newgl", Level(ground[i])),
         CKeyValue(L"oldgl", Level(ground[i] - 0.2)), CKeyValue(L"uppercentinv", Level(upper[i])),
         CKeyValue(L"lowercentinv", Level(lower[i])), CKeyValue(L"uppercentcover", Level(ground[i] - upper[i] - 0.66)),
         CKeyValue(L"lowercentcover", Level(ground[i + 1] - lower[i] - 0.66)), CKeyValue(L"spslant", L"1.0"),
         CKeyValue(L"spsecrecname", L"D600"), CKeyValue(L"calcstylename", L"SV1")});
  // "OUTPROFILE" becomes the one area of the web, laid out anew.
  IdList groups;
  store.GetProfilearangIdList(groups);
  int32_t group = 0;
  for (int32_t id : groups)
    if (store.GetProfilearangObjectOriginal(id)->GetSubAttribute(L"parangname") == L"OUTPROFILE") group = id;
  ASSERT_NE(group, 0);
  IdList rows;
  store.GetProfilelayoutIdList(group, rows);
  for (int32_t id : rows) ASSERT_TRUE(store.DeleteProfilelayoutObject(id));
  store.CreateProfilearea(group, {CKeyValue(L"order", L"1"), CKeyValue(L"pareawebid", std::to_wstring(web)),
                                  CKeyValue(L"pareastrouteid", L"0"), CKeyValue(L"pareaendrouteid", L"0")});
  CProfileDrawPage layout;
  CProfileDrawPage::set_support(TextFromPath(support).c_str());
  layout.SetSupportFile(TextFromPath(support / "hxsys.ini"));
  ASSERT_EQ(layout.CreateProfileLayout(&store, group, {}), 1);
  rows.clear();
  store.GetProfilelayoutIdList(group, rows);
  if (rows.empty()) {
    // The rows the layout made, as the layout dialog saves them.
    for (int i = 0; i < layout.GetLayoutSize(); ++i) {
      const CProfileLayoutDat& l = *layout.GetLayoutDat(i);
      auto real = [](double v) { return FormatW(L"%.13f", v); };
      ASSERT_TRUE(store.CreateProfilelayout(
          group, {CKeyValue(L"order", std::to_wstring(l.GetOrder())), CKeyValue(L"ploutpage", std::to_wstring(l.GetPage())),
                  CKeyValue(L"ploutstspid", std::to_wstring(static_cast<int32_t>(l.GetSTSpanID()))),
                  CKeyValue(L"ploutendspid", std::to_wstring(static_cast<int32_t>(l.GetEndSpanID()))),
                  CKeyValue(L"ploutdir", std::to_wstring(static_cast<int32_t>(l.GetDir()))),
                  CKeyValue(L"ploutsteps", std::to_wstring(static_cast<int32_t>(l.GetSteps()))),
                  CKeyValue(L"ploutaddleng", real(l.GetAddDist())), CKeyValue(L"ploutstpos", real(l.GetStPosition())),
                  CKeyValue(L"ploutdrawleng", real(l.GetLength())), CKeyValue(L"ploutendpos", real(l.GetEndPosition())),
                  CKeyValue(L"ploutdlhi", real(l.GetDlhi())), CKeyValue(L"ploutdlfix", l.IsDlFix() ? L"1" : L"0")}));
    }
  }
  const fs::path project = folder / "long.hxx";
  std::wstring error;
  ASSERT_TRUE(dw::SavePipeDataFile(store, TextFromPath(project), 16, error)) << platform::text::ToUtf8(error);
  EXPECT_EQ(WriteEveryPageAndCheck(project, "values,drops,presence,titles,leaders,distance,overlap,frame,lines,marks"), 84);
  EXPECT_NE(report.find("drops     enforced texts compared: 66,"), std::string::npos) << report;
}

// The two designed webs, eight pages: every check but the lines through texts (the leader of the
// pipe beyond a row's end can print its invert over the row's last pipe).
TEST_F(SectionPages, TwoDesignedWebsWrittenPageByPageShowTheProjectsValues) {
  const fs::path project = folder / "twowebs.hxx";
  fs::copy_file(fs::path(DW_SOURCE_DIR) / "drawing/tests/data/twowebs/twowebs.hxx", project);
  EXPECT_EQ(WriteEveryPageAndCheck(project, "values,drops,changes,presence,titles,leaders,distance,overlap,frame,marks"), 8);
  EXPECT_EQ(report.find("changes   enforced texts compared: 0,"), std::string::npos) << report;
}

}  // namespace
}  // namespace dw::doc::test

#include "sectionview/section_export.h"
#include "base/app/module.h"
#include "base/app/user_interface.h"

namespace dw::doc::test {
namespace {

// The document's pages as the section view's export loop walks them (the view's
// BuildPageForOutput and WritePage for DXF).
class CDocumentPages : public outputs::ISectionOutputPages {
 public:
  CDocumentPages(CHxDoc& doc, fs::path support) : m_doc(doc), m_support(std::move(support)) {}
  bool HasDocument() const override { return true; }
  int32_t PageCount() const override { return m_doc.Layouts().GetLayoutPageCount(); }
  bool BuildPageAt(int32_t page) override {
    m_doc.Layouts().SetOutputPageNo(page);
    return m_doc.Layouts().CreatePageProfile(1);
  }
  int WritePage(outputs::SectionOutputKind, const std::wstring& path, platform::device::CDC*) override {
    return m_doc.Layouts().GetOutputPage().DxfOutProfile13(path, TextFromPath(m_support / "header.dxf"),
                                                 TextFromPath(m_support / "table.dxf"),
                                                 TextFromPath(m_support / "blocks.dxf"));
  }
  void ShowHeldPage() override {}

 private:
  CHxDoc& m_doc;
  fs::path m_support;
};

// A span without its calculation method stops the page it starts (page 2 of the two webs): the
// export loop writes page 1, writes nothing for page 2 and stops there with a false result (the
// view then shows nothing more), and the message pane says which page could not be built, at
// which route and span and why.
TEST_F(SectionPages, AnExportStopsAtAPageThatCannotBeBuiltAndThePaneSaysWhereAndWhy) {
  CScriptedUserInterface ui;
  CUserInterfaceScope uiScope{ui};
  // The pane's words in English; the language the other tests run in comes back at the end.
  struct English {
    Language before = GetUiLanguage();
    English() { SetUiLanguage(Language::English); }
    ~English() { SetUiLanguage(before); }
  } english;
  auto store = std::make_unique<CObjectManager>();
  std::wstring message;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(
      *store, TextFromPath(fs::path(DW_SOURCE_DIR) / "drawing/tests/data/twowebs/twowebs.hxx"), message, false));
  // The first span of page 2's row loses its calculation method.
  IdList groups, rows;
  store->GetProfilearangIdList(groups);
  int32_t first = 0;
  for (int32_t group : groups) {
    rows.clear();
    store->GetProfilelayoutIdList(group, rows);
    for (int32_t id : rows)
      if (const CProfilelayout* row = store->GetProfilelayoutObjectOriginal(id); row->GetSubAttributeInt(L"ploutpage", 0) == 2)
        first = row->GetSubAttributeInt(L"ploutstspid", 0);
  }
  ASSERT_NE(first, 0);
  CSpan* span = store->GetSpanObjectOriginal(first);
  span->WriteSubAttribute(L"calcstylename", L"");
  const std::wstring where = L"route " +
                             store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()))->GetSubAttribute(L"routenum") +
                             L", span " + span->GetSubAttribute(L"spno");
  CHxDoc doc(settings, &window);
  doc.SetObjectManager(std::move(store));
  CDocumentPages pages(doc, support);
  outputs::SectionExportRequest request;
  request.path = TextFromPath(folder);
  request.baseName = L"page";
  request.extension = L".dxf";
  request.firstPage = 1;
  request.lastPage = pages.PageCount();
  ASSERT_EQ(request.lastPage, 8);
  const outputs::SectionExportResult result = outputs::WriteSectionOutputFiles(pages, request, L"", {});
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.written, std::vector<std::wstring>{TextFromPath(folder / "page1.dxf")});
  EXPECT_TRUE(fs::exists(folder / "page1.dxf"));
  for (int page = 2; page <= 8; ++page) EXPECT_FALSE(fs::exists(folder / ("page" + std::to_string(page) + ".dxf"))) << page;
  std::wstring said;
  for (const auto& line : window.lines)
    if (line.text.rfind(L"Page 2 could not be built.", 0) == 0) said = line.text;
  ASSERT_FALSE(said.empty()) << "no line for page 2";
  std::printf("the pane: %s\n", platform::text::ToUtf8(said).c_str());
  EXPECT_NE(said.find(L" " + where + L": "), std::wstring::npos) << platform::text::ToUtf8(said);
  const std::wstring reason = L" The span has no calculation method.";
  EXPECT_TRUE(said.size() > reason.size() && said.compare(said.size() - reason.size(), reason.size(), reason) == 0)
      << platform::text::ToUtf8(said);
}

}  // namespace
}  // namespace dw::doc::test

namespace dw::doc::test {
namespace {

// Every page of the projects an engineer meets first and of the generated networks, as the
// section view's export loop writes them under the names its dialog proposes: each file's name
// ends in ".dxf" (a dot in the project's name or a Japanese one included), and the checker holds
// every page to the project, the running distance going on along the flow path on every sheet,
// the pipe sizes and every span's length among its checks.
TEST_F(SectionPages, TheExportLoopWritesEveryPageOfTheShippedAndGeneratedProjectsAsTheyHoldThem) {
  CScriptedUserInterface ui;
  CUserInterfaceScope uiScope{ui};
  constexpr const char* kEvery =
      "values,drops,changes,presence,titles,leaders,distance,chainage,spans,overlap,frame,marks,routes";
  const struct {
    fs::path source;
    const char* name;      // the project's file name here
    const wchar_t* base;   // the base name the dialog proposes for it
    const char* enforced;
    int32_t pages;
  } cases[] = {
      {fs::path(DW_SOURCE_DIR) / "drawing/tests/data/sample/sample.hxx", "サンプル.hxx",
       L"サンプル(汚水) - 縦断図", kEvery, 5},
      // The format editor's designed sample as shipped.
      {fs::path(DW_SUPPORT_DIR) / "drawsample.hxf", "drawsample.hxf", L"drawsample(Sanitary) - Longitudinal Section",
       kEvery, 0},
      {fs::path(DW_SOURCE_DIR) / "drawing/tests/data/hillside/hillside.hxx", "hill.v2.hxx",
       L"hill.v2(Hillside) - Longitudinal Section", kEvery, 13},
      {fs::path(DW_SOURCE_DIR) / "drawing/tests/data/pass/pass.hxx", "峠.2024.hxx", L"峠.2024(Valley) - 縦断図",
       kEvery, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source.filename().string());
    const fs::path out = folder / c.source.stem();
    fs::create_directories(out);
    const fs::path project = out / fs::u8path(c.name);
    fs::copy_file(c.source, project, fs::copy_options::overwrite_existing);
    auto store = std::make_unique<CObjectManager>();
    std::wstring message;
    ASSERT_TRUE(dw::CreatePipeObjectFromFile(*store, TextFromPath(project), message, false)) << platform::text::ToUtf8(message);
    CHxDoc doc(settings, &window);
    doc.SetObjectManager(std::move(store));
    CDocumentPages pages(doc, support);
    outputs::SectionExportRequest request;
    request.path = TextFromPath(out);
    request.baseName = c.base;
    request.extension = outputs::SectionOutputExtension(outputs::SectionOutputKind::Dxf);
    request.firstPage = 1;
    request.lastPage = pages.PageCount();
    if (c.pages != 0) EXPECT_EQ(request.lastPage, c.pages);
    ASSERT_GT(request.lastPage, 0);
    window.lines.clear();
    const outputs::SectionExportResult result = outputs::WriteSectionOutputFiles(pages, request, L"", {});
    for (const auto& line : window.lines) std::printf("the pane: %s\n", platform::text::ToUtf8(line.text).c_str());
    EXPECT_TRUE(result.ok);
    ASSERT_EQ(result.written.size(), static_cast<size_t>(request.lastPage));
    std::vector<std::pair<int, fs::path>> numbered;
    for (size_t i = 0; i < result.written.size(); ++i) {
      const fs::path file = PathFromText(result.written[i]);
      EXPECT_EQ(file.filename(), PathFromText(c.base + std::to_wstring(i + 1) + L".dxf")) << file;
      EXPECT_TRUE(fs::exists(file)) << file;
      numbered.emplace_back(static_cast<int>(i) + 1, file);
    }
    std::string command = std::string(DW_PYTHON3) + " '" + DW_SECTION_BANDS_CHECKER + "' '" + project.string() +
                          "' OUTPROFILE --enforce=" + c.enforced;
    for (const auto& [page, file] : numbered) command += " " + std::to_string(page) + "='" + file.string() + "'";
    int status = -1;
    const std::string said = dw::test::CommandOutputAndStatus(command, status);
    std::printf("%s: %d pages\n%s", c.name, request.lastPage, said.c_str());
    EXPECT_EQ(status, 0) << said;
    // Each of these checks compared texts on the pages (a line "<check> enforced texts compared: <n>,").
    const std::string lines = "\n" + said;
    for (const std::string check : {"values", "presence", "distance", "chainage", "spans", "routes"}) {
      if (std::string(c.enforced).find(check) == std::string::npos) continue;
      const std::size_t line = lines.find("\n" + check + " ");
      ASSERT_NE(line, std::string::npos) << check << "\n" << said;
      const std::size_t count = lines.find("texts compared: ", line);
      ASSERT_NE(count, std::string::npos) << check << "\n" << said;
      EXPECT_GT(std::atoi(lines.c_str() + count + 16), 0) << check << "\n" << said;
    }
  }
}

}  // namespace
}  // namespace dw::doc::test
