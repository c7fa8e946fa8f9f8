// The BFO writer: pages collected in one file with one head, the elements' page, layer, line
// type and colour, ellipses, texts, and failures that drop the unfinished file. The records are
// read back by their documented layout (docs/bfo-file.md).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "base/app/user_interface.h"
#include "drawing/drawing_module.h"
#include "dxf_sample.h"
#include "platform/text/codepage.h"
#include "writers_fixture.h"

using namespace dw::drawing::test;
using dw::test::ReadWholeFile;
using dw::test::ScratchFolder;
using dw::test::WriteWholeFile;
namespace fs = std::filesystem;

namespace {

// One record of the file without its six-byte header. The offsets stored inside a record count
// from the start of the payload, so they index `payload` directly.
struct BfoRecord {
  int tag = 0;
  std::string payload;
  template <class T>
  T At(size_t offset) const {
    // Fields lie at unaligned offsets, such as the int32 at 1358, so the bytes are copied out
    // instead of cast in place. There is no range check: the caller must keep offset + sizeof(T)
    // within the payload.
    T v{};
    std::memcpy(&v, payload.data() + offset, sizeof v);  // the test machine is little-endian
    return v;
  }
  // Two steps: the int32 at pointerOffset gives where the string starts in the payload, and the
  // text runs from there to its NUL.
  std::string TextAt(size_t pointerOffset) const { return payload.c_str() + At<int32_t>(pointerOffset); }
  // Element records: the layer block (page, layer, line type code, colour) and the geometry.
  int16_t Layer(int i) const { return At<int16_t>(static_cast<size_t>(At<int32_t>(0)) + 2 * static_cast<size_t>(i)); }
  // Counts in whole doubles from byte 64, so Geometry(3) reads byte 88. Records that mix field
  // widths are read with At(64 + offset) instead.
  double Geometry(int i) const { return At<double>(64 + 8 * static_cast<size_t>(i)); }
};

// A wrong signature yields an empty list, which the tag comparison in the test then reports.
std::vector<BfoRecord> ReadBfo(const fs::path& file) {
  const std::string bytes = ReadWholeFile(file);
  std::vector<BfoRecord> records;
  if (bytes.compare(0, 8, "DWBFO600") != 0) return records;
  // Each header is a 2-byte tag and a 4-byte payload size. A first record of size 10 has its
  // payload at 14 and the next header at 24. Fewer than six remaining bytes end the loop.
  for (size_t at = 8; at + 6 <= bytes.size();) {
    uint16_t tag = 0;
    uint32_t size = 0;
    std::memcpy(&tag, bytes.data() + at, 2);
    std::memcpy(&size, bytes.data() + at + 2, 4);
    records.push_back({tag, bytes.substr(at + 6, size)});
    at += 6 + size;
  }
  return records;
}

std::vector<int> Tags(const std::vector<BfoRecord>& records) {
  std::vector<int> tags;
  for (const BfoRecord& r : records) tags.push_back(r.tag);
  return tags;
}

TEST(DrawingBfo, PagesCollectInOneFile) {
  const fs::path folder = ScratchFolder(DW_TEST_OUT);
  CObjectManager store;
  FillSamplePens(store);  // layers FRAME, PIPE and, for the pen without one, "0"
  AddA1Format(store);
  CProfileDrawPage page(&store);
  auto dotted = PenLine(0, 0, 10, 5, 1);
  dotted->SetDplayerdxf(L"PIPE");
  dotted->SetDpltypedxf(3);
  dotted->SetDplcolordxf(4);
  page.AddEnt(std::move(dotted));
  auto stray = PenLine(1, 1, 2, 2, 1);
  stray->SetDplayerdxf(L"NO SUCH LAYER");
  page.AddEnt(std::move(stray));
  auto ellipse = std::make_unique<CProfileEntArc>(CProfileEntPos(20, 30), 5.0, 2.0, 0.0, CProfileEntArc::kFullTurn, 0);
  ellipse->SetRotang(30);
  page.AddEnt(std::move(ellipse));
  page.AddEnt(std::make_unique<CProfileEntText>(CProfileEntPos(5, 5), L"管A", 0, SampleFont(), DrawPenType(0)));
  page.FinishEntities();

  const fs::path out = folder / "pages.bfo";
  // Carries the unfinished file from call to call: null before the first page, and null again once
  // the call flagged as last has finished it.
  void* handle = nullptr;
  EXPECT_EQ(1, page.BfoOutProfile(out.wstring(), handle, 1, true, false));
  EXPECT_FALSE(fs::exists(out)) << "the file takes its place only when finished";
  EXPECT_EQ(1, page.BfoOutProfile(out.wstring(), handle, 2, false, false));
  EXPECT_EQ(1, page.BfoOutProfile(out.wstring(), handle, 3, false, true));
  EXPECT_EQ(nullptr, handle);

  const std::vector<BfoRecord> records = ReadBfo(out);
  // Seven opening records appear once, then four per page in the order the entities were added
  // (two lines, ellipse, text), then two closing ones: 21 in all.
  std::vector<int> expected = {1, 2, 3, 4, 5, 6, 7};
  for (int p = 0; p < 3; ++p) expected.insert(expected.end(), {16, 16, 19, 21});
  expected.insert(expected.end(), {8, 0xFFFF});
  // Fatal on mismatch, because everything below picks records by position.
  ASSERT_EQ(expected, Tags(records));

  const BfoRecord& config = records[2];
  // The added terms are the strings with their NULs ("BASE COORDINATE" 16, "FRAME" 6, "PIPE" 5,
  // "0" 2) and three layer entries of 22 bytes, 1501 in total.
  EXPECT_EQ(1406 + 16 + 3 * 22 + 6 + 5 + 2, config.payload.size());
  EXPECT_DOUBLE_EQ(420.5, config.At<double>(2));
  EXPECT_EQ(841, config.At<int32_t>(1318));
  EXPECT_EQ(594, config.At<int32_t>(1322));
  EXPECT_EQ("BASE COORDINATE", config.TextAt(38));
  ASSERT_EQ(3, config.At<int16_t>(1356));
  const size_t entries = static_cast<size_t>(config.At<int32_t>(1358));
  EXPECT_EQ("FRAME", config.TextAt(entries + 4));
  EXPECT_EQ("PIPE", config.TextAt(entries + 22 + 4));
  EXPECT_EQ("0", config.TextAt(entries + 44 + 4));

  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE(p + 1);
    // Seven opening records, then four per page: the first lines are at 7, 11 and 15.
    const BfoRecord& line = records[7 + 4 * static_cast<size_t>(p)];
    EXPECT_EQ(p + 1, line.Layer(0));
    EXPECT_EQ(2, line.Layer(1)) << "PIPE";
    EXPECT_EQ(1, line.Layer(2)) << "dotted: code 1";
    EXPECT_EQ(4, line.Layer(3));
    EXPECT_DOUBLE_EQ(10, line.At<double>(64 + 26)) << "end x";
    const BfoRecord& stray = records[8 + 4 * static_cast<size_t>(p)];
    EXPECT_EQ(1, stray.Layer(1)) << "a layer of no pen";
    const BfoRecord& e = records[9 + 4 * static_cast<size_t>(p)];
    EXPECT_DOUBLE_EQ(5, e.Geometry(3));
    EXPECT_DOUBLE_EQ(2, e.Geometry(4));
    // 120 degrees in radians, which is the rotation of 30 set above plus 90.
    EXPECT_NEAR(2.094395, e.Geometry(5), 1e-6);
    const BfoRecord& text = records[10 + 4 * static_cast<size_t>(p)];
    // The literal is split because "A" is a hex digit and would otherwise be read as part of the
    // \xc7 escape.
    EXPECT_EQ("\x8a\xc7" "A", text.TextAt(64 + 138));
    EXPECT_EQ(dw::platform::text::ToCp932(dw::drawing::LoadDrawingString(dw::drawing::IDS_DEFAULT_FACE)),
              text.TextAt(64 + 134))
        << "a face left empty";
    EXPECT_EQ(1, text.At<int32_t>(64 + 142)) << "a TrueType text";
  }
}

