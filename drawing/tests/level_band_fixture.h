#pragma once
// The level and depth bands' fixture: the trunk's three spans of 30 m from paper x 40 to 220 in
// a box section (under-depth 0.250, outside height 0.350), planned ground 10 and existing 9.5,
// inverts 8.5 throughout; an open box "O300" for the cases that need one.
#include <string>
#include <vector>

#include "band_drawer_fixture.h"
#include "records/kinds/record_classes.h"

namespace dw::drawing::test {

using LevelTexts = std::vector<std::wstring>;

class LevelBandFixture : public DrawerFixtureTest {
 protected:
  void SetUp() override {
    DrawerFixtureTest::SetUp();
    // A box of inner height 0.300 with a 0.050 top wall, a 0.100 bottom wall on a 0.150
    // foundation: under-depth 0.250, outside height 0.350.
    store.CreateCbox({CKeyValue(L"cbname", L"C300"), CKeyValue(L"cbwidth", L"0.3"), CKeyValue(L"cbheight", L"0.3"),
                      CKeyValue(L"cbtthick", L"0.05"), CKeyValue(L"cbbthick", L"0.1"), CKeyValue(L"cbbase", L"0.15"),
                      CKeyValue(L"cbsectionkey", L"FB")});
    store.CreateObox({CKeyValue(L"obname", L"O300"), CKeyValue(L"obwidth", L"0.3"), CKeyValue(L"obheight", L"0.3"),
                      CKeyValue(L"obsectionkey", L"FB")});
    for (size_t i = 0; i < 3; ++i) {
      SpanKey(i, L"spsecrecname", L"C300");
      Ground(i, L"10", L"9.5");
      Inverts(i, L"8.5", L"8.5");
    }
    NodeKeys(3, {{L"ndnewgl", L"10"}, {L"ndoldgl", L"9.5"}});
    // The trunk goes on beyond the row: the last manhole's ground is that of the span after it.
    WriteAll(store.GetSpanObjectOriginal(w.trunkSpans[3]), {{L"newgl", L"10"}, {L"oldgl", L"9.5"}});
    AddFigures(store, w.web, {{L"dfpdepthfig", L"3"}, {L"dfcoverfig", L"3"}, {L"dfmdepthfig", L"2"}});
  }
  void NodeKeys(size_t i, Attributes keys) { WriteAll(Node(i), keys); }
  void Inverts(size_t i, const wchar_t* upper, const wchar_t* lower) {
    SpanKey(i, L"uppercentinv", upper);
    SpanKey(i, L"lowercentinv", lower);
  }
  void Ground(size_t i, const wchar_t* planned, const wchar_t* existing) {
    SpanKey(i, L"newgl", planned);
    SpanKey(i, L"oldgl", existing);
    if (i > 0) NodeKeys(i, {{L"ndnewgl", planned}, {L"ndoldgl", existing}});
  }
  CDrawbeltdat* ObjectBand(int type, Attributes keys = {}) {
    CDrawbeltdat* band = Band(type, {{L"dbddrawmode", L"2"}, {L"dbdmmin", L"1"}, {L"dbdgcin", L"0"}});
    WriteAll(band, keys);
    return band;
  }
  LevelTexts DrawBand(int type, Attributes keys = {}) {
    RemoveBelts(store);
    ObjectBand(type, keys);
    BandPage page;
    EXPECT_TRUE(Draw(page)) << type;
    return Texts(page);
  }
};

}  // namespace dw::drawing::test
