#pragma once
// The small storm web the design tests share: circular pipes with their design values, the
// section group "G", and two routes joining: a main route of three spans (30, 40 and 50 m) and
// a branch of two (25 and 35 m) entering the main route's second span, each route with a fixed
// inflow and a drainage area at its top span.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "base/text/format.h"
#include "solver/tests/span_fixture.h"

namespace dw::test {

// The section group "G" of these section keys in this order, the web's group for its main and
// its sub routes alike.
inline void SectionGroupG(CTestStore& store, int32_t web, std::initializer_list<const wchar_t*> sectionKeys) {
  store.CreateSectGroup(KeyValueArray{CKeyValue(L"sgname", L"G")});
  int32_t order = 1;
  for (const wchar_t* key : sectionKeys)
    store.CreateSectGroupRec(KeyValueArray{CKeyValue(L"srsecgroupname", L"G"), CKeyValue(L"srsectionkey", key),
                                           CKeyValue(L"order", std::to_wstring(order++))});
  CWeb* w = store.GetWebObjectOriginal(web);
  w->WriteSubAttribute(L"wbsecgroupnamemain", L"G");
  w->WriteSubAttribute(L"wbsecgroupnamesub", L"G");
}

// A storm web (rational method, ratio set 1, manhole type "M1") with messages in English.
class StormWebTest : public SpanStoreTest {
 protected:
  void SetUp() override {
    SetUiLanguage(Language::English);
    disposalType = 2;
    SpanStoreTest::SetUp();
    AddStormBasics();
  }

  // A circular pipe of diameter d (walls 0.05) with its full-section area and wetted perimeter
  // for both formulas and roughness 0.013.
  CPipe* CircularPipe(const wchar_t* name, double d) {
    constexpr double kPi = 3.14159265358979;
    Pipe(name, FormatW(L"%.6f", d).c_str(), L"0.05");
    std::wstring kind;
    CPipe* pipe = store.GetPipeObjectOriginal(static_cast<int32_t>(store.GetSectRecId(name, kind, nullptr)));
    const double r = d / 2.0;
    for (const wchar_t* key : {L"pewamng", L"pewaktr"}) pipe->WriteSubAttributeDouble(key, kPi * r * r, 13);
    for (const wchar_t* key : {L"pewpmng", L"pewpktr"}) pipe->WriteSubAttributeDouble(key, 2.0 * kPi * r, 13);
    pipe->WriteSubAttributeInt(L"perate", 1);
    pipe->WriteSubAttributeDouble(L"penv", 0.013, 13);
    return pipe;
  }
  // The capacity margin (%) and the gradient range (per mille) the sizing holds to, under both
  // formulas; a standard gradient only where one is given.
  static void SizingLimits(CPipe* pipe, const wchar_t* margin, const wchar_t* least, const wchar_t* most,
                           const wchar_t* standard = nullptr) {
    for (const wchar_t* key : {L"penewmarginmng", L"penewmarginktr"}) pipe->WriteSubAttribute(key, margin);
    for (const wchar_t* key : {L"peminslantmng", L"peminslantktr"}) pipe->WriteSubAttribute(key, least);
    for (const wchar_t* key : {L"pemaxslantmng", L"pemaxslantktr"}) pipe->WriteSubAttribute(key, most);
    if (standard != nullptr)
      for (const wchar_t* key : {L"pestdslantmng", L"pestdslantktr"}) pipe->WriteSubAttribute(key, standard);
  }
  // The pipes the design modes size: a 10 % capacity margin, gradients of 1 to 50 per mille
  // (standard 3).
  void SizedPipe(const wchar_t* name, double d) { SizingLimits(CircularPipe(name, d), L"10", L"1", L"50", L"3"); }

  // The two routes, every span of each with its route's keys; the branch joins the main route
  // at the upper node of its second span. Fixed inflows of 0.015 (main) and 0.02 (branch) and
  // drainage areas of 0.15 and 0.2 of ratio set 1 at the top spans.
  void TwoRoutes(const KeyValueArray& mainKeys, const KeyValueArray& branchKeys) {
    mainRoute = Route(L"1");
    branchRoute = Route(L"2");
    main = Spans(mainRoute, {30.0, 40.0, 50.0}, mainKeys);
    branch = Spans(branchRoute, {25.0, 35.0}, branchKeys);
    Stored(branch.back())->SetLowerNodeId(Stored(main[1])->GetUpperNodeId());
    store.GetRouteObjectOriginal(branchRoute)->SetConnectId(static_cast<uint32_t>(mainRoute));
    store.CreateFixInq(mainRoute, KeyValueArray{CKeyValue(L"fxspannum", L"1"), CKeyValue(L"fxinq", L"0.015")});
    store.CreateFixInq(branchRoute, KeyValueArray{CKeyValue(L"fxspannum", L"1"), CKeyValue(L"fxinq", L"0.02")});
    store.CreateAreaSet(main[0], KeyValueArray{CKeyValue(L"asratiosetnum", L"1"), CKeyValue(L"asarea", L"0.15")});
    store.CreateAreaSet(branch[0], KeyValueArray{CKeyValue(L"asratiosetnum", L"1"), CKeyValue(L"asarea", L"0.2")});
  }
  // Ground falling along the routes: at the upper end of each span 20.0, 19.8 and 19.5 on the
  // main route and 20.6 and 20.2 on the branch; the outlet node's own ground 19.2.
  void FallingGround() {
    const double mainGround[] = {20.0, 19.8, 19.5};
    for (size_t i = 0; i < main.size(); ++i) Stored(main[i])->WriteSubAttributeDouble(L"newgl", mainGround[i], 13);
    const double branchGround[] = {20.6, 20.2};
    for (size_t i = 0; i < branch.size(); ++i)
      Stored(branch[i])->WriteSubAttributeDouble(L"newgl", branchGround[i], 13);
    store.GetNodeObjectOriginal(static_cast<int32_t>(Stored(main.back())->GetLowerNodeId()))
        ->WriteSubAttributeDouble(L"ndnewgl", 19.2, 13);
  }

  int32_t mainRoute = 0;
  int32_t branchRoute = 0;
  std::vector<int32_t> main;
  std::vector<int32_t> branch;
};

}  // namespace dw::test
