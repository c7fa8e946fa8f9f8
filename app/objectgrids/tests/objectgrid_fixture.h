#pragma once
// A document over a small network for the object-grid tests: coefficient sets numbered 1, 2
// and 3 (with comments), one web of two routes, and helpers to read records back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/document/tests/network_fixture.h"
#include "app/objectgrids/objectgrid_common.h"
#include "base/app/user_interface.h"
#include "entities/flow/hx_inflow.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_web.h"
#include "keeper/store/object_manager.h"
#include "test_support/language_scope.h"

namespace dw::objectgrids::test {

using doc::test::Add;

// The message pane as the grids reach it (the process's message output): each line with
// whether the information beep came first.
class CPaneLines : public IMessageOutput {
 public:
  std::vector<std::pair<std::wstring, bool>> lines;
  void ShowMessage(const std::wstring& text) override {
    lines.emplace_back(text, m_beeped);
    m_beeped = false;
  }
  void Beep() override { m_beeped = true; }

 private:
  bool m_beeped = false;
};

class ObjectGridTest : public doc::test::NetworkTest {
 protected:
  ObjectGridTest() {
    web = Net().Web(L"W");
    main = Net().Route(web, L"1", {10, 20, 30});
    branch = Net().Route(web, L"2", {15}, main);
  }
  // Coefficient sets with the given comments, numbered 1, 2, ...
  void Ratiosets(const std::vector<std::wstring>& comments) {
    int32_t number = 0;
    for (const std::wstring& comment : comments) {
      CRaitoSet* set = Add<CRaitoSet>(Store(), Net().Next());
      set->WriteSubAttributeInt(L"rtnumber", ++number);
      set->WriteSubAttribute(L"rtscomment", comment);
    }
  }
  void SetWebMode(int32_t disposalType, int32_t areaSetFlag) {
    CWeb* record = Store().GetWebObjectOriginal(web);
    record->SetDisposalType(disposalType);
    record->WriteSubAttributeInt(L"wbareasetflg", areaSetFlag);
  }
  int32_t Span(int32_t route, size_t index) { return Net().Spans(route).at(index); }
  int32_t AreaSet(int32_t span, int32_t set, double area, const std::wstring& comment = L"") {
    CAreaSet* record = Net().AreaSet(span, std::to_wstring(set).c_str(), area, 1.5, 2.5);
    record->WriteSubAttribute(L"ascomment", comment);
    return static_cast<int32_t>(record->GetObjectId());
  }
  std::wstring Attr(int32_t id, const wchar_t* key) {
    CAreaSet* record = Store().GetAreaSetObjectOriginal(id);
    return record != nullptr ? record->GetSubAttribute(key) : L"<gone>";
  }
  // What the message pane got.
  CPaneLines pane;
  CMessageOutputScope paneScope{pane};
  std::vector<std::pair<std::wstring, bool>>& shown = pane.lines;

  dw::test::CEnglishScope english;
  int32_t web = 0;
  int32_t main = 0;
  int32_t branch = 0;
};

}  // namespace dw::objectgrids::test
