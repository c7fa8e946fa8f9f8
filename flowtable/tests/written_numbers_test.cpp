// What the flow tables write when the designed web holds numbers at the ends of what a double
// holds: every real-valued attribute of every stored record set to one hostile value (the
// largest and smallest doubles, a value below the normal range, zero), then the CSV-plus flow
// report and quantity ledger and the classic table in its three shapes written. A run either
// writes a table that holds no "inf" or "nan" as a word of its own, or writes nothing and says
// why.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "flowtable/tests/classic_fixture.h"
#include "test_support/store/written_numbers.h"

namespace dw::test {
namespace {

class WrittenNumbersTest : public ClassicTableTest, public ::testing::WithParamInterface<const wchar_t*> {};

TEST_P(WrittenNumbersTest, NoTableHoldsAWordForNoNumber) {
  ASSERT_GT(SetEveryRealNumber(store, GetParam()), 20u);
  CUserInterfaceScope scope(ui);
  struct Run {
    const char* name;
    int kind;  // -1: classic, else the CSV-plus kind
    const wchar_t* spanUnit;
    const wchar_t* records;
  };
  for (const Run& r : {Run{"report.csv", 0, L"1", L"0"}, Run{"ledger.csv", 1, L"1", L"0"},
                       Run{"classic_span_unit.csv", -1, L"1", L"0"}, Run{"classic_route_unit.csv", -1, L"0", L"0"},
                       Run{"classic_records.csv", -1, L"1", L"1"}}) {
    sheet->WriteSubAttribute(L"sheetouttype", r.spanUnit);
    for (const wchar_t* key : {L"sheetfinqrec", L"sheetoinqrec", L"sheetoutqrec", L"sheetiinqrec"})
      sheet->WriteSubAttribute(key, r.records);
    const std::filesystem::path file = folder / r.name;
    CClassicQtable writer(&store, TextFromPath(file), {branchRoute, mainRoute}, false);
    if (r.kind < 0)
      writer.Output(false, sheet);
    else
      writer.output_csvplus(r.kind, false, sheet);
    if (!std::filesystem::exists(file)) {
      // Refused: nothing written, and the engineer is told why.
      ASSERT_FALSE(ui.shownMessages.empty()) << r.name << ": refused without a message";
      EXPECT_NE(ui.shownMessages.back().text, L"") << r.name;
      // The largest values overflow the table's sums: the message names the first route and
      // span whose value ran out of range.
      if (std::wstring(GetParam()).find(L"e308") != std::wstring::npos && std::wstring(GetParam())[0] != L'-')
        EXPECT_NE(ui.shownMessages.back().text.find(L"[2 / 1, "), std::wstring::npos)
            << r.name << ": " << platform::text::ToUtf8(ui.shownMessages.back().text);
      continue;
    }
    const std::wstring text = platform::text::FromCp932(ReadWholeFile(file));
    EXPECT_EQ(WordForNoNumber(text), "") << r.name << " with every real " << platform::text::ToUtf8(GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(HostileReals, WrittenNumbersTest,
                         ::testing::ValuesIn(HostileRealTexts()));

}  // namespace
}  // namespace dw::test
