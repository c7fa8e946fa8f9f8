#pragma once
// Networks for the tests of the lookups and of the node and span import: an importer whose
// lookups and span steps the tests call, store helpers, and a small driver that feeds a web
// file's span lines to the span import the way the web kind does (web and route made by the
// test beforehand).
#include <string>

#include "intake/intake_module.h"
#include "intake/tests/import_fixture.h"
#include "records/base/record_text.h"

namespace dw::test {

class CNetworkImport : public CTestImport {
 public:
  using CCsvImport::CreateNode;
  using CCsvImport::CreateSpan;
  using CCsvImport::GetGlchangeSpan;
  using CCsvImport::GetMholeRouteSpanID;
  using CCsvImport::GetOnSpanHigePos;
  using CCsvImport::GetOnSpanPos;
  using CCsvImport::GetRouteIdFromNum;
  using CCsvImport::GetSortGlchange;
  using CCsvImport::GetSpanDat;
  using CCsvImport::GetSpanID;
  using CCsvImport::GetWebID;
  using CCsvImport::IsNewObj;
  using CCsvImport::ReadLastNodeData;
  using CCsvImport::ReadLastNodeDataMulti;
  using CCsvImport::SelectRouteSpan;
  using CCsvImport::SelectWeb;
  using CCsvImport::UpdateNode;
  using CCsvImport::UpdateSpan;

  // Reads every span line (code 101) of the file: the line's span, found by span number when the
  // line has "spno" and "connectid" or else by its upper manhole, is updated, or created in the
  // line's route. False at the first failure.
  bool ImportSpans(CObjectManager& store, const std::wstring& file, bool legacy) {
    Bind(store);
    m_bLegacyLayout = legacy;
    std::wstring error;
    if (!m_file.Open(PathFromText(file), error)) return false;
    if (GetKeyData(1) <= 0) return false;
    m_file.Rewind();
    m_handledIds.clear();
    for (;;) {
      const int32_t read = legacy ? ReadCsvData(101) : ReadCsvData2(101);
      if (read == 2) break;
      if (read != 1) return false;
      const int32_t web = SelectWeb(GetCsvData(L"webname"), false);
      const int32_t route = GetRouteIdFromNum(GetCsvData(L"routenum"), web);
      if (web == 0 || route == 0) return false;
      const bool byNumber = !GetCsvData(L"spno").empty() && !GetCsvData(L"connectid").empty();
      int32_t span = 0;
      if (byNumber) {
        const CSpan* found = GetSpanDat(route, dw::ReadLeadingInt32(GetCsvData(L"spno").c_str()));
        span = found != nullptr ? ObjectIdOf(*found) : 0;
      } else {
        int32_t unusedRoute = 0;
        GetMholeRouteSpanID(GetCsvData(L"uppermholeno"), web, unusedRoute, span);
      }
      if (span != 0) {
        if (!UpdateSpan(span, web)) return false;
      } else if ((span = CreateSpan(web, route, byNumber ? 1 : 2)) == 0) {
        return false;
      }
      m_handledIds.insert(span);
    }
    m_file.Close();
    return true;
  }
  void Handled(int32_t id) { m_handledIds.insert(id); }
  void SetLayout(bool legacy) { m_bLegacyLayout = legacy; }
};

class NetworkImportTest : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    net.SetOutputhandle(&log);
    net.Bind(store);
  }

  int32_t Project(KeyValueArray pairs = {}) { return IdOf(store.CreateProject(pairs)); }
  int32_t Web(const wchar_t* name, int32_t disposal = 0) {
    return IdOf(store.CreateWeb(disposal, {CKeyValue(L"webname", name)}));
  }
  int32_t Route(int32_t web, const wchar_t* number, KeyValueArray pairs = {}) {
    pairs.emplace_back(L"routenum", number);
    return IdOf(store.CreateRoute(web, 0, pairs));
  }
  int32_t Node(const wchar_t* mholeNo, KeyValueArray pairs = {}) {
    pairs.emplace_back(L"mholeno", mholeNo);
    return IdOf(store.CreateNode(pairs));
  }
  int32_t Span(int32_t upper, int32_t lower, int32_t route, KeyValueArray pairs = {}) {
    return IdOf(store.CreateSpanNoarea(upper, lower, route, pairs));
  }
  std::wstring Attr(const CPipeObject* record, const wchar_t* key) const { return record->GetSubAttribute(key); }
  double Number(const CPipeObject* record, const wchar_t* key) const { return record->GetSubAttributeDouble(key, 0.0); }
  size_t Count(const std::wstring& text) const {
    size_t n = 0;
    for (const std::wstring& line : log.shownTexts) n += line == text ? 1 : 0;
    return n;
  }
  std::wstring Message(uint32_t id, const std::wstring& first = {}, const std::wstring& second = {}) const {
    return dw::intake::FormatMessage2(dw::intake::LoadIntakeString(id), first, second);
  }

  CNetworkImport net;
};

}  // namespace dw::test
