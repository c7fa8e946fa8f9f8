// The SXF writer layer's contracts: one open file per call set, negative results with a message
// for refused calls, records checked against the tables, and the exchange file it writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "platform/sxf/sxf.h"

using namespace dw::platform::sxf;
namespace fs = std::filesystem;

namespace {

// Works for either call set, since the pop function is passed in. Popping also clears the error,
// so the text belongs to the last refusal since the previous pop. The 512 bytes are the least that
// SXFPopMsg accepts.
std::string SxfLayerMessage(int (*pop)(int*, char*)) {
  char message[512];
  int code = 0;
  pop(&code, message);
  return message;
}

// Makes the folder but not the file. The path has to be absolute because the open call refuses a
// relative one.
fs::path SxfScratch(const char* name) {
  const fs::path folder = fs::absolute(fs::path(DW_TEST_OUT) / "sxf");
  fs::create_directories(folder);
  return folder / name;
}

// One long sequence on a single open file: each step relies on the sheet and layer records that
// earlier steps did or did not write, so the order of the calls is part of the test.
TEST(SxfLayer, CallsOutOfOrderAreRefused) {
  const fs::path path = SxfScratch("order.sfc");
  EXPECT_LT(SXFwrite_table(kTableLayer, nullptr), 0);
  EXPECT_EQ("no file is open", SxfLayerMessage(SXFPopMsg));
  EXPECT_LT(SXFopen_part21("relative.sfc", 1, 0.001, 0.001, 0, 2, 1, "", "", "", nullptr), 0);
  ASSERT_EQ(0, SXFopen_part21(path.c_str(), 1, 0.001, 0.001, 0, 2, 1, "a", "b", "T", nullptr));
  EXPECT_LT(SXFopen_part21(path.c_str(), 1, 0.001, 0.001, 0, 2, 1, "a", "b", "T", nullptr), 0) << "one file at a time";
  // The other call set is free meanwhile.
  const fs::path other = SxfScratch("other.p21");
  EXPECT_EQ(0, SXFopen_AP202(other.c_str(), 1, 0.001, 0.001, 0, 2, 2, "a", "b", "T", nullptr));
  EXPECT_EQ(0, SXFclose_AP202());

  Line_Struct line{1, 1, 1, 1, 0, 0, 1, 1};
  EXPECT_LT(SXFwrite_next_feature("LINE", &line), 0);
  EXPECT_EQ("a feature before the sheet", SxfLayerMessage(SXFPopMsg));
  Sheet_Struct sheet{};
  std::strcpy(sheet.name, "S");
  EXPECT_EQ(0, SXFwrite_assembly_name(kAssemblySheet, &sheet));
  // The line names layer 1 while no layer record exists. The same record is accepted below once
  // the layer is written.
  EXPECT_LT(SXFwrite_next_feature("LINE", &line), 0) << "no layer yet";
  Layer_Struct layer{};
  std::strcpy(layer.name, "L");
  layer.lflag = 1;
  EXPECT_EQ(0, SXFwrite_table(kTableLayer, &layer));
  EXPECT_EQ(0, SXFwrite_next_feature("LINE", &line));
  // Each row breaks one field and keeps the others valid, so a refusal can have one cause only.
  // Layer 2 is refused because a single layer has been written.
  struct Refused {
    const char* name;
    Line_Struct line;
  } refused[] = {
      {"colour 17", {1, 17, 1, 1, 0, 0, 1, 1}},
      {"line type 0", {1, 1, 0, 1, 0, 0, 1, 1}},
      {"width 10", {1, 1, 1, 10, 0, 0, 1, 1}},
      {"layer 2", {2, 1, 1, 1, 0, 0, 1, 1}},
      {"not finite", {1, 1, 1, 1, 0, 0, std::numeric_limits<double>::infinity(), 1}},
  };
  for (const Refused& r : refused) EXPECT_LT(SXFwrite_next_feature("LINE", &r.line), 0) << r.name;
  EXPECT_LT(SXFwrite_next_feature("SPLINE", &line), 0);
  Text_Struct text{};
  text.layer = 1, text.color = 1, text.font = 1;
  std::strcpy(text.str, "T");
  EXPECT_LT(SXFwrite_next_feature("TEXT", &text), 0) << "no font yet";
  // Fills all 257 bytes, leaving no NUL within the buffer.
  std::memset(layer.name, 'x', sizeof layer.name);
  EXPECT_LT(SXFwrite_table(kTableLayer, &layer), 0) << "a name without its terminator";
  // The close succeeds although many calls were refused: a refused record does not count as a
  // failed write.
  EXPECT_EQ(0, SXFclose_part21());
  EXPECT_LT(SXFclose_part21(), 0);

  std::ifstream in(path);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_THAT(written, ::testing::StartsWith("ISO-10303-21;\nHEADER;\n"));
  // The instance numbers run from 1 to 3 without a gap, which shows that refused calls neither
  // wrote anything nor used up a number.
  EXPECT_THAT(written, ::testing::HasSubstr("DATA;\n#1=SHEET('S',0,0,0,0);\n#2=LAYER('L',1);\n"
                                            "#3=LINE(1,1,1,1,0.,0.,1.,1.);\nENDSEC;\nEND-ISO-10303-21;\n"));
}

TEST(SxfLayer, StringsEscapeQuotesAndJapanese) {
  const fs::path path = SxfScratch("strings.sfc");
  ASSERT_EQ(0, SXFopen_part21(path.c_str(), 1, 0.001, 0.001, 0, 2, 1, "O'Neil", "\x8a\xc7", "T", nullptr));
  EXPECT_EQ(0, SXFclose_part21());
  std::ifstream in(path);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_THAT(written, ::testing::HasSubstr("('O''Neil'),('\\X2\\7BA1\\X0\\')"));
}

}  // namespace
