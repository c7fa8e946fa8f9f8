// The preview over the shipped two-web sample: the layout rows it records, the layout a blank
// current name falls back to, a sample that can't be read, and the zoom commands and refresh
// rule of the view.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "sectionview/profile_view_model.h"
#include "drawing/page/draw_page.h"
#include "layouter/model/format_document.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/preview_commands.h"
#include "layouter/model/preview_controller.h"
#include "layouter_fixture.h"
#include "platform/device/cairo_dc.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/encoded_writer.h"
#include "platform/text/codepage.h"
#include "records/base/file_profile.h"

// Pango's font cache lives as long as the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

namespace fs = std::filesystem;
namespace ly = dw::layouter;

ly::PreviewSupport ShippedSupport(const fs::path& scratch) {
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

class Preview : public ::testing::Test {
 protected:
  void SetUp() override {
    ly::test::ReadShippedDefaults();
    // The profile fixture's format: a new format's zero scales and paper draw nothing useful.
    std::wstring message;
    ASSERT_TRUE(doc.ReadFormatFile(dw::TextFromPath(fs::path(DW_TEST_DATA) / "sample_format.hxd"), message));
    scratch = dw::test::ScratchFolder(DW_TEST_OUT);
    controller.Builder().SetSinks([this](const std::wstring& t) { lines.push_back(t); },
                                  [this](uint32_t id) { lines.push_back(ly::LoadLayouterString(id)); });
    controller.Model().SetClientSize(800, 600);
  }
  dw::platform::device::CImageDC dc{1200, 900};
  ly::CPreviewController controller{dc};
  ly::CFormatDocument doc;
  fs::path scratch;
  std::vector<std::wstring> lines;
};

TEST_F(Preview, TheOutputLayoutHoldsOneAreaPerWebAndTheRowsOfThePage) {
  ASSERT_TRUE(controller.RefreshPreview(doc, L"/f/new.hxdx", ShippedSupport(scratch), true, true))
      << (lines.empty() ? std::string() : dw::platform::text::ToUtf8(lines.back()));
  CObjectManager* sample = controller.Builder().SampleStore();
  ASSERT_NE(sample, nullptr);
  const int32_t layout = controller.Builder().FindLayoutIdByName(ly::kOutputLayoutName);
  ASSERT_NE(layout, 0);
  dw::IdList areas;
  sample->GetProfileareaIdList(layout, areas);
  ASSERT_EQ(areas.size(), 2u);
  int order = 0;
  for (int32_t id : areas) {
    const CProfilearea* area = sample->GetProfileareaObjectOriginal(id);
    EXPECT_EQ(area->GetSubAttributeInt(L"order", 0), ++order);
    EXPECT_EQ(area->GetSubAttribute(L"pareastrouteid"), L"0");
    EXPECT_EQ(area->GetSubAttribute(L"pareaendrouteid"), L"0");
  }
  dw::IdList rows;
  sample->GetProfilelayoutIdList(layout, rows);
  ASSERT_FALSE(rows.empty());
  const std::wstring stpos = sample->GetProfilelayoutObjectOriginal(rows.front())->GetSubAttribute(L"ploutstpos");
  ASSERT_NE(stpos.find(L'.'), std::wstring::npos);
  EXPECT_EQ(stpos.size() - stpos.find(L'.') - 1, 13u) << dw::platform::text::ToUtf8(stpos);
  // The project names the temporary copy as all four formats.
  const CProject* project = sample->GetProjectObjectOriginal();
  EXPECT_EQ(project->GetSubAttribute(L"curparangname"), L"OUTPROFILE");
  EXPECT_EQ(project->GetSubAttribute(L"drawforms"), doc.TemporaryFiles().back());
  EXPECT_EQ(project->GetSubAttribute(L"drawformv"), doc.TemporaryFiles().back());
  EXPECT_GT(controller.Page().GetEntSize(), 0);
  EXPECT_FALSE(controller.GetDrawingExtent().IsRectEmpty());
  // The copy was written at the version the document's name gives.
  CObjectManager copy;
  std::wstring message;
  ASSERT_TRUE(copy.CreatePipeObjectFromFile(doc.TemporaryFiles().back(), message, false));
  EXPECT_EQ(copy.GetProfileObject().GetDataver(), 16);
}

TEST_F(Preview, TheLastOldDirectionOfTheOutputLayoutIsCarried) {
  ASSERT_TRUE(controller.RefreshPreview(doc, L"/f/new.hxd", ShippedSupport(scratch), false, true));
  CObjectManager* sample = controller.Builder().SampleStore();
  const int32_t layout = controller.Builder().FindLayoutIdByName(ly::kOutputLayoutName);
  dw::IdList rows;
  sample->GetProfilelayoutIdList(layout, rows);
  ASSERT_FALSE(rows.empty());
  for (int32_t id : rows) sample->GetProfilelayoutObjectOriginal(id)->WriteSubAttribute(L"ploutdir", L"0");
  sample->GetProfilelayoutObjectOriginal(rows.back())->WriteSubAttribute(L"ploutdir", L"1");
  ASSERT_TRUE(controller.Builder().BuildOutputLayout(layout));
  rows.clear();
  sample->GetProfilelayoutIdList(layout, rows);
  ASSERT_FALSE(rows.empty());
  for (int32_t id : rows) EXPECT_EQ(sample->GetProfilelayoutObjectOriginal(id)->GetSubAttribute(L"ploutdir"), L"1");
}

TEST_F(Preview, ABlankCurrentLayoutNameUsesTheOutputLayout) {
  // A sample whose project names no layout at all, and whose only layout is another one.
  CObjectManager sample;
  std::wstring message;
  ASSERT_TRUE(sample.CreatePipeObjectFromFile(ShippedSupport(scratch).sampleProject, message, false));
  sample.GetProjectObjectOriginal()->WriteSubAttribute(L"curparangname", L"  ");
  dw::IdList groups;
  sample.GetProfilearangIdList(groups);
  for (int32_t id : groups) sample.GetProfilearangObjectOriginal(id)->WriteSubAttribute(L"parangname", L"OTHER");
  CFileProfile header = sample.GetProfileObject();
  sample.SetProfileObject(header);
  const fs::path file = scratch / "blank.hxf";
  // Written through the store's own writer at data version 13.
  {
    dw::CAtomicFile out;
    ASSERT_TRUE(out.Open(file, message));
    dw::CEncodedWriter w(out, 13, dw::TextFromPath(file));
    ASSERT_TRUE(sample.WritePipeObject(w, message, 13));
    ASSERT_TRUE(out.Commit(message));
  }
  ly::PreviewSupport support = ShippedSupport(scratch);
  support.sampleProject = dw::TextFromPath(file);
  ASSERT_TRUE(controller.RefreshPreview(doc, L"/f/new.hxd", support, true, true));
  EXPECT_EQ(controller.Builder().SampleStore()->GetProjectObjectOriginal()->GetSubAttribute(L"curparangname"),
            L"OUTPROFILE");
  EXPECT_GT(controller.Page().GetEntSize(), 0);
}

TEST_F(Preview, AnUnreadableSampleLeavesAnEmptyPageAndALine) {
  ASSERT_TRUE(controller.RefreshPreview(doc, L"/f/new.hxd", ShippedSupport(scratch), true, true));
  ASSERT_GT(controller.Page().GetEntSize(), 0);
  ly::PreviewSupport broken = ShippedSupport(scratch);
  dw::test::WriteWholeFile(scratch / "broken.hxf", "<?xml version = \"1.0\"?>\n<pipedata><project");
  broken.sampleProject = dw::TextFromPath(scratch / "broken.hxf");
  lines.clear();
  EXPECT_FALSE(controller.RefreshPreview(doc, L"/f/new.hxd", broken, true, false));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FALSE(lines[0].empty());
  EXPECT_EQ(controller.Builder().SampleStore(), nullptr);
  EXPECT_EQ(controller.Page().GetStore(), nullptr);
  EXPECT_EQ(controller.Page().GetEntSize(), 0);
  int32_t w = -1, h = -1;
  EXPECT_FALSE(controller.GetPaperSize(w, h));
  controller.Model().Render(true);  // draws the empty page: nothing of the deleted store is touched
  controller.Model().PrepareForPaint();
}

TEST_F(Preview, ZoomCommandsAndTheirCheckMarks) {
  auto& model = controller.Model();
  model.SetZoom(80);
  ly::ApplyPreviewCommand(model, ly::ID_VIEW_ZOOMIN);
  EXPECT_DOUBLE_EQ(model.GetZoom(), 100);
  model.SetZoom(0.012);
  ly::ApplyPreviewCommand(model, ly::ID_VIEW_ZOOMOUT);
  EXPECT_DOUBLE_EQ(model.GetZoom(), 0.01);
  const struct {
    int32_t command;
    double zoom;
  } presets[] = {{ly::ID_VIEW_ZOOM100, 1}, {ly::ID_VIEW_ZOOM200, 2}, {ly::ID_VIEW_ZOOM400, 4},
                 {ly::ID_VIEW_ZOOM800, 8}, {ly::ID_VIEW_ZOOM50, 0.5}, {ly::ID_VIEW_ZOOM25, 0.25}};
  for (const auto& p : presets) {
    ly::ApplyPreviewCommand(model, p.command);
    EXPECT_DOUBLE_EQ(model.GetZoom(), p.zoom);
  }
  EXPECT_TRUE(ly::IsPresetChecked(1.000005, ly::ID_VIEW_ZOOM100));
  EXPECT_FALSE(ly::IsPresetChecked(1.0001, ly::ID_VIEW_ZOOM100));
  EXPECT_FALSE(ly::IsPresetChecked(1, ly::ID_VIEW_ZOOMIN));
}

TEST_F(Preview, ViewUpdateRefitsAtTheNextPaintASetupDialogKeepsZoomAndOrigin) {
  const ly::PreviewSupport support = ShippedSupport(scratch);
  ASSERT_TRUE(controller.RefreshPreview(doc, L"/f/new.hxd", support, false, true));
  auto& model = controller.Model();
  model.PrepareForPaint();
  ASSERT_TRUE(model.IsFitted());
  const double fitted = model.GetZoom();
  model.SetZoom(fitted * 3);
  model.ScrollByPixels(40, -25);
  const dw::outputs::CPoint origin = model.GetViewportOrg();
  // After a setup dialog: rebuilt and drawn, zoom and origin kept through the next paint.
  ASSERT_TRUE(controller.RefreshPreview(doc, L"/f/new.hxd", support, true, false));
  model.PrepareForPaint();
  EXPECT_DOUBLE_EQ(model.GetZoom(), fitted * 3);
  EXPECT_EQ(model.GetViewportOrg().x, origin.x);
  EXPECT_EQ(model.GetViewportOrg().y, origin.y);
  // After View Update: the next paint fits again.
  ASSERT_TRUE(controller.RefreshPreview(doc, L"/f/new.hxd", support, true, true));
  EXPECT_FALSE(model.IsFitted());
  model.PrepareForPaint();
  EXPECT_TRUE(model.IsFitted());
  // Fitted again (the visible region is whole logical units, so the factor differs a little).
  EXPECT_NEAR(model.GetZoom(), fitted, fitted * 0.01);
}

TEST(DialogRules, ToolbarButtonsAtADisplayScale) {
  const struct {
    double scale;
    int32_t w, h;
  } cases[] = {{1.0, 40, 48}, {1.5, 26, 32}, {2.0, 20, 24}};
  for (const auto& c : cases) {
    const ly::ButtonSize size = ly::ToolbarButtonSize(c.scale);
    EXPECT_EQ(size.width, c.w) << c.scale;
    EXPECT_EQ(size.height, c.h) << c.scale;
  }
}

TEST(SupportMail, EveryPartIsPercentEncoded) {
  const std::wstring uri =
      ly::SupportMailUri(L"help desk@example.com", L"Ask about Dwlayouter", {L"A&B=C?", L"名前:", L"50% #1"});
  EXPECT_EQ(uri,
            L"mailto:help%20desk@example.com?subject=Ask%20about%20Dwlayouter&body=A%26B%3DC%3F%0D%0A"
            L"%E5%90%8D%E5%89%8D%3A%0D%0A50%25%20%231");
}

}  // namespace

