// What the flow tables write when the designed web holds numbers at the ends of what a double
// holds: every real-valued attribute of every stored record set to one hostile value (the
// largest and smallest doubles, a value below the normal range, zero), then the CSV-plus flow
// report and quantity ledger and the classic table in its three shapes written. A run either
// writes a table that holds no "inf" or "nan" as a word of its own, or writes nothing and says
// why.
#include <gtest/gtest.h>

#include <cstdio>
#include <cwctype>
#include <filesystem>
#include <string>

#include "flowtable/tests/classic_fixture.h"

namespace dw::test {
namespace {

// The first line of the text that holds "inf" or "nan" as a word of its own (any case);
// empty when there is none.
std::string WordForNoNumber(const std::wstring& text) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\n') ++line;
    if (i > 0 && std::iswalnum(text[i - 1])) continue;
    std::wstring word;
    for (std::size_t j = i; j < text.size() && std::iswalpha(text[j]) && word.size() < 9; ++j)
      word += static_cast<wchar_t>(std::towlower(text[j]));
    if (word == L"inf" || word == L"infinity" || word == L"nan")
      return "line " + std::to_string(line) + ": ..." + platform::text::ToUtf8(text.substr(i < 40 ? 0 : i - 40, 60));
  }
  return {};
}

// A real-valued attribute: its stored text reads whole as a number with a point or an exponent
// (identifiers, counts and flags are integers and keep the web's shape).
bool IsReal(const std::wstring& text) {
  if (text.find_first_of(L".eE") == std::wstring::npos) return false;
  wchar_t* end = nullptr;
  std::wcstod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size();
}

// Sets every real-valued attribute of every record the store holds to `value`; the count set.
std::size_t SetEveryReal(CObjectManager& store, const wchar_t* value) {
  std::size_t set = 0;
  for (int32_t kind = 0; kind < kStoredKindCount; ++kind) {
    const CObjectContainer* container = store.GetContainer(kind);
    if (container == nullptr) continue;
    for (const auto& record : container->GetObjectList()) {
      std::vector<std::wstring> keys;
      for (const auto& [key, text] : record->GetSubAttribute())
        if (IsReal(text.str())) keys.emplace_back(key);
      for (const std::wstring& key : keys) {
        record->WriteSubAttribute(key.c_str(), value);
        ++set;
      }
    }
  }
  return set;
}

class WrittenNumbersTest : public ClassicTableTest, public ::testing::WithParamInterface<const wchar_t*> {};

TEST_P(WrittenNumbersTest, NoTableHoldsAWordForNoNumber) {
  ASSERT_GT(SetEveryReal(store, GetParam()), 20u);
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
                         ::testing::Values(L"1e308", L"-1e308", L"1.7976931348623157e308", L"4.9e-324", L"0.0"));

}  // namespace
}  // namespace dw::test
