// The range-value items: the dispatcher's row stacking and variants, and the items' runs on the
// chain of range_test_support.h.
#include "range_test_support.h"

#include "base/app/module.h"

namespace dw::drawing::test {
namespace {

TEST_F(RangeValuesTest, RowsStackFromTheLastRecordUpAndUnknownTypesStillTakeTheirHeight) {
  EXPECT_TRUE(Draw().empty()) << "no records: nothing drawn, success";

  CDrawsecinfodat* a = AddItem(33, {{L"dsidftext1", L"A"}}, L"5");
  CDrawsecinfodat* b = AddItem(33, {{L"dsidftext1", L"B"}}, L"7");
  std::vector<RangeText> texts = Draw();
  ASSERT_EQ(8u, texts.size());
  // The last record is drawn first, on the lowest row; the first one its height (7) higher.
  EXPECT_EQ(L"B1", texts[0].text);
  EXPECT_EQ(L"A1", texts[4].text);
  // A's row starts 7 higher; each text stands at the middle of its own row (5 and 7 high).
  EXPECT_NEAR(7.0 + 2.5 - 3.5, texts[4].y - texts[0].y, 1e-9);
  const double aRow = texts[4].y;

  b->WriteSubAttribute(L"dsidtype", L"99");
  texts = Draw();
  ASSERT_EQ((Strs{L"A1", L"A2", L"A1", L"A2"}), Strings(texts));
  EXPECT_NEAR(aRow, texts[0].y, 1e-9) << "an unknown type draws nothing but still raises the rows above it";
  (void)a;
}

TEST_F(RangeValuesTest, AFailingItemReportsItsMessageAndKeepsWhatWasDrawnBefore) {
  AddItem(6, {});                       // drawn second: needs the web's figures
  AddItem(34, {{L"dsidftext1", L"x"}});  // drawn first
  dw::IdList figures;
  store.GetDrawfigIdList(web, figures);
  for (int32_t id : figures) store.DeleteDrawfigObject(id);
  pane.shownTexts.clear();
  const std::vector<RangeText> texts = Draw(0);
  EXPECT_EQ((Strs{L"x"}), Strings(texts));
  ASSERT_EQ(1u, pane.shownTexts.size());
  EXPECT_NE(std::wstring::npos, pane.shownTexts[0].find(L"ERR(156)")) << pane.shownTexts[0];
}

TEST_F(RangeValuesTest, RouteLengthsOlderShowTheWholeRouteNewerTheSumShown) {
  struct Case {
    const wchar_t* mode;  // "dsiddrawmode"; null: absent (the newer variant)
    int first;
    Strs expected;
  } const cases[] = {
      {nullptr, 0, {L"60.0", L"30.0"}},
      {L"0", 0, {L"60.0", L"30.0"}},
      {nullptr, 1, {L"30.0", L"30.0"}},  // the row starts at a2: only 30 m of A are shown
      {L"1", 1, {L"30.0", L"30.0"}},
      {L"0", 1, {L"60.0", L"30.0"}},  // the older variant writes all of route A
  };
  CDrawsecinfodat* item = AddItem(6, {});
  for (const Case& c : cases) {
    if (c.mode) item->WriteSubAttribute(L"dsiddrawmode", c.mode);
    else item->DeleteSubAttribute(L"dsiddrawmode");
    SetRow(c.first, 3);
    const std::vector<RangeText> texts = Draw();
    EXPECT_EQ(c.expected, Strings(texts)) << (c.mode ? c.mode : L"absent") << " from span " << c.first;
  }
}

TEST_F(RangeValuesTest, RouteLengthsPassThroughACodeZeroManholeByMode) {
  struct Case {
    const wchar_t *code, *drawZero, *mode, *subB;
    Strs expected;
  } const cases[] = {
      {L"1", L"0", L"0", L"S1", {L"60.0", L"30.0"}},  // a coded manhole always cuts
      {L"0", L"1", L"0", L"S1", {L"60.0", L"30.0"}},  // code-zero manholes drawn: no pass-through
      {L"0", L"0", L"0", L"S1", {L"90.0"}},
      {L"0", L"0", L"1", L"S1", {L"60.0", L"30.0"}},  // mode 1: only inside a route
      {L"0", L"0", L"2", L"S1", {L"90.0"}},
      {L"0", L"0", L"2", L"S2", {L"60.0", L"30.0"}},  // mode 2: only while the sub-number holds
  };
  CDrawsecinfodat* item = AddItem(6, {});
  for (const Case& c : cases) {
    Node(2)->WriteSubAttribute(L"manholecode", c.code);
    item->WriteSubAttribute(L"drawcodezeromhole", c.drawZero);
    item->WriteSubAttribute(L"sumcodezeromholemode", c.mode);
    store.GetRouteObjectOriginal(routeB)->WriteSubAttribute(L"subnum", c.subB);
    EXPECT_EQ(c.expected, Strings(Draw())) << c.code << c.drawZero << c.mode << c.subB;
  }
}

TEST_F(RangeValuesTest, RouteNumbersRunWhileTheNumberHolds) {
  CDrawsecinfodat* item = AddItem(2, {});
  auto numbers = [&] {
    Strs out;
    for (const RangeText& t : Draw()) out.push_back(t.text);
    return out;
  };
  EXPECT_EQ((Strs{L"A", L"B"}), numbers());
  store.GetRouteObjectOriginal(routeB)->WriteSubAttribute(L"routenum", L"A");
  EXPECT_EQ((Strs{L"A"}), numbers()) << "equal numbers form one run across the route boundary";
  item->WriteSubAttribute(L"dsidflg1", L"1");
  EXPECT_EQ((Strs{L"S1"}), numbers()) << "grouped by sub-number";
}

TEST_F(RangeValuesTest, ManholeDistancesCloseAtCodedManholes) {
  CDrawsecinfodat* item = AddItem(7, {});
  EXPECT_EQ((Strs{L"30.0", L"30.0", L"10.0", L"20.0"}), Strings(Draw()));
  Node(1)->WriteSubAttribute(L"manholecode", L"");
  item->WriteSubAttribute(L"dsiddrawmode", L"0");
  EXPECT_EQ((Strs{L"60.0", L"10.0", L"20.0"}), Strings(Draw())) << "older: a node without a code does not close";
  item->WriteSubAttribute(L"dsidflg2", L"1");
  EXPECT_EQ((Strs{L"30.0", L"30.0", L"10.0", L"20.0"}), Strings(Draw())) << "older with dsidflg2: every node";
}

TEST_F(RangeValuesTest, CentredTextsMoveOffTheirNeighbour) {
  // Every text measures 35 mm, 36 with the item's margin (line pitch less size). Span centres
  // on the paper: a1 70, a2 130, b1 170, b2 200; b2 is closer to b1 than 36 and moves to 206.
  page.SetTextMeasure([](const CProfileFontDat&, const std::wstring&) { return 35.0; });
  CDrawsecinfodat* item = AddItem(33, {});
  std::vector<RangeText> texts = Draw();
  ASSERT_EQ(4u, texts.size());
  EXPECT_NEAR(70, texts[0].x, 1e-9);
  EXPECT_NEAR(130, texts[1].x, 1e-9);
  EXPECT_NEAR(170, texts[2].x, 1e-9);
  EXPECT_NEAR(206, texts[3].x, 1e-9);
  // A row of direction 1 is walked from its end span (upstream) at its end position with x
  // falling: centres a1 190, a2 130, b1 90, b2 60; b2 moves to 90 - 36.
  CProfilelayout* r = store.GetProfilelayoutObjectOriginal(row);
  r->WriteSubAttribute(L"ploutdir", L"1");
  r->WriteSubAttribute(L"ploutstspid", std::to_wstring(spans[3]));
  r->WriteSubAttribute(L"ploutendspid", std::to_wstring(spans[0]));
  texts = Draw();
  ASSERT_EQ(4u, texts.size());
  EXPECT_NEAR(190, texts[0].x, 1e-9);
  EXPECT_NEAR(130, texts[1].x, 1e-9);
  EXPECT_NEAR(90, texts[2].x, 1e-9);
  EXPECT_NEAR(54, texts[3].x, 1e-9);
  (void)item;
}

TEST_F(RangeValuesTest, SpanAttributesPipeTypesAndLiftHeights) {
  {
    AddItem(34, {});
    const int attributes[] = {0, 0, 1, 2};
    for (int i = 0; i < 4; ++i) Span(i)->WriteSubAttribute(L"spattrib", std::to_wstring(attributes[i]));
    EXPECT_EQ((Strs{L"Non-subsidized", L"Subsidized", L"Subsidized"}), Strings(Draw()));
    store.DeleteDrawsecinfodatObject(store.GetCurrentObjectId());
  }
  {
    store.CreateSection(0, {CKeyValue(L"sekeyword", L"FP"), CKeyValue(L"sename", L"Hume pipe")});
    store.CreateSection(1, {CKeyValue(L"sekeyword", L"FB"), CKeyValue(L"sename", L"Box")});
    store.CreatePipe({CKeyValue(L"pename", L"D300"), CKeyValue(L"pedia", L"0.3"), CKeyValue(L"pesectionkey", L"FP")});
    store.CreatePipe({CKeyValue(L"pename", L"D600"), CKeyValue(L"pedia", L"0.6"), CKeyValue(L"pesectionkey", L"FP")});
    store.CreateCbox({CKeyValue(L"cbname", L"B1010"), CKeyValue(L"cbwidth", L"1"), CKeyValue(L"cbheight", L"1"),
                      CKeyValue(L"cbsectionkey", L"FB")});
    const wchar_t* names[] = {L"D300", L"UNKNOWN", L"D600", L"B1010"};
    for (int i = 0; i < 4; ++i) Span(i)->WriteSubAttribute(L"spsecrecname", names[i]);
    AddItem(27, {{L"dsidftext1", L"<"}, {L"dsidatext1", L">"}});
    const std::vector<RangeText> texts = Draw();
    // One keyword over D300, the unknown name bridged, and D600; then the box.
    ASSERT_EQ((Strs{L"<Hume pipe>", L"<Box>"}), Strings(texts));
    EXPECT_NEAR((40 + 180) / 2.0, texts[0].x, 1e-9);
    store.DeleteDrawsecinfodatObject(store.GetCurrentObjectId());
  }
  {
    CDrawsecinfodat* lift = AddItem(32, {});
    Span(1)->WriteSubAttribute(L"splifthi", L"0.004");  // rounds to 0.00 at two digits
    Span(2)->WriteSubAttribute(L"splifthi", L"1.234");
    EXPECT_EQ((Strs{L"1.23"}), Strings(Draw()));
    EXPECT_EQ(1, lift->GetSubAttributeInt(L"dsidtdir", 0)) << "the lift item writes its direction into the record";
  }
}

TEST_F(RangeValuesTest, StepsAtRouteBoundariesOrEveryManhole) {
  CDrawsecinfodat* step = AddItem(22, {{L"dsiddrawmode", L"0"}});
  // Boundaries: the row's first manhole, the A/B junction and the row's end.
  EXPECT_EQ(3u, Draw().size());
  EXPECT_EQ(1, step->GetSubAttributeInt(L"dsidtdir", 0)) << "the older step writes direction 1 into the record";
  step->WriteSubAttribute(L"dsidmmin", L"1");
  EXPECT_EQ(5u, Draw().size());
  step->WriteSubAttribute(L"dsidtdir", L"0");
  step->WriteSubAttribute(L"dsiddrawmode", L"1");
  EXPECT_EQ(5u, Draw().size());
  EXPECT_EQ(0, step->GetSubAttributeInt(L"dsidtdir", 0)) << "the newer step leaves the record alone";
}

TEST_F(RangeValuesTest, SlopesInTheFormatsUnitAndTheItemsMode) {
  const double slopes[] = {2.0, 3.5, 3.0, 3.0};
  for (int i = 0; i < 4; ++i) Span(i)->WriteSubAttribute(L"spslant", Num(slopes[i]));
  CDrawsecinfodat* item = AddItem(4, {{L"dsidflg1", L"3"}});
  // Mode 3: the route's range, one value when both ends round alike.
  EXPECT_EQ((Strs{L"2.0~3.5", L"3.0"}), Strings(Draw()));
  {
    // The Japanese separator is a wide character: it must not be read as narrow text.
    const dw::Language previous = dw::GetUiLanguage();
    dw::SetUiLanguage(dw::Language::Japanese);
    const Strs japanese = Strings(Draw());
    dw::SetUiLanguage(previous);
    EXPECT_EQ((Strs{L"2.0～3.5", L"3.0"}), japanese);
  }
  item->WriteSubAttribute(L"dsiddrawmode", L"0");
  EXPECT_EQ((Strs{L"2.0~3.5", L"3.0"}), Strings(Draw())) << "older variant";

  // Per cent: 12.5 per mille is rounded as 1.25.
  for (int i = 0; i < 4; ++i) Span(i)->WriteSubAttribute(L"spslant", L"12.5");
  SetFormat(L"slantunit", L"1");
  SetFigure(L"dfslfig", L"2");
  item->WriteSubAttribute(L"dsidflg1", L"0");
  EXPECT_EQ((Strs{L"1.25", L"1.25"}), Strings(Draw()));

  // Mode 2 with pass-through: the length-weighted mean of the run's spans (10 m at 5, 30 m at 1).
  SetFormat(L"slantunit", L"0");
  SetFigure(L"dfslfig", L"1");
  Span(2)->WriteSubAttribute(L"spslant", L"5");
  Span(3)->WriteSubAttribute(L"spslant", L"1");
  Span(3)->WriteSubAttribute(L"splength", L"30");
  SetRow(2, 3);
  WriteAll(item, {{L"dsiddrawmode", L"1"}, {L"dsidflg1", L"2"}, {L"drawcodezeromhole", L"0"}});
  EXPECT_EQ((Strs{L"2.0"}), Strings(Draw()));

  // A pressure run shows the format's text and is not cut where its slope changes.
  store.CreateSection(0, {CKeyValue(L"sekeyword", L"PP"), CKeyValue(L"seattib", L"1")});
  store.CreatePipe({CKeyValue(L"pename", L"P100"), CKeyValue(L"pedia", L"0.1"), CKeyValue(L"pesectionkey", L"PP")});
  for (int i = 2; i < 4; ++i) Span(i)->WriteSubAttribute(L"spsecrecname", L"P100");
  SetFormat(L"pressslantflg", L"1");
  SetFormat(L"pressslanttx", L"Pressure");
  item->WriteSubAttribute(L"dsidflg1", L"0");
  EXPECT_EQ((Strs{L"Pressure"}), Strings(Draw()));
}

TEST_F(RangeValuesTest, IntervalTextsJoinRunsAndShowTheirLength) {
  CDrawsecinfodat* item = AddItem(35, {{L"dsidgcin", L"1"}, {L"dsidcline", L"1"}});
  // Three joined intervals over two spans: one text over 40 .. 120 mm.
  AddInterval(0, 0, 15, L"Open cut");
  AddInterval(0, 15, 30, L"Open cut");
  AddInterval(1, 0, 10, L"Open cut");
  std::vector<RangeText> texts = Draw();
  ASSERT_EQ((Strs{L"Open cut"}), Strings(texts));
  EXPECT_NEAR(80, texts[0].x, 1e-9);
  // A gap splits the run; lines stand at both ends of each run (pen type 40).
  AddInterval(2, 2, 10, L"Open cut");
  texts = Draw();
  EXPECT_EQ((Strs{L"Open cut", L"Open cut"}), Strings(texts));
  int lines = 0;
  for (int i = 0; i < page.GetEntSize(); ++i) lines += page.GetEntDat(i)->GetDpdtype() == 40 ? 1 : 0;
  EXPECT_EQ(4, lines);
  item->WriteSubAttribute(L"dsidcline", L"0");
  Draw();
  lines = 0;
  for (int i = 0; i < page.GetEntSize(); ++i) lines += page.GetEntDat(i)->GetDpdtype() == 40 ? 1 : 0;
  EXPECT_EQ(0, lines);

  // The run's length replaces the first placeholder only.
  item->WriteSubAttribute(L"dsidgcin", L"2");
  store.CreateDrawbelttx(web, {CKeyValue(L"dbtspanid", std::to_wstring(spans[3])), CKeyValue(L"dbttxnum", L"2"),
                               CKeyValue(L"dbtmode", L"0"), CKeyValue(L"dbtstdist", L"0"),
                               CKeyValue(L"dbtenddist", L"18.456"),
                               CKeyValue(L"dbttext", L"L=[M:DLTXSECTIONLENG]m [M:DLTXSECTIONLENG]")});
  store.CreateDrawbelttx(web, {CKeyValue(L"dbtspanid", std::to_wstring(spans[2])), CKeyValue(L"dbttxnum", L"2"),
                               CKeyValue(L"dbtmode", L"0"), CKeyValue(L"dbtstdist", L"5"),
                               CKeyValue(L"dbtenddist", L"10"),
                               CKeyValue(L"dbttext", L"L=[M:DLTXSECTIONLENG]m [M:DLTXSECTIONLENG]")});
  EXPECT_EQ((Strs{L"L=23.5m [M:DLTXSECTIONLENG]"}), Strings(Draw()));
}

TEST_F(RangeValuesTest, DescriptionsPerRunOrPerSpan) {
  store.CreateSection(0, {CKeyValue(L"sekeyword", L"FP"), CKeyValue(L"seattib", L"0")});
  store.CreatePipe({CKeyValue(L"pename", L"D300"), CKeyValue(L"pedia", L"0.3"), CKeyValue(L"pethick", L"0.03"),
                    CKeyValue(L"pesectionkey", L"FP")});
  store.CreatePipe({CKeyValue(L"pename", L"D350"), CKeyValue(L"pedia", L"0.35"), CKeyValue(L"pethick", L"0.03"),
                    CKeyValue(L"pesectionkey", L"FP")});
  const double slopes[] = {2.0, 4.0, 3.0, 3.0};
  for (int i = 0; i < 4; ++i) {
    Span(i)->WriteSubAttribute(L"spsecrecname", L"D300");
    Span(i)->WriteSubAttribute(L"spslant", Num(slopes[i]));
  }
  // Rows of the cell: pipe type, slope, length.
  CDrawsecinfodat* item = AddItem(1, {{L"dsidftext2", L"S="}, {L"dsidftext3", L"L="}, {L"dsidflg8", L"1"}, {L"dsidflg2", L"1"},
                                      {L"dsidflg3", L"2"}, {L"dsidflg4", L"3"}, {L"dsiddathi", L"12"}});
  auto starting = [&](const wchar_t* prefix) {
    Strs out;
    for (const RangeText& t : Draw())
      if (t.text.rfind(prefix, 0) == 0) out.push_back(t.text);
    return out;
  };
  // Mode 1: one description per route, its minimum slope.
  EXPECT_EQ((Strs{L"L=60.0", L"L=30.0"}), starting(L"L="));
  EXPECT_EQ((Strs{L"S=2.0", L"S=3.0"}), starting(L"S="));
  // Another pipe type cuts even in mode 1.
  Span(1)->WriteSubAttribute(L"spsecrecname", L"D350");
  EXPECT_EQ((Strs{L"L=30.0", L"L=30.0", L"L=30.0"}), starting(L"L="));
  Span(1)->WriteSubAttribute(L"spsecrecname", L"D300");
  // Display mode 12: a description per span; the older variant shows the route average, the
  // newer the span's own slope.
  item->WriteSubAttribute(L"dsidflg8", L"12");
  item->WriteSubAttribute(L"dsiddrawmode", L"0");
  EXPECT_EQ((Strs{L"S=3.0", L"S=3.0", L"S=3.0", L"S=3.0"}), starting(L"S="));
  item->WriteSubAttribute(L"dsiddrawmode", L"1");
  EXPECT_EQ((Strs{L"S=2.0", L"S=4.0", L"S=3.0", L"S=3.0"}), starting(L"S="));
}

}  // namespace
}  // namespace dw::drawing::test

