#pragma once
// The flow-table tests' writer and webs: a writer whose protected parts the tests may call, a
// reader that splits a written table into its records and fields, and the two-route storm web
// of the solver's tests with what a design run leaves on it (area-T sets, sections, a sheet
// arrangement).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "flowtable/qtable_out.h"
#include "platform/text/codepage.h"
#include "solver/tests/two_route_web.h"
#include "test_support/scratch_folder.h"

namespace dw::test {

class CTestQtable : public CQtableOut {
 public:
  using CQtableOut::CQtableOut;
  using CQtableOut::CommitFile;
  using CQtableOut::FRoundCol;
  using CQtableOut::FRoundColF;
  using CQtableOut::get_areaTall;
  using CQtableOut::get_areaTdat;
  using CQtableOut::GetKansenString;
  using CQtableOut::GetMultiFuncId;
  using CQtableOut::GetOutText;
  using CQtableOut::GetSectionString;
  using CQtableOut::initialization;
  using CQtableOut::m_areaTArray;
  using CQtableOut::m_flowToDue;
  using CQtableOut::m_flowToRecord;
  using CQtableOut::m_hasRain;
  using CQtableOut::m_hasSewage;
  using CQtableOut::m_realVelocity;
  using CQtableOut::m_realVelocityCalcRowOnly;
  using CQtableOut::m_sheetFig;
  using CQtableOut::OnPostFileOutput;
  using CQtableOut::OnPreFileOutput;
  using CQtableOut::OnPreRecordOutput;
  using CQtableOut::OpenFile;
  using CQtableOut::PutNewLine;
  using CQtableOut::SetDisposalType;
  using CQtableOut::UnitRainfall;
  using CQtableOut::Write;
  using CQtableOut::WriteDouble;
  using CQtableOut::WriteDouble2;
  using CQtableOut::WriteInt;
  using CQtableOut::WriteString;
  using CQtableOut::WriteString2;
};

// One record of a written table: its fields as (column, value) pairs.
struct TableRecord {
  std::vector<std::pair<int, std::wstring>> fields;
  int Code() const { return fields.empty() ? -1 : fields.front().second.empty() ? -1 : std::stoi(fields.front().second); }
  // The value of the first field of the column; "(absent)" when the record has none.
  std::wstring Value(int column) const {
    for (const auto& [c, v] : fields)
      if (c == column) return v;
    return L"(absent)";
  }
  bool Has(int column) const { return Value(column) != L"(absent)"; }
};

// The records after the two header lines of a CSV-plus table (code page 932, CR LF); fields
// split at `,"` boundaries, which the tests' values never hold.
inline std::vector<TableRecord> ReadRecords(const std::filesystem::path& file) {
  const std::wstring text = platform::text::FromCp932(ReadWholeFile(file));
  std::vector<TableRecord> records;
  size_t start = 0;
  int line = 0;
  while (start < text.size()) {
    size_t end = text.find(L"\r\n", start);
    if (end == std::wstring::npos) end = text.size();
    const std::wstring row = text.substr(start, end - start);
    start = end + 2;
    if (line++ < 2) continue;
    TableRecord record;
    size_t at = 0;
    while (at < row.size()) {
      const size_t comma = row.find(L",\"", at);
      if (comma == std::wstring::npos) break;
      const size_t close = row.find(L'"', comma + 2);
      record.fields.emplace_back(std::stoi(row.substr(at, comma - at)), row.substr(comma + 2, close - comma - 2));
      at = close + 2;  // past the quote and the separator
    }
    records.push_back(std::move(record));
  }
  return records;
}

inline std::vector<int> Codes(const std::vector<TableRecord>& records) {
  std::vector<int> codes;
  for (const TableRecord& r : records) codes.push_back(r.Code());
  return codes;
}

// The storm web of two routes (main 1 of three spans, branch 2 of two joining at the main
// route's second span), designed: every span has a pipe section, the rational method "QR1"
// and a cumulative area set; a sheet arrangement with the settings the test gives.
class StormTableTest : public StormWebTest {
 protected:
  void SetUp() override {
    StormWebTest::SetUp();
    DesignedRoutes();
  }
  // The routes, their sections and cumulative sets, and the sheet arrangement, on the web set up.
  void DesignedRoutes() {
    folder = ScratchFolder(DW_TEST_OUT);
    CircularPipe(L"P300", 0.3);
    const KeyValueArray keys{CKeyValue(L"calcstylename", L"QR1"), CKeyValue(L"spsecrecname", L"P300")};
    TwoRoutes(keys, keys);
    for (int32_t span : main) Calculated(span, L"0.15");
    for (int32_t span : branch) Calculated(span, L"0.2");
    sheet = store.CreateSheetarang(KeyValueArray{CKeyValue(L"sheetname", L"S")});
  }
  // A cumulative area set of ratio set 1, as a design run leaves it.
  void Calculated(int32_t span, const wchar_t* area) {
    store.CreateAreatset(span, KeyValueArray{CKeyValue(L"atratiosetnum", L"1"), CKeyValue(L"atarea", area)});
  }
  std::wstring Target(const char* name = "table.csv") const { return TextFromPath(folder / name); }
  // Runs the CSV-plus output of the routes; messages are recorded in ui.
  bool Run(const IdList& routes, int kind = 0, bool scalar = false, const char* name = "table.csv") {
    CUserInterfaceScope scope(ui);
    CTestQtable writer(&store, Target(name), routes, false);
    return writer.output_csvplus(kind, scalar, sheet);
  }
  std::vector<TableRecord> Records(const char* name = "table.csv") const { return ReadRecords(folder / name); }

  std::filesystem::path folder;
  CSheetarang* sheet = nullptr;
  CScriptedUserInterface ui;
};

}  // namespace dw::test