#include <cstdio>

#include "keeper/files/project_writer.h"

namespace {

// The shipped sample format previewed over the shipped sample project, as the format editor
// opens it: the page written as DXF and the sample store (its rows and the format being edited)
// saved beside it, and the section checker holds the page to them: no text over another, none
// past the inner frame or in a title column, the scale symbol clear of the elevation marks,
// every band value at its manhole and every "IL=" its own manhole's invert.
TEST_F(Preview, TheShippedFormatPreviewsTheSampleWithNothingOverprinted) {
  std::wstring message;
  ly::CFormatDocument shipped;
  ASSERT_TRUE(shipped.ReadFormatFile(dw::TextFromPath(ly::test::SupportDir() / "form" / "sample.hxd"), message))
      << dw::platform::text::ToUtf8(message);
  ASSERT_TRUE(controller.RefreshPreview(shipped, L"/f/sample.hxd", ShippedSupport(scratch), true, true))
      << (lines.empty() ? std::string() : dw::platform::text::ToUtf8(lines.back()));
  CObjectManager* sample = controller.Builder().SampleStore();
  ASSERT_NE(sample, nullptr);
  // The preview's image, to look at.
  EXPECT_TRUE(dc.WritePng(scratch / "preview.png"));
  const fs::path support = ly::test::SupportDir();
  const fs::path page = scratch / "page1.dxf";
  ASSERT_NE(controller.Page().DxfOutProfile13(dw::TextFromPath(page), dw::TextFromPath(support / "header.dxf"),
                                              dw::TextFromPath(support / "table.dxf"),
                                              dw::TextFromPath(support / "blocks.dxf")),
            0);
  const fs::path project = scratch / "previewed.hxx";
  std::wstring error;
  ASSERT_TRUE(dw::SavePipeDataFile(*sample, dw::TextFromPath(project), 16, error)) << dw::platform::text::ToUtf8(error);
  const std::string command = std::string(DW_SYSTEM_PYTHON3) + " '" + DW_SECTION_BANDS_CHECKER + "' '" +
                              project.string() + "' OUTPROFILE --enforce=+gradients 1='" + page.string() + "' 2>&1";
  std::string report;
  int status = -1;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) report.append(buffer, n);
    status = pclose(pipe);
  }
  std::printf("%s", report.c_str());
  EXPECT_EQ(status, 0) << report;
  EXPECT_NE(report.find("overlap   enforced texts compared: "), std::string::npos) << report;
  // The gradient band shows the fall the sample's inverts and lengths give.
  EXPECT_NE(report.find("gradients enforced texts compared: "), std::string::npos) << report;
}

}  // namespace

