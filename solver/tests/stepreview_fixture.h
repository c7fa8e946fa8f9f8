#pragma once
// Fixtures of the step review's tests (headless and windowed): a span with something in every
// list, and a three-span storm route for runs of the design scan.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "solver/design/profile_sim.h"
#include "solver/tests/editing_fixture.h"
#include "solver/tests/two_route_web.h"

namespace dw::test {

// Route R-1's second span (25 m, D300, inverts 10.0 and 9.75 at 10 per mille) with the inflows
// of R-1's first span (downstream invert 10.250) and R-2's last (10.120).
class StepSpanTest : public EditingStoreTest {
 protected:
  void SetUp() override {
    SetUiLanguage(Language::English);
    EditingStoreTest::SetUp();
    for (int32_t id : {spansA[0], spansA[1], spansB[1]}) Stored(id)->WriteSubAttribute(L"spsecrecname", L"D300");
    Stored(spansA[0])->WriteSubAttribute(L"lowercentinv", L"10.250");
    Stored(spansB[1])->WriteSubAttribute(L"lowercentinv", L"10.120");
    Stored(spansA[1])->WriteSubAttribute(L"uppercentinv", L"10.0");
    Stored(spansA[1])->WriteSubAttribute(L"lowercentinv", L"9.75");
    Stored(spansA[1])->WriteSubAttribute(L"spslant", L"10");
  }
};

// A storm route "1" of three spans (30, 40, 50 m) of pipe "P", designed by the scan.
class StepScanTest : public StormWebTest {
 protected:
  void SetUp() override {
    StormWebTest::SetUp();
    CircularPipe(L"P", 0.3);
    SectionGroupG(store, web, {L"KP"});
    engine.SetSendMesWnd(&pane);
    engine.SetRegKey(L"Software\\Test");
    ids = Spans(Route(L"1"), {30.0, 40.0, 50.0},
                {CKeyValue(L"spsecrecname", L"P"), CKeyValue(L"calcstylename", L"QR1")});
  }
  int32_t Scan(IUserInterface& ui) {
    CUserInterfaceScope scope(ui);
    return engine.CalcScan(&store, web, L"");
  }

  CProfileSim engine{1};
  CScriptedMessageOutput pane;
  std::vector<int32_t> ids;
};

}  // namespace dw::test
