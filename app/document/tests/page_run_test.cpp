// A run of pages (the section view's print or file output of many pages) builds every page from
// one reading of the project's format file and one route cache: a page then costs what it holds,
// whatever the size of the project. The pages are the same bytes as pages built one at a time,
// and a format written anew on disk (by the format editor, say) is read again at the next page.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/document/doc_layouts.h"
#include "app/document/tests/doc_test_support.h"
#include "app/document/tests/recording_window.h"
#include "base/files/path_text.h"
#include "drawing/page/draw_page.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/project_reader.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"
#include "solver/span/route_cache.h"
#include "test_support/scratch_folder.h"

namespace dw::doc::test {
namespace {

namespace fs = std::filesystem;

class PageRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = dw::test::ScratchFolder(DW_TEST_OUT);
    auto* defaults = new CObDefManager;
    std::wstring message;
    ASSERT_TRUE(defaults->ReadDefFile(TextFromPath(support / "zudata_default.txt"), message)) << U8(message);
    CObjectManager().ReSetDefManager(defaults);
    // The project's format ("sample.hxd") from a copy of the shipped form folder, which a test
    // may write.
    forms = folder / "form";
    fs::create_directories(forms);
    fs::copy_file(support / "form" / "sample.hxd", forms / "sample.hxd");
    settings.supportPaths[L"Support Folder"] = TextFromPath(support);
    settings.supportPaths[L"System setting File"] = TextFromPath(support / "hxsys.ini");
    settings.supportPaths[L"Longitudinal format Folder"] = TextFromPath(forms);
    settings.supportPaths[L"Vector index File"] = TextFromPath(support / "index.vp");
    settings.supportPaths[L"Vector data File"] = TextFromPath(support / "data.vp");
    auto store = std::make_unique<CObjectManager>();
    ASSERT_TRUE(dw::CreatePipeObjectFromFile(
        *store, TextFromPath(fs::path(DW_SOURCE_DIR) / "drawing/tests/data/pass/pass.hxx"), message, false))
        << U8(message);
    doc = std::make_unique<CHxDoc>(settings, &window);
    doc->SetObjectManager(std::move(store));
    pages = doc->Layouts().GetLayoutPageCount();
    ASSERT_EQ(pages, 20);
  }
  void TearDown() override {
    doc.reset();
    CObjectManager().ReSetDefManager(new CObDefManager);
  }

  CProfileDrawPage& Page() { return doc->Layouts().GetOutputPage(); }

  // Builds the page as the view's output does and writes it as DXF into the folder; the file's
  // bytes.
  std::string BuildAndWrite(int32_t page, const fs::path& into) {
    doc->Layouts().SetOutputPageNo(page);
    if (!doc->Layouts().CreatePageProfile(1)) {
      ADD_FAILURE() << "page " << page << ": " << (window.lines.empty() ? std::string() : U8(window.lines.back().text));
      return {};
    }
    fs::create_directories(into);
    const fs::path file = into / ("p" + std::to_string(page) + ".dxf");
    EXPECT_NE(Page().DxfOutProfile13(TextFromPath(file), TextFromPath(support / "header.dxf"),
                                     TextFromPath(support / "table.dxf"), TextFromPath(support / "blocks.dxf")),
              0)
        << page;
    return ReadWholeFile(file);
  }

  // The format file as the format editor leaves it after an edit: one band title changed, the
  // file's time moved on.
  void EditFormat(const std::string& from, const std::string& to) {
    const fs::path file = forms / "sample.hxd";
    const auto before = fs::last_write_time(file);
    std::string bytes = ReadWholeFile(file);
    const size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, from.size(), to);
    WriteWholeFile(file, bytes);
    fs::last_write_time(file, before + std::chrono::seconds(2));
  }

  const fs::path support{DW_SUPPORT_DIR};
  fs::path folder, forms;
  CRecordingSettings settings;
  CRecordingWindow window;
  std::unique_ptr<CHxDoc> doc;
  int32_t pages = 0;
};

