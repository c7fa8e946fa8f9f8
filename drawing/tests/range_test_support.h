#pragma once
// A chain of two routes in series (route "A" of two 30 m spans, route "B" of 10 m and 20 m, all
// with a calculation style) laid out as the one row of page 1 from 40 mm on at 1:500, bound as
// a build binds it, for the tests of the range values and the page objects outside the bands.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "drawing/entities/ent_text.h"
#include "drawing/page/draw_page.h"
#include "drawing_store_test.h"
#include "profile_fixture.h"
#include "records/kinds/draw_format.h"

namespace dw::drawing::test {

class RangePage : public CProfileDrawPage {
 public:
  using CProfileDrawPage::CProfileDrawPage;
  using CProfileDrawPage::DrawSecInfo;
  using CProfileDrawPage::DrawSecInfoExecution;
  using CProfileDrawPage::DrawSecInfoTimber;
  using CProfileDrawPage::DrawRouteTable;
  using CProfileDrawPage::DrawInDxf;
  using CProfileDrawPage::DrawInText;
  using CProfileDrawPage::DrawGapLeader;
  using CProfileDrawPage::draw_spdxfin;
  using CProfileDrawPage::SetDrawFig;
  using CProfileDrawPage::InsertedTextColour;
  using CProfileDrawPage::ReleaseBuildState;
  using CProfileDrawPage::SetDrawForm;
  using CProfileDrawPage::SetDrawPageLayout;
};

struct RangeText {
  std::wstring text;
  double x, y;
};

class RangeValuesTest : public DrawingStoreTest {
 protected:
  int32_t web = 0, group = 0, routeA = 0, routeB = 0, row = 0;
  std::vector<int32_t> spans, nodes;  // spans a1 a2 b1 b2; nodes upstream first
  RangePage page{&store};
  int items = 0;

