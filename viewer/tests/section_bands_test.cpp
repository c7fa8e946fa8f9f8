// The profile projects as the viewer opens them, every page of "OUTPROFILE" written as DXF and
// held against the project's own values by an outside reader (ezdxf, check_section_bands.py):
// the planned ground, invert and cover at every manhole with the web's digits inside their
// cells, a depth at every manhole, a pipe size in every row and the running distance along the
// route. The reader's counts are in the test's output.
#include <gtest/gtest.h>

#include <cstdio>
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
  for (const char* fixture : {DW_PROFILE_FIXTURE, DW_PROFILE3_FIXTURE}) {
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
                          "' OUTPROFILE --enforce=values,presence,distance";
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
