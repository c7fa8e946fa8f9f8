// The preview over the shipped sample after the bands dialog's OK has written a changed band
// value of the format (its bottom margin) back: the page the preview then draws holds every
// band's values at every manhole, as the section checker (ezdxf) finds them against the sample.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <map>

#include "drawing/page/draw_page.h"
#include "layouter/model/belt_dialog_model.h"
#include "layouter/model/format_document.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/preview_controller.h"
#include "layouter/model/setup_commands.h"
#include "layouter_fixture.h"
#include "keeper/files/project_writer.h"
#include "platform/device/cairo_dc.h"
#include "platform/text/codepage.h"

namespace {

namespace fs = std::filesystem;
namespace ly = dw::layouter;

ly::PreviewSupport BeltPreviewSupport(const fs::path& scratch) {
  const fs::path support = ly::test::SupportDir();
  ly::PreviewSupport s;
  s.sampleProject = dw::TextFromPath(support / "drawsample.hxf");
  s.hxsysIni = dw::TextFromPath(support / "hxsys.ini");
  s.vfontIndex = dw::TextFromPath(support / "index.vp");
  s.vfontData = dw::TextFromPath(support / "data.vp");
  s.supportFolder = dw::TextFromPath(support / "zudata_default.txt");
  s.temporaryBase = dw::TextFromPath(scratch);
  return s;
}

// The checker's report on the preview's page (its exit status on the last line).
std::string CheckedPreview(ly::CPreviewController& controller, const fs::path& scratch, const std::string& name) {
  CObjectManager* sample = controller.Builder().SampleStore();
  if (!sample) return "no sample";
  const fs::path support = ly::test::SupportDir();
  const fs::path page = scratch / (name + ".dxf");
  if (controller.Page().DxfOutProfile13(dw::TextFromPath(page), dw::TextFromPath(support / "header.dxf"),
                                        dw::TextFromPath(support / "table.dxf"), dw::TextFromPath(support / "blocks.dxf")) == 0)
    return "no page written";
  const fs::path project = scratch / (name + ".hxx");
  std::wstring error;
  if (!dw::SavePipeDataFile(*sample, dw::TextFromPath(project), 16, error)) return dw::platform::text::ToUtf8(error);
  const std::string command = std::string(DW_SYSTEM_PYTHON3) + " '" + DW_SECTION_BANDS_CHECKER + "' '" +
                              project.string() + "' OUTPROFILE 1='" + page.string() + "' 2>&1";
  std::string report;
  int status = -1;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) report.append(buffer, n);
    status = pclose(pipe);
  }
  return report + "exit " + std::to_string(status);
}

// Every attribute of the format record and of each band record, by record (-1 the format).
std::map<int32_t, std::map<std::wstring, std::wstring>> StoredBeltAttributes(ly::CFormatDocument& doc) {
  std::map<int32_t, std::map<std::wstring, std::wstring>> stored;
  dw::IdList bands;
  doc.GetDrawbeltdatIdList(bands, false);
  for (int32_t id : bands)
    for (const auto& [key, value] : doc.GetDrawbeltdatObjectOriginal(id)->GetSubAttribute()) stored[id][key] = value.str();
  dw::IdList formats;
  doc.GetDrawformdatIdList(formats);
  if (!formats.empty())
    for (const auto& [key, value] : doc.GetDrawformdatObjectOriginal(formats.front())->GetSubAttribute())
      stored[-1][key] = value.str();
  return stored;
}

struct BeltFormPreview : ::testing::Test {
  void SetUp() override {
    ly::test::ReadShippedDefaults();
    scratch = dw::test::ScratchFolder(DW_TEST_OUT);
    controller.Builder().SetSinks([&](const std::wstring& t) { lines.push_back(t); },
                                  [&](uint32_t id) { lines.push_back(ly::LoadLayouterString(id)); });
    controller.Model().SetClientSize(800, 600);
  }
  // The preview of the document held to its sample by the checker.
  void ExpectEveryBandValue(ly::CFormatDocument& doc, const std::string& name) {
    ASSERT_TRUE(controller.RefreshPreview(doc, L"/f/sample.hxd", BeltPreviewSupport(scratch), true, true))
        << (lines.empty() ? std::string() : dw::platform::text::ToUtf8(lines.back()));
    EXPECT_TRUE(dc.WritePng(scratch / (name + ".png")));
    const std::string report = CheckedPreview(controller, scratch, name);
    std::printf("%s\n", report.c_str());
    EXPECT_NE(report.find("values    enforced texts compared: 21, mismatches: 0"), std::string::npos) << report;
    EXPECT_NE(report.find("presence  enforced texts compared: 9, mismatches: 0"), std::string::npos) << report;
    EXPECT_NE(report.find("exit 0"), std::string::npos) << report;
  }
  dw::platform::device::CImageDC dc{1200, 900};
  ly::CPreviewController controller{dc};
  std::vector<std::wstring> lines;
  fs::path scratch;
};

TEST_F(BeltFormPreview, TheBottomMarginChangedByTheBandsDialogKeepsEveryBandValue) {
  ly::CFormatDocument doc;
  std::wstring message;
  ASSERT_TRUE(doc.ReadFormatFile(dw::TextFromPath(ly::test::SupportDir() / "form" / "sample.hxd"), message));
  const auto before = StoredBeltAttributes(doc);

  // The bands dialog's OK with only the bottom margin changed, from 10 to 12.5.
  ly::SetupCopies copies = ly::MakeSetupCopies(doc, ly::ID_VERTICAL_BANDS);
  ly::CBeltsDialogSession session;
  session.Begin(copies);
  EXPECT_DOUBLE_EQ(session.Fields().bottomMargin, 10.0);
  session.Fields().bottomMargin = 12.5;
  ASSERT_TRUE(session.Ok(copies));
  ly::WriteBackSetup(doc, ly::ID_VERTICAL_BANDS, copies, [&](const std::wstring& t) { lines.push_back(t); });

  // Only that value changed in the store: no band and no other value of the format.
  auto expected = before;
  expected[-1][L"beltbgap"] = L"12.5000000000000";
  EXPECT_EQ(StoredBeltAttributes(doc), expected);
  ExpectEveryBandValue(doc, "after_ok");

  // Saved and read again, the format draws the same.
  const fs::path saved = scratch / "margin.hxd";
  ASSERT_TRUE(doc.WriteFormatFile(dw::TextFromPath(saved), message)) << dw::platform::text::ToUtf8(message);
  ly::CFormatDocument reopened;
  ASSERT_TRUE(reopened.ReadFormatFile(dw::TextFromPath(saved), message)) << dw::platform::text::ToUtf8(message);
  EXPECT_DOUBLE_EQ(std::stod(StoredBeltAttributes(reopened)[-1][L"beltbgap"]), 12.5);
  ExpectEveryBandValue(reopened, "reopened");
}

}  // namespace
