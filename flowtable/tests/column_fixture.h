#pragma once
// The column-group and record tests' writer and web: the storm web of the table tests with
// sheet digits that show the values, a writer whose column helpers the tests may call, and
// shapes of the catalogue with their section records.
#include <gtest/gtest.h>

#include <string>

#include "flowtable/tests/table_fixture.h"

namespace dw::test {

class CColumnQtable : public CTestQtable {
 public:
  using CTestQtable::CTestQtable;
  using CQtableOut::ch_pipemacro;
  using CQtableOut::get_inqouttext;
  using CQtableOut::get_lateraldir;
};

class ColumnTableTest : public StormTableTest {
 protected:
  void SetUp() override {
    StormTableTest::SetUp();
    IdList sheets;
    store.GetSheetfigIdList(web, sheets);
    digits = store.GetSheetfigObjectOriginal(sheets.front());
    sheet->WriteSubAttribute(L"sheetouttype", L"1");
  }
  // Sheet digits of the stems ("qr" sets "sfqrfig").
  void Digits(std::initializer_list<std::pair<const wchar_t*, int>> stems) {
    for (const auto& [stem, n] : stems) digits->WriteSubAttributeInt(std::wstring(L"sf") + stem + L"fig", n);
  }
  // A section record of the key with its mark and plane text.
  void Section(const std::wstring& key, const wchar_t* mark = L"", const wchar_t* plane = L"") {
    store.CreateSection(0, KeyValueArray{CKeyValue(L"sekeyword", key), CKeyValue(L"sesheetmk", mark),
                                         CKeyValue(L"seplanetext", plane), CKeyValue(L"sename", L"N" + key)});
  }
  CPipeObject* OpenBox(const wchar_t* name, const wchar_t* top, const wchar_t* bottom, const wchar_t* height) {
    Section(std::wstring(L"K") + name);
    return store.CreateObox(KeyValueArray{CKeyValue(L"obname", name), CKeyValue(L"obtwidth", top),
                                          CKeyValue(L"obbwidth", bottom), CKeyValue(L"obheight", height),
                                          CKeyValue(L"obsectionkey", std::wstring(L"K") + name)});
  }
  CPipeObject* ClosedBox(const wchar_t* name, const wchar_t* width, const wchar_t* height) {
    Section(std::wstring(L"K") + name);
    return store.CreateCbox(KeyValueArray{CKeyValue(L"cbname", name), CKeyValue(L"cbwidth", width),
                                          CKeyValue(L"cbheight", height), CKeyValue(L"cbtthick", L"0.1"),
                                          CKeyValue(L"cbbthick", L"0.15"), CKeyValue(L"cbbase", L"0.1"),
                                          CKeyValue(L"cbsectionkey", std::wstring(L"K") + name)});
  }
  // The span records of a run (the page record and the others left out).
  std::vector<TableRecord> SpanRecords(const IdList& routes, int kind = 0) {
    EXPECT_TRUE(Run(routes, kind));
    std::vector<TableRecord> spans;
    for (TableRecord& r : Records())
      if (r.Code() == 4) spans.push_back(std::move(r));
    return spans;
  }
  // Every value of a column of a record, in order (columns that repeat, such as texts).
  static std::vector<std::wstring> All(const TableRecord& r, int column) {
    std::vector<std::wstring> values;
    for (const auto& [c, v] : r.fields)
      if (c == column) values.push_back(v);
    return values;
  }

  CSheetfig* digits = nullptr;
};

}  // namespace dw::test