TEST(DrawingBfo, FailuresDropTheUnfinishedFile) {
  const fs::path folder = ScratchFolder(DW_TEST_OUT);
  dw::CScriptedMessageOutput pane;
  dw::CMessageOutputScope scope(pane);
  const fs::path out = folder / "kept.bfo";
  // A marker content: a failed export must leave the file already at the target path untouched.
  WriteWholeFile(out, "earlier");
  {
    SCOPED_TRACE("no format on the first call");
    CObjectManager store;
    FillSamplePens(store);
    CProfileDrawPage page(&store);
    void* handle = nullptr;
    // First and last flags are both set, so this one call would make a complete file.
    EXPECT_EQ(0, page.BfoOutProfile(out.wstring(), handle, 1, true, true));
    EXPECT_EQ(nullptr, handle);
    ASSERT_EQ(1u, pane.shownTexts.size());
    EXPECT_THAT(pane.shownTexts[0], ::testing::StartsWith(L"ERR(101):"));
  }
  {
    SCOPED_TRACE("a folder that does not exist");
    CObjectManager store;
    CProfileDrawPage page(&store);
    void* handle = nullptr;
    EXPECT_EQ(0, page.BfoOutProfile((folder / "missing" / "x.bfo").wstring(), handle, 1, true, true));
    EXPECT_EQ(nullptr, handle);
  }
  EXPECT_EQ("earlier", ReadWholeFile(out));
  // The one entry is kept.bfo itself; a leftover temporary file would make it two.
  EXPECT_EQ(1, std::distance(fs::directory_iterator(folder), fs::directory_iterator())) << "no temporary file left";
}

}  // namespace
