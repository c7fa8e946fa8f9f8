#pragma once
// Networks for the tests of the web kind: a store with defaults for every kind and a project
// record, helpers that make webs, routes, nodes, spans and area sets, and an importer whose web
// steps and checks the tests may call.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/text/format.h"
#include "intake/intake_module.h"
#include "intake/tests/import_fixture.h"

namespace dw::test {

class CWebTestImport : public CTestImport {
 public:
  using CCsvImport::AreasetChange;
  using CCsvImport::CreateRoute;
  using CCsvImport::CreateWeb;
  using CCsvImport::UpdateRoute;
  using CCsvImport::DisposalChange;
  using CCsvImport::MholeNoConnectChk;
  using CCsvImport::MultiNodeConnectChk;
  using CCsvImport::NodeConnectChk;
  using CCsvImport::RouteNumConnectChk;
  using CCsvImport::WebImport;
  using CCsvImport::WebPositionChk;
  using CCsvImport::is_multinode;
  // Opens the web file and reads its key line, as the web kind does before the checks.
  bool OpenWebFile(const std::filesystem::path& path, bool legacy) {
    if (!OpenFile(path) || GetKeyData(1) <= 0) return false;
    m_bLegacyLayout = legacy;
    return true;
  }
  // Makes the first web line (code 101) of the file the current line.
  bool ReadWebLine(const std::filesystem::path& path) {
    return OpenWebFile(path, false) && (RewindFile(), ReadCsvData2(101) == 1);
  }
};

class WebTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store.ReSetDefManager(MakeEmptyDefaults());
    folder = ScratchFolder(DW_TEST_OUT);
    importer.SetOutputhandle(&log);
    importer.Bind(store);
    store.CreateProject({CKeyValue(L"defsv", L"汚水標準"), CKeyValue(L"defrural", L"農集標準"),
                         CKeyValue(L"defqr", L"合理式"), CKeyValue(L"defcombi", L"合流標準")});
  }
  void TearDown() override { store.ReSetDefManager(new CObDefManager); }

  using Pairs = KeyValueArray;
  int32_t Web(int32_t disposal, Pairs pairs) { return IdOf(store.CreateWeb(disposal, pairs)); }
  int32_t Route(int32_t web, Pairs pairs, int32_t connect = 0) { return IdOf(store.CreateRoute(web, connect, pairs)); }
  int32_t Node(Pairs pairs = {}) { return IdOf(store.CreateNode(pairs)); }
  int32_t Span(int32_t upper, int32_t lower, int32_t route, Pairs pairs = {}) {
    return IdOf(store.CreateSpanNoarea(upper, lower, route, pairs));
  }
  int32_t AreaSet(int32_t span, Pairs pairs = {}) { return IdOf(store.CreateAreaSet(span, pairs)); }
  std::wstring Attr(const CPipeObject* record, const wchar_t* key) const { return record->GetSubAttribute(key); }
  CSpan* SpanOf(int32_t id) { return store.GetSpanObjectOriginal(id); }
  CRoute* RouteOf(int32_t id) { return store.GetRouteObjectOriginal(id); }
  CNode* NodeOf(int32_t id) { return store.GetNodeObjectOriginal(id); }

  std::filesystem::path WriteText(const char* name, const std::wstring& text) {
    const std::filesystem::path path = folder / name;
    WriteWholeFile(path, dw::platform::text::ToCp932(text));
    return path;
  }
  int32_t Count(const std::wstring& text) const {
    int32_t n = 0;
    for (const std::wstring& line : log.shownTexts) n += line == text ? 1 : 0;
    return n;
  }
  static std::wstring Text(uint32_t id, const std::wstring& first = {}, const std::wstring& second = {}) {
    CDwintakeResourceOverride guard;
    return dw::intake::FormatMessage2(dw::intake::LoadIntakeString(id), first, second);
  }

  CObjectManager store;
  std::filesystem::path folder;
  CScriptedMessageOutput log;
  CWebTestImport importer;
};

}  // namespace dw::test