namespace dw::drawing::test {
namespace {

TEST_F(RangeValuesTest, BandTextItemsNameTheirCatalogueItemOverEachRunOfOneNumber) {
  store.CreateExecution({CKeyValue(L"ecnum", L"3"), CKeyValue(L"ecname", L"Open cut [M:DLTXSECTIONLENG]m")});
  store.CreateExecution({CKeyValue(L"ecnum", L"5"), CKeyValue(L"ecname", L"Jacking")});
  store.CreateTimber({CKeyValue(L"tbnum", L"3"), CKeyValue(L"tbname", L"Sheet piles")});
  // Span, "dbttype", "dbttxnum", "dbtdist": the row runs a1 (40-100), a2 (100-160), b1 (160-180), b2 (180-220).
  const struct {
    int span;
    const wchar_t *type, *number, *dist;
  } texts[] = {{0, L"1", L"3", L"0"},  {0, L"1", L"3", L"10"}, {1, L"1", L"5", L"25"},
               {2, L"1", L"0", L"5"},  {3, L"11", L"3", L"0"}, {1, L"13", L"3", L"0"}};
  for (const auto& t : texts)
    store.CreateDrawbelttx(web, {CKeyValue(L"dbtspanid", std::to_wstring(spans[t.span])), CKeyValue(L"dbttype", t.type),
                                 CKeyValue(L"dbttxnum", t.number), CKeyValue(L"dbtdist", t.dist)});
  const CDrawsecinfodat* item = AddItem(99, {{L"dsidftext1", L"<"}, {L"dsidatext1", L">"}});
  auto draw = [&](int (RangePage::*operation)(const CDrawsecinfodat*, int, double)) {
    Bind();
    EXPECT_TRUE(page.SetDrawFig(spans[0]));
    EXPECT_EQ(1, (page.*operation)(item, 0, 0));
    std::vector<RangeText> found;
    for (int i = 0; i < page.GetEntSize(); ++i)
      if (const auto* t = dynamic_cast<const CProfileEntText*>(page.GetEntDat(i)))
        found.push_back({t->GetText(), t->GetInsPosX(), t->GetInsPosY()});
    return found;
  };
  // Number 3 from 40 to where 5 begins (a2 at 25 m: 150), 5 up to b1's 0 (170), which is not
  // written but ends it, then 3 again over b2; the length goes into the first placeholder.
  const std::vector<RangeText> executions = draw(&RangePage::DrawSecInfoExecution);
  ASSERT_EQ((Strs{L"<Open cut 55.0m>", L"<Jacking>", L"<Open cut 20.0m>"}), Strings(executions));
  EXPECT_NEAR(95, executions[0].x, 1e-6);
  EXPECT_NEAR(160, executions[1].x, 1e-6);
  EXPECT_NEAR(200, executions[2].x, 1e-6);
  // The timbering item takes only its own kind (13 here), to the row's end.
  const std::vector<RangeText> timbering = draw(&RangePage::DrawSecInfoTimber);
  ASSERT_EQ((Strs{L"<Sheet piles>"}), Strings(timbering));
  EXPECT_NEAR(160, timbering[0].x, 1e-6);
  // An item of the catalogue whose name is empty still shows its prefix and suffix.
  store.GetTimberObjectOriginal(store.GetTimberId(3))->WriteSubAttribute(L"tbname", L"");
  EXPECT_EQ((Strs{L"<>"}), Strings(draw(&RangePage::DrawSecInfoTimber)));
}

}  // namespace
}  // namespace dw::drawing::test