  void SetUp() override {
    store.CreateProject({CKeyValue(L"projectname", L"range values")});
    web = dw::ObjectIdOf(*store.CreateWeb(0, {CKeyValue(L"webname", L"Chain")}));
    routeA = dw::ObjectIdOf(*store.CreateRoute(web, 0, {CKeyValue(L"routenum", L"A"), CKeyValue(L"subnum", L"S1")}));
    routeB = dw::ObjectIdOf(*store.CreateRoute(web, 0, {CKeyValue(L"routenum", L"B"), CKeyValue(L"subnum", L"S1")}));
    for (int i = 0; i < 5; ++i)
      nodes.push_back(dw::ObjectIdOf(*store.CreateNode({CKeyValue(L"ndnewgl", L"12"), CKeyValue(L"manholecode", L"1")})));
    spans = AddRouteSpans(store, routeA, {nodes[0], nodes[1], nodes[2]}, 14, 11);
    for (int32_t id : AddRouteSpans(store, routeB, {nodes[2], nodes[3], nodes[4]}, 13, 10)) spans.push_back(id);
    // A calculation style on every span, so that a span calculation can be set up.
    store.CreateRaitoSet({CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtsewageratio", L"0.5")});
    store.CreateSvperarea({CKeyValue(L"saname", L"SV1"), CKeyValue(L"saratiosetnum", L"1")});
    for (int i = 0; i < 4; ++i) Span(i)->WriteSubAttribute(L"calcstylename", L"SV1");
    Span(2)->WriteSubAttribute(L"splength", L"10");
    Span(3)->WriteSubAttribute(L"splength", L"20");
    WriteProfileFormat(store);
    AddFigures(store, web, {{L"dfroutelenfig", L"1"}, {L"dfspanlenfig", L"1"}, {L"dfphfig", L"2"}, {L"dfslfig", L"1"}});
    group = dw::ObjectIdOf(*store.CreateProfilearang({CKeyValue(L"parangname", L"OUTPROFILE")}));
    row = dw::ObjectIdOf(*store.CreateProfilelayout(
        group, {CKeyValue(L"order", L"1"), CKeyValue(L"ploutpage", L"1"), CKeyValue(L"ploutdir", L"0"),
                CKeyValue(L"ploutsteps", L"0"), CKeyValue(L"ploutstpos", L"40"), CKeyValue(L"ploutdlhi", L"5")}));
    SetRow(0, 3);
  }

  void SetFigure(const wchar_t* key, const wchar_t* value) { AddFigures(store, web, {{key, value}}); }
  void SetFormat(const wchar_t* key, const wchar_t* value) {
    const_cast<CDrawformdat*>(store.GetDrawformdatObjectOriginal())->WriteSubAttribute(key, value);
  }
  void AddInterval(int span, double from, double to, const wchar_t* text) {
    store.CreateDrawbelttx(web, {CKeyValue(L"dbtspanid", std::to_wstring(spans[span])), CKeyValue(L"dbttxnum", L"1"),
                                 CKeyValue(L"dbtmode", L"0"), CKeyValue(L"dbtstdist", Num(from)),
                                 CKeyValue(L"dbtenddist", Num(to)), CKeyValue(L"dbttext", text)});
  }
  CSpan* Span(int i) { return store.GetSpanObjectOriginal(spans[i]); }
  CNode* Node(int i) { return store.GetNodeObjectOriginal(nodes[i]); }
  // The row from span `first` to span `last` (indices into spans).
  void SetRow(int first, int last) {
    double length = 0;
    for (int i = first; i <= last; ++i) length += Span(i)->GetSubAttributeDouble(L"splength", 0) * 2;
    CProfilelayout* r = store.GetProfilelayoutObjectOriginal(row);
    r->WriteSubAttribute(L"ploutstspid", std::to_wstring(spans[first]));
    r->WriteSubAttribute(L"ploutendspid", std::to_wstring(spans[last]));
    r->WriteSubAttribute(L"ploutdrawleng", Num(length));
    r->WriteSubAttribute(L"ploutendpos", Num(40 + length));
  }
  // A range-value item after the ones added before (so drawn before them, one row lower).
  CDrawsecinfodat* AddItem(int type, Attributes attributes, const wchar_t* height = L"5") {
    store.CreateDrawsecinfodat(dw::CAttributeMap());
    auto* item = store.GetDrawsecinfodatObjectOriginal(store.GetCurrentObjectId());
    item->SetSubAttribute(dw::CAttributeMap());
    WriteAll(item, {{L"order", std::to_wstring(++items).c_str()}, {L"dsidtype", std::to_wstring(type).c_str()},
                    {L"dsiddathi", height}, {L"dsidname", L"IPAGothic"}, {L"dsidsize", L"2.5"},
                    {L"dsidlgap", L"3.5"}, {L"dsidtdir", L"0"}});
    WriteAll(item, attributes);
    return item;
  }
  // Binds page 1 as a build does, without entities.
  void Bind() {
    page.ReleaseBuildState();
    page.RemoveAllEnt();
    EXPECT_EQ(1, page.SetDrawPageLayout(group, 1));
    EXPECT_EQ(1, page.SetDrawForm());
    page.SetBeltFrameTops(10, 150);
  }
  // Binds page 1 and draws the range values; the texts in drawing order.
  std::vector<RangeText> Draw(int expected = 1) {
    Bind();
    EXPECT_EQ(expected, page.DrawSecInfo());
    std::vector<RangeText> texts;
    for (int i = 0; i < page.GetEntSize(); ++i)
      if (const auto* t = dynamic_cast<const CProfileEntText*>(page.GetEntDat(i))) {
        EXPECT_EQ(28, t->GetDpdtype());
        texts.push_back({t->GetText(), t->GetInsPosX(), t->GetInsPosY()});
      }
    return texts;
  }
  static std::vector<std::wstring> Strings(const std::vector<RangeText>& texts) {
    std::vector<std::wstring> out;
    for (const RangeText& t : texts) out.push_back(t.text);
    return out;
  }
  using Strs = std::vector<std::wstring>;
};

}  // namespace dw::drawing::test
