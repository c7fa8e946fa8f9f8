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
  // An area inflow (or outflow) at the span number of the route with one area set per
  // (ratio-set number, area).
  int32_t AreaFlow(bool inflow, int32_t route, const wchar_t* spanNumber,
                   std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> sets, KeyValueArray keys = {}) {
    keys.push_back(CKeyValue(inflow ? L"arspannum" : L"aospannum", spanNumber));
    const int32_t id = inflow ? IdOf(store.CreateAreaInq(route, keys)) : IdOf(store.CreateAreaOutq(route, keys));
    IdList opened;
    if (inflow)
      store.GetInareasetIdList(id, opened);
    else
      store.GetOutareasetIdList(id, opened);
    bool first = true;
    for (const auto& [number, area] : sets) {
      CPipeObject* set = nullptr;
      if (first && !opened.empty())
        set = inflow ? static_cast<CPipeObject*>(store.GetInareasetObjectOriginal(opened.front()))
                     : static_cast<CPipeObject*>(store.GetOutareasetObjectOriginal(opened.front()));
      else if (inflow)
        set = store.CreateInareaset(id, KeyValueArray{});
      else
        set = store.CreateOutareaset(id, KeyValueArray{});
      set->WriteSubAttribute(inflow ? L"iasratiosetnum" : L"oasratiosetnum", number);
      set->WriteSubAttribute(inflow ? L"iasarea" : L"oasareat", area);
      first = false;
    }
    return id;
  }
  // The records of a run after the page record.
  std::vector<TableRecord> Body(const IdList& routes, int kind = 0) {
    EXPECT_TRUE(Run(routes, kind));
    std::vector<TableRecord> records = Records();
    if (!records.empty()) records.erase(records.begin());
    return records;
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

// A sanitary web on a sewage-per-area method (ratio set 1 of sewage ratio 0.456), one route of
// two spans with cumulative area sets, three digits for flows and the minimum flow of the
// calculation digits (0.001) asked for.
class SanitaryColumnTest : public ColumnTableTest {
 protected:
  void SetUp() override {
    SetUiLanguage(Language::English);
    disposalType = 0;
    SpanStoreTest::SetUp();
    folder = ScratchFolder(DW_TEST_OUT);
    store.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtsewageratio", L"0.456")});
    store.CreateSvperarea(KeyValueArray{CKeyValue(L"saname", L"SV1"), CKeyValue(L"saratiosetnum", L"1")});
    Pipe(L"P200", L"0.2", L"0.02");
    mainRoute = Route(L"1");
    main = Spans(mainRoute, {20.0, 30.0}, {CKeyValue(L"calcstylename", L"SV1"), CKeyValue(L"spsecrecname", L"P200")});
    for (int32_t span : main) Calculated(span, L"0.1");
    sheet = store.CreateSheetarang(KeyValueArray{CKeyValue(L"sheetname", L"S"), CKeyValue(L"sheetouttype", L"1")});
    IdList sheets;
    store.GetSheetfigIdList(web, sheets);
    digits = store.GetSheetfigObjectOriginal(sheets.front());
    Digits({{L"qr", 3}, {L"sratio", 3}, {L"iratio", 3}, {L"gratio", 3}, {L"cratio", 3}, {L"area", 4}, {L"arear", 4}});
    IdList calcs;
    store.GetCalcfigIdList(web, calcs);
    store.GetCalcfigObjectOriginal(calcs.front())->WriteSubAttribute(L"cfqrfig", L"3");
    store.GetProjectObjectOriginal()->WriteSubAttribute(L"minqrset", L"1");
  }
};

}  // namespace dw::test
