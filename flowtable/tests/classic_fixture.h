#pragma once
// The classic-layout tests' reader and runs: a classic table read line by line as lists of
// (column, value) pairs (columns repeat within a line, so never a map), and runs of Output on
// the storm web of the flow-table tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flowtable/tests/table_fixture.h"

namespace dw::test {

class CClassicQtable : public CTestQtable {
 public:
  using CQtableOut::get_NextRouteList;
  using CQtableOut::m_areaTPlainWalk;
  using CTestQtable::CTestQtable;
};

// One line of a classic table after the page line.
struct ClassicLine {
  std::vector<std::pair<int, std::wstring>> fields;
  // "SPAN", "FIXINQ"...; "TO" for a flow-to line, "" for an empty line.
  std::wstring Code() const {
    if (fields.empty()) return L"";
    for (const auto& [c, v] : fields)
      if (c == 781) return v;
    return fields.size() == 1 && fields.front().first == 104 ? L"TO" : L"?";
  }
  std::vector<std::wstring> All(int column) const {
    std::vector<std::wstring> values;
    for (const auto& [c, v] : fields)
      if (c == column) values.push_back(v);
    return values;
  }
  std::wstring Value(int column) const {
    const std::vector<std::wstring> values = All(column);
    return values.empty() ? L"(absent)" : values.front();
  }
  bool Has(int column) const { return !All(column).empty(); }
  // The position of the first field of the column; -1 when absent.
  int Position(int column) const {
    for (size_t i = 0; i < fields.size(); ++i)
      if (fields[i].first == column) return static_cast<int>(i);
    return -1;
  }
};

// The lines after the two header lines and the page line.
inline std::vector<ClassicLine> ReadClassic(const std::filesystem::path& file) {
  std::vector<ClassicLine> lines;
  for (TableRecord& r : ReadRecords(file)) lines.push_back(ClassicLine{std::move(r.fields)});
  if (!lines.empty()) lines.erase(lines.begin());  // the page line
  return lines;
}

inline std::vector<std::wstring> ClassicCodes(const std::vector<ClassicLine>& lines) {
  std::vector<std::wstring> codes;
  for (const ClassicLine& l : lines) codes.push_back(l.Code());
  return codes;
}

// The two-route web of the flow-table tests, of the disposal type the test class gives (storm
// unless it says otherwise), with sheet digits that show the rounding.
class ClassicTableTest : public StormTableTest {
 protected:
  virtual int WebType() const { return 2; }
  void SetUp() override {
    SetUiLanguage(Language::English);
    disposalType = WebType();
    SpanStoreTest::SetUp();
    AddStormBasics();
    DesignedRoutes();
    store.GetWebObjectOriginal(web)->WriteSubAttribute(L"outareaname", L"River");
    IdList sheets;
    store.GetSheetfigIdList(web, sheets);
    digits = store.GetSheetfigObjectOriginal(sheets.front());
    digits->WriteSubAttribute(L"sfareafig", L"2");
    digits->WriteSubAttribute(L"sfarearfig", L"3");
    digits->WriteSubAttribute(L"sfqrfig", L"4");
    sheet->WriteSubAttribute(L"sheettorec", L"1");
  }
  CPipeObject* Digits(const wchar_t* key, const wchar_t* value) {
    digits->WriteSubAttribute(key, value);
    return digits;
  }
  void SpanUnit(bool on) { sheet->WriteSubAttribute(L"sheetouttype", on ? L"1" : L"0"); }
  // Runs the classic output of the routes; messages are recorded in ui.
  bool RunClassic(const IdList& routes, const char* name = "table.csv", bool plainWalk = false) {
    CUserInterfaceScope scope(ui);
    CClassicQtable writer(&store, Target(name), routes, false);
    writer.m_areaTPlainWalk = plainWalk;
    return writer.Output(false, sheet);
  }
  std::vector<ClassicLine> Lines(const char* name = "table.csv") const { return ReadClassic(folder / name); }
  std::vector<ClassicLine> SpanLines(const std::vector<ClassicLine>& lines) const {
    std::vector<ClassicLine> spans;
    for (const ClassicLine& l : lines)
      if (l.Code() == L"SPAN") spans.push_back(l);
    return spans;
  }
  // An area inflow at the span number of the route with one area set per (ratio set, area).
  int32_t AreaInflow(int32_t route, const wchar_t* spanNumber,
                     std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> sets,
                     const wchar_t* outText = L"") {
    CAreaInq* inflow = store.CreateAreaInq(
        route, KeyValueArray{CKeyValue(L"arspannum", spanNumber), CKeyValue(L"arouttext", outText)});
    const int32_t id = IdOf(inflow);
    IdList opened;
    store.GetInareasetIdList(id, opened);
    bool first = true;
    for (const auto& [number, area] : sets) {
      CPipeObject* set =
          first ? store.GetInareasetObjectOriginal(opened.front()) : store.CreateInareaset(id, KeyValueArray{});
      set->WriteSubAttribute(L"iasratiosetnum", number);
      set->WriteSubAttribute(L"iasarea", area);
      first = false;
    }
    return id;
  }
  void OldTable() { WriteWholeFile(folder / "table.csv", "old table\r\n"); }
  std::string Table() const { return ReadWholeFile(folder / "table.csv"); }
  std::vector<std::wstring> Shown() const {
    std::vector<std::wstring> texts;
    for (const auto& m : ui.shownMessages) texts.push_back(m.text);
    return texts;
  }

  CSheetfig* digits = nullptr;
};

}  // namespace dw::test