// Pages built one at a time read the format file and index the store for the route cache at
// every page; the same pages built in a run read the file once and index once, and every page
// is the same DXF byte for byte.
TEST_F(PageRuns, ARunReadsTheFormatOnceAndIndexesOnceAndWritesTheSamePages) {
  std::vector<std::string> alone;
  const int readsBefore = Page().FormatFileReads();
  const uint64_t indexedBefore = solver::CRouteCache::IndexBuilds();
  for (int32_t page = 1; page <= pages; ++page) alone.push_back(BuildAndWrite(page, folder / "alone"));
  const int aloneReads = Page().FormatFileReads() - readsBefore;
  const uint64_t aloneIndexed = solver::CRouteCache::IndexBuilds() - indexedBefore;
  EXPECT_EQ(aloneReads, pages);
  EXPECT_GE(aloneIndexed, static_cast<uint64_t>(pages));

  std::vector<std::string> run;
  int runReads = 0;
  uint64_t runIndexed = 0;
  {
    CProfilePageRun scope(Page());
    const int reads = Page().FormatFileReads();
    const uint64_t indexed = solver::CRouteCache::IndexBuilds();
    for (int32_t page = 1; page <= pages; ++page) run.push_back(BuildAndWrite(page, folder / "run"));
    runReads = Page().FormatFileReads() - reads;
    runIndexed = solver::CRouteCache::IndexBuilds() - indexed;
  }
  std::printf("%d pages one at a time: %d format reads, %llu route cache indexes; in a run: %d, %llu\n", pages,
              aloneReads, static_cast<unsigned long long>(aloneIndexed), runReads,
              static_cast<unsigned long long>(runIndexed));
  EXPECT_EQ(runReads, 1);
  EXPECT_EQ(runIndexed, 1u);
  ASSERT_EQ(run.size(), alone.size());
  for (size_t i = 0; i < run.size(); ++i) {
    EXPECT_FALSE(run[i].empty()) << "page " << i + 1;
    EXPECT_TRUE(run[i] == alone[i]) << "page " << i + 1 << " differs from the page built alone";
  }
}

// The format editor saves the format while the pages are written, and again before the next
// print: the page after the save shows the new title, and the next run reads the file anew.
TEST_F(PageRuns, AFormatSavedOnDiskIsReadAgainWithinARunAndByTheNextRun) {
  const int reads = Page().FormatFileReads();
  {
    CProfilePageRun scope(Page());
    EXPECT_EQ(BuildAndWrite(1, folder / "first").find("Bottom"), std::string::npos);
    EXPECT_EQ(BuildAndWrite(2, folder / "first").find("Bottom"), std::string::npos);
    EXPECT_EQ(Page().FormatFileReads() - reads, 1);
    EditFormat("Invert", "Bottom");
    EXPECT_NE(BuildAndWrite(3, folder / "first").find("Bottom"), std::string::npos);
    EXPECT_NE(BuildAndWrite(4, folder / "first").find("Bottom"), std::string::npos);
    EXPECT_EQ(Page().FormatFileReads() - reads, 2);
  }
  EditFormat("Bottom", "Invert");
  {
    CProfilePageRun scope(Page());
    EXPECT_EQ(BuildAndWrite(3, folder / "second").find("Bottom"), std::string::npos);
    EXPECT_EQ(BuildAndWrite(4, folder / "second").find("Bottom"), std::string::npos);
  }
  EXPECT_EQ(Page().FormatFileReads() - reads, 3);
  // A run that starts over a file not changed since the last run reads it once all the same: the
  // run is the job, and nothing of the last job's reading is taken for granted.
  {
    CProfilePageRun scope(Page());
    BuildAndWrite(5, folder / "third");
    BuildAndWrite(6, folder / "third");
  }
  EXPECT_EQ(Page().FormatFileReads() - reads, 4);
}

}  // namespace
}  // namespace dw::doc::test
