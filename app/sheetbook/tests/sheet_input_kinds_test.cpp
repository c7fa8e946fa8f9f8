// The flow report's readers given a name where no file stands (a named pipe, a folder, a
// device, a socket, a link to a pipe): the layout form and the table each refuse at once, saying
// what stands there, and never wait on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/sheetbook/sheet_layout.h"
#include "app/sheetbook/sheet_workbook.h"
#include "base/files/path_text.h"
#include "platform/text/codepage.h"
#include "test_support/language_scope.h"
#include "test_support/planted_kinds.h"

namespace sheet_input_kinds_test {

TEST(SheetInputKinds, TheLayoutAndTheTableRefuseWhatIsNoFileAtOnce) {
  const dw::test::CEnglishScope english;
  dw::test::ForEveryPlantedKind("layout form", "form.dwsheet",
                                [](const std::filesystem::path& name, const dw::test::PlantedCase& planted) {
                                  dw::sheetbook::SheetLayout layout;
                                  std::wstring error;
                                  EXPECT_FALSE(dw::sheetbook::ReadSheetLayout(dw::TextFromPath(name), layout, error));
                                  EXPECT_NE(error.find(planted.named), std::wstring::npos)
                                      << dw::platform::text::ToUtf8(error);
                                  EXPECT_NE(error.find(L"not a layout file"), std::wstring::npos)
                                      << dw::platform::text::ToUtf8(error);
                                });
  dw::test::ForEveryPlantedKind("flow table", "table.csv",
                                [](const std::filesystem::path& name, const dw::test::PlantedCase& planted) {
                                  std::vector<dw::sheetbook::TableRecord> records;
                                  std::wstring error;
                                  EXPECT_FALSE(dw::sheetbook::ReadFlowTable(dw::TextFromPath(name), records, error));
                                  EXPECT_NE(error.find(planted.named), std::wstring::npos)
                                      << dw::platform::text::ToUtf8(error);
                                });
}

}  // namespace sheet_input_kinds_test