namespace {

// A format whose band has a negative type (no kind of band has it): the preview's one line names
// the format file, the band by its order and title as the bands dialog lists them, and the type.
TEST_F(Preview, ABandOfNoKindIsNamedWithTheFormatFile) {
  std::string text = dw::test::ReadWholeFile(fs::path(DW_TEST_DATA) / "sample_format.hxd");
  const std::size_t band = text.find("<drawbeltdat id = \"106\">");
  const std::string type = "<dbdtype contents = \"0\"/>";
  const std::size_t at = text.find(type, band);
  ASSERT_LT(at, text.find("</drawbeltdat>", band));
  text.replace(at, type.size(), "<dbdtype contents = \"-5\"/>");
  const fs::path file = scratch / "negative band.hxd";
  dw::test::WriteWholeFile(file, text);
  ly::CFormatDocument broken;
  std::wstring message;
  ASSERT_TRUE(broken.ReadFormatFile(dw::TextFromPath(file), message)) << dw::platform::text::ToUtf8(message);
  lines.clear();
  EXPECT_FALSE(controller.RefreshPreview(broken, dw::TextFromPath(file), ShippedSupport(scratch), true, true));
  ASSERT_EQ(lines.size(), 1u);
  const std::string line = dw::platform::text::ToUtf8(lines[0]);
  EXPECT_EQ(line.rfind(file.string() + ": ", 0), 0u) << line;
  EXPECT_NE(line.find("1"), std::string::npos) << line;
  EXPECT_NE(line.find("計画地盤高 Planned GL"), std::string::npos) << line;
  EXPECT_NE(line.find(" -5 "), std::string::npos) << line;
}

}  // namespace
