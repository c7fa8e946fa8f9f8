#pragma once
// A project for the tests of the kinds that hang on a route span by order number: a sanitary web
// "W" (route 1: spans 1 and 2 between nodes with plan positions) and a storm web "S" (route 1:
// one span), coefficient sets 1 and 2, area sets whose default coefficient-set number is 1, and
// a runner that imports one hand-written file through ImportCSV.
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "intake/tests/network_fixture.h"

namespace dw::test {

class RouteObjectTest : public NetworkImportTest {
 protected:
  void SetUp() override {
    NetworkImportTest::SetUp();
    auto* defaults = MakeEmptyDefaults();
    for (objectdata::OBJECTTYPE kind : {objectdata::INAREASET, objectdata::OUTAREASET}) {
      dw::CAttributeMap map;
      map.SetAt(kind == objectdata::INAREASET ? L"iasratiosetnum" : L"oasratiosetnum", L"1");
      (*std::next(defaults->GetDefList().begin(), static_cast<std::ptrdiff_t>(kind)))->SetSubattribute(map);
    }
    store.ReSetDefManager(defaults);
    Project({{L"dwgdrawunit", L"1000"}});
    store.CreateRaitoSet({CKeyValue(L"rtnumber", L"1")});
    store.CreateRaitoSet({CKeyValue(L"rtnumber", L"2")});
    web = Web(L"W", 0);
    route = Route(web, L"1");
    const int32_t n1 = Node(L"N1", {{L"cx", L"10.0000000000000"}, {L"cy", L"20.0000000000000"}});
    const int32_t n2 = Node(L"N2", {{L"cx", L"60.0000000000000"}, {L"cy", L"20.0000000000000"}});
    const int32_t n3 = Node(L"N3", {{L"cx", L"110.0000000000000"}, {L"cy", L"20.0000000000000"}});
    span1 = Span(n1, n2, route, {{L"spno", L"1"}, {L"splength", L"50"}});
    span2 = Span(n2, n3, route, {{L"spno", L"2"}, {L"splength", L"50"}});
    stormWeb = Web(L"S", 2);
    stormRoute = Route(stormWeb, L"1");
    stormSpan = Span(Node(L"S1"), Node(L"S2"), stormRoute, {{L"spno", L"1"}});
  }

  // Span 1 runs from (10, 20) to (60, 20) in plan, span 2 on to (110, 20).
  void GiveSpansPlanPositions() {
    for (auto [span, from] : {std::pair{span1, 10}, std::pair{span2, 60}}) {
      CSpan* record = store.GetSpanObjectOriginal(span);
      record->WriteSubAttributeDouble(L"csx", from, 13);
      record->WriteSubAttributeDouble(L"csy", 20, 13);
      record->WriteSubAttributeDouble(L"cex", from + 50, 13);
      record->WriteSubAttributeDouble(L"cey", 20, 13);
    }
  }

  // Imports the text as the file of the kind; `configure` selects the kind and its options.
  int32_t Import(const std::wstring& text, const std::function<void(CCsvImport&)>& configure, bool legacy = false) {
    const std::filesystem::path path = WriteText("kind.csv", text);
    reader = std::make_unique<CCsvImport>();
    reader->SetOutputhandle(&log);
    reader->SetAreaNum(3);
    configure(*reader);
    const std::wstring name = TextFromPath(path);
    reader->SetAreaInqCsv(name);
    reader->SetAreaOutqCsv(name);
    reader->SetFixInqCsv(name);
    reader->SetMountInqCsv(name);
    reader->SetOutqCsv(name);
    reader->SetGlchangeCsv(name);
    reader->SetIntersCsv(name);
    reader->SetLateralCsv(name);
    reader->SetBelttxCsv(name);
    reader->SetSpdxfinCsv(name);
    reader->SetVjointCsv(name);
    log.shownTexts.clear();
    return reader->ImportCSV(store, legacy);
  }
  IdList NewIds() const {
    IdList ids;
    reader->GetNewObj(ids);
    return ids;
  }
  IdList DeletedIds() const {
    IdList ids;
    reader->GetDelObj(ids);
    return ids;
  }
  IdList ChangedIds() const {
    IdList ids;
    reader->GetChObj(ids);
    return ids;
  }
  static bool Has(const IdList& ids, int32_t id) {
    for (int32_t each : ids)
      if (each == id) return true;
    return false;
  }
  size_t LinesStartingWith(const std::wstring& prefix) const {
    size_t n = 0;
    for (const std::wstring& line : log.shownTexts) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }

  int32_t web = 0;
  int32_t route = 0;
  int32_t span1 = 0;
  int32_t span2 = 0;
  int32_t stormWeb = 0;
  int32_t stormRoute = 0;
  int32_t stormSpan = 0;
  std::unique_ptr<CCsvImport> reader;
};

}  // namespace dw::test
