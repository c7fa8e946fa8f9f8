// The bar of an import and its end: the lines of a web file move the bar between the import's
// steps, it only goes forward and is full at the end; a Cancel stops the import as a Cancel, not
// as an error, and leaves the project as it was.
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "intake/tests/web_fixture.h"
#include "test_support/store/store_records.h"

namespace dw::test {
namespace {

using namespace dw::intake;

const std::wstring kProgressKeys =
    L"1,disposaltype,webname,routenum,connectid,spno,splength,uppermholeno,lowermholeno\n";

// A web file of one route of `spans` spans, and the fixed-inflow key line after it (no data).
std::wstring LongWebFile(int32_t spans) {
  std::wstring text = kProgressKeys;
  for (int32_t i = 1; i <= spans; ++i)
    text += dw::FormatW(L"101,2,\"雨水\",\"1\",\"0\",%d,10.0,\"M%d\",\"M%d\"\n", i, i - 1, i);
  return text + L"3,order,webname,routenum,spno,mholeno,fxinq\n";
}

class ImportProgressTest : public WebTest {
 protected:
  int32_t Run(const std::filesystem::path& file) {
    CCsvImport reader;
    reader.SetOutputhandle(&log);
    reader.SetImportMode(1);
    reader.ImportWeb();
    reader.SetWebCsv(TextFromPath(file));
    reader.ImportFixinq();
    reader.SetFixInqCsv(TextFromPath(file));
    return reader.ImportCSV(store, false);
  }
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope uiScope{ui};
};

TEST_F(ImportProgressTest, TheWebLinesMoveTheBarForwardAndTheEndFillsIt) {
  ASSERT_EQ(Run(WriteText("long.csv", LongWebFile(400))), 0);
  const std::vector<int32_t>& at = ui.progressPositions;
  ASSERT_FALSE(at.empty());
  for (std::size_t i = 1; i < at.size(); ++i) EXPECT_LE(at[i - 1], at[i]) << i;
  EXPECT_EQ(at.back(), ui.progressUpper);
  // Within the web kind's first step the bar stands at many places, not at one.
  const int32_t step = ui.progressUpper / 14;
  std::vector<int32_t> within;
  for (int32_t position : at)
    if (position > 2 * step && position < 3 * step) within.push_back(position);
  EXPECT_GE(within.size(), 50u);
}

// The checks after the lines go through every web (flow ends, disposal types, area sets): at a
// city's size each takes seconds, and the bar moves within its step web by web.
TEST_F(ImportProgressTest, TheChecksAfterTheLinesMoveTheBarWebByWeb) {
  std::wstring text = kProgressKeys;
  for (int32_t w = 1; w <= 300; ++w)
    text += dw::FormatW(L"101,2,\"W%d\",\"1\",\"0\",1,10.0,\"A%d\",\"B%d\"\n", w, w, w);
  ASSERT_EQ(Run(WriteText("webs.csv", text + L"3,order,webname,routenum,spno,mholeno,fxinq\n")), 0);
  const std::vector<int32_t>& at = ui.progressPositions;
  for (std::size_t i = 1; i < at.size(); ++i) EXPECT_LE(at[i - 1], at[i]) << i;
  // The flow ends' step and the disposal types' step, each after the step of the lines.
  const int32_t step = ui.progressUpper / 14;
  for (const int32_t first : {3, 4}) {
    SCOPED_TRACE(first);
    std::vector<int32_t> within;
    for (int32_t position : at)
      if (position > first * step && position < (first + 1) * step) within.push_back(position);
    EXPECT_GE(within.size(), 50u);
  }
}

TEST_F(ImportProgressTest, ACancelIsLoggedAsACancelAndLeavesTheProject) {
  const std::vector<std::string> before = StoreRecordLines(store);
  ui.cancelAtPosition = 0;  // the first step after the web kind's lines sees it
  EXPECT_EQ(Run(WriteText("long.csv", LongWebFile(20))), -1);
  EXPECT_EQ(Count(Text(IDS_IMPORT_CANCELLED)), 1);
  EXPECT_EQ(Count(Text(IDS_IMPORT_ABORTED)), 0);
  EXPECT_EQ(Count(Text(IDS_IMPORT_DONE)), 0);
  EXPECT_EQ(StoreRecordLines(store), before);
}

}  // namespace
}  // namespace dw::test
